#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/FormCatalog.h"
#include "app/MainStartup.h"
#include "print/DocumentRun.h"
#include "print/PrintMessages.h"
#include "print/prt11.h"
#include "print/prt11b.h"
#include "print_fixture.h"
#include "support/StandInForm.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The delivery-note print forms, run as a user runs them.
class NotePrintFormTest : public PrintFixture {
 protected:
  NotePrintFormTest() = default;
  // Lets a derived fixture choose how message boxes are handled; the default constructor keeps
  // PrintFixture's own choice.
  explicit NotePrintFormTest(AppFixture::Boxes boxes) : PrintFixture(boxes) {}
  void SetUp() override {
    PrintFixture::SetUp();
    app.withClientDb();
    refillPrinters(app.ctx());  // HP-Ufficio (the default) and Epson-Magazzino
    print::registerPrintForms(app.ctx());
    // Clears the copies count in the working state before each test; from this start prt11 opens
    // with 3 in its copies box.
    app.ws().ncopie = 0;
  }

  template <class F>
  F* open(const char* name, int32_t first, int32_t last) {
    return showOnRange<F>(QString::fromLatin1(name), kSeries, first, last);
  }
  print::prt11* open(int32_t first, int32_t last) { return open<print::prt11>("prt11", first, last); }
  // Opened by a form that names where the run goes back to.
  print::prt11* openGoingBack(int32_t first, int32_t last, app::AfterRangePrint after) {
    return showGoingBack<print::prt11>(app, QStringLiteral("prt11"), first, last, after);
  }
  void choose(print::prt11* form, const QString& printer) { form->printerChosen(form->DBCombo1->findText(printer)); }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  // Registers a factory only; nothing opens until the form is shown. The lambda holds its own copy
  // of the name because it runs after this call has returned, when the reference may no longer be
  // valid.
  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new StandInForm(app.ctx(), name); });
  }
  // The recorders the printers received, in order.
  QList<std::shared_ptr<PrintRecorder>> printed() {
    QList<std::shared_ptr<PrintRecorder>> out;
    // A request whose surface is not a PrintRecorder gives a null cast and is left out, so tests
    // that must prove nothing at all was sent look at requests() as well.
    for (const auto& request : app.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) out << recorder;
    return out;
  }
};

TEST_F(NotePrintFormTest, OpensOnTheProposedRangeWaitingForAPrinter) {
  app.ws().annolav = 2013;  // another form's year: not the one the form prints
  // An opener that names no year: the current one.
  print::prt11* form = showOnRange<print::prt11>(QStringLiteral("prt11"), kSeries, 45, 47, 0);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Stampe");
  EXPECT_EQ(form->Label1->text(), "Confermi Stampa Bolle");
  EXPECT_EQ(form->ninizw->text(), "45");
  EXPECT_EQ(form->Nfiniw->text(), "47");
  EXPECT_EQ(form->Label4->text().trimmed(), "ORTOFRUTTA BIANCHI SRL");
  EXPECT_EQ(form->annow->text(), "2012");
  // The dialog shows 2012 in its own box and leaves the year 2013 that another form put in the
  // working state.
  EXPECT_EQ(app.ws().annolav, 2013);
  EXPECT_EQ(form->copiew->text(), "3");
  EXPECT_EQ(form->Check1->text(), "Valorizzata");
  EXPECT_TRUE(form->Check2->isChecked());
  EXPECT_FALSE(form->valued());
  EXPECT_TRUE(form->flexp->isChecked());
  EXPECT_EQ(form->DBCombo1->currentText(), "HP-Ufficio");
  // The list already shows the default printer, yet both print buttons wait for an explicit
  // choice, even of that same printer. Command3 is enabled from the start, as PDF files need no
  // printer.
  EXPECT_FALSE(form->Command1->isEnabled());
  EXPECT_FALSE(form->Command2->isEnabled());
  EXPECT_TRUE(form->Command3->isEnabled());
  choose(form, "HP-Ufficio");
  EXPECT_TRUE(form->Command1->isEnabled());
  EXPECT_TRUE(form->Command2->isEnabled());
}

TEST_F(NotePrintFormTest, CompanyOneIsAskedBeforeTheA4Sheets) {
  addNote(45);
  addLines(45, 1);
  print::prt11* form = open(45, 45);
  choose(form, "Epson-Magazzino");
  // Queued before the click, because the question is asked and answered while the click is being
  // handled.
  app.msgs().answer(MsgAnswer::No);
  test::click(form->Command1);
  ASSERT_EQ(app.msgs().shown().size(), 1);
  const MessageRequest& asked = app.msgs().shown().first();
  EXPECT_EQ(asked.text, "Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
  EXPECT_EQ(asked.title, "Stampa Fattura");
  EXPECT_EQ(asked.icon, MsgIcon::Critical);
  EXPECT_EQ(asked.defaultAnswer, MsgAnswer::No);
  EXPECT_TRUE(printed().isEmpty());
  // No prints nothing and leaves the form where the clerk asked for the print.
  EXPECT_TRUE(isOpen("prt11"));

  // The same form serves again because No left it open. On A4 the number typed does reach the job,
  // unlike on the continuous form.
  form->copiew->setText("2");
  app.msgs().answer(MsgAnswer::Yes);
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_EQ(printed().first()->deviceName(), "Epson-Magazzino");
  EXPECT_EQ(printed().first()->copiesOf(), 2);
  EXPECT_TRUE(printed().first()->find("DI TRASPORTO (D.d.t.)"));
  EXPECT_FALSE(isOpen("prt11"));
}

// The A4 question in the program's own message box, answered with the keys
// a clerk presses: Return takes its default No, prints nothing and leaves
// the form open where the print was asked for; Left and Return take Yes and
// print.
class NotePrintRealBoxTest : public NotePrintFormTest {
 protected:
  NotePrintRealBoxTest() : NotePrintFormTest(AppFixture::Boxes::Real) {}
  // Presses `keys` on the first message box that comes up; the question
  // it asked is kept.
  void answerWithKeys(QList<Qt::Key> keys) {
    // The click that asks the question does not return until the box is closed, so the keys have
    // to come from a timer that fires inside the box's own event loop. Call this before the click.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [this, timer, keys] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Ticks that come before the box is up do nothing, and the timer tries again 10 ms later.
      if (!box) return;
      // Stopped before any key is sent, so a further tick cannot press the keys twice. deleteLater
      // is used because the timer is still emitting its signal at this point.
      timer->stop();
      timer->deleteLater();
      // The text is taken first, since the keys close the box.
      asked = box->text();
      // The focus is looked up again for each key: Left moves it from No to Yes, and Return must
      // then go to the button that has it now.
      for (Qt::Key key : keys) QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, key);
    });
    timer->start();
  }
  QString asked;
};

TEST_F(NotePrintRealBoxTest, ReturnOnTheA4QuestionLeavesTheFormOpenAndPrintsNothing) {
  addNote(45);
  addLines(45, 1);
  print::prt11* form = open(45, 45);
  ASSERT_NE(form, nullptr);
  choose(form, "Epson-Magazzino");
  answerWithKeys({Qt::Key_Return});
  test::click(form->Command1);
  EXPECT_EQ(asked, print::kAskPrintOnA4);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  ASSERT_TRUE(isOpen("prt11"));

  // Emptied so that the second comparison cannot pass on the text kept from the first question.
  asked.clear();
  answerWithKeys({Qt::Key_Left, Qt::Key_Return});
  test::click(form->Command1);
  EXPECT_EQ(asked, print::kAskPrintOnA4);
  ASSERT_EQ(app.prints().requests().size(), 1);
  EXPECT_EQ(app.prints().requests().first().target, "Epson-Magazzino");
}

TEST_F(NotePrintFormTest, OtherCompaniesPrintAtOnceAndALastNumberOfZeroIsRefused) {
  // The stored company row and the working state both move to 2, so the session still has a
  // matching company while it is no longer company 1.
  ASSERT_TRUE(data.exec("UPDATE utenti SET codutente = 2"));
  app.ws().codsoc = 2;
  print::prt11* form = open(0, 0);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), "Attenzione  !!  numero finale è zero ....");
  EXPECT_TRUE(printed().isEmpty());
  // A refused last number closes the form, whereas the answer No and a missing printer leave it
  // open.
  EXPECT_FALSE(isOpen("prt11"));
}

TEST_F(NotePrintFormTest, TheValuedChoiceFollowsTheBoxClickedLast) {
  addNote(45);
  addLines(45, 1);
  app.msgs().answer(MsgAnswer::Yes);
  print::prt11* form = open(45, 45);
  test::click(form->Check1);
  // valued() remembers which box was clicked last rather than reading the ticks, so the second
  // click below clears Check1 and the print still carries prices.
  EXPECT_TRUE(form->valued());
  EXPECT_FALSE(form->Check2->isChecked());
  test::click(form->Check1);  // clears the box and keeps the valued print
  EXPECT_FALSE(form->Check1->isChecked());
  EXPECT_TRUE(form->valued());
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->find("PREZZO V."));
  EXPECT_TRUE(printed().first()->find("3,66"));  // 3,00 and its VAT
}

TEST_F(NotePrintFormTest, NumbersThatCannotPrintAreReportedAndTheOthersPrint) {
  addNote(45);
  addLines(45, 1);
  addNote(46);
  addNote(47, {{"cliente", 999}});
  addLines(47, 1);
  addNote(48, {{"codtra", 55}});
  addLines(48, 1);
  addNote(51);
  addLines(51, 1);
  app.msgs().answer(MsgAnswer::Yes);
  // Of the numbers 43 to 52, three print: 45, 46 without rows, and 51. 47 fails on customer 999
  // and 48 on carrier 55. Missing neighbours with the same reason are joined, as in 43-44 and
  // 49-50, while 52 stands alone and takes the singular wording.
  print::prt11* form = open(43, 52);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  // A note without lines prints its header and its closing, no rows.
  ASSERT_EQ(printed().size(), 3);
  EXPECT_TRUE(printed().at(1)->find("BAR SPORT", true));
  EXPECT_FALSE(printed().at(1)->findContaining("ARTICOLO 1"));
  EXPECT_TRUE(printed().at(0)->findContaining("ARTICOLO 1"));
  EXPECT_EQ(app.msgs().lastText(), "ATTENZIONE !!! Documenti non stampati:\n"
                                   "DDT 43-44: non esistono in archivio\n"
                                   "DDT 47: il cliente non esiste in archivio\n"
                                   "DDT 48: il vettore non esiste in archivio\n"
                                   "DDT 49-50: non esistono in archivio\n"
                                   "DDT 52: non esiste in archivio");
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
}

TEST_F(NotePrintFormTest, NumbersBeyondSixteenBits) {
  // 40000 is above 32767, the largest signed 16-bit value; kept in 16 bits it would turn into
  // -25536 and the note would not be found.
  addNote(40000);
  addLines(40000, 1);
  app.msgs().answer(MsgAnswer::Yes);
  print::prt11* form = open(40000, 40000);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  ASSERT_EQ(printed().size(), 1);
  EXPECT_TRUE(printed().first()->find(" 40000 "));
  EXPECT_TRUE(app.msgs().shown().size() == 1);  // the question only
}

TEST_F(NotePrintFormTest, APrinterNoLongerInstalledIsSaidAndNothingPrints) {
  addNote(45);
  addLines(45, 1);
  // The third printer is there before the form opens, so the list can offer it.
  app.installedPrinters().setPrinters({"HP-Ufficio", "Epson-Magazzino", "Canon-Sala"});
  app.msgs().answer(MsgAnswer::Yes);
  print::prt11* form = open(45, 45);
  choose(form, "Canon-Sala");
  // Taken away while the form stands open.
  app.installedPrinters().setPrinters({"HP-Ufficio", "Epson-Magazzino"});
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgPrinterNotInstalled);
  EXPECT_TRUE(printed().isEmpty());
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_TRUE(isOpen("prt11"));
}

TEST_F(NotePrintFormTest, NoCompanyRowStopsThePrint) {
  addNote(45);
  addLines(45, 1);
  ASSERT_TRUE(data.exec("DELETE FROM utenti"));
  app.msgs().answer(MsgAnswer::Yes);
  // The dialog still opens without a company row; it is the run that stops with the message.
  print::prt11* form = open(45, 45);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().lastText(), " Il codice società non esiste in archivio.");
  EXPECT_TRUE(printed().isEmpty());
}

TEST_F(NotePrintFormTest, TheContinuousRunPrintsOneCopyValuedWhenChosen) {
  addNote(45);
  addLines(45, 1);
  print::prt11* form = open(45, 45);
  form->copiew->setText("4");
  test::click(form->Check1);
  form->flexp->setChecked(false);
  choose(form, "Epson-Magazzino");
  test::click(form->Command2);
  // Company 1 gets no question here: the confirmation belongs to the A4 button.
  EXPECT_TRUE(app.msgs().shown().isEmpty());
  ASSERT_EQ(printed().size(), 1);
  const auto& r = *printed().first();
  EXPECT_EQ(r.copiesOf(), 1);
  // The line's 3,00 plus 22 % VAT, printed because Check1 was clicked; the typed 4 copies are not
  // used.
  EXPECT_EQ(textAtPlace(r, 1, 400, 590), "3,66");
  EXPECT_FALSE(r.findContaining("art. 62"));
  EXPECT_FALSE(isOpen("prt11"));
}

TEST_F(NotePrintFormTest, AnA4RunFromTheOrderSelectionClosesItsListAndShowsTheSelection) {
  for (const char* f : {"ven05", "ven06", "bol01"}) standIn(f);
  addNote(45);
  addLines(45, 1);
  app.ws().clisel = 123;
  // ven05 is registered but not shown, so finding it open afterwards proves that the run opened
  // it. The other two are open beforehand so that their closing can be seen.
  for (const char* f : {"ven06", "bol01"}) app.ctx().forms().show(f);
  app.msgs().answer(MsgAnswer::Yes);
  print::prt11* form = openGoingBack(45, 45, app::AfterRangePrint::BackToOrderSelection);
  ASSERT_NE(form, nullptr);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_TRUE(isOpen("ven05"));
  EXPECT_FALSE(isOpen("ven06"));
  EXPECT_FALSE(isOpen("bol01"));
  // The customer selection of 123 set above is cleared on the way back.
  EXPECT_EQ(app.ws().clisel, 0);
}

TEST_F(NotePrintFormTest, AnA4RunReturnsToTheOrderFormItCameFromAndForgetsIt) {
  standIn("ven03");
  standIn("bol01");
  addNote(45);
  addLines(45, 1);
  app.ws().clisel = 123;
  app.ctx().forms().show("bol01");
  app.msgs().answer(MsgAnswer::Yes);
  print::prt11* form = openGoingBack(45, 45, app::AfterRangePrint::BackToOrderList);
  ASSERT_NE(form, nullptr);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_TRUE(isOpen("ven03"));
  EXPECT_FALSE(isOpen("bol01"));
  EXPECT_FALSE(isOpen("prt11"));
  EXPECT_EQ(app.ws().clisel, 0);
  // Closed by hand, otherwise the last check would find the window left over from the first run.
  app.ctx().forms().close("ven03");

  // The next run, from the main menu, goes nowhere else.
  app.msgs().answer(MsgAnswer::Yes);
  form = open(45, 45);
  choose(form, "HP-Ufficio");
  test::click(form->Command1);
  EXPECT_FALSE(isOpen("ven03"));
}

TEST_F(NotePrintFormTest, CreaPdfWritesEachNoteIntoTheCompanysFolder) {
  addNote(45);
  addLines(45, 1);
  print::prt11* form = open(45, 45);
  test::click(form->Command3);
  // The name is built from the customer code and the note number, each filled with zeros to six
  // digits, the customer name with its trailing blanks, and the date with hyphens, since a slash
  // would split the path.
  const QString file = app.root() + "/DATI/PDF/DDT_000123_BAR SPORT           _000045_15-03-2012.pdf";
  EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
  EXPECT_EQ(app.msgs().lastText(), "Creati i file PDF:\n" + QDir::toNativeSeparators(file));
  EXPECT_TRUE(isOpen("prt11"));

  // A folder field holding only blanks counts as no folder. The form is still open after writing
  // the files, so it can be used again.
  ASSERT_TRUE(data.exec("UPDATE utenti SET cc = '  '"));
  test::click(form->Command3);
  EXPECT_EQ(app.msgs().lastText(), print::kMsgNoPdfFolder);
}

TEST_F(NotePrintFormTest, TheSecondFormPrintsOnTheDefaultPrinterWithoutAsking) {
  ASSERT_TRUE(data.exec("UPDATE utenti SET codutente = 2"));
  app.ws().codsoc = 2;
  addNote(45, {{"codutente", 2}});
  // The line carries the same company, year, number and series as the note; with another company
  // it would not belong to it.
  addRow("bolmo", {{"codute", 2}, {"bannoc", kYear}, {"bnumer", 45}, {"codtipdoc", kSeries}, {"bns", 1},
                   {"descrizione", "PANE"}, {"quantita", 1.0}, {"totrig", 2.0}, {"iva", "04"}});
  auto* form = app.ctx().forms().show<print::prt11b>(QStringLiteral("prt11b"),
                                                      app::RangePrintOpening::of({2, kYear, 45, kSeries}));
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Label1->text(), "Confermi Stampa Bolle di carico");
  EXPECT_EQ(form->copiew->text(), "1");
  // This form has no printer list, so Command1 is enabled at once and the job goes to the default
  // printer.
  EXPECT_EQ(form->DBCombo1, nullptr);
  EXPECT_EQ(form->flexp, nullptr);
  EXPECT_TRUE(form->Command1->isEnabled());
  test::click(form->Check1);  // the A4 sheet prints without prices all the same
  test::click(form->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty());
  ASSERT_EQ(printed().size(), 1);
  EXPECT_EQ(printed().first()->deviceName(), "HP-Ufficio");
  EXPECT_FALSE(printed().first()->find("PREZZO V."));
  EXPECT_FALSE(isOpen("prt11b"));
}

// The second form's A4 run goes back to the orders when its opening says it
// came from them (the note dialog of an order), whatever form of the
// look-ups registered last.
TEST_F(NotePrintFormTest, TheSecondFormsA4RunGoesBackToTheOrdersWhenItsOpeningSaysSo) {
  ASSERT_TRUE(data.exec("UPDATE utenti SET codutente = 2"));
  app.ws().codsoc = 2;
  addNote(45, {{"codutente", 2}});
  addRow("bolmo", {{"codute", 2}, {"bannoc", kYear}, {"bnumer", 45}, {"codtipdoc", kSeries}, {"bns", 1},
                   {"descrizione", "PANE"}, {"quantita", 1.0}, {"totrig", 2.0}, {"iva", "04"}});
  standIn("ven03");
  standIn("bol01");
  for (const bool fromOrder : {false, true}) {
    SCOPED_TRACE(fromOrder ? "from the order's note dialog" : "opened otherwise");
    app.ctx().forms().show("bol01");
    // Set in both passes, so the register cannot explain a difference between them; only the
    // opening's `after` changes.
    app.ws().chiama[1] = "S";  // the order entry registered last
    app::RangePrintOpening opening = app::RangePrintOpening::of({2, kYear, 45, kSeries});
    if (fromOrder) opening.after = app::AfterRangePrint::BackToOrderList;
    auto* form = app.ctx().forms().show<print::prt11b>(QStringLiteral("prt11b"), opening);
    ASSERT_NE(form, nullptr);
    test::click(form->Command1);
    EXPECT_EQ(isOpen("ven03"), fromOrder);
    EXPECT_EQ(isOpen("bol01"), !fromOrder);
    // Lets a following pass start with ven03 closed, so that its check sees only what that pass
    // opened.
    app.ctx().forms().close("ven03");
  }
}

}  // namespace
}  // namespace orva::test
