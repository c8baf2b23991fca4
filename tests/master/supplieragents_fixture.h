#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QVariant>

#include "app/FormCatalog.h"
#include "platform/db/Database.h"
#include "platform/forms/Form.h"
#include "support/AppFixture.h"

namespace orva::test {

// A stand-in for the main menu that counts its loads: the supplier-agent
// forms reload it when they are saved or left.
class CountingMainMenu : public Form {
 public:
  CountingMainMenu(FormHost& host, int& loads) : Form(host, QStringLiteral("main")), loads_(loads) {}

 protected:
  void onLoad() override { ++loads_; }

 private:
  int& loads_;
};

// A data database with every form registered; the main menu is stood in.
class SupplierAgentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
    fx.ctx().forms().registerForm(QStringLiteral("main"), [this] { return new CountingMainMenu(fx.ctx(), mainLoads); });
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
  template <class F>
  F* find(const QString& name) {
    return fx.ctx().forms().findAs<F>(name);
  }
  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  void addSupplierAgent(int code, const QString& name, const QString& town = {}) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO agentif (codage, dscagente, citta) VALUES (?, ?, ?)"),
                           {code, name, town}))
        << data->lastError().toStdString();
  }
  void addSalesAgent(int code, const QString& name, const QString& town = {}) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO agenti (codage, dscagente, citta) VALUES (?, ?, ?)"),
                           {code, name, town}));
  }
  void addList(const QString& code, const QString& description, const QDate& valid = QDate(2012, 1, 1)) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO fistini (codlis, dsclistino, perce, datval, note, sel) "
                                          "VALUES (?, ?, 0, ?, '', 'Si')"),
                           {code, description, valid.toString(Qt::ISODate)}))
        << data->lastError().toStdString();
  }
  void addListRow(const QString& list, const QString& item) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO listi02 (codlis, codart, desart) VALUES (?, ?, ?)"),
                           {list, item.leftJustified(15, u' '), QStringLiteral("ART ") + item}))
        << data->lastError().toStdString();
  }
  void addItem(const QString& code, const QString& description) {
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO articoli (codart, desart) VALUES (?, ?)"),
                           {code.leftJustified(15, u' '), description}));
  }

  int count(const QString& sql, const QVariantList& params = {}) { return data->scalar(sql, params).toInt(); }

  // The texts of one column of a grid, top to bottom; a blank line for a
  // new row (headed "*") is no row.
  static QStringList column(QTableView* grid, int col) {
    QStringList out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
      if (grid->model()->headerData(r, Qt::Vertical).toString() != QStringLiteral("*"))
        out << grid->model()->index(r, col).data().toString();
    return out;
  }

  // A key pressed in a field, through the same path as a real key press.
  static void press(QWidget* field, int k) {
    auto* form = dynamic_cast<Form*>(field->window());
    ASSERT_NE(form, nullptr);
    form->pressKey(field, k);
  }

  AppFixture fx;
  db::Database* data = nullptr;
  int mainLoads = 0;
};

}  // namespace orva::test
