/*
 * Writes one inventory line for each stocked item the inventory lacks, either into an existing
 * inventory or right after saving a new header. addStockedItems reads the items with one query,
 * numbers them on from the last line and hands them to the batch writer. Its result starts as
 * Failed and becomes Added only after the commit, so a plain early return reports failure.
 * createWholeInventory puts that call and the header in a transaction of its own.
 */
#include "stock/WholeInventory.h"

#include "documents/DocumentBatch.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::stock {

using documents::DocumentKey;

// Named, not anonymous: the library is built in unity batches.
namespace whole_inventory {

// The order is binding: addStockedItems fills its values by position, 17 names here and 17 values
// there. A field added or moved here needs the same change in that list.
const QStringList kLineFields{
    QStringLiteral("articoli"), QStringLiteral("descrizione"), QStringLiteral("unitam"), QStringLiteral("imballo"),
    QStringLiteral("iva"),      QStringLiteral("prezzo"),      QStringLiteral("costof"), QStringLiteral("cosmp"),
    QStringLiteral("giacenza"), QStringLiteral("eanrig"),      QStringLiteral("tipmov"), QStringLiteral("bflag1"),
    QStringLiteral("totrig"),   QStringLiteral("commesso"),    QStringLiteral("numbo"),  QStringLiteral("dsccolore"),
    QStringLiteral("taglia"),
};

// The stocked items of the group the inventory lacks, with their first
// barcode (the first row of the item's barcodes), by description.
QString itemsQuery(bool oneGroup) {
  // The optional group condition stands before the NOT EXISTS, so its placeholder comes first and
  // the group must be the first parameter. The item code after the description gives items of
  // equal description a fixed order.
  return QStringLiteral(
             "SELECT a.codart, a.desart, a.umart, a.imbart, a.ivart, a.cofart, a.cosmp, a.qgia, "
             "(SELECT e.eanare FROM codean e WHERE e.codare = a.codart ORDER BY e.rowid LIMIT 1) AS ean "
             "FROM articoli a WHERE a.tipges = 'M'%1 AND NOT EXISTS (SELECT 1 FROM invmo m "
             "WHERE m.codute = ? AND m.bannoc = ? AND m.bnumer = ? AND m.articoli = a.codart) "
             "ORDER BY a.desart, a.codart")
      .arg(oneGroup ? QStringLiteral(" AND a.codgru = ?") : QString());
}

}  // namespace whole_inventory

StockedItemsResult addStockedItems(db::Database& data, const DocumentKey& key, int group,
                                   const RunStepReport& progress) {
  using namespace whole_inventory;
  StockedItemsResult result;
  db::Transaction tx(data);
  documents::DocumentStore store(data, documents::kInventories);
  int lineNo = store.lastLineNumber(key);
  QVariantList params;
  if (group != 0) params << group;
  params << key.company << key.year << key.number;
  // The count wraps the same query with the same parameters, so the total matches the rows walked
  // below. It is skipped when nobody listens to the progress.
  const int total = progress ? data.scalar(QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(itemsQuery(group != 0)),
                                           params)
                                   .toInt()
                             : 0;
  documents::DocumentBatch batch(data, documents::kInventories, {}, kLineFields);
  if (!batch.valid()) return result;
  QVariantList values;
  const QString blank13(13, u' ');
  for (auto rs = db::Recordset::query(data, itemsQuery(group != 0), params); !rs.eof(); rs.moveNext()) {
    // Called before the line is written, so the first report says 0 added. A false answer leaves
    // before the commit.
    if (progress && !progress(result.added, total, rs.text(QStringLiteral("desart")))) {
      result.outcome = StockedItemsOutcome::Stopped;
      return result;
    }
    // Tested before the number is raised: a line may take kLastLineNumber itself, but none goes
    // beyond it.
    if (lineNo >= documents::kLastLineNumber) {
      result.outcome = StockedItemsOutcome::TooManyLines;
      return result;
    }
    const QString ean = rs.text(QStringLiteral("ean"));
    // Same order as kLineFields. The item's cofart goes in twice, as the line's prezzo and as its
    // costof; an item without a barcode gets 13 blanks.
    values = {rs.field(QStringLiteral("codart")),
              rs.field(QStringLiteral("desart")),
              rs.field(QStringLiteral("umart")),
              rs.field(QStringLiteral("imbart")),
              rs.field(QStringLiteral("ivart")),
              rs.money(QStringLiteral("cofart")).toVariant(),
              rs.money(QStringLiteral("cofart")).toVariant(),
              rs.money(QStringLiteral("cosmp")).toVariant(),
              rs.money(QStringLiteral("qgia")).toVariant(),
              ean.isEmpty() ? blank13 : ean,
              documents::line_kind::kItem,
              documents::inventory::kLineEntered,
              Currency().toVariant(),
              0,
              0,
              QStringLiteral(" "),
              QStringLiteral(" ")};
    if (!batch.addLine(key, ++lineNo, values)) return result;
    ++result.added;
  }
  if (!tx.commit()) return result;
  result.outcome = StockedItemsOutcome::Added;
  return result;
}

NewWholeInventory createWholeInventory(db::Database& data, const InventoryHeaderWrite& header, int group,
                                       const RunStepReport& progress) {
  NewWholeInventory result;
  db::Transaction tx(data);
  result.header = saveInventoryHeader(data, header);
  if (!saved(result.header)) return result;
  result.lines = addStockedItems(data, header.key, group, progress);
  if (result.lines.outcome != StockedItemsOutcome::Added) return result;
  // Here the lines already say Added, so a failed outer commit has to take that back. The header's
  // result stays as saved, so a caller must look at lines.outcome too.
  if (!tx.commit()) result.lines.outcome = StockedItemsOutcome::Failed;
  return result;
}

}  // namespace orva::stock
