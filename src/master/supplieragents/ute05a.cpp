#include "master/supplieragents/ute05a.h"

#include "master/agents/AgentRegistry.h"

namespace orva {

const QString ute05a::kMsgNotSaved = QStringLiteral("ATTENZIONE !!!. Registrazione dell'Agente non riuscita ...");

ute05a::ute05a(Context& ctx)
    : NewAgentForm(ctx, QStringLiteral("ute05a"),
                   {master::supplierAgents(), QStringLiteral("Prov."), QStringLiteral("ute05"), kMsgNotSaved}) {}

}  // namespace orva
