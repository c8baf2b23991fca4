/*
 * Corrects stored documents in bulk: item codes, dates, agents, totals, locks and payments. Each
 * repair opens a transaction, reads its rows whole through repairRows and hands them to
 * repairEachRow with a lambda that writes one row. repairEachRow reports progress, and commits
 * only after the last row. The lambda and the loop share one MaintenanceRun by reference, through
 * which the lambda counts its writes and can pass on a refusal of its own.
 */
#include "exchange/maintenance/DocumentRepairs.h"

#include <QVariantList>
#include <optional>
#include <vector>

#include "documents/DocumentStates.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva::exchange {

namespace {

using RepairOutcome = MaintenanceRun::Outcome;

// The rows of a SELECT, each as its values in the order of the columns:
// read whole before a run writes, so the writes never move under the read.
std::vector<QVariantList> repairRows(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  std::vector<QVariantList> rows;
  auto rs = db::Recordset::query(data, sql, params);
  for (; !rs.eof(); rs.moveNext()) {
    QVariantList row;
    // Values are kept by position only, so the at(n) calls in each repair depend on the column
    // order of its SELECT.
    for (int i = 0; i < rs.fieldCount(); ++i) row << rs.field(i);
    rows.push_back(std::move(row));
  }
  return rows;
}

// Runs `write` on every row, with the progress and the stop, inside one
// transaction; `write` answers false when the database refused.
template <typename Write>
MaintenanceRun repairEachRow(db::Transaction& transaction, const std::vector<QVariantList>& rows,
                             const RunStepReport& progress, MaintenanceRun& run, Write write) {
  RunSteps steps(progress, int(rows.size()));
  for (const QVariantList& row : rows) {
    // A false answer normally means that the database refused. If the lambda has already set
    // another outcome in `run`, as repairOrderLines does with Refused, that one is returned
    // instead, with its text.
    if (!write(row)) return run.outcome == RepairOutcome::Done ? MaintenanceRun::failed(RepairOutcome::NotSaved) : run;
    // Asked after each row, including rows the lambda left alone. A stop returns before the
    // commit, even when it comes on the last row.
    if (!steps.next()) return MaintenanceRun::failed(RepairOutcome::Stopped);
  }
  // With no rows at all the loop is skipped, the commit still runs and the outcome is Done with
  // nothing written.
  if (!transaction.commit()) return MaintenanceRun::failed(RepairOutcome::NotSaved);
  return run;
}

}  // namespace

MaintenanceRun repairNoteItemCodes(db::Database& data, const NoteCodeRepair& repair, const RunStepReport& progress) {
  // An empty prefix must be refused because startsWith would accept it for every code, and all the
  // customer's lines of that year would be rewritten.
  if (repair.customer <= 0 || repair.year <= 0 || repair.prefix.isEmpty() || repair.replacement.trimmed().isEmpty())
    return MaintenanceRun::failed(RepairOutcome::Refused, QStringLiteral("cliente, anno e codici vanno indicati"));
  // Item codes are looked up and stored padded to 15 characters: "C8" becomes "C8" and 13 spaces.
  // A longer code is cut at 15, and the lookup below uses the cut form.
  const QString replacement = repair.replacement.trimmed().leftJustified(15, u' ', true);
  if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM articoli WHERE codart = ?"), {replacement}).toInt() == 0)
    return MaintenanceRun::failed(RepairOutcome::Refused,
                                  QStringLiteral("l'articolo %1 non esiste").arg(replacement.trimmed()));
  MaintenanceRun run;
  // Opened before the rows are read, so that the read and the writes belong to the same
  // transaction.
  db::Transaction transaction(data);
  const std::vector<QVariantList> lines = repairRows(
      data,
      QStringLiteral("SELECT m.rowid, m.articoli FROM bolte t JOIN bolmo m ON m.codute = t.codutente AND "
                     "m.bannoc = t.anno AND m.bnumer = t.numero AND m.codtipdoc = t.codtipdoc "
                     "WHERE t.cliente = ? AND t.anno = ? ORDER BY t.rowid, m.rowid"),
      {repair.customer, repair.year});
  return repairEachRow(transaction, lines, progress, run, [&](const QVariantList& line) {
    // The beginning is compared as typed: "c8" is not "C8".
    if (!line.at(1).toString().startsWith(repair.prefix, Qt::CaseSensitive)) return true;
    // Counted before the write is known to succeed. That does no harm, because a refused write
    // makes repairEachRow return a fresh NotSaved run without this count.
    ++run.written;
    return data.exec(QStringLiteral("UPDATE bolmo SET articoli = ? WHERE rowid = ?"), {replacement, line.at(0)});
  });
}

MaintenanceRun repairCounterInvoiceLines(db::Database& data, int company, const RunStepReport& progress) {
  MaintenanceRun run;
  db::Transaction transaction(data);
  // The subquery takes the header with the lowest rowid, so several headers with the same company,
  // year and number don't repeat the line. The LEFT JOINs keep lines without a header or supplier,
  // with nulls in those columns.
  const std::vector<QVariantList> lines = repairRows(
      data,
      QStringLiteral("SELECT l.rowid, h.rowid, h.dataor, h.dscfornitore, f.aggcosti FROM ordinif l "
                     "LEFT JOIN testaof h ON h.rowid = (SELECT rowid FROM testaof WHERE codutente = l.codutente "
                     "AND anno = l.bannoc AND numero = l.bnumer ORDER BY rowid LIMIT 1) "
                     "LEFT JOIN fornitori f ON f.codfornitore = h.codfor "
                     "WHERE l.codutente = ? ORDER BY l.rowid"),
      {company});
  return repairEachRow(transaction, lines, progress, run, [&](const QVariantList& line) {
    if (!line.at(1).isValid()) return true;  // no header: the line stays
    // A header whose supplier is gone gives a null here, which reads as an empty string and so
    // sets no mark.
    const bool updatesCosts = line.at(4).toString().trimmed() == QLatin1String("S");
    ++run.written;
    // The CASE writes 1 or puts back the value already there, which is how an existing mark
    // survives a supplier that doesn't update costs.
    return data.exec(QStringLiteral("UPDATE ordinif SET bdator = ?, dscfornitore = ?, "
                                    "commesso = CASE WHEN ? THEN 1 ELSE commesso END WHERE rowid = ?"),
                     {line.at(2), line.at(3), updatesCosts ? 1 : 0, line.at(0)});
  });
}

MaintenanceRun repairInvoiceAgents(db::Database& data, const RunStepReport& progress) {
  MaintenanceRun run;
  db::Transaction transaction(data);
  // COALESCE covers two cases alike: a customer who no longer exists and one whose fields are
  // null. Both give 0, which replaces whatever the invoice held.
  const std::vector<QVariantList> invoices = repairRows(
      data, QStringLiteral("SELECT f.rowid, COALESCE(c.agente, 0), COALESCE(c.codfat, 0) FROM fatte f "
                           "LEFT JOIN clienti c ON c.codcliente = f.cliente ORDER BY f.rowid"));
  return repairEachRow(transaction, invoices, progress, run, [&](const QVariantList& invoice) {
    ++run.written;
    return data.exec(QStringLiteral("UPDATE fatte SET agente = ?, codfat = ? WHERE rowid = ?"),
                     {invoice.at(1), invoice.at(2), invoice.at(0)});
  });
}

MaintenanceRun repairOrderLines(db::Database& data, const RunStepReport& progress) {
  MaintenanceRun run;
  db::Transaction transaction(data);
  const std::vector<QVariantList> lines = repairRows(
      data, QStringLiteral("SELECT rowid, tipmov, quantita, prezzo, sconto, sconto2, codute, bannoc, bnumer, bns "
                           "FROM movimenti ORDER BY rowid"));
  return repairEachRow(transaction, lines, progress, run, [&](const QVariantList& line) {
    // Only "NO" is spared. A line with any other type, blank included, is recalculated and becomes
    // "AR".
    if (line.at(1).toString().trimmed() == QLatin1String("NO")) return true;  // a text line stays
    documents::DocumentLine order;
    order.quantity = Currency::fromVariant(line.at(2));
    order.price = Currency::fromVariant(line.at(3));
    order.discount = Currency::fromVariant(line.at(4));
    order.discount2 = Currency::fromVariant(line.at(5));
    // An empty optional means that the total doesn't fit the range of amounts, so it is tested
    // before anything is written for this line.
    const std::optional<Currency> total = documents::checkedLineAmount(order, documents::kCustomerOrderVariants);
    if (!total) {
      // Setting `run` before answering false makes repairEachRow report this refusal rather than
      // NotSaved. The commit is never reached, so one such line also undoes the totals already
      // written. The text puts the number before the year, as in "12/2023".
      run = MaintenanceRun::failed(
          RepairOutcome::Refused,
          QStringLiteral("l'ordine %1/%2 della ditta %3, riga %4, ha un totale fuori misura")
              .arg(line.at(8).toString(), line.at(7).toString(), line.at(6).toString(), line.at(9).toString()));
      return false;
    }
    ++run.written;
    return data.exec(QStringLiteral("UPDATE movimenti SET tipmov = 'AR', totrig = ? WHERE rowid = ?"),
                     {total->toVariant(), line.at(0)});
  });
}

MaintenanceRun unlockInvoices(db::Database& data, int company, int year, const QDate& limit,
                              const RunStepReport& progress) {
  // An invalid QDate would turn into an empty string, and the query would run with that as its
  // limit instead of failing.
  if (!limit.isValid()) return MaintenanceRun::failed(RepairOutcome::Refused, QStringLiteral("data non valida"));
  MaintenanceRun run;
  db::Transaction transaction(data);
  // The limit day itself is included. An invoice without a date isn't selected, since a comparison
  // with null is never true in SQL.
  const std::vector<QVariantList> invoices = repairRows(
      data, QStringLiteral("SELECT rowid FROM fatte WHERE codutente = ? AND anno = ? AND dataor <= ? ORDER BY rowid"),
      {company, year, limit.toString(Qt::ISODate)});
  return repairEachRow(transaction, invoices, progress, run, [&](const QVariantList& invoice) {
    ++run.written;
    return data.exec(QStringLiteral("UPDATE fatte SET fl1ts = ? WHERE rowid = ?"),
                     {documents::invoice_lock::kUnlocked, invoice.at(0)});
  });
}

MaintenanceRun markPaidDueDates(db::Database& data, int company, const RunStepReport& progress) {
  MaintenanceRun run;
  db::Transaction transaction(data);
  // Payments are taken in rowid order, so when two rows settle the same instalment the date of the
  // later one remains.
  const std::vector<QVariantList> rows = repairRows(
      data, QStringLiteral("SELECT numpa, annopa, importoa, datare FROM pnota WHERE codutente = ? AND "
                           "TRIM(COALESCE(numpa, '')) <> '' ORDER BY rowid"),
      {company});
  return repairEachRow(transaction, rows, progress, run, [&](const QVariantList& row) {
    // The paid document's number is compared on its first 12 characters.
    const QString number = row.at(0).toString().left(12).leftJustified(12, u' ');
    const int year = int(val(row.at(1).toString()));
    // The number must match in full, padding included: "45" is looked up as "45" and ten spaces.
    // Should several first instalments match, the one with the lowest codscadenza is taken, then
    // the lowest rowid.
    const std::vector<QVariantList> due = repairRows(
        data, QStringLiteral("SELECT rowid, importo FROM scadenze WHERE codutente = ? AND tipmov = 'C' AND "
                             "annopa = ? AND numpa = ? AND nrata = 1 ORDER BY codscadenza, rowid LIMIT 1"),
        {company, year, number});
    const Currency paid = Currency::fromVariant(row.at(2));
    // The amounts must be equal, so a payment of 99.99 leaves an instalment of 100 open. A payment
    // without a matching due date is passed over, not treated as an error.
    if (due.empty() || Currency::fromVariant(due.front().at(1)) != paid) return true;
    ++run.written;
    return data.exec(QStringLiteral("UPDATE scadenze SET datapagamento = ?, impsal = ?, pagato = 'Si' WHERE rowid = ?"),
                     {row.at(3), paid.toVariant(), due.front().at(0)});
  });
}

}  // namespace orva::exchange
