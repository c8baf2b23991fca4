#include "data/Schemas.h"

namespace orva::purchase {

using namespace db;

// The headers of the supplier orders, one per company, year and number. The
// same row carries the supplier's delivery note once it is recorded on the
// order, the counter-invoice that settled it and the three states of the
// purchase cycle (DocumentStates.h); a delivery note entered without an
// order has a row of its own. A field a writer does not set stays empty
// (Null): an order has no delivery-note data until its note is recorded.
void declareSupplierOrderTables(Schema& s) {
  const QVariant none;
  QList<Column> header{
      integerCol("codutente", none), integerCol("anno", none), longCol("numero", none),
      dateCol("dataor"),
      // The document type (`tipodoc.coddoc`), blank-padded to 13: "ORDFOR",
      // then "DDTACQ" once its delivery note is recorded or "FATTACQIMM"
      // once a counter-invoice is made from it.
      textCol("tipodoc", 13),
      longCol("codfor", none), textCol("dscfornitore", 45),
      // The supplier's own reference for the order, and the delivery date
      // expected.
      textCol("rifor", 10), dateCol("dataco"),
      // The supplier's agent (`agentif.codage`, 0 for none) and price list.
      longCol("agente", none), textCol("codlis", 2),
      // Fulfilment, delivery and invoicing states.
      textCol("fl1ts", 1), textCol("fl2ts", 1), textCol("fl3ts", 1),
      // The supplier's delivery note recorded on the order, and its transport.
      dateCol("datbol"), textCol("numbol", 10),
      currencyCol("peso", none), currencyCol("colli", none), textCol("causa", 25), currencyCol("spese", none),
      textCol("note"),
      // The invoice the order was settled by: the supplier's own, that of a
      // counter-invoice made from delivery notes, or the customer order an
      // order was made from.
      integerCol("annofa", none), dateCol("datafa"), longCol("numfa", none),
  };
  for (int k = 1; k <= 7; ++k) {
    const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
    header << currencyCol(QStringLiteral("imp") + n, none) << currencyCol(QStringLiteral("ims") + n, none)
           << textCol(QStringLiteral("iva") + n, 2);
  }
  header << currencyCol("totimp", none) << currencyCol("totiva", none) << currencyCol("totale", none)
         // Two header discounts in percent, one after the other.
         << currencyCol("sconto1", none) << currencyCol("sconto2", none)
         // The customer (and delivery site) the goods are ordered for.
         << longCol("cliente", none) << integerCol("codsede", none) << textCol("dsccliente", 45) << textCol("notec")
         // "X" while a recorded delivery note is picked for a counter-invoice.
         << textCol("selezione", 1)
         // An order made for a customer of agent 1: "S" while its copy into
         // the second firm's archive is still owed, and the number and year
         // the copy takes there, noted before it is written.
         << textCol("dacopiare", 1) << longCol("numcopia", none) << integerCol("annocopia", none);
  s.add({QStringLiteral("testao"), header, {
      // A number is given once per company and year.
      {QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")},
       true},
      {QStringLiteral("codfor"), {QStringLiteral("codutente"), QStringLiteral("codfor")}, false},
  }});
}

}  // namespace orva::purchase
