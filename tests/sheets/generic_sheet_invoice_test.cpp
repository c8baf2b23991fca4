#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/FormCatalog.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/sheets/SheetInvoice.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02a.h"
#include "sheets/generic_sheet_fixture.h"
#include "support/UserKeys.h"
#include "sales/SalesMessages.h"

namespace orva::sales {
namespace {

// Customer 5's columns: A (VAT 4%, list 01 at 1,10) over the first
// product, B (4%, list 01 at 0,80) over the second, C (22%, list 01 at
// 1,00) over the third, no item over the fourth.
class GenericSheetInvoiceTest : public test::GenericSheetFixture {
 protected:
  void SetUp() override {
    GenericSheetFixture::SetUp();
    addRow("listi01", {{"codlis", "01"}, {"codart", "B"}, {"przart", 0.80}});
    addRow("listi01", {{"codlis", "01"}, {"codart", "C"}, {"przart", 1.00}});
    setCounter(kInvoiceSeries, 40);
    sheet = genericSheet();
  }

  // Moving stock, with no dispatch date or time.
  SheetInvoiceRequest request(int32_t number = 41) const {
    SheetInvoiceRequest r = invoiceRequest(sheet, number);
    r.stockSwitch = QStringLiteral("SI");
    r.exitDate.reset();
    r.exitTime.reset();
    return r;
  }
  SheetInvoiceResult run(const SheetInvoiceRequest& r) { return makeGenericSheetInvoice(data, r); }

  void expectNothingWritten() {
    EXPECT_EQ(invoices(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
    EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "L");
    EXPECT_EQ(counter(kInvoiceSeries), 40);
  }
  int32_t sheet = 0;
};

TEST_F(GenericSheetInvoiceTest, ALineForEachDayAndProductWithItsLotInDayAndProductOrder) {
  setProduct(sheet, 1, 1, 3, "L1");
  setProduct(sheet, 1, 2, 2);
  setProduct(sheet, 1, 4, 9);        // no item over the fourth product: its number stays unused
  setProduct(sheet, 2, 1, 1.5, "L2");
  setProduct(sheet, 3, 3, 0.125);    // 0,125 x 1,00 = 0,12
  setProduct(sheet, 4, 3, 0.625);    // 0,625 x 1,00 = 0,62
  setProduct(sheet, 5, 2, -2);       // a negative quantity is not invoiced
  const SheetInvoiceResult r = run(request());
  ASSERT_EQ(r.outcome, SheetInvoiceOutcome::Written) << sheetInvoiceRefusal(r).toStdString();
  EXPECT_EQ(r.number, 41);
  EXPECT_EQ(lineNumbers(41), (QList<int>{1, 2, 3, 5, 6, 7}));
  EXPECT_EQ(line(41, 1, "tipmov").toString(), "NO");
  EXPECT_EQ(line(41, 1, "descrizione").toString(), sheetReferenceText(sheet, QDate(2012, 3, 1)));
  EXPECT_EQ(line(41, 1, "numbo").toInt(), sheet);
  EXPECT_EQ(line(41, 1, "codtipdocbo").toString(), kSheetSeries);
  struct Case {
    int bns;
    const char* item;
    double quantity, price, total;
    const char* lot;
  } cases[] = {
      {2, "A", 3, 1.10, 3.30, "L1"}, {3, "B", 2, 0.80, 1.60, ""},  {5, "A", 1.5, 1.10, 1.65, "L2"},
      {6, "C", 0.125, 1.00, 0.12, ""}, {7, "C", 0.625, 1.00, 0.62, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bns);
    EXPECT_EQ(line(41, c.bns, "articoli").toString().trimmed(), c.item);
    EXPECT_EQ(line(41, c.bns, "quantita").toDouble(), c.quantity);
    EXPECT_EQ(line(41, c.bns, "colli").toDouble(), c.quantity);
    EXPECT_EQ(line(41, c.bns, "prezzo").toDouble(), c.price);
    EXPECT_DOUBLE_EQ(line(41, c.bns, "totrig").toDouble(), c.total);
    EXPECT_EQ(line(41, c.bns, "lotto").toString(), c.lot);
    EXPECT_EQ(line(41, c.bns, "tipmov").toString(), "AR");
    EXPECT_EQ(line(41, c.bns, "numbo").toInt(), sheet);
    EXPECT_EQ(line(41, c.bns, "sconto").toDouble(), 0);
  }
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  // Stock of the items moved by the quantities sold (A: 3 + 1,5).
  EXPECT_EQ(stockOf("A"), "95.5000");
  // The last price of A is its last line's.
  const QString a = QStringLiteral("A").leftJustified(15);
  EXPECT_EQ(lastPriceField(5, a, "quantita").toDouble(), 1.5);
  EXPECT_EQ(lastPriceField(5, a, "bdator").toDate(), QDate(2012, 3, 31));
}

TEST_F(GenericSheetInvoiceTest, TheTotalsTakeTheSlotsTheStampDutyTheExpensesAndTheirVat) {
  setProduct(sheet, 1, 1, 10);   // A 11,00 at 4%
  setProduct(sheet, 2, 3, 5);    // C 5,00 at 22%
  SheetInvoiceRequest r = request();
  r.stampDuty = Currency::fromDouble(1.81);
  r.expenses = Currency::fromInt(10);
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(invoiceMoney(41, "imp01") == "11.0000" || invoiceMoney(41, "imp02") == "11.0000", true);
  EXPECT_EQ(invoiceMoney(41, "spese"), "10.0000");
  EXPECT_EQ(invoiceMoney(41, "imspes"), "2.2000");
  // Taxable 11 + 5 + 10 expenses; VAT 0,44 + 1,10 + 2,20; stamp duty 1,81.
  EXPECT_EQ(invoiceMoney(41, "totimp"), "26.0000");
  EXPECT_EQ(invoiceMoney(41, "totiva"), "3.7400");
  EXPECT_EQ(invoiceMoney(41, "totale"), "31.5500");
  EXPECT_EQ(invoiceMoney(41, "bolli"), "1.8100");
}

TEST_F(GenericSheetInvoiceTest, TheNumberIsUsedAsTypedOrRefusedNeverReplaced) {
  setProduct(sheet, 1, 1, 1);
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 40}, {"codtipdoc", kInvoiceSeries}});
  struct Case {
    int32_t typed;
    SheetInvoiceOutcome outcome;
  } cases[] = {
      {45, SheetInvoiceOutcome::NumberBeyond},
      {40, SheetInvoiceOutcome::NumberUsed},
      {0, SheetInvoiceOutcome::NoNumber},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(run(request(c.typed)).outcome, c.outcome);
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
    EXPECT_EQ(counter(kInvoiceSeries), 40);
  }
  // A number below the counter fills a gap and leaves the counter.
  ASSERT_TRUE(run(request(12)).written());
  EXPECT_EQ(counter(kInvoiceSeries), 40);
  EXPECT_EQ(invoiceField(12, "cliente").toInt(), 5);
}

TEST_F(GenericSheetInvoiceTest, AMissingCounterAMissingSheetOrPriceRefuseWithNothingWritten) {
  setProduct(sheet, 1, 1, 1);
  setProduct(sheet, 1, 2, 1);
  ASSERT_TRUE(data.exec("DELETE FROM listi01 WHERE codart = 'B'"));
  SheetInvoiceResult r = run(request());
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::NoListPrice);
  EXPECT_EQ(sheetInvoiceRefusal(r), kMsgSheetInvoiceNoListPrice.arg("B").arg(3).arg("01"));
  expectNothingWritten();
  SheetInvoiceRequest other = request();
  other.sheetNumber = sheet + 1;
  EXPECT_EQ(run(other).outcome, SheetInvoiceOutcome::SheetMissing);
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = ?", {kInvoiceSeries}));
  r = run(request(1));
  EXPECT_EQ(r.outcome, SheetInvoiceOutcome::NoCounter);
  EXPECT_EQ(sheetInvoiceRefusal(r), kMsgInvoiceYearNotValid);
  EXPECT_EQ(invoices(), 0);
}

TEST_F(GenericSheetInvoiceTest, DaysTheMonthLacksAndEmptySheetsInvoiceNothing) {
  const int32_t february = genericSheet(2);
  setProduct(february, 30, 1, 4);
  SheetInvoiceRequest r = request();
  r.sheetNumber = february;
  EXPECT_EQ(run(r).outcome, SheetInvoiceOutcome::NothingToInvoice);
  EXPECT_EQ(invoices(), 0);
}

TEST_F(GenericSheetInvoiceTest, AFailingStoreLeavesEverythingAsItWas) {
  setProduct(sheet, 1, 1, 3);
  setProduct(sheet, 2, 1, 2);
  refuse("INSERT", "fatmo", "NEW.bns = 3");
  EXPECT_EQ(run(request()).outcome, SheetInvoiceOutcome::Failed);
  expectNothingWritten();
  EXPECT_EQ(stockOf("A"), "100.0000");
}

// The dialog over the sheet entry.
class GenericSheetInvoiceFormTest : public GenericSheetInvoiceTest {
 protected:
  void SetUp() override {
    GenericSheetInvoiceTest::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA";
    ws.annolav = kYear;
    ws.ivatrasp = "22";
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F'"));
    registerForms(app.ctx());
    setProduct(sheet, 1, 1, 3, "L1");
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  ddc02a* openSheet() {
    return dynamic_cast<ddc02a*>(
        app.ctx().forms().open<SheetEntryBase>(QStringLiteral("ddc02a"), storedSheet(sheet)));
  }
  bol02e* dialog() { return app.ctx().forms().findAs<bol02e>(QStringLiteral("bol02e")); }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }
};

TEST_F(GenericSheetInvoiceFormTest, FatturaHoldsTheSheetUntilTheDialogClosesWhicheverWay) {
  auto* entry = openSheet();
  // What other forms left in the working state is not the sheet's.
  app.ws().docsel = "DDC";
  app.ws().clisel = 9;
  test::click(entry->Command2);
  ASSERT_NE(dialog(), nullptr);
  EXPECT_FALSE(entry->isEnabled());
  // The invoices' series, for the sheet's customer.
  EXPECT_EQ(dialog()->numbow->text(), "41");
  EXPECT_EQ(dialog()->codcliw->text(), "5");
  // The window's own close gives the sheet back, as the close button does.
  dialog()->close();
  EXPECT_TRUE(entry->isEnabled());
  test::click(entry->Command2);
  test::click(dialog()->Command6);
  EXPECT_TRUE(entry->isEnabled());
  EXPECT_EQ(invoices(), 0);
}

TEST_F(GenericSheetInvoiceFormTest, ACustomerServedByNotesIsToldAndInvoicedAllTheSame) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'B'"));
  auto* entry = openSheet();
  test::click(entry->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgCustomerTakesNote);
  EXPECT_NE(dialog(), nullptr);
}

TEST_F(GenericSheetInvoiceFormTest, CreaFatturaWritesTheInvoiceAndGivesTheListBack) {
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 40}, {"codtipdoc", kInvoiceSeries}});
  auto* entry = openSheet();
  test::click(entry->Command2);
  auto* d = dialog();
  d->spesew->setText("10");
  test::click(d->Command2);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join("|").toStdString();
  EXPECT_EQ(invoices(), 2);
  EXPECT_EQ(invoiceMoney(41, "imspes"), "2.2000");
  EXPECT_FALSE(isOpen("bol02e"));
  EXPECT_FALSE(isOpen("ddc02a"));
  EXPECT_TRUE(isOpen("ddc01"));
  EXPECT_EQ(app.ws().nrdal, 41);
  // The dispatch date and time are not this invoice's.
  EXPECT_TRUE(invoiceField(41, "dataus").isNull());
  EXPECT_TRUE(invoiceField(41, "oraus").isNull()) << invoiceField(41, "oraus").toString().toStdString();
}

TEST_F(GenericSheetInvoiceFormTest, AnEmptyDateOrNumberIsRefusedWithAMessage) {
  auto* entry = openSheet();
  test::click(entry->Command2);
  auto* d = dialog();
  d->data1w->clear();
  test::click(d->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  d->data1w->setText("31/03/2012");
  d->numbow->clear();
  test::click(d->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceNoNumber);
  EXPECT_EQ(invoices(), 0);
  EXPECT_TRUE(isOpen("bol02e"));
}

// The invoice date confirmed last, as the clerk works the dialog by
// keys: typed as ddmm, Return down the boxes and on "Crea Fattura". It is
// proposed by the next opening whatever refused after the date was read;
// a date that was not one leaves nothing to propose, and a fresh program
// proposes today.
struct RememberedDateCase {
  const char* name;
  const char* typedDate;     // ddmm, completed with the working year; empty: the box emptied
  const char* typedNumber;   // null: the number proposed; empty: the box emptied
  bool lastInvoiceIs40;      // otherwise the sequence question is asked
  std::optional<MsgAnswer> sequenceAnswer;
  const QString* message;    // the last message; none: no message
  bool written;
  const char* proposedAgain;  // what the next opening proposes
};

class RememberedInvoiceDateTest : public GenericSheetInvoiceFormTest,
                                  public ::testing::WithParamInterface<RememberedDateCase> {
 protected:
  // A box emptied and typed into as the clerk does.
  static void retype(QLineEdit* box, const QString& text) {
    test::keyAsUser(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
    else QTest::keyClicks(box, text);
  }
  // Return from box to box down to "Crea Fattura", then on it.
  static void confirmByKeys(bol02e* d) {
    for (int k = 0; k < 20 && QApplication::focusWidget() != d->Command2; ++k)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), d->Command2);
    QTest::keyClick(d->Command2, Qt::Key_Return);
  }
  // The sheet entry's "Fattura" pressed with Return.
  bol02e* openDialog(ddc02a* entry) {
    test::keyAsUser(entry->Command2, Qt::Key_Return);
    return dialog();
  }
};

TEST_P(RememberedInvoiceDateTest, TheNextOpeningProposesTheDateConfirmedLast) {
  const RememberedDateCase& c = GetParam();
  app.clock().set(QDateTime(QDate(2012, 5, 31), QTime(9, 0)));
  if (c.lastInvoiceIs40)
    addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 40}, {"codtipdoc", kInvoiceSeries}});
  const int32_t april = genericSheet(4);
  setProduct(april, 1, 1, 2, "L2");

  bol02e* d = openDialog(openSheet());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->data1w->text(), "31/05/2012");  // nothing confirmed yet: today
  if (c.typedNumber) retype(d->numbow, QString::fromLatin1(c.typedNumber));
  retype(d->data1w, QString::fromLatin1(c.typedDate));
  if (c.sequenceAnswer) app.msgs().answer(*c.sequenceAnswer);
  confirmByKeys(d);
  EXPECT_EQ(app.msgs().lastText(), c.message ? *c.message : QString())
      << app.msgs().texts().join("|").toStdString();
  EXPECT_EQ(invoices(), (c.lastInvoiceIs40 ? 1 : 0) + (c.written ? 1 : 0));
  EXPECT_EQ(isOpen("bol02e"), !c.written);
  // A number in use is refused and the next free one proposed in its place.
  if (c.message == &kMsgInvoiceNumberTaken) EXPECT_EQ(d->numbow->text(), "41");

  // The same sheet again when the dialog refused, the next sheet when it wrote.
  if (c.written) {
    sheet = april;
  } else {
    // What was typed is not written: leaving asks, and the clerk lets it go.
    app.msgs().answer(MsgAnswer::Yes);
    test::keyAsUser(d->Command6, Qt::Key_Return);
    ASSERT_FALSE(isOpen("bol02e"));
  }
  d = openDialog(openSheet());
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->data1w->text(), QString::fromLatin1(c.proposedAgain));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RememberedInvoiceDateTest,
    ::testing::Values(
        RememberedDateCase{"Written", "2803", nullptr, true, std::nullopt, nullptr, true, "28/03/2012"},
        RememberedDateCase{"SequenceAnsweredNo", "2803", nullptr, false, MsgAnswer::No, &kAskSheetInvoiceSequence,
                           false, "28/03/2012"},
        RememberedDateCase{"NumberEmpty", "2803", "", true, std::nullopt, &kMsgSheetInvoiceNoNumber, false,
                           "28/03/2012"},
        // Invoice 40 is there: the run refuses it after the question.
        RememberedDateCase{"RunRefusesAUsedNumber", "2803", "40", true, MsgAnswer::Yes,
                           &kMsgInvoiceNumberTaken, false, "28/03/2012"},
        RememberedDateCase{"DateEmpty", "", nullptr, true, std::nullopt, &kMsgBadDate, false, "31/05/2012"}),
    [](const ::testing::TestParamInfo<RememberedDateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva::sales
