#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// Invoices and credit notes of every sales-invoice type: one `fatte` row
// per document of a company, year, number and numbering series, one `fatmo`
// row per line. A field a writer does not set stays empty (Null): a header
// has no transport data until the finishing dialog writes it.
void declareInvoiceTables(Schema& s) {
  const QVariant none;
  QList<Column> header{
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      // The numbering series of the type (`tipodoc.numeratore`): "FA", "NC", ...
      textCol("codtipdoc", 2),
      // The document type (`tipodoc.coddoc`), blank-padded to 13.
      textCol("tipodoc", 13),
      dateCol("dataor"),
      longCol("cliente", none), textCol("dsccliente", 45),
      integerCol("codsede", none), textCol("dscsede", 45),
      longCol("codfat", none), textCol("codlis", 2), longCol("agente", none), longCol("codtra", none),
      longCol("codpagamento", none), integerCol("commesso", none),
      // "R" once the collection of the sale is registered.
      textCol("regis", 1),
      textCol("causa", 25),
      // Accounting lock: "F" editable, "T" sent to accounting.
      textCol("fl1ts", 1),
      // "A" annulled (its stock given back); "S" written by the handheld import.
      textCol("trxbloc", 1),
      currencyCol("bolli", none), textCol("ivabol", 2), currencyCol("imsbol", none),
  };
  for (int k = 1; k <= 7; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    header << currencyCol(QStringLiteral("imp") + n, none) << currencyCol(QStringLiteral("ims") + n, none)
           << textCol(QStringLiteral("iva") + n, 2);
  }
  // Every free-goods slot of the summary: older archives have the first three.
  for (int k = 1; k <= 7; ++k) {
    const QString n = QString::number(k);
    header << currencyCol(QStringLiteral("impom") + n, none) << currencyCol(QStringLiteral("imsm") + n, none)
           << textCol(QStringLiteral("ivam") + n, 2);
  }
  header << currencyCol("totimp", none) << currencyCol("totiva", none) << currencyCol("totale", none)
         // Transport expenses and the finishing dialog's data.
         << currencyCol("spese", none) << textCol("ivaspe", 2) << currencyCol("imspes", none)
         << integerCol("annofa", none) << dateCol("datafa") << longCol("numfa", none)
         << dateCol("dataus") << textCol("oraus", 5)
         << textCol("aspetto", 25) << textCol("porto", 25) << textCol("acura", 25)
         << currencyCol("peso", none) << currencyCol("colli", none) << textCol("note", 50)
         // Invoices made from a counter sale: its till receipt.
         << longCol("scontrino", none) << dateCol("datasco")
         << currencyCol("sconto", none);
  s.add({QStringLiteral("fatte"), header, {
      {QStringLiteral("primary"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("codtipdoc")},
       true},
      {QStringLiteral("cliente"), {QStringLiteral("codutente"), QStringLiteral("cliente")}, false},
      {QStringLiteral("dataor"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("codtipdoc"), QStringLiteral("dataor")},
       false},
      // The invoice list: a year's documents of one series by number.
      {QStringLiteral("serie"),
       {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("codtipdoc"), QStringLiteral("numero")},
       false},
      // The invoice list by invoice-to customer; the searches and checks by date over every year.
      {QStringLiteral("codfat"), {QStringLiteral("codutente"), QStringLiteral("codfat")}, false},
      {QStringLiteral("giorno"), {QStringLiteral("codutente"), QStringLiteral("dataor")}, false},
      // An agent's documents of a year: the turnover and its commissions.
      {QStringLiteral("agente"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("agente")},
       false},
  }});
  s.add({QStringLiteral("fatmo"), {
      integerCol("codute", none), integerCol("bannoc", none), longCol("bnumer", none), textCol("codtipdoc", 2),
      // Line number from 1; numbers freed by deleted lines are not closed up.
      integerCol("bns", none),
      // "AR" item line, "NO" text line (a reference line of the batch builders among them).
      textCol("tipmov", 2),
      textCol("articoli", 15), textCol("eanrig", 13), textCol("descrizione", 50), textCol("unitam", 2),
      currencyCol("quantita", none), currencyCol("colli", none),
      currencyCol("prezzo", none), currencyCol("sconto", none), currencyCol("sconto2", none),
      currencyCol("totrig", none),
      textCol("iva", 2),
      // "V" sale, "O" free goods, "S" goods discount; "OM" and "SM" from other writers.
      textCol("bflag1", 2), textCol("bflag2"),
      textCol("lotto", 15),
      currencyCol("costof", none), currencyCol("cosmp", none),
      currencyCol("scopro", none), currencyCol("przpro", none), integerCol("imballo", none),
      integerCol("commesso", none),
      textCol("dsccolore", 15), textCol("taglia", 3),
      longCol("codafo", none), textCol("desfor"), textCol("desgru", 20),
      dateCol("bdator"),
      // The source document a line comes from (delivery note, sheet ...).
      integerCol("annobo", none), longCol("numbo", none), dateCol("databo"), textCol("codtipdocbo", 2),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codute"), QStringLiteral("bannoc"), QStringLiteral("bnumer"), QStringLiteral("codtipdoc"),
        QStringLiteral("bns")},
       true},
      // The search by item range.
      {QStringLiteral("articoli"), {QStringLiteral("codute"), QStringLiteral("articoli")}, false},
  }});
}

}  // namespace orva::sales
