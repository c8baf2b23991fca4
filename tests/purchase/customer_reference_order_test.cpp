/*
 * Drives the supplier order window vindo03 through its boxes, keys and commands, then compares
 * what the window shows with what the tables and the working state hold. A new order opens with
 * number 0 and gets its number and its header row when Enter is pressed in the supplier box, so
 * the cases that need a stored order press it first or lay one down with addOrder(). Text put in
 * with setText() waits in its box until such an Enter stores the header. Answers to questions are
 * queued before the action that may ask them.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "master/lookup/CallerRegister.h"
#include "platform/PlatformMessages.h"
#include "purchase/counterinvoices/ord11.h"
#include "master/sites/sed03.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/orders/vindo03.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"
#include "support/StandInPrintForm.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The supplier order with a customer reference of the layouts "4" and "5".
class CustomerReferenceOrderTest : public test::SupplierOrdersFixture {
 protected:
  // Site 2 of customer 5 is the one the cases expect back as "MAGAZZINO NORD"; a case that needs a
  // second site adds it itself.
  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    logIn();
    app.ws().prgfat = "4";
    addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}});
  }
  // Windows a case leaves open are closed here, so a case need not end by closing its own.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The order as the selection's "Nuovo" (number 0) or the list opens it.
  vindo03* open(int32_t number) {
    // The opening also carries where the order goes back to: 0 gives Selection, 42 gives List.
    const SupplierOrderBack back = number == 0 ? SupplierOrderBack::Selection : SupplierOrderBack::List;
    return app.ctx().forms().show<vindo03>(QStringLiteral("vindo03"), SupplierOrderOpening{order(number), back});
  }
  // One barcode row under line `bns` of the order. The item is fixed to "A", so the line it hangs
  // on has to be a line of A too.
  void addSplit(int32_t number, int bns, const char* ean, double ordered, double confirmed) {
    addRow("ordean", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns},
                      {"eanare", ean}, {"codare", "A"}, {"qord", ordered}, {"qcon", confirmed}});
  }
  static void enter(QLineEdit* box, const QString& text) { test::enterText(box, text); }
};

// Customer, site and note are filled in before there is any order to store them in; the supplier's
// Enter has to carry all three into the row it creates.
TEST_F(CustomerReferenceOrderTest, ANewOrderKeepsItsCustomerSiteAndNoteAndNotTheSuppliersAgent) {
  vindo03* f = open(0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  // Command5 stays off while the order has no number, and comes on once the supplier's Enter has
  // stored it.
  EXPECT_FALSE(f->Command5->isEnabled());
  f->codcliw->setText(QStringLiteral("5"));
  f->codsedw->setText(QStringLiteral("2"));
  f->notecw->setText(QStringLiteral("URGENTE"));
  // This Enter takes number 42, moves the counter to it, stores the header and fills in the names
  // that go with customer 5 and site 2.
  enter(f->codforw, QStringLiteral("7"));
  EXPECT_EQ(f->numerw->text(), "42");
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->desedew->text(), "MAGAZZINO NORD");
  EXPECT_TRUE(f->Command5->isEnabled());
  EXPECT_EQ(orderField(42, "cliente").toInt(), 5);
  EXPECT_EQ(orderField(42, "codsede").toInt(), 2);
  EXPECT_EQ(orderField(42, "dsccliente").toString(), "ROSSI SNC");
  EXPECT_EQ(orderField(42, "notec").toString(), "URGENTE");
  EXPECT_TRUE(orderField(42, "agente").isNull()) << "the agent is the plain order's";
  EXPECT_EQ(orderField(42, "fl2ts").toString(), "O");
  f->insArticoli();
  auto* editor = app.ctx().forms().findAs<Ord01d>(QStringLiteral("Ord01d"));
  ASSERT_NE(editor, nullptr);
  enter(editor->codarw, QStringLiteral("A"));
  EXPECT_EQ(editor->costobw->text(), "0,500") << "the line editor prices from the supplier's list";
  editor->close();

  // A later Enter rewrites the same order.
  f->riforw->setText(QStringLiteral("RIF-9"));
  test::pressInForm(f->riforw, Qt::Key_Return);
  EXPECT_EQ(orderField(42, "rifor").toString(), "RIF-9");
  // Had the second Enter stored a new order instead of rewriting this one, the counter would read
  // 43 and testao would hold two headers.
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
}

// The customer's name is one of the header's boxes: typed, the order left
// asks first, naming the order held; No keeps it as typed, Yes leaves with
// nothing stored. Stored by the next Enter in the header, leaving asks
// nothing.
TEST_F(CustomerReferenceOrderTest, ACustomerNameTypedIsAskedAboutUntilTheHeaderStoresIt) {
  vindo03* f = open(0);
  ASSERT_NE(f, nullptr);
  enter(f->codforw, QStringLiteral("7"));
  ASSERT_EQ(f->numerw->text(), "42");
  EXPECT_FALSE(f->holdsUnsavedEdit()) << "the header stored as it shows";
  // Keys only, without Enter: the box changes, the stored row does not, and that difference is
  // what holdsUnsavedEdit() reports.
  test::typeKeys(f->descliw, QStringLiteral("BIANCHI SRL"));
  EXPECT_TRUE(f->holdsUnsavedEdit());

  EXPECT_EQ(askedOnLeavingTheProgram(),
            leavingQuestionNaming(QStringLiteral("Ordine Fornitore 42/2012")));
  // The same window must have survived the question, as `f` is used again below.
  ASSERT_EQ(app.ctx().forms().find(QStringLiteral("vindo03")), f);
  EXPECT_EQ(f->descliw->text(), "BIANCHI SRL");

  // Texts said so far are dropped, so the list compared after close() holds this one question
  // alone.
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  EXPECT_TRUE(f->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_NE(orderField(42, "dsccliente").toString(), "BIANCHI SRL");

  // The first window is gone after close(), so `f` has to be taken anew before it is used; this
  // time the order is read back by its number.
  f = open(42);
  ASSERT_NE(f, nullptr);
  test::typeKeys(f->descliw, QStringLiteral("BIANCHI SRL"));
  // Enter is pressed in the site box, not in the name's: an Enter elsewhere in the header stores
  // the typed name as well.
  test::pressInForm(f->codsedw, Qt::Key_Return);
  EXPECT_EQ(orderField(42, "dsccliente").toString(), "BIANCHI SRL");
  EXPECT_FALSE(f->holdsUnsavedEdit());
  app.msgs().clear();
  EXPECT_TRUE(f->close());
  EXPECT_EQ(app.msgs().texts(), QStringList());
}

// F3 in the site box lists the sites of the customer the order's box names,
// whatever customer another form left in the working state; the site chosen
// comes back into the order.
TEST_F(CustomerReferenceOrderTest, TheSiteLookUpListsTheSitesOfTheOrdersCustomer) {
  // Customer 6 gets a site of its own, so a list drawn for the wrong customer would have something
  // to show.
  addRow("sedi", {{"codcliente", 6}, {"codsed", 1}, {"desede", "ALTRA SEDE"}});
  vindo03* f = open(0);
  ASSERT_NE(f, nullptr);
  f->codcliw->setText(QStringLiteral("5"));
  // The working state now says 6 while the order's box says 5; the look-up has to follow the box.
  app.ws().clisel = 6;
  test::pressInForm(f->codsedw, Qt::Key_F3);
  auto* lookUp = app.ctx().forms().findAs<sed03>(QStringLiteral("sed03"));
  ASSERT_NE(lookUp, nullptr);
  EXPECT_EQ(lookUp->codcw->text(), "5");
  // Each customer has one site, so the count alone would not tell them apart: the 5 in codcw and
  // the site 2 chosen below do.
  ASSERT_EQ(lookUp->flex2->model()->rowCount(), 1);
  lookUp->choose();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("sed03")));
  EXPECT_EQ(f->codsedw->text(), "2");
  EXPECT_EQ(f->desedew->text(), "MAGAZZINO NORD");
  EXPECT_EQ(app.ws().clisel, 5);

  // With no customer in the box there is nothing to list: F3 says one message and opens no window.
  f->codcliw->clear();
  app.msgs().clear();
  test::pressInForm(f->codsedw, Qt::Key_F3);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("sed03")));
  EXPECT_EQ(app.msgs().texts().size(), 1);
}

// The site look-up belongs to the order that opened it: it goes when the
// order's window goes, so its choice can land in no other order.
TEST_F(CustomerReferenceOrderTest, TheSiteLookUpGoesWithTheOrderThatOpenedIt) {
  vindo03* f = open(0);
  ASSERT_NE(f, nullptr);
  f->codcliw->setText(QStringLiteral("5"));
  test::pressInForm(f->codsedw, Qt::Key_F3);
  auto* lookUp = app.ctx().forms().findAs<sed03>(QStringLiteral("sed03"));
  ASSERT_NE(lookUp, nullptr);
  // This ownership is what ties the two windows together: closing the order takes the look-up
  // along.
  EXPECT_EQ(app.ctx().forms().ownerOf(*lookUp), f);
  // Queued in case the order asks about the customer filled in and not stored.
  app.msgs().answer(MsgAnswer::Yes);
  f->close();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("vindo03")));
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("sed03")));
}

TEST_F(CustomerReferenceOrderTest, ANewOrderWithoutACounterIsRefusedRatherThanNumberedZero) {
  // Without the counter's row the supplier's Enter has no number to take: it must say so, insert
  // no header and leave Command5 off.
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'OF'"));
  vindo03* f = open(0);
  enter(f->codforw, QStringLiteral("7"));
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgYearNotOpen);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_FALSE(f->Command5->isEnabled());
}

TEST_F(CustomerReferenceOrderTest, LinesWrittenInTheEditorRefreshTheOrdersQuantities) {
  vindo03* f = open(0);
  enter(f->codforw, QStringLiteral("7"));
  f->insArticoli();
  Ord01d* e = app.ctx().forms().findAs<Ord01d>(QStringLiteral("Ord01d"));
  ASSERT_NE(e, nullptr);
  enter(e->codarw, QStringLiteral("A"));
  enter(e->colliw, QStringLiteral("12"));
  e->quanciw->setText(QStringLiteral("4"));
  e->conferma();
  test::afterTheAction();
  // Read in the order's window, not in the editor: the 12 typed in colliw arrives in totcow, the 4
  // of quanciw in qcow.
  EXPECT_EQ(f->flex1->model()->rowCount(), 1);
  EXPECT_EQ(f->totcow->text(), "12");
  EXPECT_EQ(f->qcow->text(), "4");
}

// A counter-invoice started for another supplier while the order is open
// (its supplier and price list in the working state): the order's next
// header save names its own supplier, and its line editor prices from that
// supplier's list.
TEST_F(CustomerReferenceOrderTest, TheOrderKeepsItsSupplierWhileACounterInvoiceIsStartedForAnother) {
  // Supplier 9 has list F2, where A costs 9,00 against 0,500 on the list of supplier 7, so a
  // mix-up of the two shows in the price.
  addRow("fornitori", {{"codfornitore", 9}, {"dscfornitore", "ALTRO FORNITORE"}, {"stato", "A"}, {"codlif", "F2"}});
  addRow("listi02", {{"codlis", "F2"}, {"codart", "A"}, {"dsclistino", "ALTRO LISTINO"}, {"cobart", 9.0},
                     {"sc1art", 0.0}, {"sc2art", 0.0}, {"sc3art", 0.0}, {"cofart", 9.0}, {"Conan", 0.0}});
  vindo03* f = open(0);
  ASSERT_NE(f, nullptr);
  enter(f->codforw, QStringLiteral("7"));
  ASSERT_EQ(f->numerw->text(), "42");

  auto* invoice = app.ctx().forms().show<ord11>(
      QStringLiteral("ord11"), counterInvoiceOfType(&data, kCompany, kYear, 1, QStringLiteral("FATTACQIMM")));
  ASSERT_NE(invoice, nullptr);
  enter(invoice->codforw, QStringLiteral("9"));
  // Makes sure the counter-invoice really took supplier 9 before the order is saved again;
  // otherwise the checks below would prove nothing.
  ASSERT_EQ(value("SELECT codfor FROM testaof WHERE numero = 1").toInt(), 9);

  f->riforw->setText(QStringLiteral("RIF-9"));
  test::pressInForm(f->riforw, Qt::Key_Return);
  EXPECT_EQ(orderField(42, "rifor").toString(), "RIF-9");
  EXPECT_EQ(orderField(42, "codfor").toInt(), 7);
  EXPECT_TRUE(orderField(42, "dscfornitore").toString().startsWith("FORNITURE ALIMENTARI"));
  f->insArticoli();
  auto* editor = app.ctx().forms().findAs<Ord01d>(QStringLiteral("Ord01d"));
  ASSERT_NE(editor, nullptr);
  enter(editor->codarw, QStringLiteral("A"));
  EXPECT_EQ(editor->costobw->text(), "0,500") << "the order's supplier's list, not the counter-invoice's";
}

// Confirming everything fills in only what is still at 0, for lines and barcode rows alike, and
// each of the two is judged by its own quantity.
TEST_F(CustomerReferenceOrderTest, ConfirmingEverythingConfirmsTheLinesAndTheirBarcodeRows) {
  addOrder(42);
  // What a line starts with and what it must hold afterwards. At a cost of 2,00 the first line
  // comes to 4 x 2 = 8, the second to 3 x 2 = 6 and not to 5 x 2 = 10.
  struct Line {
    int bns;
    double ordered;
    double confirmed;
    const char *confirmedAfter, *packagesAfter, *total;
  } lines[] = {
      {1, 4, 0, "4.0000", "24.0000", "8.0000"},  // nothing confirmed: all of it, with its packages
      {2, 5, 3, "3.0000", "0.0000", "6.0000"},   // confirmed already: kept, priced on it
  };
  for (const Line& l : lines) addLine(42, l.bns, "A", l.ordered, l.confirmed, 2.0);
  addSplit(42, 1, "8000000000017", 3, 0);
  addSplit(42, 1, "8000000000024", 1, 0);
  // 2 confirmed here against 3 on the line and 5 ordered: three different numbers, so a row
  // overwritten from either of the others would show.
  addSplit(42, 2, "8000000000017", 5, 2);
  vindo03* f = open(42);
  f->confermiTutto();
  for (const Line& l : lines) {
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, l.bns, "quanci"))), l.confirmedAfter) << l.bns;
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, l.bns, "collic"))), l.packagesAfter) << l.bns;
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, l.bns, "totrig"))), l.total) << l.bns;
  }
  EXPECT_EQ(count("SELECT SUM(qcon) FROM ordean WHERE bns = 1"), 4) << "rows at 0 take their ordered quantity";
  EXPECT_EQ(count("SELECT qcon FROM ordean WHERE bns = 2"), 2) << "a confirmed row keeps its quantity";
  // 4 from the first line and 3 from the second.
  EXPECT_EQ(f->qcow->text(), "7");
}

TEST_F(CustomerReferenceOrderTest, DeletingTheOrderTakesItsBarcodeRowsAndTheLastNumberBack) {
  // The counter stands at the order's own number, so 42 is the last one given out and deleting it
  // brings the counter back to 41.
  setOrderCounter(42);
  addOrder(42);
  addLine(42, 1, "A", 4, 0.0, 2.0);
  addSplit(42, 1, "8000000000017", 4, 0);
  vindo03* f = open(42);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordean"), 0);
  EXPECT_EQ(orderCounter(), 41);

  // An order with the marks a recorded delivery note leaves, "E" and "B" with type DDTACQ.
  addOrder(43, "E", "B", "DDTACQ");
  addLine(43, 1, "A", 4, 4.0, 2.0);
  f = open(43);
  EXPECT_TRUE(f->Command8->isVisible());
  // Yes stands ready, so if the order survives it is because of the refusal and not for want of an
  // answer.
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderFulfilled);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 43"), 1);
}

TEST_F(CustomerReferenceOrderTest, TheCommandsRefuseAnOrderWithoutSupplierOrQuantities) {
  addOrder(42);
  addLine(42, 1, "A", 4, 0.0, 2.0);
  vindo03* f = open(42);
  // 4 ordered and 0 confirmed: there is nothing to put on a delivery note.
  f->bolla(QStringLiteral("ord04"));
  EXPECT_EQ(app.msgs().lastText(), kMsgNothingDelivered);
  // A supplier name of blanks counts as none, and the line editor must not open.
  f->desforw->setText(QStringLiteral("  "));
  f->insArticoli();
  EXPECT_EQ(app.msgs().lastText(), kMsgChooseSupplier);
  EXPECT_EQ(app.ctx().forms().find(QStringLiteral("Ord01d")), nullptr);
  // Leaving an order numbered without quantities is refused.
  ASSERT_TRUE(data.exec("UPDATE ordini SET quantita = 0"));
  // The UPDATE went past the window, so its totals are worked out again before uscita() is tried.
  f->caltot();
  f->uscita();
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderWithoutItems);
  EXPECT_TRUE(f->isVisible());
}

TEST_F(CustomerReferenceOrderTest, StampaHandsTheOrderToTheLetterheadPrint) {
  app.ctx().forms().registerForm(QStringLiteral("vindo02"), [this] {
    return new orva::test::StandInPrintForm(app.ctx(), QStringLiteral("vindo02"));
  });
  addOrder(42);
  addLine(42, 1, "A", 4, 4.0, 2.0);
  vindo03* f = open(42);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Command4->isEnabled());
  // A range left in the working state by something else: the print must get 42 to 42 from the
  // order, not 7 to 9.
  app.ws().nrdal = 7;
  app.ws().nral = 9;
  test::click(f->Command4);
  auto* print = app.ctx().forms().findAs<orva::test::StandInPrintForm>(QStringLiteral("vindo02"));
  ASSERT_NE(print, nullptr);
  ASSERT_EQ(print->handOvers, 1);
  EXPECT_EQ(print->handed.first.number, 42);
  EXPECT_EQ(print->handed.last.number, 42);
  EXPECT_EQ(print->handed.first.year, kYear);
}

TEST_F(CustomerReferenceOrderTest, OnceClosedTheOrderTakesNoMoreLookupChoices) {
  vindo03* f = open(0);
  WorkingState& ws = app.ws();
  EXPECT_TRUE(callerMarked(ws, kOrderLineFlag));
  EXPECT_EQ(ws.chiamav.str(), "S");
  // Nothing was typed, so no answer is queued. Both marks set at opening must go, or a later
  // choice would still be meant for this order.
  f->close();
  EXPECT_FALSE(callerMarked(ws, kOrderLineFlag));
  EXPECT_NE(ws.chiamav.str(), "S");
}

}  // namespace
}  // namespace orva::purchase
