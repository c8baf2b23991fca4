/*
 * Walks the series of `numtipo` and adds the counter rows that `numeri` lacks for one company and
 * year, counting them on the way.
 */
#include "app/company/YearCounters.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::app {

std::optional<int> createYearCounters(db::Database& db, int company, int year) {
  const QString tipo = QStringLiteral("tipo");
  const QString descrizione = QStringLiteral("descrizione");
  db::Transaction tx(db);
  auto counters = db::Recordset::table(db, QStringLiteral("numeri"), QStringLiteral("primary"));
  int added = 0;
  for (auto series = db::Recordset::table(db, QStringLiteral("numtipo"), QStringLiteral("primary")); !series.eof();
       series.moveNext()) {
    const QString code = series.text(tipo);
    if (code.trimmed().isEmpty()) continue;
    // The key values go in the order company, series, year.
    if (counters.seek({company, code, year})) continue;
    counters.addNew();
    counters.setField(QStringLiteral("codutente"), company);
    counters.setField(tipo, code);
    counters.setField(QStringLiteral("anno"), year);
    counters.setField(descrizione, series.field(descrizione));
    counters.setField(QStringLiteral("ultnum"), 0);
    if (!counters.update()) return std::nullopt;
    ++added;
  }
  // The count is given out only after the commit. A result of 0 means that nothing was missing,
  // which callers must tell apart from no value.
  if (!tx.commit()) return std::nullopt;
  return added;
}

}  // namespace orva::app
