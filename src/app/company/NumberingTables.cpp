#include "data/Schemas.h"

namespace orva::app {

using namespace db;

// The numbering counters and the series created each year.
void declareNumberingTables(Schema& s) {
  // One counter per company, series and year. Field order matters: the
  // counters grid shows the fields in this order and hides the first two.
  s.add({QStringLiteral("numeri"), {
      integerCol("codutente"), integerCol("anno"), textCol("tipo", 2), textCol("descrizione", 40),
      longCol("ultnum"),
  }, {{QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("tipo"), QStringLiteral("anno")}, true}}});

  // The series a new year's run creates counters for; shared by all companies.
  s.add({QStringLiteral("numtipo"), {
      textCol("tipo", 2), textCol("descrizione", 40),
  }, {{QStringLiteral("primary"), {QStringLiteral("tipo")}, true}}});
  // Document types are numbered in a series, and the delivery notes,
  // invoices and delivery sheets numbered in one keep it.
  s.addReferences(QStringLiteral("numtipo"), {{QStringLiteral("tipo")}, {
      {"tipodoc", {"numeratore"}}, {"bolte", {"codtipdoc"}}, {"fatte", {"codtipdoc"}}, {"ddctes", {"codtipdoc"}},
  }});
}

}  // namespace orva::app
