#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The suppliers, shared by every company of the data database; each one's
// own sub-account lives in each company's chart of accounts (`pconti`).
void declareSupplierTables(Schema& s) {
  // Optional fields have no default: rows brought in by imports may leave
  // them Null, and the card shows a Null as a blank box.
  s.add({QStringLiteral("fornitori"), {
      longCol("codfornitore"),
      textCol("dscfornitore", 45),
      // "A" active, "S" suspended: the supplier look-up refuses a suspended one.
      textCol("stato", 1),
      textCol("codfis"), textCol("piva"),
      textCol("indirizzo", 45), textCol("cap"), textCol("citta"), textCol("provincia"),
      // The supplier's e-mail address, under its historical name.
      textCol("nazione"),
      textCol("telefono1"), textCol("telefono2"), textCol("fax"),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"),
      // Payment terms: a `tabsca.tcod`.
      longCol("codpagamento", QVariant()),
      textCol("note"),
      // Supplier price list (`fistini.codlis`); "0 " when none was chosen.
      textCol("codlif", 2),
      // Supplier agent (`agentif.codage`); 0 when none.
      longCol("agefor", QVariant()),
      // Counter-entry sub-account ("Contropartita"): one of the company's
      // general sub-accounts; not the supplier's own sub-account.
      integerCol("cogru", QVariant()), integerCol("cocon", QVariant()), doubleCol("cosot", QVariant()),
      // Goods destination.
      textCol("ddes", 50), textCol("dind", 50), longCol("dcap", QVariant()), textCol("dloc", 20), textCol("dpr", 2),
      // "S": receiving goods from this supplier updates the items' purchase costs.
      textCol("aggcosti", 1),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codfornitore")}, true},
      // The grid's and the look-up's searches as you type.
      {QStringLiteral("dscfornitore"), {QStringLiteral("dscfornitore")}, false},
      {QStringLiteral("piva"), {QStringLiteral("piva")}, false},
      {QStringLiteral("indirizzo"), {QStringLiteral("indirizzo")}, false},
      // The active or the suspended suppliers, by name.
      {QStringLiteral("stato"), {QStringLiteral("stato"), QStringLiteral("dscfornitore")}, false},
  }});
  // Items, due dates and the purchase documents name a supplier; its own
  // sub-accounts go with it.
  s.addReferences(QStringLiteral("fornitori"), {{QStringLiteral("codfornitore")}, {
      {"articoli", {"codfor"}},
      {"scadenze", {"codclifor"}, "tipmov = 'F'"},
      // Orders and delivery notes, counter-invoices, returns.
      {"testao", {"codfor"}}, {"testaof", {"codfor"}}, {"reste", {"cliente"}},
      // Invoices of the types whose party is a supplier.
      {"fatte", {"cliente"}, "EXISTS (SELECT 1 FROM tipodoc t WHERE t.coddoc = fatte.tipodoc AND t.archi = 'F')"},
  }});
}

}  // namespace orva::master
