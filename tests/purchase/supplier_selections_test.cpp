/*
 * Drives the two selection forms of supplier documents through their boxes, keys and buttons, and
 * checks what the next form receives. SetUp writes six orders that differ in state, supplier, year
 * and company, and the listing checks compare the order numbers a list shows. The path runs from
 * selection to list and on to the order or note form, while the working state in app.ws() carries
 * choices between them, so tests read it beside the grids. listedAfter closes both windows after a
 * successful pass, which lets one test try many selections in turn.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>

#include "app/MainMenuEntries.h"
#include "master/suppliers/SupplierCallers.h"
#include "master/suppliers/for04.h"
#include "purchase/lists/ord03.h"
#include "purchase/lists/ord05.h"
#include "purchase/lists/ord14.h"
#include "purchase/lists/ord15.h"
#include "purchase/notes/ord02b.h"
#include "purchase/supplier_lists_fixture.h"
#include "support/UserKeys.h"

namespace orva::purchase {
namespace {

// The two selections of supplier documents and what they hand to their
// lists and to the order form.
class SupplierSelectionTest : public test::SupplierListsFixture {
 protected:
  void SetUp() override {
    // The base prepares the company and suppliers first. Orders 5 and 6 are decoys: 5 matches
    // order 2 in state but lies in 2011, and 6 is an open order of company 2. If a list dropped
    // its year or company condition, one of them would turn up among the expected numbers.
    SupplierListsFixture::SetUp();
    // Orders in every state, of the year, another year and another company.
    addOrder({1, QDate(2012, 3, 1)});
    // Order date and note date differ on purpose, 5 March against 20 March, so a test can tell
    // which of the two a list filters by.
    addOrder({2, QDate(2012, 3, 5), "B", "N", 10, 100.0, 22.0, 122.0, kYear, kCompany, "E", QDate(2012, 3, 20), "B-17"});
    addOrder({3, QDate(2012, 3, 9), "F", "F", 11, 50.0, 11.0, 61.0, kYear, kCompany, "E", QDate(2012, 3, 25), "77"});
    // Its first state is still "O" while the second is "F", unlike order 3 where both are "F". A
    // list that looked at the first alone would miss it among the invoiced orders.
    addOrder({4, QDate(2012, 4, 2), "O", "F", 11});
    addOrder({5, QDate(2011, 3, 1), "B", "N", 10, 10.0, 2.2, 12.2, 2011, kCompany, "E", QDate(2011, 3, 2), "9"});
    addOrder({6, QDate(2012, 3, 1), "O", "N", 10, 1.0, 0.22, 1.22, kYear, 2});
  }

  // The documents listed after `fill` and "Gestione" in a fresh selection.
  template <class Selection>
  QList<int> listedAfter(const char* selection, const char* list, const std::function<void(Selection*)>& fill) {
    // A window that does not open gives -1 for the selection or -2 for the list. No order has such
    // a number, so the comparison in the test fails and tells which step stopped, without a null
    // pointer being used.
    auto* form = open<Selection>(selection);
    if (!form) return {-1};
    fill(form);
    test::click(form->Command1);
    auto* shown = find<SupplierListForm>(list);
    if (!shown) return {-2};
    const QList<int> numbers = listed(shown);
    // The list goes first because closing it shows its selection again; the selection is then
    // looked up by name and closed, leaving nothing open for the next call.
    shown->close();
    find<Selection>(selection)->close();
    return numbers;
  }
  QList<int> ordersListed(const std::function<void(ord03*)>& fill) { return listedAfter<ord03>("ord03", "ord05", fill); }
  QList<int> notesListed(const std::function<void(ord14*)>& fill) { return listedAfter<ord14>("ord14", "ord15", fill); }
};

// Runs each state button over the same orders. The first case touches no button and must equal the
// "In corso" case, which pins that button as the default at load.
TEST_F(SupplierSelectionTest, TheOrderListShowsTheStateChosenAndTheNoteListTheRecordedNotes) {
  struct Case {
    const char* choice;
    std::function<void(ord03*)> pick;
    QList<int> listed;
  } cases[] = {
      {"In corso (at load)", [](ord03*) {}, {1}},
      {"In corso", [](ord03* f) { test::click(f->Option1); }, {1}},
      {"Bollettati", [](ord03* f) { test::click(f->Option2); }, {2}},
      // Invoiced, from the order or from its delivery note alike.
      {"Fatturati", [](ord03* f) { test::click(f->Option3); }, {3, 4}},
      {"Tutti", [](ord03* f) { test::click(f->tut); }, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) EXPECT_EQ(ordersListed(c.pick), c.listed) << c.choice;
  // The notes recorded on orders and not yet in a counter-invoice made of
  // notes, whatever state the order selection chose last.
  app.ws().tiposel = order_choice::kInvoiced;
  // Order 3 has a note too, number 77, but its state has moved on to "F"; order 4 has none, and
  // order 5 is of 2011. That leaves order 2.
  EXPECT_EQ(notesListed([](ord14*) {}), QList<int>{2});
  // The note selection writes its own state over the one left by the order selection, so the order
  // in which the two are used does not matter.
  EXPECT_EQ(app.ws().tiposel, "B");
}

TEST_F(SupplierSelectionTest, GestioneHandsOnTheBoundsTheBoxesHold) {
  using L = QList<int>;
  // Both ends count: order 2 is dated 5 March and order 3 is dated 9 March, exactly on the bounds.
  // Order 1 of 1 March and order 4 of 2 April fall outside.
  EXPECT_EQ(ordersListed([](ord03* f) {
              test::click(f->tut);
              f->data1w->setText("05/03/2012");
              f->data2w->setText("09/03/2012");
            }),
            (L{2, 3}));
  EXPECT_EQ(ordersListed([](ord03* f) {
              test::click(f->tut);
              f->numer1w->setText("2");
              f->numer2w->setText("3");
            }),
            (L{2, 3}));
  EXPECT_EQ(ordersListed([](ord03* f) {
              test::click(f->tut);
              f->codforw->setText("11");
            }),
            (L{3, 4}));
  // The notes by the note's own date, not the order's.
  EXPECT_EQ(notesListed([](ord14* f) { f->data1w->setText("20/03/2012"); }), L{2});
  // One day past the note's date of 20 March the list is empty, so the lower bound includes its
  // own day.
  EXPECT_EQ(notesListed([](ord14* f) { f->data1w->setText("21/03/2012"); }), L{});
  // Supplier 11 does have a note, on order 3, but that one is invoiced already; the supplier bound
  // narrows the recorded notes and does not replace the state condition.
  EXPECT_EQ(notesListed([](ord14* f) { f->codforw->setText("11"); }), L{});
}

// The first date and the number are valid here and the second date is not, which shows that the
// boxes are checked before any bound is stored.
TEST_F(SupplierSelectionTest, EveryBoundComesFreshFromItsBoxAndAWrongDateHandsNothingOn) {
  ord03* form = open<ord03>("ord03");
  ASSERT_TRUE(form);
  test::click(form->tut);
  form->data1w->setText("05/03/2012");
  form->data2w->setText("31/02/2012");
  form->numer1w->setText("2");
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), "La data inserita non è corretta !!!");
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_TRUE(isOpen("ord03"));
  EXPECT_FALSE(isOpen("ord05"));
  // The first date was good, yet datini is still 0: a refusal leaves the working state as it was,
  // not half filled.
  EXPECT_EQ(app.ws().datini, 0);  // nothing handed on

  // The first date and the first number emptied: they bound nothing now.
  form->data1w->clear();
  form->numer1w->clear();
  form->data2w->setText("05/03/2012");
  test::click(form->Command1);
  ord05* list = find<ord05>("ord05");
  ASSERT_TRUE(list);
  // Order 1 shows again since neither emptied box bounds the list. Had the "2" typed earlier
  // survived, order 2 would stand alone.
  EXPECT_EQ(listed(list), (QList<int>{1, 2}));
  EXPECT_EQ(app.ws().datini, 0);
}

TEST_F(SupplierSelectionTest, AYearTypedListsThatYearAndNeverChangesTheWorkingYear) {
  struct Case {
    const char* selection;
    const char* list;
    const char* entry;
  } cases[] = {{"ord03", "ord05", "ord02"}, {"ord14", "ord15", "ord02b"}};
  app.ctx().forms().registerForm(QStringLiteral("ord02b"), [this] { return new ord02b(app.ctx()); });
  for (const Case& c : cases) {
    auto* form = open<SupplierSelectionForm>(c.selection);
    ASSERT_TRUE(form) << c.selection;
    EXPECT_EQ(form->Annow->text(), "2012");
    // Order 5 is in state "B", so the order selection has to leave its default of open orders to
    // list it. The note selection has no such choice to make.
    if (auto* orders = dynamic_cast<ord03*>(form)) test::click(orders->Option2);
    form->Annow->setText("2011");
    test::click(form->Command1);
    // The year typed reaches the list without passing through annolav. It is checked here and once
    // more after the document was opened, as either step could overwrite it.
    EXPECT_EQ(app.ws().annolav, kYear) << c.selection;
    auto* list = find<SupplierListForm>(c.list);
    ASSERT_TRUE(list) << c.list;
    EXPECT_EQ(listed(list), QList<int>{5}) << c.list;
    // Another form changes the working state meanwhile: the list still opens
    // its own year's document.
    list->openRow(0);
    // The year has to come from the list's row: the working year is 2012 all along, so an entry
    // that took it from there would look for order 5 in the wrong year.
    if (auto* note = find<ord02b>(c.entry)) {
      EXPECT_EQ(note->order().year, 2011);
      EXPECT_EQ(note->order().number, 5);
      note->close();
    } else {
      test::OrderEntryStandIn* entry = orderEntryOpen(c.entry);
      ASSERT_TRUE(entry) << c.entry;
      EXPECT_EQ(entry->handed.order.year, 2011) << c.entry;
      EXPECT_EQ(entry->handed.order.number, 5) << c.entry;
      entry->close();
    }
    EXPECT_EQ(app.ws().annolav, kYear) << c.entry;
    list->close();
    EXPECT_TRUE(isOpen(c.selection));  // the list shows its selection again
    find<SupplierSelectionForm>(c.selection)->close();
  }
}

// The layout in prgfat picks the form: "1" and a blank lead to ord02, "4" and "5" to vindo03.
TEST_F(SupplierSelectionTest, NuovoStartsANewOrderOfTheYearInTheLayoutsOrderForm) {
  struct Case {
    const char* layout;
    const char* form;
  } cases[] = {{"1", "ord02"}, {" ", "ord02"}, {"4", "vindo03"}, {"5", "vindo03"}};
  for (const Case& c : cases) {
    app.ws().prgfat = c.layout;
    // A supplier is left over on purpose; the 0 expected in seen.forsel below proves that a new
    // order does not inherit it.
    app.ws().forsel = 10;
    ord03* form = open<ord03>("ord03");
    ASSERT_TRUE(form);
    form->Annow->setText("2013");
    test::click(form->Command2);
    EXPECT_FALSE(isOpen("ord03")) << c.layout;
    test::OrderEntryStandIn* entry = orderEntryOpen(c.form);
    ASSERT_TRUE(entry) << c.layout;
    // A reference into the entry form, so it is read in full before entry->close().
    const WorkingState& seen = entry->seen;
    // A new order of the year in the box, whose form shows the selection,
    // not a list, when it closes.
    EXPECT_EQ(entry->handed.order.company, kCompany);
    // Number 0 stands for an order not yet numbered.
    EXPECT_EQ(entry->handed.order.number, 0);
    EXPECT_EQ(entry->handed.order.year, 2013);
    EXPECT_EQ(entry->handed.back, SupplierOrderBack::Selection);
    EXPECT_EQ(seen.annolav, kYear);
    EXPECT_EQ(seen.forsel, 0);
    EXPECT_EQ(seen.docsel.trimmed(), "ORDFOR");
    EXPECT_EQ(seen.numsel, "OF");
    entry->close();
  }

  // No year: refused, the form stays.
  ord03* form = open<ord03>("ord03");
  form->Annow->clear();
  test::click(form->Command2);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione!   anno contabile non può essere zero");
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_TRUE(isOpen("ord03"));
  EXPECT_FALSE(isOpen("ord02"));
}

TEST_F(SupplierSelectionTest, TheOrderSelectionShowsTheLastNumberOfTheChosenTypesSeries) {
  // The three series get distinct outcomes, 41, 7 and no counter at all, so a number shown for the
  // wrong type cannot pass unnoticed.
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 41 WHERE codutente = ? AND tipo = 'OF' AND anno = ?",
                        {kCompany, kYear}));
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 7 WHERE codutente = ? AND tipo = 'DF' AND anno = ?",
                        {kCompany, kYear}));
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'AF'"));
  ord03* form = open<ord03>("ord03");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->windowTitle(), "Gestione Ordini a Fornitori");
  EXPECT_EQ(form->DBCombo1->currentText(), "Ordine a fornitore");
  EXPECT_EQ(form->ultimow->text(), "41");
  EXPECT_EQ(form->codforw->text(), "0");
  EXPECT_TRUE(form->Option1->isChecked());
  EXPECT_EQ(app.ws().chiama[supplierCallerEntry::ord03], "S");
  EXPECT_EQ(form->focusWidget(), form->data1w);
  struct Case {
    const char* type;
    const char* shown;
    const char* series;
  } cases[] = {
      {"DDTACQ", "7", "DF"},
      // A series without a counter in the year shows none, never the last type's.
      {"FATTACQIMM", "", "AF"},
      {"ORDFOR", "41", "OF"},
  };
  for (const Case& c : cases) {
    // findData gives -1 when the type is not in the box, which the next check stops on before the
    // row is used.
    const int row = form->DBCombo1->findData(c.type, Qt::UserRole, Qt::MatchFixedString);
    ASSERT_GE(row, 0) << c.type;
    form->DBCombo1->setCurrentIndex(row);
    // Setting the index from code does not send the combo box's activated signal, which Qt keeps
    // for the user's own choice, so the handler is called directly.
    form->typeChosen(row);
    EXPECT_EQ(form->ultimow->text(), c.shown) << c.type;
    EXPECT_EQ(app.ws().docsel.trimmed(), c.type);
    EXPECT_EQ(app.ws().numsel, c.series);
  }
  EXPECT_EQ(Form::fieldColour(form->DBCombo1), Form::lightGreen());
}

// Goes through the ways a supplier gets into a selection: a typed code known or unknown, and a
// choice in the look-up.
TEST_F(SupplierSelectionTest, TheSupplierBoxesTakeACodeOrTheLookUpsChoice) {
  ord14* notes = open<ord14>("ord14");
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->windowTitle(), "Gestione Bolle  Fornitori");
  EXPECT_EQ(app.ws().chiama[supplierCallerEntry::ord14], "S");
  EXPECT_EQ(notes->focusWidget(), notes->data2w);
  // A key in the emptied code box finds "0" there first.
  notes->codforw->clear();
  // The box is empty when the key arrives, is filled with "0", and the digit lands after it. "01"
  // reads as supplier 1, as forsel shows after Return.
  QTest::keyClick(notes->codforw, Qt::Key_1);
  EXPECT_EQ(notes->codforw->text(), "01");
  notes->pressKey(notes->codforw, Qt::Key_Return);
  EXPECT_EQ(app.ws().forsel, 1);
  EXPECT_EQ(notes->desforw->text(), "");  // no such supplier: nothing shown

  notes->codforw->setText("11");
  notes->pressKey(notes->codforw, Qt::Key_Return);
  EXPECT_EQ(notes->desforw->text(), "CARTIERA D'ANGELO");
  EXPECT_EQ(notes->localiw->text(), "CATANIA");
  EXPECT_EQ(notes->focusWidget(), notes->Command1);
  notes->close();

  // F3 by name opens the look-up on the name typed; its choice lands in the
  // boxes and the list follows it.
  ord03* orders = open<ord03>("ord03");
  ASSERT_TRUE(orders);
  test::click(orders->tut);
  orders->codforw->clear();
  orders->pressKey(orders->codforw, Qt::Key_Return);
  EXPECT_EQ(orders->codforw->text(), "0");
  orders->pressKey(orders->codforw, Qt::Key_F3);
  auto* lookUp = find<for04>("for04");
  ASSERT_TRUE(lookUp);
  // The row is searched by code because the look-up's sort order is not the point here. If 11 were
  // absent, row 0 would be chosen and the checks on the boxes would fail.
  const int row = [&] {
    for (int r = 0; r < lookUp->rows().rowCount(); ++r)
      if (gridValue(lookUp->rows(), r, QStringLiteral("Codice")).toInt() == 11) return r;
    return 0;
  }();
  lookUp->choose(row);
  EXPECT_FALSE(isOpen("for04"));
  EXPECT_EQ(orders->codforw->text(), "11");
  EXPECT_EQ(orders->desforw->text(), "CARTIERA D'ANGELO");
  EXPECT_EQ(orders->indirw->text(), "VIA ETNA 8");
  EXPECT_EQ(orders->capw->text(), "95100");
  test::click(orders->Command1);
  ASSERT_TRUE(find<ord05>("ord05"));
  // "Tutti" was pressed before the look-up opened and still holds afterwards; under the default of
  // open orders neither 3 nor 4 would be listed.
  EXPECT_EQ(listed(find<ord05>("ord05")), (QList<int>{3, 4}));
}

// Each control must be available as well as run. The form is closed after each round, since ord03
// is reached by two controls and the second must open it by itself.
TEST_F(SupplierSelectionTest, ThePurchasesMenuAndTheToolbarOpenTheSelections) {
  struct Case {
    bool toolbar;
    const char* control;
    const char* form;
  } cases[] = {{false, "mnuordfor", "ord03"}, {true, "orf", "ord03"}, {false, "mbofor", "ord14"}};
  for (const Case& c : cases) {
    const QString control = QString::fromLatin1(c.control);
    EXPECT_TRUE(c.toolbar ? toolbarKeyAvailable(app.ctx(), control) : menuEntryAvailable(app.ctx(), control))
        << c.control;
    c.toolbar ? runToolbarKey(app.ctx(), control) : runMenuEntry(app.ctx(), control);
    ASSERT_TRUE(isOpen(c.form)) << c.control;
    app.ctx().forms().close(QString::fromLatin1(c.form));
  }
}

// Escape is pressed inside a number box, not on the form, to show that the key is heard there too.
TEST_F(SupplierSelectionTest, EscapeAnywhereAndUscitaCloseTheSelectionAlone) {
  ord03* orders = open<ord03>("ord03");
  orders->pressKey(orders->numer1w, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("ord03"));
  ord14* notes = open<ord14>("ord14");
  test::click(notes->Command3);
  EXPECT_FALSE(isOpen("ord14"));
  EXPECT_FALSE(isOpen("ord15"));
}

}  // namespace
}  // namespace orva::purchase
