#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNotGenerated =
    QStringLiteral("ATTENZIONE !!!. Creazione del Listino non riuscita. Nessun dato è stato modificato !!!");

}  // namespace orva
