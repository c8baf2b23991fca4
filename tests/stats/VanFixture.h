/*
 * Seeds one van's inventories, invoices and notes for 2012 and reads the outcome of a van stock
 * run in two ways. `workRows` shows the raw rows of `stati03` in the order they were written,
 * while `viewOf` picks one item's line out of the query that feeds the view. The seeding helpers
 * all insert through `add`, with company 1 and the year 2012 fixed. Headers carry the carrier and
 * lines do not, so a line reaches its van only through a header with the same number and, for
 * invoices and notes, the same series.
 */
#pragma once

#include <gtest/gtest.h>

#include <QVariantMap>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "stats/VanStock.h"
#include "stats/VanStockView.h"
#include "support/AppFixture.h"

namespace orva::stats::test_support {

// A data archive of company 1 with a van's documents of 2012: inventories,
// invoices (series "FA"), sale notes ("B1") and load notes ("B4").
class VanFixture : public ::testing::Test {
 protected:
  orva::test::AppFixture app;
  // Bound to the database that `app` opens, so `app` has to be declared, and thus constructed,
  // first.
  db::Database& data = app.withDataDb();

  void add(const char* table, const QVariantMap& row) {
    auto rs = db::Recordset::table(data, QString::fromLatin1(table), QString());
    rs.addNew();
    for (auto it = row.cbegin(); it != row.cend(); ++it) rs.setField(it.key(), it.value());
    ASSERT_TRUE(rs.update()) << table;
  }
  void item(const QString& code, double cost) {
    add("articoli", {{"codart", code}, {"desart", QStringLiteral("ART ") + code}, {"cofart", cost}});
  }
  // The year column is fixed at 2012 whatever the date says, so dates should stay within 2012 to
  // keep header and date in agreement.
  void inventory(int number, int carrier, const QDate& date) {
    add("invte", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtra", carrier}, {"dataor", date}});
  }
  // A counted line; its value is the quantity at 1 a piece.
  void counted(int number, int row, const QString& code, double quantity, const QVariant& cost = 2.0) {
    // The line amount equals the quantity while the unit cost is separate: 10 pieces store
    // `totrig` 10 and `costof` 2. A test that reads a value can thus tell which of the two columns
    // it came from.
    add("invmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", number}, {"bns", row}, {"tipmov", "AR"},
                  {"articoli", code}, {"descrizione", QStringLiteral("ART ") + code}, {"unitam", "PZ"},
                  {"quantita", quantity}, {"totrig", quantity}, {"costof", cost}});
  }
  void invoice(int number, int carrier, const QDate& date) {
    add("fatte", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtipdoc", "FA"}, {"codtra", carrier},
                  {"cliente", 5}, {"dataor", date}});
  }
  void invoiceLine(int number, int row, const QString& code, double quantity, const char* kind = "AR",
                   double total = 0) {
    // A `total` of 0 stands for "not given" and is replaced by quantity times the price 3, so 4
    // pieces store 12. Price 3, cost 2 and `cosmp` 1.5 differ on purpose of telling them apart in
    // a result.
    add("fatmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", "FA"}, {"bns", row},
                  {"tipmov", kind}, {"articoli", code}, {"descrizione", QStringLiteral("ART ") + code},
                  {"unitam", "PZ"}, {"quantita", quantity}, {"prezzo", 3}, {"totrig", total ? total : quantity * 3},
                  {"costof", 2}, {"cosmp", 1.5}});
  }
  // Series and flag have no defaults, since sale notes and load notes share this table; `noteLine`
  // must be given the same series as its header.
  void note(int number, const char* series, const char* flag, int carrier, const QDate& date) {
    add("bolte", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtipdoc", series}, {"flagfa", flag},
                  {"codtra", carrier}, {"cliente", 6}, {"dataor", date}});
  }
  void noteLine(int number, const char* series, int row, const QString& code, double quantity,
                const char* kind = "AR") {
    add("bolmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", series}, {"bns", row},
                  {"tipmov", kind}, {"articoli", code}, {"descrizione", QStringLiteral("ART ") + code},
                  {"unitam", "PZ"}, {"quantita", quantity}, {"prezzo", 3}, {"totrig", quantity * 3},
                  {"costof", 2}, {"cosmp", 1.5}});
  }

  // Covers the whole of 2012, from its first day to its last, for one carrier; a test narrows the
  // returned copy when it needs a shorter period.
  static VanSelection selection(int carrier = 1, bool stockControl = false) {
    VanSelection s;
    s.company = 1;
    s.year = 2012;
    s.carrier = carrier;
    s.from = dayNumber(QDate(2012, 1, 1));
    s.to = dayNumber(QDate(2012, 12, 31));
    s.stockControl = stockControl;
    return s;
  }

  // The work table's rows in the order written, a few fields each.
  QStringList workRows(const QString& fields = QStringLiteral(
                           "trim(codart), qtainv, qtacar, qtaven, qtagia, codtra, tipodoc, Numero, tipmov")) {
    QStringList out;
    // Sorting by `rowid` makes the sequence of the written rows part of what a test compares. Null
    // shows as an empty text here, so a missing value appears as two adjacent bars.
    for (auto rs = db::Recordset::query(data, QStringLiteral("SELECT %1 FROM stati03 ORDER BY rowid").arg(fields));
         !rs.eof(); rs.moveNext()) {
      QStringList values;
      for (int i = 0; i < rs.fieldCount(); ++i) values << rs.field(i).toString();
      out << values.join(u'|');
    }
    return out;
  }
  // An item's line of the van stock view: inventoried, loaded, sold, stock, value.
  QString viewOf(const QString& code) {
    for (auto rs = db::Recordset::query(data, vanStockQuery()); !rs.eof(); rs.moveNext()) {
      // The code is trimmed before comparing, so padding in the view does not hide the item; the
      // first match is returned and later ones are not looked at.
      if (rs.text(QStringLiteral("Codice")).trimmed() != code) continue;
      QStringList values;
      for (const char* f : {"Inventariato", "Caricato", "Venduto", "Giacenza", "Valore"})
        values << rs.field(QString::fromLatin1(f)).toString();
      return values.join(u'|');
    }
    // A word of its own keeps an item that the view does not list apart from one whose five fields
    // are empty, which would give "||||".
    return QStringLiteral("none");
  }
};

}  // namespace orva::stats::test_support
