/*
 * Sets up the shared new-agent form for supplier agents, with their registry, label and failure
 * message.
 */
#include "master/supplieragents/ute05a.h"

#include "master/agents/AgentRegistry.h"

namespace orva {

ute05a::ute05a(Context& ctx)
    : NewAgentForm(ctx, QStringLiteral("ute05a"),
                   {master::supplierAgents(), QStringLiteral("Prov."), QStringLiteral("ute05"), kMsgSupplierAgentNotSaved}) {}

}  // namespace orva
