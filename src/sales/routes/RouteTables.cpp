#include "data/Schemas.h"

namespace orva::sales {

using namespace db;

// The delivery routes. Neither table carries a company or a year: a route is
// an agent, shared by every company of the archive as the masters are.
void declareRouteTables(Schema& s) {
  const QVariant none;
  // The route table: per route (`agente`) one stop row per stop (`stampa`
  // "S": a customer at its own address, `codsede` 0, or one of its delivery
  // sites) and, under it, the stop's item rows (`stampa` one blank) with the
  // quantities and prices to deliver. Rows stay until a command of the route
  // form removes them; every removal names its route.
  s.add({QStringLiteral("sgiro"), {
      longCol("agente", none), longCol("codcliente", none), textCol("dsccliente", 45),
      integerCol("codsede", none), textCol("dscsede", 45),
      textCol("indirizzo"), textCol("telefono"),
      textCol("codlis", 2),
      // "F" the stop receives an invoice, "B" a delivery note.
      textCol("tipodocs", 1),
      // Visit sequence of the stop; its item rows carry the same.
      longCol("sgiro", none),
      textCol("stampa", 1),
      // Order of the rows within a stop, the stop row first.
      integerCol("ns", none),
      textCol("articoli", 15), textCol("descrizione", 50),
      // To deliver, on hand (never written), sold (Null until recorded), unit price.
      currencyCol("quantita", none), currencyCol("giac", none), currencyCol("diff", none),
      currencyCol("prezzo", none),
      // On a stop row, the document the route run made for the stop: the
      // company, year, number and series of the invoice ("F") or delivery
      // note ("B"), so that a second run does not make it again. Cleared
      // when the route is closed into the next day's route.
      textCol("tipdoc", 1), integerCol("utedoc", none), integerCol("annodoc", none), longCol("numdoc", none),
      textCol("serdoc", 2),
  }, {
      {QStringLiteral("giro"), {QStringLiteral("agente"), QStringLiteral("sgiro"), QStringLiteral("codcliente"),
                                QStringLiteral("ns")}, false},
      {QStringLiteral("fermata"), {QStringLiteral("agente"), QStringLiteral("codcliente"), QStringLiteral("codsede")},
       false},
  }});
  // The truck load: per route and item what was on the van at the start
  // (`qin`), what the route's stops need (`qgi`), what is to load (`qfa`),
  // what was sold (`qco`) and what remains (`qri`).
  s.add({QStringLiteral("carico"), {
      longCol("agente", none), textCol("articoli", 15), textCol("descrizione", 35), textCol("unita", 2),
      currencyCol("qin"), currencyCol("qgi"), currencyCol("qfa"), currencyCol("qco"), currencyCol("qri"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("agente"), QStringLiteral("articoli")}, true},
  }});
}

}  // namespace orva::sales
