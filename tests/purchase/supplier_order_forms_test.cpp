#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include <QTest>

#include "items/barcodes/ean02.h"
#include "documents/DocumentMessages.h"
#include "items/linesearch/art07o.h"
#include "items/pickgrids/art07i.h"
#include "master/suppliers/for04.h"
#include "platform/db/Database.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/QueryGrid.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierOrderMessages.h"
#include "purchase/lists/SupplierListForm.h"
#include "purchase/orders/ord02.h"
#include "platform/format/ItalianDate.h"
#include "purchase/supplier_orders_fixture.h"
#include "support/Money.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

class SupplierOrderFormsTest : public test::SupplierOrdersFixture {
 protected:
  void SetUp() override {
    SupplierOrdersFixture::SetUp();
    logIn();
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // What the selection's "Nuovo" opens: a new order of the year.
  ord02* openNew() {
    return app.ctx().forms().show<ord02>(QStringLiteral("ord02"),
                                         SupplierOrderOpening{order(0), SupplierOrderBack::Selection});
  }
  // An order as its list opens it.
  ord02* openExisting(int32_t number) {
    return app.ctx().forms().show<ord02>(QStringLiteral("ord02"),
                                         SupplierOrderOpening{order(number), SupplierOrderBack::List});
  }
  template <class F>
  F* show(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  Ord01d* editor() { return app.ctx().forms().findAs<Ord01d>(QStringLiteral("Ord01d")); }
  static void enter(QLineEdit* box, const QString& text) { test::enterText(box, text); }
  static void press(QWidget* field, int key) { test::pressInForm(field, key); }
  QStringList texts() { return app.msgs().texts(); }

  // The line numbers of order `number`, in order.
  std::string lineNumbers(int32_t number) {
    return value("SELECT group_concat(bns) FROM (SELECT bns FROM ordini WHERE bnumer = ? ORDER BY bns)", {number})
        .toString()
        .toStdString();
  }
  // Enter pressed where the focus now is, as the user presses it.
  static void enterHere() { test::keyAsUser(QApplication::focusWidget(), Qt::Key_Return); }
  // `text` typed into `box` as the user types it, then Enter.
  static void typeAsUser(QLineEdit* box, const QString& text) {
    box->clear();
    box->setFocus();
    QTest::keyClicks(box, text);
    test::keyAsUser(box, Qt::Key_Return);
  }
  // Enter from box to box until the confirm button, then on it.
  static void confirmByEnter(Ord01d* e) {
    for (int step = 0; step < 12 && QApplication::focusWidget() != e->Command3; ++step) enterHere();
    ASSERT_EQ(QApplication::focusWidget(), e->Command3);
    enterHere();
  }
  // `text` typed into the current cell of an in-place grid as the clerk
  // types it, then Enter.
  static void typeInGrid(QWidget* grid, const QString& text) {
    QTest::keyClicks(grid, text.left(1));  // the first key opens the cell's editor
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_NE(cellEditor, grid);
    QTest::keyClicks(cellEditor, text.mid(1));
    QTest::keyClick(cellEditor, Qt::Key_Return);
    QTest::qWait(50);
  }
  // A click on the row of the order's grid that shows line `bns`.
  static void clickLine(ord02* f, int bns) {
    const auto* model = dynamic_cast<const GridModel*>(f->flex1->model());
    ASSERT_NE(model, nullptr);
    for (int row = 0; row < model->rowCount(); ++row) {
      if (gridValue(*model, row, QStringLiteral("Ns")).toString().trimmed().toInt() != bns) continue;
      const QRect cell = f->flex1->visualRect(model->index(row, 1));
      QTest::mouseClick(f->flex1->viewport(), Qt::LeftButton, {}, cell.center());
      return;
    }
    FAIL() << "no row shows line " << bns;
  }

  // A line typed in the editor from its item code to the confirm button.
  static void typeLine(Ord01d* e, const QString& item, const QString& ordered, const QString& received) {
    enter(e->codarw, item);
    enter(e->colliw, ordered);
    e->quanciw->setText(received);
    e->costobw->setText(QStringLiteral("2"));
    e->conferma();
  }
};

TEST_F(SupplierOrderFormsTest, ANewOrderIsNumberedAndCreatedWhenItsSupplierIsConfirmed) {
  app.ws().agesel = 99;
  ord02* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  EXPECT_EQ(f->datacow->text(), "30/04/2012");
  EXPECT_FALSE(f->Command5->isEnabled());
  EXPECT_TRUE(f->Command9->isEnabled());
  EXPECT_FALSE(f->Command8->isVisible());
  for (QLineEdit* total : {f->imponw, f->imposw, f->totalw, f->totcow, f->qcow}) EXPECT_EQ(total->text(), "0,00");
  press(f->datacow, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0) << "nothing until there is a supplier";

  enter(f->codforw, QStringLiteral("7"));
  EXPECT_EQ(f->numerw->text(), "42");
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(f->cittaw->text(), "ROMA");
  EXPECT_TRUE(f->Command5->isEnabled());
  EXPECT_EQ(orderField(42, "agente").toInt(), 3);
  EXPECT_EQ(f->order().number, 42);

  enter(f->codforw, QStringLiteral("7"));
  enter(f->riforw, QStringLiteral("RIF 12"));
  EXPECT_EQ(orderCounter(), 42);
  EXPECT_EQ(orderField(42, "rifor").toString(), "RIF 12");
  f->datacow->setText(QStringLiteral("1505"));
  press(f->datacow, Qt::Key_Return);
  EXPECT_EQ(f->datacow->text(), "15/05/2012");
  EXPECT_EQ(orderField(42, "dataco").toString(), "2012-05-15");
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
}

// What leaving asks about: the header's boxes, typed and not yet stored by
// an Enter, named by the order held (a new one by its kind alone); not the
// date handed to the new lines nor the free "Tel." box, which the order
// never keeps.
TEST_F(SupplierOrderFormsTest, LeavingAsksAboutTheHeaderTypedNamingTheOrder) {
  struct Case {
    int32_t order;  // 0: a new one
    const char* named;
  };
  addOrder(42);
  for (const Case& c : {Case{42, "Ordine Fornitore 42/2012"}, Case{0, "Ordine Fornitore"}}) {
    SCOPED_TRACE(c.named);
    ord02* f = c.order == 0 ? openNew() : openExisting(c.order);
    ASSERT_NE(f, nullptr);
    test::typeKeys(f->dataw, QStringLiteral("15/04/2012"));
    test::typeKeys(f->Text1, QStringLiteral("06 123"));
    EXPECT_FALSE(f->holdsUnsavedEdit());
    test::typeKeys(f->riforw, QStringLiteral("RIF-9"));
    ASSERT_TRUE(f->holdsUnsavedEdit());
    EXPECT_EQ(askedOnLeavingTheProgram(), leavingQuestionNaming(QString::fromLatin1(c.named)));
    if (c.order == 0) continue;
    press(f->riforw, Qt::Key_Return);
    EXPECT_EQ(orderField(42, "rifor").toString(), "RIF-9");
    EXPECT_FALSE(f->holdsUnsavedEdit());
    ASSERT_TRUE(app.ctx().forms().closeAll());
  }
}

TEST_F(SupplierOrderFormsTest, ASuspendedSupplierSavesNothingAndAYearWithoutCounterIsRefused) {
  ord02* f = openNew();
  enter(f->codforw, QStringLiteral("8"));
  EXPECT_EQ(app.msgs().lastText(), kMsgSupplierSuspended);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_FALSE(f->Command5->isEnabled());

  // A supplier no card has: refused with the look-up's sentence, no number
  // taken, no button enabled.
  app.msgs().clear();
  enter(f->codforw, QStringLiteral("99"));
  EXPECT_EQ(texts(), QStringList{kMsgSupplierUnknown});
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_EQ(orderCounter(), 41);
  EXPECT_EQ(f->numerw->text(), "");
  EXPECT_FALSE(f->Command5->isEnabled());
  EXPECT_FALSE(f->Command3->isEnabled());

  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'OF'"));
  enter(f->codforw, QStringLiteral("7"));
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgYearNotOpen);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_EQ(f->numerw->text(), "");
}

TEST_F(SupplierOrderFormsTest, AnOrderShowsItsRecordedDocumentsAndItsStateBadge) {
  addOrder(42, "E", "B", "DDTACQ");
  ASSERT_TRUE(data.exec("UPDATE testao SET datbol = '2012-04-20', numbol = 'B-77' WHERE numero = 42"));
  ord02* f = openExisting(42);
  EXPECT_TRUE(f->Command8->isVisible());
  EXPECT_EQ(f->Command8->text(), "EVASO");
  EXPECT_TRUE(f->numbolw->isVisible());
  EXPECT_EQ(f->numbolw->text(), "B-77");
  EXPECT_EQ(f->datbolw->text(), "20/04/2012");
  EXPECT_FALSE(f->numfaw->isVisible());
  app.ctx().forms().closeAll();

  addOrder(43, "C");
  f = openExisting(43);
  EXPECT_EQ(f->Command8->text(), "CONTROLLATO");
  EXPECT_TRUE(f->Command8->isVisible());
}

// An order opened from its list shows the list again when it closes: one
// closed meanwhile lists the orders of the order's own company and year,
// whatever bounds, supplier, choice or year another window left in the
// working state.
TEST_F(SupplierOrderFormsTest, ClosingShowsAClosedListOnTheOrdersOwnYear) {
  addOrder(42);
  addLine(42, 1, QStringLiteral("A"), 2, QVariant(), 1.5);
  ord02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  ASSERT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ord05")));
  WorkingState& ws = app.ws();
  ws.annolav = kYear - 1;
  ws.forsel = 99;
  ws.tiposel = "F";
  ws.datini = dayNumber(QDate(kYear, 12, 1));
  ASSERT_TRUE(f->close());
  auto* list = app.ctx().forms().findAs<SupplierListForm>(QStringLiteral("ord05"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().year, kYear);
  EXPECT_EQ(list->filter().supplier, 0);
  EXPECT_EQ(list->filter().from, QDate());
  EXPECT_EQ(list->filter().orders, order_choice::kAll);
  EXPECT_EQ(list->flex1->model()->rowCount(), 1);
}

TEST_F(SupplierOrderFormsTest, ConfirmingEveryQuantityShowsTheTotalsOfTheLines) {
  addOrder(42);
  addLine(42, 1, "A", 10, 0.0, 2.0);
  addLine(42, 2, "A", 5, 3.0, 2.0);
  ord02* f = openExisting(42);
  EXPECT_EQ(f->totcow->text(), "15,00");
  EXPECT_EQ(f->qcow->text(), "3,00");
  f->confermaQuantita();
  // Ordered 15 and received 13: not the confirmed 10 in both.
  EXPECT_EQ(f->totcow->text(), "15,00");
  EXPECT_EQ(f->qcow->text(), "13,00");
  // 15 x 2 at 4%.
  EXPECT_EQ(f->imponw->text(), "30,00");
  EXPECT_EQ(f->imposw->text(), "1,20");
  EXPECT_EQ(f->totalw->text(), "31,20");
  EXPECT_EQ(f->flex1->model()->rowCount(), 2);
}

TEST_F(SupplierOrderFormsTest, AnOrderWithANumberAndNoLinesCannotBeLeftButCanBeDeleted) {
  setOrderCounter(42);
  addOrder(42);
  ord02* f = openExisting(42);
  f->uscita();
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderWithoutItems);
  EXPECT_TRUE(f->isVisible());

  app.msgs().answer(MsgAnswer::No);
  f->elimina();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 0);
  EXPECT_EQ(orderCounter(), 41);
  EXPECT_EQ(app.ctx().forms().find(QStringLiteral("ord02")), nullptr);

  addOrder(43, "E", "B", "DDTACQ");
  f = openExisting(43);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderFulfilled);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testao"), 1);
}

TEST_F(SupplierOrderFormsTest, BothDocumentButtonsWantSomethingReceived) {
  addOrder(42);
  addLine(42, 1, "A", 10, 0.0, 2.0);
  ord02* f = openExisting(42);
  f->bolla(QStringLiteral("ord04"));
  EXPECT_EQ(app.msgs().lastText(), kMsgNothingDelivered);
  app.msgs().clear();
  f->confermaQuantita();
  f->bolla(QStringLiteral("ord04a"));
  EXPECT_TRUE(app.msgs().shown().isEmpty());
}

TEST_F(SupplierOrderFormsTest, LinesAreTypedInTheEditorAndTheOrderShowsThem) {
  ord02* f = openNew();
  enter(f->codforw, QStringLiteral("7"));
  f->insArticoli();
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 0);
  EXPECT_EQ(e->percew->text(), "30,00") << "the reference list's markup";

  enter(e->codarw, QStringLiteral("A"));
  EXPECT_EQ(e->desarw->text(), "PASTA");
  EXPECT_EQ(e->costobw->text(), "0,500") << "the supplier list's costs";
  EXPECT_EQ(e->sco1w->text(), "10");
  EXPECT_EQ(e->umw->text(), "CF");
  EXPECT_EQ(e->Eanw->text(), "8000000000017");

  enter(e->colliw, QStringLiteral("12.5"));
  EXPECT_EQ(e->colliw->text(), "12,5");
  e->quanciw->setText(QStringLiteral("10"));
  e->conferma();
  test::afterTheAction();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 42"), 1);
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(42, 1, "costof"))), "0.4700");
  EXPECT_EQ(lineField(42, 1, "dscfornitore").toString().trimmed(), "FORNITURE ALIMENTARI DEL CENTRO ITA");
  EXPECT_EQ(e->codarw->text(), "");
  EXPECT_EQ(f->flex1->model()->rowCount(), 1) << "the order's grid shows the new line";

  e->close();
  EXPECT_EQ(f->totcow->text(), "12,50") << "closing the editor shows the totals";
}

// The base cost confirmed with Enter while the ordered quantity is empty:
// the sentence names the quantity's box and the focus goes there; confirmed
// again once the quantity is typed, the cost goes on to the discounts.
TEST_F(SupplierOrderFormsTest, EnterInTheBaseCostWithoutAnOrderedQuantityNamesThatBox) {
  addOrder(42);
  ord02* f = openExisting(42);
  f->insArticoli();
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  typeAsUser(e->codarw, QStringLiteral("A"));
  ASSERT_EQ(QApplication::focusWidget(), e->colliw);
  ASSERT_EQ(e->colliw->text(), "");
  typeAsUser(e->costobw, QStringLiteral("2"));
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Il campo Q.Ordinata non contiene dati numerici validi !!!")});
  EXPECT_EQ(QApplication::focusWidget(), e->colliw);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 42"), 0);

  // In the box at fault itself the sentence names it all the same.
  app.msgs().clear();
  e->colliw->setText(QStringLiteral("x"));
  e->costobw->setText(QStringLiteral("2"));
  e->colliw->setFocus();
  e->calcos();
  EXPECT_EQ(texts(), QStringList{QStringLiteral("Il campo Q.Ordinata non contiene dati numerici validi !!!")});

  app.msgs().clear();
  typeAsUser(e->colliw, QStringLiteral("5"));
  typeAsUser(e->costobw, QStringLiteral("2"));
  EXPECT_EQ(texts(), QStringList());
  EXPECT_EQ(QApplication::focusWidget(), e->sco1w);
}

// "Da Listino" (Alt+L) on an order: the pick grid on the stocked rows of
// the order's list; the quantities typed in its grid, confirmed, become the
// order's own lines, written as its line editor writes them (the item's
// pack, the list price as the cost, the VAT code), and the order shows them
// with its totals. A row whose VAT code the table lacks is refused in the
// line editor's words: nothing is written, the quantities stay in the rows.
TEST_F(SupplierOrderFormsTest, DaListinoTurnsTheQuantitiesPickedIntoTheOrdersLines) {
  addOrder(42);
  addLine(42, 1, "C", 1, 0.0, 1.0);
  // The supplier's own list F1 (`listi02`): its pasta at 0,50 less 10% and
  // a levy of 0,02, its item B at 1,50; another supplier's item in the same
  // list, and a sale list F1 that is no supplier's.
  const QString supplier = QStringLiteral("FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL");
  ASSERT_TRUE(data.exec("UPDATE listi02 SET desart = 'PASTA', umart = 'CF', imbart = 6, ivart = '04', tipges = 'M', "
                        "desfor = ? WHERE codlis = 'F1' AND codart = 'A'",
                        {supplier.left(35)}));
  addRow("listi02", {{"codlis", "F1"}, {"codart", "B"}, {"desart", "RISO"}, {"umart", "KG"}, {"imbart", 1},
                     {"cobart", 1.50}, {"cofart", 1.50}, {"ivart", "22"}, {"tipges", "M"}, {"desfor", supplier.left(35)}});
  addRow("listi02", {{"codlis", "F1"}, {"codart", "C"}, {"desart", "DETERSIVO"}, {"umart", "PZ"}, {"imbart", 1},
                     {"cobart", 1.0}, {"ivart", "22"}, {"tipges", "M"}, {"desfor", "ALTRO FORNITORE"}});
  addRow("listi01", {{"codlis", "F1"}, {"codart", "A"}, {"desart", "PASTA"}, {"umart", "CF"}, {"imbart", 6},
                     {"przart", 2.10}, {"ivart", "04"}, {"tipges", "M"}, {"ea1art", "8000000000017"}});
  ord02* f = openExisting(42);
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Command10->isEnabled());
  const auto pickGrid = [this] { return app.ctx().forms().findAs<items::art07i>(QStringLiteral("art07i")); };
  // The button's key: the toolkit presses it as a click of the button.
  const auto daListinoByKey = [&] {
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    f->codforw->setFocus();
    QTest::keyClick(f->codforw, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pickGrid() != nullptr; }));
  };
  daListinoByKey();
  auto* grid = pickGrid();
  ASSERT_NE(grid, nullptr);
  InPlaceTableModel* rows = grid->rows();
  ASSERT_EQ(rows->storedRows(), 2) << "the stocked rows of the supplier's list that are its items";

  QApplication::setActiveWindow(grid);
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid));
  grid->DBGrid1->setFocus();
  // The rows by description: PASTA, then RISO.
  grid->DBGrid1->setCurrentIndex(rows->index(0, grid->quantityColumn()));
  typeInGrid(grid->DBGrid1, QStringLiteral("3"));
  grid->DBGrid1->setCurrentIndex(rows->index(1, grid->quantityColumn()));
  typeInGrid(grid->DBGrid1, QStringLiteral("2"));
  QTest::mouseClick(grid->Command1, Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app.ctx().forms().isOpen(QStringLiteral("art07i")); }));
  EXPECT_EQ(texts(), QStringList());
  EXPECT_EQ(lineNumbers(42), "1,2,3");
  EXPECT_EQ(lineField(42, 2, "articoli").toString().trimmed(), "A");
  EXPECT_EQ(lineField(42, 2, "codutente").toInt(), kCompany);
  EXPECT_EQ(lineField(42, 2, "quantita").toDouble(), 3.0);
  EXPECT_EQ(lineField(42, 2, "colli").toDouble(), 18.0) << "the item's pack of 6";
  // At the costs the line editor proposes for the pasta typed: base 0,50,
  // less 10%, plus the levy.
  EXPECT_EQ(lineField(42, 2, "costob").toDouble(), 0.5);
  EXPECT_EQ(lineField(42, 2, "costof").toDouble(), 0.47);
  EXPECT_EQ(lineField(42, 2, "iva").toString(), "04");
  EXPECT_EQ(lineField(42, 2, "eanrig").toString(), "8000000000017");
  EXPECT_EQ(lineField(42, 3, "articoli").toString().trimmed(), "B");
  EXPECT_EQ(lineField(42, 3, "costof").toDouble(), 1.5);
  EXPECT_EQ(value("SELECT COUNT(*) FROM movimenti").toInt(), 0) << "no customer-order line";
  // The quantities were the grid's: the list's rows hold none.
  EXPECT_EQ(value("SELECT COUNT(*) FROM listi02 WHERE IFNULL(Colli, 0) <> 0").toInt(), 0);
  // 1 + 1,41 + 3,00 ordered, with their VAT.
  EXPECT_EQ(f->totcow->text(), "6,00");
  EXPECT_EQ(f->imponw->text(), "5,41");
  EXPECT_EQ(f->flex1->model()->rowCount(), 3);

  // A VAT code the table lacks: refused, nothing written, and the grid
  // keeps the quantity typed.
  ASSERT_TRUE(data.exec("UPDATE articoli SET ivart = '77' WHERE codart = 'B'"));
  app.msgs().clear();
  daListinoByKey();
  grid = pickGrid();
  ASSERT_NE(grid, nullptr);
  rows = grid->rows();
  QApplication::setActiveWindow(grid);
  ASSERT_TRUE(QTest::qWaitForWindowActive(grid));
  grid->DBGrid1->setFocus();
  grid->DBGrid1->setCurrentIndex(rows->index(1, grid->quantityColumn()));
  typeInGrid(grid->DBGrid1, QStringLiteral("4"));
  QTest::mouseClick(grid->Command1, Qt::LeftButton);
  EXPECT_EQ(texts(), QStringList{documents::kMsgUnknownVat});
  EXPECT_EQ(lineNumbers(42), "1,2,3");
  ASSERT_TRUE(app.ctx().forms().isOpen(QStringLiteral("art07i")));
  EXPECT_EQ(rows->index(1, grid->quantityColumn()).data().toString(), "4");
  EXPECT_EQ(value("SELECT COUNT(*) FROM listi02 WHERE IFNULL(Colli, 0) <> 0").toInt(), 0);
  app.msgs().answer(MsgAnswer::Yes);
}

TEST_F(SupplierOrderFormsTest, TheEditorFindsItemsByBarcodeOnlyFromTheEighthCharacter) {
  addOrder(42);
  ord02* f = openExisting(42);
  f->insArticoli();
  Ord01d* e = editor();
  enter(e->codarw, QStringLiteral("8000000000024"));
  EXPECT_EQ(e->codarw->text(), "A");
  EXPECT_EQ(e->Eanw->text(), "8000000000024");
  app.msgs().clear();
  enter(e->codarw, QStringLiteral("8000000"));
  EXPECT_EQ(app.msgs().texts().value(0), kMsgUnknownItem) << "seven characters are no barcode";
  enter(e->codarw, QStringLiteral("B"));
  EXPECT_TRUE(texts().contains(kMsgNotInSupplierList));
  EXPECT_EQ(e->sco1w->text(), "0");
}

TEST_F(SupplierOrderFormsTest, TheEditorKeepsItsOwnSupplierLineAndLock) {
  addOrder(42);
  addLine(42, 1, "A", 2, 0.0, 1.0);
  ord02* f = openExisting(42);

  // A line loaded with item A takes no other item.
  f->lineClicked(0);
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 1);
  EXPECT_EQ(e->codarw->text(), "A");
  EXPECT_EQ(e->costofw->text(), "1,000");
  e->codarw->setText(QStringLiteral("B"));
  press(e->quanciw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgItemsDiffer);

  // Once that line is written, the next line is new: any item goes.
  e->codarw->setText(QStringLiteral("A"));
  e->percew->setText(QStringLiteral("30"));
  e->pviw->setText(QStringLiteral("1,40"));
  ASSERT_TRUE(e->carica()) << app.msgs().lastText().toStdString();
  app.msgs().clear();
  e->codarw->setText(QStringLiteral("B"));
  press(e->quanciw, Qt::Key_Return);
  EXPECT_FALSE(texts().contains(kMsgItemsDiffer));

  // "Nuovo articolo" leaves the order's supplier on the lines.
  e->nuovoArticolo();
  app.ctx().forms().close(QStringLiteral("art20"));
  typeLine(e, QStringLiteral("B"), QStringLiteral("3"), QStringLiteral("0"));
  EXPECT_TRUE(lineField(42, 2, "dscfornitore").toString().startsWith(QStringLiteral("FORNITURE ALIMENTARI")));

  // The lock is the order's own state, whatever another form left.
  app.msgs().clear();
  press(e->ivaw, Qt::Key_Return);
  EXPECT_FALSE(texts().contains(kMsgOrderLocked));
  ASSERT_TRUE(data.exec("UPDATE testao SET fl2ts = 'F' WHERE numero = 42"));
  press(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgOrderLocked);
}

TEST_F(SupplierOrderFormsTest, AfterEveryListTheWorkingListIsTheReferenceOneAgain) {
  addOrder(42);
  ord02* f = openExisting(42);
  f->insArticoli();
  Ord01d* e = editor();
  test::click(e->list);
  typeLine(e, QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("1"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM listi01 WHERE codart = 'A'"), 2);
  EXPECT_EQ(app.ws().lisatt.trimmed(), "01");
  test::click(e->lisr);
  EXPECT_TRUE(e->lisrefw->text().startsWith(QStringLiteral("01  LISTINO BASE")));
}

// The editor opened on a line number no line has any more (another user
// deleted it while the order still showed it) adds the line under that
// number, not after the last; opened on a line still there, it rewrites it.
TEST_F(SupplierOrderFormsTest, ALineOpenedOnANumberNoLongerThereIsAddedUnderThatNumber) {
  addOrder(42);
  for (int bns : {2, 3, 6, 23, 31, 36}) addLine(42, bns, "A", 1, 0.0, 1.0);
  ord02* f = openExisting(42);
  ASSERT_TRUE(app.otherClerk().exec("DELETE FROM ordini WHERE bnumer = 42 AND bns = 3"));
  clickLine(f, 3);
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->codarw->text(), "A") << "the item the row showed";
  typeAsUser(e->codarw, QStringLiteral("A"));
  ASSERT_EQ(QApplication::focusWidget(), e->quanciw);
  // A new line shows no ordered quantity: the clerk types it first.
  typeAsUser(e->colliw, QStringLiteral("5"));
  typeAsUser(e->quanciw, QStringLiteral("4"));
  ASSERT_EQ(QApplication::focusWidget(), e->costobw);
  confirmByEnter(e);
  EXPECT_EQ(texts(), QStringList());
  EXPECT_EQ(lineField(42, 3, "quantita").toDouble(), 5.0);
  EXPECT_EQ(lineField(42, 3, "quanci").toDouble(), 4.0);
  EXPECT_EQ(lineNumbers(42), "2,3,6,23,31,36");

  app.msgs().clear();
  clickLine(f, 6);
  e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 6);
  typeAsUser(e->codarw, QStringLiteral("A"));
  typeAsUser(e->quanciw, QStringLiteral("2"));
  confirmByEnter(e);
  EXPECT_EQ(texts(), QStringList());
  EXPECT_EQ(lineField(42, 6, "quanci").toDouble(), 2.0);
  EXPECT_EQ(lineNumbers(42), "2,3,6,23,31,36");
}

// A row clicked while the editor is open on another line: the editor's
// closing reads the grid again, after another user deleted the clicked
// line, and the row it was on now shows the next line. The editor still
// opens on the line clicked, with its item, and confirming stores that.
TEST_F(SupplierOrderFormsTest, ARowClickedWhileTheEditorIsOpenKeepsItsOwnItem) {
  for (const char* item : {"B", "C"})
    addRow("listi02", {{"codlis", "F1"}, {"codart", item}, {"dsclistino", "LISTINO FORNITORE"}, {"cobart", 0.7},
                       {"sc1art", 0.0}, {"sc2art", 0.0}, {"sc3art", 0.0}, {"cofart", 0.7}, {"Conan", 0.0}});
  addOrder(42);
  addLine(42, 1, "A", 1, 0.0, 1.0);
  addLine(42, 2, "B", 2, 0.0, 1.0);
  addLine(42, 3, "C", 3, 0.0, 1.0);
  ord02* f = openExisting(42);
  clickLine(f, 1);
  ASSERT_NE(editor(), nullptr);
  std::unique_ptr<db::Database> otherUser = db::Database::open(data.path(), data.schema());
  ASSERT_TRUE(otherUser);
  ASSERT_TRUE(otherUser->exec("DELETE FROM ordini WHERE bnumer = 42 AND bns = 2"));

  clickLine(f, 2);
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->codarw->text(), "B") << "the item of the row clicked, not of the row's next line";
  typeAsUser(e->codarw, QStringLiteral("B"));
  ASSERT_EQ(QApplication::focusWidget(), e->quanciw);
  typeAsUser(e->colliw, QStringLiteral("4"));
  typeAsUser(e->quanciw, QStringLiteral("1"));
  e->costobw->setText(QStringLiteral("2"));
  confirmByEnter(e);
  EXPECT_EQ(texts().join(u'|').toStdString(), "");
  EXPECT_EQ(lineField(42, 2, "articoli").toString().trimmed(), "B");
  EXPECT_EQ(lineField(42, 3, "articoli").toString().trimmed(), "C");
  EXPECT_EQ(lineNumbers(42), "1,2,3");
}

// The search by description closes the editor; the item chosen there opens
// it again on the order, the line and the supplier it was handed, whatever
// other forms left in the working state meanwhile.
TEST_F(SupplierOrderFormsTest, TheItemSearchOpensTheEditorAgainOnItsOwnOrderAndLine) {
  ASSERT_TRUE(data.exec("UPDATE codean SET desart = 'PASTA' WHERE codare = 'A'"));
  addOrder(42);
  addLine(42, 1, "B", 1, 0.0, 1.0);
  ord02* f = openExisting(42);
  const auto searchFrom = [&](Ord01d* e) -> art07o* {
    e->desarw->setText(QStringLiteral("PAS"));
    press(e->desarw, Qt::Key_F3);
    WorkingState& ws = app.ws();
    ws.dforsel = "ALTRO FORNITORE";
    return app.ctx().forms().findAs<art07o>(QStringLiteral("art07o"));
  };

  f->insArticoli();
  ASSERT_NE(editor(), nullptr);
  art07o* search = searchFrom(editor());
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(editor(), nullptr) << "the editor closes for the search";
  EXPECT_EQ(search->deslisw->text().toStdString(), "FORNITURE ALIMENTARI DEL CENTRO ITALIA SRL")
      << "the order's supplier";
  ASSERT_GT(search->model().rowCount(), 0);
  search->choose(0);
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 0);
  EXPECT_EQ(e->codarw->text().trimmed(), "A");
  EXPECT_EQ(e->costobw->text(), "0,500") << "the order's supplier list";
  e->colliw->setText(QStringLiteral("3"));
  e->conferma();
  EXPECT_EQ(lineField(42, 2, "articoli").toString().trimmed(), "A");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini WHERE bnumer = 99"), 0);

  clickLine(f, 1);
  ASSERT_NE(editor(), nullptr);
  search = searchFrom(editor());
  ASSERT_NE(search, nullptr);
  search->choose(0);
  e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->lineNumber(), 1) << "the line clicked, opened again";
}

// F3 on the order's supplier code starts the look-up from the order's
// supplier, whatever supplier another form left in the working state; F3 on
// the name from the name typed.
TEST_F(SupplierOrderFormsTest, TheSupplierLookUpStartsFromTheOrdersSupplier) {
  addOrder(42);
  addLine(42, 1, "A", 1, 0.0, 1.0);
  ord02* f = openExisting(42);
  app.ws().forsel = 8;
  press(f->codforw, Qt::Key_F3);
  auto* lookUp = app.ctx().forms().findAs<for04>(QStringLiteral("for04"));
  ASSERT_NE(lookUp, nullptr);
  EXPECT_EQ(lookUp->codforw->text().trimmed(), "7");
  EXPECT_EQ(app.ws().forsel, 7);
  lookUp->close();

  app.ws().forsel = 0;
  f->desforw->setText(QStringLiteral("FORN"));
  press(f->desforw, Qt::Key_F3);
  lookUp = app.ctx().forms().findAs<for04>(QStringLiteral("for04"));
  ASSERT_NE(lookUp, nullptr);
  EXPECT_EQ(lookUp->desforw->text().trimmed(), "FORN");
}

// "Codici Ean" in the line editor of a stored line whose item has two
// barcodes, with its key: the split shows a row per barcode, the quantities
// typed in its grid are kept by its confirm, and the line opened again shows
// them. An item of one barcode offers no split.
TEST_F(SupplierOrderFormsTest, TheBarcodeSplitOfALineIsOpenedFromItsEditorAndKept) {
  addOrder(42);
  addLine(42, 1, "A", 5, 0.0, 1.0);
  addLine(42, 2, "B", 2, 0.0, 1.0);
  ord02* f = openExisting(42);
  clickLine(f, 2);
  Ord01d* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Command5->isVisibleTo(e));
  EXPECT_FALSE(e->Command5->isEnabled()) << "item B has one barcode";

  const auto split = [this] { return app.ctx().forms().findAs<items::ean02>(QStringLiteral("ean02")); };
  const auto openSplitByKey = [&] {
    clickLine(f, 1);
    e = editor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->Command5->isEnabled());
    QApplication::setActiveWindow(e);
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    e->codarw->setFocus();
    // The button's key: the toolkit presses it as a click of the button.
    QTest::keyClick(e->codarw, Qt::Key_E, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return split() != nullptr; }));
  };
  openSplitByKey();
  items::ean02* s = split();
  EXPECT_EQ(s->codarw->text(), "A");
  InPlaceTableModel* rows = s->rows();
  ASSERT_EQ(rows->storedRows(), 2);
  const int qord = rows->fieldIndex("qord");
  const auto cell = [&](int row, const char* field) {
    return rows->index(row, rows->fieldIndex(field)).data().toString().trimmed();
  };
  EXPECT_EQ(cell(0, "eanare") + "/" + cell(0, "colare") + "/" + cell(0, "tagliare"), "8000000000017/ROSSO/M");
  EXPECT_EQ(cell(1, "eanare") + "/" + cell(1, "colare") + "/" + cell(1, "tagliare"), "8000000000024/BLU/L");

  // The split opens on the first barcode's ordered quantity: the clerk
  // types it, goes down to the next one, types it and confirms with Alt+C.
  QApplication::setActiveWindow(s);
  ASSERT_TRUE(QTest::qWaitForWindowActive(s));
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), s->DBGrid1);
  ASSERT_EQ(s->DBGrid1->currentIndex(), rows->index(0, qord));
  typeInGrid(s->DBGrid1, QStringLiteral("3"));
  QTest::keyClick(s->DBGrid1, Qt::Key_Down);
  typeInGrid(s->DBGrid1, QStringLiteral("2"));
  QTest::keyClick(s->DBGrid1, Qt::Key_C, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return split() == nullptr; }));
  EXPECT_EQ(texts(), QStringList());
  EXPECT_EQ(split(), nullptr);
  EXPECT_EQ(value("SELECT group_concat(eanare || '=' || qord) FROM (SELECT eanare, qord FROM ordean WHERE "
                  "bnumer = 42 AND bns = 1 ORDER BY eanare)")
                .toString(),
            "8000000000017=3.0,8000000000024=2.0");
  EXPECT_TRUE(editor() != nullptr && editor()->isVisible());

  // The line opened again shows its split as it was kept.
  e->close();
  openSplitByKey();
  s = split();
  rows = s->rows();
  ASSERT_EQ(rows->storedRows(), 2);
  EXPECT_EQ(cell(0, "qord"), "3");
  EXPECT_EQ(cell(1, "qord"), "2");
}

TEST_F(SupplierOrderFormsTest, DeletingALineInTheEditorClosesItAndTheOrderShowsWhatIsLeft) {
  addOrder(42);
  addLine(42, 1, "A", 2, 0.0, 1.0);
  addLine(42, 2, "A", 3, 0.0, 1.0);
  ord02* f = openExisting(42);
  f->lineClicked(1);
  Ord01d* e = editor();
  app.msgs().answer(MsgAnswer::Yes);
  e->elimina();
  test::afterTheAction();
  EXPECT_EQ(editor(), nullptr);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ordini"), 1);
  EXPECT_EQ(f->totcow->text(), "2,00");
  EXPECT_EQ(stockOf("A"), "100.0000");
}

}  // namespace
}  // namespace orva::purchase
