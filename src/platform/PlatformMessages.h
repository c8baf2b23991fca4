#pragma once

#include <QString>

namespace orva {

// The sentences of the form layer, which every form above it says alike.

// The program's name: the main menu's caption begins with it, and a
// message box without a title of its own carries it as its title.
inline const QString kProgramTitle = QStringLiteral("ORVA - Gestionale");

// The stop button of a run (RunningBar).
inline const QString kCaptionStopRun = QStringLiteral("Interrompi");

// A typed date that is no date.
inline const QString kMsgBadDate = QStringLiteral("La data inserita non è corretta !!!");
// A typed number that is no number.
inline const QString kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");

// Refusals of the grids edited in place.
inline const QString kMsgGridDuplicateKey =
    QStringLiteral("ATTENZIONE !!!! Codice già esistente. La riga non è stata registrata ...");
inline const QString kMsgGridRowNotSaved = QStringLiteral("ATTENZIONE !!!! La riga non è stata registrata ...");
inline const QString kMsgGridRowNotDeleted = QStringLiteral("ATTENZIONE !!!! La riga non è stata cancellata ...");

}  // namespace orva
