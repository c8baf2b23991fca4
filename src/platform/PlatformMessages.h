#pragma once

#include <QString>

namespace orva {

// The sentences of the form layer, which every form above it says alike.

// The program's name: the main menu's caption begins with it, and a
// message box without a title of its own carries it as its title.
inline const QString kProgramTitle = QStringLiteral("ORVA - Gestionale");

// The stop button of a run (RunningBar).
inline const QString kCaptionStopRun = QStringLiteral("Interrompi");

// Leaving a window with what was typed not written: Yes leaves, No stays.
inline const QString kMsgConfirmExit = QStringLiteral("Sei sicuro di voler uscire ,altrimenti clicca su No ...");
// Leaving the program: the windows holding what was typed not written, one
// a line, asked about once, before the question above.
inline const QString kMsgUnsavedWindows = QStringLiteral("Dati non registrati nelle finestre:\n%1");

// A typed date that is no date.
inline const QString kMsgBadDate = QStringLiteral("La data inserita non è corretta !!!");
// A typed number that is no number.
inline const QString kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");

// The tax numbers and bank codes of a card (TaxNumberBoxes).
inline const QString kMsgVatNumberShape = QStringLiteral("La Partita IVA deve essere di 11 cifre !!!");
inline const QString kMsgFiscalCodeShape =
    QStringLiteral("Il Codice Fiscale deve essere di 16 caratteri (o le 11 cifre della Partita IVA) !!!");
inline const QString kAskVatNumberCheck =
    QStringLiteral("La cifra di controllo della Partita IVA non è corretta. Registrare comunque ?");
inline const QString kAskFiscalCodeCheck =
    QStringLiteral("Il carattere di controllo del Codice Fiscale non è corretto. Registrare comunque ?");
inline const QString kMsgAbiDigits = QStringLiteral("Il codice ABI deve contenere solo cifre !!!");
inline const QString kMsgCabDigits = QStringLiteral("Il codice CAB deve contenere solo cifre !!!");

// Refusals of the grids edited in place.
inline const QString kMsgGridDuplicateKey =
    QStringLiteral("ATTENZIONE !!!! Codice già esistente. La riga non è stata registrata ...");
inline const QString kMsgGridRowNotSaved = QStringLiteral("ATTENZIONE !!!! La riga non è stata registrata ...");
inline const QString kMsgGridRowNotDeleted = QStringLiteral("ATTENZIONE !!!! La riga non è stata cancellata ...");
// A row that rows of other tables name by its code (the schema's references).
inline const QString kMsgGridRowInUse =
    QStringLiteral("ATTENZIONE !!!! Il codice è usato in altri archivi. La riga non è stata cancellata ...");
inline const QString kMsgGridKeyInUse = QStringLiteral(
    "ATTENZIONE !!!! Il codice è usato in altri archivi e non può essere cambiato. La riga non è stata registrata ...");

}  // namespace orva
