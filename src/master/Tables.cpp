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
  // Items, list rows, document lines (counter sales' and inventories' too),
  // the last prices, the documents' VAT slots, stamp duty and expenses and
  // the company's own VAT codes name a VAT code.
  QList<Reference> places{
      {"articoli", {"ivart"}}, {"listi01", {"ivart"}}, {"listi02", {"ivart"}}, {"ean128", {"ivart"}},
      {"variati", {"ivart"}},
      {"bolmo", {"iva"}}, {"movimenti", {"iva"}}, {"ordini", {"iva"}}, {"resmo", {"iva"}}, {"fatmo", {"iva"}},
      {"ordinif", {"iva"}}, {"invmo", {"iva"}}, {"venmot", {"iva"}}, {"venmo", {"iva"}}, {"abbuoni", {"iva"}},
      {"ultprezzo", {"iva"}},
      {"fatte", {"ivabol"}}, {"fatte", {"ivaspe"}}, {"bolte", {"ivaspe"}},
      {"utenti", {"ivarro"}}, {"utenti", {"ivabol"}}, {"utenti", {"ivatra"}},
  };
  for (const char* header : {"fatte", "testao", "testaof", "reste", "invte"})
    for (int k = 1; k <= 7; ++k)
      places.append({QString::fromLatin1(header), {QStringLiteral("iva%1").arg(k, 2, 10, QChar(u'0'))}});
  for (int k = 1; k <= 7; ++k) places.append({QStringLiteral("fatte"), {QStringLiteral("ivam%1").arg(k)}});
  s.addReferences(QStringLiteral("aliquote"), {{QStringLiteral("codali")}, places});
}

}  // namespace orva::master
