#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNoSiteName = QStringLiteral("Il campo Sede deve essere inserito !!!");
inline const QString kMsgNoSite = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima una Sede !!!");
// A site is feminine: its sentences are its own, not the record texts'.
inline const QString kAskDeleteSite = QStringLiteral("Sei sicuro di voler cancellare questa Sede ...");

inline const QString kMsgSiteNotSaved = QStringLiteral("ATTENZIONE !!!. Registrazione della Sede non riuscita ...");
inline const QString kMsgSiteNotDeleted =
    QStringLiteral("Questa Sede non può essere eliminata perchè ha dei movimenti in scadenze ...");

}  // namespace orva
