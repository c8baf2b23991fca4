/*
 * Fills a sale price list in `listi01`, either from the items in `articoli` or from the rows of
 * another list. Both runs read a source record into a CopiedItem, seek the target row by list and
 * item code, let writeCopy set the shared fields and then add the price fields themselves, with
 * the arithmetic taken from SalePrice. They differ when the row is there already: the run by group
 * leaves it alone, the run from a list rewrites it. Each run holds one transaction, and a refused
 * update returns before the commit.
 */
#include "items/pricelists/ListGeneration.h"

#include <QHash>
#include <QList>
#include <QVariant>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace list_generation_detail {

// The item data a row copies, from an item or from another list's row.
struct CopiedItem {
  QString codart, desart, umart, ivart, codafo, desfor, desgru;
  QVariant imbart;
  Currency cofart;
};

// Reads the same column names whichever table `rs` stands on, so it serves both `articoli` and
// `listi01`. A column renamed in one of them has to be renamed in the other or split here.
CopiedItem copiedItem(const db::Recordset& rs) {
  CopiedItem c;
  c.codart = rs.text(QStringLiteral("codart"));
  c.desart = rs.text(QStringLiteral("desart"));
  c.umart = rs.text(QStringLiteral("umart"));
  c.imbart = rs.field(QStringLiteral("imbart"));
  c.ivart = rs.text(QStringLiteral("ivart"));
  c.cofart = rs.money(QStringLiteral("cofart"));
  c.codafo = rs.text(QStringLiteral("codafo"));
  c.desfor = rs.text(QStringLiteral("desfor"));
  c.desgru = rs.text(QStringLiteral("desgru"));
  return c;
}

// An invalid `validFrom` falls back to the registration date, so `datval` is filled in either
// case.
QDate validity(const GenerationTarget& t) { return t.validFrom.isValid() ? t.validFrom : t.today; }

// The fields every generated row gets, in the order the rows were always
// written.
void writeCopy(db::Recordset& row, const GenerationTarget& t, const CopiedItem& c) {
  // The caller has already called addNew or edit on `row`, and calls update afterwards. Offer and
  // promotion columns are not set here, which is why a rewritten row keeps them.
  row.setField(QStringLiteral("codlis"), t.list);
  row.setField(QStringLiteral("codart"), c.codart);
  row.setField(QStringLiteral("desart"), c.desart);
  row.setField(QStringLiteral("umart"), c.umart);
  row.setField(QStringLiteral("imbart"), c.imbart);
  row.setField(QStringLiteral("ivart"), c.ivart);
  row.setField(QStringLiteral("datreg"), t.today);
  row.setField(QStringLiteral("datval"), validity(t));
  row.setField(QStringLiteral("cofart"), c.cofart);
  row.setField(QStringLiteral("codafo"), c.codafo);
  row.setField(QStringLiteral("desfor"), c.desfor);
  row.setField(QStringLiteral("desgru"), c.desgru);
  // Written as "." whatever the source holds, also over the subgroup of a row being rewritten.
  row.setField(QStringLiteral("dessot"), QStringLiteral("."));
}

// The markups of the goods groups, read once each.
class GroupMarkups {
 public:
  explicit GroupMarkups(db::Database& data) : groups_(db::Recordset::table(data, QStringLiteral("gruppi"), QStringLiteral("codgru"))) {}
  // Gives the markup percent of a group code. An item without a group gets 0 with no lookup, and
  // so does a code that `gruppi` does not hold.
  Decimal of(const QVariant& group) {
    if (!group.isValid() || group.isNull()) return {};
    const qlonglong code = group.toLongLong();
    if (const auto it = known_.constFind(code); it != known_.cend()) return *it;
    const Decimal markup = groups_.seek(code) ? groups_.decimal(QStringLiteral("ricarica")) : Decimal();
    known_.insert(code, markup);
    return markup;
  }

 private:
  db::Recordset groups_;
  // Codes not found are kept here too, with markup 0, so a missing group is sought once per run
  // and not once per item.
  QHash<qlonglong, Decimal> known_;
};

}  // namespace list_generation_detail

std::optional<GenerationResult> generateFromGroups(db::Database& data, const GenerationTarget& target,
                                                   const GroupRange& groups, const RunStepReport& progress) {
  namespace d = list_generation_detail;
  QString sql = QStringLiteral("SELECT * FROM articoli");
  QVariantList params;
  // The bounds compare as text on the group description and both are included. The upper one is
  // nested because a last group without a first does not limit the run.
  if (groups.first) {
    sql += QStringLiteral(" WHERE desgru >= ?");
    params.append(*groups.first);
    if (groups.last) {
      sql += QStringLiteral(" AND desgru <= ?");
      params.append(*groups.last);
    }
  }
  sql += QStringLiteral(" ORDER BY codart");

  db::Transaction tx(data);
  GenerationResult result;
  auto items = db::Recordset::query(data, sql, params);
  const int total = items.eof() ? 0 : items.recordCount();
  auto rows = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  d::GroupMarkups markups(data);
  for (; !items.eof(); items.moveNext()) {
    ++result.sourceRows;
    const d::CopiedItem item = d::copiedItem(items);
    // Reported before the `tipart` test, since `total` counts the skipped items as well; reporting
    // after it would leave the count short of the total.
    if (progress) progress(result.sourceRows, total, item.desart);
    if (items.text(QStringLiteral("tipart")).trimmed() != u"1") continue;
    const Decimal markup = markups.of(items.field(QStringLiteral("codgru")));
    result.lastItem = item.codart;
    // Needs both key parts, list and item, as the `codlis` index is made of the two. A row found
    // is counted and left before anything is edited.
    if (rows.seek({target.list, item.codart})) {
      ++result.kept;
      continue;
    }
    // With cost 10, markup 25, VAT code "22", 2 decimals and a step of ten cents: the price is
    // 12.50, with VAT 15.25, raised to 15.30.
    const GeneratedPrices prices = generatedPrices(item.cofart, markup, item.ivart, target.decimals, target.step);
    rows.addNew();
    d::writeCopy(rows, target, item);
    rows.setField(QStringLiteral("przart"), prices.price);
    rows.setField(QStringLiteral("przpub"), prices.publicPrice);
    rows.setField(QStringLiteral("ricart"), markup);
    rows.setField(QStringLiteral("dsclistino"), target.description);
    if (!rows.update()) return std::nullopt;
    ++result.added;
  }
  if (!tx.commit()) return std::nullopt;
  return result;
}

std::optional<GenerationResult> generateFromList(db::Database& data, const GenerationTarget& target,
                                                 const QString& sourceList, const RunStepReport& progress) {
  namespace d = list_generation_detail;
  struct SourceRow {
    d::CopiedItem item;
    Decimal price;
  };
  // The source rows as they are when the run starts: a list copied into
  // itself does not read the rows the run writes.
  QList<SourceRow> source;
  {
    // All rows go into memory before the first write, and the recordset closes with this block.
    auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM listi01 WHERE codlis = ? ORDER BY codart"),
                                   {sourceList});
    for (; !rs.eof(); rs.moveNext()) source.append({d::copiedItem(rs), rs.decimal(QStringLiteral("przart"))});
  }

  db::Transaction tx(data);
  GenerationResult result;
  auto rows = db::Recordset::table(data, QStringLiteral("listi01"), QStringLiteral("codlis"));
  for (const SourceRow& s : source) {
    ++result.sourceRows;
    if (progress) progress(result.sourceRows, int(source.size()), s.item.desart);
    result.lastItem = s.item.codart;
    const bool there = rows.seek({target.list, s.item.codart});
    // `there` is kept because the same answer is needed after the update, to pick the counter.
    if (there) rows.edit();
    else rows.addNew();
    d::writeCopy(rows, target, s.item);
    // The markup goes on the source list's sale price, not on the cost: 10.00 with markup 10 gives
    // 11.00. Copying a list into itself twice therefore compounds, 11.00 becoming 12.10.
    rows.setField(QStringLiteral("przart"), copiedPrice(s.price, target.markup, target.decimals));
    rows.setField(QStringLiteral("przpub"), QVariant());
    rows.setField(QStringLiteral("ricart"), target.markup);
    rows.setField(QStringLiteral("dsclistino"), target.description);
    if (!rows.update()) return std::nullopt;
    ++(there ? result.updated : result.added);
  }
  if (!tx.commit()) return std::nullopt;
  return result;
}

}  // namespace orva::items
