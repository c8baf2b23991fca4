#pragma once

#include <QString>

namespace orva::print {

// The sentences of the print forms and of the runs and listings they print.

// The invoice and note prints ask before printing on A4 paper.
inline const QString kAskPrintOnA4 = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
inline const QString kTitlePrintOnA4 = QStringLiteral("Stampa Fattura");

// A label run whose last number is zero.
inline const QString kMsgLastZero = QStringLiteral("Attenzione  !!  numero finale è zero ....");

// Why a run did not print, said through the shared "Stampa non riuscita".
inline const QString kWhyNoArchive = QStringLiteral("archivio non disponibile");

inline const QString kMsgNoPdfFolder =
    QStringLiteral("ATTENZIONE !!! La cartella dei file PDF non è impostata nei dati della società ...");
inline const QString kMsgPdfCreated = QStringLiteral("Creati i file PDF:\n%1");

// A listing without rows.
inline const QString kMsgEmptyListing = QStringLiteral("ATTENZIONE !!! L'elenco è vuoto: non c'è niente da stampare ...");

// A document run: the company row missing, the documents it skipped.
inline const QString kMsgNoCompanyRow = QStringLiteral(" Il codice società non esiste in archivio.");
inline const QString kMsgSkipped = QStringLiteral("ATTENZIONE !!! Documenti non stampati:\n%1");
// A run the user stopped: the documents printed of those to print.
inline const QString kMsgRunStopped = QStringLiteral("Stampa interrotta: stampati %1 documenti su %2.");
// The run's progress window (its stop button is the shared kCaptionStopRun).
inline const QString kTitleRunProgress = QStringLiteral("Stampa in corso ...");

// The document print of the returns: its caption; a copies box that is not
// a whole number from 1 to 99.
inline const QString kCaptionDocumentPrint = QStringLiteral("Stampa Documenti");
inline const QString kMsgBadCopies =
    QStringLiteral("ATTENZIONE !!! Il numero delle copie deve essere un numero intero da 1 a 99 ...");

// The customer listing of an agent's suspended or active customers, when
// there are none.
inline const QString kMsgNoSuspendedCustomers = QStringLiteral("Non ci sono clienti Sospesi");
inline const QString kMsgNoActiveCustomers = QStringLiteral("Non ci sono clienti Attivi");
// Shown by the customer listing and the labels once their run has ended.
inline const QString kLabelCustomersPrinted = QStringLiteral("Stampa Dati Clienti terminata...");

// The inventory print form: an inventory that is not there, the statement
// file it cannot read, its caption.
inline const QString kMsgInventoryMissing = QStringLiteral("ATTENZIONE !!!! Invantario non esistente ...");
inline const QString kMsgStatementMissing =
    QStringLiteral("ATTENZIONE !!!! Il file dell'estratto conto non esiste o non si può leggere: ");
inline const QString kCaptionInventoryPrint = QStringLiteral("Stampa Inventario");

}  // namespace orva::print
