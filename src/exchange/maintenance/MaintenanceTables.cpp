#include "data/Schemas.h"

namespace orva::exchange {

using namespace db;

// The barcodes the last EAN rebuild took out of `codean`, each with the
// code it had (`eanvec`): the codes given back and the repeated ones set
// aside. Emptied by every rebuild.
void declareArchiveMaintenanceTables(Schema& s) {
  s.add({QStringLiteral("codeana"), {
      textCol("eanare", 13), textCol("eanvec", 13), textCol("codare", 15), textCol("colare", 15),
      textCol("tagliare", 10), textCol("codlis", 2), textCol("desart", 35), textCol("desfor", 45),
      textCol("codafo", 10), textCol("stato", 1), integerCol("neti"),
      currencyCol("einv"), currencyCol("eacq"), currencyCol("eres"), currencyCol("even"),
      currencyCol("egia"), currencyCol("qtaord"),
      textCol("flagean", 1),
  }, {
      {QStringLiteral("eanare"), {QStringLiteral("eanare")}, false},
  }});
}

}  // namespace orva::exchange
