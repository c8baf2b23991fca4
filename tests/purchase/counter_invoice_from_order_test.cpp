/*
 * Checks that a counter-invoice made from a purchase order gets the right totals, and that the run
 * which makes it happens whole or not at all. The tests fill an order through the fixture, then
 * either ask counterInvoiceTotals for the figures alone or pass a request to makeCounterInvoice.
 * After a run they read the header, the lines, the order's marks, the item's stock and the number
 * counter back from the tables. The refusal tests compare a text snapshot from before the run with
 * one from after it, so whatever a test arranges has to be in place before the first snapshot.
 */
#include <functional>

#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/receipts_fixture.h"
#include "support/SecondUser.h"

namespace orva::purchase {
namespace {

using test::money;

class CounterInvoiceFromOrderTest : public test::ReceiptsFixture {
 protected:
  // Both counter helpers look under this series. It has to be the one makeCounterInvoice counts
  // in, or the counter checks would watch a row that never moves.
  static inline const QString kInvoiceSeries = QStringLiteral("AF");

  // Amounts go through the parser for typed text, so they are written with a decimal comma:
  // "12,50" gives 12.5.
  static Currency c(const char* text) { return parseTypedAmount(QString::fromLatin1(text)).value(); }

  // The order of the worked example: 1000,00 at 20; 200,00 at 04; 50,00 at
  // 20 given free; 30,00 at 20 as goods discount; received 10, 5, 2, 1.
  void addExampleOrder(int32_t number) {
    addOrder(number);
    addReceived(number, 1, "A", 10, 100, 1000, "20");
    addReceived(number, 2, "B", 5, 40, 200, "04");
    addReceived(number, 3, "C", 2, 25, 50, "20", "OM");
    addReceived(number, 4, "A", 1, 30, 30, "20", "SM");
  }
  // A complete request that should succeed on an open order. The charges keep their defaults, so a
  // test that needs expenses sets them itself. The supplier's number 314 is what the order must
  // show in numfa afterwards.
  CounterInvoiceFromOrder request(int32_t order, int32_t number) {
    CounterInvoiceFromOrder r;
    r.order = this->order(order);
    r.number = number;
    r.year = kYear;
    r.date = QDate(2012, 4, 25);
    r.supplierInvoice = 314;
    r.supplierYear = kYear;
    r.supplierDate = QDate(2012, 4, 24);
    r.causale = QStringLiteral("ACQUISTO");
    return r;
  }
  // An UPDATE changes only a row that exists, so the fixture must already hold the counter of this
  // company, series and year. A failed ASSERT leaves this helper but not the test that called it.
  void setInvoiceCounter(int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kInvoiceSeries, kYear}));
  }
  // A missing counter reads as -1, which no test expects, so it cannot pass for a counter at 0.
  int32_t invoiceCounter() {
    return documents::Numbering(data).lastNumber({kCompany, kInvoiceSeries, kYear}).value_or(-1);
  }
  // A column name cannot be bound as a parameter, so it is put into the SQL text; pass literals.
  // The row is found by number alone, without company or year, so a test must not store two
  // headers under one number.
  QVariant invoiceField(int32_t number, const QString& field) {
    return value(QStringLiteral("SELECT %1 FROM testaof WHERE numero = ?").arg(field), {number});
  }
  // Everything a refused or failed run must leave as it was.
  QString untouched() {
    // The order's marks are read for number 60, so tests using this snapshot must work on that
    // order. Headers and lines are counted, which shows added or removed rows but not changed
    // columns. The item states go in through one two-argument call, so a percent sign in the first
    // is not taken for a placeholder.
    return QStringLiteral("%1|%2|%3|%4|%5|%6")
        .arg(count("SELECT COUNT(*) FROM testaof"))
        .arg(count("SELECT COUNT(*) FROM ordinif"))
        .arg(invoiceCounter())
        .arg(value("SELECT fl1ts || '/' || fl3ts FROM testao WHERE numero = 60").toString())
        .arg(itemState("A"), itemState("B"));
  }
};

TEST_F(CounterInvoiceFromOrderTest, TotalsOfTheWorkedExample) {
  addExampleOrder(60);
  // The discounts of 10 and 5 % work in cascade and the expenses of 20 are added after them: 1000
  // x 0,90 x 0,95 = 855, plus 20 = 875 at 20 %. The "04" slot gets 200 x 0,855 = 171 and a tax of
  // 6,84.
  const CounterInvoiceTotals t =
      counterInvoiceTotals(data, order(60), {c("10"), c("5"), c("20"), Currency()});
  const auto& sale = t.summary.table.sale;
  EXPECT_EQ(sale[0].code, "20");
  EXPECT_EQ(money(sale[0].taxable), "875.0000");
  EXPECT_EQ(money(sale[0].tax), "175.0000");
  EXPECT_EQ(sale[1].code, "04");
  EXPECT_EQ(money(sale[1].taxable), "171.0000");
  EXPECT_EQ(money(sale[1].tax), "6.8400");
  // The free goods and the goods discount open no slot, although both carry a code.
  EXPECT_TRUE(sale[2].isFree());
  EXPECT_EQ(money(t.goods), "1200.0000");
  EXPECT_EQ(money(t.summary.taxable), "1046.0000");
  EXPECT_EQ(money(t.summary.tax), "181.8400");
  EXPECT_EQ(money(t.summary.total), "1227.8400");
  // Free goods 50 plus the goods 1200 less the taxable 1046.
  EXPECT_EQ(money(t.discount), "204.0000");
  // All four lines count here, 10 + 5 + 2 + 1, also the two whose amounts stay out of the goods.
  EXPECT_EQ(money(t.quantity), "18.0000");
}

TEST_F(CounterInvoiceFromOrderTest, TotalsEdgeCases) {
  struct Case {
    const char* name;
    const char* vat;
    const char* expenses;
    const char* rounding;
    const char* taxable;
    const char* tax;
    const char* total;
    const char* discount;
    const char* expensesCode = "";  // the company's transport code; none falls back on "20"
    const char* expensesSlot = "";  // the code of the slot the expenses join, and its figures
    const char* slotTaxable = "";
    const char* slotTax = "";
  } cases[] = {
      // The expenses lower the discount figure: they are in the taxable.
      {"expenses", "04", "10", "0", "110.0000", "6.0000", "116.0000", "-10.0000", "", "20", "10.0000", "2.0000"},
      // A code from 50 bears no tax; the expenses still open "20".
      {"untaxed", "55", "0", "0", "100.0000", "0.0000", "100.0000", "0.0000"},
      {"rounding", "04", "0", "0,50", "100.0000", "4.0000", "104.5000", "0.0000"},
      // The company's transport code, at its rate in the table.
      {"transport code", "04", "12,50", "0", "112.5000", "6.7500", "119.2500", "-12.5000", "22", "22", "12.5000",
       "2.7500"},
  };
  int32_t number = 70;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    addOrder(number);
    addReceived(number, 1, "A", 1, 100, 100, k.vat);
    // The charges are given by position: first discount, second discount, expenses, rounding. The
    // rounding goes into the total alone, so 100 + 4 + 0,50 gives 104,50 with the tax still at 4.
    CounterInvoiceCharges charges{Currency(), Currency(), c(k.expenses), c(k.rounding)};
    charges.expensesCode = QString::fromLatin1(k.expensesCode);
    const CounterInvoiceTotals t = counterInvoiceTotals(data, order(number), charges);
    EXPECT_EQ(money(t.summary.taxable), k.taxable);
    EXPECT_EQ(money(t.summary.tax), k.tax);
    EXPECT_EQ(money(t.summary.total), k.total);
    EXPECT_EQ(money(t.discount), k.discount);
    if (*k.expensesSlot) {
      // The goods' code opened slot 0, so the expenses, having another code, come next.
      const auto& slot = t.summary.table.sale[1];
      EXPECT_EQ(slot.code, k.expensesSlot);
      EXPECT_EQ(money(slot.taxable), k.slotTaxable);
      EXPECT_EQ(money(slot.tax), k.slotTax);
    }
    ++number;
  }
}

TEST_F(CounterInvoiceFromOrderTest, MakesHeaderReferenceAndReceivedLinesInOneRun) {
  addOrder(60);
  addReceived(60, 1, "A", 5, 2, 10, "04");
  addReceived(60, 2, "B", 0, 3, 0, "04");
  addReceived(60, 3, "C", 2, 4, 8, "22");
  // The two discounts differ so that the swap on the item shows: 10 and 5 on the line become 5 and
  // 10 there.
  ASSERT_TRUE(data.exec("UPDATE ordini SET sc1ord = 10, sc2ord = 5, sc3ord = 2 WHERE bns = 1"));
  setInvoiceCounter(8);
  CounterInvoiceFromOrder r = request(60, 9);
  r.charges.expenses = c("20");

  const CounterInvoiceResult made = makeCounterInvoice(data, r, kToday);
  ASSERT_EQ(made.outcome, CounterInvoiceOutcome::Made) << counterInvoiceMessage(made).toStdString();

  EXPECT_EQ(value("SELECT group_concat(bns || ':' || tipmov || ':' || TRIM(articoli), ',') FROM "
                  "(SELECT * FROM ordinif WHERE bnumer = 9 ORDER BY bns)")
                .toString(),
            "1:NO:0,2:AR:A,3:AR:C");
  EXPECT_EQ(value("SELECT descrizione FROM ordinif WHERE bnumer = 9 AND bns = 1").toString(),
            "Rif.Ordine nr. 60 Del 02/04/2012");
  EXPECT_EQ(value("SELECT commesso FROM ordinif WHERE bnumer = 9 AND bns = 2").toInt(), 1);
  // The header's slots are those of the stored lines, the expenses' "20"
  // after them.
  EXPECT_EQ(invoiceField(9, "iva01").toString(), "04");
  EXPECT_EQ(invoiceField(9, "imp01").toDouble(), 10.0);
  EXPECT_EQ(invoiceField(9, "iva02").toString(), "22");
  EXPECT_EQ(invoiceField(9, "iva03").toString(), "20");
  EXPECT_EQ(invoiceField(9, "imp03").toDouble(), 20.0);
  EXPECT_EQ(invoiceField(9, "ims03").toDouble(), 4.0);
  // An unused slot holds two blanks, not an empty text.
  EXPECT_EQ(invoiceField(9, "iva04").toString(), "  ");
  // 10 of A, 8 of C and 20 of expenses.
  EXPECT_EQ(invoiceField(9, "totimp").toDouble(), 38.0);
  EXPECT_EQ(invoiceField(9, "fl1ts").toString(), "E");
  EXPECT_EQ(invoiceField(9, "tipodoc").toString().trimmed(), "FATTACQIMM");
  EXPECT_EQ(invoiceCounter(), 9);
  EXPECT_EQ(orderField(60, "fl1ts").toString(), "E");
  EXPECT_EQ(orderField(60, "fl3ts").toString(), "F");
  EXPECT_EQ(orderField(60, "numfa").toInt(), 314);
  // The goods came in, the costs went to the item with the discounts crossed.
  EXPECT_EQ(itemMoney("A", "qgia"), "105.0000");
  EXPECT_EQ(itemMoney("A", "sc1art"), "5.0000");
  EXPECT_EQ(itemMoney("A", "sc2art"), "10.0000");
  EXPECT_EQ(itemMoney("B", "qgia"), "100.0000");
}

// Two clerks making the counter-invoices of two orders at once under the
// same typed number: the second, started while the first writes, is
// refused with its sentence and its order stays open.
TEST_F(CounterInvoiceFromOrderTest, TwoOrdersAtOnceUnderOneNumberNeverShareACounterInvoice) {
  addOrder(60);
  addReceived(60, 1, "A", 5, 2, 10, "04");
  addOrder(61);
  addReceived(61, 1, "B", 3, 4, 12, "04");
  setInvoiceCounter(8);
  CounterInvoiceResult mine, theirs;
  {
    // The second run works on its own connection, and is set off by the first one's insert into
    // testaof.
    test::SecondUserDuringInsert other(data, QStringLiteral("testaof"), [&](db::Database& own) {
      theirs = makeCounterInvoice(own, request(61, 9), kToday);
    });
    mine = makeCounterInvoice(data, request(60, 9), kToday);
    // The second run must have ended before theirs is read. The check on acted() then proves that
    // the two runs did meet; without it the test could pass with no second run at all.
    other.wait();
    ASSERT_TRUE(other.acted());
  }
  ASSERT_EQ(mine.outcome, CounterInvoiceOutcome::Made) << counterInvoiceMessage(mine).toStdString();
  EXPECT_EQ(theirs.outcome, CounterInvoiceOutcome::NumberUsed);
  EXPECT_EQ(value("SELECT group_concat(TRIM(articoli), ',') FROM (SELECT * FROM ordinif WHERE bnumer = 9 "
                  "AND tipmov = 'AR' ORDER BY bns)")
                .toString(),
            "A");
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof"), 1);
  EXPECT_EQ(orderField(60, "fl1ts").toString(), "E");
  EXPECT_NE(orderField(61, "fl1ts").toString(), "E");
  EXPECT_EQ(itemMoney("B", "qgia"), "100.0000");
  EXPECT_EQ(invoiceCounter(), 9);
}

TEST_F(CounterInvoiceFromOrderTest, TheReferenceNamesTheRecordedNote) {
  // The note's number comes with a trailing blank, which must not reach the text. With a note, its
  // date replaces the order's; without one, the order's number and date are used.
  EXPECT_EQ(counterInvoiceReference(QStringLiteral("B-77 "), QDate(2012, 4, 3), 60, QDate(2012, 4, 2)),
            "Rif.Bolla nr. B-77 Del 03/04/2012");
  EXPECT_EQ(counterInvoiceReference(QString(), QDate(), 60, QDate(2012, 4, 2)), "Rif.Ordine nr. 60 Del 02/04/2012");
}

TEST_F(CounterInvoiceFromOrderTest, ATypedNumberLowerThanTheCounterLeavesItAlone) {
  addOrder(60);
  addReceived(60, 1, "A", 5, 2, 10, "04");
  setInvoiceCounter(20);
  ASSERT_EQ(makeCounterInvoice(data, request(60, 9), kToday).outcome, CounterInvoiceOutcome::Made);
  // The counter is only ever raised by a typed number: 9 is below 20, so 20 stays.
  EXPECT_EQ(invoiceCounter(), 20);
}

TEST_F(CounterInvoiceFromOrderTest, RefusalsAndFailuresLeaveEverythingAsItWas) {
  addOrder(60);
  addReceived(60, 1, "A", 5, 2, 10, "04");
  addReceived(60, 2, "B", 3, 2, 6, "04");
  setInvoiceCounter(8);
  // A counter-invoice of another type already holds number 9.
  addRow("testaof", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 9}, {"tipodoc", "FATTACQDIFF"}});
  const QString before = untouched();

  struct Case {
    const char* name;
    std::function<void()> arrange;
    int32_t number;
    CounterInvoiceOutcome expected;
    const char* message;
    // The cases share order 60 and build on each other, so their order matters. The code '99' set
    // by one case is put back to "04" by the next, and the lines added there are deleted by the
    // last.
    const char* transportCode = "";  // the company's, for transport of 12,50
  } cases[] = {
      {"number used whatever the type", [] {}, 9, CounterInvoiceOutcome::NumberUsed, nullptr},
      {"transport code not in the VAT table", [] {}, 10, CounterInvoiceOutcome::UnknownVatCode,
       "Riga 0: il codice Iva '77'", "77"},
      {"unknown VAT code",
       [this] { ASSERT_TRUE(data.exec("UPDATE ordini SET iva = '99' WHERE bns = 2")); }, 10,
       CounterInvoiceOutcome::UnknownVatCode, "Riga 2: il codice Iva '99'"},
      {"eighth VAT code",
       [this] {
         ASSERT_TRUE(data.exec("UPDATE ordini SET iva = '04' WHERE bns = 2"));
         const char* codes[] = {"30", "31", "32", "33", "34", "35", "36"};
         int bns = 3;
         for (const char* code : codes) {
           addRow("aliquote", {{"codali", code}, {"perce", 1.0}});
           addReceived(60, bns++, "C", 1, 1, 1, QString::fromLatin1(code));
         }
       },
       10, CounterInvoiceOutcome::TooManyVatCodes, "Riga 9: il codice Iva '36'"},
      {"store refuses the order's marking",
       [this] {
         ASSERT_TRUE(data.exec("DELETE FROM ordini WHERE bns > 2"));
         // The run fails at the order itself, so a header or lines written before that point must
         // be gone again.
         refuseWrites("testao");
       },
       10, CounterInvoiceOutcome::Failed, nullptr},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    k.arrange();
    // Taken after arrange(), so that the comparison shows the run's changes and not the case's
    // own.
    const QString arranged = untouched();
    CounterInvoiceFromOrder r = request(60, k.number);
    if (*k.transportCode) {
      r.charges.expenses = c("12,50");
      r.charges.expensesCode = QString::fromLatin1(k.transportCode);
    }
    const CounterInvoiceResult result = makeCounterInvoice(data, r, kToday);
    EXPECT_EQ(result.outcome, k.expected);
    if (k.message) EXPECT_TRUE(counterInvoiceMessage(result).contains(QString::fromUtf8(k.message)))
                       << counterInvoiceMessage(result).toStdString();
    EXPECT_EQ(untouched(), arranged);
  }
  // The first field is the count of headers: the one holding number 9 was there to collide with.
  EXPECT_EQ(before.section(u'|', 0, 0), "1");
}

TEST_F(CounterInvoiceFromOrderTest, WithoutItsTypeNoNumberIsTaken) {
  addOrder(60);
  addReceived(60, 1, "A", 5, 2, 10, "04");
  setInvoiceCounter(8);
  ASSERT_TRUE(data.exec("DELETE FROM tipodoc WHERE coddoc = 'FATTACQIMM'"));
  const QString before = untouched();
  EXPECT_EQ(makeCounterInvoice(data, request(60, 9), kToday).outcome, CounterInvoiceOutcome::NoType);
  EXPECT_EQ(untouched(), before);
}

TEST_F(CounterInvoiceFromOrderTest, AFulfilledOrderIsRefused) {
  // "E" is the mark a made counter-invoice leaves on its order, so this one cannot be turned into
  // another.
  addOrder(60, "E", "B");
  addReceived(60, 1, "A", 5, 2, 10, "04");
  const QString before = untouched();
  EXPECT_EQ(makeCounterInvoice(data, request(60, 9), kToday).outcome, CounterInvoiceOutcome::Fulfilled);
  EXPECT_EQ(untouched(), before);
}

}  // namespace
}  // namespace orva::purchase
