#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include "platform/forms/QueryGrid.h"
#include <QString>
#include <QTableView>
#include <QTest>
#include <QVariant>

#include "app/FormCatalog.h"
#include "master/commissions/CommissionRowsForm.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

// The fixtures of the agents' and the customer list's tests, in a namespace
// of their own: other fixtures of this test program have helpers of the
// same names.

namespace orva::test::agentsfx {

// What the agents' forms hand the commission forms: the agent and its name.
inline CommissionOpening agentOpening(int32_t agent, const QString& name) {
  CommissionOpening opening;
  opening.agent = agent;
  opening.agentName = name;
  return opening;
}

// An agent row with the fields a test gives; the others stay Null.
inline void addAgentRow(db::Database& data, qint64 code, const QString& name, const QString& address = {},
                        const QString& town = {}, const QString& postCode = {}) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO agenti (codage, dscagente, indirizzo, citta, cap) VALUES (?, ?, ?, ?, ?)"),
                        {code, name, address.isNull() ? QVariant() : QVariant(address),
                         town.isNull() ? QVariant() : QVariant(town), postCode.isNull() ? QVariant() : QVariant(postCode)}))
      << data.lastError().toStdString();
}

inline void addCommissionRow(db::Database& data, qint64 agent, const QString& list, double percent,
                             const QString& description = {}) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO provvigioni (codage, codlis, dsclistino, provvi) VALUES (?, ?, ?, ?)"),
                        {agent, list, description, percent}))
      << data.lastError().toStdString();
}

inline void addItemCommissionRow(db::Database& data, qint64 agent, const QString& list, const QString& item,
                                 double percent) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO provviart (codage, codlis, codart, pro1) VALUES (?, ?, ?, ?)"),
                        {agent, list, item, percent}))
      << data.lastError().toStdString();
}

inline int countRows(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params).toInt();
}

// A form that only counts how often it was loaded: stands in for the main
// menu, whose reload the agents forms ask for.
class LoadCounter : public Form {
 public:
  LoadCounter(FormHost& host, const QString& name, int& loads) : Form(host, name), loads_(loads) {}

 protected:
  void onLoad() override { ++loads_; }

 private:
  int& loads_;
};

// A form of a later part of the program, with text boxes of the given names.
class BoxesForm : public Form {
 public:
  BoxesForm(FormHost& host, const QString& name, const QStringList& boxes) : Form(host, name) {
    for (const QString& b : boxes) addText(b);
  }
  QString text(const QString& box) const {
    auto* b = findChild<QLineEdit*>(box);
    return b ? b->text() : QStringLiteral("<no box>");
  }
};

// The data database, every form registered, and a stand-in main menu.
class AgentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
    fx.ctx().forms().registerForm("main", [this] { return new LoadCounter(fx.ctx(), "main", mainLoads); });
  }

  template <class F>
  F* open(const QString& name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(name));
  }
  // The form shown on what its opener hands it.
  template <class F, class Opening>
  F* open(const QString& name, const Opening& opening) {
    return fx.ctx().forms().show<F>(name, opening);
  }

  BoxesForm* openBoxesForm(const QString& name, const QStringList& boxes) {
    fx.ctx().forms().registerForm(name, [this, name, boxes] { return new BoxesForm(fx.ctx(), name, boxes); });
    return static_cast<BoxesForm*>(fx.ctx().forms().show(name));
  }

  // Registers a plain stand-in for a form of a later part of the program.
  void standIn(const QString& name) {
    fx.ctx().forms().registerForm(name, [this, name] { return new BoxesForm(fx.ctx(), name, {}); });
  }

  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  // The text of every row of one grid column, top to bottom; a blank line
  // for a new row (headed "*") is no row.
  static QStringList column(QTableView* grid, int col) {
    QStringList values;
    auto* model = grid->model();
    for (int r = 0; r < model->rowCount(); ++r)
      if (model->headerData(r, Qt::Vertical).toString() != QStringLiteral("*"))
        values << model->index(r, col).data().toString();
    return values;
  }

  static QStringList headers(QTableView* grid) {
    QStringList names;
    auto* model = grid->model();
    for (int c = 0; c < model->columnCount(); ++c) names << model->headerData(c, Qt::Horizontal).toString();
    return names;
  }

  // A key pressed as the user does: in the active window, on the field that
  // has the focus.
  static void key(QWidget* field, int k) { keyAsUser(field, k); }

  AppFixture fx;
  db::Database* data = nullptr;
  int mainLoads = 0;
};

}  // namespace orva::test::agentsfx
