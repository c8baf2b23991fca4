/*
 * Follows a clerk through the demo installation, from the menu, a list or an entry form to the
 * print form and the recorded job. Each step opens the next form by its registered name, so the
 * tests fetch that form, check that it exists and then press its buttons. Documents come out
 * through a recorder, messages are collected and questions take answers queued beforehand. The
 * shared working state decides the invoice layout and holds the series last used, and several
 * tests change it on purpose to see that an open form keeps its own documents. The last fixture
 * runs the batch reprint with and without a default printer.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/MainMenuEntries.h"
#include "app/forms/main.h"
#include "app/forms/prtscr.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintRecorder.h"
#include "print/SupplierOrderPrintForm.h"
#include "purchase/orders/ord02.h"
#include "print/prt08.h"
#include "print/prt09.h"
#include "print/prt10.h"
#include "print/prt10a.h"
#include "print/prt10r.h"
#include "print/prt11.h"
#include "print/prt13.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/returns/fat06.h"
#include "print/InvoiceRangeForm.h"
#include "print/RangePrintForm.h"
#include "print/tosk01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/lists/DocumentListMessages.h"
#include "sales/lists/WorkTableRuns.h"
#include "sales/lists/fat01.h"
#include "sales/lists/fil03.h"
#include "sales/orders/ven05.h"
#include "sales/orders/ven06.h"
#include "support/AppFixture.h"
#include "support/DemoMenuTest.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// Picks `name` in a printer list with the arrow keys (a pick the list
// reports, as a click would, also when it already shows that printer).
void pickPrinterWithKeys(QComboBox* list, const QString& name) {
  const int row = list->findText(name);
  // ASSERT leaves this helper and not the test that called it, so a test goes on after a failure
  // here.
  ASSERT_GE(row, 0) << name.toStdString();
  list->setFocus();
  // If the list already shows the printer, one step away makes the way back a real change. Row 0
  // can step down only, so it goes down; the others go up. From row 1, for instance, the list goes
  // to 0 and back to 1.
  if (list->currentIndex() == row) QTest::keyClick(list, row > 0 ? Qt::Key_Up : Qt::Key_Down);
  while (list->currentIndex() != row) {
    const int before = list->currentIndex();
    QTest::keyClick(list, list->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
    // A key that does not move the list would keep this loop running for ever, so a step without
    // effect ends it with a failure.
    ASSERT_NE(list->currentIndex(), before) << name.toStdString();
  }
}

void typeInto(QLineEdit* box, const QString& text) {
  box->setFocus();
  // The box may hold a proposed number. Selected first, it is replaced by the typed text;
  // otherwise typing 3 into a box showing 12 could give 123. An empty text types nothing and
  // leaves the old one in place.
  box->selectAll();
  QTest::keyClicks(box, text);
}

void pressWithKeys(QAbstractButton* button) {
  // A disabled button ignores the key, and the test would then fail much later for no visible
  // reason.
  ASSERT_TRUE(button->isEnabled()) << button->objectName().toStdString();
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
}

// The print forms as the demo installation's user reaches them.
class PrintDemoTest : public DemoMenuTest {
 protected:
  template <class F>
  F* form(const char* name) { return fx.ctx().forms().findAs<F>(QString::fromLatin1(name)); }
  // The result is null as long as nothing has been printed, so the tests check it before use.
  std::shared_ptr<PrintRecorder> lastPrint() { return fx.prints().lastRecorder(); }
  // Demo invoice FA `number` of the working year in its entry, as the
  // invoice list opens it.
  sales::fat02* openInvoice(int32_t number) {
    const WorkingState& ws = fx.ws();
    // Company and year come from the working state, so the demo login has to be done before this
    // is called.
    return fx.ctx().forms().show<sales::fat02>(
        QStringLiteral("fat02"),
        DocumentOpening{{ws.codsoc, ws.annolav, number, QStringLiteral("FA")}, QStringLiteral("FATTIMM")});
  }

  // Chooses an entry of the main menu with the keyboard, as a clerk does:
  // Alt and the menu's letter, Down until the entry is the one lit, Return.
  void chooseWithKeys(Qt::Key menuLetter, const char* control) {
    QAction* entry = menu->entry(QString::fromLatin1(control));
    ASSERT_NE(entry, nullptr) << control;
    ASSERT_TRUE(entry->isEnabled()) << control;
    menu->activateWindow();
    // Key events reach the menu bar reliably once the window is active; without the wait, Alt and
    // the letter could go nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(menu));
    QTest::keyClick(menu, menuLetter, Qt::AltModifier);
    // The opened menu is the active popup. A null here means that the letter opened none.
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << "the menu does not open";
    // Down is pressed at most once for each action of the popup, so an entry that cannot be lit
    // ends the loop, and the check after it fails.
    for (int i = 0; i < popup->actions().size() && popup->activeAction() != entry; ++i)
      QTest::keyClick(popup, Qt::Key_Down);
    ASSERT_EQ(popup->activeAction(), entry) << control;
    QTest::keyClick(popup, Qt::Key_Return);
  }
  // The first and last number of the demo's documents of `table` in
  // `series` of the working year, which follow one another.
  std::pair<int, int> demoRange(const char* table, const char* series) {
    // A table name cannot be a bound parameter, so it is put into the text; company, year and
    // series are bound.
    auto rs = db::Recordset::query(*fx.ctx().dataDb(),
                                   QStringLiteral("SELECT COUNT(*) AS n, MIN(numero) AS first, MAX(numero) AS last "
                                                  "FROM %1 WHERE codutente = ? AND anno = ? AND codtipdoc = ?")
                                       .arg(QString::fromLatin1(table)),
                                   {fx.ws().codsoc, fx.ws().annolav, QString::fromLatin1(series)});
    const int first = int(rs.number(QStringLiteral("first")));
    const int last = int(rs.number(QStringLiteral("last")));
    EXPECT_GT(rs.number(QStringLiteral("n")), 1) << table;
    // The numbers have no gap when the count equals last - first + 1, for example 3 documents from
    // 1 to 3. Callers rely on this when they take the length of the range as the number of prints
    // to expect.
    EXPECT_EQ(rs.number(QStringLiteral("n")), last - first + 1) << table;
    return {first, last};
  }
  // Prints the range on A4 sheets on "Epson-Magazzino" with the keyboard,
  // answering Yes to the A4 question: the documents printed, the messages
  // said with them.
  int printRangeWithKeys(print::RangePrintForm* print, std::pair<int, int> range, QStringList* said) {
    // Jobs and messages of an earlier run are dropped, since all that is listed afterwards is
    // counted for this one.
    fx.prints().clear();
    fx.msgs().clear();
    typeInto(print->ninizw, QString::number(range.first));
    typeInto(print->Nfiniw, QString::number(range.second));
    pickPrinterWithKeys(print->DBCombo1, QStringLiteral("Epson-Magazzino"));
    // The question comes up while the button is being handled, so its answer has to be waiting
    // before the key is pressed.
    fx.msgs().answer(MsgAnswer::Yes);
    pressWithKeys(print->Command1);
    int printed = 0;
    for (const auto& request : fx.prints().requests()) {
      EXPECT_EQ(request.target, "Epson-Magazzino");
      // A run may send one job or several, so the documents of all jobs are added up. A surface
      // that is not a recorder adds nothing.
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) printed += recorder->documents();
    }
    *said = fx.msgs().texts();
    return printed;
  }
};

TEST_F(PrintDemoTest, ANoteFinishedInItsDialogPrintsOnTheChosenPrinter) {
  const WorkingState& ws = fx.ws();
  // Opens note 3 of series BA in its entry form. The finishing dialog and then the note print must
  // follow from it without the menu.
  auto* entry = fx.ctx().forms().show<sales::bol04>(
      QStringLiteral("bol04"), DocumentOpening{{ws.codsoc, ws.annolav, 3, QStringLiteral("BA")}, QStringLiteral("DDTVEN")});
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command4->isEnabled());
  test::click(entry->Command4);
  auto* dialog = form<sales::bol01a>("bol01a");
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  auto* print = form<print::prt11>("prt11");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  // The form proposes the finished note alone, from 3 to 3.
  EXPECT_EQ(print->ninizw->text(), "3");
  EXPECT_EQ(print->Nfiniw->text(), "3");
  // Ticks the valued print. The caption "PREZZO V." checked below belongs to the valued sheet and
  // shows that the tick had its effect.
  test::click(print->Check1);
  print->printerChosen(print->DBCombo1->findText("Epson-Magazzino"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(print->Command1);
  // The messages go into the failure text because a refused print explains itself there.
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->deviceName(), "Epson-Magazzino");
  EXPECT_TRUE(lastPrint()->findContaining("ORVA DEMO S.R.L."));
  EXPECT_TRUE(lastPrint()->find("PREZZO V."));
  // The form closes by itself after a successful print.
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt11"));
}

TEST_F(PrintDemoTest, AnInvoiceFinishedInItsDialogOpensTheInvoicePrintAndWritesItsPdf) {
  WorkingState& ws = fx.ws();
  auto* entry = openInvoice(2);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command9->isEnabled());
  test::click(entry->Command9);
  auto* dialog = form<sales::bol02a>("bol02a");
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  auto* print = form<print::prt10>("prt10");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->ninizw->text(), "2");
  // Writes the PDF before anything is printed, and the form stays open for the paper print that
  // follows.
  test::click(print->Command3);
  // The folder C:\DATI\PDF of the settings lies under the fixture's root, so the test looks at a
  // real directory and expects one file there.
  const QStringList files = QDir(fx.root() + "/DATI/PDF").entryList({"*.pdf"});
  ASSERT_EQ(files.size(), 1) << print->txtStatus->toPlainText().toStdString();
  // The name starts with the customer's code and carries the invoice number further on, both
  // filled to six digits: customer 4, invoice 2.
  EXPECT_TRUE(files.first().startsWith("000004_")) << files.first().toStdString();
  EXPECT_TRUE(files.first().contains("_000002_")) << files.first().toStdString();
  EXPECT_TRUE(print->txtStatus->toPlainText().contains("was created!"));

  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(print->Command1);
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_TRUE(lastPrint()->find("FA/2"));
  // The folder of the PDF files must not appear among the printed texts.
  EXPECT_FALSE(lastPrint()->findContaining("C:\\DATI\\PDF"));
}

TEST_F(PrintDemoTest, Layout7FinishedInItsDialogPrintsWithTheDemoLetterhead) {
  // The layout has to be set before the dialog opens the print form, since it decides which one
  // appears: tosk01 here, prt10 with layout 1.
  fx.ws().prgfat = "7";
  auto* entry = openInvoice(2);
  ASSERT_NE(entry, nullptr);
  test::click(entry->Command9);
  auto* dialog = form<sales::bol02a>("bol02a");
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  auto* print = form<print::tosk01>("tosk01");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->ninizw->text(), "2");
  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(print->Command1);
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), 1);
  EXPECT_TRUE(lastPrint()->find("UNIPERSONALE"));
}

TEST_F(PrintDemoTest, TheSheetAndLetterheadLayoutsFinishedInTheirDialogPrintWithTheDemoPictures) {
  // Each case names the layout code, the form it must open, how many pictures the sheet carries
  // and one text to look for.
  struct Case {
    const char* layout;
    const char* form;
    int pictures;
    const char* printed;  // a text of the layout
  };
  for (const Case& c : {Case{"4", "vindo01", 2, "BANCA D'APPOGGIO"}, Case{"6", "brix01", 1, "BANCA D'APPOGGIO"},
                        Case{"2", "ddc05", 1, "CONTRIBUTO CONAI ASSOLTO COME DOVUTO"},
                        Case{"A", "ddc05a", 1, "LOTTO"}}) {
    SCOPED_TRACE(c.form);
    // Otherwise lastPrint could return the recorder of the previous layout, and a layout that
    // prints nothing would pass.
    fx.prints().clear();
    fx.ws().prgfat = c.layout;
    auto* entry = openInvoice(2);
    ASSERT_NE(entry, nullptr);
    test::click(entry->Command9);
    auto* dialog = form<sales::bol02a>("bol02a");
    ASSERT_NE(dialog, nullptr);
    test::click(dialog->Command2);
    // The forms of the four layouts are reached through their common base, which has the range
    // boxes, the printer list and the print button used here.
    auto* print = form<print::InvoiceRangeForm>(c.form);
    ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
    EXPECT_EQ(print->ninizw->text(), "2");
    print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(print->Command1);
    ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
    EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), c.pictures);
    EXPECT_TRUE(lastPrint()->find(c.printed));
    EXPECT_FALSE(fx.ctx().forms().isOpen(QString::fromLatin1(c.form)));
    // The invoice entry stays open behind the print form, so it is closed here and the next layout
    // starts from a fresh one.
    fx.ctx().forms().close(QStringLiteral("fat02"));
  }
}

TEST_F(PrintDemoTest, TheInvoiceFormsChequeButtonPrintsTheWithholdingInvoice) {
  auto* entry = openInvoice(2);
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command5->isEnabled());
  // This button leads straight to the print form, without the finishing dialog of the other tests.
  test::click(entry->Command5);
  auto* print = form<print::prt10r>("prt10r");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->ninizw->text(), "2");
  EXPECT_EQ(print->Nfiniw->text(), "2");
  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(print->Command1);
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), 1);
  EXPECT_TRUE(lastPrint()->find("RITENUTA D'ACC. 23% SU"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("fat02"));  // the entry stays open behind
}

TEST_F(PrintDemoTest, TheMainMenuPrintEntriesOpenThePrintForms) {
  // A clerk can reach an entry only when it is enabled, so that is checked before the code
  // triggers it.
  ASSERT_TRUE(menu->entry("mnustabol")->isEnabled());
  menu->entry("mnustabol")->trigger();
  EXPECT_TRUE(fx.ctx().forms().isOpen("prt11"));
  ASSERT_TRUE(menu->entry("mnustafat")->isEnabled());
  menu->entry("mnustafat")->trigger();
  EXPECT_TRUE(fx.ctx().forms().isOpen("prt10"));
}

// "Stampa DDT" and "Stampa fatture" chosen with the keyboard print the
// demo's delivery notes and invoices on a fresh start and after one
// another, and a print form left open keeps printing the series it was
// opened on while the other print runs.
TEST_F(PrintDemoTest, TheMenusPrintFormsFindTheirDocumentsAfterAnyOtherPrint) {
  const std::pair<int, int> notes = demoRange("bolte", "BA");
  const std::pair<int, int> invoices = demoRange("fatte", "FA");
  const int noteCount = notes.second - notes.first + 1;
  const int invoiceCount = invoices.second - invoices.first + 1;
  // Layout 1 is the one whose invoice print is prt10, the form looked up further down.
  ASSERT_EQ(fx.ws().prgfat, "1");
  QStringList said;

  chooseWithKeys(Qt::Key_V, "mnustabol");
  auto* notePrint = form<print::prt11>("prt11");
  ASSERT_NE(notePrint, nullptr);
  EXPECT_EQ(notePrint->series(), "BA");  // the delivery notes' series, handed by the entry
  EXPECT_EQ(notePrint->copiew->text(), "3");  // no copies chosen yet
  notePrint->Check1->setFocus();
  QTest::keyClick(notePrint->Check1, Qt::Key_Space);  // "Valorizzata"
  // The helper must print as many documents as the range has numbers; fewer would mean that the
  // form searched in another series.
  EXPECT_EQ(printRangeWithKeys(notePrint, notes, &said), noteCount) << said.join(" | ").toStdString();
  // A message with "non esist" would say that a number of the range was not found.
  for (const QString& text : said) EXPECT_FALSE(text.contains("non esist")) << text.toStdString();
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt11"));

  chooseWithKeys(Qt::Key_V, "mnustafat");
  auto* invoicePrint = form<print::prt10>("prt10");
  ASSERT_NE(invoicePrint, nullptr);
  EXPECT_EQ(printRangeWithKeys(invoicePrint, invoices, &said), invoiceCount) << said.join(" | ").toStdString();
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt10"));
  // The invoice print leaves its series in the working state. The note print opened next must
  // still find its notes.
  EXPECT_EQ(fx.ws().numsel.trimmed(), "FA");

  chooseWithKeys(Qt::Key_V, "mnustabol");
  notePrint = form<print::prt11>("prt11");
  ASSERT_NE(notePrint, nullptr);
  // The last run's range and copies are proposed.
  EXPECT_EQ(notePrint->ninizw->text(), QString::number(invoices.first));
  EXPECT_EQ(notePrint->copiew->text(), "3");
  EXPECT_EQ(printRangeWithKeys(notePrint, notes, &said), noteCount) << said.join(" | ").toStdString();

  // The note print stays open while the invoice print opens on "FA".
  chooseWithKeys(Qt::Key_V, "mnustabol");
  notePrint = form<print::prt11>("prt11");
  ASSERT_NE(notePrint, nullptr);
  // From here on two print forms are open and the working state says FA. The older form must go on
  // printing BA.
  chooseWithKeys(Qt::Key_V, "mnustafat");
  ASSERT_TRUE(fx.ctx().forms().isOpen("prt10"));
  EXPECT_EQ(fx.ws().numsel.trimmed(), "FA");
  // Both runs return their own count, so neither form has taken over the series of the other.
  EXPECT_EQ(printRangeWithKeys(notePrint, notes, &said), noteCount) << said.join(" | ").toStdString();
  EXPECT_EQ(printRangeWithKeys(form<print::prt10>("prt10"), invoices, &said), invoiceCount)
      << said.join(" | ").toStdString();
}

// The invoice list's reprint prints the type it was handed, whatever type
// a form opened since left in the working state.
TEST_F(PrintDemoTest, TheInvoiceListsReprintKeepsItsTypeWhileTheNoteSelectionOpens) {
  chooseWithKeys(Qt::Key_V, "gesfat");
  auto* selection = form<sales::fat03>("fat03");
  ASSERT_NE(selection, nullptr);
  // The type is picked by its code and not by its caption or position in the list.
  selection->typeChosen(selection->DBCombo1->findData("FATTIMM"));
  pressWithKeys(selection->Command1);
  auto* invoices = form<sales::fat01>("fat01");
  ASSERT_NE(invoices, nullptr);
  invoices->flex1->setFocus();
  invoices->flex1->setCurrentIndex(invoices->flex1->model()->index(0, 0));
  pressWithKeys(invoices->Command1);
  auto* reprint = form<print::prt10a>("prt10a");
  ASSERT_NE(reprint, nullptr);
  // Opening the note selection puts DDTVEN into the working state while the reprint form is still
  // open on invoices.
  chooseWithKeys(Qt::Key_V, "gesbol");
  ASSERT_TRUE(fx.ctx().forms().isOpen("bol05"));
  EXPECT_EQ(fx.ws().docsel.trimmed(), "DDTVEN");
  const std::pair<int, int> range = demoRange("fatte", "FA");
  fx.prints().clear();
  fx.msgs().clear();
  typeInto(reprint->ninizw, QString::number(range.first));
  typeInto(reprint->Nfiniw, QString::number(range.second));
  pickPrinterWithKeys(reprint->DBCombo1, QStringLiteral("Epson-Magazzino"));
  pressWithKeys(reprint->Command2);
  // The reprint sends a job for each invoice. Had it followed the type now in the working state,
  // it would look for delivery notes.
  EXPECT_EQ(fx.prints().requests().size(), range.second - range.first + 1) << fx.msgs().texts().join(" | ").toStdString();
}

// "Stampa fatture" of the main menu prints the demo's invoices in every
// layout the menu opens a form for, whatever series another form left.
TEST_F(PrintDemoTest, TheMenusInvoicePrintPrintsTheDemosInvoicesInEveryLayout) {
  db::Database& data = *fx.ctx().dataDb();
  auto invoices = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS n, MIN(numero) AS first, MAX(numero) AS last FROM fatte "
                     "WHERE codutente = ? AND anno = ? AND codtipdoc = 'FA'"),
      {fx.ws().codsoc, fx.ws().annolav});
  const int count = int(invoices.number(QStringLiteral("n")));
  ASSERT_GT(count, 1) << "the demo has invoices";
  const int first = int(invoices.number(QStringLiteral("first")));
  const int last = int(invoices.number(QStringLiteral("last")));
  ASSERT_EQ(last - first + 1, count) << "the demo's invoices follow one another";
  // For each layout the menu may open another form, so its name is asked for again on each pass,
  // and the form is used through the common base class.
  for (const char* layout : {"1", "2", "3", "4", "6", "7", "8"}) {
    SCOPED_TRACE(layout);
    fx.prints().clear();
    fx.msgs().clear();
    fx.ws().prgfat = layout;
    // A delivery note series is left behind on purpose; an invoice print that trusted it would
    // search for BA among the invoices.
    fx.ws().numsel = "BA";
    fx.ws().annodoc = fx.ws().annolav;
    menu->entry("mnustafat")->trigger();
    const QString name = menuEntryForm(fx.ctx(), QStringLiteral("mnustafat"));
    auto* print = fx.ctx().forms().findAs<print::RangePrintForm>(name);
    ASSERT_NE(print, nullptr) << name.toStdString();
    print->ninizw->setText(QString::number(first));
    print->Nfiniw->setText(QString::number(last));
    print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(print->Command1);
    int printed = 0;
    // Layouts may differ in how they split the run into jobs, so the documents are counted and not
    // the requests.
    for (const auto& request : fx.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) printed += recorder->documents();
    EXPECT_EQ(printed, count) << fx.msgs().texts().join(" | ").toStdString();
    for (const QString& said : fx.msgs().texts()) EXPECT_FALSE(said.contains("non esist")) << said.toStdString();
    // Closed by name, so that the next layout cannot find a form left over from this one.
    fx.ctx().forms().close(name);
  }
}

TEST_F(PrintDemoTest, TheSupplierOrderFormsStampaPrintsItsOrderInTheCompanysLayout) {
  db::Database& data = *fx.ctx().dataDb();
  // The first order by year and number serves for both layouts. It may belong to an earlier year,
  // which is why the year box is checked too.
  auto orders = db::Recordset::query(
      data, QStringLiteral("SELECT numero, anno, dscfornitore FROM testao WHERE codutente = ? ORDER BY anno, numero"),
      {fx.ws().codsoc});
  ASSERT_FALSE(orders.eof()) << "the demo has supplier orders";
  const auto number = int32_t(orders.number(QStringLiteral("numero")));
  const int year = int(orders.number(QStringLiteral("anno")));
  const QString supplier = orders.text(QStringLiteral("dscfornitore")).trimmed();
  for (const char* layout : {"1", "5"}) {
    fx.ws().prgfat = layout;
    // The order is opened anew on each pass, after the layout has been changed.
    auto* order = fx.ctx().forms().show<purchase::ord02>(
        QStringLiteral("ord02"), purchase::SupplierOrderOpening{{fx.ws().codsoc, year, number, {}}});
    ASSERT_NE(order, nullptr);
    test::click(order->Command4);
    // QByteArray compares the characters; comparing the two char pointers would compare addresses.
    // Layout 5 has its own form, and layout 1 uses prt15.
    const QString printForm = QString::fromLatin1(QByteArray(layout) == "5" ? "vindo02b" : "prt15");
    auto* print = fx.ctx().forms().findAs<print::SupplierOrderPrintForm>(printForm);
    ASSERT_NE(print, nullptr) << layout;
    EXPECT_EQ(print->ninizw->text(), QString::number(number));
    EXPECT_EQ(print->annow->text(), QString::number(year));
    fx.prints().clear();
    test::click(print->Command2);
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().lastText().toStdString();
    const auto printed = lastPrint();
    ASSERT_NE(printed, nullptr) << layout;
    // Number and supplier come from the query, so the test holds for whatever order the demo data
    // puts first.
    EXPECT_NE(printed->findContaining(QStringLiteral("Nr.   %1").arg(number)), nullptr) << layout;
    EXPECT_NE(printed->findContaining(supplier), nullptr) << layout;
    // Closes the entry and the print form, so that the lookup on the next pass cannot meet an old
    // one.
    fx.ctx().forms().closeAll();
  }
}

// A demo return printed from the returns list: on A4 in the two copies the
// form proposes, then on the continuous form, each with the return's
// supplier and lines.
TEST_F(PrintDemoTest, ADemoReturnPrintsFromTheReturnsListInBothLayouts) {
  db::Database& data = *fx.ctx().dataDb();
  // Reads the lowest return number of the working year. The list is expected to show that return
  // in its first row, which is the row selected below.
  auto returns = db::Recordset::query(
      data, QStringLiteral("SELECT numero, dsccliente FROM reste WHERE codutente = ? AND anno = ? ORDER BY numero"),
      {fx.ws().codsoc, fx.ws().annolav});
  ASSERT_FALSE(returns.eof()) << "the demo has returns";
  const auto number = int32_t(returns.number(QStringLiteral("numero")));
  const QString supplier = returns.text(QStringLiteral("dsccliente")).trimmed();
  // The same way is walked twice from the menu, once for each print button.
  for (const bool sheet : {true, false}) {
    SCOPED_TRACE(sheet ? "A4" : "continuous");
    ASSERT_TRUE(menu->entry("mresfor")->isEnabled());
    menu->entry("mresfor")->trigger();
    auto* front = form<purchase::fat05>("fat05");
    ASSERT_NE(front, nullptr);
    test::click(front->Command1);
    auto* list = form<purchase::fat06>("fat06");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->rows().rowCount(), 0);
    // The print button works on the selected return, so a row is chosen before the button is
    // checked and pressed.
    list->flex1->selectRow(0);
    ASSERT_TRUE(list->Command1->isEnabled());
    test::click(list->Command1);
    auto* print = form<print::prt13>("prt13");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->ninizw->text(), QString::number(number));
    EXPECT_EQ(print->copiew->text(), QStringLiteral("2"));
    fx.prints().clear();
    // The two buttons print the same return, the first on A4 and the second on the continuous
    // form.
    test::click((sheet ? print->Command1 : print->Command2));
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().lastText().toStdString();
    const auto printed = lastPrint();
    ASSERT_NE(printed, nullptr);
    EXPECT_NE(printed->find(supplier, true), nullptr);
    // Two copies of a one-page return make two A4 pages, while the continuous form records a
    // single page despite the same proposal.
    EXPECT_EQ(printed->pageCount(), sheet ? 2 : 1);
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("prt13")));
    fx.ctx().forms().closeAll();
  }
}

// The invoice list's "Stampa Fatture" and the order list's "Stampa Bolla"
// on the demo's documents, as a clerk prints them.
TEST_F(PrintDemoTest, TheInvoiceRangeAndTheOrderAsDeliveryNotePrintFromTheirLists) {
  menu->entry("gesfat")->trigger();
  auto* selection = form<sales::fat03>("fat03");
  ASSERT_NE(selection, nullptr);
  selection->typeChosen(selection->DBCombo1->findData("FATTIMM"));
  test::click(selection->Command1);
  auto* invoices = form<sales::fat01>("fat01");
  ASSERT_NE(invoices, nullptr);
  // The list needs a current row before its range print is used, although the range itself is
  // typed in below.
  invoices->flex1->setCurrentIndex(invoices->flex1->model()->index(0, 0));
  ASSERT_TRUE(invoices->Command7->isEnabled());
  test::click(invoices->Command7);
  auto* range = form<print::prt09>("prt09");
  ASSERT_NE(range, nullptr);
  range->ninizw->setText("1");
  range->Nfiniw->setText("3");
  test::click(range->Command2);
  // Invoices 1 to 3 of series "FA", one job each; the credit note 1 of
  // series "NC" is not among them.
  ASSERT_EQ(fx.prints().requests().size(), 3);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt09"));

  // The three invoice jobs are dropped so that the order's print can be counted as exactly one.
  fx.prints().clear();
  invoices->close();
  menu->entry("mnuven")->trigger();
  auto* orderSelection = form<sales::ven05>("ven05");
  ASSERT_NE(orderSelection, nullptr);
  // Called directly, this stands for the button that leads from the order selection to the list.
  orderSelection->gestione();
  auto* orders = form<sales::ven06>("ven06");
  ASSERT_NE(orders, nullptr);
  orders->flex1->setCurrentIndex(orders->flex1->model()->index(0, 0));
  // Hands the current order to the form, which asks for nothing but a confirmation.
  test::click(orders->Command7);
  auto* note = form<print::prt08>("prt08");
  ASSERT_NE(note, nullptr);
  test::click(note->Command2);
  const auto r = lastPrint();
  ASSERT_TRUE(r);
  EXPECT_EQ(fx.prints().requests().size(), 1);
  // The caption of the net total shows that the page was printed to its end, and the article that
  // the order's lines are on it.
  EXPECT_NE(r->find("Netto =", true), nullptr);
  EXPECT_NE(r->findContaining("ACQUA MINERALE"), nullptr);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(" | ").toStdString();
}

// The check list's batch reprint over the demo's documents, on a system
// with a default printer and on one without.
class DemoBatchReprintTest : public ::testing::Test {
 protected:
  // Logs in to the demo on a system listing two printers, "HP-Ufficio" its
  // default one or none, and lists every document of the company in the
  // check list.
  void logInWithDefault(bool withDefault) {
    // The second form of the constructor takes the date and an empty list of printers, so the
    // system starts without a default. The two printers are listed afterwards in both cases.
    fx = withDefault ? std::make_unique<AppFixture>() : std::make_unique<AppFixture>(QDate(2012, 4, 30), QStringList());
    fx->installedPrinters().setPrinters({QStringLiteral("HP-Ufficio"), QStringLiteral("Epson-Magazzino")});
    QString error;
    ASSERT_NE(logInToDemo(*fx, &error), nullptr) << qPrintable(error);
    // Everything that follows depends on this setting, so a wrong one stops the preparation here.
    ASSERT_EQ(fx->ws().stpdef, withDefault ? QStringLiteral("HP-Ufficio") : QString());
    sales::DocumentCheckFilter filter;
    filter.company = fx->ws().codsoc;
    // The check fills the list's work table, so it has to run before the form opens. With the
    // company as its one condition it takes in all years and types.
    ASSERT_TRUE(sales::runDocumentCheck(*fx->ctx().dataDb(), filter).ok);
    list = dynamic_cast<sales::fil03*>(fx->ctx().forms().show(QStringLiteral("fil03")));
    ASSERT_NE(list, nullptr);
    // Messages from the login must go, because the whole run is later compared with a list of
    // exactly one text.
    fx->msgs().clear();
  }
  // The demo's documents of the series the reprint prints: its delivery
  // notes "BA" and its invoices "FA" (not its loading notes "B4" nor its
  // credit note "NC").
  int reprinted() {
    // Counts notes and invoices in one query; the company is bound twice, once for each subquery.
    // There is no condition on the year, to match the unrestricted check list.
    auto rs = db::Recordset::query(
        *fx->ctx().dataDb(),
        QStringLiteral("SELECT (SELECT COUNT(*) FROM bolte WHERE codutente = ? AND codtipdoc = 'BA') + "
                       "(SELECT COUNT(*) FROM fatte WHERE codutente = ? AND codtipdoc = 'FA') AS n"),
        {fx->ws().codsoc, fx->ws().codsoc});
    return int(rs.number(QStringLiteral("n")));
  }
  // "Stampa documenti" pressed with the keyboard, its question answered Yes.
  void startReprint() {
    // The answer is queued first, as the question appears while the key press is still being
    // handled.
    fx->msgs().answer(MsgAnswer::Yes);
    pressWithKeys(list->Command1);
  }
  // The reprint done: every document a job of its own on `printer`, nothing
  // said but the question, the printer choice and the list closed.
  void expectWholeRunOn(const QString& printer, int documents) {
    QStringList printers;
    for (const auto& request : fx->prints().requests()) printers << request.target;
    // Compares with a list that repeats the printer once for each document. A missing job, an
    // extra one and a job on another printer all fail here.
    EXPECT_EQ(printers, QStringList(documents, printer));
    // Exactly one text may have been shown, so a warning about a single document would be noticed
    // too.
    EXPECT_EQ(fx->msgs().texts(), QStringList{sales::kAskPrintAllDocuments})
        << fx->msgs().texts().join(" | ").toStdString();
    EXPECT_FALSE(fx->ctx().forms().isOpen(QStringLiteral("prtscr")));
    EXPECT_FALSE(fx->ctx().forms().isOpen(QStringLiteral("fil03")));
  }

  // Built by logInWithDefault and not as a plain member, because the two cases need different
  // constructor arguments.
  std::unique_ptr<AppFixture> fx;
  // Points to the open list form. After a whole run that form has closed, so it is then looked up
  // by name and not through this pointer.
  sales::fil03* list = nullptr;
};

TEST_F(DemoBatchReprintTest, WithADefaultPrinterEveryDocumentPrintsOnItWithNoQuestion) {
  logInWithDefault(true);
  const int documents = reprinted();
  // With a single document the test could not show that the run goes on without asking again.
  ASSERT_GT(documents, 1);
  startReprint();
  expectWholeRunOn(QStringLiteral("HP-Ufficio"), documents);
}

TEST_F(DemoBatchReprintTest, WithNoDefaultPrinterTheClerkChoosesOnceForTheWholeRun) {
  logInWithDefault(false);
  const int documents = reprinted();
  fx->printerChooser().answer(QStringLiteral("Epson-Magazzino"));
  startReprint();
  // One choice must serve for the whole run; asking for each document would raise this count.
  EXPECT_EQ(fx->printerChooser().asked(), 1);
  expectWholeRunOn(QStringLiteral("Epson-Magazzino"), documents);
}

TEST_F(DemoBatchReprintTest, WithNoDefaultPrinterClosingTheChoicePrintsNothing) {
  logInWithDefault(false);
  // No choice of printer was queued, which stands for closing the dialog. The first question is
  // answered Yes as before, so the run stops at the printer and not earlier.
  startReprint();
  EXPECT_EQ(fx->printerChooser().asked(), 1);
  EXPECT_TRUE(fx->prints().requests().isEmpty());
  EXPECT_TRUE(fx->ctx().forms().isOpen(QStringLiteral("fil03")));  // the clerk may start again
}

}  // namespace
}  // namespace orva::test
