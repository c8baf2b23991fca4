#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QVariant>

#include "app/FormCatalog.h"
#include "platform/forms/RecordChange.h"
#include "master/customers/cli05.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/StandInForm.h"

namespace orva::test {

// The chart rows a company keeps for its customers: group 40, account 40.1.
inline void addCustomersChart(db::Database& data, int company) {
  const QString sql = QStringLiteral(
      "INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) VALUES (?, ?, ?, ?, ?, ?, ?)");
  ASSERT_TRUE(data.exec(sql, {company, 40, 0, 0, "G", "", "CREDITI VERSO CLIENTI"}));
  ASSERT_TRUE(data.exec(sql, {company, 40, 1, 0, "C", "", "CLIENTI ITALIA"}));
}

inline void addGeneralSubAccount(db::Database& data, int company, int group, int account, int sub,
                                 const QString& description) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                                       "VALUES (?, ?, ?, ?, 'S', 'E', ?)"),
                        {company, group, account, sub, description}));
}

// One column of one row, for checks.
inline QVariant cell(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params);
}

inline int rows(db::Database& data, const QString& table) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

// A stand-in for the customer list, which counts the customers' changes it
// was told of.
class CountingCustomerList : public Form, public ChangeListener {
 public:
  CountingCustomerList(FormHost& host, const QString& name) : Form(host, name) {}
  void recordChanged(const RecordChange& change) override {
    if (change.table == u"clienti") ++refreshes;
  }
  int refreshes = 0;
};

// Company 1 with its customers group and account 40.1, two payment terms,
// two price lists and two agents; every form registered.
class CustomerCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    fx.ws().codsoc = 1;
    fx.ws().contisoc.grcli = 40;
    fx.ws().contisoc.cocli = 1;
    addCustomersChart(*data, 1);
    const QString term = QStringLiteral("INSERT INTO tabsca (tcod, tdsc) VALUES (?, ?)");
    ASSERT_TRUE(data->exec(term, {1, "RIMESSA DIRETTA"}));
    ASSERT_TRUE(data->exec(term, {2, "RICEVUTA BANCARIA 30 GG"}));
    const QString list = QStringLiteral("INSERT INTO listini (codlis, dsclistino) VALUES (?, ?)");
    ASSERT_TRUE(data->exec(list, {"01", "LISTINO BASE"}));
    ASSERT_TRUE(data->exec(list, {"02", "LISTINO HOTEL"}));
    const QString agent = QStringLiteral("INSERT INTO agenti (codage, dscagente) VALUES (?, ?)");
    ASSERT_TRUE(data->exec(agent, {1, "BIANCHI MARCO"}));
    ASSERT_TRUE(data->exec(agent, {2, "FERRARI LUCA"}));
    registerForms(fx.ctx());
  }

  // Opens the card as its openers do: handed the customer, 0 for a new one.
  cli05* openCard(int32_t code) {
    return fx.ctx().forms().show<cli05>(QStringLiteral("cli05"), CustomerCardOpening{code});
  }

  template <class F>
  F* standIn(const QString& name) {
    fx.ctx().forms().registerForm(name, [this, name] { return new F(fx.ctx(), name); });
    return static_cast<F*>(fx.ctx().forms().show(name));
  }

  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  QVariant customerField(int32_t code, const QString& field) {
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {code});
    return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
  }

  AppFixture fx;
  db::Database* data = nullptr;
};

}  // namespace orva::test
