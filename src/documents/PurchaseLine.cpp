#include "documents/PurchaseLine.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LineTotal.h"
#include "documents/SoldItem.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

Currency purchaseLineAmount(const PurchaseLine& line, const DocumentVariants& rules) {
  return lineTotal(line.received, line.finishedCost, Currency(), line.textLine() ? rules.textLine : rules.itemLine);
}

FieldValues purchaseLineFields(const PurchaseLine& line, Currency total) {
  FieldValues f;
  return f.set(QStringLiteral("articoli"), paddedCode(line.item, 15))
      .set(QStringLiteral("bdator"), QVariant(line.date))
      .set(QStringLiteral("unitam"), line.unit)
      .set(QStringLiteral("unitamod"), line.unit)
      .set(QStringLiteral("imballo"), line.pack)
      .set(QStringLiteral("costob"), line.baseCost)
      .set(QStringLiteral("sc1ord"), line.discount1)
      .set(QStringLiteral("sc2ord"), line.discount2)
      .set(QStringLiteral("sc3ord"), line.discount3)
      .set(QStringLiteral("bflag2"), line.goodsDiscount)
      .set(QStringLiteral("costof"), line.finishedCost)
      .set(QStringLiteral("conai"), line.levy)
      .set(QStringLiteral("quantita"), line.ordered)
      .set(QStringLiteral("colli"), line.ordered * Currency::fromInt(line.pack))
      .set(QStringLiteral("quanci"), line.received)
      .set(QStringLiteral("collic"), line.received)
      .set(QStringLiteral("lotto"), line.lot)
      .set(QStringLiteral("descrizione"), line.description)
      .set(QStringLiteral("iva"), line.vat)
      .set(QStringLiteral("codafo"), line.supplierCode)
      .set(QStringLiteral("bflag1"), QStringLiteral(""))
      .set(QStringLiteral("bflag3"), line.itemType)
      .set(QStringLiteral("desgru"), line.group.leftJustified(45, u' ', true))
      .set(QStringLiteral("eanrig"), line.ean)
      .set(QStringLiteral("totrig"), total)
      .set(QStringLiteral("dscfornitore"), line.supplierName.left(35))
      .set(QStringLiteral("tipmov"), line.textLine() ? line_kind::kText : line_kind::kItem);
}

std::optional<LineStock> receivedGoodsOf(const PurchaseLine& line) {
  if (line.textLine()) return std::nullopt;
  return LineStock{line.item, line.ean, line.received, {}, line.finishedCost};
}

std::optional<LineStock> storedReceivedStock(const db::Recordset& line) {
  if (line.text(QStringLiteral("tipmov")).trimmed() != line_kind::kItem) return std::nullopt;
  return LineStock{line.text(QStringLiteral("articoli")), line.text(QStringLiteral("eanrig")),
                   line.money(QStringLiteral("quanci")), {}, line.money(QStringLiteral("costof"))};
}

}  // namespace orva::documents
