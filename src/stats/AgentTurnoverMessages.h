#pragma once

#include <QString>

// The agent turnover's own sentences; the others it shares with the van
// stock (VanStockMessages.h) and the rest of the program.

namespace orva::stats {

inline const QString kMsgAgentTurnoverChooseAgent = QStringLiteral("Selezionare prima un Agente !!!");
inline const QString kMsgAgentTurnoverOutOfRange =
    QStringLiteral("ATTENZIONE !!!. Un importo supera il limite consentito: stampa non eseguita ...");

}  // namespace orva::stats
