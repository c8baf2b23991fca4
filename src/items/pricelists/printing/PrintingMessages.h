#pragma once

#include <QString>

namespace orva::items {

// The sentences of the forms of this folder.
inline const QString kMsgNoData = QStringLiteral("Per questa selezione non ci sono dati da stampare !!!");
inline const QString kMsgNoPrice = QStringLiteral("Il codice podotto %1 è senza prezzo di vendita !!!");

}  // namespace orva::items
