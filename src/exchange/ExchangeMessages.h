#pragma once

#include <QString>

namespace orva::exchange {

// The sentences of the accounting exports.

// A file of the run that cannot be written: its path, then the system's words.
inline const QString kMsgExportFileFailed = QStringLiteral(
    "ATTENZIONE !!! Il file %1 non può essere scritto (cartella mancante o non scrivibile: %2). "
    "Nessun file è stato cambiato.");
inline const QString kMsgExportStopped =
    QStringLiteral("Esportazione interrotta: nessun file è stato cambiato.");
inline const QString kMsgExportNothing =
    QStringLiteral("Nessuna registrazione da esportare nel periodo scelto: nessun file è stato cambiato.");
inline const QString kMsgExportTotalOutOfRange = QStringLiteral(
    "ATTENZIONE !!! Il totale delle registrazioni supera l'importo massimo: il file non è stato preparato.");
// The work table of the run could not be written.
inline const QString kMsgExportNotSaved = QStringLiteral(
    "ATTENZIONE !!! Esportazione non eseguita: archivio non aggiornabile. Nessun file è stato cambiato.");

// TeamSystem: what a registration's line cannot hold stops the run first.
inline const QString kMsgTeamSystemTooManyRows = QStringLiteral(
    "ATTENZIONE !!! La registrazione %1 ha %2 righe: il tracciato ne contiene al massimo 80. "
    "Il file non è stato preparato.");
inline const QString kMsgTeamSystemTooManyVat = QStringLiteral(
    "ATTENZIONE !!! La registrazione %1 ha %2 aliquote IVA o righe imponibili: il tracciato ne contiene al "
    "massimo 8. Il file non è stato preparato.");

// Prassi: a value the record cannot hold stops the run, naming the registration.
inline const QString kMsgPrassiDoesNotFit = QStringLiteral(
    "ATTENZIONE !!! Registrazione %1: il valore %2 non entra nel campo \"%3\" del tracciato. "
    "Il file non è stato preparato.");
inline const QString kMsgPrassiBadVatCode = QStringLiteral(
    "ATTENZIONE !!! Registrazione %1: codice IVA \"%2\" mancante o superiore a 100. "
    "Il file non è stato preparato.");

}  // namespace orva::exchange
