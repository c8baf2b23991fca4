#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgRecalculationFailed =
    QStringLiteral("ATTENZIONE !!! Ricalcolo non riuscito: i prezzi ricalcolati non sono stati registrati ...");

}  // namespace orva
