#pragma once

#include <QString>

namespace orva::exchange {

// The sentences of the due-date charts.

// What a pie without slices says in its place.
inline const QString kMsgChartNoDueDates = QStringLiteral("Nessuna scadenza nel periodo scelto.");
inline const QString kMsgChartZeroTotal =
    QStringLiteral("Il totale delle scadenze del periodo è zero: il grafico non ha settori.");

}  // namespace orva::exchange
