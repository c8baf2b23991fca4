/*
 * Drives the deferred invoicing form by its buttons and keys, on a database with two delivery
 * notes, and checks the messages, the boxes, the invoices made and the forms that open. Command2
 * lists the selected notes in bol07, from where a note opens in its entry form. Command1 makes the
 * invoices, after which Command3 hands the range of their numbers to the print form. These forms
 * share the application's working state, so the tests also look at what is left there and change
 * it between steps. The choice of the print form by layout is tested without a form.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "documentforms/DocumentPick.h"
#include "sales/deferred/DeferredMessages.h"
#include "sales/deferred/DeferredParameters.h"
#include "sales/deferred/DeferredPrintForm.h"
#include "sales/deferred/bol03.h"
#include "sales/deferred/bol07.h"
#include "sales/deferred_fixture.h"
#include "support/DocumentEntryStandIn.h"
#include "support/StandInForm.h"
#include "support/StandInPrintForm.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

class DeferredFormTest : public test::DeferredFixture {
 protected:
  void SetUp() override {
    DeferredFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.annolav = kYear;
    ws.dessoc = "ORVA DEMO S.R.L.";
    ws.prgfat = "1";
    ws.ivabolli = "15";
    registerDeferredInvoicingForms(app.ctx());
    entryStandIn("bol04");
    ASSERT_TRUE(data.exec("UPDATE clienti SET indirizzo = 'VIA ROMA 1', cap = '00100', citta = 'ROMA', "
                          "piva = '01234567890'"));
    // Two notes of March for two customers, 5 and 6. The first has two lines and the second one,
    // whose last argument is a VAT code of its own.
    addNote(1, 5, QDate(2012, 3, 5));
    addLine(1, 1, "A", 2, 1.5);
    addLine(1, 2, "B", 1, 0.8);
    addNote(2, 6, QDate(2012, 3, 6));
    addLine(2, 1, "C", 1, 2, "22");
  }
  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new test::StandInForm(app.ctx(), name); });
  }
  test::StandInForm* standInOpen(const QString& name) {
    return app.ctx().forms().findAs<test::StandInForm>(name);
  }
  void entryStandIn(const QString& name) {
    // Registering stores only a factory, which runs when the form is opened. The name is therefore
    // captured by value: the parameter is gone by then.
    app.ctx().forms().registerForm(name, [this, name] { return new test::DocumentEntryStandIn(app.ctx(), name); });
  }
  test::DocumentEntryStandIn* entryOpen(const QString& name) {
    return app.ctx().forms().findAs<test::DocumentEntryStandIn>(name);
  }
  // Gives back the form already open, with whatever its boxes hold, and opens it only when there
  // is none. A test that closes the form and calls this again thus gets a new opening.
  bol03* form() {
    if (auto* open = app.ctx().forms().findAs<bol03>("bol03")) return open;
    return dynamic_cast<bol03*>(app.ctx().forms().show(QStringLiteral("bol03")));
  }
  // The boxes a user fills for March, every customer, every type.
  bol03* filled() {
    bol03* f = form();
    // With tut no type has to be picked; with sin a run is refused until one is chosen.
    f->tut->setChecked(true);
    f->data1w->setText(QStringLiteral("01/03/2012"));
    f->data2w->setText(QStringLiteral("31/03/2012"));
    f->datafaw->setText(QStringLiteral("31/03/2012"));
    // The form may still hold the customer and site of an earlier case or of the last selection.
    f->codcliw->clear();
    f->codsedw->clear();
    return f;
  }
  // Putting text into a box does not press a key: tests call this where the form has to react, for
  // example to look up a customer's name.
  void enter(QWidget* field) { form()->pressKey(field, Qt::Key_Return); }
};

TEST_F(DeferredFormTest, OpensOnTheLastSelectionWithTheNextNumber) {
  bol03* f = form();
  ASSERT_TRUE(f);
  // The company name takes a fixed 30 characters in the title: 16 of text and 14 blanks, then a
  // blank and the year.
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Fatturazione Differita 1 ORVA DEMO S.R.L.") + QString(14, u' ') +
                                  QStringLiteral(" 2012"));
  EXPECT_EQ(f->numfaw->text(), "42");
  EXPECT_EQ(f->annofaw->text(), "2012");
  EXPECT_TRUE(f->sin->isChecked());
  EXPECT_TRUE(f->detta->isChecked());
  EXPECT_TRUE(f->ord1->isChecked());
  EXPECT_TRUE(f->Command3->isHidden());
  EXPECT_TRUE(f->ProgressBar1->isHidden());
  EXPECT_EQ(app.ws().docsel.trimmed(), "FATTDIFF");
  EXPECT_EQ(app.ws().chiama[6], "S");

  // A check stores the selection; the next opening shows it again, with
  // the type chosen while the main menu has not been reloaded.
  f->data1w->setText(QStringLiteral("01/03/2012"));
  // Left empty so that the next opening can show that an empty last date comes back empty, with no
  // date proposed in its place.
  f->data2w->clear();
  f->datafaw->setText(QStringLiteral("31/03/2012"));
  f->codcliw->setText(QStringLiteral("5"));
  enter(f->codcliw);
  EXPECT_EQ(f->descliw->text(), "ROSSI SNC");
  f->DBCombo2->setCurrentIndex(f->DBCombo2->findData(QStringLiteral("DDTVEN")));
  // Setting the index in code does not emit activated(), so the test emits it as a user's choice
  // would.
  emit f->DBCombo2->activated(f->DBCombo2->currentIndex());
  test::click(f->Command2);
  f->close();
  // Closing leaves no customer selected in the working state, although the form's own selection is
  // kept for the next opening.
  EXPECT_EQ(app.ws().clisel, 0);
  bol03* again = form();
  EXPECT_EQ(again->data1w->text(), "01/03/2012");
  EXPECT_EQ(again->data2w->text(), "");
  EXPECT_EQ(again->datafaw->text(), "31/03/2012");
  EXPECT_EQ(again->codcliw->text(), "5");
  EXPECT_EQ(again->descliw->text(), "ROSSI SNC");
  EXPECT_EQ(again->DBCombo2->currentData().toString(), "DDTVEN");
}

TEST_F(DeferredFormTest, TheYearBoxProposesThatYearsNextNumberOrRefusesAYearNotOpen) {
  bol03* f = form();
  f->annofaw->setText(QStringLiteral("2013"));
  enter(f->annofaw);
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgYearNotOpen);
  EXPECT_EQ(f->numfaw->text(), "0");
  // The refused year goes into the working state all the same; the number box shows 0 until an
  // open year is entered.
  EXPECT_EQ(app.ws().annolav, 2013);
  f->annofaw->setText(QStringLiteral("2012"));
  enter(f->annofaw);
  EXPECT_EQ(f->numfaw->text(), "42");
}

TEST_F(DeferredFormTest, TheSiteNeedsACustomerFirst) {
  bol03* f = form();
  // A customer code of 0 counts as none. Enter and F3 in the site box both refuse it, each with
  // its own message.
  f->codcliw->setText(QStringLiteral("0"));
  enter(f->codcliw);
  enter(f->codsedw);
  EXPECT_EQ(app.msgs().lastText(), kMsgDeferredCustomerFirst);
  f->pressKey(f->codsedw, Qt::Key_F3);
  EXPECT_EQ(app.msgs().lastText(), kMsgNoCustomerChosen);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  // A code no customer has leaves the name empty and the focus in the box.
  f->codcliw->setText(QStringLiteral("77"));
  f->codcliw->setFocus();
  enter(f->codcliw);
  EXPECT_EQ(f->descliw->text(), "");
  // The code typed is taken over into clisel even though no customer has it.
  EXPECT_EQ(app.ws().clisel, 77);
}

TEST_F(DeferredFormTest, TheCheckListsTheNotesAndOpensOneInTheEntryForm) {
  // A line without a price is what the check marks as ERRATA in column 7.
  ASSERT_TRUE(data.exec("UPDATE bolmo SET prezzo = 0 WHERE bnumer = 2"));
  app.ctx().ws().calsel = "1";  // a day chosen in a due-date agenda
  bol03* f = filled();
  // Ordered by customer, note 1 of customer 5 is row 0 and note 2 of customer 6 is row 1, the row
  // opened below.
  test::click(f->ord2);
  test::click(f->Command2);
  auto* list = app.ctx().forms().findAs<bol07>("bol07");
  ASSERT_TRUE(list);
  EXPECT_EQ(app.ctx().ws().calsel, "0");  // the next agenda opens on today's month
  EXPECT_EQ(list->data1w->text(), "01/03/2012");
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  EXPECT_EQ(list->flex1->model()->index(1, 7).data().toString(), "ERRATA");
  EXPECT_TRUE(list->windowTitle().startsWith("Fatturazione Differita - Controllo bolle 1 ORVA DEMO"));
  list->flex1->setCurrentIndex(list->flex1->model()->index(1, 0));
  list->pressKey(list->flex1, Qt::Key_Return);
  test::DocumentEntryStandIn* entry = entryOpen("bol04");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->handed.key.number, 2);
  EXPECT_EQ(entry->handed.key.year, 2012);
  EXPECT_EQ(entry->handed.key.series, "BA");
  EXPECT_EQ(entry->handed.type, "DDTVEN");
  // The check only lists: the note keeps the state it had.
  EXPECT_EQ(noteState(1), "B");
  // A note deleted since the check opens nothing.
  entry->close();
  // The list is not refilled by this, so row 0 still names note 1 and the pick has to find out for
  // itself that the note is gone.
  ASSERT_TRUE(data.exec("DELETE FROM bolte WHERE numero = 1"));
  list->flex1->setCurrentIndex(list->flex1->model()->index(0, 0));
  list->pressKey(list->flex1, Qt::Key_Return);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol04")));
  EXPECT_EQ(app.msgs().lastText(), documents::kMsgPickedDocumentMissing);
}

// The check list shows the dates and the order the check ran with: by
// number, or by customer and site.
TEST_F(DeferredFormTest, TheCheckListShowsTheCheckedDatesInTheChosenOrder) {
  // A second note for customer 5, numbered after the one of customer 6, makes the two orders
  // differ: 1, 2, 3 by number, but 1, 3, 2 by customer.
  addNote(3, 5, QDate(2012, 3, 7));
  addLine(3, 1, "A", 1, 1.5);
  const struct {
    bool byCustomer;
    const char* to;  // the last date typed, and as the list shows it
    // In the last case the final date is empty: the check still takes all three notes, and the
    // list shows the box as empty.
    QStringList numbers;
  } cases[] = {{false, "31/03/2012", {"1", "2", "3"}}, {true, "31/03/2012", {"1", "3", "2"}}, {false, "", {"1", "2", "3"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.byCustomer);
    bol03* f = filled();
    f->data2w->setText(QString::fromLatin1(c.to));
    test::click((c.byCustomer ? f->ord2 : f->ord1));
    test::click(f->Command2);
    auto* list = app.ctx().forms().findAs<bol07>("bol07");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->data1w->text(), "01/03/2012");
    EXPECT_EQ(list->data2w->text(), QString::fromLatin1(c.to));
    QStringList numbers;
    for (int row = 0; row < list->flex1->model()->rowCount(); ++row)
      numbers << list->flex1->model()->index(row, 1).data().toString();
    EXPECT_EQ(numbers, c.numbers);
    list->close();
  }
}

TEST_F(DeferredFormTest, ACheckOfNothingSaysSoAndOpensNoList) {
  bol03* f = filled();
  // The first date is now after the last one, 31 March, and both notes are from March, so nothing
  // is selected.
  f->data1w->setText(QStringLiteral("01/04/2012"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgDeferredNoNotesToCheck);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol07")));
}

TEST_F(DeferredFormTest, CreaFattureRunsAndHandsTheRangeToThePrintForm) {
  // Registered here and not in SetUp(), because another test needs the print form to be absent.
  app.ctx().forms().registerForm(QStringLiteral("prt10"),
                                 [this] { return new test::StandInPrintForm(app.ctx(), QStringLiteral("prt10")); });
  bol03* f = filled();
  test::click(f->Command1);
  EXPECT_TRUE(app.msgs().shown().isEmpty()) << app.msgs().lastText().toStdString();
  // The two lines of note 1 end on two invoices, as a run for customer 5 alone shows, and note 2
  // gives the third. That uses 42 to 44, so the number box moves on to 45.
  EXPECT_EQ(invoiceCount(), 3);
  EXPECT_TRUE(f->Command1->isHidden());
  EXPECT_FALSE(f->Command3->isHidden());
  EXPECT_TRUE(f->Command3->isEnabled());
  EXPECT_EQ(f->Label10->text(), kStatusRunDone);
  EXPECT_TRUE(f->Label12->text().contains("dal N° 42 al N° 44"));
  EXPECT_EQ(app.ws().nrdal, 42);
  EXPECT_EQ(app.ws().nral, 44);
  EXPECT_EQ(app.ws().annolav, 2012);
  EXPECT_EQ(f->numfaw->text(), "45");
  // A company without a VAT code for stamp duty writes none, not the
  // working state's unset characters.
  EXPECT_EQ(header(42, "ivabol").toString(), "15");
  // A print run from elsewhere meanwhile leaves another range and series.
  app.ws().nrdal = 3;
  app.ws().nral = 5;
  app.ws().numsel = "NC";
  // The form has to hand over the range its own run made, 42 to 44 of series FA, and not read back
  // the 3 to 5 of series NC now in the working state.
  test::click(f->Command3);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol03")));
  auto* print = app.ctx().forms().findAs<test::StandInPrintForm>(QStringLiteral("prt10"));
  ASSERT_TRUE(print);
  // The print form is handed its range exactly once.
  EXPECT_EQ(print->handOvers, 1);
  EXPECT_EQ(print->handed.first.series, "FA");
  EXPECT_EQ(print->handed.type.trimmed(), "FATTDIFF");
  EXPECT_EQ(print->handed.first.number, 42);
  EXPECT_EQ(print->handed.last.number, 44);
}

TEST_F(DeferredFormTest, WithoutThePrintFormTheRangeStaysAndPrintingIsOff) {
  app.ws().ivabolli = FixedText<2>();  // the company has no stamp-duty code
  bol03* f = filled();
  // With sinte the same notes give two invoices instead of three: 42 and 43, which leaves 44 as
  // the next number.
  f->sinte->setChecked(true);
  test::click(f->Command1);
  EXPECT_EQ(invoiceCount(), 2);
  EXPECT_FALSE(f->Command3->isHidden());
  // No prt10 is registered in this test, so the print button appears but cannot be pressed.
  EXPECT_FALSE(f->Command3->isEnabled());
  EXPECT_EQ(app.ws().nrdal, 42);
  EXPECT_EQ(app.ws().nral, 43);
  EXPECT_EQ(header(42, "ivabol").toString().trimmed(), "");
  EXPECT_FALSE(header(42, "ivabol").toString().contains(QChar(u'\0')));
  // Enter in the site box with a customer offers a new run.
  f->codcliw->setText(QStringLiteral("5"));
  enter(f->codcliw);
  enter(f->codsedw);
  // The buttons change places again: Command1 returns for the new run and Command3, which belonged
  // to the finished one, goes.
  EXPECT_FALSE(f->Command1->isHidden());
  EXPECT_TRUE(f->Command3->isHidden());
  EXPECT_EQ(f->numfaw->text(), "44");
}

TEST_F(DeferredFormTest, TheBoxesAreCheckedBeforeARun) {
  struct Case {
    const char* what;
    // Spoils one box of an otherwise complete selection, so the message can come only from that
    // box.
    std::function<void(bol03*)> spoil;
    QString message;
  };
  // The dates fail in three ways: an empty box, a day that February lacks and bare separators. The
  // invoice date has a message of its own.
  const Case cases[] = {
      {"no first date", [](bol03* f) { f->data1w->clear(); }, kMsgBadDate},
      {"no last date", [](bol03* f) { f->data2w->setText(QStringLiteral("31/02/2012")); }, kMsgBadDate},
      {"one type, none chosen", [](bol03* f) { f->sin->setChecked(true); }, kMsgDeferredNoType},
      {"no invoice date", [](bol03* f) { f->datafaw->setText(QStringLiteral("  /  /  ")); },
       kMsgDeferredBadInvoiceDate},
      {"customer without a name", [](bol03* f) { f->codcliw->setText(QStringLiteral("77")); },
       kMsgDeferredCustomerMissing},
      {"site without a name", [](bol03* f) { f->codsedw->setText(QStringLiteral("3")); }, kMsgDeferredSiteMissing},
  };
  for (const Case& c : cases) {
    // The same form stays open through all the cases, so the boxes are filled again to undo what
    // the case before has spoiled.
    bol03* f = filled();
    c.spoil(f);
    // Without this an expected message could be one left by the case before.
    app.msgs().clear();
    test::click(f->Command1);
    EXPECT_EQ(app.msgs().lastText(), c.message) << c.what;
    EXPECT_EQ(invoiceCount(), 0) << c.what;
  }
}

TEST_F(DeferredFormTest, AOneCustomerRunNeedsTheCustomersData) {
  // An empty piva and a null codfis both count as missing.
  ASSERT_TRUE(data.exec("UPDATE clienti SET piva = '', codfis = NULL WHERE codcliente = 5"));
  bol03* f = filled();
  f->codcliw->setText(QStringLiteral("5"));
  enter(f->codcliw);
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgDeferredNoTaxNumbers);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(invoiceCount(), 0);
  // One of the two numbers is enough: piva is still empty when the run goes through.
  ASSERT_TRUE(data.exec("UPDATE clienti SET codfis = 'RSSMRA80A01H501U' WHERE codcliente = 5"));
  test::click(f->Command1);
  EXPECT_EQ(invoiceCount(), 2);
  // Note 2 belongs to customer 6, outside the selection, and keeps its state.
  EXPECT_EQ(noteState(2), "B");
}

TEST_F(DeferredFormTest, ARefusedRunSaysWhyAndKeepsItsButtons) {
  // The code 99 is unknown, and the message names the note that holds it by number, series and
  // date.
  addLine(2, 2, "A", 1, 3, "99");
  bol03* f = filled();
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().lastText(), kMsgDeferredUnknownVat.arg(QStringLiteral("2/BA del 06/03/2012"), "99"));
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  // Nothing is wrong with note 1, yet it is not invoiced either: one bad line stops the whole run
  // before any invoice remains.
  EXPECT_EQ(invoiceCount(), 0);
  EXPECT_FALSE(f->Command1->isHidden());
  EXPECT_TRUE(f->Command1->isEnabled());
}

TEST_F(DeferredFormTest, DuringARunOnlyCancelAnswersAndCancelChangesNothing) {
  bol03* f = filled();
  const QStringList before = snapshot();
  bool seenRunning = false;
  // A zero timer fires from the event loop, so this code runs inside the click below, provided the
  // form handles events during its run. The variables captured by reference are still alive then,
  // as the click has not returned.
  QTimer::singleShot(0, f, [&] {
    seenRunning = f->running();
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_FALSE(f->Command2->isEnabled());
    EXPECT_FALSE(f->Command6->isEnabled());
    EXPECT_FALSE(f->data1w->isEnabled());
    EXPECT_TRUE(f->Command7->isEnabled());
    EXPECT_FALSE(f->ProgressBar1->isHidden());
    // A second click starts nothing while the first run goes on.
    f->creaFatture();
    test::click(f->Command7);
  });
  test::click(f->Command1);
  // Proves that the checks in the timer were made during the run; had it fired later, they would
  // have said nothing about a run under way.
  EXPECT_TRUE(seenRunning);
  EXPECT_EQ(app.msgs().lastText(), kMsgDeferredCancelled);
  // The whole snapshot is compared, so a cancelled run may not leave even a part of its work
  // behind.
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(f->running());
  EXPECT_TRUE(f->Command1->isEnabled());
  EXPECT_TRUE(f->Command7->isHidden());
  EXPECT_TRUE(f->ProgressBar1->isHidden());
}

TEST_F(DeferredFormTest, TheMenuEntryOpensTheRegisteredForm) {
  // The form behind this entry was registered in SetUp() by registerDeferredInvoicingForms().
  EXPECT_TRUE(menuEntryAvailable(app.ctx(), QStringLiteral("gesfdif")));
  runMenuEntry(app.ctx(), QStringLiteral("gesfdif"));
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("bol03")));
}

TEST(DeferredPrintFormTest, TheLayoutChoosesThePrintForm) {
  // A blank or empty layout counts as layout 1 and gives prt10. Layouts 5, 8 and A have no print
  // form, which the function reports as an empty name and not as a fallback to prt10.
  const std::pair<const char*, const char*> cases[] = {
      {"1", "prt10"},  {" ", "prt10"},   {"", "prt10"},    {"2", "ddc05"}, {"3", "prt10b"},
      {"4", "vindo01"}, {"6", "brix01"}, {"7", "tosk01"},  {"5", ""},      {"8", ""}, {"A", ""}};
  for (const auto& [layout, form] : cases)
    EXPECT_EQ(deferredInvoicePrintForm(QString::fromLatin1(layout)), QString::fromLatin1(form)) << layout;
}

}  // namespace
}  // namespace orva::sales
