#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNoCarrier = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Trasportatore");

}  // namespace orva
