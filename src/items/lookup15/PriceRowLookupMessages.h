#pragma once

#include <QString>

namespace orva::items {

// The sentences of the item look-ups for price-list rows (Art15, Art15f).
// The item chosen already has a row of the list with the same validity date.
inline const QString kMsgItemAlreadyInList =
    QStringLiteral("L'Articolo è gia presente nel listino con la stessa data di validità !!!");

}  // namespace orva::items
