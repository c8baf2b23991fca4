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

}  // namespace orva
