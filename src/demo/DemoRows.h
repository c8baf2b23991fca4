#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>
#include <span>

#include "master/blocks/PartySubAccount.h"

namespace orva::db {
class Database;
}

namespace orva::admin {

// Adds `row` to `table` unless the index `index` already has `key`; the
// demo data only ever adds what is missing.
bool addRowUnlessThere(db::Database& data, const QString& table, const QString& index, const QVariantList& key,
                       const QVariantMap& row);
inline QString demoText(const char16_t* s) { return QString::fromUtf16(s); }

// One row of the chart of accounts the demo company gets.
struct DemoChartRow {
  int group, account, subAccount;
  const char* level;  // "G", "C", "S"
  const char* kind;   // clifo of sub-accounts
  const char16_t* description;
};

// Adds the missing rows of `rows` to the company's `pconti`.
bool addDemoChartRows(db::Database& data, int company, std::span<const DemoChartRow> rows);

// Adds `rows` to the company's chart and makes `group`/`account` the
// company's account of its customers or suppliers (the `utenti` fields
// named), unless the company already names one; answers where the
// company's sub-accounts of that kind go, none when the store refused.
std::optional<master::SubAccountPlace> addDemoPartyChart(db::Database& data, int company,
                                                         std::span<const DemoChartRow> rows, const QString& groupField,
                                                         const QString& accountField, int group, int account);

// A postal address as the demo rows give it.
struct DemoAddress {
  const char16_t* street;
  const char* postCode;
  const char16_t* town;
  const char* province;
};
// The address as the fields every master table names it.
QVariantMap addressFields(const DemoAddress& a);
// The same into a master record, whose members carry the fields' names.
template <class Record>
void setDemoAddress(Record& r, const DemoAddress& a) {
  r.indirizzo = demoText(a.street);
  r.cap = QString::fromLatin1(a.postCode);
  r.citta = demoText(a.town);
  r.provincia = QString::fromLatin1(a.province);
}

// An agent of the customers (`agenti`) or of the suppliers (`agentif`).
struct DemoAgent {
  int code;
  const char16_t* name;
  DemoAddress address;
};
bool addDemoAgents(db::Database& data, const QString& table, std::span<const DemoAgent> agents);

// An agent's commission on a price list: written to `commissionTable` when
// the agent (in `agentTable`) and the list (in `listTable`) are there and
// the commission is not.
struct DemoCommission {
  int agent;
  const char* list;
  double percent;
};
struct CommissionTables {
  const char* commissions;
  const char* agents;
  const char* lists;
};
bool addDemoCommissions(db::Database& data, const CommissionTables& tables, std::span<const DemoCommission> rows);

}  // namespace orva::admin
