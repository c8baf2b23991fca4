/*
 * Registers a paid collection as a `scadenze` row and a `pnota` row that carries the first one's
 * code. writeCollection opens a transaction, takes the due-date code, writes that row, then passes
 * the code to writeFirstNoteRow, which picks its own code and can also be called alone. New codes
 * come from the highest one stored, so reading a code and inserting its row belong in the same
 * transaction.
 */
#include "documents/CollectionRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

namespace collection_rows {

// MAX over a company without rows is null, which COALESCE turns into 0, so its first code is 1; a
// highest code of 41 gives 42. Codes count per company, so two companies can hold the same one.
// Table and column names cannot be bound as parameters and are put into the SQL text, so they must
// be fixed names from the code.
int32_t nextCode(db::Database& data, const char* table, const char* code, int company) {
  const QVariant last = data.scalar(
      QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE codutente = ?").arg(QLatin1String(code), QLatin1String(table)),
      {company});
  return static_cast<int32_t>(last.toLongLong() + 1);
}

}  // namespace collection_rows

std::optional<int32_t> writeFirstNoteRow(db::Database& data, const FirstNoteRow& row) {
  const int32_t code = collection_rows::nextCode(data, "pnota", "codpnota", row.company);
  auto cash = db::Recordset::table(data, QStringLiteral("pnota"), QString());
  cash.addNew();
  cash.setField(QStringLiteral("codpnota"), code);
  cash.setField(QStringLiteral("codclifor"), 1);  // the cash
  cash.setField(QStringLiteral("codutente"), row.company);
  cash.setField(QStringLiteral("codpagamento"), row.payment);
  cash.setField(QStringLiteral("datapagamento"), row.today);
  cash.setField(QStringLiteral("codcategoria"), row.category);
  cash.setField(QStringLiteral("codscadenza"), row.dueDate);
  cash.setField(QStringLiteral("datadocumento"), row.documentDate);
  // Only an absent number falls back to the row's code: with code 57, none gives 57, while a given
  // 0 stays 0.
  cash.setField(QStringLiteral("numdocumento"), row.documentNumber.value_or(code));
  cash.setField(QStringLiteral("importo"), row.amount);
  cash.setField(QStringLiteral("datascadenza"), row.today);
  cash.setField(QStringLiteral("finescadenza"), row.today);
  cash.setField(QStringLiteral("pagato"), QStringLiteral("Incasso"));
  cash.setField(QStringLiteral("tipo"), row.kind);
  cash.setField(QStringLiteral("tipmov"), QStringLiteral("C"));
  cash.setField(QStringLiteral("da"), row.moneyOut ? QStringLiteral("A") : QStringLiteral("D"));
  cash.setField(QStringLiteral("riferimento"), QStringLiteral(""));
  cash.setField(QStringLiteral("tipopagamento"), 0);
  cash.setField(QStringLiteral("dtscpa"), row.today);
  // The last argument cuts a longer note, so the field gets exactly 30 characters: "ASSEGNO" is
  // followed by 23 blanks.
  cash.setField(QStringLiteral("note"), row.note.leftJustified(30, u' ', true));
  cash.setField(QStringLiteral("dscbanca"), QStringLiteral("CASSA").leftJustified(35, u' '));
  if (!cash.update()) return std::nullopt;
  return code;
}

std::optional<CollectionCodes> writeCollection(db::Database& data, const Collection& c) {
  using collection_rows::nextCode;
  // Opened before the codes are read, so both reads and both inserts fall inside it; each failure
  // below returns without reaching the commit.
  db::Transaction tx(data);
  CollectionCodes codes;
  codes.dueDate = nextCode(data, "scadenze", "codscadenza", c.company);
  const QString method = c.method.leftJustified(30, u' ', true);
  // The sign of money going out. A due date of a customer ("C") is what
  // the customer owes: a refund is owed the other way, so its amounts are
  // negative, and the due-date charts and open balances, which sum
  // `importo`, net it off the customer's collections. A first-note row
  // keeps a positive amount and tells the direction by its side `da`, as
  // the accounting exports read it: "D" debits the cash (money in), "A"
  // credits it (money out).
  const Currency signedAmount = c.moneyOut ? -c.amount : c.amount;
  {
    // The block ends this recordset's life before the first-note row is written.
    auto due = db::Recordset::table(data, QStringLiteral("scadenze"), QString());
    due.addNew();
    due.setField(QStringLiteral("codclifor"), c.customer);
    due.setField(QStringLiteral("codutente"), c.company);
    due.setField(QStringLiteral("commesso"), c.clerk);
    due.setField(QStringLiteral("codpagamento"), c.payment);
    due.setField(QStringLiteral("datapagamento"), c.today);
    due.setField(QStringLiteral("codcategoria"), c.category);
    due.setField(QStringLiteral("codscadenza"), codes.dueDate);
    due.setField(QStringLiteral("datadocumento"), c.documentDate);
    // With numberedByCodes and the codes 12 and 57, this row is numbered 12 and the first-note row
    // 57; otherwise both carry documentNumber.
    due.setField(QStringLiteral("numdocumento"), c.numberedByCodes ? codes.dueDate : c.documentNumber);
    due.setField(QStringLiteral("importo"), signedAmount);
    due.setField(QStringLiteral("timporto"), signedAmount);
    due.setField(QStringLiteral("datascadenza"), c.today);
    due.setField(QStringLiteral("finescadenza"), c.today);
    due.setField(QStringLiteral("dtscpa"), c.today);
    due.setField(QStringLiteral("tipopagamento"), 0);
    due.setField(QStringLiteral("pagato"), QStringLiteral("Si"));
    due.setField(QStringLiteral("tipo"), QStringLiteral("F"));
    due.setField(QStringLiteral("tipmov"), QStringLiteral("C"));
    due.setField(QStringLiteral("nrata"), 1);
    due.setField(QStringLiteral("riferimento"), QStringLiteral(""));
    due.setField(QStringLiteral("note"), method);
    if (!due.update()) return std::nullopt;
  }
  FirstNoteRow cash;
  cash.company = c.company;
  cash.payment = c.payment;
  cash.category = c.category;
  cash.dueDate = codes.dueDate;
  cash.today = c.today;
  cash.documentDate = c.documentDate;
  // None, not 0: the first-note code is not known yet, and writeFirstNoteRow puts it in when the
  // number is absent.
  if (c.numberedByCodes) cash.documentNumber = std::nullopt;
  else cash.documentNumber = c.documentNumber;
  // The unsigned amount: a refund of 50.00 is -50.00 in the due date and 50.00 with side "A" here.
  cash.amount = c.amount;
  cash.moneyOut = c.moneyOut;
  cash.note = method;
  const std::optional<int32_t> firstNote = writeFirstNoteRow(data, cash);
  if (!firstNote) return std::nullopt;
  codes.firstNote = *firstNote;
  if (!tx.commit()) return std::nullopt;
  return codes;
}

}  // namespace orva::documents
