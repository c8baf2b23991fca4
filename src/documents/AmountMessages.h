#pragma once

#include <QString>

namespace orva::documents {

// The refusals of a line's numbers (TypedAmounts.h), as every sale
// document entry says them. %1: the box, by the names below.
inline const QString kMsgAmountTooManyDigits = QStringLiteral(
    "ATTENZIONE !!!! Campo %1: il numero immesso ha più cifre di quante ne possa contenere (al massimo 11 cifre "
    "intere e 4 decimali) ...");
inline const QString kMsgAmountDiscountAbove100 =
    QStringLiteral("ATTENZIONE !!!! Campo %1: lo sconto non può superare il 100% ...");
inline const QString kMsgAmountLineTooLarge =
    QStringLiteral("ATTENZIONE !!!! Campo %1: il totale della riga supererebbe l'importo massimo ammesso ...");
// A line whose amount, or a document whose totals with the line, would be
// too large to hold (the line writer's OutOfRange): nothing is stored.
inline const QString kMsgAmountOutOfRange = QStringLiteral(
    "ATTENZIONE !!!! Importo troppo elevato: la riga o il totale del documento supera il massimo consentito. "
    "La riga non è stata registrata ...");

// A box that holds no number (letters, or nothing where a number is
// needed): %1 the box, by its caption.
inline const QString kMsgBoxNotNumeric = QStringLiteral("Il campo %1 non contiene dati numerici validi !!!");

// The boxes those sentences name.
inline const QString kBoxQuantity = QStringLiteral("Quantità");
inline const QString kBoxPrice = QStringLiteral("Prezzo");
inline const QString kBoxDiscount = QStringLiteral("Sconto");
inline const QString kBoxDiscount2 = QStringLiteral("Secondo sconto");
inline const QString kBoxStampDuty = QStringLiteral("Bolli");
// The number boxes of a delivery note's transport data.
inline const QString kBoxParcels = QStringLiteral("Nr.Colli");
inline const QString kBoxWeight = QStringLiteral("Peso(Kg)");
inline const QString kBoxCharges = QStringLiteral("Spese Trasporto");

}  // namespace orva::documents
