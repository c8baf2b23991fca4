#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// The last sale of each item to each customer, per company: what the next
// document for that customer proposes as price and discount. Every selling
// document writes it; the order, invoice and delivery-note entries, the item
// look-up, the counter sale and the delivery sheets read it. One row per
// company, customer and item: writers look the row up and add it only when
// it is missing.
void declareLastPriceTables(Schema& s) {
  s.add({QStringLiteral("ultprezzo"), {
      integerCol("codute"), longCol("codcli"),
      // Item code as on the document lines, blank-padded to 15.
      textCol("articoli", 15),
      // Date of the document that wrote the row last.
      dateCol("bdator"),
      currencyCol("prezzo"), doubleCol("sconto"),
      doubleCol("quantita"), doubleCol("colli"),
      textCol("descrizione"), textCol("iva", 2), textCol("eanrig", 13), textCol("unitam", 2),
      integerCol("imballo"), currencyCol("costof"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codute"), QStringLiteral("codcli"), QStringLiteral("articoli")},
       false},
  }});
}

}  // namespace orva::sales
