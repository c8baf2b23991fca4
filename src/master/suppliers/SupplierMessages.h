#pragma once

#include <QString>

#include "app/RecordTexts.h"

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgGroupMissing =
    QStringLiteral(
    "Gruppo Fornitori non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
inline const QString kMsgAccountMissing =
    QStringLiteral(
    "Conto Fornitore non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");

inline const QString kMsgSupplierNameRequired =
    QStringLiteral("La descrizione del Fornitore non puo essere blanks....");
inline const QString kMsgSupplierNotSaved = notSavedText(QStringLiteral("Fornitore"));

// The list (for03).
inline const QString kMsgChooseSupplierFirst = chooseFirstText(QStringLiteral("Fornitore"));
// The list and the card (for01) ask and refuse a deletion alike.
inline const QString kAskDeleteSupplier = askDeleteText(QStringLiteral("Fornitore"));
inline const QString kMsgSupplierNotDeleted = notDeletableText(QStringLiteral("Fornitore"));

}  // namespace orva
