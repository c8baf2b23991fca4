#include "data/Schemas.h"

namespace orva::stats {

using namespace db;

// The statistics' shared work tables. Each of the three runs that write
// `stati03` (the van stock, the agent statistics and the ABC purchase list)
// first empties it, so the table holds the last run's rows only; a column a
// kind of row does not name stays empty. Column names compare without
// regard to case, so `Numero` serves every kind of row.
void declareStatsTables(Schema& s) {
  const QVariant none;
  s.add({QStringLiteral("stati03"), {
      textCol("codart", 15), textCol("desart", 50), textCol("umart", 2), textCol("desgru", 20),
      // Van stock rows: each row's own share of the van's stock, signed.
      currencyCol("qtainv", none), currencyCol("qtacar", none), currencyCol("qtaven", none),
      currencyCol("qtagia", none),
      // ABC purchase rows.
      currencyCol("qua", none),
      currencyCol("valven", none), currencyCol("valcar", none), currencyCol("valcos", none),
      currencyCol("przven", none), currencyCol("cofart", none), currencyCol("cosmp", none),
      doubleCol("ricarica", none),
      longCol("codtra", none), longCol("cliente", none), longCol("Numero", none), integerCol("anno", none),
      integerCol("codutente", none), textCol("tipodoc", 2), textCol("tipmov", 2),
      // Agent statistics rows.
      longCol("agente", none), textCol("dscagente", 45), textCol("Clienti", 45),
      currencyCol("Venduto", none), currencyCol("Acquistato", none), currencyCol("Provvigione", none),
      doubleCol("Margine", none), doubleCol("Percentuale", none),
  }, {
      {QStringLiteral("codart"), {QStringLiteral("codart")}, false},
  }});
  // The agent statistics by item: the lines of the agent's documents, one
  // row each, summed per item into `stati03`; refilled by every agent run.
  s.add({QStringLiteral("stati04"), {
      textCol("Descrizione", 50), textCol("Articoli", 15), currencyCol("Prezzo", none), currencyCol("Quantita", none),
      longCol("bnumer", none), integerCol("bannoc", none), integerCol("codute", none), textCol("codtipdoc", 2),
      textCol("tipmov", 2), currencyCol("costof", none), currencyCol("cosmp", none), currencyCol("totrig", none),
  }, {}});
  // The supplier statistics: one row per supplier with its purchases month
  // by month (the counter-invoices' taxable totals by the month of the
  // supplier's invoice date) and their total. Each run replaces every row,
  // of every company.
  QList<Column> supplierRow{longCol("codfor", none), textCol("desfor", 45)};
  for (int m = 1; m <= 12; ++m)
    supplierRow << currencyCol(QStringLiteral("ip%1").arg(m, 2, 10, QChar(u'0')), 0);
  supplierRow << currencyCol("tota", 0) << integerCol("anno", none) << integerCol("codutente", none);
  s.add({QStringLiteral("stafo01"), supplierRow, {
      {QStringLiteral("codfor"), {QStringLiteral("codfor")}, false},
  }});
  // The purchases by item of the supplier statistics' item range: one row
  // per item with its quantity, average cost, taxable amount (`valcos`), tax
  // (`przven`), total (`valven`) and VAT rate (`ricarica`), as the purchases
  // list reads them.
  s.add({QStringLiteral("stafo02"), {
      textCol("codart", 15), textCol("desart", 50), textCol("umart", 2), currencyCol("qua", none),
      currencyCol("cofart", none), currencyCol("valcos", none), currencyCol("przven", none),
      currencyCol("valven", none), doubleCol("ricarica", none), textCol("desfor", 45), textCol("desgru", 45),
      textCol("tipart", 1), integerCol("codutente", none),
  }, {
      {QStringLiteral("codart"), {QStringLiteral("codart")}, false},
  }});
  // The van stock's per-item summary; the van run empties it with `stati03`.
  s.add({QStringLiteral("stati03a"), {
      textCol("codart", 15), textCol("desart", 50), currencyCol("qtainv", none), currencyCol("qtacar", none),
      currencyCol("qtaven", none), currencyCol("qtagia", none), longCol("Numero", none),
  }, {}});
}

}  // namespace orva::stats
