#include "data/Schemas.h"

namespace orva::master {

using namespace db;

namespace code_tables {

void declarePaymentsAndBanks(Schema& s) {
  // Payment modes: how a payment is made and through which bank or cash.
  s.add({QStringLiteral("pagamenti"), {
      longCol("codpagamento"), textCol("dscpagamento", 45),
      integerCol("numrate", 1),
      // Days of the instalments.
      integerCol("incgiorni"),
      textCol("note"),
      // banche.codbanca; 0 = none.
      longCol("codbanca"),
  }, {
      {QStringLiteral("codpagamento"), {QStringLiteral("codpagamento")}, true},
  }});
  // Due dates and first-note rows say how they were paid.
  s.addReferences(QStringLiteral("pagamenti"), {{QStringLiteral("codpagamento")}, {
      {"scadenze", {"tipopagamento"}}, {"pnota", {"tipopagamento"}},
  }});

  // Banks and the cash. Code 1 is the cash (the first row ever entered) and
  // is never deleted.
  s.add({QStringLiteral("banche"), {
      longCol("codbanca"), textCol("dscbanca"),
      textCol("codfis", 35), textCol("piva", 35),
      textCol("telefono1"), textCol("telefono2"), textCol("fax"),
      textCol("indirizzo"), textCol("cap", 5), textCol("citta", 20), textCol("provincia"),
      // The bank's e-mail address, under its historical name.
      textCol("nazione", 35),
      textCol("cc"), textCol("abi"), textCol("cab"),
      // Balance at the date `datasa`, both typed by hand.
      currencyCol("saldo"), dateCol("datasa"),
      textCol("note"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codbanca")}, true},
  }});
  // Payment modes name their bank. First-note cash rows carry the bank's
  // name beside its code; the other first-note rows use the same column for
  // customers and suppliers.
  s.addReferences(QStringLiteral("banche"), {{QStringLiteral("codbanca")}, {
      {"pagamenti", {"codbanca"}}, {"pnota", {"codclifor"}, "TRIM(COALESCE(dscbanca, '')) <> ''"},
  }});
}

void declareCategoriesModelsUnits(Schema& s) {
  // Categories of due dates.
  s.add({QStringLiteral("categorie"), {
      longCol("codcategoria"), textCol("dsccategoria", 45),
  }, {
      {QStringLiteral("codcategoria"), {QStringLiteral("codcategoria")}, true},
  }});
  // Due dates and first-note rows are filed under a category.
  s.addReferences(QStringLiteral("categorie"), {{QStringLiteral("codcategoria")}, {
      {"scadenze", {"codcategoria"}}, {"pnota", {"codcategoria"}},
  }});

  // Models (colours) of items.
  s.add({QStringLiteral("colori"), {
      longCol("codcol"), textCol("dsccolore", 25),
  }, {
      {QStringLiteral("codcol"), {QStringLiteral("codcol")}, true},
  }});
  // Items name their model by code.
  s.addReferences(QStringLiteral("colori"), {{QStringLiteral("codcol")}, {{"articoli", {"colore"}}}});

  // Units of measure, named by the items' purchase and sale units.
  s.add({QStringLiteral("unitam"), {
      textCol("coduni", 2), textCol("dscunita"),
  }, {
      {QStringLiteral("coduni"), {QStringLiteral("coduni")}, true},
  }});
  // Items, list rows and document lines name their units.
  s.addReferences(QStringLiteral("unitam"), {{QStringLiteral("coduni")}, {
      {"articoli", {"umart"}}, {"articoli", {"umvrt"}}, {"listi01", {"umart"}}, {"listi02", {"umart"}},
      {"ean128", {"umart"}}, {"bolmo", {"unitam"}}, {"movimenti", {"unitam"}}, {"ordini", {"unitam"}},
      {"ordini", {"unitamod"}}, {"resmo", {"unitam"}}, {"fatmo", {"unitam"}}, {"ordinif", {"unitam"}},
      {"venmot", {"unitam"}}, {"venmo", {"unitam"}}, {"abbuoni", {"unitam"}}, {"invmo", {"unitam"}},
  }});
}

}  // namespace code_tables

// The small code tables, shared by every company of the data database.
void declareCodeTables(Schema& s) {
  code_tables::declarePaymentsAndBanks(s);
  code_tables::declareCategoriesModelsUnits(s);
}

}  // namespace orva::master
