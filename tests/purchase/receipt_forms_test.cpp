/*
 * Drives the two windows that receive a supplier order: ord04, which records the delivery note,
 * and ord04a, which makes the counter-invoice. A test writes an order and its lines, opens it in
 * ord02, and reaches ord04 through Command1 or ord04a through Command3. It then fills the fields
 * and confirms, either with Command2 or by calling creaBolla() or creaFattura() directly. The
 * outcome is read from the messages, the order's fl1ts and fl2ts, the stock and testaof; a success
 * closes the windows, a refusal leaves them open with nothing written.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "purchase/counterinvoices/ReceiptMessages.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/counterinvoices/ord04a.h"
#include "purchase/lists/SupplierListForm.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/ord02.h"
#include "purchase/orders/ord04.h"
#include "purchase/receipts_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The windows that take an order's goods in, opened from the order entry
// as a user does.
class ReceiptFormsTest : public test::ReceiptsFixture {
 protected:
  void SetUp() override {
    ReceiptsFixture::SetUp();
    logIn();
    // Two reasons are on file so that the note window's proposal of ACQUISTO is a real choice and
    // not the only entry, nor the one with the lowest code.
    addRow("causave", {{"codcau", 1}, {"dsccausale", "VENDITA"}, {"gestio", "F"}});
    addRow("causave", {{"codcau", 4}, {"dsccausale", "ACQUISTO"}, {"gestio", "F"}});
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  ord02* openOrder(int32_t number) {
    return app.ctx().forms().show<ord02>(QStringLiteral("ord02"),
                                         SupplierOrderOpening{order(number), SupplierOrderBack::List});
  }
  // Finds a window that is already open, by name, without opening one; null means it is not open,
  // which is what isOpen() relies on.
  template <class F>
  F* shown(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  bool isOpen(const char* name) { return shown<Form>(name) != nullptr; }
};

TEST_F(ReceiptFormsTest, TheNoteIsRecordedOnTheOrderItWasOpenedFor) {
  addOrder(50);
  addLine(50, 1, "A", 10, 10.0, 1.6);
  // A second order that must stay untouched: its fl1ts is checked at the end to show that the note
  // went to order 50 alone.
  addOrder(51);
  ord02* order = openOrder(50);
  ASSERT_NE(order, nullptr);
  test::click(order->Command1);
  ord04* note = shown<ord04>("ord04");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->numordw->text(), "50");
  EXPECT_TRUE(note->numordw->isReadOnly()) << "the order is the one the window was opened for";
  EXPECT_EQ(note->datbolw->text(), "30/04/2012");
  EXPECT_EQ(note->pesow->text(), "0");
  EXPECT_EQ(note->reason.box()->currentText(), "ACQUISTO");

  test::enterText(note->numbow, QStringLiteral("B-77"));
  note->pesow->setText(QStringLiteral("12.5"));
  test::click(note->Command2);
  // E marks the order as fulfilled and B says the goods came with a delivery note. Later tests
  // write the same pair by hand to start from such an order.
  EXPECT_EQ(orderField(50, "fl1ts").toString(), "E");
  EXPECT_EQ(orderField(50, "fl2ts").toString(), "B");
  EXPECT_EQ(orderField(50, "numbol").toString(), "B-77");
  EXPECT_EQ(orderField(50, "peso").toDouble(), 12.5) << "a point typed is the decimal comma";
  EXPECT_EQ(orderField(50, "causa").toString(), "ACQUISTO");
  // The fixture sets the stock to 100, and the line's 10 received make 110.
  EXPECT_EQ(stockOf("A"), "110.0000");
  EXPECT_EQ(orderField(51, "fl1ts").toString().trimmed(), "");
  EXPECT_FALSE(isOpen("ord04"));
  EXPECT_FALSE(isOpen("ord02"));
}

TEST_F(ReceiptFormsTest, TheNoteRefusesBeforeWritingAnything) {
  addOrder(50);
  addLine(50, 1, "A", 10, 10.0, 1.6);
  struct Case {
    const char* number;
    const char* date;
    QString message;
  };
  // The cases pin the order of the checks: a wrong date is reported before a missing number, a
  // missing number before a missing date, and the weight comes last. So the first case, with both
  // fields empty, gives only the number's message.
  const Case cases[] = {
      {"", "", kMsgReceiptNumberMissing},
      {"", "31/02/2012", kMsgNoteDateWrong},  // the date's own message comes first
      {"B-1", "", kMsgReceiptDateMissing},
      {"B-1", "30/04/2012", kMsgNotNumeric},  // weight "abc"
  };
  test::click(openOrder(50)->Command1);
  ord04* note = shown<ord04>("ord04");
  ASSERT_NE(note, nullptr);
  for (const Case& c : cases) {
    app.msgs().clear();
    note->numbow->setText(QString::fromLatin1(c.number));
    note->datbolw->setText(QString::fromLatin1(c.date));
    // The weight follows from the expected message: "abc" in the one case that expects
    // kMsgNotNumeric, a valid "0" in the others, so that it cannot cause their refusal.
    note->pesow->setText(QString::fromLatin1(c.message == kMsgNotNumeric ? "abc" : "0"));
    EXPECT_FALSE(note->creaBolla()) << c.number << c.date;
    EXPECT_EQ(app.msgs().texts(), QStringList{c.message}) << c.number << c.date;
  }
  // Checked once after the four refusals, which all used the same window: the order is still open,
  // the stock still 100, and the window still there to be corrected.
  EXPECT_EQ(orderField(50, "fl1ts").toString().trimmed(), "");
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_TRUE(isOpen("ord04"));
}

TEST_F(ReceiptFormsTest, AFulfilledOrderShowsItsNoteAndIsRefused) {
  addOrder(50, "E", "B", "DDTACQ");
  ASSERT_TRUE(data.exec("UPDATE testao SET numbol = 'B-9', datbol = ?, colli = 3 WHERE numero = 50",
                        {QDate(2012, 4, 20)}));
  addLine(50, 1, "A", 10, 10.0, 1.6);
  // The window does open on a fulfilled order, showing the stored note with its date of 20 April
  // instead of proposing one. The refusal comes only on creaBolla(), and the stock stays at 100
  // because the goods must not be loaded twice.
  test::click(openOrder(50)->Command1);
  ord04* note = shown<ord04>("ord04");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->numbow->text(), "B-9");
  EXPECT_EQ(note->datbolw->text(), "20/04/2012");
  EXPECT_EQ(note->colliw->text(), "3");
  EXPECT_FALSE(note->creaBolla());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgOrderAlreadyFulfilled});
  EXPECT_EQ(stockOf("A"), "100.0000");
}

TEST_F(ReceiptFormsTest, TheCounterInvoiceProposesItsNumberShowsTheTotalsAndIsMade) {
  addOrder(60);
  addReceived(60, 1, "A", 10, 100, 1000, "20");
  addReceived(60, 2, "B", 5, 40, 200, "04");
  ASSERT_TRUE(data.exec("UPDATE testao SET sconto1 = 10 WHERE numero = 60"));
  // The proposed number is the last one used in the AF series of the year plus one, so 8 here
  // gives the 9 expected below.
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 8 WHERE codutente = ? AND tipo = 'AF' AND anno = ?",
                        {kCompany, kYear}));
  test::click(openOrder(60)->Command3);
  ord04a* f = shown<ord04a>("ord04a");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numordw->text(), "9");
  EXPECT_EQ(f->annordw->text(), "2012");
  EXPECT_EQ(f->sco1w->text(), "10,00");
  EXPECT_EQ(f->arrow->text(), "00,00");
  EXPECT_EQ(f->numbow->text(), "");
  // 1000 and 200 less 10 %: 900 at 20 and 180 at 04.
  EXPECT_EQ(f->timpw->text(), "1.080,00");
  // Tax is worked out per rate on the discounted amounts: 20 % of 900 is 180,00 and 4 % of 180 is
  // 7,20, together 187,20.
  EXPECT_EQ(f->tivaw->text(), "187,20");
  EXPECT_EQ(f->ivaRows[0]->text(), "20");
  EXPECT_EQ(f->impoRows[1]->text(), "180,00");

  test::enterText(f->spesew, QStringLiteral("20"));
  EXPECT_EQ(f->spesetw->text(), "20,00");
  EXPECT_EQ(f->spesew->text(), "20,00") << "the expenses are shown again as the totals took them";
  EXPECT_EQ(f->timpw->text(), "1.100,00") << "the expenses join the totals when confirmed";
  // Ties the array to the window's named fields: index 3 must be the field called Text7.
  EXPECT_EQ(f->impsRows[3]->objectName(), "Text7");

  app.msgs().clear();
  // The supplier's number is still empty here, and an empty text is refused as not numeric. Unlike
  // the note's number, which may be "B-77", this one has to be a number.
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgNotNumeric}) << "the supplier's number is a number";
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof"), 0);

  app.msgs().clear();
  f->numbow->setText(QStringLiteral("314"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceMade});
  // The taxable total stored is 1080 plus the 20 of expenses. The counter-invoice is filed under
  // the proposed 9, while the order receives the supplier's own number, 314.
  EXPECT_EQ(value("SELECT totimp FROM testaof WHERE numero = 9").toDouble(), 1100.0);
  EXPECT_EQ(value("SELECT numfa FROM testao WHERE numero = 60").toInt(), 314);
  EXPECT_EQ(orderField(60, "fl1ts").toString(), "E");
  EXPECT_FALSE(isOpen("ord04a"));
  EXPECT_FALSE(isOpen("ord02"));
}

// "Controfattura" on an order already fulfilled is refused; when its goods
// came with its delivery note ("BOLLA") the refusal says where that note's
// counter-invoice is made. Also when the order was fulfilled after the form
// opened.
TEST_F(ReceiptFormsTest, AFulfilledOrdersCounterInvoiceIsRefusedAndANoteSaysWhereItsIsMade) {
  const QString noteWay = kMsgOrderAlreadyFulfilled + "\n" + kMsgOrderNoteToCounterInvoice;
  struct Case {
    const char* what;
    const char* fulfilment;
    const char* delivery;
    bool meanwhile;
    QString message;
  };
  // Only the pair E and B earns the second sentence. With F the note is already in a
  // counter-invoice and with O there was no note, so both get the plain refusal.
  const Case cases[] = {
      {"its note recorded", "E", "B", false, noteWay},
      {"its note recorded meanwhile", "E", "B", true, noteWay},
      {"its note already in a counter-invoice", "E", "F", false, kMsgOrderAlreadyFulfilled},
      {"received with a counter-invoice", "E", "O", true, kMsgOrderAlreadyFulfilled},
  };
  int32_t order = 70;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new order for each case, 71 to 74, so the marks left by one case do not reach the next.
    ++order;
    // A "meanwhile" case starts as an open order and gets its marks only once the window is up.
    // creaFattura() must therefore look at the stored order again, since what the window read on
    // opening still says it is open.
    addOrder(order, c.meanwhile ? "" : c.fulfilment, c.meanwhile ? "O" : c.delivery);
    addReceived(order, 1, "A", 10, 100, 1000, "20");
    test::click(openOrder(order)->Command3);
    ord04a* f = shown<ord04a>("ord04a");
    ASSERT_NE(f, nullptr);
    if (c.meanwhile)
      ASSERT_TRUE(data.exec("UPDATE testao SET fl1ts = ?, fl2ts = ? WHERE numero = ?",
                            {QString::fromLatin1(c.fulfilment), QString::fromLatin1(c.delivery), order}));
    // The fields are filled with valid values so that the order's state is the only ground left
    // for refusal.
    f->numordw->setText(QStringLiteral("5"));
    f->datordw->setText(QStringLiteral("30/04/2012"));
    f->numbow->setText(QStringLiteral("314"));
    app.msgs().clear();
    EXPECT_FALSE(f->creaFattura());
    EXPECT_EQ(app.msgs().texts(), QStringList{c.message});
    EXPECT_EQ(count("SELECT COUNT(*) FROM testaof"), 0);
    EXPECT_TRUE(isOpen("ord04a"));
    // What was refused stays typed, unwritten: the clerk lets it go.
    EXPECT_TRUE(test::closeAllLettingGo(app.ctx().forms(), app.msgs()));
  }
}

TEST_F(ReceiptFormsTest, WithoutItsTypeTheCounterInvoiceProposesNoNumberAndIsRefused) {
  addOrder(60);
  addReceived(60, 1, "A", 10, 100, 1000, "20");
  // Removed before the window opens, because the number is proposed on opening.
  ASSERT_TRUE(data.exec("DELETE FROM tipodoc WHERE coddoc = 'FATTACQIMM'"));
  test::click(openOrder(60)->Command3);
  ord04a* f = shown<ord04a>("ord04a");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->numordw->text(), "") << "no other series lends its number";
  // Typing a number by hand does not get round the missing type: creaFattura() still refuses, and
  // both testaof and the order stay as they were.
  f->numordw->setText(QStringLiteral("5"));
  f->datordw->setText(QStringLiteral("30/04/2012"));
  f->numbow->setText(QStringLiteral("314"));
  EXPECT_FALSE(f->creaFattura());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterInvoiceNoType});
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof"), 0);
  EXPECT_EQ(orderField(60, "fl1ts").toString().trimmed(), "");
  EXPECT_TRUE(isOpen("ord04a"));
}

// The lists open while a window takes an order's goods in show what it
// wrote at once: the note list the note recorded, the counter-invoice list
// the counter-invoice made.
TEST_F(ReceiptFormsTest, TheOpenListsShowTheNoteAndTheCounterInvoiceJustMade) {
  addOrder(50);
  addLine(50, 1, "A", 10, 10.0, 1.6);
  addOrder(60);
  addReceived(60, 1, "A", 10, 100, 1000, "20");
  // Both lists are opened before anything is received and start with no rows, so the single row
  // each shows later comes from the action just taken. They are not reopened in between; the same
  // form pointers are read again.
  auto* notes = app.ctx().forms().show<SupplierListForm>(QStringLiteral("ord15"), SupplierListFilter{kCompany, kYear});
  ASSERT_NE(notes, nullptr);
  ASSERT_EQ(notes->rows().rowCount(), 0);
  SupplierListFilter invoiced{kCompany, kYear};
  // Narrows the second list to counter-invoices; the note list above is opened without a type.
  invoiced.type = QStringLiteral("FATTACQIMM");
  auto* invoices = app.ctx().forms().show<SupplierListForm>(QStringLiteral("ord10"), invoiced);
  ASSERT_NE(invoices, nullptr);
  ASSERT_EQ(invoices->rows().rowCount(), 0);

  test::click(openOrder(50)->Command1);
  ord04* note = shown<ord04>("ord04");
  ASSERT_NE(note, nullptr);
  test::enterText(note->numbow, QStringLiteral("B-77"));
  ASSERT_TRUE(note->creaBolla());
  test::afterTheAction();
  ASSERT_EQ(notes->rows().rowCount(), 1) << "the note list shows the note recorded";
  EXPECT_EQ(gridValue(notes->rows(), 0, QStringLiteral("Numbol")).toString(), "B-77");

  test::click(openOrder(60)->Command3);
  ord04a* counter = shown<ord04a>("ord04a");
  ASSERT_NE(counter, nullptr);
  // The supplier's number is the only field typed. The counter-invoice's own number and date stay
  // as the window proposed them, and that is enough for creaFattura() to succeed.
  counter->numbow->setText(QStringLiteral("314"));
  ASSERT_TRUE(counter->creaFattura());
  test::afterTheAction();
  ASSERT_EQ(invoices->rows().rowCount(), 1) << "the counter-invoice list shows the counter-invoice made";
}

}  // namespace
}  // namespace orva::purchase
