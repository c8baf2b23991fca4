#pragma once

#include <QString>

#include "items/card/ItemMessages.h"

namespace orva::items {

// The sentences of the forms of this folder.
inline const QString kMsgBadPrefix =
    QStringLiteral("ATTENZIONE !!! Il Prefisso Ean Aziendale deve avere da 6 a 12 cifre ...");
inline const QString kMsgSerialsExhausted =
    QStringLiteral("ATTENZIONE !!! I numeri progressivi SSCC di questo prefisso sono esauriti ...");
inline const QString kMsgSerialNotTaken =
    QStringLiteral("ATTENZIONE !!! Impossibile assegnare il numero progressivo SSCC, etichetta non stampata ...");
inline const QString kMsgBadContent = QStringLiteral("ATTENZIONE !!! Dati EAN128 non corretti: %1 ...");

// The card (e128b) asks before a definitive print. Deleting (the card and
// the list e128a) and leaving the card are asked in the item card's words.
inline const QString kAskLabelPrintDefinitive = QStringLiteral("La stampa è definitiva  ...");

}  // namespace orva::items
