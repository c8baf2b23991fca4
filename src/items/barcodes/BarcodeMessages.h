/*
 * Holds Italian message texts as inline constants, so the units that include them share one object
 * for each text.
 */
#pragma once

#include <QString>

namespace orva::items {

// The sentences of the forms of this folder.
inline const QString kMsgOtherItem = QStringLiteral("ATTENZIONE !!! Codice Ean gia esistente ...");
// Says that the typed code is wrong, that the right one has been proposed and that OK confirms it.
inline const QString kMsgWrongCheck =
    QStringLiteral(
    "ATTENZIONE !!! Il Codice Ean inserito è errato,è stato proposto quello corretto,premere OK per confermare ...");
inline const QString kMsgNotDigits = QStringLiteral("ATTENZIONE !!! Il Codice Ean deve contenere solo cifre ...");
// "Crea Ean" on an item code that is not all digits.
inline const QString kMsgItemCodeNotDigits = QStringLiteral(
    "ATTENZIONE !!! Il Codice Articolo non contiene solo cifre: il Codice Ean non può essere creato, inserirlo ...");
// Refuses a deletion because the code has movements; kMsgBarcodeNotDeleted is for an archive that
// cannot be updated.
inline const QString kMsgMoved =
    QStringLiteral("ATTENZIONE !!! Codice Ean non può essere eliminato perchè è movimentato ...");
inline const QString kMsgChooseCode = QStringLiteral("ATTENZIONE !!! Selezionare prima un Codice Ean ...");
inline const QString kMsgAllZero = QStringLiteral("ATTENZIONE !!!! La Quantità sono tutte a zero ...");

inline const QString kMsgBarcodeNotDeleted =
    QStringLiteral("ATTENZIONE !!! Codice Ean non eliminato: archivio non aggiornabile ...");
inline const QString kMsgBarcodeBlocked = QStringLiteral("Il Codice Ean è stato bloccato ...");

}  // namespace orva::items
