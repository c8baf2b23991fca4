#pragma once

#include <QString>
#include "app/SharedMessages.h"

namespace orva::master {

// The agents forms' messages; the supplier agents' list (ute05) asks a
// deletion in the same words.
inline const QString kAskDeleteAgent =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Agente...");
inline const QString kMsgAgentNotDeleted =
    QStringLiteral("Questo Agente non può essere eliminato perchè ha dei movimenti in scadenze ...");
inline const QString kMsgChooseAgentFirst = QStringLiteral("ATTENZIONE !!!. Prima selezionare un Agente");
inline const QString kMsgAgentNameRequired = QStringLiteral("ATTENZIONE ! ! ! .Il campo Utente deve essere inserito !!!");
inline const QString kMsgAgentCodeZero = QStringLiteral("ATTENZIONE !!!. Il codice Agente è nullo ....");
inline const QString kMsgAgentNotSaved =
    QStringLiteral("ATTENZIONE !!!. Registrazione dell'Agente non riuscita. Nessun dato è stato modificato !!!");

}  // namespace orva::master
