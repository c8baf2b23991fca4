/*
 * Fills the sales tables of a test database with agents, rates, invoices and delivery notes, and
 * reads back the rows of the work table stati03. Headers and lines are written by separate calls
 * and belong together only by company, year, number and series, so a test has to repeat the same
 * values in both. Nothing checks that a line has its header.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "stats/AgentStats.h"
#include "support/AppFixture.h"

namespace orva::stats::test_support {

// A data archive of company 1 with the agents' documents of 2012: invoices
// (series "FA"), credit notes ("NC", type "NCREDCLI") and delivery notes.
class AgentFixture : public ::testing::Test {
 protected:
  // Must stay declared before data, which is initialised from it.
  orva::test::AppFixture app;
  db::Database& data = app.withDataDb();

  // Adds one row and leaves the columns not named in the map unset. A refused row fails the test,
  // but the assertion returns only from this helper, so the calling test runs on.
  void put(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  void agent(int code, const char* name) { put("agenti", {{"codage", code}, {"dscagente", name}}); }
  void rate(int agentCode, const char* list, double percent) {
    put("provvigioni", {{"codage", agentCode}, {"codlis", list}, {"provvi", percent}});
  }
  // An invoice header; `series` "NC" makes it a credit note.
  void invoice(int number, int agentCode, int customer, const char* name, const char* list = "01",
               const QDate& date = QDate(2012, 3, 1), const char* series = "FA", int company = 1) {
    // Compared through QByteArray, as == on two char pointers would compare addresses. Any series
    // other than "NC" gives the type "FATTIMM".
    const bool credit = QByteArray(series) == "NC";
    put("fatte", {{"codutente", company}, {"anno", 2012}, {"numero", number}, {"codtipdoc", series},
                  {"tipodoc", credit ? "NCREDCLI" : "FATTIMM"}, {"agente", agentCode}, {"cliente", customer},
                  {"dsccliente", name}, {"codlis", list}, {"dataor", date}});
  }
  // A line; a null quantity, cost or total stays empty.
  void invoiceLine(int number, int row, const char* code, const QVariant& quantity, const QVariant& cost,
                   const QVariant& total, const char* kind = "AR", const char* series = "FA", int company = 1,
                   const QVariant& averageCost = {}) {
    // Lines of a credit note need series "NC" here too: with the default "FA" they would go to the
    // invoice of the same number.
    put("fatmo", {{"codute", company}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", series}, {"bns", row},
                  {"tipmov", kind}, {"articoli", code}, {"descrizione", QStringLiteral("ART %1").arg(code)},
                  {"quantita", quantity}, {"costof", cost}, {"cosmp", averageCost}, {"totrig", total}});
  }
  // The default date is a day later than that of invoice(), 2 March against 1 March.
  void note(int number, int agentCode, int customer, const char* name, const char* flag = "B",
            const char* series = "BA", const QDate& date = QDate(2012, 3, 2)) {
    put("bolte", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtipdoc", series}, {"flagfa", flag},
                  {"agente", agentCode}, {"cliente", customer}, {"dsccliente", name}, {"codlis", "01"},
                  {"dataor", date}});
  }
  // Series comes before kind here, the reverse of invoiceLine(). Both are plain strings, so
  // swapped arguments compile and only store the wrong values.
  void noteLine(int number, int row, const char* code, const QVariant& quantity, const QVariant& cost,
                const QVariant& total, const char* series = "BA", const char* kind = "AR") {
    put("bolmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", series}, {"bns", row},
                  {"tipmov", kind}, {"articoli", code}, {"descrizione", QStringLiteral("ART %1").arg(code)},
                  {"quantita", quantity}, {"costof", cost}, {"totrig", total}});
  }

  static AgentSelection oneAgent(int agentCode, bool invoices = true, bool notes = false, bool byItem = false) {
    AgentSelection s;
    s.company = 1;
    s.year = 2012;
    s.agent = agentCode;
    s.invoices = invoices;
    s.notes = notes;
    s.byItem = byItem;
    return s;
  }

  // The work table's rows in the order written, a few fields each.
  QStringList agentRows(const QString& fields) {
    // The field list is put into the SELECT as written, so SQL expressions work too. Each row
    // becomes one string: two fields holding 7 and 12 give "7|12".
    QStringList out;
    for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT %1 FROM stati03 ORDER BY rowid").arg(fields));
         !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i) values << rs.field(i).toString();
      out << values.join(u'|');
    }
    return out;
  }
};

}  // namespace orva::stats::test_support
