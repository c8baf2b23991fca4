#include "data/Schemas.h"

namespace orva::app {

using namespace db;

// The log-in database client.mdb: operators, companies and years offered at
// log-in, the last log-in per operator and company, and the printer list.
void declareClientTables(Schema& s) {
  TableDef operatori{QStringLiteral("operatori"), {
      integerCol("codope"), textCol("desope", 30),
      // A salted hash of the password's first 10 characters; empty = none.
      textCol("password", 0, QString()),
  }, {{QStringLiteral("codope"), {QStringLiteral("codope")}, true}}};
  for (const char* flag : {"articoli", "vendite", "scadenze", "clienti", "pnota", "grafici", "barcode",
                           "tutto", "fornitori", "incassi", "utenti", "inventari"}) {
    operatori.columns.append(textCol(QString::fromLatin1(flag), 2, QStringLiteral("No")));
  }
  s.add(operatori);

  s.add({QStringLiteral("società"), {
      integerCol("codute"), textCol("desute", 30), textCol("database", 128),
  }, {{QStringLiteral("codute"), {QStringLiteral("codute")}, true}}});

  s.add({QStringLiteral("anni"), {integerCol("anno")},
         {{QStringLiteral("anno"), {QStringLiteral("anno")}, true}}});

  s.add({QStringLiteral("inizio"), {
      integerCol("codope"), integerCol("codute"), textCol("operatore"), textCol("desute", 30),
      integerCol("annox"), integerCol("annoy"),
  }, {{QStringLiteral("opute"), {QStringLiteral("codope"), QStringLiteral("codute")}, false}}});

  s.add({QStringLiteral("stampanti"), {integerCol("codice"), textCol("descrizione")},
         {{QStringLiteral("codice"), {QStringLiteral("codice")}, false}}});
}

}  // namespace orva::app
