#include "data/Schemas.h"

namespace orva::app {

// The firm's operators (clerks) with their rights, kept by the operators
// form. Not the log-in table: operators log in against client.mdb.
void declareOperatorTables(db::Schema& s) {
  db::TableDef commessi{QStringLiteral("commessi"), {
      db::integerCol("codcommesso"), db::textCol("dsccommesso", 30),
      // A salted hash of the password's first 10 characters; empty = none.
      db::textCol("password", 0, QString()),
  }, {{QStringLiteral("codcommesso"), {QStringLiteral("codcommesso")}, true}}};
  for (const char* flag : {"vendite", "scadenze", "articoli", "pnota", "clienti", "grafici", "barcode", "tutto",
                           "incassi", "fornitori", "utenti", "inventari", "coge"}) {
    commessi.columns.append(db::textCol(QString::fromLatin1(flag), 2, QStringLiteral("No")));
  }
  s.add(commessi);
  // Due dates record the operator who wrote them.
  s.addReferences(QStringLiteral("commessi"), {{QStringLiteral("codcommesso")}, {{"scadenze", {"commesso"}}}});
}

}  // namespace orva::app
