#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kAskRecalculateSalePrices =
    QStringLiteral("Sei sicuro di voler ricalcolare i Prezzi di Vendita ...");
// %1 the prices written.
inline const QString kMsgRecalculationDone = QStringLiteral("Ricalcolo dei Prezzi di Vendita eseguito: %1 prezzi ricalcolati.");
inline const QString kMsgRecalculationNone =
    QStringLiteral("Nessun prezzo ricalcolato: nessun sottogruppo segnato con \"S\" ha righe di listino.");
inline const QString kMsgRecalculationFailed =
    QStringLiteral("ATTENZIONE !!! Ricalcolo non riuscito: i prezzi ricalcolati non sono stati registrati ...");

}  // namespace orva
