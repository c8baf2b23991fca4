#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

// The headers of the counter-invoices, the firm's record of its suppliers'
// invoices, one per company, year and number whatever their type; their
// lines are the `ordinif` rows of the same company, year and number. A
// field a writer does not set stays empty (Null): a counter-invoice not yet
// confirmed has no supplier's invoice, VAT slots, totals or state.
void declareCounterInvoiceTables(Schema& s) {
  const QVariant none;
  QList<Column> header{
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      // The registration date.
      dateCol("dataor"),
      longCol("codfor", none), textCol("dscfornitore", 45),
      // The document type (`tipodoc.coddoc`), blank-padded to 13:
      // "FATTACQIMM", or "FATTACQDIFF" when made of delivery notes.
      textCol("tipodoc", 13),
      // Always empty on a counter-invoice.
      textCol("rifor", 10), dateCol("dataco"),
      // The supplier's own invoice: year, number and date.
      integerCol("annofa", none), longCol("numfa", none), dateCol("datafa"),
      // Transport.
      currencyCol("peso", none), currencyCol("colli", none), textCol("causa", 25), currencyCol("spese", none),
      textCol("note"),
      // State: empty until confirmed, "E" confirmed, "T" handed to
      // accounting; "F" in `fl2ts` once confirmed.
      textCol("fl1ts", 1), textCol("fl2ts", 1),
  };
  for (int k = 1; k <= 7; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    header << currencyCol(QStringLiteral("imp") + n, none) << currencyCol(QStringLiteral("ims") + n, none)
           << textCol(QStringLiteral("iva") + n, 2);
  }
  header << currencyCol("totimp", none) << currencyCol("totiva", none) << currencyCol("totale", none)
         // Two header discounts in percent, one after the other, and the
         // rounding added to the total.
         << currencyCol("sconto1", none) << currencyCol("sconto2", none) << currencyCol("arro", none)
         // Never written on a counter-invoice; the purchase search and the
         // supplier agents' lists read them.
         << textCol("numbol", 10) << dateCol("datbol") << textCol("codlis", 2)
         // The supplier agent (`agentif.codage`) whose turnover and
         // commissions the counter-invoice counts in.
         << longCol("agente", none);
  s.add({QStringLiteral("testaof"), header, {
      // A number is given once per company and year, whatever the type.
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       true},
      {QStringLiteral("codfor"), {QStringLiteral("codutente"), QStringLiteral("codfor")}, false},
  }});
}

}  // namespace orva::purchase
