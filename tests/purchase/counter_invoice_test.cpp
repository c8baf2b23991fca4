/*
 * Checks the life of a counter-invoice: its header is saved, lines are written and deleted, totals
 * are confirmed, and the document is blocked or deleted. Each test puts rows straight into the
 * tables through the fixture, calls one of the functions under test and reads the tables back.
 * Where a call must change nothing, the text from fileState() is compared before and after. The
 * counter, the stock and the marks on the orders are shared by these functions, so many tests
 * check that a step moves them once and only when it should. One test runs two writers on separate
 * connections.
 */
#include <functional>
#include <thread>

#include "documents/NumberedHeader.h"
#include "platform/db/Database.h"
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/CounterInvoiceConfirmation.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/CounterInvoiceLineWrite.h"
#include "purchase/notes/ReceivedLineWrite.h"
#include "stats/AgentTurnover.h"

namespace orva::purchase {
namespace {

using test::money;

class CounterInvoiceTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    // The base SetUp comes first, since these rows go into the database it prepares. Code 41 has a
    // rate of 4 in the table on purpose: the confirmation tests expect 41,00 of tax on 100, so the
    // confirmation takes the rate from the code's digits and not from perce.
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
    addRow("aliquote", {{"codali", "41"}, {"perce", 4.0}, {"dscaliquo", "IVA 4% ALTRA"}});
  }
  static Currency c(const char* text) { return parseTypedAmount(QString::fromLatin1(text)).value(); }
  // Here the expenses come first, then the two discounts, then a rounding of zero. That is not the
  // order of the charges used when a counter-invoice is made from an order, so the values cannot
  // be copied from one list to the other.
  ConfirmationTotals totals(int32_t number, const char* expenses, const char* d1, const char* d2,
                            const QString& code = QStringLiteral("22")) {
    return confirmationTotals(data, invoiceKey(number), {c(expenses), c(d1), c(d2), Currency(), code});
  }
  // A request that confirms any open counter-invoice with known codes. The supplier's number is
  // text, as typed, so that a test can pass one that is no number. Discounts, expenses and
  // rounding stay at their defaults until a test sets them.
  CounterInvoiceConfirmation confirmation(int32_t number) {
    CounterInvoiceConfirmation r;
    r.key = invoiceKey(number);
    r.type = QStringLiteral("FATTACQIMM");
    r.supplier = 7;
    r.supplierName = QStringLiteral("FORNITURE ALIMENTARI");
    r.supplierNumber = QStringLiteral("314");
    r.supplierYear = kYear;
    r.supplierDate = QDate(2012, 4, 24);
    r.causale = QStringLiteral("ACQUISTO");
    r.charges.expensesCode = QStringLiteral("22");
    return r;
  }
};

TEST_F(CounterInvoiceTest, ConfirmationTotalsTakeTheExpensesBeforeTheDiscountsAndRoundEachSlotsTax) {
  struct Case {
    const char* what;
    double amount;
    const char* code;
    const char* expenses;
    const char* d1;
    const char* d2;
    const char* slot;  // the first slot's code
    // The expenses join the goods before the discounts: (100 + 10) x 0,90 = 99, with 21,78 of tax
    // and a discount of 110 - 99 = 11. In the second case 10 % of 1,25 is 0,125, which goes to the
    // even cent, 0,12, and not to 0,13. In cascade, 100 x 0,90 x 0,95 leaves 85,50, where adding
    // the percentages would leave 85.
    std::string taxable, tax, goods, discount, total;
  } cases[] = {
      {"expenses at 22 join the slot, then 10 %", 100, "22", "10", "10", "0", "22", "99.0000", "21.7800", "100.0000",
       "11.0000", "120.7800"},
      {"a slot's tax to cents, halves to even", 1.25, "10", "0", "0", "0", "10", "1.2500", "0.1200", "1.2500",
       "0.0000", "1.3700"},
      {"two discounts in cascade", 100, "22", "0", "10", "5", "22", "85.5000", "18.8100", "100.0000", "14.5000",
       "104.3100"},
      {"the code 4 alone reads 04", 100, "4", "0", "0", "0", "04", "100.0000", "4.0000", "100.0000", "0.0000",
       "104.0000"},
      {"41 keeps its own slot", 100, "41", "0", "0", "0", "41", "100.0000", "41.0000", "100.0000", "0.0000",
       "141.0000"},
  };
  int32_t number = 20;
  for (const Case& k : cases) {
    // Each case has a counter-invoice of its own, so lines of an earlier case cannot enter the
    // sums.
    addInvoice(number);
    addInvoiceLine(number, 1, "A", 1, 1, k.amount, k.amount, QString::fromLatin1(k.code));
    const ConfirmationTotals t = totals(number, k.expenses, k.d1, k.d2);
    const documents::VatSlot& slot = t.summary.table.sale[0];
    EXPECT_EQ(slot.code, QString::fromLatin1(k.slot)) << k.what;
    EXPECT_EQ(money(slot.taxable), k.taxable) << k.what;
    EXPECT_EQ(money(slot.tax), k.tax) << k.what;
    EXPECT_EQ(money(t.goods), k.goods) << k.what;
    EXPECT_EQ(money(t.discount), k.discount) << k.what;
    EXPECT_EQ(money(t.summary.total), k.total) << k.what;
    // Confirmed in this field means that no line was refused.
    EXPECT_EQ(t.refusal, ConfirmationOutcome::Confirmed) << k.what;
    ++number;
  }
}

TEST_F(CounterInvoiceTest, TheExpensesJoinTheSlotOfTheTransportCodeAndFreeGoodsCountOnlyInTheDiscount) {
  addInvoice(30);
  addInvoiceLine(30, 1, "A", 1, 1, 50, 50, "04");
  addInvoiceLine(30, 2, "B", 1, 1, 80, 80, "10");
  // The 30 given free appears in the discount figure and the 10 of goods discount in no amount at
  // all. The expenses count on both sides, so the discount is 30 + (130 + 20 - 150) = 30.
  addInvoiceLine(30, 3, "C", 1, 1, 30, 30, "22", "OM");
  addInvoiceLine(30, 4, "A", 2, 2, 5, 10, "22", "SM");
  const ConfirmationTotals t = totals(30, "20", "0", "0", QStringLiteral("10"));
  EXPECT_EQ(t.summary.table.sale[1].code, QStringLiteral("10"));
  // 80 of goods and 20 of expenses, both under code 10.
  EXPECT_EQ(money(t.summary.table.sale[1].taxable), "100.0000");
  EXPECT_TRUE(t.summary.table.sale[2].isFree()) << "no slot of its own for the expenses nor for free goods";
  EXPECT_EQ(money(t.discount), "30.0000");
  // 1 + 1 + 1 + 2: the free goods and the goods discount do count as pieces.
  EXPECT_EQ(money(t.quantity), "5.0000");
}

TEST_F(CounterInvoiceTest, AnUnknownOrAnEighthCodeStopsTheConfirmationNamingItsLine) {
  addInvoice(40);
  addInvoiceLine(40, 1, "A", 1, 1, 10, 10, "22");
  addInvoiceLine(40, 2, "B", 1, 1, 10, 10, "33");
  const QString before = fileState();
  ConfirmationResult r = confirmCounterInvoice(data, confirmation(40));
  EXPECT_EQ(r.outcome, ConfirmationOutcome::UnknownVatCode);
  EXPECT_EQ(r.line, 2);
  EXPECT_EQ(r.code, QStringLiteral("33"));
  EXPECT_EQ(fileState(), before);

  addInvoice(41);
  // Eight codes, all put in the table, so that the limit of seven is what stops the confirmation
  // and not an unknown code. Seven lines fill the slots and the eighth is named.
  const char* codes[] = {"01", "02", "03", "05", "06", "07", "08", "09"};
  for (int k = 0; k < 8; ++k) {
    addRow("aliquote", {{"codali", codes[k]}, {"perce", 1.0}, {"dscaliquo", "X"}});
    addInvoiceLine(41, k + 1, "A", 1, 1, 10, 10, QString::fromLatin1(codes[k]));
  }
  r = confirmCounterInvoice(data, confirmation(41));
  EXPECT_EQ(r.outcome, ConfirmationOutcome::TooManyVatCodes);
  EXPECT_EQ(r.line, 8);
  EXPECT_EQ(r.code, QStringLiteral("09"));
  EXPECT_EQ(confirmationMessage(r),
            QStringLiteral("ATTENZIONE !!!! Riga 8: il codice Iva '09' supera i sette codici Iva del documento. "
                           "Controfattura non confermata ..."));
}

TEST_F(CounterInvoiceTest, TheConfirmationStoresEverySlotWithItsTaxAndMarksTheHeader) {
  addInvoice(50);
  const char* codes[] = {"22", "04", "10", "20", "41", "55"};
  // Slots are filled in the order of the lines, so the code at position k is stored in the columns
  // numbered k + 1: "20" goes to iva04, imp04 and ims04.
  for (int k = 0; k < 6; ++k) addInvoiceLine(50, k + 1, "A", 1, 1, 100, 100, QString::fromLatin1(codes[k]));
  CounterInvoiceConfirmation r = confirmation(50);
  // The rounding belongs to no slot and shows only in the total.
  r.charges.rounding = c("0,02");
  ASSERT_EQ(confirmCounterInvoice(data, r).outcome, ConfirmationOutcome::Confirmed);
  EXPECT_EQ(invoiceField(50, "fl1ts").toString(), "E");
  EXPECT_EQ(invoiceField(50, "fl2ts").toString(), "F");
  EXPECT_EQ(invoiceField(50, "numfa").toInt(), 314);
  EXPECT_EQ(invoiceField(50, "iva04").toString(), "20");
  EXPECT_DOUBLE_EQ(invoiceField(50, "ims04").toDouble(), 20.0);
  EXPECT_DOUBLE_EQ(invoiceField(50, "ims05").toDouble(), 41.0);
  EXPECT_EQ(invoiceField(50, "iva06").toString(), "55");
  EXPECT_DOUBLE_EQ(invoiceField(50, "imp06").toDouble(), 100.0);
  EXPECT_DOUBLE_EQ(invoiceField(50, "ims06").toDouble(), 0.0) << "a code of 50 or more bears no tax";
  // 600 + 22 + 4 + 10 + 20 + 41 + 0,02
  EXPECT_DOUBLE_EQ(invoiceField(50, "totale").toDouble(), 697.02);
}

TEST_F(CounterInvoiceTest, ARefusedOrFailedConfirmationWritesNothing) {
  // "T" in fl1ts is the state that locks a counter-invoice. Number 60 has a line with a known
  // code, so nothing but the lock can stop it.
  addInvoice(60, "T");
  addInvoiceLine(60, 1, "A", 1, 1, 10, 10, "22");
  addInvoice(61);
  addInvoiceLine(61, 1, "A", 1, 1, 10, 10, "22");
  const QString before = fileState();
  struct Case {
    const char* what;
    int32_t number;
    const char* supplierNumber;
    ConfirmationOutcome outcome;
  } cases[] = {
      {"handed to accounting", 60, "314", ConfirmationOutcome::Locked},
      {"no header", 62, "314", ConfirmationOutcome::NoHeader},
      {"a number that is no number", 61, "12A", ConfirmationOutcome::NotNumeric},
  };
  for (const Case& k : cases) {
    CounterInvoiceConfirmation r = confirmation(k.number);
    r.supplierNumber = QString::fromLatin1(k.supplierNumber);
    EXPECT_EQ(confirmCounterInvoice(data, r).outcome, k.outcome) << k.what;
    EXPECT_EQ(fileState(), before) << k.what;
  }
  // Until here a check refused the request; now the request is good and the store turns the header
  // down. The outcome has to be Failed, with the file as it was.
  refuseWrites("testaof");
  EXPECT_EQ(confirmCounterInvoice(data, confirmation(61)).outcome, ConfirmationOutcome::Failed);
  EXPECT_EQ(fileState(), before);
}

TEST_F(CounterInvoiceTest, TheEntryTotalsPriceOrderedAndReceivedQuantitiesAndTaxNoCodeFrom50) {
  struct Case {
    const char* code;
    std::string received, receivedTax, ordered, orderedTax;
  } cases[] = {
      {"20", "30.0000", "6.0000", "50.0000", "10.0000"},
      {"04", "30.0000", "1.2000", "50.0000", "2.0000"},
      {"74", "30.0000", "0.0000", "50.0000", "0.0000"},
  };
  int32_t number = 70;
  for (const Case& k : cases) {
    addInvoice(number);
    // The reference line carries 9 pieces and 900 on purpose: if it were counted, every figure
    // below would be wrong.
    addInvoiceLine(number, 1, " Rif.Bolla nr. 1", 9, 9, 100, 900, "20");
    // 5 ordered and 3 received at 10 each. The received side is 30 and the ordered side 50, each
    // with its own tax: at code 20 that is 6 and 10. Code 74 keeps both taxables but gives no tax.
    addInvoiceLine(number, 2, "A", 5, 3, 10, 30, QString::fromLatin1(k.code));
    const CounterInvoiceEntryTotals t = counterInvoiceEntryTotals(data, invoiceKey(number));
    EXPECT_EQ(money(t.receivedVat.taxable), k.received) << k.code;
    EXPECT_EQ(money(t.receivedVat.tax), k.receivedTax) << k.code;
    EXPECT_EQ(money(t.orderedVat.taxable), k.ordered) << k.code;
    EXPECT_EQ(money(t.orderedVat.tax), k.orderedTax) << k.code;
    EXPECT_EQ(money(t.received), "3.0000") << "text lines count nothing";
    EXPECT_EQ(money(t.ordered), "5.0000");
    ++number;
  }
}

TEST_F(CounterInvoiceTest, ANewHeaderOnlyRaisesTheCounterAndASecondSaveKeepsNumberAndDate) {
  setInvoiceCounter(7);
  // The 0 after the key is the held number and means that the form has no saved header yet. Number
  // 5 is free but below the counter, so the header is created and the counter stays at 7.
  CounterInvoiceHeaderRequest r{invoiceKey(5), 0, 7, QStringLiteral("FORNITURE"), QStringLiteral("FATTACQIMM"),
                                QDate(2012, 5, 2)};
  EXPECT_EQ(saveCounterInvoiceHeader(data, r), CounterInvoiceHeaderOutcome::Created);
  EXPECT_EQ(invoiceCounter(), 7);
  r.key = invoiceKey(10);
  EXPECT_EQ(saveCounterInvoiceHeader(data, r), CounterInvoiceHeaderOutcome::Created);
  EXPECT_EQ(invoiceCounter(), 10);
  // Puts a value in rifor so that the rewrite below can be seen to empty it.
  ASSERT_TRUE(data.exec("UPDATE testaof SET rifor = 'X' WHERE numero = 10"));
  // With the held number equal to the key's, the save rewrites header 10 instead of refusing the
  // number as used. The later date in today must not replace the first one in dataor.
  r.heldNumber = 10;
  r.supplier = 8;
  r.today = QDate(2012, 6, 1);
  EXPECT_EQ(saveCounterInvoiceHeader(data, r), CounterInvoiceHeaderOutcome::Rewritten);
  EXPECT_EQ(invoiceField(10, "codfor").toInt(), 8);
  EXPECT_EQ(invoiceField(10, "dataor").toDate(), QDate(2012, 5, 2));
  EXPECT_EQ(invoiceField(10, "rifor").toString(), "");
  r.supplier = 0;
  EXPECT_EQ(saveCounterInvoiceHeader(data, r), CounterInvoiceHeaderOutcome::NoSupplier);
}

// A new counter-invoice never takes a number another one has, and never
// names a supplier that is not on file: nothing is written.
TEST_F(CounterInvoiceTest, AUsedNumberOrAnUnknownSupplierIsRefusedAndChangesNothing) {
  setInvoiceCounter(4);
  addInvoice(5);
  addInvoice(6);
  const QString before = fileState();
  struct Case {
    const char* name;
    // A held number different from the wanted one does not give a right to it: a form holding 6
    // may not take 5. In the last case number 6 is used as well, so the outcome also shows that an
    // unknown supplier is reported ahead of a used number.
    int32_t number, held, supplier;
    CounterInvoiceHeaderOutcome outcome;
  } cases[] = {
      {"a new one under a used number", 5, 0, 8, CounterInvoiceHeaderOutcome::NumberUsed},
      {"another's number from a held one", 5, 6, 8, CounterInvoiceHeaderOutcome::NumberUsed},
      {"a supplier not on file", 6, 0, 99, CounterInvoiceHeaderOutcome::UnknownSupplier},
  };
  for (const Case& c : cases) {
    // Inside this loop c is the case and hides the fixture's function for amounts.
    SCOPED_TRACE(c.name);
    const CounterInvoiceHeaderRequest r{invoiceKey(c.number), c.held, c.supplier, QStringLiteral("X"),
                                        QStringLiteral("FATTACQIMM"), kToday};
    EXPECT_EQ(saveCounterInvoiceHeader(data, r), c.outcome);
    EXPECT_EQ(fileState(), before);
    EXPECT_EQ(invoiceField(5, "codfor").toInt(), 7) << "counter-invoice 5 stays its supplier's";
  }
}

// A counter-invoice the program makes carries its supplier's agent, on
// either path: the header saved by the entry (again when the supplier
// changes) and the counter-invoice made from an order. A supplier without
// an agent gives none.
TEST_F(CounterInvoiceTest, ACounterInvoiceCarriesItsSuppliersAgent) {
  ASSERT_TRUE(data.exec("UPDATE fornitori SET agefor = 3 WHERE codfornitore = 7"));
  // An agent of 0 on the supplier has to arrive as Null on the header. A stored 0 would read as
  // "0" and fail the comparison with the empty text.
  ASSERT_TRUE(data.exec("UPDATE fornitori SET agefor = 0 WHERE codfornitore = 8"));
  addOrder(60);
  addReceived(60, 1, "A", 10, 1.5, 15, "20");
  const auto fromOrder = [this](int32_t number) {
    CounterInvoiceFromOrder r;
    r.order = order(60);
    r.number = number;
    r.year = kYear;
    r.date = kToday;
    r.supplierInvoice = 9;
    r.supplierYear = kYear;
    r.supplierDate = kToday;
    return makeCounterInvoice(data, r, kToday).outcome == CounterInvoiceOutcome::Made;
  };
  // Created and Rewritten both count as success, because the same number is saved first as new and
  // then as held.
  const auto entry = [this](int32_t number, int32_t held, int32_t supplier) {
    const CounterInvoiceHeaderRequest r{invoiceKey(number), held, supplier, QStringLiteral("X"),
                                        QStringLiteral("FATTACQIMM"), kToday};
    const CounterInvoiceHeaderOutcome o = saveCounterInvoiceHeader(data, r);
    return o == CounterInvoiceHeaderOutcome::Created || o == CounterInvoiceHeaderOutcome::Rewritten;
  };
  // The cases run in this order for a reason: the second one rewrites the header made by the
  // first.
  struct Case {
    const char* what;
    std::function<bool()> make;
    int32_t number;
    const char* agent;  // as text: Null is empty
  } cases[] = {
      {"the entry's new header", [&] { return entry(11, 0, 7); }, 11, "3"},
      {"the same header given a supplier without one", [&] { return entry(11, 11, 8); }, 11, ""},
      {"made from the order", [&] { return fromOrder(12); }, 12, "3"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(c.make()) << c.what;
    EXPECT_EQ(invoiceField(c.number, "agente").toString(), QString::fromLatin1(c.agent)) << c.what;
  }
  // The supplier agents' turnover counts the one that carries agent 3.
  stats::AgentTurnoverSelection turnover;
  // Number 11 lost the agent when its supplier changed, so number 12 is the one left: 10 pieces at
  // 1,5 make the 15,00.
  turnover.side = stats::AgentSide::Supplier;
  turnover.company = kCompany;
  turnover.year = kYear;
  turnover.agent = 3;
  const stats::AgentTurnoverTotals t = stats::agentTurnoverTotals(data, turnover);
  EXPECT_EQ(t.documents, 1);
  EXPECT_EQ(money(t.taxable), "15.0000");
}

// Two users making counter-invoices at the same time, each on its own
// connection as its own program would: each saves under the number its form
// proposes and, refused, under the next one, then writes a line. No number
// is ever given to both; every counter-invoice keeps its supplier and only
// its own user's lines.
TEST_F(CounterInvoiceTest, TwoWritersNeverShareACounterInvoiceNumber) {
  constexpr int kEach = 30;
  setInvoiceCounter(0);
  const auto writer = [this](int32_t supplier, QStringList* problems) {
    // Opened inside the thread, so that each writer has a connection of its own and meets the
    // other only through the database's locks.
    std::unique_ptr<db::Database> db = db::Database::open(data.path(), data.schema());
    if (!db) {
      *problems << QStringLiteral("no connection");
      return;
    }
    // Refused and failed saves use up an attempt without adding to made. The limit of 1500
    // attempts ends a writer that never gets through; the counts after the join would then fail
    // instead of the test hanging.
    for (int made = 0, attempts = 0; made < kEach && attempts < 50 * kEach; ++attempts) {
      // A proposed number is not reserved. The other writer may save under it first, and the save
      // below then answers NumberUsed and a new proposal is asked for.
      const std::optional<int32_t> proposed =
          documents::nextFreeNumber(*db, documents::kCounterInvoices, invoiceKey(0));
      if (!proposed) continue;
      const CounterInvoiceHeaderRequest r{invoiceKey(*proposed), 0, supplier, QStringLiteral("FORNITORE"),
                                          QStringLiteral("FATTACQIMM"), kToday};
      const CounterInvoiceHeaderOutcome saved = saveCounterInvoiceHeader(*db, r);
      if (saved == CounterInvoiceHeaderOutcome::NumberUsed || saved == CounterInvoiceHeaderOutcome::Failed) continue;
      // Any other refusal would come back on every attempt, so the writer notes it and stops.
      if (saved != CounterInvoiceHeaderOutcome::Created) {
        *problems << QStringLiteral("outcome %1").arg(int(saved));
        return;
      }
      ReceivedLineWrite w;
      w.document = ReceivedDocument::CounterInvoice;
      w.key = invoiceKey(*proposed);
      w.line.item = QStringLiteral(" ");
      // The text names the supplier, so that a line stored under the other writer's
      // counter-invoice can be found afterwards.
      w.line.description = QStringLiteral("RIGA DEL FORNITORE %1").arg(supplier);
      // A line the store could not take for the other's lock is written again.
      while (writeReceivedLine(*db, w, kToday).outcome == ReceivedLineOutcome::Failed) {
      }
      // Counted only once the line is stored too, so each counter-invoice made has exactly one
      // line.
      ++made;
    }
  };
  // One list for each thread, so no lock is needed. They are read after both joins, when nobody
  // writes to them any more.
  QStringList problemsOf7, problemsOf8;
  std::thread first(writer, 7, &problemsOf7), second(writer, 8, &problemsOf8);
  first.join();
  second.join();
  EXPECT_EQ(problemsOf7 + problemsOf8, QStringList());
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof"), 2 * kEach);
  EXPECT_EQ(count("SELECT COUNT(DISTINCT numero) FROM testaof"), 2 * kEach);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof WHERE codfor = 7"), kEach);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif"), 2 * kEach);
  // Looks for lines whose text names a supplier other than the header's; there must be none.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif l JOIN testaof h ON h.numero = l.bnumer AND h.anno = l.bannoc "
                  "WHERE l.descrizione <> 'RIGA DEL FORNITORE ' || h.codfor"),
            0);
  // Numbers refused to one writer are not lost: 60 counter-invoices leave the counter at exactly
  // 60.
  EXPECT_EQ(invoiceCounter(), 2 * kEach);
}

TEST_F(CounterInvoiceTest, UnblockingGivesBackTheStateBeforeBlocking) {
  addInvoice(80);
  addInvoice(81, "E", QDate(2012, 4, 24));
  // Blocking writes "T" over fl1ts, so the earlier state cannot be read back from that column.
  // Number 80 had none and must return to Null, which is kept apart from an empty text here;
  // number 81 must return to "E".
  for (const auto& [number, after] : {std::pair{80, "none"}, std::pair{81, "E"}}) {
    EXPECT_EQ(toggleCounterInvoiceBlock(data, invoiceKey(number)), BlockChange::Blocked);
    EXPECT_EQ(invoiceField(number, "fl1ts").toString(), "T");
    EXPECT_EQ(toggleCounterInvoiceBlock(data, invoiceKey(number)), BlockChange::Unblocked);
    const QVariant state = invoiceField(number, "fl1ts");
    EXPECT_EQ(state.isNull() ? QStringLiteral("none") : state.toString(), QString::fromLatin1(after)) << number;
  }
  EXPECT_EQ(toggleCounterInvoiceBlock(data, invoiceKey(82)), BlockChange::NoHeader);
}

TEST_F(CounterInvoiceTest, TheDeletionReopensTheNamedDocumentsTakesBackOnlyItsOwnGoodsAndLowersTheCounter) {
  // An order without note, an order with a note, a note in a counter-invoice.
  addOrder(91, "E", "O");
  addOrder(92, "E", "B");
  addOrder(93, "E", "F");
  // Without a WHERE this marks all three orders as taken into counter-invoice 10, so each has
  // something to lose.
  ASSERT_TRUE(data.exec("UPDATE testao SET fl3ts = 'F', annofa = 2012, numfa = 10, datafa = '2012-04-24'"));
  addInvoice(10);
  int bns = 0;
  for (int32_t order : {91, 92, 93}) {
    // The last argument names the order a line came from. Each order gives a reference line and 4
    // pieces of B.
    addInvoiceLine(10, ++bns, " Rif.Bolla", 0, 0, 0, 0, "0", QString(), order);
    addInvoiceLine(10, ++bns, "B", 4, 4, 1, 4, "04", QString(), order);
  }
  // This line names no order: its 5 pieces came in with the counter-invoice itself and have to go
  // out with it, from 100 to 95.
  addInvoiceLine(10, ++bns, "A", 5, 5, 2, 10, "04");
  setInvoiceCounter(10);
  const QString stockOfB = itemState("B");
  ASSERT_EQ(deleteCounterInvoice(data, invoiceKey(10), kToday), CounterInvoiceDeletion::Deleted);
  struct Expected {
    int32_t order;
    const char* fl1ts;
    // Order 91 had no note, so it opens again entirely. Orders 92 and 93 keep "E" because their
    // notes still stand, and the "F" of 93 goes back to "B".
    const char* fl2ts;
  } expected[] = {{91, "", "O"}, {92, "E", "B"}, {93, "E", "B"}};
  for (const Expected& e : expected) {
    EXPECT_EQ(orderField(e.order, "fl1ts").toString(), e.fl1ts) << e.order;
    EXPECT_EQ(orderField(e.order, "fl2ts").toString(), e.fl2ts) << e.order;
    EXPECT_EQ(orderField(e.order, "fl3ts").toString(), "N") << e.order;
    EXPECT_EQ(orderField(e.order, "numfa").toInt(), 0) << e.order;
    EXPECT_TRUE(orderField(e.order, "datafa").isNull()) << e.order;
  }
  EXPECT_EQ(itemMoney("A", "qgia"), "95.0000") << "the typed line's goods go out";
  EXPECT_EQ(itemState("B"), stockOfB) << "the notes brought their lines' goods in";
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif") + count("SELECT COUNT(*) FROM testaof"), 0);
  // Number 10 was the last one given, so the counter steps back to 9 and the number can be used
  // again.
  EXPECT_EQ(invoiceCounter(), 9);

  // Number 8 is below the counter. Lowering the counter here would offer numbers again that were
  // given later.
  addInvoice(8);
  setInvoiceCounter(10);
  ASSERT_EQ(deleteCounterInvoice(data, invoiceKey(8), kToday), CounterInvoiceDeletion::Deleted);
  EXPECT_EQ(invoiceCounter(), 10);
}

TEST_F(CounterInvoiceTest, AFailedOrHeaderlessDeletionChangesNothing) {
  addOrder(91, "E", "F");
  addInvoice(10);
  addInvoiceLine(10, 1, " Rif.Bolla", 0, 0, 0, 0, "0", QString(), 91);
  addInvoiceLine(10, 2, "A", 5, 5, 2, 10, "04");
  // A line without a header under number 11. The deletion must stop at the missing header and
  // leave even this line in place.
  addInvoiceLine(11, 1, "A", 5, 5, 2, 10, "04");
  setInvoiceCounter(11);
  const QString before = fileState();
  EXPECT_EQ(deleteCounterInvoice(data, invoiceKey(11), kToday), CounterInvoiceDeletion::NoHeader);
  EXPECT_EQ(fileState(), before);
  setInvoiceCounter(10);
  // A new snapshot, since the counter has been set to 10 in the meantime. That makes
  // counter-invoice 10 the last number, so a deletion that went through would also have lowered
  // the counter.
  const QString counted = fileState();
  refuseWrites("testaof");
  EXPECT_EQ(deleteCounterInvoice(data, invoiceKey(10), kToday), CounterInvoiceDeletion::Failed);
  EXPECT_EQ(fileState(), counted);
}

TEST_F(CounterInvoiceTest, TheLineCostProposesSalePricesRaisedToFiveCents) {
  struct Case {
    const char* cost;
    const char* markup;
    const char* vat;
    const char* price;
    // The first case is 10 + 30 % = 13,00, then 22 % of VAT gives 15,86, raised to 15,90. The
    // raise always goes up: 162,66 becomes 162,70 and 3,96 becomes 4,00. Code 74 adds no VAT, but
    // its 12,32 is still raised to 12,35. A markup of 0 proposes 0,00 and not the cost.
    const char* withVat;
  } cases[] = {
      {"10", "30", "22", "13,00", "15,90"},     {"7,5", "40", "4", "10,50", "10,95"},
      {"2,4", "50", "10", "3,60", "4,00"},      {"100", "33,333", "22", "133,33", "162,70"},
      {"9,856", "25", "74", "12,32", "12,35"},  {"15,85", "0", "0", "0,00", "15,85"},
      {"15,80", "0", "0", "0,00", "15,80"},
  };
  for (const Case& k : cases) {
    SupplierLineBoxes b;
    b.vat = QString::fromLatin1(k.vat);
    b.base = QString::fromLatin1(k.cost);
    b.discount1 = b.discount2 = b.discount3 = QStringLiteral("0");
    b.markup = QString::fromLatin1(k.markup);
    // A price with VAT typed stays when the code carries no rate.
    b.priceWithVat = QString::fromLatin1(k.cost);
    EXPECT_EQ(computeCounterLineCost(b, QStringLiteral("1")), LineField::None) << k.cost;
    EXPECT_EQ(b.price, QString::fromLatin1(k.price)) << k.cost;
    EXPECT_EQ(b.priceWithVat, QString::fromLatin1(k.withVat)) << k.cost;
  }
  // Each box is reported by its own field, so the editor can go to the one at fault. The received
  // quantity is empty first; once it is given, the emptied second discount is the one refused.
  SupplierLineBoxes empty;
  empty.base = QStringLiteral("10");
  empty.discount1 = empty.discount2 = empty.discount3 = QStringLiteral("0");
  EXPECT_EQ(computeCounterLineCost(empty, QString()), LineField::Received) << "an empty received quantity is refused";
  empty.discount2.clear();
  EXPECT_EQ(computeCounterLineCost(empty, QStringLiteral("3")), LineField::Discount2);
}

// Adds a ready line request and a view of the price lists to the counter-invoice tests. It
// inherits their SetUp, so the extra VAT codes are there as well.
class CounterInvoiceLineTest : public CounterInvoiceTest {
 protected:
  SupplierLineRequest line(int32_t number) {
    SupplierLineRequest r;
    r.key = invoiceKey(number);
    r.item = QStringLiteral("A");
    r.description = QStringLiteral("PASTA");
    r.unit = QStringLiteral("CF");
    r.received = QStringLiteral("5");
    // The boxes are filled by position and must follow the order in which SupplierLineBoxes
    // declares them. The figures agree with each other: 10 at a markup of 30 is 13, and with 22 %
    // raised to five cents 15,90.
    r.boxes = {QStringLiteral("22"), QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("0"),
               QStringLiteral("0"),  QString(),           QStringLiteral("5"), QStringLiteral("0"),
               QStringLiteral("10"), QStringLiteral("30"), QStringLiteral("13"), QStringLiteral("15,90")};
    r.supplierName = QStringLiteral("FORNITURE ALIMENTARI");
    r.date = QDate(2012, 4, 20);
    r.lists = SalePriceLists::All;
    r.referenceList = QStringLiteral("01");
    r.referenceListName = QStringLiteral("LISTINO BASE");
    r.today = kToday;
    return r;
  }
  // Gives price, markup and price with VAT of item A in one list. The database prints the numbers,
  // so 15,90 reads as 15.9 and whole values end in .0.
  QString listRow(const char* list) {
    return value("SELECT przart || '/' || ricart || '/' || przpub FROM listi01 WHERE codlis = ? AND codart = 'A'",
                 {QString::fromLatin1(list)})
        .toString();
  }
};

TEST_F(CounterInvoiceLineTest, TheAllListsWritePricesEveryListButTheUntouchedOne) {
  ASSERT_TRUE(data.exec("UPDATE listini SET perce = 50 WHERE codlis = '02'"));
  // List 00 gets a markup and a row for A, so it would be priced like the others if it were not
  // left out: 1.0 would turn into 11.0.
  addRow("listini", {{"codlis", "00"}, {"dsclistino", "LISTINO ZERO"}, {"perce", 10.0}});
  addRow("listi01", {{"codlis", "00"}, {"codart", "A"}, {"przart", 1.0}, {"ricart", 0.0}, {"przpub", 1.0}});
  addInvoice(20);
  SupplierLineRequest r = line(20);
  const CounterLineResult written = writeCounterInvoiceLine(data, r);
  ASSERT_EQ(written.outcome, CounterLineOutcome::Written);
  EXPECT_EQ(written.lineNo, 1);
  EXPECT_EQ(listRow("01"), "13.0/30.0/15.9");
  // List 02 uses its own markup of 50 on the same cost: 10 becomes 15, and 18,30 with VAT.
  EXPECT_EQ(listRow("02"), "15.0/50.0/18.3");
  EXPECT_EQ(listRow("00"), "1.0/0.0/1.0");
  EXPECT_EQ(itemMoney("A", "qgia"), "105.0000") << "the counter-invoice's type brings the goods in";
  EXPECT_EQ(value("SELECT bannoc FROM ordinif WHERE bnumer = 20").toInt(), kYear);

  // The editor opened on a line no longer there writes it back under its number.
  SupplierLineRequest vanished = line(20);
  vanished.newLineNumber = 4;
  EXPECT_EQ(writeCounterInvoiceLine(data, vanished).lineNo, 4);
}

// 999.999.999 at 999.999.999 on a counter-invoice line, a negative cost, a
// discount above 100%: refused at the box before the store sees them.
TEST_F(CounterInvoiceLineTest, NumbersOutOfBoundsAreRefusedAtTheirBoxBeforeTheStore) {
  addInvoice(23);
  const QString before = fileState();
  const struct {
    const char* name;
    // Changes one thing in a request that is otherwise good, so the refusal can come from nothing
    // else.
    std::function<void(SupplierLineRequest&)> type;
    LineField box;
    QString said;
  } cases[] = {
      {"an amount beyond the range",
       [](SupplierLineRequest& r) { r.received = r.boxes.finished = QStringLiteral("999.999.999"); },
       LineField::Finished,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Finito: il totale della riga supererebbe l'importo massimo "
                      "ammesso ...")},
      {"a negative base", [](SupplierLineRequest& r) { r.boxes.base = QStringLiteral("-0,95"); }, LineField::Base,
       QStringLiteral("ATTENZIONE !!!! Campo Costo Base: il costo non può essere negativo ...")},
      {"a discount of 150%", [](SupplierLineRequest& r) { r.boxes.discount1 = QStringLiteral("150"); },
       LineField::Discount1, QStringLiteral("ATTENZIONE !!!! Campo 1° Sc.: lo sconto non può superare il 100% ...")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SupplierLineRequest r = line(23);
    c.type(r);
    const CounterLineResult refused = writeCounterInvoiceLine(data, r);
    // All three share this outcome, also the amount that is a number but too large. The box and
    // the sentence tell them apart.
    EXPECT_EQ(refused.outcome, CounterLineOutcome::NotNumeric);
    EXPECT_EQ(refused.box, c.box);
    EXPECT_EQ(counterLineMessage(refused), c.said);
    EXPECT_EQ(fileState(), before);
  }
}

TEST_F(CounterInvoiceLineTest, ALockedCounterInvoiceRefusesLineChangesBeforeWritingAnything) {
  addInvoice(21, "T");
  addInvoiceLine(21, 1, "A", 5, 5, 2, 10, "04");
  const QString before = fileState();
  SupplierLineRequest r = line(21);
  EXPECT_EQ(writeCounterInvoiceLine(data, r).outcome, CounterLineOutcome::Locked);
  // The line exists, so the refusal comes from the "T" on the header and not from a missing line.
  EXPECT_EQ(deleteCounterInvoiceLine(data, invoiceKey(21), 1, kToday), CounterLineOutcome::Locked);
  EXPECT_EQ(fileState(), before);
}

TEST_F(CounterInvoiceLineTest, DeletingALineImportedFromANoteMovesNoStock) {
  addInvoice(22);
  // Naming order 91 is enough to mark the line as imported; the order itself is not on file here.
  // The fixture stores lines without moving stock, so A still stands at 100.
  addInvoiceLine(22, 1, "A", 5, 5, 2, 10, "04", QString(), 91);
  addInvoiceLine(22, 2, "A", 3, 3, 2, 6, "04");
  EXPECT_EQ(deleteCounterInvoiceLine(data, invoiceKey(22), 1, kToday), CounterLineOutcome::Written);
  EXPECT_EQ(itemMoney("A", "qgia"), "100.0000");
  // The second line is still found under 2 after the first is gone: deleting does not renumber. It
  // names no order, so its 3 pieces go out and 97 remain.
  EXPECT_EQ(deleteCounterInvoiceLine(data, invoiceKey(22), 2, kToday), CounterLineOutcome::Written);
  EXPECT_EQ(itemMoney("A", "qgia"), "97.0000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordinif"), 0);
}

}  // namespace
}  // namespace orva::purchase
