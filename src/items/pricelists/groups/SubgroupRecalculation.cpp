/*
 * Fills `variati` with proposed public prices, one row for each pairing of a list row that has a
 * cost with a barcode of its item. recalculateMarkedSubgroups opens the transaction, empties the
 * table, reads the marked subgroups and hands them in turn to one SubgroupRecalculation, whose
 * elabora writes the rows. That object carries the row count and the last codes from one subgroup
 * to the next. It never commits, so a caller of elabora has to hold the transaction around it.
 */
#include "items/pricelists/groups/SubgroupRecalculation.h"

#include "items/pricelists/SalePrice.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/FixedText.h"

namespace orva::items {

// Named, not anonymous: the library is built in unity batches.
namespace subgroup_recalc_detail {

// Rows are matched by the subgroup's description, not its code, and no list is singled out: an
// item held in two lists is read once for each.
const QString kListRows = QStringLiteral(
    "SELECT codart, desart, codafo, umart, imbart, ivart, cofart, desfor, desgru, dessot, ricart, przpub, przsal "
    "FROM listi01 WHERE dessot = ? ORDER BY rowid");
const QString kBarcodes = QStringLiteral("SELECT eanare FROM codean WHERE codare = ? ORDER BY rowid");
const QString kOnOffer = QStringLiteral("IN OFFERTA");

// A text as a bound value: the empty text, never Null.
QString textValue(const QString& text) { return text.isNull() ? QStringLiteral("") : text; }

// The fixed-width texts the outside programs read: cut and blank-padded.
QString padded(const QString& text, int width) { return text.left(width).leftJustified(width, u' '); }

}  // namespace subgroup_recalc_detail

QList<SubgroupMarkup> markedSubgroups(db::Database& data) {
  QList<SubgroupMarkup> out;
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT dscsotto, ricarica FROM sottogruppi WHERE sel = 'S' ORDER BY dscsotto, rowid"));
  for (; !rs.eof(); rs.moveNext())
    out.append({rs.text(QStringLiteral("dscsotto")), rs.decimal(QStringLiteral("ricarica"))});
  return out;
}

SubgroupRecalculation::SubgroupRecalculation(db::Database& data, QDate today) : data_(data), today_(today) {}

bool SubgroupRecalculation::elabora(const SubgroupMarkup& subgroup) {
  using namespace subgroup_recalc_detail;
  auto out = db::Recordset::table(data_, QStringLiteral("variati"), QString());
  int bns = 0;
  // A subgroup without a description selects the rows with an empty one.
  for (auto row = db::Recordset::query(data_, kListRows, {textValue(subgroup.description)}); !row.eof();
       row.moveNext()) {
    // The code as the item registers hold it: fixed at 15, blank-padded.
    const QString item = FixedText<15>(row.text(QStringLiteral("codart"))).str();
    // Set before the cost is looked at, so a row skipped for lack of a cost, or one whose item has
    // no barcode, still moves the last item. The VAT code and group move only inside the barcode
    // loop.
    last_.item = item;
    if (row.isNull(QStringLiteral("cofart"))) continue;
    const Currency cost = row.money(QStringLiteral("cofart"));
    const QString vatCode = row.text(QStringLiteral("ivart"));
    // With cost 10, markup 50 and code "22", 10 becomes 15 and the VAT on top gives 18.30. It
    // depends on the list row alone, so it is computed once for all the item's barcodes.
    const Decimal publicPrice = subgroupPublicPrice(cost, subgroup.markup, vatCode);
    const Currency offerPrice = row.money(QStringLiteral("przsal"));
    // A Null, zero or negative offer price counts as no offer: `Offerta` then gets the empty text
    // and `prezoff` 0.
    const bool onOffer = !row.isNull(QStringLiteral("przsal")) && offerPrice > Currency();

    for (auto ean = db::Recordset::query(data_, kBarcodes, {item}); !ean.eof(); ean.moveNext()) {
      last_.vat = vatCode;
      last_.group = row.text(QStringLiteral("desgru"));
      out.addNew();
      out.setField(QStringLiteral("codart"), item);
      out.setField(QStringLiteral("desart"), row.field(QStringLiteral("desart")));
      out.setField(QStringLiteral("codafo"), row.field(QStringLiteral("codafo")));
      out.setField(QStringLiteral("umart"), row.field(QStringLiteral("umart")));
      out.setField(QStringLiteral("ea1art"), ean.field(QStringLiteral("eanare")));
      out.setField(QStringLiteral("przart"), 0.0);
      out.setField(QStringLiteral("imbart"), row.field(QStringLiteral("imbart")));
      // Only the written column is held to 2 characters; the price and the last VAT code use the
      // code as the list row has it.
      out.setField(QStringLiteral("ivart"), padded(vatCode, 2));
      out.setField(QStringLiteral("ea2art"), QVariant());
      out.setField(QStringLiteral("fl1art"), 0);
      out.setField(QStringLiteral("fl2art"), 0);
      out.setField(QStringLiteral("fl3art"), QStringLiteral("Si"));
      out.setField(QStringLiteral("desfor"), padded(row.text(QStringLiteral("desfor")), 35));
      out.setField(QStringLiteral("desgru"), padded(row.text(QStringLiteral("desgru")), 20));
      out.setField(QStringLiteral("dessot"), row.field(QStringLiteral("dessot")));
      out.setField(QStringLiteral("datval"), today_);
      out.setField(QStringLiteral("colli"), 0);
      out.setField(QStringLiteral("tipges"), QStringLiteral("M"));
      out.setField(QStringLiteral("tipart"), QStringLiteral("S"));
      // `przvec`, `perc` and `prezpubv` hold what the list row has now; `rica` and `prezpub` hold
      // the subgroup's markup and the price it gives.
      out.setField(QStringLiteral("przvec"), cost);
      out.setField(QStringLiteral("perc"), row.field(QStringLiteral("ricart")));
      out.setField(QStringLiteral("rica"), subgroup.markup);
      out.setField(QStringLiteral("prezpub"), publicPrice);
      out.setField(QStringLiteral("prezpubv"), row.field(QStringLiteral("przpub")));
      out.setField(QStringLiteral("Offerta"), onOffer ? kOnOffer : textValue(QString()));
      out.setField(QStringLiteral("prezoff"), onOffer ? offerPrice : Currency());
      out.setField(QStringLiteral("numero"), 0);
      // Restarts with each subgroup while `written_` runs on: subgroups of 3 and 2 rows are
      // numbered 1, 2, 3, 1, 2 and count 5.
      out.setField(QStringLiteral("bns"), ++bns);
      if (!out.update()) return false;
      ++written_;
    }
  }
  return true;
}

std::optional<SubgroupRecalculationDone> recalculateMarkedSubgroups(db::Database& data, QDate today) {
  db::Transaction tx(data);
  // Has to come after the transaction is opened: a return before the commit then undoes the
  // emptying together with the new rows.
  if (!data.exec(QStringLiteral("DELETE FROM variati"))) return std::nullopt;
  SubgroupRecalculation run(data, today);
  for (const SubgroupMarkup& subgroup : markedSubgroups(data)) {
    if (!run.elabora(subgroup)) return std::nullopt;
  }
  if (!tx.commit()) return std::nullopt;
  return SubgroupRecalculationDone{run.written(), run.last()};
}

}  // namespace orva::items
