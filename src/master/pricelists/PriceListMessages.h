#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgListNotDeleted = QStringLiteral("ATTENZIONE !!!. Eliminazione del Listino non riuscita ...");

}  // namespace orva
