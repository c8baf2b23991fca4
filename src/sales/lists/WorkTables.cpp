#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// The work tables of the searches and checks: every run that fills one
// first removes what an earlier run of its kind left, and no form edits a
// row after writing it. Their rows are no record of the business.
void declareWorkTables(Schema& s) {
  const QVariant none;
  // Result rows of the sales and purchase searches (tagged with the clerk
  // code `codcom`) and the item statistics' accumulator (untagged). A column
  // a kind of row does not name stays empty.
  s.add({QStringLiteral("stati01"), {
      integerCol("codcom", none), integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      dateCol("data"), textCol("tipodoc", 13),
      // The document's numbering series: a pick opens the document in its own series.
      textCol("codtipdoc", 2),
      textCol("dsccliente", 45), longCol("cliente", none), textCol("dscsede", 45),
      currencyCol("totale", none),
      integerCol("bns", none), textCol("codart", 15), textCol("desart", 50), textCol("umart", 2),
      currencyCol("przven", none), currencyCol("valven", none), textCol("desfor"), textCol("desgru", 20),
      currencyCol("qua", none), textCol("ivart", 2),
      // A delivery-note line's invoicing state (`flagfa`).
      textCol("tipges", 1),
      // Purchase rows: the supplier's document.
      integerCol("annofa", none), longCol("numfa", none), dateCol("datafa"), longCol("numbol", none),
      dateCol("datbol"),
      // Item statistics.
      currencyCol("valcos", none), doubleCol("ricarica", none), currencyCol("cofart", none),
      // The item's price-list state: "1" in the price list, "2" not.
      textCol("tipart", 1),
  }, {
      {QStringLiteral("clerk"),
       {QStringLiteral("codcom"), QStringLiteral("data"), QStringLiteral("anno"), QStringLiteral("numero"),
        QStringLiteral("bns")},
       false},
  }});
  // One row per document header a document check selected.
  s.add({QStringLiteral("stati02"), {
      integerCol("anno", none), longCol("numero", none), dateCol("dataor"), integerCol("codutente", none),
      longCol("cliente", none), textCol("dsccliente", 45), textCol("tipodoc", 13), textCol("dscsede", 45),
      currencyCol("totimp", none), currencyCol("totiva", none), currencyCol("totale", none),
      textCol("codlis", 2), textCol("codtipdoc", 2),
  }, {
      {QStringLiteral("numero"), {QStringLiteral("numero")}, false},
  }});
}

}  // namespace orva::sales
