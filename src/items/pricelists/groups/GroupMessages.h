#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kAskRecalculateSalePrices =
    QStringLiteral("Sei sicuro di voler ricalcolare i Prezzi di Vendita ...");
inline const QString kMsgRecalculationFailed =
    QStringLiteral("ATTENZIONE !!! Ricalcolo non riuscito: i prezzi ricalcolati non sono stati registrati ...");

}  // namespace orva
