#pragma once

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include "app/FormCatalog.h"
#include "app/company/StandardDocumentTypes.h"
#include "app/company/YearCounters.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/QueryPlan.h"
#include "support/StandInForm.h"

namespace orva::test {

// Adds a row to a declared table, fields by name.
inline void addRow(db::Database& data, const QString& table, const QVariantMap& row) {
  auto rs = db::Recordset::table(data, table, QString());
  rs.addNew();
  for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
  ASSERT_TRUE(rs.update()) << table.toStdString() << ": " << rs.lastError().toStdString();
}

// An item as other parts of the program leave it: the given fields, the
// table's defaults for the rest.
inline void addItem(db::Database& data, const QString& code, QVariantMap fields = {}) {
  fields.insert(QStringLiteral("codart"), code);
  addRow(data, QStringLiteral("articoli"), fields);
}

inline void addBarcode(db::Database& data, const QString& ean, const QString& item) {
  addRow(data, QStringLiteral("codean"),
         {{QStringLiteral("eanare"), ean}, {QStringLiteral("codare"), item}, {QStringLiteral("stato"), "B"}});
}

// A sale list whose `agcos` says whether saving an item writes its cost into the list.
inline void addSaleList(db::Database& data, const QString& code, const QString& agcos) {
  addRow(data, QStringLiteral("listini"),
         {{QStringLiteral("codlis"), code}, {QStringLiteral("dsclistino"), "LISTINO " + code},
          {QStringLiteral("agcos"), agcos}});
}

inline void addPriceRow(db::Database& data, const QString& list, const QString& item, double cost) {
  addRow(data, QStringLiteral("listi01"),
         {{QStringLiteral("codlis"), list}, {QStringLiteral("codart"), item}, {QStringLiteral("cofart"), cost},
          {QStringLiteral("desart"), "VECCHIA DESCRIZIONE"}});
}

// Tables of other parts of the program that may not be declared in this
// build: made here with the columns the item forms read.
inline void ensureSuppliers(db::Database& data) {
  ASSERT_TRUE(data.exec(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS fornitori (codfornitore INTEGER, dscfornitore TEXT COLLATE ORVA)")));
}

inline void addSupplier(db::Database& data, int code, const QString& name) {
  ensureSuppliers(data);
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO fornitori (codfornitore, dscfornitore) VALUES (?, ?)"),
                        {code, name}));
}

inline void addUnit(db::Database& data, const QString& code, const QString& description) {
  ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS unitam (coduni TEXT COLLATE ORVA, dscunita TEXT COLLATE ORVA)")));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO unitam (coduni, dscunita) VALUES (?, ?)"), {code, description}));
}

inline void addVat(db::Database& data, const QString& code, const QString& description) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO aliquote (codali, dscaliquo) VALUES (?, ?)"), {code, description}));
}

inline void addGroup(db::Database& data, int code, const QString& description) {
  addRow(data, QStringLiteral("gruppi"), {{QStringLiteral("codgru"), code}, {QStringLiteral("dscgruppo"), description}});
}

// Supplier-order lines, as far as the card's quantity on order reads them.
inline void addOrderLine(db::Database& data, const QString& item, const QVariant& ordered, const QVariant& received,
                         int company = 1, int year = 2012) {
  ASSERT_TRUE(data.exec(QStringLiteral(
      "CREATE TABLE IF NOT EXISTS ordini (codutente INTEGER, bannoc INTEGER, bnumer INTEGER, bns INTEGER, "
      "articoli TEXT COLLATE ORVA, quantita REAL, quanci REAL)")));
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, quantita, quanci) "
                                       "VALUES (?, ?, 1, 1, ?, ?, ?)"),
                        {company, year, item, ordered, received}));
}

// The item counter of company 1, year 2012: the standard document types
// name its series "AR".
inline void openItemCounter(db::Database& data, int last) {
  ASSERT_TRUE(app::seedStandardDocumentTypes(data));
  ASSERT_TRUE(app::createYearCounters(data, 1, 2012));
  ASSERT_TRUE(data.exec(QStringLiteral("UPDATE numeri SET ultnum = ? WHERE codutente = 1 AND anno = 2012 AND tipo = 'AR'"),
                        {last}));
}

inline QVariant itemCounter(db::Database& data) {
  return data.scalar(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = 1 AND anno = 2012 AND tipo = 'AR'"));
}

inline QVariant value(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params);
}

inline QVariant itemField(db::Database& data, const QString& code, const QString& field) {
  auto rs = db::Recordset::query(data, QStringLiteral("SELECT * FROM articoli WHERE codart = ?"), {code});
  return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(field);
}

inline int count(db::Database& data, const QString& table) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

// Company 1, year 2012, the data database and every form registered.
class ItemFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    fx.ws().codsoc = 1;
    fx.ws().annolav = 2012;
    registerForms(fx.ctx());
  }

  template <class F>
  F* show(const QString& name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(name));
  }

  // A form of a later part of the program, registered and shown.
  template <class F = StandInForm>
  F* standIn(const QString& name) {
    fx.ctx().forms().registerForm(name, [this, name] { return new F(fx.ctx(), name); });
    return static_cast<F*>(fx.ctx().forms().show(name));
  }

  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  AppFixture fx;
  db::Database* data = nullptr;
};

}  // namespace orva::test
