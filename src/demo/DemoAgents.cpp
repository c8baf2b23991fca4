#include "demo/DemoAgents.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_agents {

struct Commission {
  int agent;
  const char* list;
  double percent;
};

constexpr Commission kCommissions[] = {
    {1, "01", 3.5},
    {1, "02", 4.0},
    {2, "01", 3.0},
    {2, "02", 5.0},
};

}  // namespace demo_agents

bool addDemoAgentCommissions(db::Database& data) {
  using namespace demo_agents;
  for (const Commission& c : kCommissions) {
    const QString list = QString::fromLatin1(c.list);
    auto agent = db::Recordset::table(data, QStringLiteral("agenti"), QStringLiteral("primary"));
    auto lists = db::Recordset::table(data, QStringLiteral("listini"), QStringLiteral("codlis"));
    if (!agent.seek(c.agent) || !lists.seek(list)) continue;
    auto rs = db::Recordset::table(data, QStringLiteral("provvigioni"), QStringLiteral("primary"));
    if (rs.seek({c.agent, list})) continue;
    rs.addNew();
    rs.setField(QStringLiteral("codage"), c.agent);
    rs.setField(QStringLiteral("codlis"), list);
    rs.setField(QStringLiteral("dsclistino"), lists.text(QStringLiteral("dsclistino")));
    rs.setField(QStringLiteral("provvi"), c.percent);
    if (!rs.update()) return false;
  }
  return true;
}

}  // namespace orva::admin
