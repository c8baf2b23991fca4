#include "data/Schemas.h"

namespace orva::master {

using namespace db;

// The VAT codes, shared by every company of the data database.
void declareMasterTables(Schema& s) {
  s.add({QStringLiteral("aliquote"), {
      textCol("codali", 2), textCol("dscaliquo", 50), textCol("dscbreve", 50),
      doubleCol("perce"),
      // The rate's VAT account in the chart of accounts; group 0 = none.
      integerCol("griva"), integerCol("coiva"), doubleCol("soiva"),
  }, {
      {QStringLiteral("codali"), {QStringLiteral("codali")}, true},
      // The VAT-code look-up lists and searches by description.
      {QStringLiteral("dscaliquo"), {QStringLiteral("dscaliquo")}, false},
  }});
  // Items, list rows, document lines and the company's own VAT codes name a
  // VAT code.
  s.addReferences(QStringLiteral("aliquote"), {{QStringLiteral("codali")}, {
      {"articoli", {"ivart"}}, {"listi01", {"ivart"}}, {"listi02", {"ivart"}}, {"ean128", {"ivart"}},
      {"bolmo", {"iva"}}, {"movimenti", {"iva"}}, {"ordini", {"iva"}}, {"resmo", {"iva"}}, {"fatmo", {"iva"}},
      {"ordinif", {"iva"}},
      {"utenti", {"ivarro"}}, {"utenti", {"ivabol"}}, {"utenti", {"ivatra"}},
  }});
}

}  // namespace orva::master
