#pragma once

#include <gtest/gtest.h>

#include <QHash>
#include <QStringList>

#include "card_fixture.h"
#include "items/pickgrids/PickedDocument.h"
#include "platform/forms/InPlaceGrid.h"

namespace orva::test {

// Company 1, year 2012, every form registered, and the document forms the
// pick grids bring back stood in by forms that count their loads and keep
// the document they are handed.
class PickGridsTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    for (const char* name : {"ven02", "ord02", "fat07"}) {
      const QString form = QString::fromLatin1(name);
      fx.ctx().forms().registerForm(form, [this, form] {
        ++loads[form];
        return new StandInOpenedOn<items::PickedDocument>(fx.ctx(), form);
      });
    }
  }

  WorkingState& ws() { return fx.ws(); }
  void exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(data->exec(sql, params)) << data->lastError().toStdString() << " in " << sql.toStdString();
  }
  ScriptedMessages& msgs() { return fx.msgs(); }

  void listRow(const QString& list, const QString& code, QVariantMap fields = {}) {
    fields.insert(QStringLiteral("codlis"), list);
    fields.insert(QStringLiteral("codart"), code);
    addRow(*data, QStringLiteral("listi01"), fields);
  }
  // The water of list "01": packs of 6 at 2,50 to the public (2,00 in the
  // list), 3 packs typed against it, 10 sold and 50 on hand.
  void waterRow(QVariantMap extra = {}) {
    QVariantMap fields{{"desart", "ACQUA MINERALE"}, {"umart", "PZ"}, {"imbart", 6}, {"przpub", 2.50},
                       {"przart", 2.00}, {"ivart", "10"}, {"desfor", "FONTI SPA"}, {"ea1art", "8000000000011"},
                       {"cofart", 1.20}, {"qven", 10}, {"qgia", 50}, {"Colli", 3}};
    fields.insert(extra);
    listRow(QStringLiteral("01"), QStringLiteral("A1"), fields);
  }
  void barcode(const QString& ean, const QString& item, QVariantMap fields = {}) {
    fields.insert(QStringLiteral("eanare"), ean);
    fields.insert(QStringLiteral("codare"), item);
    addRow(*data, QStringLiteral("codean"), fields);
  }
  // A line already in a document: table, company field, company, year,
  // number, line number.
  void line(const QString& table, const QString& companyField, int company, int year, int number, int bns) {
    addRow(*data, table,
           {{companyField, company}, {QStringLiteral("bannoc"), year}, {QStringLiteral("bnumer"), number},
            {QStringLiteral("bns"), bns}, {QStringLiteral("descrizione"), QStringLiteral("RIGA ESISTENTE")}});
  }

  // One field of one row, by a condition on the row.
  QVariant field(const QString& table, const QString& name, const QString& where, const QVariantList& params = {}) {
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(name, table, where), params);
    return rs.eof() ? QVariant(QStringLiteral("<no row>")) : rs.field(name);
  }
  QVariant listField(const QString& list, const QString& code, const QString& name) {
    return field(QStringLiteral("listi01"), name, QStringLiteral("codlis = ? AND codart = ?"), {list, code});
  }
  QVariant codeField(const QString& ean, const QString& name) {
    return field(QStringLiteral("codean"), name, QStringLiteral("eanare = ?"), {ean});
  }
  // The line numbers of a document, in order.
  QList<int> lineNumbers(const QString& table, const QString& companyField, int company, int year, int number) {
    QList<int> numbers;
    auto rs = db::Recordset::query(
        *data, QStringLiteral("SELECT bns FROM %1 WHERE %2 = ? AND bannoc = ? AND bnumer = ? ORDER BY bns").arg(table, companyField),
        {company, year, number});
    for (; !rs.eof(); rs.moveNext()) numbers << int(rs.number(QStringLiteral("bns")));
    return numbers;
  }

  // One field of every stored row a pick grid shows, top to bottom.
  static QStringList gridColumn(const InPlaceTableModel& model, const char* name) {
    QStringList shown;
    for (int r = 0; r < model.storedRows(); ++r) shown << model.index(r, model.fieldIndex(name)).data().toString();
    return shown;
  }

  // Every row of a table as text, in storage order: what "the table as it
  // was" means.
  QStringList snapshot(const QString& table) {
    QStringList rows;
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table));
    for (; !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i) {
        const QVariant v = rs.field(rs.fieldName(i));
        values << (v.isNull() || !v.isValid() ? QStringLiteral("<null>") : v.toString());
      }
      rows << values.join(u'|');
    }
    return rows;
  }
  QHash<QString, QStringList> snapshots(const QStringList& tables) {
    QHash<QString, QStringList> all;
    for (const QString& t : tables) all.insert(t, snapshot(t));
    return all;
  }

  // The database refuses the `nth` row added to `table` from now on.
  void failOnInsert(const QString& table, int nth) {
    const int before = count(*data, table);
    ASSERT_TRUE(data->exec(QStringLiteral("CREATE TRIGGER forced_failure BEFORE INSERT ON %1 "
                                          "WHEN (SELECT COUNT(*) FROM %1) >= %2 "
                                          "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                               .arg(table)
                               .arg(before + nth - 1)))
        << data->lastError().toStdString();
  }
  // The database refuses any change to `table` from now on.
  void failOnUpdate(const QString& table) {
    ASSERT_TRUE(data->exec(QStringLiteral("CREATE TRIGGER forced_update_failure BEFORE UPDATE ON %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'forced failure'); END")
                               .arg(table)))
        << data->lastError().toStdString();
  }

  QHash<QString, int> loads;
};

}  // namespace orva::test
