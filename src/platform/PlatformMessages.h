#pragma once

#include <QString>

namespace orva {

// The sentences of the form layer, which every form above it says alike.

// A typed date that is no date.
inline const QString kMsgBadDate = QStringLiteral("La data inserita non è corretta !!!");
// A typed number that is no number.
inline const QString kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");

}  // namespace orva
