#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// The lines of the customer orders, one row per line of an order of a
// company and year; the order header is its `testa` row. A field a writer
// does not set stays empty (Null), so numbers carry no default.
void declareOrderLineTables(Schema& s) {
  const QVariant none;
  // The order headers: one per company, year and number.
  s.add({QStringLiteral("testa"), {
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      dateCol("dataor"),
      longCol("cliente", none), textCol("dsccliente", 45),
      integerCol("codsede", none), textCol("dscsede"),
      textCol("codlis", 2),
      longCol("agente", none), longCol("codtra", none), longCol("codpagamento", none),
      integerCol("commesso", none),
      textCol("regis", 1),
      integerCol("annobo", none), dateCol("databo"), longCol("numbo", none),
      // "L" in progress, "B" a delivery note made from it, "F" an invoice.
      textCol("flagfa", 1),
      // The supplier order made from it (year, date, number) and "E" once
      // it is made.
      integerCol("annofa", none), dateCol("datafa"), longCol("numfa", none), textCol("fl1ts", 1),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       true},
  }, {}});
  s.add({QStringLiteral("movimenti"), {
      // The order: company, year, number; the line number from 1, never
      // closed up when a line goes.
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      dateCol("bdator"),
      // "AR" item line, "NO" text line.
      textCol("tipmov", 2),
      textCol("articoli", 15), textCol("eanrig", 13), textCol("descrizione"), textCol("unitam"),
      // Pieces per package, as the item's.
      integerCol("imballo", none),
      textCol("lotto"),
      currencyCol("colli", none), currencyCol("quantita", none), currencyCol("prezzo", none),
      currencyCol("przpro", none), currencyCol("scopro", none),
      // Two discounts in percent; only the first enters the line total.
      currencyCol("sconto", none), currencyCol("sconto2", none),
      currencyCol("totrig", none),
      textCol("iva", 2),
      // The item's finished and average cost when the line was written.
      currencyCol("costof", none), currencyCol("cosmp", none),
      // "V" sale, "O" free goods, "S" goods discount.
      textCol("bflag1", 1), textCol("bflag2"),
      textCol("codafo"), textCol("desgru", 20), textCol("desfor"),
      // Model (colour) and size of the barcode sold.
      textCol("dsccolore", 15), textCol("taglia", 3),
      integerCol("commesso", none),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
       false},
  }, {}});
}

}  // namespace orva::sales
