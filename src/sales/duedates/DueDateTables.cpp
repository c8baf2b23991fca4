#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// Due dates and collections of customers ("C") and suppliers ("F"), and the
// first-note rows (cash rows and the lines of accounting registrations).
// Codes are numbered per company: the company's highest plus one.
void declareDueDateTables(Schema& s) {
  const QVariant none;
  s.add({QStringLiteral("scadenze"), {
      longCol("codscadenza", none), integerCol("codutente", none), longCol("codclifor", none),
      integerCol("commesso", none), longCol("codpagamento", none), longCol("codcategoria", none),
      dateCol("datapagamento"), dateCol("datadocumento"), longCol("numdocumento", none),
      currencyCol("importo", none), currencyCol("timporto", none), currencyCol("saldare", none),
      dateCol("datascadenza"), dateCol("finescadenza"), dateCol("dtscpa"),
      longCol("tipopagamento", none),
      // "Si" paid, "No" still open.
      textCol("pagato", 2),
      textCol("tipo", 1),
      // "C" customer, "F" supplier.
      textCol("tipmov", 1),
      integerCol("nrata", none), textCol("riferimento"), textCol("note", 30),
      // The document the due date belongs to (its year and number, as the
      // first-note row that settles it names them) and the amount settled.
      integerCol("annopa", none), textCol("numpa", 12), currencyCol("impsal", none),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("codscadenza")}, true},
      {QStringLiteral("agenda"),
       {QStringLiteral("codutente"), QStringLiteral("tipmov"), QStringLiteral("pagato"), QStringLiteral("datascadenza")},
       false},
  }});
  s.add({QStringLiteral("pnota"), {
      longCol("codpnota", none), integerCol("codutente", none),
      // The party; in a cash row the bank or cash code.
      longCol("codclifor", none),
      longCol("codpagamento", none), longCol("codcategoria", none), longCol("codscadenza", none),
      dateCol("datapagamento"), dateCol("datadocumento"), longCol("numdocumento", none),
      currencyCol("importo", none),
      dateCol("datascadenza"), dateCol("finescadenza"), dateCol("dtscpa"),
      textCol("pagato"), textCol("tipo", 1), textCol("tipmov", 1),
      // "D" debit, "A" credit.
      textCol("da", 1),
      textCol("riferimento"), longCol("tipopagamento", none),
      textCol("note", 30), textCol("dscbanca", 35),
      // Accounting registrations.
      textCol("registro", 2), textCol("tipoiva", 1), dateCol("datare"), integerCol("nriga", none),
      longCol("causale", none), integerCol("gruppo", none), integerCol("conto", none), longCol("sottoco", none),
      currencyCol("importod", none), currencyCol("importoa", none),
      // The row's VAT code (Null outside the VAT breakdown) and whether it is
      // the code's taxable row ("M") or its tax row ("I").
      integerCol("iva", none), textCol("fiva", 1),
      // Protocol number and year, copied as text into the exports.
      textCol("numpa", 6), textCol("annopa", 4),
  }, {
      // A registration's rows share its code and differ by row number.
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("codpnota"), QStringLiteral("nriga")}, true},
      {QStringLiteral("export"),
       {QStringLiteral("codutente"), QStringLiteral("tipoiva"), QStringLiteral("registro"), QStringLiteral("datare")},
       false},
  }});
}

}  // namespace orva::sales
