#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include "app/FormCatalog.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva::test::supplier_tests {

// A carrier row as another program or an import leaves it: only what a test
// sets is not Null.
struct NewCarrier {
  qint64 code = 0;
  QVariant name, address, vatNumber, phone;
  QVariant deliveryNoteType, invoiceType;
  QVariant customer;
};

inline void addCarrier(db::Database& data, const NewCarrier& c) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO trasportatori (codtra, dsctraspo, indirizzo, piva, telefono1, "
                                       "tipdocbo, tipdocfa, codclitra) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                        {c.code, c.name, c.address, c.vatNumber, c.phone, c.deliveryNoteType, c.invoiceType,
                         c.customer}))
      << data.lastError().toStdString();
}

struct NewSupplier {
  qint64 code = 0;
  QVariant name;
  QVariant state = QStringLiteral("A");
  QVariant address, vatNumber, postCode, town, province;
  QVariant priceList;
  QVariant payment;
};

inline void addSupplier(db::Database& data, const NewSupplier& s) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO fornitori (codfornitore, dscfornitore, stato, indirizzo, piva, "
                                       "cap, citta, provincia, codlif, codpagamento) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {s.code, s.name, s.state, s.address, s.vatNumber, s.postCode, s.town, s.province,
                         s.priceList, s.payment}))
      << data.lastError().toStdString();
}

// The chart rows a company keeps for its suppliers: group 50, account 50.1.
inline void addSuppliersChart(db::Database& data, int company, bool withAccount = true) {
  const QString sql = QStringLiteral(
      "INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) VALUES (?, ?, ?, ?, ?, ?, ?)");
  ASSERT_TRUE(data.exec(sql, {company, 50, 0, 0, "G", "", "DEBITI VERSO FORNITORI"}));
  if (withAccount) ASSERT_TRUE(data.exec(sql, {company, 50, 1, 0, "C", "", "FORNITORI ITALIA"}));
}

inline QVariant value(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params);
}

inline int count(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params).toInt();
}

// A stand-in for a form of another part of the program, with the text boxes
// a look-up writes into, and counting how often it was built.
class BoxesForm : public Form {
 public:
  BoxesForm(FormHost& host, const QString& name, const QStringList& boxes, int* builds = nullptr)
      : Form(host, name) {
    for (const QString& b : boxes) addText(b);
    if (builds) ++*builds;
  }
  QString text(const QString& box) const {
    auto* b = findChild<QLineEdit*>(box);
    return b ? b->text() : QStringLiteral("<no box>");
  }
  void setText(const QString& box, const QString& text) {
    if (auto* b = findChild<QLineEdit*>(box)) b->setText(text);
  }
};

// A data database with every form registered.
class SuppliersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
  }

  // Registers (in place of a form of another part) a stand-in with `boxes`
  // and opens it.
  BoxesForm* standIn(const QString& name, const QStringList& boxes = {}) {
    fx.ctx().forms().registerForm(name, [this, name, boxes] { return new BoxesForm(fx.ctx(), name, boxes, &builds[name]); });
    return static_cast<BoxesForm*>(fx.ctx().forms().show(name));
  }

  template <class F>
  F* open(const QString& name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(name));
  }

  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  AppFixture fx;
  db::Database* data = nullptr;
  QHash<QString, int> builds;
};

}  // namespace orva::test::supplier_tests
