#pragma once

#include <QString>

#include "app/RecordTexts.h"

namespace orva {

// The sentences of the forms of this folder.

// The card (tra01).
inline const QString kMsgNoCarrier = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Trasportatore");
// The card asks in words of its own, unlike the carrier list.
inline const QString kAskDeleteCarrierCard =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Trasportatore...");
inline const QString kMsgCarrierNotSaved = notSavedText(QStringLiteral("Trasportatore"));

// The list (tra03).
inline const QString kMsgChooseCarrierFirst = chooseFirstText(QStringLiteral("Trasportatore"));
inline const QString kAskDeleteCarrier = askDeleteText(QStringLiteral("Trasportatore"));

// Both.
inline const QString kMsgCarrierNotDeleted = notDeletableText(QStringLiteral("Trasportatore"));

}  // namespace orva
