#pragma once

#include <QString>

namespace orva {

// The sentences of the catalogue of price lists (lis06, ord06).
inline const QString kAskDeleteList = QStringLiteral("Sei sicuro di voler eliminare questo Listino ...");
inline const QString kMsgListNotDeleted = QStringLiteral("ATTENZIONE !!!. Eliminazione del Listino non riuscita ...");

}  // namespace orva
