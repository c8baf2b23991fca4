/*
 * Seeds a data archive with sales documents and reads back the statistics rows that a turnover run
 * writes to `stati01`. Each seeding helper turns its arguments into one column map and hands it to
 * `add`, which inserts a single row. A document is a header row plus line rows that agree on
 * company, year, number and series, so a test must repeat those values in both calls. The usual
 * order is items and documents first, then `lineState` on lines that already exist, then the run
 * with a `selection`, then `workRows`.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "stats/ItemTurnover.h"
#include "stats/MonthlyTurnover.h"
#include "support/AppFixture.h"

namespace orva::stats::test_support {

// A data archive of company 1 with sales invoices ("FA"), credit notes
// ("NC") and delivery notes ("BA") whose lines the turnover statistics sum.
class TurnoverFixture : public ::testing::Test {
 protected:
  // Must stay declared before `data`: members are initialised in declaration order, and `data` is
  // a reference obtained from this object.
  orva::test::AppFixture app;
  db::Database& data = app.withDataDb();

  // A derived fixture that overrides this has to call it, or its delivery notes refer to types
  // that have no `tipodoc` row.
  void SetUp() override {
    docType("DDTVEN", "S");
    docType("DDTNOSTAT", "N");
  }

  // A failed insert stops only this helper, because ASSERT returns from the function it stands in;
  // the test is marked failed but its body runs on.
  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  void docType(const char* code, const char* stati) { add("tipodoc", {{"coddoc", code}, {"stati", stati}}); }
  void item(const QString& code, const char* tipart) {
    add("articoli", {{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"tipart", tipart}});
  }
  // The year column is taken from the date, so an invoice dated 1 March 2012 gets `anno` 2012 and
  // its lines must be added with year 2012.
  void invoice(int number, const QDate& date, int customer = 5, const char* series = "FA",
               const char* type = "FATTIMM", int company = 1) {
    add("fatte", {{"codutente", company}, {"anno", date.year()}, {"numero", number}, {"codtipdoc", series},
                  {"tipodoc", type}, {"cliente", customer}, {"dataor", date}});
  }
  // Credit notes share the invoice table and differ in series and type; their lines therefore go
  // through `invoiceLine` with the series "NC".
  void creditNote(int number, const QDate& date, int customer = 5) {
    invoice(number, date, customer, "NC", "NCREDCLI");
  }
  // An item line: `total` is the line amount as stored, `cost` its
  // finished unit cost.
  void invoiceLine(int number, int year, int row, const QString& code, const QVariant& quantity,
                   const QVariant& total, const QVariant& cost, const char* series = "FA", const char* kind = "AR",
                   const char* group = "ALIMENTARI", int company = 1) {
    add("fatmo", {{"codute", company}, {"bannoc", year}, {"bnumer", number}, {"codtipdoc", series}, {"bns", row},
                  {"tipmov", kind}, {"articoli", code}, {"descrizione", QStringLiteral("ART ") + code},
                  {"unitam", "PZ"}, {"quantita", quantity}, {"totrig", total}, {"costof", cost},
                  {"desfor", "FORNITORE"}, {"desgru", group}});
  }
  void note(int number, const QDate& date, int customer = 5, const char* flag = "B", const char* type = "DDTVEN",
            const char* name = "ROSSI") {
    add("bolte", {{"codutente", 1}, {"anno", date.year()}, {"numero", number}, {"codtipdoc", "BA"},
                  {"tipodoc", type}, {"flagfa", flag}, {"cliente", customer}, {"dsccliente", name},
                  {"dataor", date}});
  }
  void noteLine(int number, int year, int row, const QString& code, const QVariant& quantity, const QVariant& total,
                const QVariant& cost, const char* group = "ALIMENTARI") {
    // The description starts with "NOTA " where an invoice line has "ART ", so the text in a
    // result row shows which kind of document supplied it.
    add("bolmo", {{"codute", 1}, {"bannoc", year}, {"bnumer", number}, {"codtipdoc", "BA"}, {"bns", row},
                  {"tipmov", "AR"}, {"articoli", code}, {"descrizione", QStringLiteral("NOTA ") + code},
                  {"unitam", "PZ"}, {"quantita", quantity}, {"totrig", total}, {"costof", cost},
                  {"desfor", "FORNITORE"}, {"desgru", group}});
  }

  // The state (`bflag1`) of a line already added.
  void lineState(const char* table, int number, int row, const char* state, const char* series = "FA") {
    // The table name is pasted in because SQL parameters can only stand for values. Neither year
    // nor company is in the condition, so equal numbers in two years change together; note lines
    // need the series "BA" passed in.
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE %1 SET bflag1 = ? WHERE bnumer = ? AND bns = ? AND codtipdoc = ?")
                              .arg(QString::fromLatin1(table)),
                          {QString::fromLatin1(state), number, row, QString::fromLatin1(series)}));
  }

  static TurnoverSelection selection(TurnoverDocuments documents = TurnoverDocuments::Both) {
    TurnoverSelection s;
    s.company = 1;
    s.documents = documents;
    return s;
  }

  // The statistics rows by code: the named fields, '|'-joined, Null as "-".
  QStringList workRows(const QString& fields = QStringLiteral("trim(codart), qua, valven, valcos")) {
    QStringList out;
    for (auto rs = db::Recordset::query(
             data, QStringLiteral("SELECT %1 FROM stati01 WHERE codcom IS NULL ORDER BY codart").arg(fields));
         !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i)
        values << (rs.field(i).isNull() ? QStringLiteral("-") : rs.field(i).toString());
      // Null becomes "-" because its plain text would be empty, just like an empty string: a row
      // with no `valven` reads "A|3|-|2".
      out << values.join(u'|');
    }
    return out;
  }
};

}  // namespace orva::stats::test_support
