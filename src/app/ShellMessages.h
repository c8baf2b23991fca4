#pragma once

#include <QString>

namespace orva {

// The shell's own sentences: start-up, log-in, the main menu and the
// archives.

// The main menu's entries and toolbar.
inline const QString kMsgNoCompany = QStringLiteral("ATTENZIONE !!!. Società non selezionata");
inline const QString kMsgNoCompanyVariant = QStringLiteral("ATTENZIONE!!! Società non selezionata");
inline const QString kMsgNotEnabled = QStringLiteral("ATTENZIONE !!!. Funzione non abilitata");

// The log-in's messages, as the operators know them.
inline const QString kMsgEmptyPassword = QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta!!!");
inline const QString kMsgChooseOperator = QStringLiteral("ATTENZIONE ! ! ! .Selezionare L'Operatore desiderato !!!");

// The archives; each is followed by the path it speaks of.
inline const QString kMsgDataArchiveNotFound = QStringLiteral("ATTENZIONE !!!. Archivio dati non trovato: ");
inline const QString kMsgOperatorArchiveNotFound =
    QStringLiteral("ATTENZIONE !!!. Archivio operatori client.mdb non trovato: ");
inline const QString kMsgStartupFileUnwritable = QStringLiteral("ATTENZIONE !!!. Impossibile scrivere il file ");
// An archive the user may write in a folder they may not: %1 the archive,
// %2 its folder, where the program keeps the archive's work files.
inline const QString kMsgArchiveFolderReadOnly = QStringLiteral(
    "ATTENZIONE !!!. L'archivio %1 non può essere aperto: la cartella %2 è di sola lettura e il programma vi "
    "deve scrivere i file di lavoro dell'archivio. Nessun dato è stato modificato ...");

// An error no part of the program foresaw stopped what the clerk was doing:
// %1 the program's log, where what happened is written. What the action had
// begun to write is not kept.
inline const QString kMsgUnexpectedError = QStringLiteral(
    "ATTENZIONE !!!. Si è verificato un errore imprevisto: l'operazione non è stata completata e quanto aveva "
    "iniziato a scrivere non è stato registrato. Il dettaglio è nel file %1 ...");

}  // namespace orva
