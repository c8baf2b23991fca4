#include "data/Schemas.h"

namespace orva::master {

using namespace db;

namespace customer_tables {

void declareCustomers(Schema& s) {
  // Optional fields have no default: rows brought in by imports may leave
  // them Null, and the card shows a Null as a blank box.
  s.add({QStringLiteral("clienti"), {
      longCol("codcliente"),
      textCol("dsccliente", 100), textCol("descli2", 100),
      textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 100), textCol("cap", 6), textCol("citta", 100), textCol("provincia", 2),
      // The customer's e-mail address, under its historical name.
      textCol("nazione", 100),
      textCol("telefono1"), textCol("telefono2"), textCol("fax"),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"),
      longCol("codpagamento", QVariant()), longCol("codpagamento2", QVariant()),
      textCol("note"),
      integerCol("sconto", QVariant()),
      dateCol("dtatti"),
      textCol("stato", 1), textCol("codlis", 2),
      longCol("agente", QVariant()),
      longCol("codfat", QVariant()), textCol("desfat", 45),
      textCol("disk", 1), textCol("unica", 1), textCol("bolli", 1),
      currencyCol("impbol", QVariant()),
      // The customer's counter-account: one of the company's general
      // sub-accounts; 0, 0, 0 = none.
      integerCol("cogru", QVariant()), integerCol("cocon", QVariant()), doubleCol("cosot", QVariant()),
      currencyCol("fido", QVariant()),
      // Position on the agent's delivery route. Kept as a number so that the
      // route order agente, sgiro, dsccliente is the numeric one.
      longCol("sgiro", QVariant()),
      textCol("contratto", 16),
      textCol("bofa", 1),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codcliente")}, true},
      // Alphabetical lists and the look-up's search as you type.
      {QStringLiteral("dsccliente"), {QStringLiteral("dsccliente")}, false},
      // The customer list's searches by VAT number and by address.
      {QStringLiteral("piva"), {QStringLiteral("piva")}, false},
      {QStringLiteral("indirizzo"), {QStringLiteral("indirizzo")}, false},
      // The customers of one delivery route, in route order.
      {QStringLiteral("agente"), {QStringLiteral("agente"), QStringLiteral("sgiro"), QStringLiteral("dsccliente")}, false},
  }});
  // The look-up and the list search customers by a word of the name, the address or the agent code.
  s.setWordColumns(QStringLiteral("clienti"), {QStringLiteral("dsccliente"), QStringLiteral("indirizzo"), QStringLiteral("agente")});
  // Documents, due dates and other customers name a customer; its sites,
  // its own sub-accounts and its delivery-sheet columns go with it.
  s.addReferences(QStringLiteral("clienti"), {{QStringLiteral("codcliente")}, {
      {"scadenze", {"codclifor"}, "tipmov = 'C'"},
      {"bolte", {"cliente"}}, {"fatte", {"cliente"}}, {"testa", {"cliente"}}, {"ddctes", {"cliente"}},
      // An invoice made out to the customer another one is invoiced to.
      {"fatte", {"codfat"}},
      // A supplier order of goods for a customer.
      {"testao", {"cliente"}},
      {"vente", {"cliente"}}, {"ventet", {"cliente"}},
      // A stop of a delivery route.
      {"sgiro", {"codcliente"}},
      // A customer invoiced to itself does not hold itself back.
      {"clienti", {"codfat"}, "codcliente <> codfat"},
  }});
}

void declareChartOfAccounts(Schema& s) {
  // One row per group ("G"), account ("C") or sub-account ("S") of a
  // company. Groups, accounts and general sub-accounts come with the
  // archive; the customer and supplier cards add their parties' rows.
  s.add({QStringLiteral("pconti"), {
      integerCol("codutente"), integerCol("gruppo"), integerCol("conto"), doubleCol("sottoco"),
      textCol("stato", 1),
      // "C" a customer's sub-account, "F" a supplier's, "E" a general one.
      textCol("clifo", 1),
      textCol("Tipo", 1),
      textCol("descrizione", 50),
      // Copies of the group's and the account's descriptions, taken when the
      // sub-account was created.
      textCol("desgru", 50), textCol("descon", 50),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("gruppo"), QStringLiteral("conto"),
        QStringLiteral("sottoco"), QStringLiteral("stato")}, true},
      // The chart-of-accounts look-up: one company's rows of a kind, by
      // description or by number.
      {QStringLiteral("descrizione"),
       {QStringLiteral("codutente"), QStringLiteral("stato"), QStringLiteral("clifo"), QStringLiteral("descrizione")}, false},
      {QStringLiteral("sottoco"),
       {QStringLiteral("codutente"), QStringLiteral("stato"), QStringLiteral("clifo"), QStringLiteral("sottoco")}, false},
  }});
  // The account search takes a word of the description.
  s.setWordColumns(QStringLiteral("pconti"), {QStringLiteral("descrizione")});
  // A sub-account (company, group, account, sub-account) is named by the
  // first-note rows of its company, by the counter-accounts of the parties,
  // which every company shares, and by the company's own bank, cash and
  // roundings accounts.
  s.addReferences(QStringLiteral("pconti"), {
      {QStringLiteral("codutente"), QStringLiteral("gruppo"), QStringLiteral("conto"), QStringLiteral("sottoco")}, {
      {"pnota", {"codutente", "gruppo", "conto", "sottoco"}},
      {"clienti", {"", "cogru", "cocon", "cosot"}},
      {"fornitori", {"", "cogru", "cocon", "cosot"}},
      {"utenti", {"codutente", "grban", "coban", "soban"}},
      {"utenti", {"codutente", "grcas", "cocas", "socas"}},
      {"utenti", {"codutente", "grarr", "coarr", "soarr"}},
  }});
}

}  // namespace customer_tables

// The customers, shared by every company of the data database, and the
// chart of accounts, kept per company, where each customer gets its own
// sub-account.
void declareCustomerTables(Schema& s) {
  customer_tables::declareCustomers(s);
  customer_tables::declareChartOfAccounts(s);
}

}  // namespace orva::master
