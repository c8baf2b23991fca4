#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

// The lines of the returns to suppliers, one row per line of a return of a
// company and year; the return header is its `reste` row. A field a writer
// does not set stays empty (Null), so numbers carry no default.
void declareReturnLineTables(Schema& s) {
  const QVariant none;
  s.add({QStringLiteral("resmo"), {
      // The return: company, year, number; the line number from 1, never
      // closed up when a line goes.
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), integerCol("bns", none),
      // "AR" item line, "NO" note line.
      textCol("tipmov", 2),
      textCol("Articoli", 15), textCol("eanrig", 13), textCol("Descrizione", 50),
      // The quantity twice: as typed and as packages.
      currencyCol("Quantita", none), currencyCol("colli", none),
      currencyCol("Prezzo", none), currencyCol("przpro", none), currencyCol("przsal", none),
      currencyCol("Sconto", none), currencyCol("scopro", none),
      textCol("iva", 2), textCol("unitam", 2),
      currencyCol("totrig", none),
      // The item's finished and average cost when the line was written.
      currencyCol("costof", none), currencyCol("cosmp", none),
      // "V" sale, "O" free goods, "S" goods discount.
      textCol("bflag1", 1),
      integerCol("commesso", none),
      // Model (colour) and size of the barcode returned.
      textCol("dsccolore", 15), textCol("Taglia", 3),
      longCol("numbo", none), integerCol("annobo", none),
      // The item's supplier code, supplier and goods group, as the list row
      // the line was priced from had them.
      textCol("codafo", 10), textCol("desfor", 45), textCol("desgru", 45),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("bns")},
       false},
  }});
}

}  // namespace orva::purchase
