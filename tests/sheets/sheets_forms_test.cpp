/*
 * Drives the windows of the monthly delivery sheets the way a clerk does and checks messages, open
 * windows and stored rows. From the selection ddc03 the path leads to the list ddc01 or to a new
 * entry ddc02; the entry opens the invoice dialog bol02c, and an invoice written there opens the
 * print form ddc05. The windows share app.ws(), which several tests fill with another window's
 * values to show that a choice travels with the opening instead. The day taken as today is
 * 30/04/2012. An answer to a question is set before the action that asks it.
 */
#include <algorithm>
#include <QRegularExpression>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "documents/DocumentChange.h"
#include "items/lookup15/PriceRowChoice.h"
#include "master/lookup/cli04.h"
#include "master/lookup/CallerRegister.h"
#include "master/lookup/LookupCaller.h"
#include "master/sites/sed03.h"
#include "platform/forms/InPlaceGrid.h"
#include "platform/forms/QueryGrid.h"
#include "platform/PlatformMessages.h"
#include "platform/print/PrintRecorder.h"
#include "print/ddc05.h"
#include "sales/deliverynotes/NoteMessages.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders/OrderMessages.h"
#include "sales/sheets/ColumnTableForms.h"
#include "sales/sheets/SheetMessages.h"
#include "sales/sheets/bol02c.h"
#include "sales/sheets/ddc01.h"
#include "sales/sheets/ddc02.h"
#include "platform/format/ItalianDate.h"
#include "sales/sheets/ddc03.h"
#include "sheets/sheets_fixture.h"
#include "support/StandInPrintForm.h"
#include "support/UserKeys.h"
#include "sales/SalesMessages.h"

namespace orva::sales {
namespace {

class SheetFormsTest : public test::SheetsFixture {
 protected:
  void SetUp() override {
    SheetsFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "ORVA DEMO SRL";
    ws.annolav = kYear;
    ws.prgfat = "1";
    ws.ivatrasp = "22";
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    // Customers 5 and 6 both have a site 2 under different names, so a name kept from the customer
    // before is noticed.
    addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "BAR CENTRALE"}, {"indirizzo", "VIA ROMA 1"},
                    {"citta", "PAVIA"}, {"telefono1", "0382 111"}});
    addRow("sedi", {{"codcliente", 6}, {"codsed", 2}, {"desede", "VERDI MAGAZZINO"}});
    addRow("trasportatori", {{"codtra", 3}, {"dsctraspo", "TRASPORTI NERI"}});
    // With 'B' here the entry refuses to invoice a sheet; every customer gets 'F' so that a test
    // has to ask for the refusal.
    ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F'"));
    registerForms(app.ctx());
  }
  // Windows go while the database is still open, since closing a sheet can store the day being
  // typed.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // Gives null when the window did not open or is of another class, so a wrong form name shows up
  // as a null pointer.
  template <class F>
  F* show(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  // Looks up a window that an earlier action should have opened; it opens none itself.
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  bool isOpen(const char* form) { return app.ctx().forms().isOpen(QString::fromLatin1(form)); }
  // The customer's columns, as the customer card opens them.
  ddc04a* showColumns(int32_t customer, const QString& name) {
    return app.ctx().forms().show<ddc04a>(QStringLiteral("ddc04a"), master::CustomerColumnsOpening{customer, name});
  }
  static void enter(QLineEdit* box, const QString& text) { test::enterText(box, text); }
  static void press(QWidget* field, int key) { test::pressInForm(field, key); }
  QStringList texts() { return app.msgs().texts(); }

  // "Crea DDC" for March, as the selection leaves it.
  ddc02* openNew() { return openNewSheet<ddc02>("ddc02", 3); }
  ddc02* openExisting(int32_t number) { return openStoredSheet<ddc02>("ddc02", number); }
  // A quantity typed in the day grid, then Enter.
  void typeDay(ddc02* f, int day, int column, const QString& quantity) {
    // Day and column count from 1, rows and quantity fields from 0: day 4, column 1 is row 3 and
    // quantityField(0). The Enter at the end is what stores the day. A failed ASSERT leaves this
    // helper only, not the test that called it.
    InPlaceTableModel* m = f->dayRows();
    const QModelIndex at = m->index(day - 1, m->fieldIndex(quantityField(column - 1)));
    f->DBGrid1->setCurrentIndex(at);
    ASSERT_TRUE(m->setData(at, quantity));
    press(f->DBGrid1, Qt::Key_Return);
  }
};

TEST_F(SheetFormsTest, TheMenuOpensTheSelectionAndTheColumnTable) {
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("gesddc")));
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("tabddc")));
  EXPECT_EQ(menuEntryForm(app.ctx(), QStringLiteral("gesddc")), "ddc03");
  EXPECT_EQ(menuEntryForm(app.ctx(), QStringLiteral("tabddc")), "ddc04");
}

TEST_F(SheetFormsTest, TheSelectionOpensOnTheSheetsTypeStillOpenAndNoMonth) {
  // The selection shows the last number used, 12, not the 13 that comes next.
  setCounter(kSheetSeries, 12);
  auto* f = show<ddc03>("ddc03");
  ASSERT_NE(f, nullptr);
  const WorkingState& ws = app.ws();
  EXPECT_EQ(ws.docsel.trimmed(), "DDC");
  EXPECT_EQ(ws.numsel.trimmed(), "DC");
  EXPECT_TRUE(f->Option3->isChecked());
  EXPECT_EQ(f->ultimow->text(), "12");
  EXPECT_EQ(f->DBCombo1->currentText(), "Documento di consegna mensile");
  // Index -1 is no month at all, which creaDdc below must refuse while leaving the selection open.
  EXPECT_EQ(f->DBCombo2->currentIndex(), -1);
  EXPECT_EQ(f->DBCombo2->count(), 12);
  EXPECT_EQ(f->codcliw->text(), "0");
  EXPECT_TRUE(callerMarked(ws, callerEntry::ddc03));
  // "Crea DDC" wants a month first.
  f->creaDdc();
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetNoMonth);
  EXPECT_TRUE(isOpen("ddc03"));
  EXPECT_FALSE(isOpen("ddc02"));
}

TEST_F(SheetFormsTest, GestioneHandsTheBoundsToTheList) {
  const int32_t first = newSheet();
  newSheet(header(6, QStringLiteral("VERDI SPA")));
  // Of the two sheets only the first is marked 'F', the state that Option5 hands to the list, so
  // one row must remain.
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'F' WHERE numero = ?", {first}));
  auto* f = show<ddc03>("ddc03");
  test::click(f->Option5);
  f->codcliw->setText(QString());
  f->gestione();
  EXPECT_FALSE(isOpen("ddc03"));
  auto* list = find<ddc01>("ddc01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().state, "F");
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(list->flex1->model()->index(0, 2).data().toString().trimmed(), "ROSSI SNC");
  list->caltot();
  EXPECT_EQ(list->totaw->text(), "1");
  EXPECT_TRUE(list->totaw->isVisibleTo(list));
  EXPECT_FALSE(list->timpw->isVisibleTo(list));
  // Closing the list shows the selection again.
  list->close();
  EXPECT_TRUE(isOpen("ddc03"));
}

// The selection hands on what it shows, "Gestione" to the list and "Crea
// DDC" to the new sheet: another window's type, series, state, route,
// bounds and year left in the working state meanwhile change nothing.
TEST_F(SheetFormsTest, TheSelectionHandsOnItsOwnChoicesWhateverAnotherWindowLeft) {
  for (const bool create : {false, true}) {
    SCOPED_TRACE(create ? "Crea DDC" : "Gestione");
    auto* f = show<ddc03>("ddc03");
    ASSERT_NE(f, nullptr);
    f->DBCombo2->setCurrentIndex(2);
    f->monthChosen(2);
    test::click(f->Option5);
    f->data1w->setText(QStringLiteral("01/03/2012"));
    WorkingState& ws = app.ws();
    // From here on the working state contradicts the window: type, series, route, first day and
    // year are all another's. The order matters, since the choices above must be made before it
    // changes.
    ws.docsel = "FATTDIFF";
    ws.numsel = "FA";
    ws.agesel = 9;
    ws.datini = dayNumber(QDate(2012, 6, 1));
    ws.annolav = kYear + 1;
    if (create) {
      f->creaDdc();
      auto* entry = find<ddc02>("ddc02");
      ASSERT_NE(entry, nullptr);
      EXPECT_EQ(entry->desmesew->text(), "Marzo");
      EXPECT_EQ(entry->sheetKey().year, kYear);
      EXPECT_EQ(entry->sheetKey().series, kSheetSeries);
    } else {
      f->gestione();
      auto* list = find<ddc01>("ddc01");
      ASSERT_NE(list, nullptr);
      const SheetListFilter& chosen = list->filter();
      EXPECT_EQ(chosen.year, kYear);
      EXPECT_EQ(chosen.series, kSheetSeries);
      EXPECT_EQ(chosen.documentType, "DDC");
      EXPECT_EQ(chosen.monthName, "Marzo");
      EXPECT_EQ(chosen.state, "F");
      EXPECT_EQ(chosen.route, 0);
      // The first day comes from data1w, not from the 1 June left in datini.
      EXPECT_EQ(chosen.from, QDate(2012, 3, 1));
    }
    app.ctx().forms().closeAll();
    ws.annolav = kYear;
  }
}

TEST_F(SheetFormsTest, ANewSheetSaysNothingOfItsEmptyCarrierAndTheDateAloneWritesNothing) {
  ddc02* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(isOpen("ddc03"));
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
  EXPECT_EQ(f->desmesew->text(), "Marzo");
  EXPECT_EQ(f->dataw->text(), "30/04/2012");
  EXPECT_EQ(f->numerw->text(), "");
  press(f->dataw, Qt::Key_Return);
  // Enter in the date and in each divisor box finds no customer yet: no header, no day rows and no
  // number may come of it.
  for (QLineEdit* d : f->divw) press(d, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov"), 0);
  EXPECT_EQ(counter(kSheetSeries), 0);
  EXPECT_TRUE(texts().isEmpty()) << texts().join("|").toStdString();
}

TEST_F(SheetFormsTest, ACustomerCodeNotInTheArchiveIsRefused) {
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("77"));
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetCustomerMissing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
  // A valid code then numbers the sheet with its 31 days.
  enter(f->codcliw, QStringLiteral("5"));
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(f->deslisw->text(), "LISTINO BASE");
  // The customer's code is what creates the sheet: header, 31 day rows and number come together,
  // and the counter goes from 0 to 1.
  EXPECT_EQ(f->numerw->text(), "1");
  EXPECT_EQ(f->sheetKey().number, 1);
  EXPECT_EQ(counter(kSheetSeries), 1);
  EXPECT_EQ(dayRows(1), 31);
  EXPECT_EQ(f->dayRows()->storedRows(), 31);
  EXPECT_EQ(sheetField(1, "mese").toInt(), 3);
  EXPECT_EQ(sheetField(1, "agente").toInt(), 2);
  EXPECT_EQ(sheetField(1, "codpagamento").toInt(), 3);
  EXPECT_EQ(sheetField(1, "d4").toInt(), 1);
  // An unknown code afterwards leaves the sheet's customer alone.
  enter(f->codcliw, QStringLiteral("78"));
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetCustomerMissing);
  EXPECT_EQ(sheetField(1, "cliente").toInt(), 5);
}

TEST_F(SheetFormsTest, ASuspendedCustomerWritesNothing) {
  // State 'S' refuses the customer before a header is written, although the code is in the
  // archive.
  ASSERT_TRUE(data.exec("UPDATE clienti SET stato = 'S' WHERE codcliente = 6"));
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("6"));
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetCustomerSuspended);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
}

TEST_F(SheetFormsTest, ChangingTheCustomerTakesItsOwnSiteName) {
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("5"));
  enter(f->codsedw, QStringLiteral("2"));
  EXPECT_EQ(f->desedew->text(), "BAR CENTRALE");
  EXPECT_EQ(f->locsedw->text(), "PAVIA");
  EXPECT_EQ(sheetField(1, "dscsede").toString(), "BAR CENTRALE");
  // Customer 6 has a site 2 of its own.
  enter(f->codcliw, QStringLiteral("6"));
  // Site number 2 stays while the customer changes, so its name must be looked up again under
  // customer 6.
  EXPECT_EQ(f->desedew->text(), "VERDI MAGAZZINO");
  EXPECT_EQ(sheetField(1, "dscsede").toString(), "VERDI MAGAZZINO");
  EXPECT_EQ(sheetField(1, "cliente").toInt(), 6);
  // Back to 5, then to a customer without sites: its own address, site 0.
  enter(f->codcliw, QStringLiteral("5"));
  // Added with the entry already open: the customer is read when its code is entered, not when the
  // window opens.
  addRow("clienti", {{"codcliente", 9}, {"dsccliente", "SENZA SEDI"}, {"stato", "A"}, {"codlis", "01"}});
  enter(f->codcliw, QStringLiteral("9"));
  EXPECT_EQ(f->desedew->text(), "");
  // Site 2 does not exist for customer 9, so the sheet falls back to 0 with an empty name rather
  // than keeping a site of customer 5.
  EXPECT_EQ(sheetField(1, "codsede").toInt(), 0);
  EXPECT_EQ(sheetField(1, "dscsede").toString(), "");
  // A site the customer does not have is refused.
  enter(f->codsedw, QStringLiteral("4"));
  EXPECT_EQ(app.msgs().lastText(), kMsgSiteMissing);
  EXPECT_EQ(sheetField(1, "codsede").toInt(), 0);
}

TEST_F(SheetFormsTest, DivisorsEmptyOrZeroAreOneAndTextIsRefused) {
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("5"));
  f->divw[0]->setText(QStringLiteral("6"));
  f->divw[1]->setText(QStringLiteral("0"));
  f->divw[2]->clear();
  // Enter in one divisor box stores the others too: 6 stays, while 0 and the empty box both become
  // 1 in the row, and the box that held 0 shows the 1.
  press(f->divw[0], Qt::Key_Return);
  EXPECT_EQ(sheetField(1, "d0").toInt(), 6);
  EXPECT_EQ(sheetField(1, "d1").toInt(), 1);
  EXPECT_EQ(sheetField(1, "d2").toInt(), 1);
  EXPECT_EQ(f->divw[1]->text(), "1");
  // A word is refused with a message, not turned into 1 as an empty box is, and the stored divisor
  // stays.
  enter(f->divw[3], QStringLiteral("sei"));
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(sheetField(1, "d3").toInt(), 1);
}

TEST_F(SheetFormsTest, TheCarrierIsLookedUpAndAnUnknownOneIsSaid) {
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("5"));
  enter(f->codtraw, QStringLiteral("3"));
  EXPECT_EQ(f->destraw->text(), "TRASPORTI NERI");
  EXPECT_EQ(sheetField(1, "codtra").toInt(), 3);
  // An unknown carrier does not clear the one stored: 3 stays.
  enter(f->codtraw, QStringLiteral("44"));
  EXPECT_EQ(app.msgs().lastText(), kMsgCarrierMissing);
  EXPECT_EQ(sheetField(1, "codtra").toInt(), 3);
}

TEST_F(SheetFormsTest, EnterInTheGridSavesTheDayAndShowsTheTotalsAndLastPrices) {
  const int32_t sheet = newSheet();
  // Item C sits in column 3 of the default table, so its last price belongs in the boxes at index
  // 2; a column without a last price stays empty instead of showing 0.
  addLastPrice(5, "C", 1.85, 3);
  ddc02* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  // A sheet of another month opens on its first day.
  EXPECT_EQ(f->DBGrid1->currentIndex().row(), 0);
  EXPECT_EQ(f->prew[2]->text(), "1,85");
  EXPECT_EQ(f->scow[2]->text(), "3");
  EXPECT_EQ(f->prew[0]->text(), "");
  // Column 1 adds up to 12 + 0 + 7 = 19, column 2 to 2,5 + 2,5 = 5, and the 12500 of column 9 is
  // shown with its thousands dot.
  typeDay(f, 1, 1, QStringLiteral("12"));
  typeDay(f, 2, 1, QStringLiteral("0"));
  typeDay(f, 4, 1, QStringLiteral("7"));
  typeDay(f, 5, 2, QStringLiteral("2,5"));
  typeDay(f, 6, 2, QStringLiteral("2,5"));
  typeDay(f, 7, 9, QStringLiteral("12500"));
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 4"), 7);
  EXPECT_EQ(f->qtaw[0]->text(), "19");
  EXPECT_EQ(f->qtaw[1]->text(), "5");
  EXPECT_EQ(f->qtaw[8]->text(), "12.500");
  EXPECT_EQ(f->qtaw[4]->text(), "0");
  // The grid stays on the day typed.
  EXPECT_EQ(f->DBGrid1->currentIndex().row(), 6);
}

// A price typed under a column and not entered is the clerk's: a day
// entered (which shows the totals and the customer's last prices again) or
// another window's write of the sheet leaves it as typed, and closing asks
// about it; No keeps it, Yes leaves without recording it.
TEST_F(SheetFormsTest, APriceTypedStaysWhenADayIsEnteredAndClosingAsksAboutIt) {
  const int32_t sheet = newSheet();
  addLastPrice(5, "C", 1.85, 3);
  const auto lastPrice = [&] { return test::money(Currency::fromVariant(lastPriceField(5, "C", "prezzo"))); };
  ddc02* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->prew[2]->text(), "1,85");
  // Typed with keys because QLineEdit takes setText for the program's own change, not for an edit
  // by the user.
  test::typeKeys(f->prew[2], QStringLiteral("2,40"));
  typeDay(f, 1, 1, QStringLiteral("12"));
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 1"), 12);
  EXPECT_EQ(f->qtaw[0]->text(), "12");
  EXPECT_EQ(f->prew[2]->text(), "2,40");
  EXPECT_EQ(f->scow[2]->text(), "3");
  // Plays the other window: the change announced carries this sheet's own key.
  app.ctx().forms().announce(documents::documentChange(documents::kDeliverySheets, f->sheetKey()));
  EXPECT_EQ(f->prew[2]->text(), "2,40");
  EXPECT_TRUE(f->holdsUnsavedEdit());

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  // With No as the answer, close returns false, and the window must still be there with its text.
  EXPECT_FALSE(f->close());
  EXPECT_EQ(texts(), QStringList{kMsgConfirmExit});
  ASSERT_TRUE(isOpen("ddc02"));
  EXPECT_EQ(f->prew[2]->text(), "2,40");
  EXPECT_EQ(lastPrice(), "1.8500");

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  f->close();
  EXPECT_EQ(texts(), QStringList{kMsgConfirmExit});
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_EQ(lastPrice(), "1.8500");
  // The day was stored by its own Enter, so leaving without the price does not take it back.
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 1"), 12);
}

// Leaving the program with a price typed in a sheet names the sheet held by
// its number and year; a new sheet not saved yet by its window's caption.
TEST_F(SheetFormsTest, LeavingTheProgramNamesTheSheetHeldByItsNumberAndYear) {
  ddc02* fresh = openNew();
  ASSERT_NE(fresh, nullptr);
  // The date typed is an edit of a sheet that has no number yet, so only the caption can name it.
  test::typeKeys(fresh->dataw, QStringLiteral("0203"));
  EXPECT_EQ(fresh->heldName(), fresh->windowTitle().simplified());
  // The first window is let go of here, so that the later closeAll finds just the stored sheet to
  // ask about.
  test::closeAllLettingGo(app.ctx().forms(), app.msgs());

  const int32_t sheet = newSheet();
  ddc02* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  test::typeKeys(f->prew[2], QStringLiteral("2,40"));
  const QString held = QStringLiteral("Gestione Documenti di Consegna  DdC %1/%2").arg(sheet).arg(kYear);
  EXPECT_EQ(f->heldName(), held);
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  // A single message names the window and asks the question; No makes closeAll return false and
  // leaves the window open.
  EXPECT_FALSE(app.ctx().forms().closeAll());
  EXPECT_EQ(texts(), QStringList{kMsgUnsavedWindows.arg(held) + QStringLiteral("\n\n") + kMsgConfirmExit});
  EXPECT_TRUE(isOpen("ddc02"));
}

// "3x" typed into a day cell with the keys, then Return: refused once, the
// sheet stays open with the editor on the text and the focus in it, the days
// saved before stay; the quantity typed over it is then saved by Return.
TEST_F(SheetFormsTest, ATextThatIsNoQuantityIsRefusedInItsCellAndTheSheetGoesOn) {
  const int32_t sheet = newSheet();
  ddc02* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  typeDay(f, 1, 1, QStringLiteral("12"));
  app.msgs().clear();
  InPlaceTableModel* m = f->dayRows();
  f->DBGrid1->setCurrentIndex(m->index(2, m->fieldIndex(quantityField(0))));
  // The first key opens the cell's editor with the 3 in it, so the rest is sent to the widget that
  // then has the focus.
  test::keyAsUser(f->DBGrid1, Qt::Key_3);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor && f->DBGrid1->isAncestorOf(editor)) << "no cell editor";
  QTest::keyClick(editor, Qt::Key_X);
  QTest::keyClick(editor, Qt::Key_Return);
  // Events posted by the refusal run here, before the checks; a second message or a closing of the
  // editor would come up now.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

  EXPECT_EQ(texts(), QStringList{kMsgNotNumeric});
  ASSERT_TRUE(isOpen("ddc02"));
  EXPECT_EQ(QApplication::focusWidget(), editor);
  EXPECT_EQ(editor->text(), "3x");
  EXPECT_EQ(f->DBGrid1->currentIndex().row(), 2);
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 1"), 12);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov WHERE bns = 3 AND qta01 <> 0"), 0);

  // The 4 replaces the refused text, which is selected, so 4 is stored and not 3x4; the total
  // becomes 12 + 4 = 16.
  QTest::keyClick(editor, Qt::Key_4);
  QTest::keyClick(editor, Qt::Key_Return);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(texts(), QStringList{kMsgNotNumeric});
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 3"), 4);
  EXPECT_EQ(f->qtaw[0]->text(), "16");
}

// A day's quantity typed in its cell and never confirmed is stored by the
// sheet's close; a text that is no quantity keeps the sheet open on it
// (said), rather than going with the window.
TEST_F(SheetFormsTest, ADayStillBeingTypedIsStoredByTheCloseOrKeepsTheSheet) {
  const int32_t sheet = newSheet();
  ddc02* f = openExisting(sheet);
  ASSERT_NE(f, nullptr);
  InPlaceTableModel* m = f->dayRows();
  // The first character goes to the grid, which opens the editor, and the rest to the editor;
  // nothing presses Enter. The text must not be empty, as front() needs a character.
  const auto typeInDay = [&](int row, const QString& text) {
    f->DBGrid1->setCurrentIndex(m->index(row, m->fieldIndex(quantityField(0))));
    test::keyAsUser(f->DBGrid1, text.front().unicode());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor && f->DBGrid1->isAncestorOf(editor)) << "no cell editor";
    QTest::keyClicks(editor, text.mid(1));
  };
  typeInDay(4, QStringLiteral("3x"));
  app.msgs().clear();
  // Closing tries to store the open cell of day 5, cannot, and gives up with the not-numeric
  // message alone, without asking about leaving.
  EXPECT_FALSE(f->close());
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  EXPECT_EQ(texts(), QStringList{kMsgNotNumeric});
  ASSERT_TRUE(isOpen("ddc02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddcmov WHERE bns = 5 AND qta01 <> 0"), 0);

  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_TRUE(editor && f->DBGrid1->isAncestorOf(editor)) << "the refused text's editor is gone";
  // The refused text is selected: the clerk goes to its end to correct it.
  QTest::keyClick(editor, Qt::Key_End);
  // With the selection gone, Backspace removes only the x; on selected text it would empty the
  // cell.
  QTest::keyClick(editor, Qt::Key_Backspace);
  EXPECT_EQ(editor->text(), QStringLiteral("3"));
  app.msgs().clear();
  // No question comes up: the 3 still in the editor is stored by the close itself.
  EXPECT_TRUE(f->close());
  EXPECT_TRUE(texts().isEmpty()) << texts().join(u'|').toStdString();
  EXPECT_EQ(count("SELECT qta01 FROM ddcmov WHERE bns = 5"), 3);
}

TEST_F(SheetFormsTest, ASheetOfThisMonthOpensOnToday) {
  SheetHeader h = header();
  // April is the month of today, 30/04/2012, so the grid opens on row 29, which is day 30.
  h.month = 4;
  const int32_t sheet = newSheet(h);
  ddc02* f = openExisting(sheet);
  EXPECT_EQ(f->DBGrid1->currentIndex().row(), 29);
}

TEST_F(SheetFormsTest, EnterInAPriceRecordsTheLastPricesOfTheItems) {
  const int32_t sheet = newSheet();
  setDay(sheet, 1, 1, 1234);
  ddc02* f = openExisting(sheet);
  // A decimal comma and a decimal point are both read: 1,90 and 2.10 become 1.9 and 2.1.
  f->prew[0]->setText(QStringLiteral("1,90"));
  f->prew[2]->setText(QStringLiteral("2.10"));
  // Enter in the discount box of column 5 records the prices typed under the other columns. A and
  // C get a row each, with the column's quantity of the sheet, 1234 for A; column B, left empty,
  // gets none and then shows 0.
  press(f->scow[4], Qt::Key_Return);
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "prezzo"))), "1.9000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "quantita"))), "1234.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "A", "costof"))), "0.6000");
  EXPECT_EQ(test::money(Currency::fromVariant(lastPriceField(5, "C", "prezzo"))), "2.1000");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 2);
  EXPECT_EQ(f->prew[1]->text(), "0");
  EXPECT_EQ(f->scow[0]->text(), "0");
  // A price that is no number is said, and nothing is recorded.
  f->prew[1]->setText(QStringLiteral("uno"));
  press(f->prew[1], Qt::Key_Return);
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 2);
}

TEST_F(SheetFormsTest, AnotherCustomersPricesAreNotShownForThisOne) {
  const int32_t sheet = newSheet();
  addLastPrice(5, "A", 1.5);
  ddc02* f = openExisting(sheet);
  ASSERT_EQ(f->prew[0]->text(), "1,5");
  // The price of customer 5 must leave the boxes with the change, or the Enter below would record
  // it as customer 6's.
  enter(f->codcliw, QStringLiteral("6"));
  EXPECT_EQ(f->prew[0]->text(), "");
  press(f->prew[0], Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE codcli = 6"), 0);
}

TEST_F(SheetFormsTest, ARewrittenHeaderLeavesAnInvoicedSheetInvoiced) {
  const int32_t sheet = newSheet();
  ASSERT_TRUE(data.exec("UPDATE ddctes SET flagfa = 'F'"));
  ddc02* f = openExisting(sheet);
  // Both entries write the header again; a rewrite that set the state as for a new sheet would
  // open it to a second invoice.
  enter(f->codtraw, QStringLiteral("3"));
  press(f->dataw, Qt::Key_Return);
  EXPECT_EQ(sheetField(sheet, "codtra").toInt(), 3);
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
  // Nor can it be invoiced a second time.
  f->fattura();
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceAlreadyInvoiced);
  EXPECT_FALSE(isOpen("bol02c"));
}

TEST_F(SheetFormsTest, ACustomerServedWithDeliveryNotesIsRefusedBeforeInvoicing) {
  // 'B' overrides the 'F' of SetUp for this customer; the refusal comes in the entry, before the
  // invoice dialog opens.
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'B' WHERE codcliente = 5"));
  const int32_t sheet = newSheet();
  ddc02* f = openExisting(sheet);
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgCustomerTakesNote);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("bol02c"));
}

// The list shows the sheets it is handed, whatever customer the working
// state still names.
TEST_F(SheetFormsTest, TheListShowsTheSheetsItIsHanded) {
  newSheet();
  newSheet(header(6, QStringLiteral("VERDI SPA")));
  app.ws().clisel = 5;
  app.ws().dclisel = "ROSSI SNC";
  // Fields not set here, such as month and state, keep defaults that bound nothing; only the
  // customer narrows the list, and it is not the one in the working state.
  SheetListFilter handed;
  handed.company = kCompany;
  handed.year = kYear;
  handed.series = kSheetSeries;
  handed.documentType = QStringLiteral("DDC");
  handed.customer = 6;
  auto* list = app.ctx().forms().show<ddc01>(QStringLiteral("ddc01"), handed);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(list->flex1->model()->index(0, 2).data().toString().trimmed(), "VERDI SPA");
}

// A sheet made from the selection gives back, closed, the list of the
// sheets chosen there, whatever series and type a form opened meanwhile
// left in the working state.
TEST_F(SheetFormsTest, ANewSheetGivesBackTheListOfTheSelection) {
  newSheet();
  ddc02* f = openNew();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(isOpen("ddc01"));
  app.ws().numsel = "FA";
  app.ws().docsel = "FATTDIFF";
  // Closed before a customer was entered, so the entry stored no sheet and the list shows only the
  // one made at the start.
  f->close();
  auto* list = find<ddc01>("ddc01");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->filter().series, kSheetSeries);
  EXPECT_EQ(list->filter().monthName.trimmed(), "Marzo");
  EXPECT_EQ(list->flex1->model()->rowCount(), 1);
}

// The open list shows a sheet made in the entry as soon as it is stored,
// and its customer changed.
TEST_F(SheetFormsTest, TheOpenListShowsEachWriteOfTheEntry) {
  // Company, year, series and type only: a sheet of the series passes whoever its customer is.
  SheetListFilter every;
  every.company = kCompany;
  every.year = kYear;
  every.series = kSheetSeries;
  every.documentType = QStringLiteral("DDC");
  auto* list = app.ctx().forms().show<ddc01>(QStringLiteral("ddc01"), every);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 0);
  ddc02* f = openNew();
  ASSERT_NE(f, nullptr);
  // Nothing reloads the list by hand from here on: the entry's write alone must bring the row in,
  // and the next one change its customer.
  enter(f->codcliw, QStringLiteral("5"));
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(list->flex1->model()->index(0, 2).data().toString().trimmed(), "ROSSI SNC");
  enter(f->codcliw, QStringLiteral("6"));
  EXPECT_EQ(list->flex1->model()->index(0, 2).data().toString().trimmed(), "VERDI SPA");
}

TEST_F(SheetFormsTest, DeletingTheSheetRefreshesTheList) {
  newSheet();
  const int32_t second = newSheet();
  auto* selection = show<ddc03>("ddc03");
  selection->gestione();
  auto* list = find<ddc01>("ddc01");
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  // Row 1 is the second sheet, which has the last number; that matters for the counter checked
  // below.
  list->flex1->setCurrentIndex(list->flex1->model()->index(1, 1));
  list->gestione();
  auto* f = find<ddc02>("ddc02");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sheetKey().number, second);
  EXPECT_EQ(f->numerw->text(), QString::number(second));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(f->Command6);
  test::afterTheAction();
  EXPECT_EQ(app.msgs().shown().last().text, kAskOrderDelete);
  EXPECT_EQ(app.msgs().shown().last().defaultAnswer, MsgAnswer::No);
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 1);
  EXPECT_EQ(dayRows(second), 0);
  // Deleting the sheet with the last number gives the number back: the counter goes from 2 to 1.
  EXPECT_EQ(counter(kSheetSeries), 1);
  EXPECT_EQ(list->flex1->model()->rowCount(), 1);
}

TEST_F(SheetFormsTest, AnInvoicedSheetThatAnInvoiceNamesIsNotDeleted) {
  const int32_t sheet = newSheet();
  // The link is annobo, numbo and codtipdocbo, which name the sheet's year, number and series. The
  // sheet's own state is not touched, so this line alone must prevent the deletion.
  addRow("fatmo", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 40}, {"codtipdoc", kInvoiceSeries},
                   {"bns", 1}, {"tipmov", "NO"}, {"descrizione", "Rif. DdC N° 1  Del  01/03/2012"},
                   {"annobo", kYear}, {"numbo", sheet}, {"codtipdocbo", kSheetSeries}});
  ddc02* f = openExisting(sheet);
  // With Yes ready, a sheet that stays can only be due to the refusal.
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoicedStays);
  EXPECT_TRUE(isOpen("ddc02"));
  EXPECT_EQ(dayRows(sheet), 31);
}

// The entry opened from the list saves the sheet as of the row's type and
// number, whatever another form left in the working state since.
TEST_F(SheetFormsTest, TheListHandsTheEntryTheChosenSheetAndItsType) {
  const int32_t first = newSheet();
  newSheet(header(6, QStringLiteral("VERDI SPA")));
  auto* selection = show<ddc03>("ddc03");
  selection->gestione();
  auto* list = find<ddc01>("ddc01");
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  // Changed between the listing and the opening, so an entry that took its type from the working
  // state would save FATTDIFF.
  app.ws().docsel = "FATTDIFF";
  list->flex1->setCurrentIndex(list->flex1->model()->index(0, 1));
  list->gestione();
  auto* f = find<ddc02>("ddc02");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->sheetKey().number, first);
  EXPECT_EQ(f->descliw->text().trimmed(), "ROSSI SNC");
  f->dataw->setText(QStringLiteral("02/03/2012"));
  ASSERT_TRUE(f->creot()) << texts().join("|").toStdString();
  EXPECT_EQ(sheetField(first, "tipodoc").toString().trimmed(), "DDC");
  EXPECT_EQ(sheetField(first, "dataor").toString().left(10), "2012-03-02");
}

TEST_F(SheetFormsTest, TheListOpensTheChosenSheetAndSaysWhenThereIsNone) {
  auto* selection = show<ddc03>("ddc03");
  selection->gestione();
  auto* list = find<ddc01>("ddc01");
  // With no row in the list there is no sheet to open: no entry appears and no message either.
  list->gestione();
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_TRUE(texts().isEmpty());
}

// ---- the customer and site look-ups hand their choice to the sheet forms ----

TEST_F(SheetFormsTest, TheCustomerLookupWritesIntoTheSheetWhichSavesOnEnter) {
  ddc02* f = openNew();
  f->codcliw->setText(QStringLiteral("6"));
  press(f->codcliw, Qt::Key_F3);
  auto* lookup = find<cli04>("cli04");
  ASSERT_NE(lookup, nullptr);
  // Chooses the first row found. The choice fills the boxes of the sheet but stores nothing until
  // Enter.
  lookup->chooseCustomer(0);
  EXPECT_EQ(f->codcliw->text(), "6");
  EXPECT_EQ(f->descliw->text(), "VERDI SPA");
  EXPECT_EQ(f->codlisw->text(), "01");
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctes"), 0);
  // Enter in the name loads the customer chosen, then writes it.
  press(f->descliw, Qt::Key_Return);
  EXPECT_EQ(sheetField(1, "cliente").toInt(), 6);
  EXPECT_EQ(sheetField(1, "dsccliente").toString().trimmed(), "VERDI SPA");
}

TEST_F(SheetFormsTest, TheSiteLookupWritesTheSiteIntoTheSheet) {
  ddc02* f = openNew();
  enter(f->codcliw, QStringLiteral("5"));
  app.ws().clisel = 6;  // another form's customer
  press(f->codsedw, Qt::Key_F3);
  auto* lookup = find<sed03>("sed03");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->codcw->text(), "5") << "the sheet's customer's sites";
  lookup->choose();
  EXPECT_EQ(f->codsedw->text(), "2");
  EXPECT_EQ(f->desedew->text(), "BAR CENTRALE");
  EXPECT_EQ(f->indsedw->text(), "VIA ROMA 1");
}

TEST_F(SheetFormsTest, TheSelectionTakesTheCustomerFromTheLookup) {
  auto* f = show<ddc03>("ddc03");
  f->codcliw->setText(QStringLiteral("5"));
  press(f->codcliw, Qt::Key_F3);
  auto* lookup = find<cli04>("cli04");
  ASSERT_NE(lookup, nullptr);
  lookup->chooseCustomer(0);
  EXPECT_EQ(f->codcliw->text(), "5");
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
}

// ---- the invoice form ----

class SheetInvoiceFormTest : public SheetFormsTest {
 protected:
  // Leaves each test with an invoice dialog open on a sheet that can be invoiced: 100 of item B in
  // column 2 at 1.00 with 10% VAT, and a stamp duty of 2. The rows must be there before the click
  // on Command2, as the dialog it opens already shows the customer and the next number.
  void SetUp() override {
    SheetFormsTest::SetUp();
    // The counter stands at 57 but the invoice stored is number 55. The next number, 58, therefore
    // leaves a gap, and that is why saving asks the question about the sequence.
    setCounter(kInvoiceSeries, 57);
    addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 55}, {"codtipdoc", kInvoiceSeries}});
    ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 2, codfat = 5, note = 'SUONARE' WHERE codcliente = 5"));
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
    ASSERT_TRUE(data.exec("UPDATE articoli SET ivart = '10'"));
    addRow("listi01", {{"codlis", "01"}, {"codart", "B"}, {"przart", 1.0}});
    addRow("acura", {{"codcur", 1}, {"dsccura", "MITTENTE"}});
    addRow("acura", {{"codcur", 2}, {"dsccura", "DESTINATARIO"}});
    app.ctx().forms().registerForm("prt10", [this] { return new test::StandInPrintForm(app.ctx(), "prt10"); });
    sheet = newSheet();
    setDay(sheet, 1, 2, 100);
    entry = openExisting(sheet);
    test::click(entry->Command2);
    dialog = find<bol02c>("bol02c");
  }
  // Pointers set by SetUp; a test that closes the dialog and opens it again has to look it up
  // anew.
  int32_t sheet = 0;
  ddc02* entry = nullptr;
  bol02c* dialog = nullptr;
};

TEST_F(SheetInvoiceFormTest, TheDialogProposesTheNextNumberBesideTheLastInvoice) {
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->annobow->text(), "2012");
  // The number proposed is the counter plus one, 57 + 1; beside it stands the last invoice really
  // stored, 55.
  EXPECT_EQ(dialog->numbow->text(), "58");
  EXPECT_EQ(dialog->nufatuw->text(), "55");
  EXPECT_EQ(dialog->codcliw->text(), "5");
  EXPECT_EQ(dialog->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(dialog->notecw->text(), "SUONARE");
  EXPECT_EQ(dialog->data1w->text(), "30/04/2012");
  EXPECT_EQ(dialog->data2w->text(), "30/04/2012");
  EXPECT_EQ(dialog->colliw->text(), "0");
  EXPECT_EQ(dialog->DBCombo3->currentText(), "MITTENTE");
  // The entry behind it names its site phone box.
  const QList<QLabel*> labels = entry->findChildren<QLabel*>();
  EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel* l) { return l->text() == "Telefono Sede"; }));
  // The hour comes from the clock, so only its form, two digits, colon, two digits, can be
  // checked.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(dialog->oraw->text()).hasMatch())
      << dialog->oraw->text().toStdString();
}

// The nine-column sheet's dialog proposes today's date whatever date the
// generic sheet's dialog remembers.
TEST_F(SheetInvoiceFormTest, TheDateProposedIsTodaysWhateverTheOtherSheetsDialogRemembers) {
  // Set while the dialog is open; the dialog is then closed and opened again, so that it proposes
  // its date with this value in place.
  app.ws().datfat = QDate(2012, 3, 31);
  test::click(dialog->Command6);
  test::click(entry->Command2);
  dialog = find<bol02c>("bol02c");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->data1w->text(), "30/04/2012");
  dialog->data1w->setText("15/04/2012");
  app.msgs().answer(MsgAnswer::No);
  test::click(dialog->Command2);
  // The 15/04 typed for this invoice must not replace the remembered date either.
  EXPECT_EQ(app.ws().datfat, QDate(2012, 3, 31));
}

TEST_F(SheetInvoiceFormTest, TheSequenceQuestionAnsweredNoWritesNothing) {
  app.msgs().answer(MsgAnswer::No);
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kAskSheetInvoiceSequence);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
  EXPECT_TRUE(isOpen("bol02c"));
}

TEST_F(SheetInvoiceFormTest, NumbersEmptyOrPastTheCounterAreRefused) {
  dialog->numbow->clear();
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceNoNumber);
  // 60 skips past 58, the highest number the counter at 57 allows, and the message names that 58.
  // Yes is ready, so the sequence question cannot be what stops the run.
  dialog->numbow->setText(QStringLiteral("60"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceNumberBeyond.arg(58));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
  EXPECT_TRUE(isOpen("bol02c"));
}

TEST_F(SheetInvoiceFormTest, PackagesWeightAndExpensesMustBeNumbers) {
  const std::pair<QLineEdit*, const char*> boxes[] = {
      {dialog->colliw, "Nr.Colli"}, {dialog->pesow, "Peso(Kg)"}, {dialog->spesew, "Spese Trasporto"}};
  for (const auto& [box, caption] : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QString kept = box->text();
    box->setText(QStringLiteral("dieci"));
    app.msgs().answer(MsgAnswer::Yes);
    test::click(dialog->Command2);
    EXPECT_EQ(app.msgs().lastText(), QStringLiteral("Il campo %1 non contiene dati numerici validi !!!").arg(caption));
    EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
    // Restored so that the next turn has a single wrong box, the one whose caption it expects.
    box->setText(kept);
  }
}

TEST_F(SheetInvoiceFormTest, TheExpensesVatIsWorkedOutWhateverKeyWasPressed) {
  // Set by the program, with no key pressed in the box: the VAT must be worked out when the
  // invoice is written. 10 at 22% gives 2.20.
  dialog->spesew->setText(QStringLiteral("10"));
  // Another window's payment terms meanwhile: the invoice takes the sheet
  // customer's terms and invoice-to customer, as the dialog shows them.
  app.msgs().answer(MsgAnswer::Yes);  // 58 after 55 is not in sequence
  test::click(dialog->Command2);
  ASSERT_EQ(count("SELECT COUNT(*) FROM fatte WHERE numero = 58"), 1);
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT imspes FROM fatte WHERE numero = 58"))), "2.2000");
  // 100 at 1.00 and 10%, expenses 10 + 2.20, stamp duty 2.
  EXPECT_EQ(test::money(Currency::fromVariant(value("SELECT totale FROM fatte WHERE numero = 58"))), "124.2000");
  EXPECT_EQ(value("SELECT codpagamento FROM fatte WHERE numero = 58").toInt(), 3);
  EXPECT_EQ(value("SELECT codfat FROM fatte WHERE numero = 58").toInt(), 5);
  // The dialog and the sheet entry close; the sheets' invoice print form
  // opens on the invoice, whatever the company's layout.
  EXPECT_FALSE(isOpen("bol02c"));
  EXPECT_FALSE(isOpen("ddc02"));
  EXPECT_FALSE(isOpen("prt10"));
  auto* print = find<print::ddc05>("ddc05");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->ninizw->text(), "58");
  EXPECT_EQ(print->Nfiniw->text(), "58");
  // Writing the invoice also marks the sheet, and that mark is what refuses a second one.
  EXPECT_EQ(sheetField(sheet, "flagfa").toString(), "F");
}

TEST_F(SheetInvoiceFormTest, TheSheetsPrintFormPrintsTheInvoiceAndGoesBackToTheSheets) {
  // Company and printers are prepared before the click, because that click already opens the print
  // form.
  addRow("utenti", {{"codutente", kCompany}, {"dscutente", "ORTOFRUTTA BIANCHI SRL"}});
  app.withClientDb();
  refillPrinters(app.ctx());
  app.msgs().answer(MsgAnswer::Yes);  // 58 after 55 is not in sequence
  test::click(dialog->Command2);
  auto* form = find<print::ddc05>("ddc05");
  ASSERT_NE(form, nullptr) << app.msgs().texts().join(" | ").toStdString();
  form->printerChosen(form->DBCombo1->findText("Epson-Magazzino"));
  app.msgs().answer(MsgAnswer::Yes);  // A4 sheets, asked of company 1
  test::click(form->Command1);
  ASSERT_EQ(app.prints().requests().size(), 1) << app.msgs().texts().join(" | ").toStdString();
  const auto printed = std::dynamic_pointer_cast<PrintRecorder>(app.prints().requests().first().surface);
  ASSERT_TRUE(printed);
  EXPECT_TRUE(printed->find("ROSSI SNC", true));
  // After printing, the form closes itself and the selection comes back, not the entry that the
  // invoice closed.
  EXPECT_FALSE(isOpen("ddc05"));
  EXPECT_TRUE(isOpen("ddc03"));
}

TEST_F(SheetInvoiceFormTest, ARefusedRunKeepsTheDialogAndOpensNoPrintForm) {
  // Without a price for B in list 01 the message names the item, its column 2 and the list.
  // Nothing closes, so the clerk can go on from the same dialog.
  ASSERT_TRUE(data.exec("DELETE FROM listi01 WHERE codart = 'B'"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceMissingPrice.arg("B").arg(2).arg("01"));
  EXPECT_TRUE(isOpen("bol02c"));
  EXPECT_TRUE(isOpen("ddc02"));
  EXPECT_FALSE(isOpen("prt10"));
}

TEST_F(SheetInvoiceFormTest, ASheetDeletedMeanwhileWritesNothingAndOpensNoPrintForm) {
  // The sheet goes while the dialog still shows it, so its absence has to be found when the
  // invoice is written, not when the dialog opens.
  ASSERT_EQ(deleteSheet(data, kCompany, kYear, sheet), SheetDeletion::Deleted);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgSheetInvoiceSheetMissing);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
  EXPECT_FALSE(isOpen("prt10"));
}

// ---- the column tables ----

TEST_F(SheetFormsTest, TheItemLookupFillsTheCurrentRowOfTheDefaultTable) {
  auto* f = show<ddc04>("ddc04");
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(callerMarked(app.ws(), callerEntry::ddc04));
  InPlaceTableModel* m = f->DBGrid1->gridModel();
  ASSERT_EQ(m->storedRows(), 3);
  // The new line at the bottom: the column number typed, then F3.
  const int row = m->storedRows();
  // Row number storedRows() is one past the stored rows, 3 here, and is the blank line for a new
  // column.
  ASSERT_TRUE(m->setData(m->index(row, m->fieldIndex("colonna")), "40"));
  f->DBGrid1->setCurrentIndex(m->index(row, m->fieldIndex("articolo")));
  app.ctx().forms().registerForm("Art15", [this] { return new test::StandInOpenedOn<ItemLookupOpening>(app.ctx(), "Art15"); });
  press(f->DBGrid1, Qt::Key_F3);
  EXPECT_TRUE(isOpen("Art15"));
  // Plays the choice in the look-up; item and description land in the current row, which is why
  // the current cell was set before F3.
  EXPECT_EQ(items::choosePriceRowItem(app.ctx(), items::PriceRowLookup::Art15, "B", "LATTE"),
            items::PriceRowChoice::Chosen);
  EXPECT_EQ(m->text(row, "articolo").trimmed(), "B");
  EXPECT_EQ(m->text(row, "desart").trimmed(), "LATTE");
  // The new line is stored by the close; no Enter was pressed after the choice.
  f->close();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctab WHERE colonna = 40 AND articolo = 'B' AND desart = 'LATTE'"), 1);
}

TEST_F(SheetFormsTest, ACustomersTableStartsWithNineColumnsAndKeepsItsNewRows) {
  // Another customer left in the working state counts for nothing.
  app.ws().clisel = 7;
  app.ws().dclisel = "VERDI SRL";
  auto* f = showColumns(5, "ROSSI SNC");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Label2->text(), "ROSSI SNC");
  InPlaceTableModel* m = f->DBGrid1->gridModel();
  // The customer had no columns of its own, so opening makes nine rows, the first two with a
  // description preset.
  ASSERT_EQ(m->storedRows(), 9);
  EXPECT_EQ(m->text(0, "des1"), "UOVA");
  EXPECT_EQ(m->text(1, "des1"), "LOTTO");
  EXPECT_EQ(m->text(2, "des1"), "");
  EXPECT_TRUE(f->DBGrid1->isColumnHidden(m->fieldIndex("codcli")));
  // A row added in the grid is the customer's.
  ASSERT_TRUE(m->setData(m->index(9, m->fieldIndex("colonna")), "10"));
  f->DBGrid1->setCurrentIndex(m->index(9, m->fieldIndex("articolo")));
  EXPECT_EQ(items::choosePriceRowItem(app.ctx(), items::PriceRowLookup::Art15, "C", "DETERSIVO"),
            items::PriceRowChoice::Chosen);
  EXPECT_EQ(m->text(9, "articolo").trimmed(), "C");
  f->close();
  // The nine rows made at the opening plus the one added. codcli is hidden in the grid and not
  // typed, yet the added line must be stored under customer 5.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctabcli WHERE codcli = 5"), 10);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctabcli WHERE codcli = 5 AND colonna = 10 AND articolo = 'C'"), 1);
  // Opening it again adds nothing; a customer with one row keeps one.
  showColumns(5, "ROSSI SNC")->close();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctabcli WHERE codcli = 5"), 10);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctabcli WHERE codcli = 7"), 0);
  // One row is enough to count as a table: opening it must not fill it up to nine.
  addRow("ddctabcli", {{"codcli", 6}, {"colonna", 1}});
  showColumns(6, "BIANCHI")->close();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ddctabcli WHERE codcli = 6"), 1);
}

}  // namespace
}  // namespace orva::sales
