/*
 * Deletes a company's due dates and first-note rows by year, and the suppliers and customers no
 * record names any more. deleteInBulk checks the years before it opens the transaction, then runs
 * the ticked deletions in a fixed order through deleteYear and deleteUnused. The first refusal
 * skips the rest and the commit, and the result then carries no counts.
 */
#include "exchange/maintenance/BulkDeletion.h"

#include <QDate>
#include <QVariantList>

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"

namespace orva::exchange {

namespace {

using BulkOutcome = BulkDeletionResult::Outcome;

// Deletes the rows of `sql` (company and the year's first and last day
// bound); the count, or nothing when the database refused.
std::optional<int> deleteYear(db::Database& data, const QString& sql, QVariantList params, int year) {
  // The two dates are appended last, so the SQL must have their placeholders after all the others.
  // For 2023 they are 2023-01-01 and 2023-12-31, both included in the range.
  params << QDate(year, 1, 1).toString(Qt::ISODate) << QDate(year, 12, 31).toString(Qt::ISODate);
  auto rows = db::Recordset::query(data, sql, params);
  int count = 0;
  for (; !rows.eof(); rows.moveNext()) {
    if (!rows.remove()) return std::nullopt;
    ++count;
  }
  return count;
}

// Deletes every row of a master table that no other record names.
bool deleteUnused(db::Database& data, const QString& table, const QString& key, int& deleted, int& kept) {
  // `table` and `key` are the program's own names, never typed values.
  auto rows = db::Recordset::query(data, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, key));
  for (; !rows.eof(); rows.moveNext()) {
    // `continue` moves on to the next row, while `break` only leaves the switch and reaches the
    // deletion. A use that can't be established counts as a failure, so a row is never deleted on
    // a guess.
    switch (db::recordUse(data, table, {rows.field(key)})) {
      case db::RecordUse::Used: ++kept; continue;
      case db::RecordUse::Unknown: return false;
      case db::RecordUse::Unused: break;
    }
    if (!rows.remove()) return false;
    ++deleted;
  }
  return true;
}

}  // namespace

BulkDeletionResult deleteInBulk(db::Database& data, int company, const BulkDeletionChoice& choice) {
  BulkDeletionResult result;
  const struct {
    bool ticked;
    int year;
  } years[] = {{choice.supplierDueDates, choice.supplierDueYear},
               {choice.customerDueDates, choice.customerDueYear},
               {choice.firstNote, choice.firstNoteYear}};
  for (const auto& y : years) {
    // Unticked choices pass through here too and overwrite the range: a supplier year of 2021
    // followed by two unticked choices with year 0 leaves the range of 2000.
    const int year = y.year == 0 ? 2000 : y.year;
    result.from = dayNumber(QDate(year, 1, 1));
    result.to = dayNumber(QDate(year, 12, 31));
    if (y.ticked && y.year == 0) {
      result.outcome = BulkOutcome::NoYear;
      return result;
    }
  }

  db::Transaction transaction(data);
  const auto dueDates = [&](bool ticked, const char* kind, int year, int& count) {
    // An unticked choice answers true, so the && chain below goes on to the next one.
    if (!ticked) return true;
    const std::optional<int> deleted = deleteYear(
        data,
        QStringLiteral("SELECT * FROM scadenze WHERE codutente = ? AND tipmov = ? AND datascadenza >= ? AND "
                       "datascadenza <= ? ORDER BY datascadenza"),
        {company, QString::fromLatin1(kind)}, year);
    if (deleted) count = *deleted;
    return deleted.has_value();
  };
  // The year-bound rows go first: a supplier or customer named only by due dates deleted here can
  // then be found unused below.
  bool done = dueDates(choice.supplierDueDates, "F", choice.supplierDueYear, result.supplierDueDates) &&
              dueDates(choice.customerDueDates, "C", choice.customerDueYear, result.customerDueDates);
  if (done && choice.firstNote) {
    const std::optional<int> deleted = deleteYear(
        data,
        QStringLiteral("SELECT * FROM pnota WHERE codutente = ? AND datascadenza >= ? AND datascadenza <= ? "
                       "ORDER BY datascadenza"),
        {company}, choice.firstNoteYear);
    done = deleted.has_value();
    if (deleted) result.firstNote = *deleted;
  }
  if (done && choice.suppliers)
    done = deleteUnused(data, QStringLiteral("fornitori"), QStringLiteral("codfornitore"), result.suppliers,
                        result.suppliersKept);
  if (done && choice.customers)
    done = deleteUnused(data, QStringLiteral("clienti"), QStringLiteral("codcliente"), result.customers,
                        result.customersKept);
  // When a step failed, commit isn't called at all. The counts gathered so far describe rows that
  // were not saved, so they are reset and only the date range is carried over.
  if (!done || !transaction.commit()) {
    const int32_t from = result.from, to = result.to;
    result = BulkDeletionResult{};
    result.outcome = BulkOutcome::NotSaved;
    result.from = from;
    result.to = to;
  }
  return result;
}

}  // namespace orva::exchange
