/*
 * Keeps the Italian outcome messages for supplier agents in one place, as inline constants so that
 * several source files can include them and share one definition.
 */
#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNamedBySupplier =
    QStringLiteral("Questo Agente non può essere eliminato perchè è associato ad uno o più Fornitori ...");

inline const QString kMsgSupplierAgentSaved = QStringLiteral("Aggiornamento dati Agente eseguita con successo...");
inline const QString kMsgSupplierAgentNotUpdated =
    QStringLiteral("ATTENZIONE !!!. Aggiornamento dati Agente non riuscito ...");
inline const QString kMsgSupplierAgentNotDeleted =
    QStringLiteral("ATTENZIONE !!!. Eliminazione dell'Agente non riuscita ...");
// Its text speaks of registering an agent; the one for updating is kMsgSupplierAgentNotUpdated.
inline const QString kMsgSupplierAgentNotSaved =
    QStringLiteral("ATTENZIONE !!!. Registrazione dell'Agente non riuscita ...");

}  // namespace orva
