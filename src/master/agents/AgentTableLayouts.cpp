/*
 * Builds the columns and indexes of three table shapes, taking the table name as a parameter so
 * that several tables can share one shape. Each function only returns a TableDef; the caller adds
 * it to the schema, as declareAgentTables does.
 */
#include "master/agents/AgentTableLayouts.h"

namespace orva::master {

// The name is 45 wide, like kAgentNameWidth, which limits the entry box: change the two together.
db::TableDef agentTable(const QString& name) {
  using namespace db;
  return {name, {
      longCol("codage"), textCol("dscagente", 45),
      textCol("codfis", 16), textCol("piva", 11),
      textCol("indirizzo", 30), textCol("cap", 5), textCol("citta", 20), textCol("provincia", 2),
      textCol("note"),
      textCol("banca"), textCol("abi"), textCol("cab"), textCol("cc"), textCol("cin", 5),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage")}, true},
      {QStringLiteral("dscagente"), {QStringLiteral("dscagente")}, false},
  }};
}

db::TableDef listCommissionTable(const QString& name) {
  using namespace db;
  return {name, {
      longCol("codage"), textCol("codlis", 2), textCol("dsclistino", 45), doubleCol("provvi"),
  }, {
      {QStringLiteral("primary"), {QStringLiteral("codage"), QStringLiteral("codlis")}, true},
  }};
}

// The key runs agent, list, item, so an agent has one row per item within a list. The description
// widths vary by table: `provviart` asks for 25 and 0.
db::TableDef itemCommissionTable(const QString& name, int listDescriptionWidth, int itemDescriptionWidth) {
  using namespace db;
  return {name, {
      longCol("codage"), textCol("codlis", 2), textCol("dsclistino", listDescriptionWidth),
      textCol("codart", 15), textCol("desart", itemDescriptionWidth),
      doubleCol("premi"),
      doubleCol("pro1"), doubleCol("pre1"),
      doubleCol("pro2"), doubleCol("pre2"),
      doubleCol("pro3"), doubleCol("pre3"),
  }, {
      {QStringLiteral("primary"),
       {QStringLiteral("codage"), QStringLiteral("codlis"), QStringLiteral("codart")}, true},
  }};
}

}  // namespace orva::master
