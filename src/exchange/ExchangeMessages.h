#pragma once

#include <QString>

namespace orva::exchange {

// The sentences of the exports of the archive to text files.

// The window caption of the export forms.
inline const QString kCaptionExportForms = QStringLiteral("Utilità");

// How a run that wrote nothing ended.
inline const QString kMsgExportNothing =
    QStringLiteral("Nessun documento da esportare nel periodo scelto: nessun file è stato cambiato.");
inline const QString kMsgExportStopped =
    QStringLiteral("Esportazione interrotta: nessun file è stato cambiato.");
// A file of the run that cannot be written: its path, then why (one of the
// kWhyFile... texts).
inline const QString kMsgExportFileFailed = QStringLiteral(
    "ATTENZIONE !!! Il file %1 non può essere scritto: %2. Nessun file è stato cambiato.");
// The archive took the run, but a file could not yet take the place of the
// old one: %1 the file, %2 why.
inline const QString kMsgExportFileOwed = QStringLiteral(
    "ATTENZIONE !!! Il file %1 non ha potuto prendere il posto del precedente: %2. "
    "Verrà completato alla prossima apertura di un'esportazione.");
// The archive took the run, but the file it prepared was taken away before
// it could take the place of the old one: %1 the file, %2 why.
inline const QString kMsgExportFileLost = QStringLiteral(
    "ATTENZIONE !!! Il file %1 non ha potuto prendere il posto del precedente: %2. "
    "L'archivio è già aggiornato: ripetere l'esportazione per rifare il file.");
// The archive refused the run's counters or work table.
inline const QString kMsgExportNotSaved = QStringLiteral(
    "ATTENZIONE !!! Esportazione non eseguita: archivio non aggiornabile. Nessun file è stato cambiato.");
inline const QString kMsgExportTotalOutOfRange = QStringLiteral(
    "ATTENZIONE !!! Il totale delle registrazioni supera l'importo massimo: il file non è stato preparato.");

// Why a file could not be written.
inline const QString kWhyFileDiskFull = QStringLiteral("il disco è pieno");
inline const QString kWhyFileDenied = QStringLiteral("permesso negato");
inline const QString kWhyFileReadOnly = QStringLiteral("il disco è di sola lettura");
inline const QString kWhyFileNoFolder = QStringLiteral("la cartella non esiste e non può essere creata");
inline const QString kWhyFileIsFolder = QStringLiteral("al suo posto c'è una cartella");
inline const QString kWhyFileTooBig = QStringLiteral("il file supera la dimensione consentita");
inline const QString kWhyFileDiskError = QStringLiteral("errore di lettura o scrittura del disco");
inline const QString kWhyFileSystemError = QStringLiteral("errore del sistema (%1)");
inline const QString kWhyFileInUse = QStringLiteral("un altro utente lo sta preparando");
inline const QString kWhyFileStagedGone = QStringLiteral("il file preparato non c'è più");
inline const QString kWhyFileFolderGone = QStringLiteral("la cartella non c'è più");

// TeamSystem: what a registration's line cannot hold stops the run first;
// an amount wider than its field is named by the field (kMsgExportValueDoesNotFit).
inline const QString kFieldTeamSystemTotal = QStringLiteral("totale documento");
inline const QString kFieldTeamSystemTaxable = QStringLiteral("imponibile IVA %1");  // %1 the VAT code
inline const QString kFieldTeamSystemTax = QStringLiteral("imposta IVA %1");
inline const QString kFieldTeamSystemTaxableAccount = QStringLiteral("imponibile del conto %1");  // %1 the account
inline const QString kFieldTeamSystemRow = QStringLiteral("importo della riga %1");  // %1 the row
inline const QString kMsgTeamSystemTooManyRows = QStringLiteral(
    "ATTENZIONE !!! La registrazione %1 ha %2 righe: il tracciato ne contiene al massimo 80. "
    "Il file non è stato preparato.");
inline const QString kMsgTeamSystemTooManyVat = QStringLiteral(
    "ATTENZIONE !!! La registrazione %1 ha %2 aliquote IVA o righe imponibili: il tracciato ne contiene al "
    "massimo 8. Il file non è stato preparato.");

// An amount read beyond what an amount holds, as a refusal names it: %1 the
// end of the range it passes.
inline const QString kTextAmountBeyondRange = QStringLiteral("oltre %1");

// A value a registration's record cannot hold stops the run, naming the
// registration (%1), the value (%2) and the record's field (%3).
inline const QString kMsgExportValueDoesNotFit = QStringLiteral(
    "ATTENZIONE !!! Registrazione %1: il valore %2 non entra nel campo \"%3\" del tracciato. "
    "Il file non è stato preparato.");
inline const QString kMsgPrassiBadVatCode = QStringLiteral(
    "ATTENZIONE !!! Registrazione %1: codice IVA \"%2\" mancante o superiore a 100. "
    "Il file non è stato preparato.");
inline const QString kMsgPrassiVatCodeTooWide = QStringLiteral(
    "ATTENZIONE !!! Registrazione %1: il codice IVA %2 non entra nelle due cifre del tracciato. "
    "Il file non è stato preparato.");

}  // namespace orva::exchange
