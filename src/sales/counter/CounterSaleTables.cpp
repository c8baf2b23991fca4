#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

namespace counter_tables {

// A counter-sale header: the day's (`ventet`) and the closed ones
// (`vente`) share it.
TableDef saleHeaders(const char* name) {
  const QVariant none;
  return {QString::fromLatin1(name), {
      integerCol("codutente", none), integerCol("anno", none),
      // The day number in `ventet`, the closed number in `vente`: one
      // sequence per year for every company.
      longCol("numero", none),
      dateCol("dataor"),
      longCol("cliente", none), textCol("dsccliente", 45), textCol("codlis", 2),
      // Empty while open, "R" once collected.
      textCol("regis", 1),
      integerCol("commesso", none),
      textCol("flagfa", 1),
      // "CONTANTI" blank-padded to 25 once collected; Null before.
      textCol("tipopag", 25),
      currencyCol("totale", none), currencyCol("totsconto", none), currencyCol("imponibile", none),
      longCol("agente", none), integerCol("codsede", none), textCol("dscsede"),
      longCol("codtra", none), longCol("codpagamento", none),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("anno"), QStringLiteral("numero")}, true},
      {QStringLiteral("company"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       false},
  }};
}

// The lines of a counter sale; `abbuoni` holds copies of the allowance
// lines of the closed sales.
TableDef saleLines(const char* name) {
  const QVariant none;
  return {QString::fromLatin1(name), {
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      dateCol("bdator"), textCol("bora", 8),
      // "S" on every line the counter wrote.
      textCol("asterv", 1),
      textCol("tipmov", 2),
      textCol("articoli", 15), textCol("eanrig", 13), textCol("descrizione", 50), textCol("unitam"),
      textCol("iva", 2),
      // Price with VAT, the line's discount, the price after it.
      currencyCol("prezzo", none), currencyCol("sconto", none), currencyCol("przsco", none),
      currencyCol("quantita", none), currencyCol("colli", none), currencyCol("totrig", none),
      // The item's stock after the line.
      currencyCol("vgia", none),
      currencyCol("costof", none), currencyCol("cosmp", none),
      integerCol("commesso", none), textCol("desfor"),
      textCol("bflag1", 1), textCol("bflag2"),
      integerCol("imballo", none), textCol("codafo"), currencyCol("scopro", none),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, false},
      {QStringLiteral("sale"), {QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")}, false},
  }};
}

}  // namespace counter_tables

// Counter sales: the day's in `ventet`/`venmot` until the daily closing
// moves them, renumbered, into `vente`/`venmo`; allowance lines also into
// `abbuoni`, which nothing reads.
void declareCounterSaleTables(Schema& s) {
  s.add(counter_tables::saleHeaders("ventet"));
  s.add(counter_tables::saleHeaders("vente"));
  s.add(counter_tables::saleLines("venmot"));
  s.add(counter_tables::saleLines("venmo"));
  TableDef allowances = counter_tables::saleLines("abbuoni");
  allowances.indexes.clear();
  s.add(allowances);
}

}  // namespace orva::sales
