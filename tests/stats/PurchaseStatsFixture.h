/*
 * Stores counter-invoices, their lines, items and VAT rates for purchase statistics, and reads any
 * table back as plain strings for comparison. It can also make the database itself refuse inserts
 * from a chosen point, so that a test can see how the code behaves when a write fails halfway.
 * Rows for the test's own data should be stored before that is switched on, because they would be
 * counted as well.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "support/AppFixture.h"

namespace orva::stats::test_support {

// A data archive of company 1 with counter-invoices (`testaof`) and their
// lines (`ordinif`).
class PurchaseStatsFixture : public ::testing::Test {
 protected:
  orva::test::AppFixture app;
  db::Database& data = app.withDataDb();

  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  // A counter-invoice: registered on `dataor`, the supplier's invoice dated
  // `datafa` (none when invalid), its taxable total `totimp`.
  void counterInvoice(int number, int supplier, const QDate& datafa, const QVariant& totimp,
                      const QDate& dataor = QDate(2012, 6, 1), int company = 1, int year = 2012) {
    // The header's taxable total is the caller's figure and is not derived from the lines added
    // later.
    QVariantMap row{{"codutente", company}, {"anno", year},     {"numero", number},
                    {"dataor", dataor},     {"codfor", supplier}, {"dscfornitore", QStringLiteral("FORN %1").arg(supplier)},
                    {"totimp", totimp},     {"tipodoc", "FATTACQIMM"}};
    // Left out of the row rather than written as an invalid date, so the column keeps what a new
    // record gives it.
    if (datafa.isValid()) row.insert(QStringLiteral("datafa"), datafa);
    add("testaof", row);
  }
  struct Line {
    QString code;
    QVariant quantity, cost, total;
    // Only a code. The percentage has to be stored with vatRate() under the same code if the
    // statistics are to find one.
    QString vat = QStringLiteral("22");
    QVariant annobo = 0;
    // The quantity received (`quanci`); unset, all that was ordered came.
    QVariant received = {};
    QString goodsDiscount = {};  // `bflag2`: "SM", "OM", ...
  };
  void line(int number, int row, const Line& l, int company = 1, int year = 2012) {
    add("ordinif", {{"codutente", company},
                    {"bannoc", year},
                    {"bnumer", number},
                    {"bns", row},
                    {"articoli", l.code},
                    {"descrizione", QStringLiteral("DESC %1 %2").arg(l.code).arg(number)},
                    {"unitam", "PZ"},
                    {"desgru", "GRUPPO"},
                    {"quantita", l.quantity},
                    {"quanci", l.received.isValid() ? l.received : l.quantity},
                    {"bflag2", l.goodsDiscount},
                    {"costof", l.cost},
                    {"totrig", l.total},
                    {"iva", l.vat},
                    {"annobo", l.annobo},
                    {"tipmov", "AR"}});
  }
  void item(const QString& code, double averageCost) {
    add("articoli", {{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"cosmp", averageCost}});
  }
  void vatRate(const QString& code, double rate) { add("aliquote", {{"codali", code}, {"perce", rate}}); }

  // The rows of `table`, the fields given joined by "|", in `order`.
  QStringList rows(const QString& table, const QString& fields, const QString& order) {
    // Table, fields and order go into the SQL as given. The caller must name an order that tells
    // all rows apart, or the strings compared could come in any sequence.
    QStringList out;
    for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT %1 FROM %2 ORDER BY %3").arg(fields, table, order));
         !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i) values << rs.field(i).toString();
      out << values.join(u'|');
    }
    return out;
  }
  // Makes the `nth` insert into `table` (and every later one) fail.
  void refuseInsertsFrom(const char* table, int nth, const char* what = "INSERT") {
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS refusal_count (n INTEGER)")));
    // Emptied and set to 0 again at each call, so a count left by an earlier one does not matter.
    // All tables watched share this one counter.
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM refusal_count")));
    ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO refusal_count VALUES (0)")));
    // Counts rows before they are written. With nth 3 the first two pass; the third raises the
    // count to 3 and is refused. ABORT undoes that statement's own changes, the increment
    // included, so the count returns to 2 and the next row is refused in the same way. A rollback
    // of the whole transaction takes back the counts made in it as well. The trigger is named
    // after the table alone, so a table can be given only one.
    ASSERT_TRUE(data.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %2 ON %1 BEGIN "
                                         "UPDATE refusal_count SET n = n + 1; "
                                         "SELECT RAISE(ABORT, 'refused') WHERE (SELECT n FROM refusal_count) >= %3; END")
                              .arg(QString::fromLatin1(table), QString::fromLatin1(what))
                              .arg(nth)));
  }
};

}  // namespace orva::stats::test_support
