#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>

#include "app/FailedWrites.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "documents/DocumentMessages.h"
#include "documents/DocumentTypes.h"
#include "items/pickgrids/art07.h"
#include "master/customers/cli05.h"
#include "master/lookup/cli04.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deliverynotes/bol01.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderMessages.h"
#include "sales/orders/ven02.h"
#include "sales/orders/ven05.h"
#include "sales/orders/ven06.h"
#include "sales/orders/ven09.h"
#include "sales/orders_fixture.h"
#include "support/SecondUser.h"
#include "support/StandInForm.h"
#include "support/TableRows.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

using test::money;

class OrderFormsTest : public test::OrdersFixture {
 protected:
  void SetUp() override {
    OrdersFixture::SetUp();
    logIn();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  template <class F>
  F* show(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  // What the selection's "Nuovo" leaves: a new order of the working year.
  ven02* openNew() {
    auto* selection = show<ven05>("ven05");
    selection->nuovo();
    return dynamic_cast<ven02*>(app.ctx().forms().find(QStringLiteral("ven02")));
  }
  ven02* openExisting(int32_t number) {
    return app.ctx().forms().show<ven02>(QStringLiteral("ven02"),
                                         DocumentOpening{order(number), documents::doccode::kOrdCli});
  }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }
  // The one order the list shows, opened from it as the clerk does: the
  // selection set up by `choose`, "Gestione", the row picked.
  ven02* openFromList(const std::function<void(ven05&)>& choose) {
    auto* selection = show<ven05>("ven05");
    choose(*selection);
    selection->gestione();
    auto* list = app.ctx().forms().findAs<ven06>(QStringLiteral("ven06"));
    if (!list || list->flex1->model()->rowCount() != 1) return nullptr;
    list->openRow(0);
    return app.ctx().forms().findAs<ven02>(QStringLiteral("ven02"));
  }
  static void enter(QLineEdit* box, const QString& text) { test::enterText(box, text); }
  static void press(QWidget* field, int key) { test::pressInForm(field, key); }
  // Typed over what the box holds, as after a Tab into it, and confirmed.
  static void typeOver(QLineEdit* box, const QString& text) {
    test::keyAsUser(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClicks(box, text);
    test::keyAsUser(box, Qt::Key_Return);
  }
  // What the box holds erased with the keyboard, and the box confirmed.
  static void eraseOver(QLineEdit* box) {
    test::keyAsUser(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    test::keyAsUser(box, Qt::Key_Return);
  }
  // A line taken back with a click on its row of the grid.
  static void clickGridLine(ven02* f, int row) {
    f->flex1->scrollTo(f->flex1->model()->index(row, 1));
    QTest::mouseClick(f->flex1->viewport(), Qt::LeftButton, {},
                      f->flex1->visualRect(f->flex1->model()->index(row, 1)).center());
  }
  // A line typed as users type it: item, lot, packages, quantity, price, discount.
  static void typeItem(ven02* f, const QString& item, const QString& quantity) {
    enter(f->codarw, item);
    enter(f->Lottow, QString());
    enter(f->colliw, QStringLiteral("1"));
    enter(f->quanw, quantity);
    press(f->prezzow, Qt::Key_Return);
    press(f->scow, Qt::Key_Return);
  }
  QStringList texts() { return app.msgs().texts(); }
};

TEST_F(OrderFormsTest, TheMenuEntriesAndTheToolbarKeyOpenTheOrders) {
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("mnuven")));
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("cancordi")));
  EXPECT_TRUE(toolbarKeyAvailable(app.ctx(), QStringLiteral("ven")));
}

TEST_F(OrderFormsTest, ANewOrderOpensEmptyAndTheDateAloneWritesNothing) {
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(isOpen("ven05"));
  EXPECT_EQ(f->numerw->text(), "");
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  EXPECT_EQ(f->Statow->text(), "V");
  EXPECT_FALSE(f->Command3->isEnabled());
  EXPECT_FALSE(f->Command7->isEnabled());
  EXPECT_FALSE(f->Command10->isEnabled());
  EXPECT_TRUE(f->Command2->isEnabled());    // the invoice from an order (bol02)
  EXPECT_TRUE(f->Command12->isEnabled());   // the supplier order from it (vindo05)
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(orderCounter(), 7);
  EXPECT_EQ(f->numerw->text(), "");
}

TEST_F(OrderFormsTest, TheCustomerNumbersTheOrderAndLinesPriceFromItsList) {
  addRow("ultprezzo", {{"codute", kCompany}, {"codcli", 5}, {"articoli", QString("C").leftJustified(15)},
                       {"prezzo", 9.5}, {"sconto", 0.0}});
  addOrder(7, 1);  // the last order of the company and year
  ven02* f = openNew();
  enter(f->codcliw, "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(f->deslisw->text(), "LISTINO BASE");
  EXPECT_EQ(f->numerw->text(), "8");
  EXPECT_EQ(orderField(8, "cliente").toInt(), 5);
  EXPECT_EQ(orderField(8, "codpagamento").toInt(), 3);
  EXPECT_EQ(orderCounter(), 7);  // orders take no counter
  enter(f->codarw, "C");
  EXPECT_EQ(f->prezzow->text(), "9,5");
  EXPECT_EQ(f->scow->text(), "5");  // the customer's discount
  EXPECT_EQ(f->Eanw->text(), "8000000000048");
  enter(f->quanw, "2");
  press(f->prezzow, Qt::Key_Return);
  press(f->scow, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(8, 1, "totrig"))), "18.0500");  // 19 less 5%
  EXPECT_EQ(f->impnew->text(), "18,05");
  EXPECT_EQ(f->totivaw->text(), "3,97");  // 22% of 18,05
  EXPECT_EQ(f->totalew->text(), "22,02");
  EXPECT_EQ(f->codarw->text(), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
}

// A suspended customer typed into a new order is said with the order's
// sentence, the focus kept on the customer; no header is written and no
// number taken, and a line typed all the same is refused with the same
// sentence.
TEST_F(OrderFormsTest, ASuspendedCustomerIsSaidAndTakesNoNumber) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 6"));
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  app.msgs().clear();
  enter(f->codcliw, "6");
  EXPECT_EQ(texts(), QStringList{kMsgOrderSuspended});
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(f->focusWidget(), f->codcliw);
  EXPECT_EQ(f->numerw->text(), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);

  app.msgs().clear();
  typeItem(f, QStringLiteral("C"), QStringLiteral("2"));
  EXPECT_EQ(texts(), QStringList{kMsgOrderSuspended});
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 0);

  // An active customer typed next makes the order.
  app.msgs().clear();
  enter(f->codcliw, "5");
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(f->numerw->text(), "1");
}

// The totals boxes show the largest amount an order holds whole, the
// first digit too.
TEST_F(OrderFormsTest, TheTotalsShowTheLargestAmountWhole) {
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  f->show();
  QCoreApplication::processEvents();
  const QString largest = QStringLiteral("99.999.999.999,99");
  for (QLineEdit* box : {f->totcolw, f->quantiw, f->totimpw, f->totscw, f->impnew, f->totivaw, f->totalew}) {
    box->setText(largest);
    QStyleOptionFrame option;
    option.initFrom(box);
    option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
    const QMargins margins = box->textMargins();
    // The text area less the two pixels a line edit keeps on each side.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    EXPECT_GE(room, box->fontMetrics().horizontalAdvance(largest)) << box->objectName().toStdString();
  }
}

// F4 in the customer box: the card of the customer typed there, whatever
// customer another form left in the working state; with the box empty, the
// customer look-up.
TEST_F(OrderFormsTest, F4OnTheCustomerOpensTheCardOfTheTypedCustomerOrTheLookUp) {
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  app.ws().clisel = 6;
  f->codcliw->setText(QStringLiteral("5"));
  press(f->codcliw, Qt::Key_F4);
  const auto* card = app.ctx().forms().findAs<cli05>(QStringLiteral("cli05"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(QStringList({card->codicew->text(), card->desclw->text()}), QStringList({"5", "ROSSI SNC"}));
  app.ctx().forms().close(QStringLiteral("cli05"));
  app.ws().clisel = 6;
  f->codcliw->clear();
  press(f->codcliw, Qt::Key_F4);
  EXPECT_FALSE(isOpen("cli05"));
  const auto* customers = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(customers, nullptr);
  EXPECT_EQ(customers->codcliw->text(), "0");
}

// A customer chosen in the look-up lands in the order's boxes and is the
// order's own from then on: its header takes it, with its agent, list and
// terms, whatever other forms leave in the working state before the save.
TEST_F(OrderFormsTest, ACustomerChosenInTheLookUpIsTheOrdersWhateverIsLeftBehindBeforeTheSave) {
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  f->descliw->setText(QStringLiteral("ROSSI"));
  press(f->descliw, Qt::Key_F3);
  auto* lookup = app.ctx().forms().findAs<cli04>(QStringLiteral("cli04"));
  ASSERT_NE(lookup, nullptr);
  lookup->chooseCustomer(0);
  ASSERT_FALSE(isOpen("cli04"));
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->codlisw->text(), "01");
  // What another window's load leaves behind.
  app.ws().clisel = 0;
  app.ws().dclisel = "";
  app.ws().agesel = 0;
  app.ws().lisatt = "";
  press(f->descliw, Qt::Key_Return);
  ASSERT_NE(f->orderNumber(), 0);
  EXPECT_EQ(orderField(f->orderNumber(), "cliente").toInt(), 5);
  EXPECT_EQ(orderField(f->orderNumber(), "dsccliente").toString().trimmed(), "ROSSI SNC");
  EXPECT_EQ(orderField(f->orderNumber(), "agente").toInt(), 2);
  EXPECT_EQ(orderField(f->orderNumber(), "codpagamento").toInt(), 3);
  EXPECT_EQ(orderField(f->orderNumber(), "codlis").toString(), "01");
}

// A header box's code that names nothing on file (a carrier no carrier
// has, an agent's code included: the invoice made of the order prints the
// carrier's; a customer none has; a site that is none of the customer's)
// is refused where it is typed, the focus kept in its box; no header write
// takes it, neither its own Enter nor a later confirmation of another
// header box. The code corrected, or emptied, is written.
TEST_F(OrderFormsTest, AHeaderCodeThatNamesNothingIsRefusedInItsBoxAndNeverStored) {
  addRow("agenti", {{"codage", 4}, {"dscagente", "BIANCHI MARIO"}});
  addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}});
  struct Case {
    const char* box;
    const char* unknown;
    const QString& said;
    const char* field;  // the header's column, which keeps what it held
    QVariant held;
    const char* corrected;
    QVariant written;
    const char* shownBox;  // the name beside the code, emptied then filled again
    const char* shown;
  };
  const Case cases[] = {
      {"codtraw", "4", kMsgCarrierMissing, "codtra", 1, "1", 1, "destraw", "TRASPORTI VELOCI"},
      {"codtraw", "999", kMsgCarrierMissing, "codtra", 1, "", 0, "destraw", ""},
      {"codcliw", "99", kMsgCustomerMissing, "cliente", 5, "5", 5, "descliw", "ROSSI SNC"},
      {"codsedw", "7", kMsgSiteMissing, "codsede", 0, "2", 2, "desedew", "MAGAZZINO NORD"},
  };
  int32_t number = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.unknown);
    addOrder(++number, 3);  // customer 5, carrier 1, no site
    ASSERT_TRUE(data.exec("UPDATE testa SET dataor = ? WHERE numero = ?", {QDate(2012, 4, 15), number}));
    ven02* f = openExisting(number);
    ASSERT_NE(f, nullptr);
    auto* box = f->findChild<QLineEdit*>(QString::fromLatin1(c.box));
    auto* shownBox = f->findChild<QLineEdit*>(QString::fromLatin1(c.shownBox));
    app.msgs().clear();
    typeOver(box, QString::fromLatin1(c.unknown));
    EXPECT_EQ(texts(), QStringList{c.said});
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(shownBox->text(), "");
    EXPECT_EQ(orderField(number, c.field), c.held);
    // The other header boxes' Enter writes the header: refused, naming the code.
    for (QLineEdit* other : {f->dataw, f->descliw, f->codsedw, f->codtraw}) {
      if (other == box || (other == f->codsedw && box == f->codcliw)) continue;
      SCOPED_TRACE(other->objectName().toStdString());
      app.msgs().clear();
      test::keyAsUser(other, Qt::Key_Return);
      EXPECT_EQ(texts(), QStringList{c.said});
      EXPECT_EQ(QApplication::focusWidget(), box);
      EXPECT_EQ(orderField(number, c.field), c.held);
    }
    app.msgs().clear();
    if (*c.corrected) typeOver(box, QString::fromLatin1(c.corrected));
    else eraseOver(box);
    EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
    EXPECT_EQ(orderField(number, c.field).toInt(), c.written.toInt());
    EXPECT_EQ(shownBox->text(), QString::fromLatin1(c.shown));
    EXPECT_NE(QApplication::focusWidget(), box);
    test::closeAllLettingGo(app.ctx().forms(), app.msgs());
  }
}

// A new order whose carrier box holds a code no carrier has takes no
// number from its first line either: the line is refused with the carrier,
// the focus in its box.
TEST_F(OrderFormsTest, ANewOrdersFirstLineIsRefusedWithACarrierNoCarrierHas) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET stato = ' ' WHERE codcliente = 5"));  // no header from the customer
  ven02* f = openNew();
  ASSERT_NE(f, nullptr);
  enter(f->codcliw, "5");
  ASSERT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  f->codtraw->setText(QStringLiteral("4"));
  enter(f->codarw, QStringLiteral("C"));
  enter(f->quanw, QStringLiteral("2"));
  app.msgs().clear();
  test::keyAsUser(f->scow, Qt::Key_Return);
  EXPECT_EQ(texts(), QStringList{kMsgCarrierMissing});
  EXPECT_EQ(QApplication::focusWidget(), f->codtraw);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 0);
}

TEST_F(OrderFormsTest, ATypedNumberOnFileOpensThatOrderRatherThanASecondHeader) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  ven02* typedIn = openNew();
  enter(typedIn->numerw, "5");
  // The form is built anew on that order.
  ven02* f = app.ctx().forms().findAs<ven02>(QStringLiteral("ven02"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->orderNumber(), 5);
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->impnew->text(), "4,00");
  enter(f->codcliw, "5");
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
  EXPECT_EQ(orderCounter(), 7);
}

TEST_F(OrderFormsTest, AFreeTypedNumberBecomesTheNewOrdersNumber) {
  ven02* f = openNew();
  f->numerw->setText("20");
  enter(f->codcliw, "5");
  EXPECT_EQ(f->orderNumber(), 20);
  EXPECT_EQ(orderCounter(), 7);  // orders take no counter
}

// Two users edit one order line: the later save of a line changed since it
// was taken back is refused, told, and the line shown as it now is; changed
// again from there, it is written.
TEST_F(OrderFormsTest, ALineAnotherUserChangedSinceItWasTakenBackIsNotWrittenOver) {
  addOrder(5, 1);
  ASSERT_TRUE(typeLine(5, itemLine("C", QString(), "2", "10")).written());
  ven02* f = openExisting(5);
  f->takeBackLine(0);
  ASSERT_EQ(f->quanw->text(), "2");

  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  OrderLineRequest theirs;
  theirs.header.key = order(5);
  theirs.header.heldNumber = 5;
  theirs.takenBack = 1;
  theirs.entry = itemLine("C", QString(), "5", "10");
  theirs.customer = 5;
  theirs.dateText = QStringLiteral("15/04/2012");
  ASSERT_TRUE(writeOrderLine(*otherUser, theirs).written());

  app.msgs().clear();
  f->quanw->setText("8");
  press(f->prezzow, Qt::Key_Return);
  press(f->scow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgLineChangedMeanwhile);
  EXPECT_EQ(orderLineField(5, 1, "quantita").toDouble(), 5);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 5"), 1);
  EXPECT_EQ(f->takenBackLine(), 1);
  EXPECT_EQ(f->quanw->text(), "5");

  app.msgs().clear();
  f->quanw->setText("8");
  press(f->prezzow, Qt::Key_Return);
  press(f->scow, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(orderLineField(5, 1, "quantita").toDouble(), 8);
}

// Two clerks on one order: the other deletes it while this window shows
// it. A line typed then is refused with the one sentence, the window lets go
// of the order, and no line is left under no header.
TEST_F(OrderFormsTest, ALineIntoAnOrderAnotherClerkDeletedIsRefusedAndTheWindowLetsGo) {
  addOrder(5, 1);
  ASSERT_TRUE(typeLine(5, itemLine("C", QString(), "2", "10")).written());
  ven02* f = openExisting(5);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(deleteOrder(app.otherClerk(), order(5)).written);
  app.msgs().clear();
  enter(f->codarw, "A");
  f->quanw->setText("8");
  press(f->prezzow, Qt::Key_Return);
  press(f->scow, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgDocumentGone);
  test::afterTheAction();
  EXPECT_FALSE(isOpen("ven02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 0);
}

// A second discount comes off its line's amount: one left in its box from
// the line before would discount a line it was never typed for. Keys as the
// clerk presses them, the line taken back with a click on the grid.
TEST_F(OrderFormsTest, ADiscountTypedOnOneLineLeavesTheNextLineBoxesEmpty) {
  addOrder(3, 1);
  ASSERT_TRUE(typeLine(3, itemLine("A", QString(), "10", "0,74")).written());
  ASSERT_TRUE(typeLine(3, itemLine("B", QString(), "2", "0,90")).written());
  ven02* f = openExisting(3);
  ASSERT_NE(f, nullptr);
  const auto typeIn = &OrderFormsTest::typeOver;
  const auto clickLine = [f](int row) { clickGridLine(f, row); };

  clickLine(0);
  ASSERT_EQ(f->takenBackLine(), 1);
  typeIn(f->sco2w, QStringLiteral("5"));
  ASSERT_EQ(QApplication::focusWidget(), f->ivaw);
  test::keyAsUser(f->ivaw, Qt::Key_Return);
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(orderLineField(3, 1, "sconto2").toDouble(), 5);
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(3, 1, "totrig"))), "7.0300");  // 7,40 less 5%
  EXPECT_EQ(f->scow->text(), "");
  EXPECT_EQ(f->sco2w->text(), "");

  // The next line, item C at 10,00 with the customer's 5% proposed.
  typeIn(f->codarw, QStringLiteral("C"));
  typeIn(f->Lottow, QString());
  typeIn(f->colliw, QString());
  typeIn(f->quanw, QStringLiteral("6"));
  typeIn(f->prezzow, QString());
  EXPECT_EQ(f->sco2w->text(), "");
  typeIn(f->scow, QString());
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(orderLineField(3, 3, "sconto").toDouble(), 5);
  EXPECT_EQ(orderLineField(3, 3, "sconto2").toDouble(), 0);
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(3, 3, "totrig"))), "57.0000");

  // A line taken back and dropped leaves its discounts behind too.
  clickLine(0);
  ASSERT_EQ(f->sco2w->text(), "5");
  test::keyAsUser(f->Command7, Qt::Key_Space);
  EXPECT_EQ(f->takenBackLine(), 0);
  EXPECT_EQ(f->scow->text(), "");
  EXPECT_EQ(f->sco2w->text(), "");
}

// A line taken back and dropped with "Annulla" hands nothing of its own to
// the next line: its state "O" would make that line free goods, its lot and
// packages would be stored on an item they were never typed for.
TEST_F(OrderFormsTest, ALineTakenBackAndDroppedLeavesItsStateLotAndPackagesBehind) {
  addOrder(4, 1);
  OrderLineEntry free = itemLine("A", QString(), "2", "0,74", QString(), QStringLiteral("O"));
  free.lot = QStringLiteral("L7");
  free.parcels = QStringLiteral("3");
  ASSERT_TRUE(typeLine(4, free).written());
  ven02* f = openExisting(4);
  ASSERT_NE(f, nullptr);
  clickGridLine(f, 0);
  ASSERT_EQ(f->takenBackLine(), 1);
  ASSERT_EQ(f->Statow->text(), "O");
  ASSERT_EQ(f->Lottow->text(), "L7");
  test::keyAsUser(f->Command7, Qt::Key_Space);
  EXPECT_EQ(f->takenBackLine(), 0);
  EXPECT_EQ(f->Statow->text(), "V");
  EXPECT_EQ(f->Lottow->text(), "");
  EXPECT_EQ(f->colliw->text(), "");

  typeOver(f->codarw, QStringLiteral("C"));
  typeOver(f->Lottow, QString());
  typeOver(f->colliw, QString());
  typeOver(f->quanw, QStringLiteral("6"));
  typeOver(f->prezzow, QString());
  typeOver(f->scow, QString());
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_EQ(orderLineField(4, 2, "articoli").toString().trimmed(), "C");
  EXPECT_EQ(orderLineField(4, 2, "bflag1").toString(), "V");
  EXPECT_EQ(orderLineField(4, 2, "lotto").toString(), "");
  EXPECT_EQ(orderLineField(4, 2, "colli").toDouble(), 0);
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(4, 2, "totrig"))), "57.0000");
  EXPECT_EQ(orderLineField(4, 1, "bflag1").toString(), "O");
}

TEST_F(OrderFormsTest, TheWholeOrderDiscountIsAppliedToEveryLine) {
  addOrder(5, 1);
  for (int bns = 1; bns <= 16; ++bns) addOrderLine(5, bns, "C", QVariant(), 3);
  ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 9.99, iva = '22'"));
  ven02* f = openExisting(5);
  f->pagina(1);  // the second page shows, as it did when only its lines took the discount
  enter(f->perscow, "10");
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE sconto = 10 AND ABS(totrig - 26.973) < 0.00001"), 16);
  EXPECT_EQ(f->impnew->text(), "431,57");
}

TEST_F(OrderFormsTest, APerishableOrderOnLongTermsIsSplitOnlyWhenTheUserSaysSo) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  addOrderLine(5, 2, "B", QVariant(), 3);
  ven02* f = openExisting(5);
  app.msgs().answer(MsgAnswer::No);
  f->elabora();
  ASSERT_EQ(texts(), QStringList{kAskOrderSplit});
  EXPECT_EQ(app.msgs().shown().first().defaultAnswer, MsgAnswer::No);
  EXPECT_FALSE(isOpen("ven02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
  app.msgs().clear();
  f = openExisting(5);
  app.msgs().answer(MsgAnswer::Yes);
  f->elabora();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
  EXPECT_EQ(orderField(6, "codpagamento").toInt(), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 6"), 1);
}

TEST_F(OrderFormsTest, AMissingThirtyDayTermIsSaidAndNoPaymentCodeIsLeftEmpty) {
  addOrder(5, 4);  // the kind "BO" has no 30-day term
  addOrderLine(5, 1, "B", QVariant(), 3);
  ven02* f = openExisting(5);
  f->elabora();
  EXPECT_EQ(texts(), QStringList{kMsgOrderNoThirtyDayTerm});
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa WHERE codpagamento IS NULL"), 0);
}

TEST_F(OrderFormsTest, AnOrderAlreadyHandedOnIsPrintedWhole) {
  addOrder(5, 1);
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'B'"));
  addOrderLine(5, 1, "B", QVariant(), 3);
  openExisting(5)->elabora();
  EXPECT_TRUE(texts().isEmpty());
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
}

TEST_F(OrderFormsTest, DeletingAsksAndTakesTheWholeOrder) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  ven02* f = openExisting(5);
  app.msgs().answer(MsgAnswer::No);
  f->elimina();
  EXPECT_TRUE(isOpen("ven02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 1);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(app.msgs().shown().last().title, kTitleOrderDelete);
  EXPECT_FALSE(isOpen("ven02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 0);
}

// "Cancella riga" takes the line away and leaves the row ready for the
// next one, with nothing of the clerk's in it: leaving asks nothing.
TEST_F(OrderFormsTest, ALineDeletedLeavesNothingToAskAbout) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  addOrderLine(5, 2, "B", QVariant(), 3);
  ven02* f = openExisting(5);
  ASSERT_NE(f, nullptr);
  clickGridLine(f, 0);
  ASSERT_EQ(f->takenBackLine(), 1);
  test::keyAsUser(f->Command3, Qt::Key_Space);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 1);
  EXPECT_EQ(f->takenBackLine(), 0);
  EXPECT_FALSE(f->holdsUnsavedEdit());
  EXPECT_TRUE(f->close());
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
}

// The open list shows at once what the entry writes: an order deleted
// leaves it, a new order's first save enters it.
TEST_F(OrderFormsTest, TheOpenListFollowsWhatTheEntryWrites) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  ven02* f = openFromList([](ven05& selection) {
    selection.data1w->clear();
    selection.data2w->clear();
  });
  ASSERT_NE(f, nullptr);
  QPointer<ven06> list = app.ctx().forms().findAs<ven06>(QStringLiteral("ven06"));
  ASSERT_NE(list, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  test::afterTheAction();
  ASSERT_EQ(app.ctx().forms().findAs<ven06>(QStringLiteral("ven06")), list.data());
  EXPECT_EQ(list->flex1->model()->rowCount(), 0);

  f = app.ctx().forms().show<ven02>(QStringLiteral("ven02"),
                                    DocumentOpening{order(0), documents::doccode::kOrdCli});
  ASSERT_NE(f, nullptr);
  enter(f->codcliw, "5");
  ASSERT_NE(f->orderNumber(), 0);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(gridValue(list->rows(), 0, QStringLiteral("Numero")).toInt(), f->orderNumber());
}

TEST_F(OrderFormsTest, TheDeliveryNoteButtonHandsTheOrderToTheNoteDialog) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F' WHERE codcliente = 5"));
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  ven02* f = openExisting(5);
  app.ws().docsel = "FATTIMM";
  test::click(f->Command1);
  EXPECT_EQ(texts(), QStringList{kMsgOrderCustomerTakesInvoice});
  auto* dialog = app.ctx().forms().findAs<bol01>(QStringLiteral("bol01"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->opening().order.number, 5);
  EXPECT_EQ(dialog->opening().order.year, kYear);
  EXPECT_EQ(dialog->opening().noteType.trimmed(), "DDTVEN");
  EXPECT_EQ(dialog->codcliw->text(), "5");
  EXPECT_EQ(dialog->descliw->text(), "ROSSI SNC");
}

TEST_F(OrderFormsTest, TheLoadingNoteNeverWarnsAndANewOrderIsHandedOnOnlyOnceSaved) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F' WHERE codcliente = 5"));
  ven02* f = openNew();
  test::click(f->Command5);
  EXPECT_EQ(texts(), QStringList{kMsgOrderNotSavedYet});
  EXPECT_FALSE(isOpen("bol01"));
  app.msgs().clear();
  enter(f->codcliw, "5");
  test::click(f->Command5);
  EXPECT_TRUE(texts().isEmpty());
  auto* dialog = app.ctx().forms().findAs<bol01>(QStringLiteral("bol01"));
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->opening().noteType.trimmed(), "DDTVEN4");
  EXPECT_EQ(dialog->opening().order.number, 1);  // the company's first order of the year
}

TEST_F(OrderFormsTest, ThePickGridsAppendToTheOrderOnScreen) {
  addOrder(5, 1);
  ven02* f = openExisting(5);
  test::click(f->Command15);
  auto* grid = app.ctx().forms().findAs<items::art07>(QStringLiteral("art07"));
  ASSERT_NE(grid, nullptr);
  // The forms after the grid work on the order's list.
  EXPECT_EQ(app.ws().lisatt.trimmed(), "01");
  // Another order and year named by the working state meanwhile: the lines
  // go to the order on screen, which the entry opens again.
  app.ws().annolav = kYear - 1;
  int row = -1;
  for (int r = 0; r < grid->rows()->rowCount() && row < 0; ++r)
    if (grid->rows()->index(r, grid->rows()->fieldIndex("codart")).data().toString().trimmed() == "C") row = r;
  ASSERT_GE(row, 0);
  ASSERT_TRUE(grid->rows()->setData(grid->rows()->index(row, grid->quantityColumn()), QStringLiteral("2")));
  test::click(grid->Command1);
  EXPECT_TRUE(texts().isEmpty()) << texts().join('|').toStdString();
  EXPECT_FALSE(isOpen("art07"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 5 AND TRIM(articoli) = 'C'"), 1);
  auto* again = app.ctx().forms().findAs<ven02>(QStringLiteral("ven02"));
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, f);
  EXPECT_EQ(again->numerw->text(), "5");
  EXPECT_EQ(again->flex1->model()->rowCount(), 1);
}

// Another clerk invoices the order while its window is open: the window,
// still showing it in progress, learns it at its next write, the invoice
// made right as that write begins. A line typed, a line taken back and
// deleted and the whole-order discount are each refused in the order's
// words, the window stays, and the archive is as the invoice left it; the
// discount's box shows none again.
TEST_F(OrderFormsTest, AnOrderInvoicedByAnotherClerkTakesNoChangeFromTheWindowOpenOnIt) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 3 WHERE codutente = ? AND tipo = 'FA' AND anno = ?",
                        {kCompany, kYear}));
  addOrder(5, 1);
  addOrderLine(5, 1, "A", "8000000000017", 2);
  ven02* f = openExisting(5);
  ASSERT_NE(f, nullptr);
  app.msgs().clear();
  {
    test::SecondUserBeforeNextBegin other(data, [](db::Database& own) {
      EXPECT_EQ(makeInvoiceFromOrder(own, invoiceRequest(4), order(5)).outcome, InvoiceRunOutcome::Made);
    });
    typeItem(f, QStringLiteral("C"), QStringLiteral("2"));
    EXPECT_TRUE(other.acted());
  }
  ASSERT_EQ(orderField(5, "flagfa").toString(), "F");
  ASSERT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bnumer = 4"), 1);
  const QStringList invoiced = test::tableRows(data, {"testa", "movimenti", "fatte", "fatmo"});
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 5"), 1);

  clickGridLine(f, 0);
  ASSERT_EQ(f->takenBackLine(), 1);
  test::click(f->Command3);
  enter(f->perscow, "10");
  EXPECT_EQ(texts(), QStringList(3, kMsgOrderInvoicedUnchanged));
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(f->perscow->text(), "") << "the discount refused is not shown as the order's";
  EXPECT_EQ(test::tableRows(data, {"testa", "movimenti", "fatte", "fatmo"}), invoiced);
  EXPECT_TRUE(isOpen("ven02"));
}

// The order list's "Fatturati" and "Bollettati" open the orders handed on:
// shown as they are, they take no line.
TEST_F(OrderFormsTest, AnOrderOpenedFromTheHandedOnListTakesNoLine) {
  struct Case {
    const char* state;
    QRadioButton* ven05::*option;
    QString refusal;
  } cases[] = {{"F", &ven05::fat, kMsgOrderInvoicedUnchanged}, {"B", &ven05::bol, kMsgOrderNoteMadeUnchanged}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    ASSERT_TRUE(data.exec("DELETE FROM testa"));
    ASSERT_TRUE(data.exec("DELETE FROM movimenti"));
    addOrder(6, 1);
    addOrderLine(6, 1, "A", "8000000000017", 2);
    ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = ?", {QString::fromLatin1(c.state)}));
    const QStringList before = test::tableRows(data, {"testa", "movimenti"});
    ven02* f = openFromList([&](ven05& selection) { test::click((selection.*c.option)); });
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->orderNumber(), 6);
    app.msgs().clear();
    typeItem(f, QStringLiteral("C"), QStringLiteral("2"));
    EXPECT_EQ(texts(), QStringList{c.refusal});
    EXPECT_EQ(test::tableRows(data, {"testa", "movimenti"}), before);
    EXPECT_TRUE(isOpen("ven02"));
    app.ctx().forms().closeAll();
  }
}

TEST_F(OrderFormsTest, TheListOpensTheChosenOrderAndSumsItsPackages) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  addOrderLine(5, 2, "A", QVariant(), 2);
  ASSERT_TRUE(data.exec("UPDATE movimenti SET colli = 3"));
  addOrder(6, 1);
  auto* selection = show<ven05>("ven05");
  selection->gestione();
  auto* list = dynamic_cast<ven06*>(app.ctx().forms().find(QStringLiteral("ven06")));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().state, "L");  // the selection opens on the orders in progress
  EXPECT_EQ(list->flex1->model()->rowCount(), 2);
  list->caltot();
  EXPECT_EQ(list->totaw->text(), "2");
  EXPECT_EQ(list->timpw->text(), "6");
  list->openRow(0);
  auto* entry = dynamic_cast<ven02*>(app.ctx().forms().find(QStringLiteral("ven02")));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->orderNumber(), 5);
  EXPECT_TRUE(entry->windowTitle().endsWith(QString::number(kYear)));
}

// The list works on the selection it was handed, whatever other forms
// leave in the working state; shown again with nothing handed, it lists the
// orders in progress as the selection opens on.
TEST_F(OrderFormsTest, TheOrderListKeepsTheSelectionItWasHanded) {
  addOrder(5, 1);
  addOrder(6, 1);
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'F' WHERE numero = 6"));
  auto* selection = show<ven05>("ven05");
  test::click(selection->fat);
  selection->gestione();
  auto* list = app.ctx().forms().findAs<ven06>(QStringLiteral("ven06"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(gridValue(list->rows(), 0, QStringLiteral("Numero")).toInt(), 6);
  app.ws().annolav = kYear - 1;
  app.ws().clisel = 9;
  list->refresh();
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(gridValue(list->rows(), 0, QStringLiteral("Numero")).toInt(), 6);

  list->close();
  app.ctx().forms().close(QStringLiteral("ven05"));
  app.ws().annolav = kYear;
  auto* fresh = dynamic_cast<ven06*>(app.ctx().forms().show(QStringLiteral("ven06")));
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(fresh->flex1->model()->rowCount(), 1);
  EXPECT_EQ(gridValue(fresh->rows(), 0, QStringLiteral("Numero")).toInt(), 5);
}

TEST_F(OrderFormsTest, TheRangeDeletionChecksSaysWhatItDidAndKeepsTheWorkingYear) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  auto* f = show<ven09>("ven09");
  EXPECT_EQ(f->annow->text(), "2012");
  f->conferma();
  EXPECT_EQ(app.msgs().lastText(), kMsgRangeFirstZero);
  f->num1w->setText("9");
  f->conferma();
  EXPECT_EQ(app.msgs().lastText(), kMsgRangeLastZero);
  f->num2w->setText("1");
  f->conferma();
  EXPECT_EQ(app.msgs().lastText(), kMsgRangeReversed);
  f->num1w->setText("1");
  f->num2w->setText("10");
  f->annow->setText("2011");
  f->conferma();
  EXPECT_EQ(f->Label4->text(), kMsgRangeNothing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
  app.ctx().forms().close(QStringLiteral("ven09"));
  f = show<ven09>("ven09");
  f->num1w->setText("1");
  f->num2w->setText("10");
  f->conferma();
  EXPECT_TRUE(f->Label4->text().startsWith(kMsgRangeDone));
  EXPECT_TRUE(f->Label4->text().contains("1 ordini e 1 righe"));
  EXPECT_TRUE(f->Command2->isHidden());
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(app.ws().annolav, kYear);
}

// Every write of the order forms that the archive refuses (here one that may
// only be read) says the archive's state, as every form does, and leaves the
// database's words in orva.log with the form and the operation.
TEST_F(OrderFormsTest, AWriteTheArchiveRefusesIsSaidAndLoggedByEveryOrderForm) {
  addOrder(5, 1);
  addOrderLine(5, 1, "A", QVariant(), 2);
  addOrderLine(5, 2, "B", QVariant(), 3);
  const auto readOnly = [this](bool on) { ASSERT_TRUE(data.exec(on ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0")); };
  struct Case {
    const char* name;
    std::function<void()> act;  // opens its form, then writes while the archive is read-only
    const char* logged;         // the form and the operation
  } cases[] = {
      {"a line", [&] { ven02* f = openExisting(5); readOnly(true); typeItem(f, "C", "2"); }, "\tven02\tregistrazione\t"},
      {"the header",
       [&] {
         ven02* f = openExisting(5);
         f->dataw->setText(QStringLiteral("30/04/2012"));
         readOnly(true);
         press(f->dataw, Qt::Key_Return);
       },
       "\tven02\tregistrazione\t"},
      {"the order's discount", [&] { ven02* f = openExisting(5); readOnly(true); enter(f->perscow, "10"); },
       "\tven02\tregistrazione\t"},
      {"a line deleted",
       [&] {
         ven02* f = openExisting(5);
         f->takeBackLine(0);
         readOnly(true);
         f->cancellaRiga();
       },
       "\tven02\tcancellazione\t"},
      {"the perishable goods split off",
       [&] {
         ven02* f = openExisting(5);
         readOnly(true);
         app.msgs().answer(MsgAnswer::Yes);
         f->elabora();
       },
       "\tven02\tregistrazione\t"},
      {"the order deleted",
       [&] {
         ven02* f = openExisting(5);
         readOnly(true);
         app.msgs().answer(MsgAnswer::Yes);
         f->elimina();
       },
       "\tven02\tcancellazione\t"},
      {"a range deleted",
       [&] {
         auto* f = show<ven09>("ven09");
         f->num1w->setText("1");
         f->num2w->setText("10");
         readOnly(true);
         f->conferma();
       },
       "\tven09\tcancellazione\t"},
  };
  const QString said = failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, data.path(), QString());
  const QStringList before = test::tableRows(data, {"testa", "movimenti"});
  int logged = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.msgs().clear();
    c.act();
    readOnly(false);
    EXPECT_EQ(app.msgs().lastText(), said);
    EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
    QFile log(app.ctx().log().path());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList entries = QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(entries.size(), ++logged);
    EXPECT_TRUE(entries.last().contains(QString::fromLatin1(c.logged))) << entries.last().toStdString();
    EXPECT_EQ(test::tableRows(data, {"testa", "movimenti"}), before);
    app.ctx().forms().closeAll();
  }
}

}  // namespace
}  // namespace orva::sales
