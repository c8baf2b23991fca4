#pragma once

#include <QString>

namespace orva {

// The sentences of the sale price lists' forms of this folder.
inline const QString kMsgNotGenerated =
    QStringLiteral("ATTENZIONE !!!. Creazione del Listino non riuscita. Nessun dato è stato modificato !!!");

inline const QString kMsgListNotNumeric = QStringLiteral("Non contiene dati numerici validi !!!");
inline const QString kMsgListSaved = QStringLiteral("I dati sono stati registrati correttamente !!!");

}  // namespace orva
