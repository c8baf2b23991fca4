#include "data/Schemas.h"

namespace orva::items {

using namespace db;

// The pallet data of the logistic items, the companies' GS1 prefixes and the
// split of supplier-order lines over barcodes.
void declareLogisticTables(Schema& s) {
  // One row per logistic item, shared by every company of the data database.
  // The stock counters are only read by the deletion check.
  s.add({QStringLiteral("ean128"), {
      textCol("codart", 15), textCol("desart", 70), textCol("umart", 2), longCol("imbart"),
      textCol("ivart", 2), dateCol("datsca"), textCol("lotto", 10), textCol("ean13", 13),
      longCol("ncollixp"), longCol("strati"), longCol("pezzi"),
      currencyCol("qgia"), currencyCol("qven"), currencyCol("qacq"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codart")}, true},
      {QStringLiteral("desart"), {QStringLiteral("desart")}, false},
  }});

  // The GS1 company prefix each company numbers its pallets (SSCC) under.
  s.add({QStringLiteral("prefean"), {
      integerCol("codutente"), textCol("prefisso", 12),
  }, {
      {QStringLiteral("codutente"), {QStringLiteral("codutente")}, true},
  }});

  // The split of a supplier-order line over the barcodes of its item: one
  // row per barcode. Field order is the order the split form shows them in.
  s.add({QStringLiteral("ordean"), {
      textCol("eanare", 13), textCol("colare", 15), textCol("tagliare", 10),
      currencyCol("qord"), currencyCol("qcon"),
      textCol("codare", 15), integerCol("codutente"), integerCol("bannoc"), longCol("bnumer"), integerCol("bns"),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns"),
        QStringLiteral("eanare")},
       true},
  }});
}

}  // namespace orva::items
