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
}

}  // namespace orva::master
