#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "stock/QuantityRecount.h"

namespace orva::stock {
namespace {

// Supplier documents of 2012 and 2011: what moved stock and what did not.
class QuantityRecountTest : public test_support::InventoryFixture {
 protected:
  void SetUp() override {
    InventoryFixture::SetUp();
    for (const auto& [type, stock] : {std::pair{"DDTFOR", "SI"}, {"FATTACQ", "SI"}, {"NOSTOCK", "NO"},
                                      {"FATTACQIMM", "SI"}, {"DDTVEN", "SI"}, {"FATTURA", "NO"}})
      add("tipodoc", {{"coddoc", type}, {"maga", stock}});
    // K1's purchase counter holds 99 that no document of 2012 backs; its
    // stock agrees with its counters (10 + 99 - 4 - 1).
    add("articoli", {{"codart", "K1"}, {"tipges", "M"}, {"qinv", 10}, {"qacq", 99}, {"qven", 4}, {"qres", 1},
                     {"qgia", 104}, {"cofart", 2.5}, {"valgia", 260}});
    add("articoli", {{"codart", "K2"}, {"tipges", "M"}, {"qacq", 7}, {"qgia", 7}, {"cofart", 1}, {"valgia", 7}});
    add("articoli", {{"codart", "K3"}, {"tipges", "D"}, {"qacq", 2}, {"qgia", 2}});
    add("codean", {{"eanare", "8000000000011"}, {"codare", "K1"}, {"einv", 1}, {"eacq", 50}, {"even", 2},
                   {"egia", 0}});
    // A note recorded on an order: counted, its received quantity.
    order("testao", "ordini", 1, "DDTFOR", {{"fl1ts", "E"}, {"fl2ts", "B"}}, {{"K1", 5, "8000000000011"}, {"K3", 4, ""}});
    // An order settled by a counter-invoice made from it: the invoice counts.
    order("testao", "ordini", 2, "DDTFOR", {{"fl1ts", "E"}, {"fl2ts", "O"}}, {{"K1", 100, ""}});
    order("testao", "ordini", 3, "DDTFOR", {{"fl1ts", " "}, {"fl2ts", "O"}}, {{"K1", 200, ""}});
    order("testao", "ordini", 4, "FATTACQIMM", {{"fl1ts", "E"}, {"fl2ts", "B"}}, {{"K1", 300, ""}});
    order("testao", "ordini", 5, "DDTFOR", {{"fl1ts", "E"}, {"fl2ts", "F"}}, {{"K2", 1.5, ""}}, 2011);
    // The lines keep the item code blank-padded, as the line writer stores it.
    order("testaof", "ordinif", 1, "FATTACQ", {}, {{"K1", 3, "8000000000011"}, {"K2             ", 0.25, ""}});
    order("testaof", "ordinif", 2, "NOSTOCK", {}, {{"K1", 400, ""}});
    // A counter-invoice line taken from a delivery note: the note counts.
    order("testaof", "ordinif", 3, "FATTACQ", {}, {{"K1", 500, ""}});
    ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ordinif SET numbol = 1, annobo = 2012 WHERE bnumer = 3")));
  }

  struct Line {
    const char* item;
    double received;
    const char* ean;
  };
  void order(const char* header, const char* lines, int number, const char* type, const QVariantMap& fields,
             const QList<Line>& rows, int year = 2012) {
    QVariantMap h{{"codutente", 1}, {"anno", year}, {"numero", number}, {"tipodoc", type},
                  {"dataor", QDate(year, 3, number)}};
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) h.insert(it.key(), it.value());
    add(header, h);
    int bns = 0;
    for (const Line& l : rows)
      add(lines, {{"codutente", 1}, {"bannoc", year}, {"bnumer", number}, {"bns", ++bns}, {"articoli", l.item},
                  {"eanrig", l.ean}, {"quantita", l.received * 2}, {"quanci", l.received}, {"tipmov", "AR"}});
  }
  QString counters() {
    QString text;
    for (const char* sql : {"SELECT codart, qinv, qacq, qven, qres, qgia, valgia FROM articoli ORDER BY codart",
                            "SELECT eanare, einv, eacq, even, egia FROM codean ORDER BY eanare"})
      for (auto rs = db::Recordset::query(data, QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) text += rs.field(i).toString() + u'|';
        text += u'\n';
      }
    return text;
  }
  RecountRequest request(const QString& item = {}) const {
    RecountRequest r;
    r.company = 1;
    r.year = 2012;
    r.from = QDate(2012, 1, 1);
    r.item = item;
    return r;
  }
};

// Receipts rebuilt from what moved stock, the stock and value moved by the
// change as a receipt moves them; with the year's counter-invoices every
// stock is count + receipts - sales - returns. A rerun changes nothing.
TEST_F(QuantityRecountTest, RebuildsTheReceiptsAndTheStockTheSameEachRun) {
  RecountResult done = recountQuantities(data, request());
  ASSERT_EQ(done.outcome, RecountResult::Outcome::Done) << data.lastError().toStdString();
  EXPECT_EQ(done.purchaseLines, 4);
  EXPECT_TRUE(done.stockRecomputed);
  const QList<std::tuple<const char*, const char*, double>> expected{
      {"K1", "qacq", 8}, {"K1", "qgia", 13}, {"K1", "valgia", 32.5}, {"K1", "qven", 4},
      {"K2", "qacq", 0.25}, {"K2", "qgia", 0.25}, {"K2", "valgia", 0.25},
      // Never stocked: its counters stand.
      {"K3", "qacq", 2}, {"K3", "qgia", 2},
  };
  for (const auto& [code, field, value] : expected)
    EXPECT_EQ(item(field, QString::fromLatin1(code)), value) << code << field;
  EXPECT_EQ(barcode("eacq", "8000000000011"), 8);
  EXPECT_EQ(barcode("egia", "8000000000011"), 7);

  const QString first = counters();
  ASSERT_EQ(recountQuantities(data, request()).outcome, RecountResult::Outcome::Done);
  EXPECT_EQ(counters(), first);
}

// A year without supplier documents changes nothing at all; a year with
// notes and no counter-invoices moves the stock only by the receipts'
// change; one item rebuilds only its receipts.
TEST_F(QuantityRecountTest, WhatTheYearsDocumentsLeaveToChange) {
  const QString before = counters();
  RecountRequest empty = request();
  empty.year = 2010;
  empty.from = QDate(2010, 1, 1);
  EXPECT_FALSE(yearHasSupplierDocuments(data, 1, 2010));
  EXPECT_EQ(recountQuantities(data, empty).outcome, RecountResult::Outcome::NoSupplierDocuments);
  EXPECT_EQ(counters(), before);

  ASSERT_EQ(recountQuantities(data, request(QStringLiteral("K2"))).outcome, RecountResult::Outcome::Done);
  EXPECT_EQ(item("qacq", "K2"), 0.25);
  EXPECT_EQ(item("qgia", "K2"), 0.25);
  EXPECT_EQ(item("qacq", "K1"), 99);
  EXPECT_EQ(item("qgia", "K1"), 104);

  RecountRequest notesOnly = request();
  notesOnly.year = 2011;
  notesOnly.from = QDate(2011, 1, 1);
  const RecountResult done = recountQuantities(data, notesOnly);
  ASSERT_EQ(done.outcome, RecountResult::Outcome::Done);
  EXPECT_FALSE(done.stockRecomputed);
  EXPECT_EQ(item("qacq", "K2"), 1.5);
  EXPECT_EQ(item("qgia", "K2"), 1.5);
  EXPECT_EQ(item("valgia", "K2"), 1.5);
  EXPECT_EQ(item("qacq", "K1"), 0);
  EXPECT_EQ(item("qgia", "K1"), 5);
  EXPECT_EQ(item("valgia", "K1"), 12.5);
  // The barcode gives back the receipts no 2011 document backs: 49 as the
  // run of 2012 left it (1 + 50 - 2), less 50.
  EXPECT_EQ(barcode("eacq", "8000000000011"), 0);
  EXPECT_EQ(barcode("egia", "8000000000011"), -1);
}

// The sales of the period are counted, notes still to invoice and
// invoices; the sold quantities stay as the sales left them.
TEST_F(QuantityRecountTest, SalesAreCountedAndMoveNothing) {
  const auto note = [&](int number, const char* state, const QDate& date) {
    add("bolte", {{"codutente", 1}, {"anno", 2012}, {"numero", number}, {"codtipdoc", "BO"}, {"tipodoc", "DDTVEN"},
                  {"flagfa", state}, {"dataor", date}});
    add("bolmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", number}, {"codtipdoc", "BO"}, {"bns", 1},
                  {"articoli", "K1"}, {"quantita", 2}});
  };
  note(1, "B", QDate(2012, 2, 1));
  note(2, "F", QDate(2012, 2, 2));
  note(3, "B", QDate(2012, 6, 1));
  add("fatte", {{"codutente", 1}, {"anno", 2012}, {"numero", 1}, {"codtipdoc", "FA"}, {"tipodoc", "FATTURA"},
                {"dataor", QDate(2012, 2, 5)}});
  add("fatmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", 1}, {"codtipdoc", "FA"}, {"bns", 1},
                {"articoli", "K1"}, {"quantita", 1}});
  RecountRequest r = request();
  r.sales = true;
  r.to = QDate(2012, 3, 31);
  const RecountResult done = recountQuantities(data, r);
  ASSERT_EQ(done.outcome, RecountResult::Outcome::Done);
  EXPECT_EQ(done.saleLines, 2);
  EXPECT_EQ(done.stockMovingSales, 1);
  EXPECT_EQ(item("qven", "K1"), 4);
  EXPECT_EQ(item("qgia", "K1"), 13);
}

TEST_F(QuantityRecountTest, AStopOrARefusedWriteChangesNothing) {
  const QString before = counters();
  int calls = 0;
  EXPECT_EQ(recountQuantities(data, request(), [&](int, int, const QString&) { return ++calls < 3; }).outcome,
            RecountResult::Outcome::Stopped);
  EXPECT_EQ(counters(), before);
  for (const char* table : {"articoli", "codean"}) {
    refuseWritesOf(table, "UPDATE", 1);
    EXPECT_EQ(recountQuantities(data, request()).outcome, RecountResult::Outcome::Failed) << table;
    EXPECT_EQ(counters(), before) << table;
    ASSERT_TRUE(data.exec(QStringLiteral("DROP TRIGGER refuse_write")));
    ASSERT_TRUE(data.exec(QStringLiteral("DROP TABLE trig_count")));
  }
}

}  // namespace
}  // namespace orva::stock
