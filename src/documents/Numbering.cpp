/*
 * Keeps the last number used per company, series and year, and checks new numbers against the
 * header tables. Each counter method seeks its row afresh, so nothing is remembered between a
 * proposal and the save that follows it. The counter rises through takeNext or afterSave and falls
 * through afterDelete, all writing by the same helper. Questions about headers run as SQL built
 * from names checked against the schema, with the values bound.
 */
#include "documents/Numbering.h"

#include <limits>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlText.h"

namespace orva::documents {

namespace numbering_detail {

const QString kCounters = QStringLiteral("numeri");
const QString kCountersKey = QStringLiteral("primary");
const QString kLast = QStringLiteral("ultnum");

// The counter row of `key`, positioned; eof() when there is none.
db::Recordset seekCounter(db::Database& db, const CounterKey& key) {
  auto rs = db::Recordset::table(db, kCounters, kCountersKey);
  rs.seek({key.company, key.series, key.year});
  return rs;
}

bool writeLast(db::Recordset& rs, int64_t value) {
  rs.edit();
  rs.setField(kLast, QVariant::fromValue<qlonglong>(value));
  return rs.update();
}

// Whether `headers` names a declared table and declared columns of `db`:
// the SQL text is made of those names only.
bool declared(const db::Database& db, const HeaderTable& headers) {
  const db::TableDef* def = db.schema().table(headers.table);
  if (!def) return false;
  for (const QString& column : {headers.company, headers.year, headers.number}) {
    if (!def->column(column)) return false;
  }
  // An empty series name passes, since such a table is searched without a series; the other three
  // columns are required.
  return headers.series.isEmpty() || def->column(headers.series);
}

}  // namespace numbering_detail

NumberingTexts NumberingTexts::deliveryNote() {
  NumberingTexts t;
  t.zeroNumber = kMsgNoteNoNumber;
  t.numberUsed = kMsgNoteNumberUsed;
  return t;
}

NumberingTexts NumberingTexts::invoice() {
  NumberingTexts t;
  t.zeroNumber = kMsgInvoiceZeroNumber;
  return t;
}

QString NumberingTexts::text(NumberCheck check) const {
  switch (check) {
    case NumberCheck::Accepted: return {};
    case NumberCheck::ZeroYear: return zeroYear;
    case NumberCheck::ZeroNumber: return zeroNumber;
    case NumberCheck::NumberUsed: return numberUsed;
    case NumberCheck::Failed: return failed;
  }
  // Reached only by a value outside the enumeration, which is worded as a failed check rather than
  // as an acceptance.
  return failed;
}

std::optional<int32_t> Numbering::lastNumber(const CounterKey& key) const {
  auto rs = numbering_detail::seekCounter(db_, key);
  if (rs.eof()) return std::nullopt;
  return static_cast<int32_t>(rs.number(numbering_detail::kLast));
}

std::optional<int32_t> Numbering::proposeNext(const CounterKey& key) const {
  const std::optional<int32_t> last = lastNumber(key);
  // The largest int32_t is refused here because adding 1 to it would overflow.
  if (!last || *last == std::numeric_limits<int32_t>::max()) return std::nullopt;
  return *last + 1;
}

std::optional<int32_t> Numbering::takeNext(const CounterKey& key) {
  auto rs = numbering_detail::seekCounter(db_, key);
  if (rs.eof()) return std::nullopt;
  // A last number of 2147483647 gives 2147483648 here, which the range test refuses before the row
  // is edited.
  const int64_t next = rs.number(numbering_detail::kLast) + 1;
  if (next > std::numeric_limits<int32_t>::max()) return std::nullopt;
  if (!numbering_detail::writeLast(rs, next)) return std::nullopt;
  return static_cast<int32_t>(next);
}

NumberCheck Numbering::checkNew(const CounterKey& key, int32_t number, const UsedTest& isUsed) const {
  if (key.year < 1) return NumberCheck::ZeroYear;
  if (number < 1) return NumberCheck::ZeroNumber;
  // An empty std::function would throw when called, so a missing test counts as "cannot tell" and
  // the number is refused.
  const std::optional<bool> used = isUsed ? isUsed(key, number) : std::nullopt;
  if (!used) return NumberCheck::Failed;
  return *used ? NumberCheck::NumberUsed : NumberCheck::Accepted;
}

NumberCheck Numbering::checkNew(const CounterKey& key, int32_t number, const HeaderTable& headers) const {
  return checkNew(key, number, usedIn(headers));
}

namespace numbering_detail {

// The number after `highest`; none when the store could not tell or no
// number is left after it.
std::optional<int32_t> after(const QVariant& highest) {
  // COALESCE turns a year without headers into 0, which gives 1; an invalid value therefore means
  // the query itself gave no answer, and must not be read as 0.
  if (!highest.isValid()) return std::nullopt;
  const qlonglong last = highest.toLongLong();
  if (last >= std::numeric_limits<int32_t>::max()) return std::nullopt;
  return static_cast<int32_t>(last + 1);
}

}  // namespace numbering_detail

std::optional<int32_t> Numbering::nextAfterHighest(const HeaderTable& headers, int company, int year) const {
  if (!numbering_detail::declared(db_, headers)) return std::nullopt;
  using db::sqltext::quoteIdentifier;
  return numbering_detail::after(
      db_.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %3 = ? AND %4 = ?")
                     .arg(quoteIdentifier(headers.number), quoteIdentifier(headers.table),
                          quoteIdentifier(headers.company), quoteIdentifier(headers.year)),
                 {company, year}));
}

std::optional<int32_t> Numbering::nextAfterHighest(const HeaderTable& headers, int year) const {
  if (!numbering_detail::declared(db_, headers)) return std::nullopt;
  using db::sqltext::quoteIdentifier;
  const QVariant highest =
      db_.scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE %3 = ?")
                     .arg(quoteIdentifier(headers.number), quoteIdentifier(headers.table), quoteIdentifier(headers.year)),
                 {year});
  return numbering_detail::after(highest);
}

// The test returned holds its own copy of the SQL but only a pointer to the database, so it may
// outlive this Numbering but not the database. For undeclared headers it gives no value, which
// checkNew turns into Failed.
UsedTest Numbering::usedIn(const HeaderTable& headers) const {
  if (!numbering_detail::declared(db_, headers)) {
    return [](const CounterKey&, int32_t) { return std::optional<bool>(); };
  }
  using db::sqltext::quoteIdentifier;
  // The parenthesis of EXISTS stays open here so that the series condition can still be appended
  // inside it.
  QString sql = QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1 WHERE %2 = ? AND %3 = ? AND %4 = ?")
                    .arg(quoteIdentifier(headers.table), quoteIdentifier(headers.company),
                         quoteIdentifier(headers.year), quoteIdentifier(headers.number));
  const bool bySeries = !headers.series.isEmpty();
  if (bySeries) sql += QStringLiteral(" AND %1 = ?").arg(quoteIdentifier(headers.series));
  sql += u')';
  db::Database* db = &db_;
  return [db, sql, bySeries](const CounterKey& key, int32_t number) -> std::optional<bool> {
    // The order follows the placeholders: company, year, number, then the series, bound only when
    // its condition was added.
    QVariantList params{key.company, key.year, number};
    if (bySeries) params << key.series;
    const QVariant found = db->scalar(sql, params);
    if (!found.isValid()) return std::nullopt;
    return found.toInt() != 0;
  };
}

CounterChange Numbering::afterSave(const CounterKey& key, int32_t number) {
  auto rs = numbering_detail::seekCounter(db_, key);
  if (rs.eof()) return CounterChange::NoCounter;
  // With the counter at 10, saving 12 raises it to 12 and leaves 11 as a gap, while saving 7
  // changes nothing.
  if (number <= rs.number(numbering_detail::kLast)) return CounterChange::Unchanged;
  return numbering_detail::writeLast(rs, number) ? CounterChange::Raised : CounterChange::Failed;
}

CounterChange Numbering::afterDelete(const CounterKey& key, int32_t number) {
  auto rs = numbering_detail::seekCounter(db_, key);
  if (rs.eof()) return CounterChange::NoCounter;
  const int64_t last = rs.number(numbering_detail::kLast);
  // With the counter at 12, deleting 12 lowers it to 11 even if 11 was deleted earlier, so the
  // next proposal is 12. Refusing numbers below 1 keeps a counter at 0 from becoming -1.
  if (number < 1 || number != last) return CounterChange::Unchanged;
  return numbering_detail::writeLast(rs, last - 1) ? CounterChange::Lowered : CounterChange::Failed;
}

}  // namespace orva::documents
