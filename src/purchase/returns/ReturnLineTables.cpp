#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

// The returns to suppliers: one `reste` header per return of a company and
// year, one `resmo` row per line. A field a writer does not set stays empty
// (Null), so numbers carry no default: a header has no transport data until
// the delivery-note dialog writes it.
void declareReturnLineTables(Schema& s) {
  const QVariant none;
  QList<Column> header{
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      dateCol("dataor"),
      // The supplier, in the customer fields every document header has.
      longCol("cliente", none), textCol("dsccliente", 45),
      integerCol("codsede", none), textCol("dscsede", 45),
      // "R" once the return is registered as paid.
      textCol("regis", 1),
      integerCol("commesso", none), textCol("codlis", 2),
      // The document type (`tipodoc.coddoc`), blank-padded to 13.
      textCol("tipodoc", 13),
      longCol("agente", none),
      // The supplier's payment terms when the header was written: the
      // registration's and the printed document's.
      longCol("codpagamento", none),
      // Stamp duty, which a return never charges; read by the document print.
      currencyCol("bolli", none),
  };
  for (int k = 1; k <= 7; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    header << currencyCol(QStringLiteral("imp") + n, none) << currencyCol(QStringLiteral("ims") + n, none)
           << textCol(QStringLiteral("iva") + n, 2);
  }
  header << currencyCol("totimp", none) << currencyCol("totiva", none) << currencyCol("totale", none)
         // The delivery note of the return: its own year, number and date.
         << integerCol("annofa", none) << dateCol("datafa") << longCol("numfa", none)
         << dateCol("dataus") << textCol("oraus", 5)
         << textCol("aspetto", 25) << textCol("porto", 25) << textCol("causa", 25) << textCol("acura", 25)
         << currencyCol("peso", none) << currencyCol("colli", none) << currencyCol("spese", none)
         << textCol("note", 50);
  s.add({QStringLiteral("reste"), header, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true},
      {QStringLiteral("cliente"), {QStringLiteral("codutente"), QStringLiteral("cliente")}, false},
  }});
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
