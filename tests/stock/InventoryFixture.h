#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "stock/Inventory.h"
#include "stock/InventoryOpening.h"
#include "support/AppFixture.h"

namespace orva::stock::test_support {

// A data archive with the VAT codes 04, 10 and 20, the inventories'
// counter of company 1, series "IV", year 2012 at `ultnum` 11, and helpers
// to add rows and read figures back.
class InventoryFixture : public ::testing::Test {
 protected:
  InventoryFixture() = default;
  // The program's real modal boxes, which the test answers with keys.
  explicit InventoryFixture(orva::test::AppFixture::Boxes boxes)
      : app(QDate(2012, 4, 30), {QStringLiteral("HP-Ufficio"), QStringLiteral("Epson-Magazzino")}, boxes) {}

  orva::test::AppFixture app;
  db::Database& data = app.withDataDb();

  void SetUp() override {
    for (const auto& [code, rate] : {std::pair{"04", 4}, {"10", 10}, {"20", 20}, {"05", 5}})
      add("aliquote", {{"codali", code}, {"perce", rate}, {"dscaliquo", QStringLiteral("IVA %1%").arg(rate)}});
    add("numeri", {{"codutente", 1}, {"tipo", "IV"}, {"anno", 2012}, {"ultnum", 11}});
  }

  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  QVariant value(const QString& sql, const QVariantList& params = {}) { return data.scalar(sql, params); }
  double number(const QString& sql, const QVariantList& params = {}) { return value(sql, params).toDouble(); }

  documents::DocumentKey key(int number) const { return {1, 2012, number, QStringLiteral("IV")}; }

  // What the list hands the entry of inventory `number` of company 1,
  // year 2012, type "INVENTARIO"; the list it goes back to is the year's.
  InventoryOpening opening(int number, const InventoryKindRules& kind = kSingleItemsInventory) const {
    return {.key = key(number), .kind = &kind, .type = QStringLiteral("INVENTARIO"), .group = 0,
            .list = {.company = 1, .year = 2012}};
  }

  InventoryHeaderWrite header(int number, const InventoryKindRules& kind = kSingleItemsInventory,
                              int heldNumber = 0) const {
    InventoryHeaderWrite w;
    w.key = key(number);
    w.heldNumber = heldNumber;
    w.kind = &kind;
    w.date = QDate(2012, 4, 30);
    w.documentType = QStringLiteral("INVENTARIO");
    return w;
  }

  // The number an entry on inventory `number` holds a header under: its
  // own once stored, none before.
  int heldNumber(int number) {
    return this->number("SELECT COUNT(*) FROM invte WHERE numero = ?", {number}) > 0 ? number : 0;
  }

  InventoryLineResult line(int number, const QString& item, const QString& quantity, const QString& cost,
                           const QString& vat = QStringLiteral("20"), const QString& ean = {},
                           const InventoryKindRules& kind = kSingleItemsInventory, int takenBack = 0) {
    InventoryLineRequest r;
    r.header = header(number, kind, heldNumber(number));
    r.takenBack = takenBack;
    r.entry = {item, ean, QStringLiteral("riga ") + item, quantity, cost, vat, QStringLiteral("PZ")};
    return writeInventoryLine(data, r);
  }

  double item(const char* field, const QString& code) {
    return number(QStringLiteral("SELECT %1 FROM articoli WHERE codart = ?").arg(QString::fromLatin1(field)), {code});
  }
  double barcode(const char* field, const QString& code) {
    return number(QStringLiteral("SELECT %1 FROM codean WHERE eanare = ?").arg(QString::fromLatin1(field)), {code});
  }
  int ultnum() { return value(QStringLiteral("SELECT ultnum FROM numeri WHERE tipo = 'IV'")).toInt(); }
  // A trigger that refuses any write of `table` from the `after`-th on.
  void refuseWritesOf(const char* table, const char* what, int after = 0) {
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE trig_count (n INTEGER)")));
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO trig_count VALUES (0)")));
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_write BEFORE %1 ON %2 BEGIN "
                                         "UPDATE trig_count SET n = n + 1; "
                                         "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n FROM trig_count) > %3; END")
                              .arg(QString::fromLatin1(what), QString::fromLatin1(table))
                              .arg(after)));
  }
  // A picture of what an inventory run may change: items, barcodes, lines,
  // headers and counters.
  QString snapshot() {
    QString text;
    for (const char* sql : {"SELECT codart, qinv, qgia, valgia, cosmp, datainv FROM articoli ORDER BY codart",
                            "SELECT eanare, einv, egia, flagean FROM codean ORDER BY eanare",
                            "SELECT bnumer, bns, articoli, quantita, bflag1, totrig, regqgia FROM invmo ORDER BY bnumer, bns",
                            "SELECT numero, regis, totimp, totale FROM invte ORDER BY numero",
                            "SELECT tipo, ultnum FROM numeri ORDER BY tipo"}) {
      for (auto rs = db::Recordset::query(data, QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) text += rs.field(rs.fieldName(i)).toString() + u'|';
        text += u'\n';
      }
    }
    return text;
  }
};

}  // namespace orva::stock::test_support
