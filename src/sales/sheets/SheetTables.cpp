#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// The monthly delivery sheets: one header per customer, site and month and
// its 31 day rows, the column tables that say which item each of the nine
// product columns stands for, and the lots of the four-column variant.
void declareDeliverySheetTables(Schema& s) {
  const QVariant none;
  // A sheet is one number per company and year (the number comes from the
  // counter of its type's series, kept in `codtipdoc`).
  s.add({QStringLiteral("ddctes"), {
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none), textCol("codtipdoc", 2),
      dateCol("dataor"),
      textCol("dsccliente", 45), longCol("cliente", none), integerCol("codsede", none), textCol("dscsede", 45),
      textCol("regis", 1), integerCol("commesso", none), textCol("codlis", 2), longCol("agente", none),
      // "L" open, "F" invoiced; "B" is offered by the selection and written by nothing.
      textCol("flagfa", 1),
      longCol("codpagamento", none), longCol("codtra", none),
      // The document type (`tipodoc.coddoc`, blank-padded to 13).
      textCol("tipodoc", 13), textCol("causa", 25),
      integerCol("mese", none), textCol("desmese", 12),
      // The divisor of each product column (`d0` of `qta01` ... `d8` of
      // `qta09`): the invoice bills a column's month total divided by it.
      integerCol("d0", none), integerCol("d1", none), integerCol("d2", none), integerCol("d3", none),
      integerCol("d4", none), integerCol("d5", none), integerCol("d6", none), integerCol("d7", none),
      integerCol("d8", none),
      // The stop's place on its delivery route, for sheets made for a route.
      longCol("sgiro", none),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       true},
      // The list of a year's sheets of one series, by number.
      {QStringLiteral("serie"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("codtipdoc"), QStringLiteral("numero")},
       false},
      {QStringLiteral("cliente"), {QStringLiteral("codutente"), QStringLiteral("cliente")}, false},
  }});
  // The day rows, `bns` 1 to 31 whatever the month: the quantity of each
  // product column and the day's lot.
  s.add({QStringLiteral("ddcmov"), {
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      currencyCol("qta01"), currencyCol("qta02"), currencyCol("qta03"), currencyCol("qta04"), currencyCol("qta05"),
      currencyCol("qta06"), currencyCol("qta07"), currencyCol("qta08"), currencyCol("qta09"),
      textCol("lotto", 15),
      // The lots of each column of the four-column variant.
      textCol("lo1", 15), textCol("lo2", 15), textCol("lo3", 15), textCol("lo4", 15),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, true},
  }});
  // An invoice made from a sheet names it in its reference line ("Rif. DdC
  // N° ..."), by which deleting the invoice opens the sheet again: while
  // the invoice is there the sheet stays.
  s.addReferences(QStringLiteral("ddctes"),
                  {{QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"),
                    QStringLiteral("codtipdoc")},
                   {{"fatmo", {"codute", "annobo", "numbo", "codtipdocbo"}, "tipmov = 'NO' AND descrizione LIKE 'Rif. DdC%'"}}});

  // The default column table, one for every company and customer: read in
  // `colonna` order, its k-th row gives product column k its item.
  s.add({QStringLiteral("ddctab"), {
      integerCol("colonna", none), textCol("articolo", 15), textCol("desart", 35),
  }, {
      {QStringLiteral("colonna"), {QStringLiteral("colonna")}, false},
  }});
  // A customer's own columns, with three heading lines each (read by the
  // four-column variant and the batch of sheets).
  s.add({QStringLiteral("ddctabcli"), {
      longCol("codcli", none), integerCol("colonna", none), textCol("articolo", 15),
      textCol("des1", 20), textCol("des2", 20), textCol("des3", 20),
  }, {
      {QStringLiteral("cliente"), {QStringLiteral("codcli"), QStringLiteral("colonna")}, false},
  }});
  // The lots of the four-column variant, one row per calendar day.
  s.add({QStringLiteral("lotti"), {
      dateCol("data"), textCol("lotto1", 15), textCol("lotto2", 15), textCol("lotto3", 15), textCol("lotto4", 15),
  }, {
      {QStringLiteral("data"), {QStringLiteral("data")}, true},
  }});
}

}  // namespace orva::sales
