/*
 * Looks up what the line editors show of an item and builds the queries of their item views;
 * nothing here writes. loadLineItem fills a LineItemView in two passes, the item card first and
 * the supplier's list row over it, so the order of the two decides which value wins. In a view,
 * none leaves a box alone while an empty text replaces its content, and the helpers `shown` and
 * `whenSet` choose between the two for a Null field. The other look-ups start from a supplier's
 * code or a barcode instead.
 */
#include "purchase/orders/SupplierLineItem.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianNumber.h"

namespace orva::purchase {

namespace supplier_line_item {

const QString kCostShown = QString::fromLatin1(kQuantityPattern);

// A stored value as the editor shows it unformatted; Null shows empty.
QString shown(const db::Recordset& rs, const QString& field) {
  const QVariant v = rs.field(field);
  if (v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return plainNumber(v);
  return v.toString();
}

// A stored text only when it has a value.
std::optional<QString> whenSet(const db::Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.text(field);
}

}  // namespace supplier_line_item

LineItemLoad loadLineItem(db::Database& data, const QString& code, const QString& supplierList, LineItemRule rule,
                          CostText text, bool readCard) {
  using namespace supplier_line_item;
  const bool formatted = text == CostText::ThreeDecimals;
  const auto cost = [&](const db::Recordset& rs, const char* field) {
    return formatted ? formatNumber(rs.money(QString::fromLatin1(field)), kCostShown)
                     : shown(rs, QString::fromLatin1(field));
  };
  LineItemLoad load;
  LineItemView& v = load.view;
  bool onCard = false;
  if (readCard && !code.startsWith(u' ')) {
    auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("primary"));
    if (item.seek(code)) {
      onCard = true;
      v.description = item.text(QStringLiteral("desart"));
      v.vat = item.text(QStringLiteral("ivart"));
      v.supplierCode = item.text(QStringLiteral("codafo"));
      v.unit = item.text(QStringLiteral("umart"));
      // For ListOnly the levy and goods discount can come only from the list row; without one
      // their boxes stay as they are.
      if (rule != LineItemRule::ListOnly) {
        v.levy = shown(item, QStringLiteral("conai"));
        v.goods = whenSet(item, QStringLiteral("scomag"));
      }
      if (rule == LineItemRule::CardThenList) {
        v.base = cost(item, "cobart");
        v.finished = cost(item, "cofart");
        const QString discountShown = QStringLiteral("##0.00");
        for (const auto& [box, field] : {std::pair{&v.discount1, "sc1art"}, std::pair{&v.discount2, "sc2art"},
                                         std::pair{&v.discount3, "sc3art"}})
          *box = formatted ? formatNumber(item.money(QString::fromLatin1(field)), discountShown)
                           : shown(item, QString::fromLatin1(field));
      }
      if (rule != LineItemRule::ListOnly) {
        auto barcodes =
            db::Recordset::query(data, QStringLiteral("SELECT eanare FROM codean WHERE codare = ?"), {code});
        if (!barcodes.eof()) v.ean = barcodes.text(QStringLiteral("eanare"));
      }
    }
  }
  auto row = db::Recordset::query(
      data,
      QStringLiteral("SELECT cobart, cofart, sc1art, sc2art, sc3art, scomag, Conan FROM listi02 "
                     "WHERE codart = ? AND codlis = ?"),
      {code, supplierList});
  load.inList = !row.eof();
  if (load.inList) {
    v.base = cost(row, "cobart");
    v.finished = cost(row, "cofart");
    // The list's discounts go in as stored even when the costs are formatted; only the card's take
    // "##0.00".
    v.discount1 = shown(row, QStringLiteral("sc1art"));
    v.discount2 = shown(row, QStringLiteral("sc2art"));
    v.discount3 = shown(row, QStringLiteral("sc3art"));
    // A Null goods discount in the row keeps the card's, whereas a Null levy below replaces the
    // card's levy with an empty text.
    if (const std::optional<QString> goods = whenSet(row, QStringLiteral("scomag"))) v.goods = goods;
    v.levy = shown(row, QStringLiteral("Conan"));
  } else if (rule == LineItemRule::ListCosts) {
    // Base and final cost stay none, so their boxes keep what they had; this applies to an unknown
    // code too.
    v.discount1 = v.discount2 = v.discount3 = QStringLiteral("0");
  }
  // With the card read and no item found, `found` stays Unknown even if the list has the code:
  // `inList` is then true and the view carries the list's costs.
  if (!readCard || code.startsWith(u' ') || onCard)
    load.found = load.inList ? LineItemFound::Loaded : LineItemFound::NotInList;
  return load;
}

std::optional<SupplierCodeItem> itemOfSupplierCode(db::Database& data, const QString& supplierCode) {
  using supplier_line_item::shown;
  auto item = db::Recordset::table(data, QStringLiteral("articoli"), QStringLiteral("codafo"));
  if (!item.seek(supplierCode)) return std::nullopt;
  SupplierCodeItem found;
  found.code = item.text(QStringLiteral("codart"));
  LineItemView& v = found.view;
  v.description = item.text(QStringLiteral("desart"));
  // A Null cost or discount comes out as an empty text, not as none, so it replaces what the box
  // held. `goods` and `ean` are not filled here and stay none.
  v.base = shown(item, QStringLiteral("cobart"));
  v.finished = shown(item, QStringLiteral("cofart"));
  v.discount1 = shown(item, QStringLiteral("sc1art"));
  v.discount2 = shown(item, QStringLiteral("sc2art"));
  v.discount3 = shown(item, QStringLiteral("sc3art"));
  v.vat = item.text(QStringLiteral("ivart"));
  v.supplierCode = item.text(QStringLiteral("codafo"));
  v.levy = shown(item, QStringLiteral("conai"));
  v.unit = item.text(QStringLiteral("umart"));
  return found;
}

std::optional<QString> itemOfTypedBarcode(db::Database& data, const QString& typed) {
  // The length test comes first because at(7) needs eight characters. "AB12345 X" has a blank in
  // eighth place and is no barcode; a text of 15 characters is sought by its first 13, one of 8 as
  // a whole.
  if (typed.size() < 8 || typed.at(7) == u' ') return std::nullopt;
  auto barcode = db::Recordset::table(data, QStringLiteral("codean"), QStringLiteral("keyean"));
  if (!barcode.seek(typed.left(13))) return std::nullopt;
  return barcode.text(QStringLiteral("codare"));
}

ItemViewQuery saleListRowsView(const QString& item) {
  return {QStringLiteral("SELECT codlis AS Codlis, dsclistino AS Listino, ricart AS Ric, przart AS Prezzo, "
                         "przpub AS PrzPub FROM listi01 WHERE codart = ?"),
          {item}};
}

ItemViewQuery supplierListRowsView(const QString& item) {
  return {QStringLiteral("SELECT dsclistino AS Listino, cobart AS Costob, sc1art AS Sco1, sc2art AS Sco2, "
                         "sc3art AS Sco3, cofart AS CostoF, codart, codlis, scomag, Conan AS conan FROM listi02 "
                         "WHERE codart = ?"),
          {item}};
}

ItemViewQuery earlierReceiptsView(const QString& item, ReceiptsListed listed, int company) {
  const QString columns = QStringLiteral(
      "SELECT bdator AS Data, bnumer AS Numero, dscfornitore AS Fornitore, quanci AS Quantità, costof AS Costo "
      "FROM ordinif WHERE articoli = ?");
  const QString latestFirst = QStringLiteral(" ORDER BY bannoc DESC, bnumer DESC");
  // `company` is ignored here. Below, its condition is added ahead of the ORDER BY, and its value
  // must follow the item's, as the placeholders do.
  if (listed == ReceiptsListed::EveryCompanyAndYear) return {columns + latestFirst, {item}};
  return {columns + QStringLiteral(" AND codutente = ? AND commesso = 1") + latestFirst, {item, company}};
}

}  // namespace orva::purchase
