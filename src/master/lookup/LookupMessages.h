#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgAlreadyInRoute = QStringLiteral(" Il cliente selezionato è già inserito nel giro");
inline const QString kMsgRouteNotWritten =
    QStringLiteral("ATTENZIONE !!!. Il cliente non è stato inserito nel giro ...");

}  // namespace orva
