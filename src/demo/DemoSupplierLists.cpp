#include "demo/DemoSupplierLists.h"

#include "demo/DemoRows.h"

#include <QDate>
#include <QVariantList>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::admin {

namespace demo_supplier_lists {

struct ListHeader {
  const char* code;
  const char16_t* description;
  const char16_t* note;
};

constexpr ListHeader kLists[] = {
    {"01", u"LISTINO ACQUISTI BEVANDE", u"Prezzi franco magazzino, IVA esclusa"},
    {"02", u"LISTINO ACQUISTI ALIMENTARI", u""},
};

struct Agent {
  int code;
  const char16_t* name;
  const char16_t* address;
  const char* postCode;
  const char16_t* town;
  const char* province;
};

constexpr Agent kAgents[] = {
    {1, u"COLOMBO ANDREA", u"Viale Europa, 12", "24121", u"Bergamo", "BG"},
    {2, u"RICCI PAOLA", u"Via Mazzini, 40", "37122", u"Verona", "VR"},
};

struct Commission {
  int agent;
  const char* list;
  double percent;
};

constexpr Commission kCommissions[] = {
    {1, "01", 2.5},
    {2, "02", 3.0},
};

// Positions `rs` on `key` or starts a new row there; false when the row is
// already there.
bool startMissing(db::Recordset& rs, const QVariantList& key) {
  if (rs.seek(key)) return false;
  rs.addNew();
  return true;
}

}  // namespace demo_supplier_lists

bool addDemoSupplierLists(db::Database& data, int currentYear) {
  using namespace demo_supplier_lists;
  for (const ListHeader& l : kLists) {
    auto rs = db::Recordset::table(data, QStringLiteral("fistini"), QStringLiteral("codlis"));
    if (!startMissing(rs, {QString::fromLatin1(l.code)})) continue;
    rs.setField(QStringLiteral("codlis"), QString::fromLatin1(l.code));
    rs.setField(QStringLiteral("dsclistino"), demoText(l.description));
    rs.setField(QStringLiteral("perce"), 0);
    rs.setField(QStringLiteral("datval"), QDate(currentYear, 1, 1));
    rs.setField(QStringLiteral("note"), demoText(l.note));
    rs.setField(QStringLiteral("sel"), QStringLiteral("Si"));
    if (!rs.update()) return false;
  }
  for (const Agent& a : kAgents) {
    auto rs = db::Recordset::table(data, QStringLiteral("agentif"), QStringLiteral("primary"));
    if (!startMissing(rs, {a.code})) continue;
    rs.setField(QStringLiteral("codage"), a.code);
    rs.setField(QStringLiteral("dscagente"), demoText(a.name));
    rs.setField(QStringLiteral("indirizzo"), demoText(a.address));
    rs.setField(QStringLiteral("cap"), QString::fromLatin1(a.postCode));
    rs.setField(QStringLiteral("citta"), demoText(a.town));
    rs.setField(QStringLiteral("provincia"), QString::fromLatin1(a.province));
    if (!rs.update()) return false;
  }
  for (const Commission& c : kCommissions) {
    const QString list = QString::fromLatin1(c.list);
    auto header = db::Recordset::table(data, QStringLiteral("fistini"), QStringLiteral("codlis"));
    auto agent = db::Recordset::table(data, QStringLiteral("agentif"), QStringLiteral("primary"));
    if (!header.seek(list) || !agent.seek(c.agent)) continue;
    auto rs = db::Recordset::table(data, QStringLiteral("provvigionif"), QStringLiteral("primary"));
    if (!startMissing(rs, {c.agent, list})) continue;
    rs.setField(QStringLiteral("codage"), c.agent);
    rs.setField(QStringLiteral("codlis"), list);
    rs.setField(QStringLiteral("dsclistino"), header.text(QStringLiteral("dsclistino")));
    rs.setField(QStringLiteral("provvi"), c.percent);
    if (!rs.update()) return false;
  }
  return true;
}

}  // namespace orva::admin
