/*
 * Adds supplier price lists, agents and commissions in that order, since a commission is skipped
 * when its agent or list is not stored. A failure in one step keeps the later ones from running.
 */
#include "demo/DemoSupplierLists.h"

#include "demo/DemoRows.h"

#include <QDate>
#include <QVariantMap>

#include "platform/db/Database.h"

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

constexpr DemoAgent kAgents[] = {
    {1, u"COLOMBO ANDREA", {u"Viale Europa, 12", "24121", u"Bergamo", "BG"}},
    {2, u"RICCI PAOLA", {u"Via Mazzini, 40", "37122", u"Verona", "VR"}},
};

// Each row pairs a code of `kAgents` with one of `kLists`: agent 1 gets 2.5 percent on list "01".
constexpr DemoCommission kCommissions[] = {
    {1, "01", 2.5},
    {2, "02", 3.0},
};

}  // namespace demo_supplier_lists

bool addDemoSupplierLists(db::Database& data, int currentYear) {
  using namespace demo_supplier_lists;
  for (const ListHeader& l : kLists) {
    const QString code = QString::fromLatin1(l.code);
    const QVariantMap row{{QStringLiteral("codlis"), code},
                          {QStringLiteral("dsclistino"), demoText(l.description)},
                          {QStringLiteral("perce"), 0},
                          {QStringLiteral("datval"), QDate(currentYear, 1, 1)},
                          {QStringLiteral("note"), demoText(l.note)},
                          {QStringLiteral("sel"), QStringLiteral("Si")}};
    // A list found by its code keeps its old start date, so a run in a later year does not move it
    // to that year.
    if (!addRowUnlessThere(data, QStringLiteral("fistini"), QStringLiteral("codlis"), {code}, row)) return false;
  }
  return addDemoAgents(data, QStringLiteral("agentif"), kAgents) &&
         addDemoCommissions(data, {"provvigionif", "agentif", "fistini"}, kCommissions);
}

}  // namespace orva::admin
