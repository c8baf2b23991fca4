#include "sales/duedates/CollectionRows.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

namespace collection_rows {

int32_t nextCode(db::Database& data, const char* table, const char* code, int company) {
  const QVariant last = data.scalar(
      QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2 WHERE codutente = ?").arg(QLatin1String(code), QLatin1String(table)),
      {company});
  return static_cast<int32_t>(last.toLongLong() + 1);
}

}  // namespace collection_rows

std::optional<CollectionCodes> writeCollection(db::Database& data, const Collection& c) {
  using collection_rows::nextCode;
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
    due.setField(QStringLiteral("numdocumento"), c.documentNumber);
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
  codes.firstNote = nextCode(data, "pnota", "codpnota", c.company);
  {
    auto cash = db::Recordset::table(data, QStringLiteral("pnota"), QString());
    cash.addNew();
    cash.setField(QStringLiteral("codpnota"), codes.firstNote);
    cash.setField(QStringLiteral("codclifor"), 1);  // the cash
    cash.setField(QStringLiteral("codutente"), c.company);
    cash.setField(QStringLiteral("codpagamento"), c.payment);
    cash.setField(QStringLiteral("datapagamento"), c.today);
    cash.setField(QStringLiteral("codcategoria"), c.category);
    cash.setField(QStringLiteral("codscadenza"), codes.dueDate);
    cash.setField(QStringLiteral("datadocumento"), c.documentDate);
    cash.setField(QStringLiteral("numdocumento"), c.documentNumber);
    cash.setField(QStringLiteral("importo"), c.amount);
    cash.setField(QStringLiteral("datascadenza"), c.today);
    cash.setField(QStringLiteral("finescadenza"), c.today);
    cash.setField(QStringLiteral("pagato"), QStringLiteral("Incasso"));
    cash.setField(QStringLiteral("tipo"), QStringLiteral("F"));
    cash.setField(QStringLiteral("tipmov"), QStringLiteral("C"));
    cash.setField(QStringLiteral("da"), c.moneyOut ? QStringLiteral("A") : QStringLiteral("D"));
    cash.setField(QStringLiteral("riferimento"), QStringLiteral(""));
    cash.setField(QStringLiteral("tipopagamento"), 0);
    cash.setField(QStringLiteral("dtscpa"), c.today);
    cash.setField(QStringLiteral("note"), method);
    cash.setField(QStringLiteral("dscbanca"), QStringLiteral("CASSA").leftJustified(35, u' '));
    if (!cash.update()) return std::nullopt;
  }
  if (!tx.commit()) return std::nullopt;
  return codes;
}

}  // namespace orva::sales
