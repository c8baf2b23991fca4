/*
 * Checks the document check from selection form to list, print and batch reprint. A run, started
 * by runDocumentCheck or by the Command1 button of FIL05 or FIL02, fills a work table; the lists
 * fil03 and fil03a, their totals and their printouts then read that table. Its content therefore
 * stays until the next run, which several tests rely on. Selections also pass through the shared
 * working state (annolav, agesel, clisel, datini), and tests put misleading values there to prove
 * that the list keeps to its own run.
 */
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "master/carriers/tra04.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/RegisterForm.h"
#include "sales/lists/CheckListForm.h"
#include "sales/lists/CheckSelectionForm.h"
#include "sales/lists/WorkTableRuns.h"
#include "sales/lists/fil03.h"
#include "sales/lists_fixture.h"
#include "support/UserKeys.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/ListingDocument.h"

namespace orva::sales {
namespace {

using test::keyAsUser;
using test::typeKeys;

// Notes 1 and 2 (carrier 3 on note 2), invoices 1 to 3 (carrier 3 on
// invoice 2), a credit note; customers 5 and 6. Carriers and agents of
// the same code have other names; agent 4 has no carrier of its code.
class DocumentCheckTest : public test::ListsFixture {
 protected:
  void SetUp() override {
    ListsFixture::SetUp();
    addRow("agenti", {{"codage", 2}, {"dscagente", "FERRARI LUCA"}});
    addRow("agenti", {{"codage", 3}, {"dscagente", "GIRO NORD"}});
    addRow("agenti", {{"codage", 4}, {"dscagente", "GIRO SUD"}});
    addRow("trasportatori", {{"codtra", 2}, {"dsctraspo", "AUTOTRASPORTI BERGAMO"}});
    addRow("trasportatori", {{"codtra", 3}, {"dsctraspo", "TRASPORTI LOMBARDI S.R.L."}});
    addNoteAs(1, QDate(2012, 4, 30), "B");
    addNoteAs(2, QDate(2012, 4, 30), "B", 3, 6);
    addInvoice({1, QDate(2012, 4, 30), 5, 100, 22});
    // Kept in a variable because the carrier is set by name after the first five values.
    Invoice second{2, QDate(2012, 4, 30), 6, 50, 11};
    second.carrier = 3;
    addInvoice(second);
    // The only document not dated 30 April, so a date condition can separate it from the rest.
    addInvoice({3, QDate(2012, 3, 1), 5, 10, 2.2});
    // Has the number of invoice 1 but its own type and series, so a mix-up of the two would show
    // in the list.
    addInvoice({1, QDate(2012, 4, 30), 5, 40, 8.8, "NCREDCLI", "NC"});
  }
  // Reads the work table with the lists' own query and turns each row into one text, such as
  // FATTIMM 1 FA 100/22/122 for type, number, series and taxable/VAT/total. The order of the rows
  // is kept, so comparisons check it too.
  QStringList listed() {
    QStringList out;
    for (auto rs = db::Recordset::query(data, checkListSql()); !rs.eof(); rs.moveNext())
      out << rs.text("Tipo").trimmed() + " " + QString::number(rs.number("Numero")) + " " + rs.text("codtipdoc") +
                 " " + QString::number(rs.real("Imponibile")) + "/" + QString::number(rs.real("Iva")) + "/" +
                 QString::number(rs.real("Totale"));
    return out;
  }
};

TEST_F(DocumentCheckTest, TheRunWritesEachDocumentWithTheAmountsTheListShows) {
  DocumentCheckFilter f;
  f.company = kCompany;
  ASSERT_TRUE(runDocumentCheck(data, f).ok);
  // Rows come by number, with the three types under number 1 together. Delivery notes are listed
  // with zero amounts.
  EXPECT_EQ(listed(), (QStringList{"DDTVEN 1 BA 0/0/0", "FATTIMM 1 FA 100/22/122", "NCREDCLI 1 NC 40/8.8/48.8",
                                   "DDTVEN 2 BA 0/0/0", "FATTIMM 2 FA 50/11/61", "FATTIMM 3 FA 10/2.2/12.2"}));
  const CheckTotals t = checkListTotals(data);
  EXPECT_EQ(t.documents, 6);
  // The credit note is added, not taken off: 100 + 40 + 50 + 10 makes 200 taxable, and 22 + 8.8 +
  // 11 + 2.2 makes 44 of VAT.
  EXPECT_EQ(t.taxable.toString(), "200.0000");
  EXPECT_EQ(t.vat.toString(), "44.0000");
  EXPECT_EQ(t.total.toString(), "244.0000");
}

// The runs follow one another on the same work table, so each must replace the rows of the one
// before. With no company chosen the run still succeeds and leaves the table empty.
TEST_F(DocumentCheckTest, EachConditionNarrowsTheCheck) {
  struct Case {
    const char* what;
    std::function<void(DocumentCheckFilter&)> set;
    QStringList rows;
  } cases[] = {
      {"a date range", [](DocumentCheckFilter& f) { f.to = QDate(2012, 3, 31); }, {"FATTIMM 3 FA 10/2.2/12.2"}},
      {"a delivery-note type", [](DocumentCheckFilter& f) { f.type = "DDTVEN"; }, {"DDTVEN 1 BA 0/0/0", "DDTVEN 2 BA 0/0/0"}},
      {"a carrier", [](DocumentCheckFilter& f) { f.carrier = 3; }, {"DDTVEN 2 BA 0/0/0", "FATTIMM 2 FA 50/11/61"}},
      {"a customer", [](DocumentCheckFilter& f) { f.customer = 6; }, {"DDTVEN 2 BA 0/0/0", "FATTIMM 2 FA 50/11/61"}},
      {"numbers", [](DocumentCheckFilter& f) { f.numberFrom = 3; f.numberTo = 3; }, {"FATTIMM 3 FA 10/2.2/12.2"}},
      {"no company chosen", [](DocumentCheckFilter& f) { f.company = 0; }, {}},
  };
  for (const Case& c : cases) {
    DocumentCheckFilter f;
    f.company = kCompany;
    c.set(f);
    ASSERT_TRUE(runDocumentCheck(data, f).ok) << c.what;
    EXPECT_EQ(listed(), c.rows) << c.what;
  }
}

TEST_F(DocumentCheckTest, TheCarrierCheckSelectsByTheCarrierItShows) {
  auto* form = open<FIL05>("FIL05");
  ASSERT_TRUE(form);
  form->codtraw->setText("3");
  // Setting the text alone does not look up the name; Enter in the box does.
  form->pressKey(form->codtraw, Qt::Key_Return);
  EXPECT_EQ(form->destraw->text(), "TRASPORTI LOMBARDI S.R.L.");
  test::click(form->Command1);
  auto* list = app.ctx().forms().findAs<fil03a>("fil03a");
  ASSERT_TRUE(list);
  // The two rows are note 2 and invoice 2, the documents of carrier 3.
  EXPECT_EQ(column(list->flex1, 1), (QStringList{"2", "2"}));
  // The totals are filled by this button. The note adds nothing, so they are the amounts of
  // invoice 2.
  test::click(list->Command5);
  EXPECT_EQ(list->timpw->text(), "50,00");
  EXPECT_EQ(list->tivaw->text(), "11,00");
  EXPECT_EQ(list->totaw->text(), "61,00");
  // A delivery-note row opens the delivery-note entry on its own year and
  // series; an invoice row the invoice entry.
  app.ws().annolav = 2013;
  // The working year is now 2013 while the rows are of 2012, so a key built from the working state
  // instead of the row would be caught.
  list->openRow(0);
  ASSERT_TRUE(openedEntry("bol04"));
  EXPECT_EQ(openedEntry("bol04")->handed.key.year, kYear);
  EXPECT_EQ(openedEntry("bol04")->handed.key.series, "BA");
  EXPECT_EQ(openedEntry("bol04")->handed.key.number, 2);
  EXPECT_FALSE(isOpen("fat02"));
  list->openRow(1);
  ASSERT_TRUE(openedEntry("fat02"));
  EXPECT_EQ(openedEntry("fat02")->handed.key.year, kYear);
  EXPECT_EQ(app.ws().annolav, 2013);
  list->close();
  // Closing the list leads back to the selection it was opened from.
  EXPECT_TRUE(isOpen("FIL05"));
}

// The name beside the carrier's code is the carrier's, never the agent's of
// that code: typed and confirmed with Enter, or chosen in the carrier
// look-up that F3 opens.
TEST_F(DocumentCheckTest, TheCarrierCheckNamesTheCarrierOfTheCode) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {
      {"3", "TRASPORTI LOMBARDI S.R.L."},  // agent 3 is GIRO NORD
      {"2", "AUTOTRASPORTI BERGAMO"},      // agent 2 is FERRARI LUCA
      {"4", ""},                           // an agent, no carrier
      {"", ""},
  };
  auto* form = open<FIL05>("FIL05");
  ASSERT_TRUE(form);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // A mark that the look-up must overwrite: for code 4 and the empty code, the name has to be
    // cleared and not merely left alone.
    form->destraw->setText("?");
    form->codtraw->setText(QString::fromLatin1(c.typed));
    form->pressKey(form->codtraw, Qt::Key_Return);
    EXPECT_EQ(form->destraw->text(), QString::fromLatin1(c.name));
  }

  // The look-up is found by its name, so it has to be registered before F3 is pressed.
  registerForm<tra04>(app.ctx(), "tra04");
  form->codtraw->setText("2");
  form->pressKey(form->codtraw, Qt::Key_F3);
  auto* lookup = app.ctx().forms().findAs<tra04>("tra04");
  ASSERT_TRUE(lookup);
  // Rows count from 0, so this picks the second carrier, code 3, over the 2 typed above.
  lookup->choose(1);
  EXPECT_EQ(form->codtraw->text(), "3");
  EXPECT_EQ(form->destraw->text(), "TRASPORTI LOMBARDI S.R.L.");
  test::click(form->Command1);
  auto* list = app.ctx().forms().findAs<fil03a>("fil03a");
  ASSERT_TRUE(list);
  // The run uses the code that the look-up wrote into the box, not the one typed before it.
  EXPECT_EQ(column(list->flex1, 1), (QStringList{"2", "2"}));
}

// Only the box the clerk is in shows the highlight, with the keys: Enter
// walks the boxes to the party's code, whose Enter moves on to
// "Visualizza" with no box left highlighted; Tab from there and back to a
// box gives it the highlight again; a type picked in the combo rests once
// a box takes the focus.
TEST_F(DocumentCheckTest, TheHighlightFollowsTheFocusOntoTheButtons) {
  // Both selection forms share CheckSelectionForm and are walked the same way; only the box for
  // the party differs.
  const struct {
    const char* form;
    const char* party;
  } forms[] = {{"FIL05", "codtraw"}, {"FIL02", "codcliw"}};
  for (const auto& c : forms) {
    SCOPED_TRACE(c.form);
    auto* form = open<CheckSelectionForm>(c.form);
    ASSERT_TRUE(form);
    auto* party = form->findChild<QLineEdit*>(QString::fromLatin1(c.party));
    ASSERT_TRUE(party);
    // Names the visible edits and combos painted in the highlight colour. The names are sorted, so
    // the result does not depend on the order of the child widgets, and two boxes lit at once show
    // up as a list.
    const auto highlighted = [form] {
      QStringList lit;
      for (QWidget* w : form->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisibleTo(form) &&
            Form::fieldColour(w) == Form::lightGreen())
          lit << w->objectName();
      lit.sort();
      return lit.join(u',').toStdString();
    };
    keyAsUser(form->numdaw, Qt::Key_Return);
    EXPECT_EQ(highlighted(), "numaaw");
    typeKeys(party, QStringLiteral("3"));
    EXPECT_EQ(highlighted(), c.party);
    keyAsUser(party, Qt::Key_Return);
    // Must hold before the highlight is judged: an empty result means something only if the focus
    // has really reached the button.
    ASSERT_EQ(QApplication::focusWidget(), form->Command1);
    EXPECT_EQ(highlighted(), "");
    keyAsUser(form->Command1, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), form->Command1);
    EXPECT_EQ(highlighted(), "") << QApplication::focusWidget()->objectName().toStdString();

    form->DBCombo1->setCurrentIndex(0);
    // Setting the index from code is not the clerk's choice, so the handler is called as well.
    form->typeChosen(0);
    EXPECT_EQ(highlighted(), "DBCombo1");
    keyAsUser(form->data1w, Qt::Key_Return);
    EXPECT_EQ(highlighted(), "data2w");
    form->close();
  }
}

TEST_F(DocumentCheckTest, TheCheckByRouteStartsWithNoRouteWhateverWasLeftAndTodaysDates) {
  // A route left over from earlier work; opening FIL02 must reset it to 0 and not select by it.
  app.ws().agesel = 4;
  auto* form = open<FIL02>("FIL02");
  ASSERT_TRUE(form);
  EXPECT_EQ(form->data1w->text(), "30/04/2012");
  EXPECT_EQ(form->DBCombo2->currentText(), "");
  EXPECT_EQ(app.ws().agesel, 0);
  test::click(form->Command1);
  auto* list = app.ctx().forms().findAs<fil03>("fil03");
  ASSERT_TRUE(list);
  // The dates start at 30 April, which drops invoice 3 of 1 March and leaves five documents.
  EXPECT_EQ(column(list->flex1, 1), (QStringList{"1", "1", "1", "2", "2"}));
  list->close();
  // GIRO NORD is agent 3, the code that note 2 and invoice 2 carry; customer 6 points to the same
  // two.
  form->agentChosen(form->DBCombo2->findText("GIRO NORD"));
  form->codcliw->setText("6");
  test::click(form->Command1);
  // The first list was closed, so the pointer is fetched again before use.
  list = app.ctx().forms().findAs<fil03>("fil03");
  ASSERT_TRUE(list);
  EXPECT_EQ(column(list->flex1, 1), (QStringList{"2", "2"}));
  // The route name is padded with blanks in the title: 9 letters and 26 blanks make 35.
  EXPECT_TRUE(list->windowTitle().endsWith(" Giro: GIRO NORD" + QString(26, ' ')));
}

TEST_F(DocumentCheckTest, TheBatchReprintPrintsEachListedDocumentOnceAndKeepsTheWorkingYear) {
  // Prepares the reprint forms and the printed and printedOn lists that the checks below read.
  withReprintForms();
  DocumentCheckFilter f;
  f.company = kCompany;
  ASSERT_TRUE(runDocumentCheck(data, f).ok);
  // The work table still lists invoice 3, so the reprint meets a row whose document no longer
  // exists.
  ASSERT_TRUE(data.exec("DELETE FROM fatte WHERE numero = 3"));  // gone since the check
  app.ws().annolav = 2013;
  auto* list = open<fil03>("fil03");
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->Command1->isEnabled());
  // The answer is given beforehand because the question comes up, and is answered, inside the
  // click. After a No nothing prints and the list stays open.
  app.msgs().answer(MsgAnswer::No);
  test::click(list->Command1);
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_TRUE(isOpen("fil03"));
  // Drops the messages of the refused attempt, so the count below covers the second click alone.
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command1);
  QStringList keys;
  for (const documents::DocumentKey& k : printed)
    keys << k.series + " " + QString::number(k.number) + "/" + QString::number(k.year);
  // In number order; the credit note's series is not reprinted.
  EXPECT_EQ(keys, (QStringList{"BA 1/2012", "FA 1/2012", "BA 2/2012", "FA 2/2012"}));
  // All on the system's default printer, with no question of which.
  EXPECT_EQ(printedOn, QStringList(4, "HP-Ufficio"));
  EXPECT_EQ(app.ws().annolav, 2013);
  // One is the question, the other names the invoice that could not be reprinted. The missing
  // document does not stop the others.
  EXPECT_EQ(app.msgs().texts().size(), 2);
  EXPECT_TRUE(app.msgs().texts().last().endsWith("FA 3/2012"));
  EXPECT_FALSE(isOpen("fil03"));
  EXPECT_FALSE(isOpen("prt10c"));
  EXPECT_FALSE(isOpen("prt11c"));
}

TEST_F(DocumentCheckTest, TheBatchReprintEndsAtInterrompiOrAtADocumentThatDoesNotPrint) {
  withReprintForms();
  DocumentCheckFilter f;
  f.company = kCompany;
  // One run serves the three cases, since reprinting does not empty the work table.
  ASSERT_TRUE(runDocumentCheck(data, f).ok);
  // printable limits how many documents print before one fails, and -1 sets no limit. Left alone,
  // the two notes and three invoices make 5.
  struct Case {
    const char* what;
    bool pressStop;
    int printable;
    int expected;  // documents printed
  };
  for (const Case& c : {Case{"Interrompi pressed as the reprint starts", true, -1, 0},
                        Case{"the second document does not print", false, 1, 1},
                        Case{"left alone", false, -1, 5}}) {
    SCOPED_TRACE(c.what);
    // Filled by each reprint, so it is emptied before the next case is counted.
    printed.clear();
    printable = c.printable;
    auto* list = open<fil03>("fil03");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->stopw->isHidden());
    bool stopShown = false;
    // The click on Command1 returns only when the reprint is over. The timer fires while it runs,
    // as soon as events are handled, and so can see the stop button and press it.
    QTimer::singleShot(0, list, [&] {
      stopShown = list->stopw->isVisible();
      if (c.pressStop) QTest::mouseClick(list->stopw, Qt::LeftButton);
    });
    app.msgs().answer(MsgAnswer::Yes);
    test::click(list->Command1);
    // Guards the case itself: if the timer had not run during the reprint, the button would never
    // have been pressed.
    EXPECT_TRUE(stopShown);
    EXPECT_EQ(printed.size(), c.expected);
    // The list closes however the reprint ended, complete, stopped or failed.
    EXPECT_FALSE(isOpen("fil03"));
  }
}

TEST_F(DocumentCheckTest, AnEmptyCheckStillOpensItsListWhoseTotalsStayEmpty) {
  auto* form = open<FIL05>("FIL05");
  // No document has a number this high, so the run succeeds with no rows.
  form->numdaw->setText("900");
  test::click(form->Command1);
  auto* list = app.ctx().forms().findAs<fil03a>("fil03a");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->flex1->model()->rowCount(), 0);
  test::click(list->Command5);
  EXPECT_FALSE(list->totaw->isHidden());
  // The total boxes appear but stay blank, not 0,00.
  EXPECT_EQ(list->totaw->text(), "");
  app.msgs().clear();
  // A row of -1 stands for no selection, which is answered with a message and opens nothing.
  list->openRow(-1);
  EXPECT_EQ(app.msgs().texts(), QStringList{QStringLiteral("Attenzione!    Devi prima selezionere una Fattura")});
}

TEST_F(DocumentCheckTest, AWrongDateLeavesTheWorkTableAlone) {
  DocumentCheckFilter f;
  f.company = kCompany;
  // Fills the work table with six rows, so that a run started by the wrong date would be noticed.
  ASSERT_TRUE(runDocumentCheck(data, f).ok);
  auto* form = open<FIL05>("FIL05");
  form->data1w->setText("99/99/2012");
  app.msgs().clear();
  test::click(form->Command1);
  EXPECT_EQ(app.msgs().texts(), QStringList{QStringLiteral("La data inserita non è corretta !!!")});
  // The date is checked before the table is touched: the six rows remain and no list opens.
  EXPECT_EQ(listed().size(), 6);
  EXPECT_FALSE(isOpen("fil03a"));
}

TEST_F(DocumentCheckTest, EachCheckListPrintsItsRowsPeriodAndSums) {
  auto* check = open<FIL05>("FIL05");
  // Leaves out invoice 3 of 1 March.
  check->data1w->setText("30/04/2012");
  test::click(check->Command1);
  auto* list = app.ctx().forms().findAs<fil03a>("fil03a");
  ASSERT_TRUE(list);
  ASSERT_TRUE(list->Command2->isEnabled());
  test::click(list->Command2);
  auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find("CONTROLLO DOCUMENTI", true), nullptr);
  EXPECT_NE(r->findContaining("Dal          30/04/2012"), nullptr);
  EXPECT_FALSE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  // Notes 1 and 2, invoices 1 and 2 and the credit note: 190 taxable.
  EXPECT_NE(r->find("190,00"), nullptr);
  // To the 190 taxable come 22 + 11 + 8.80 of VAT, which makes 231,80.
  EXPECT_NE(r->find("231,80"), nullptr);
  list->close();

  // Clears the first print, so that the recorder read below belongs to the list by route.
  app.prints().clear();
  auto* byRoute = open<FIL02>("FIL02");
  byRoute->agentChosen(byRoute->DBCombo2->findText("GIRO NORD"));
  test::click(byRoute->Command1);
  auto* route = app.ctx().forms().findAs<fil03>("fil03");
  ASSERT_TRUE(route);
  test::click(route->Command2);
  r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  // The list by route prints without boxes, while the one by carrier draws them.
  EXPECT_TRUE(r->itemsOfKind(PrintItem::Kind::Box).isEmpty());
  EXPECT_NE(r->find("GIRO NORD", true), nullptr);
  EXPECT_EQ(r->findAll("|               |").size(), 2);
  EXPECT_NE(r->find("61,00"), nullptr);  // invoice 2; note 2 adds 0
}

// The list prints the period and route of the run it lists, whatever
// window was shown meanwhile: the other check's selection, opened, empties
// the working period, and another route is left in hand.
TEST_F(DocumentCheckTest, TheListPrintsItsOwnRunsPeriodAndRouteWhateverWindowWasShownMeanwhile) {
  auto* byRoute = open<FIL02>("FIL02");
  const int north = byRoute->DBCombo2->findText("GIRO NORD");
  byRoute->DBCombo2->setCurrentIndex(north);
  byRoute->agentChosen(north);
  test::click(byRoute->Command1);
  auto* route = app.ctx().forms().findAs<fil03>("fil03");
  ASSERT_TRUE(route);
  ASSERT_NE(open<FIL05>("FIL05"), nullptr);
  // Proves that the period in the working state is really gone; otherwise the check on the printed
  // date would show nothing.
  ASSERT_EQ(app.ws().datini, 0);
  // Agent 4 is GIRO SUD, the name that must not turn up in the print.
  app.ws().agesel = 4;
  app.ctx().forms().close("FIL05");
  test::click(route->Command2);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->findContaining("30/04/2012"), nullptr);
  EXPECT_NE(r->find("GIRO NORD", true), nullptr);
  EXPECT_EQ(r->findContaining("GIRO SUD"), nullptr);
  // The run itself took the route and customer its boxes show.
  byRoute->codcliw->setText("6");
  // Contradicts the 6 in the box. Had the run used customer 5 together with the route, note 2 and
  // invoice 2 would not be listed.
  app.ws().clisel = 5;
  test::click(byRoute->Command1);
  route = app.ctx().forms().findAs<fil03>("fil03");
  ASSERT_TRUE(route);
  EXPECT_EQ(column(route->flex1, 1), (QStringList{"2", "2"}));
}

TEST_F(DocumentCheckTest, AnEmptyCheckListPrintsNothingAndSaysSo) {
  auto* form = open<FIL05>("FIL05");
  form->numdaw->setText("900");
  test::click(form->Command1);
  auto* list = app.ctx().forms().findAs<fil03a>("fil03a");
  ASSERT_TRUE(list);
  app.msgs().clear();
  test::click(list->Command2);
  // No print request is made at all, not even for an empty page; the clerk gets the message
  // instead.
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().texts(), QStringList{print::kMsgEmptyListing});
}

}  // namespace
}  // namespace orva::sales
