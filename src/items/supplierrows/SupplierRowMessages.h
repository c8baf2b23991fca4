#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgCannotDelete = QStringLiteral("ATTENZIONE !!!. Questo prodotto non può essere eliminato !!!");
inline const QString kMsgRowNotWritten =
    QStringLiteral("ATTENZIONE !!!. Registrazione dell'Articolo nel Listino non riuscita ...");

}  // namespace orva
