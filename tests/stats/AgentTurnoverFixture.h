/*
 * Builds invoices of sales agent 7 and counter-invoices of supplier agent 3, with their lines and
 * commission rates, and lists the document numbers that the turnover query finds. The two sides
 * use separate tables, while the ready-made selections share company 1 and year 2012. Totals in a
 * header are computed from the taxable amount given and not from the lines, so a test must make
 * the two agree where it matters.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "stats/AgentTurnover.h"
#include "support/AppFixture.h"

namespace orva::stats::test_support {

// A data archive of company 1 with documents of 2012 of the sales agent 7
// and of the supplier agent 3, and their commission rows.
class AgentTurnoverFixture : public ::testing::Test {
 public:
  orva::test::AppFixture app;
  db::Database& data = app.withDataDb();

  // The map's keys are the column names. A refused insert marks the test as failed and returns
  // from here only.
  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  // An invoice (or, by type, a credit note) of agent 7, series "FA".
  void invoice(int number, double taxable, const QString& list = QStringLiteral("01"),
               const QString& type = QStringLiteral("FATTIMM"), const QDate& date = QDate(2012, 3, 1),
               const QVariantMap& more = {}) {
    // VAT is a flat tenth: a taxable of 100 stores 10 of VAT and a total of about 110. As 1.1 has
    // no exact binary form, compare such totals with a tolerance.
    QVariantMap row{{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtipdoc", "FA"}, {"agente", 7},
                    {"cliente", 5}, {"dsccliente", "ROSSI SRL"}, {"dscsede", "SEDE"}, {"dataor", date},
                    {"totimp", taxable}, {"totiva", taxable / 10}, {"totale", taxable * 1.1}, {"tipodoc", type},
                    {"codlis", list}};
    // Applied last, and insert() replaces a key already there, so `more` can override any default,
    // for instance the agent or the customer.
    for (auto it = more.cbegin(); it != more.cend(); ++it) row.insert(it.key(), it.value());
    add("fatte", row);
  }
  void line(int number, int row, const QString& item, double total, double cost = 0, double quantity = 1,
            const char* kind = "AR", const char* series = "FA", int company = 1) {
    // The line repeats the header's company, number and series; without them it belongs to no
    // invoice.
    add("fatmo", {{"codute", company}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", series}, {"bns", row},
                  {"tipmov", kind}, {"articoli", item}, {"quantita", quantity}, {"totrig", total},
                  {"costof", cost}});
  }
  void listRate(const char* list, double percent, int agent = 7, const char* table = "provvigioni") {
    add(table, {{"codage", agent}, {"codlis", list}, {"provvi", percent}});
  }
  void itemRate(const char* list, const QString& item, double percent, int agent = 7,
                const char* table = "provviart") {
    // Item codes in the rate table are padded with blanks to 15 characters, so "A1" gets 13, while
    // line() stores the code as given. Longer codes are not cut.
    add(table, {{"codage", agent}, {"codlis", list}, {"codart", item.leftJustified(15, u' ')}, {"pro1", percent}});
  }
  // A counter-invoice of supplier agent 3.
  void counterInvoice(int number, double taxable, const QString& list = QStringLiteral("F1"), int company = 1) {
    add("testaof", {{"codutente", company}, {"anno", 2012}, {"numero", number}, {"agente", 3}, {"codfor", 9},
                    {"dscfornitore", "GROSSISTA SPA"}, {"dataor", QDate(2012, 3, 2)}, {"totimp", taxable},
                    {"totiva", taxable / 10}, {"totale", taxable * 1.1}, {"tipodoc", "FATTACQIMM"}, {"codlis", list}});
  }
  void counterLine(int number, int row, const QString& item, double total, double cost = 0, double quantity = 1,
                   int company = 1) {
    // These lines carry no series: company, year and number alone tie them to their header in
    // testaof.
    add("ordinif", {{"codutente", company}, {"bannoc", 2012}, {"bnumer", number}, {"bns", row}, {"tipmov", "AR"},
                    {"articoli", item}, {"quantita", quantity}, {"totrig", total}, {"costof", cost}});
  }

  static AgentTurnoverSelection sales() {
    AgentTurnoverSelection s;
    s.company = 1;
    s.year = 2012;
    s.agent = 7;
    return s;
  }
  static AgentTurnoverSelection supplier() {
    // Starts from the sales selection, so company and year stay the same on both sides and only
    // the side and the agent differ.
    AgentTurnoverSelection s = sales();
    s.side = AgentSide::Supplier;
    s.agent = 3;
    return s;
  }
  // The numbers the list shows for `s`, in its order.
  QStringList listed(const AgentTurnoverSelection& s) {
    const AgentTurnoverQuery q = agentTurnoverQuery(s);
    QStringList out;
    // Runs the query exactly as built, with its own parameters, so the order of the result is the
    // one the SQL asks for.
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      out << rs.text(QStringLiteral("Numero"));
    return out;
  }
};

}  // namespace orva::stats::test_support
