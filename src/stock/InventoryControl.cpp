/*
 * Builds the stock control list over articoli and writes the counted-minus-stock differences back
 * into it. InventoryControlQuery turns a selection into SQL and keeps the current search and sort
 * order between calls; writeDifferences reuses its load query both to add up the rows and to
 * choose which ones to update. The last two functions fetch an item's reserve notes and lay them
 * out in lines.
 */
#include "stock/InventoryControl.h"

#include <QStringList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/QueryGrid.h"

namespace orva::stock {

namespace inventory_control {

// Both selects give the stock column the alias Q_Gia, so the code that reads the rows need not
// know which stock it is getting.
const char* const kSelectOnHand =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imballo, pkg AS Picking, "
    "qinv AS Q_Inv, qgia AS Q_Gia, qdif AS Sbilancio, desfor AS Fornitore, desgru AS Gruppo, tipges FROM articoli";
// The only-differences list shows the handheld's second stock quantity.
const char* const kSelectSecondStock =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imballo, pkg AS Picking, "
    "qinv AS Q_Inv, cgia AS Q_Gia, qdif AS Sbilancio, desfor AS Fornitore, desgru AS Gruppo, tipges FROM articoli";

const QString kCounted = QStringLiteral("I");

// The count type's condition, which every list and search keeps.
QString countCondition(const QString& countType) {
  // Each condition holds one placeholder, to be bound to kCounted. For type 2 the COALESCE
  // matters: a null `finv` compared directly would match neither way, and items never marked would
  // drop out. Other types put no condition.
  if (countType == u"1") return QStringLiteral("finv = ?");
  if (countType == u"2") return QStringLiteral("COALESCE(finv, '') <> ?");
  return {};
}

// No conditions must give an empty string, as a bare WHERE would break the statement.
QString whereOf(const QStringList& conditions) {
  return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

}  // namespace inventory_control

using namespace inventory_control;

InventoryControlQuery::InventoryControlQuery(const InventoryControlSelection& selection)
    : selection_(selection), order_(QStringLiteral("desart")) {}

QList<InventoryControlQuery::Condition> InventoryControlQuery::loadConditions() const {
  QList<Condition> c;
  const QString count = countCondition(selection_.countType);
  if (!count.isEmpty()) c << Condition{count, {kCounted}};
  if (selection_.supplier != 0) c << Condition{QStringLiteral("desfor = ?"), {selection_.supplierName.trimmed()}};
  if (selection_.stock == u"5") c << Condition{QStringLiteral("COALESCE(qgia, 0) <> 0"), {}};
  if (selection_.stock == u"6") c << Condition{QStringLiteral("COALESCE(qgia, 0) = 0"), {}};
  if (selection_.onlyDifferences) c << Condition{QStringLiteral("COALESCE(qinv, 0) <> COALESCE(qgia, 0)"), {}};
  return c;
}

// Conditions and parameters are gathered in the same pass, so the placeholders and their values
// stay in step. The ORDER BY is always present, and writeDifferences relies on that to find where
// the conditions end.
documents::ListQuery InventoryControlQuery::build(const QList<Condition>& conditions, const QString& order) const {
  documents::ListQuery q;
  q.sql = QString::fromLatin1(selection_.onlyDifferences ? kSelectSecondStock : kSelectOnHand);
  QStringList where;
  for (const Condition& c : conditions) {
    where << c.sql;
    q.params << c.params;
  }
  q.sql += whereOf(where) + QStringLiteral(" ORDER BY ") + order;
  return q;
}

documents::ListQuery InventoryControlQuery::loaded() const { return build(loadConditions(), QStringLiteral("desart")); }

// A search replaces the supplier, stock and difference conditions and keeps just the count type,
// so it can reach items the loaded list left out. Without a search the load conditions apply with
// the order last chosen.
documents::ListQuery InventoryControlQuery::current() const {
  if (!search_) return build(loadConditions(), order_);
  QList<Condition> c;
  const QString count = countCondition(selection_.countType);
  if (!count.isEmpty()) c << Condition{count, {kCounted}};
  c << *search_;
  return build(c, order_);
}

// Each search starts the list at the text instead of filtering for it, so it must sort by the
// field it searches: "M" on the description shows M and everything after. A new search replaces
// the one before and its order.
void InventoryControlQuery::search(Search box, const QString& text) {
  const QString from = searchFromText(text);
  switch (box) {
    case Search::Description:
      search_ = Condition{QStringLiteral("desart >= ?"), {from}};
      order_ = QStringLiteral("desart");
      break;
    case Search::Group:
      search_ = Condition{QStringLiteral("desgru >= ?"), {from}};
      order_ = QStringLiteral("desgru");
      break;
    case Search::Supplier:
      search_ = Condition{QStringLiteral("desfor >= ?"), {from}};
      order_ = QStringLiteral("desfor");
      break;
    case Search::Code:
      search_ = Condition{QStringLiteral("codart >= ?"), {from}};
      order_ = QStringLiteral("codart");
      break;
  }
}

// Each sortable column remembers its own direction, and one not yet used turns to DESC first:
// clicking column 1 twice gives "codart DESC", then "codart ASC". Other columns return false and
// leave the order as it was. An active search stays in force.
bool InventoryControlQuery::sortBy(int column) {
  int slot = -1;
  QString field;
  if (column == 1) slot = 0, field = QStringLiteral("codart");
  if (column == 2) slot = 1, field = QStringLiteral("desart");
  if (column == 5) slot = 2, field = QStringLiteral("pkg");
  if (slot < 0) return false;
  QString& direction = directions_[slot];
  direction = direction == u"DESC" ? QStringLiteral("ASC") : QStringLiteral("DESC");
  order_ = field + u' ' + direction;
  return true;
}

std::optional<InventoryControlTotals> writeDifferences(db::Database& data,
                                                       const InventoryControlSelection& selection) {
  // First every chosen item against its stock on hand; then, for the only
  // differences, the items that differ against the handheld's second stock.
  InventoryControlSelection onHand = selection;
  onHand.onlyDifferences = false;
  QList<InventoryControlSelection> passes{onHand};
  if (selection.onlyDifferences) passes << selection;

  db::Transaction tx(data);
  std::optional<InventoryControlTotals> shown;
  for (const InventoryControlSelection& pass : passes) {
    const documents::ListQuery q = InventoryControlQuery(pass).loaded();
    // Cuts the conditions out of the finished query, so the update takes the same conditions and
    // parameters as the rows just added up. With no WHERE the update covers the whole table.
    const qsizetype from = q.sql.indexOf(QStringLiteral(" WHERE "));
    const qsizetype to = q.sql.lastIndexOf(QStringLiteral(" ORDER BY "));
    const QString where = from < 0 ? QString() : q.sql.mid(from, to - from);
    InventoryControlTotals t;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext()) {
      ++t.rows;
      const Currency counted = rs.money(QStringLiteral("Q_Inv"));
      const Currency stock = rs.money(QStringLiteral("Q_Gia"));
      t.counted += counted;
      t.onHand += stock;
      t.difference += counted - stock;
    }
    // A pass without rows ends the loop before its update. If it is the first, the result is zero
    // totals; if it is the second, the first pass's totals stand.
    if (t.rows == 0) break;
    const QString stockField = pass.onlyDifferences ? QStringLiteral("cgia") : QStringLiteral("qgia");
    if (!data.exec(QStringLiteral("UPDATE articoli SET qdif = ROUND(COALESCE(qinv, 0) - COALESCE(%1, 0), 4)")
                           .arg(stockField) +
                       where,
                   q.params))
      return std::nullopt;
    // A later pass replaces the totals of the earlier one, so the caller sees those of the last
    // pass that had rows.
    shown = t;
  }
  // No value means a failed write, which the caller can tell from an empty selection, where the
  // totals are all zero.
  if (!tx.commit()) return std::nullopt;
  return shown ? shown : InventoryControlTotals{};
}

QStringList reserveLines(const QStringList& notes) {
  QStringList notesIn;
  // Pads the list to 100 entries so that the fixed positions below exist even for an empty list.
  // Each entry is made exactly 5 characters wide, longer notes being cut, so the columns line up.
  for (qsizetype k = 0; k < 100; ++k)
    notesIn << (k < notes.size() ? notes.at(k) : QString()).leftJustified(5, u' ', true);
  QStringList lines{QStringLiteral("Riserve: ") + notesIn.mid(0, 13).join(u' ')};
  // A further row of 13 appears only if its first note has text: 14 notes give two lines, 13 give
  // one. The first line is there even without notes.
  for (int first : {13, 26, 39, 52})
    if (!notesIn.at(first).startsWith(u' ')) lines << notesIn.mid(first, 13).join(u' ');
  return lines;
}

QStringList itemReserves(db::Database& data, const QString& item) {
  QStringList notes;
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT riserva FROM riserve WHERE codice = ? ORDER BY rowid"),
                                 {item.trimmed()});
  for (; !rs.eof(); rs.moveNext()) notes << rs.text(QStringLiteral("riserva"));
  return notes;
}

}  // namespace orva::stock
