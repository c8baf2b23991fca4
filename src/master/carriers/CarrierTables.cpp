#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The carriers, shared by every company of the data database. A carrier
// whose code equals a route's agent code is the driver of that route: the
// route runs make its delivery notes and invoices with its document types.
void declareCarrierTables(Schema& s) {
  s.add({QStringLiteral("trasportatori"), {
      longCol("codtra"),
      textCol("dsctraspo", 45),
      textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 30), textCol("cap", 5), textCol("citta", 20), textCol("provincia", 2),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"), textCol("cin", 5),
      textCol("note"),
      // Document types (`tipodoc.coddoc`, 13 characters blank-padded) of the
      // carrier's delivery notes and invoices; blanks when none is chosen.
      textCol("tipdocbo", 13), textCol("tipdocfa", 13),
      // The carrier's own customer code; 0 when it is none of our customers.
      longCol("codclitra"),
      textCol("targa", 15),
      textCol("telefono1", 16), textCol("telefono2", 16), textCol("fax", 16), textCol("email", 60),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codtra")}, true},
      // The list's and the look-up's searches as you type.
      {QStringLiteral("dsctraspo"), {QStringLiteral("dsctraspo")}, false},
  }});
  // The document headers that carry a carrier, counter sales' too.
  s.addReferences(QStringLiteral("trasportatori"), {{QStringLiteral("codtra")}, {
      {"bolte", {"codtra"}}, {"fatte", {"codtra"}}, {"testa", {"codtra"}}, {"ddctes", {"codtra"}},
      {"ventet", {"codtra"}}, {"vente", {"codtra"}},
  }});
}

}  // namespace orva::master
