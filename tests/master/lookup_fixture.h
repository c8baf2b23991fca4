#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include "app/FormCatalog.h"
#include "master/lookup/LookupCaller.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/UserKeys.h"

namespace orva::test {

// A customer row as imports leave it: only what a test sets is not Null.
struct NewCustomer {
  qint64 code = 0;
  QVariant name;
  QVariant state = QStringLiteral("A");
  QVariant priceList = QStringLiteral("01");
  QVariant discount = 0;
  QVariant unica;
  QVariant address, postCode, town, province, bofa, phone;
};

inline void addCustomer(db::Database& data, const NewCustomer& c) {
  ASSERT_TRUE(data.exec(
      QStringLiteral("INSERT INTO clienti (codcliente, dsccliente, stato, codlis, sconto, unica, indirizzo, cap, citta, "
                     "provincia, bofa, telefono1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
      {c.code, c.name, c.state, c.priceList, c.discount, c.unica, c.address, c.postCode, c.town, c.province, c.bofa,
       c.phone}))
      << data.lastError().toStdString();
}

inline void addSite(db::Database& data, qint64 customer, int number, const QString& name,
                    const QString& address = {}, qint64 agent = 0) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO sedi (codcliente, codsed, desede, indirizzo, agente) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {customer, number, name, address, agent}))
      << data.lastError().toStdString();
}

inline void addPriceList(db::Database& data, const QString& code, const QString& description) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO listini (codlis, dsclistino) VALUES (?, ?)"), {code, description}));
}

// A calling form that records every value handed to it, in order.
class RecordingCaller : public Form, public LookupCaller {
 public:
  RecordingCaller(FormHost& host, const QString& name) : Form(host, name) {}
  void receive(const QString& field, const QString& value) override { received.append({field, value}); }
  QStringList fields() const {
    QStringList f;
    for (const auto& r : received) f << r.first;
    return f;
  }
  QString value(const QString& field) const {
    for (const auto& r : received)
      if (r.first == field) return r.second;
    return QStringLiteral("<none>");
  }
  QList<QPair<QString, QString>> received;
};

// A calling form that implements nothing: it only has text boxes.
class PlainCaller : public Form {
 public:
  PlainCaller(FormHost& host, const QString& name, const QStringList& boxes) : Form(host, name) {
    for (const QString& b : boxes) addText(b);
  }
  QString text(const QString& box) const {
    auto* b = findChild<QLineEdit*>(box);
    return b ? b->text() : QStringLiteral("<no box>");
  }
};

// A Context with the data database and every form registered; callers of
// the look-ups are stood in by recording forms.
class LookupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
  }

  RecordingCaller* openRecordingCaller(const QString& name) {
    fx.ctx().forms().registerForm(name, [this, name] { return new RecordingCaller(fx.ctx(), name); });
    return static_cast<RecordingCaller*>(fx.ctx().forms().show(name));
  }

  PlainCaller* openPlainCaller(const QString& name, const QStringList& boxes) {
    fx.ctx().forms().registerForm(name, [this, name, boxes] { return new PlainCaller(fx.ctx(), name, boxes); });
    return static_cast<PlainCaller*>(fx.ctx().forms().show(name));
  }

  template <class F>
  F* open(const QString& name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(name));
  }

  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  // A key pressed as the user does: in the active window, on the field that
  // has the focus.
  static void key(QWidget* field, int k) { keyAsUser(field, k); }

  AppFixture fx;
  db::Database* data = nullptr;
};

}  // namespace orva::test
