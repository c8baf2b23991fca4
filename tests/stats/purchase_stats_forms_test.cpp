/*
 * Checks the purchase statistics in two layers: the forms, driven by clicks and keys over three
 * small invoices, and the printed pages, built directly from filled result tables. A selection
 * form validates its boxes and runs; the run fills a result table and opens the viewers, which
 * show rows and totals and send them to a print recorder that the tests read back. The expected
 * figures all come from the invoices entered in SetUp, so a change there shifts totals in many
 * tests. Prints use a constant date and time, which keeps their headers predictable.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "PurchaseStatsFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "items/lookup/ItemLookupForm.h"
#include "support/UserKeys.h"
#include "platform/format/ItalianDate.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/StatsLayouts.h"
#include "print/layouts/TurnoverLayouts.h"
#include "stats/AbcListForms.h"
#include "stats/PurchaseStatsMessages.h"
#include "stats/SupplierStatsForms.h"
#include "stats/TurnoverView.h"
#include "support/PrintedCells.h"

namespace orva::stats {
namespace {

// Each test starts with the same working state and purchases and opens its forms through the menu
// entries, as the program does. Tests that need item cards, or leftovers of an earlier run, add
// those rows themselves before they open the form.
class PurchaseStatsFormsTest : public test_support::PurchaseStatsFixture {
 protected:
  void SetUp() override {
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.dessoc = "DITTA PROVA";
    registerForms(app.ctx());
    db::Database& client = app.withClientDb();
    for (int year : {2011, 2012}) client.exec(QStringLiteral("INSERT INTO anni (anno) VALUES (?)"), {year});
    refillPrinters(app.ctx());
    add("fornitori", {{"codfornitore", 7}, {"dscfornitore", "FORN 7"}, {"indirizzo", "VIA ROMA 1"},
                      {"cap", "00100"}, {"citta", "ROMA"}, {"provincia", "RM"}});
    vatRate(QStringLiteral("22"), 22);
    // The amounts tell the groupings apart. Supplier 7 has 100.00 + 50.25 = 150.25 and supplier 8
    // has 1000.00, so March makes 1150.25. By item, A has 2 + 10 = 12 pieces for 60.25, B one
    // piece for 90.00 and C one for 1000.00. A therefore leads by quantity and C by value.
    counterInvoice(1, 7, QDate(2012, 3, 10), 100.00, QDate(2012, 3, 12));
    line(1, 1, {"A", 2, 5.0, 10.00});
    line(1, 2, {"B", 1, 90.0, 90.00});
    counterInvoice(2, 7, QDate(2012, 3, 20), 50.25, QDate(2012, 3, 22));
    line(2, 1, {"A", 10, 5.025, 50.25});
    counterInvoice(3, 8, QDate(2012, 3, 21), 1000.00, QDate(2012, 3, 23));
    line(3, 1, {"C", 1, 1000.0, 1000.00});
  }
  // GoogleTest calls this even after a failed ASSERT has ended a test early, and before it
  // destroys the fixture, so the forms close while the application they use still exists.
  void TearDown() override { app.ctx().forms().closeAll(); }

  // The menu check is an EXPECT because GoogleTest's ASSERT macros need a function returning void.
  // Callers must therefore test the returned pointer themselves before they use it.
  template <class F>
  F* openFromMenu(const char* entry, const char* form) {
    EXPECT_TRUE(runMenuEntry(app.ctx(), QString::fromLatin1(entry)));
    return app.ctx().forms().findAs<F>(QString::fromLatin1(form));
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
  // SQL cannot bind a table name as a parameter, so the name is pasted into the statement. Pass
  // literals from the tests here, no outside text.
  int count(const char* table) {
    return data.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromLatin1(table))).toInt();
  }
};

TEST_F(PurchaseStatsFormsTest, TheSupplierStatisticsRunOpensTheMonthsAndTheirTotals) {
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(app.ws().chiama[25].str(), QStringLiteral("S"));
  EXPECT_TRUE(f->data1w->text().isEmpty());
  // The signal is emitted by hand since choosing an index in code would not raise it. The handler
  // turns the year into its first and last day, which the next two checks read from the date
  // boxes.
  emit f->DBCombo1->activated(f->DBCombo1->findText(QStringLiteral("2012")));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2012"));
  EXPECT_EQ(f->data2w->text(), QStringLiteral("31/12/2012"));
  // A supplier typed by code shows its card's data.
  f->codforw->setText(QStringLiteral("7"));
  f->pressKey(f->codforw, Qt::Key_Return);
  EXPECT_EQ(f->desforw->text(), QStringLiteral("FORN 7"));
  EXPECT_EQ(f->cittaw->text(), QStringLiteral("ROMA"));
  // Looking up supplier 7 left its code in the box. It is emptied so that the run covers both
  // suppliers, which the two rows and the 1.150,25 total below depend on.
  f->codforw->clear();
  test::click(f->Command1);

  EXPECT_TRUE(isOpen("sta03"));  // stays behind its viewer
  auto* w = app.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->rows().rowCount(), 2);
  // The first row is supplier 7, whose two March invoices make 100.00 + 50.25. The total boxes
  // count months from zero, so mew[2] is March, with 150.25 + 1000.00, and mew[0] is January,
  // which has no purchases and shows 0,00 rather than staying empty.
  EXPECT_EQ(gridValue(w->rows(), 0, QStringLiteral("Mese03")).toDouble(), 150.25);
  EXPECT_EQ(w->mew[2]->text(), QStringLiteral("1.150,25"));
  EXPECT_EQ(w->mew[0]->text(), QStringLiteral("0,00"));
  EXPECT_EQ(w->data1w->text(), QStringLiteral("01/01/2012"));
  EXPECT_EQ(w->desutew->text(), QStringLiteral("DITTA PROVA"));
  EXPECT_FALSE(isOpen("sta04"));  // no item range

  // The print holds the rows and the months' totals under their headings.
  test::click(w->Command2);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  EXPECT_EQ(printed->orientationOf(), QPageLayout::Landscape);
  const QStringList page = printed->texts(1);
  // The blanks around 150,25 and 1000 matter: without them 150,25 would also be found inside the
  // total 1.150,25. The row figure 1000 prints with neither thousands point nor decimals, while
  // the total carries both.
  for (const char* text : {"FATTURATO  FORNITORI", "Ragione sociale", "Dicembre", "FORN 7", "FORN 8", " 150,25 ",
                           " 1000 ", "1.150,25"})
    EXPECT_TRUE(page.join(u'|').contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();

  // Emptying a date box lifts its bound; the open viewer shows the new run.
  f->data1w->clear();
  // With 15 March as the last day only the invoice of the 10th remains: one supplier, 100.00. The
  // viewer is looked up again after the run instead of trusting the pointer from the first one.
  f->data2w->setText(QStringLiteral("15/03/2012"));
  test::click(f->Command1);
  w = app.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->rows().rowCount(), 1);
  EXPECT_EQ(w->mew[2]->text(), QStringLiteral("100,00"));
  EXPECT_TRUE(w->data1w->text().isEmpty());
}

// Closing the viewer brings the selection back, opened afresh when the
// clerk closed it meanwhile.
TEST_F(PurchaseStatsFormsTest, ClosingTheViewerShowsTheSelectionAgain) {
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  // The typed date works as a marker. If it is still there after the viewer closes, the selection
  // is the same form as before; if the box is empty, a new one was opened. The form is looked up
  // by name each time, since a pointer kept from before its closing would dangle.
  f->data1w->setText(QStringLiteral("01/01/2012"));
  test::click(f->Command1);
  ASSERT_TRUE(isOpen("sta03w"));
  auto* w = app.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"));
  w->close();
  EXPECT_TRUE(isOpen("sta03"));
  EXPECT_EQ(app.ctx().forms().findAs<sta03>(QStringLiteral("sta03"))->data1w->text(), QStringLiteral("01/01/2012"));
  // The selection closed first: the viewer's closing opens it again, fresh.
  test::click(app.ctx().forms().findAs<sta03>(QStringLiteral("sta03"))->Command1);
  ASSERT_TRUE(isOpen("sta03w"));
  // Command2 closes the selection while its viewer stays open. Closing the viewer then has no form
  // to bring back and has to open one.
  test::click(app.ctx().forms().findAs<sta03>(QStringLiteral("sta03"))->Command2);
  ASSERT_FALSE(isOpen("sta03"));
  app.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"))->close();
  ASSERT_TRUE(isOpen("sta03"));
  EXPECT_TRUE(app.ctx().forms().findAs<sta03>(QStringLiteral("sta03"))->data1w->text().isEmpty());
  // Closing every form leaves none open again.
  test::click(app.ctx().forms().findAs<sta03>(QStringLiteral("sta03"))->Command1);
  // Closing the viewer normally opens the selection again, so closing everything could leave a new
  // sta03 behind. Both checks together make sure that the bulk close suppresses this.
  app.ctx().forms().closeAll();
  EXPECT_FALSE(isOpen("sta03"));
  EXPECT_FALSE(isOpen("sta03w"));
}

TEST_F(PurchaseStatsFormsTest, AnInvalidChoiceWritesNothingAndOpensNoViewer) {
  // This row stands for the result of an earlier run. A refused run has to leave it as the sole
  // row of stafo01, so any clearing or writing before the boxes are validated shows up in the
  // comparison.
  add("stafo01", {{"codfor", 99}, {"desfor", "EARLIER"}});
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  struct Case {
    const char *from, *supplier;
    QString message;
  };
  // Each case sets both boxes, so the wrong date of the first, a 31 February, is gone when the
  // second tries a supplier code that is no number. Otherwise the date message could hide the
  // supplier message.
  for (const Case& c : {Case{"31/02/2012", "", kMsgBadDate},
                        Case{"", "ABC", QString::fromUtf8(kSupplierCodeNotNumber)}}) {
    f->data1w->setText(QString::fromLatin1(c.from));
    f->codforw->setText(QString::fromLatin1(c.supplier));
    test::click(f->Command1);
    EXPECT_EQ(app.msgs().lastText(), c.message);
    EXPECT_FALSE(isOpen("sta03w"));
    EXPECT_EQ(rows(QStringLiteral("stafo01"), QStringLiteral("desfor"), QStringLiteral("codfor")),
              QStringList({"EARLIER"}));
  }
  // An item range without purchases: said, and no viewer.
  f->data1w->clear();
  f->codforw->clear();
  // The purchased items are A, B and C, so a range starting at M finds none. The boxes themselves
  // are valid here; the refusal comes from the search, and the last message is checked for its
  // icon as well as its text.
  f->codar1w->setText(QStringLiteral("M"));
  test::click(f->Command1);
  EXPECT_EQ(app.msgs().shown().last().text, kMsgNoMovementsFound);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("sta03w"));
  EXPECT_FALSE(isOpen("sta04"));
}

TEST_F(PurchaseStatsFormsTest, TheItemLookUpsHandTheirChoiceBackIntoTheItemBoxes) {
  add("articoli", {{"codart", "A"}, {"desart", "ALFA"}});
  // The item gets both a card and a bar code row, with the same description in each, so the
  // look-up has something to list and the description box a known text to show.
  add("codean", {{"eanare", "8000000000031"}, {"codare", "A"}, {"desart", "ALFA"}, {"stato", "B"}});
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  // Both item boxes open the same kind of look-up, but under different form names, Art14 for the
  // first and Art14b for the second. Checking each box after its own look-up shows that the choice
  // lands in the box that asked, not in its neighbour.
  for (QLineEdit* box : {f->codar1w, f->codar2w}) {
    const bool first = box == f->codar1w;
    SCOPED_TRACE(first);
    box->setFocus();
    f->pressKey(box, Qt::Key_F3);
    auto* lookup = app.ctx().forms().findAs<items::ItemLookupForm>(first ? QStringLiteral("Art14")
                                                                         : QStringLiteral("Art14b"));
    ASSERT_NE(lookup, nullptr);
    ASSERT_GT(lookup->flex1->model()->rowCount(), 0);
    // A row must be current before Return is pressed, because Return takes the current row. The
    // results are trimmed before comparing, so padding around the code or the description does not
    // matter.
    lookup->flex1->setCurrentIndex(lookup->flex1->model()->index(0, 0));
    test::keyAsUser(lookup->flex1, Qt::Key_Return);
    EXPECT_EQ(box->text().trimmed(), QStringLiteral("A"));
    EXPECT_EQ((first ? f->desar1w : f->desar2w)->text().trimmed(), QStringLiteral("ALFA"));
  }
}

TEST_F(PurchaseStatsFormsTest, TheItemRangeOpensThePurchasesByItemWithTheirTotals) {
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  // Enter in the first item box proposes it as the whole range.
  f->codar1w->setText(QStringLiteral("A"));
  f->pressKey(f->codar1w, Qt::Key_Return);
  EXPECT_EQ(f->codar2w->text(), QStringLiteral("A"));
  // Widening the range to B takes in A and B and leaves out C with its 1000.00. That is why the
  // totals below are 13 pieces and 150,25 instead of the 14 pieces and 1.150,25 of all purchases.
  f->codar2w->setText(QStringLiteral("B"));
  test::click(f->Command1);
  EXPECT_TRUE(isOpen("sta03w"));
  auto* p = app.ctx().forms().findAs<sta04>(QStringLiteral("sta04"));
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(p->rows().rowCount(), 2);
  EXPECT_EQ(gridValue(p->rows(), 0, QStringLiteral("Descrizione")).toString(), QStringLiteral("DESC A 1"));
  // Item A gathers lines of two invoices: 2 + 10 pieces, and 10.00 + 50.25 = 60.25. At 22 percent
  // the tax is 13.255, rounded to 13.26.
  EXPECT_EQ(gridValue(p->rows(), 0, QStringLiteral("Q_tà")).toDouble(), 12);
  EXPECT_EQ(gridValue(p->rows(), 0, QStringLiteral("Valcos")).toDouble(), 60.25);
  EXPECT_EQ(gridValue(p->rows(), 0, QStringLiteral("Imposta")).toDouble(), 13.26);
  EXPECT_EQ(gridValue(p->rows(), 0, QStringLiteral("Iva")).toDouble(), 22);
  // 60.25 + 90.00 taxable, 13.26 + 19.80 tax.
  EXPECT_EQ(p->totcow->text(), QStringLiteral("13,000"));
  EXPECT_EQ(p->totscw->text(), QStringLiteral("150,25"));
  EXPECT_EQ(p->Txttot->text(), QStringLiteral("33,06"));
  // Goods and tax together: 150.25 + 33.06 = 183.31.
  EXPECT_EQ(p->ricmed->text(), QStringLiteral("183,31"));
  EXPECT_EQ(p->forw->text().trimmed(), QStringLiteral("T U T T I"));
  // No period chosen: no first day, today as the last.
  EXPECT_EQ(p->Label1->text(), QStringLiteral("Acquisti dal  Al ") + formatDate(app.ctx().clock().today()));
  // A search narrows the list, not the totals; an apostrophe is just text.
  p->ricw->setText(QStringLiteral("DESC B"));
  // Qt raises textEdited for typing but not for setText, so the search has to be started by
  // emitting the signal.
  emit p->ricw->textEdited(p->ricw->text());
  EXPECT_EQ(p->rows().rowCount(), 1);
  p->codw->setText(QStringLiteral("L'A"));
  emit p->codw->textEdited(p->codw->text());
  EXPECT_EQ(p->rows().rowCount(), 0);
  EXPECT_EQ(p->totscw->text(), QStringLiteral("150,25"));
  test::click(p->Cmdesc);
  EXPECT_EQ(app.ws().tipsel.str(), QStringLiteral(" "));
}

// The viewers show the period, supplier and group they are opened on, not
// what an earlier form left in the working state.
TEST_F(PurchaseStatsFormsTest, TheViewersShowWhatTheyAreOpenedOnNotTheStaleWorkingState) {
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  f->codar1w->setText(QStringLiteral("A"));
  f->codar2w->setText(QStringLiteral("B"));
  // A real run first fills the result tables and opens both viewers. The later calls to open then
  // hand new opening values to viewers that are already showing something else, which is the case
  // where old contents could remain.
  test::click(f->Command1);
  ASSERT_TRUE(isOpen("sta04"));
  WorkingState& ws = app.ws();
  ws.dforsel = "STALE SUPPLIER";
  ws.dgrusel = "STALE GROUP";
  const SupplierStatsOpening opening{dayNumber(QDate(2012, 2, 1)), dayNumber(QDate(2012, 4, 30)), "FORN 7", "GRUPPO 1"};
  auto* w = app.ctx().forms().open<sta03w>(QStringLiteral("sta03w"), opening);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->data1w->text(), QStringLiteral("01/02/2012"));
  EXPECT_EQ(w->data2w->text(), QStringLiteral("30/04/2012"));
  auto* p = app.ctx().forms().open<sta04>(QStringLiteral("sta04"), opening);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->forw->text().trimmed(), QStringLiteral("FORN 7"));
  EXPECT_EQ(p->gruw->text().trimmed(), QStringLiteral("GRUPPO 1"));
  EXPECT_EQ(p->Label1->text(), QStringLiteral("Acquisti dal 01/02/2012 Al 30/04/2012"));
  // The print names the supplier and group handed over, even after the
  // working state changed again.
  ws.dforsel = "LATER SUPPLIER";
  app.msgs().answer(MsgAnswer::Yes);
  test::click(p->Command4);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QString page = printed->texts(1).join(u'|');
  EXPECT_TRUE(page.contains(QStringLiteral("FORN 7"))) << page.toStdString();
  EXPECT_TRUE(page.contains(QStringLiteral("GRUPPO 1"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("STALE"))) << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("LATER"))) << page.toStdString();
}

TEST_F(PurchaseStatsFormsTest, TheAbcListRunsUpdatesTheAverageCostsAndPrints) {
  add("stati03", {{"codart", "EARLIER"}});
  // Cards exist for A and B but not for C, and both start at a cost of 1. An updated card is thus
  // easy to tell from an untouched one, and the update also meets a listed item that has no card.
  add("articoli", {{"codart", "A"}, {"desart", "ALFA"}, {"cosmp", 1.0}});
  add("articoli", {{"codart", "B"}, {"desart", "BETA"}, {"cosmp", 1.0}});
  sta11* f = openFromMenu<sta11>("labc", "sta11");
  ASSERT_NE(f, nullptr);
  // Opening the selection leaves the last list alone.
  EXPECT_EQ(count("stati03"), 1);
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2001"));
  EXPECT_EQ(app.ws().chiama[40].str(), QStringLiteral("S"));
  EXPECT_EQ(app.ws().chiama[41].str(), QStringLiteral("S"));
  // An invalid date runs nothing and opens nothing.
  f->data2w->setText(QStringLiteral("32/01/2012"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(isOpen("sta11"));
  EXPECT_FALSE(isOpen("sta12"));
  EXPECT_EQ(count("stati03"), 1);

  f->data2w->clear();
  // Clicking selqua asks for the order by quantity. Unlike sta03, this selection closes once its
  // run succeeds, as the next check shows. The three rows expected in the viewer also prove that
  // the EARLIER row was replaced.
  test::click(f->selqua);
  test::click(f->Command2);
  EXPECT_FALSE(isOpen("sta11"));
  auto* v = app.ctx().forms().findAs<sta12>(QStringLiteral("sta12"));
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->rows().rowCount(), 3);
  // By quantity: A (12) before C (1) though C's value is larger.
  EXPECT_EQ(gridValue(v->rows(), 0, QStringLiteral("Codice")).toString().trimmed(), QStringLiteral("A"));
  // All three items count here: 12 + 1 + 1 = 14 pieces and 60.25 + 90.00 + 1000.00 = 1150.25.
  EXPECT_EQ(v->totcow->text(), QStringLiteral("14,000"));
  EXPECT_EQ(v->totscw->text(), QStringLiteral("1.150,25"));
  EXPECT_EQ(app.ws().calsel.str(), QStringLiteral("0"));

  // The update writes the average cost of the rows a search left.
  v->ricw->setText(QStringLiteral("DESC B"));
  emit v->ricw->textEdited(v->ricw->text());
  EXPECT_EQ(v->rows().rowCount(), 2);  // B and C, from that description on
  v->codw->setText(QStringLiteral("B"));
  emit v->codw->textEdited(v->codw->text());
  ASSERT_EQ(v->rows().rowCount(), 2);  // the code search replaces it: B and C
  // The answer is set before the click because the question is asked while the click is being
  // handled. After a No, both cards must keep their cost of 1.
  app.msgs().answer(MsgAnswer::No);
  test::click(v->Command1);
  EXPECT_EQ(rows(QStringLiteral("articoli"), QStringLiteral("codart, cosmp"), QStringLiteral("codart")),
            QStringList({"A|1", "B|1"}));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(v->Command1);
  EXPECT_EQ(app.msgs().shown().last().text, QString::fromUtf8(kAbcAskCosts));
  // B's average is 90.00 / 1 = 90. A keeps its 1 because the search had removed it from the grid;
  // updated, it would show about 5.02, from 60.25 / 12. C is in the grid without a card, and the
  // update adds none for it.
  EXPECT_EQ(rows(QStringLiteral("articoli"), QStringLiteral("codart, cosmp"), QStringLiteral("codart")),
            QStringList({"A|1", "B|90"}));
  // After a successful update the button is disabled, so the same viewer does not offer to write
  // the costs a second time.
  EXPECT_FALSE(v->Command1->isEnabled());

  app.msgs().answer(MsgAnswer::Yes);
  test::click(v->Command4);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  // The code search still shows just B and C, yet the printed totals are those of the whole list,
  // 14 and 1.150,25, with A's 12 pieces and 60.25 included.
  for (const char* text : {"Fornitori: TUTTI", "Costo M.P.", "DESC C 3", "Q.tà =", "14", "1.150,25"})
    EXPECT_TRUE(page.join(u'|').contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
}

// The ABC list orders and dates itself by what it is opened on, not by an
// order or period an earlier form left in the working state.
TEST_F(PurchaseStatsFormsTest, TheAbcListUsesTheOrderAndPeriodItIsOpenedOn) {
  sta11* f = openFromMenu<sta11>("labc", "sta11");
  ASSERT_NE(f, nullptr);
  // This run supplies the rows. The two later openings start no new run; they show the same stored
  // list in the order each one is given, so a different first row can come only from the order.
  test::click(f->Command2);
  ASSERT_TRUE(isOpen("sta12"));
  auto* v = app.ctx().forms().open<sta12>(
      QStringLiteral("sta12"), AbcListOpening{QStringLiteral("V"), dayNumber(QDate(2012, 1, 1)), dayNumber(QDate(2012, 12, 31))});
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->rows().rowCount(), 3);
  // The largest purchase first: C's 1000 before B's 90 and A's 60,25.
  EXPECT_EQ(gridValue(v->rows(), 0, QStringLiteral("Codice")).toString().trimmed(), QStringLiteral("C"));
  EXPECT_EQ(v->Label1->text(), QStringLiteral("Acquisti dal 01/01/2012 Al 31/12/2012"));
  // By quantity: A's 12 pieces first.
  v = app.ctx().forms().open<sta12>(QStringLiteral("sta12"), AbcListOpening{QStringLiteral("Q"), 0, 0});
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(gridValue(v->rows(), 0, QStringLiteral("Codice")).toString().trimmed(), QStringLiteral("A"));
}

// An ABC list that found nothing still prints: its header and its totals
// line, no row.
TEST_F(PurchaseStatsFormsTest, AnEmptyAbcListPrintsItsHeaderAndTotals) {
  sta11* f = openFromMenu<sta11>("labc", "sta11");
  ASSERT_NE(f, nullptr);
  // The first day lies years after the last purchase, so the run succeeds with no rows. Unlike an
  // item range without purchases in sta03, this still opens the viewer.
  f->data1w->setText(QStringLiteral("01/01/2030"));
  test::click(f->Command2);
  auto* v = app.ctx().forms().findAs<sta12>(QStringLiteral("sta12"));
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->rows().rowCount(), 0);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(v->Command4);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr) << app.msgs().lastText().toStdString();
  ASSERT_EQ(printed->pageCount(), 1);
  const QString page = printed->texts(1).join(u'|');
  for (const char* text : {"Fornitori: TUTTI", "Costo M.P.", " Totali ", "Q.tà =", "Valore Cos. ="})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.toStdString();
}

// The supplier statistics' month totals stand under their months' names.
TEST_F(PurchaseStatsFormsTest, TheMonthTotalsAreHeadedByTheirMonths) {
  sta03* f = openFromMenu<sta03>("stafor", "sta03");
  ASSERT_NE(f, nullptr);
  test::click(f->Command1);
  auto* w = app.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"));
  ASSERT_NE(w, nullptr);
  QStringList captions;
  // findChildren searches nested widgets too, so captions inside frames or group boxes are
  // collected with the others.
  for (const QLabel* label : w->findChildren<QLabel*>()) captions << label->text();
  for (const char* month : {"Gennaio", "Giugno", "Luglio", "Dicembre"})
    EXPECT_TRUE(captions.contains(QString::fromLatin1(month))) << month;
  // The months checked open and close each half of the year. The bare numbers 1 and 7 must not
  // appear, as they would if the headings were month numbers instead of names.
  EXPECT_FALSE(captions.contains(QStringLiteral("1")));
  EXPECT_FALSE(captions.contains(QStringLiteral("7")));
}

// The purchase prints: 50 rows to a page, the totals under the last row,
// on a page of their own after a full one.
class PurchaseStatsPrintTest : public test_support::PurchaseStatsFixture {
 protected:
  // Replaces the list with count rows, R000 upwards, and prints them without any form. valven
  // falls by one per row, so the order by value keeps RIGA 000 first. The totals are ready-made
  // texts, 50 pieces and 50 x 2.345 = 117,25, and stay the same whatever count is, so tests should
  // not expect them to follow the rows.
  std::shared_ptr<PrintRecorder> printAbc(int count) {
    data.exec(QStringLiteral("DELETE FROM stati03"));
    for (int n = 0; n < count; ++n)
      add("stati03", {{"codart", QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'))},
                      {"desart", QStringLiteral("RIGA %1").arg(n, 3, 10, QChar(u'0'))},
                      {"qua", 1}, {"cosmp", 2.3467}, {"valcos", 2.345}, {"valven", 1000 - n}});
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = abcDocument(data, 1, abcQuery(QStringLiteral("V")), QStringLiteral("Acquisti dal  Al 31/12/2012"),
                                 QStringLiteral("50"), QStringLiteral("117,25"), QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, print::abcListLayout(), doc, {}));
    return r;
  }
  // The counterpart for the purchases by item, each row costing 10 plus 22 percent, 2.2, which
  // makes 12.2. Numbers are padded to three digits so that text order equals number order. The
  // totals are those of 51 rows, 51 x 10 = 510,00 and 51 x 2.2 = 112,20, and are passed in as they
  // are for any count.
  std::shared_ptr<PrintRecorder> printPurchases(int count) {
    data.exec(QStringLiteral("DELETE FROM stafo02"));
    for (int n = 0; n < count; ++n)
      add("stafo02", {{"codart", QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'))},
                      {"desart", QStringLiteral("RIGA %1").arg(n, 3, 10, QChar(u'0'))},
                      {"qua", 1}, {"valcos", 10}, {"przven", 2.2}, {"valven", 12.2}, {"ricarica", 22}});
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = purchasesDocument(data, 1, purchasesQuery(), QStringLiteral("T U T T I"), QStringLiteral("T U T T I"),
                                       QStringLiteral("Acquisti dal 01/01/2012 Al 31/12/2012"),
                                       {"51", "510,00", "112,20", "622,20"}, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, print::purchasesLayout(), doc, {}));
    return r;
  }
};

// The turnover by item (the customer statistics print it too) and the
// purchases by item keep each text of a row inside its cell: a long
// description is cut at its cell's edge and runs over no quantity, a long
// supplier stops at the page's edge, a wide figure is set smaller; short
// texts print whole.
TEST_F(PurchaseStatsPrintTest, EachTextOfARowStaysInsideItsCell) {
  const char* const longDescription = "ACQUA MINERALE NATURALE 1,5 L IN CONFEZIONE DA SEI BOTTIGLIE";
  const char* const longSupplier = "SOCIETA COOPERATIVA AGRICOLA PRODUTTORI ACQUE MINERALI DEL VERBANO";
  struct Case {
    const char* print;
    std::function<std::shared_ptr<PrintRecorder>()> printed;
    double size;  // the rows' type
  };
  // Each case empties its own result table and stores two rows: one with an overlong description,
  // an overlong supplier and figures in the millions, one with short texts that must survive
  // whole. The lambdas hold references to the local strings and run in the loop below, while those
  // strings still exist.
  const QList<Case> cases{
      {"turnover by item",
       [&] {
         data.exec(QStringLiteral("DELETE FROM stati01"));
         add("stati01", {{"codart", "A1"}, {"desart", longDescription}, {"desfor", longSupplier}, {"qua", 9},
                         {"valcos", 12345678.9}, {"cofart", 1.5}, {"valven", 98765432.1}, {"przven", 3.213},
                         {"ricarica", 12.5}});
         add("stati01", {{"codart", "B1"}, {"desart", "OLIO"}, {"desfor", "ROSSI"}, {"qua", 5}});
         stats::TurnoverQuery q(QStringLiteral("A"));
         stats::TurnoverPrint p{q.sql(), q.params(), QStringLiteral("F"), QString(), QStringLiteral("Vendite"),
                                QString(), {}};
         auto r = std::make_shared<PrintRecorder>();
         EXPECT_TRUE(print::printDocument(*r, print::turnoverLayout(),
                                          stats::turnoverDocument(data, 1, p, QDateTime(QDate(2012, 4, 2), QTime(9, 0))),
                                          {}));
         return r;
       },
       5},
      {"purchases by item",
       [&] {
         data.exec(QStringLiteral("DELETE FROM stafo02"));
         add("stafo02", {{"codart", "A1"}, {"desart", longDescription}, {"desfor", longSupplier}, {"qua", 9},
                         {"valcos", 12345678.9}, {"przven", 2.2}, {"valven", 98765432.1}, {"ricarica", 22}});
         add("stafo02", {{"codart", "B1"}, {"desart", "OLIO"}, {"desfor", "ROSSI"}, {"qua", 5}});
         auto r = std::make_shared<PrintRecorder>();
         const auto doc = purchasesDocument(data, 1, purchasesQuery(), QStringLiteral("T U T T I"),
                                            QStringLiteral("T U T T I"), QStringLiteral("Acquisti dal  Al 31/12/2012"),
                                            {"14", "1,00", "1,00", "2,00"}, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
         EXPECT_TRUE(print::printDocument(*r, print::purchasesLayout(), doc, {}));
         return r;
       },
       8},
  };
  // Left and right edges of the columns across the page. Neighbours share an edge, so a text
  // running past its right edge would enter the next column. Both prints are measured against the
  // same columns and differ only in the size of the rows' type, so moving a column in either
  // layout means changing this list.
  const test::CellEdges cells{{10, 50},   {50, 150},  {150, 180}, {180, 220}, {220, 260},
                              {260, 300}, {300, 340}, {340, 360}, {360, 450}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.print);
    auto r = c.printed();
    EXPECT_EQ(test::textsPastTheirCells(*r, 1, c.size, cells), QStringList());
    const QStringList texts = r->texts(1);
    // The long texts are there, cut; the short ones whole.
    bool description = false, supplier = false;
    for (const QString& t : texts) {
      // A description counts as cut when a text begins like the stored one but is not equal to it.
      // A text printed whole, or missing altogether, leaves the flag false and fails the check, so
      // fitting the cell by dropping the text does not pass.
      description = description || (t.startsWith(QStringLiteral("ACQUA MINERALE")) && t != QLatin1String(longDescription));
      supplier = supplier || (t.startsWith(QStringLiteral("SOCIETA COOPERATIVA")) && t != QLatin1String(longSupplier));
    }
    EXPECT_TRUE(description) << texts.join(u'|').toStdString();
    EXPECT_TRUE(supplier) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("OLIO")));
    EXPECT_TRUE(texts.contains(QStringLiteral("ROSSI")));
  }
}

// A description a little too long for its cell is set a little smaller
// and prints whole; one far too long keeps its start at a readable size.
// The quantity total, too wide for its cell at the totals' size, is set
// smaller with its caption, both readable, on the line of the other totals.
TEST_F(PurchaseStatsPrintTest, TextsALittleTooLongPrintWholeAndTheQuantityTotalReadsOnItsLine) {
  const QString water = QStringLiteral("ACQUA MINERALE NATURALE 1,5 L");
  const QString box = QStringLiteral("ACQUA MINERALE NATURALE 1,5 L IN CONFEZIONE DA SEI BOTTIGLIE");
  data.exec(QStringLiteral("DELETE FROM stafo02"));
  add("stafo02", {{"codart", "5"}, {"desart", water}, {"qua", 132}, {"valcos", 25.08}});
  add("stafo02", {{"codart", "6"}, {"desart", box}, {"qua", 1}});
  add("stafo02", {{"codart", "7"}, {"desart", "OLIO"}, {"qua", 5}});
  auto r = std::make_shared<PrintRecorder>();
  const auto doc = purchasesDocument(data, 1, purchasesQuery(), QStringLiteral("T U T T I"), QStringLiteral("T U T T I"),
                                     QStringLiteral("Acquisti dal 01/01/2012 Al 31/12/2012"),
                                     {"132,000", "25,08", "5,52", "30,60"}, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
  ASSERT_TRUE(print::printDocument(*r, print::purchasesLayout(), doc, {}));
  // Right edge of the visible text. The recorder measures with its current font, so the item's own
  // font has to be set first; trimming keeps padding blanks from counting as width.
  auto ink = [&r](const PrintItem& i) {
    r->setFont(i.font);
    return i.x() + r->textWidth(i.text.trimmed());
  };
  // y is the top of the text, so two sizes on one line have different y values. Adding the ascent
  // gives the line they stand on, which is what can be compared.
  auto baseline = [&r](const PrintItem& i) {
    r->setFont(i.font);
    return i.y() + r->textAscent();
  };

  const struct {
    QString stored;
    QString printed;  // its start, as printed
    double smallest, largest;
  } descriptions[] = {
      {water, water, 7, 7.5},
      {box, QStringLiteral("ACQUA MINERALE NATURALE"), 7, 7},
      {QStringLiteral("OLIO"), QStringLiteral("OLIO"), 8, 8},
  };
  for (const auto& d : descriptions) {
    SCOPED_TRACE(d.stored.toStdString());
    const PrintItem* item = r->findContaining(d.printed);
    ASSERT_NE(item, nullptr) << r->texts(1).join(u'|').toStdString();
    EXPECT_TRUE(d.stored.startsWith(item->text.trimmed()));
    // Just the longest description may differ from what was stored; the other two have to print
    // complete.
    EXPECT_EQ(item->text.trimmed() == d.stored, d.stored != box);
    EXPECT_GE(item->font.size, d.smallest);
    EXPECT_LE(item->font.size, d.largest);
    // 150 is the right edge of the description column, the same one as in the column list of the
    // previous test.
    EXPECT_LE(ink(*item), 150.0);
  }

  const PrintItem* caption = r->find(QStringLiteral("Quantità ="));
  const PrintItem* quantity = r->find(QStringLiteral("132,000"));
  const PrintItem* cost = r->find(QStringLiteral("Valore Cos. ="));
  ASSERT_TRUE(caption && quantity && cost);
  // Caption and figure shrink together, to no less than 7.5, while the cost caption keeps size 10.
  // The figure has to start to the right of the caption's last letter and end by 120.
  EXPECT_EQ(quantity->font.size, caption->font.size);
  EXPECT_GE(quantity->font.size, 7.5);
  EXPECT_TRUE(quantity->font.bold);
  EXPECT_GT(quantity->x(), ink(*caption));
  EXPECT_LE(ink(*quantity), 120.0);
  EXPECT_EQ(cost->font.size, 10);
  // Tops differ between sizes, so the baselines are compared, with a small tolerance for floating
  // point arithmetic.
  EXPECT_NEAR(baseline(*quantity), baseline(*cost), 0.01);
  EXPECT_NEAR(baseline(*caption), baseline(*cost), 0.01);
}

TEST_F(PurchaseStatsPrintTest, FiftyRowsFillAPageAndTheTotalsFollow) {
  struct Case {
    const char* report;
    std::function<std::shared_ptr<PrintRecorder>(int)> print;
    const char* totalsCaption;
    const char* firstRow;  // the first row, in the list's order
  };
  const QList<Case> cases{
      {"ABC", [this](int n) { return printAbc(n); }, "Valore Cos. =", "RIGA 000"},
      {"purchases", [this](int n) { return printPurchases(n); }, "Imposta =", "RIGA 000"},
  };
  for (const Case& c : cases) {
    // These counts sit on either side of the page limit and both give two pages. With 50 rows the
    // first page is exactly full and the second holds the totals without a row; with 51 the second
    // starts with RIGA 050 and the totals come after it.
    for (int count : {50, 51}) {
      SCOPED_TRACE(std::string(c.report) + " " + std::to_string(count));
      auto r = c.print(count);
      ASSERT_EQ(r->pageCount(), 2);
      const QStringList first = r->texts(1), last = r->texts(2);
      // Contains on the list compares whole texts, so the row's description must be a text of its
      // own. The header check further down searches the joined page instead, because the date
      // there is part of a longer text.
      EXPECT_TRUE(first.contains(QString::fromLatin1(c.firstRow)));
      EXPECT_TRUE(first.contains(QStringLiteral("RIGA 049")));
      EXPECT_FALSE(first.contains(QString::fromUtf8(c.totalsCaption)));
      EXPECT_TRUE(last.contains(QString::fromUtf8(c.totalsCaption)));
      EXPECT_EQ(last.contains(QStringLiteral("RIGA 050")), count == 51);
      // The header again, with the period.
      EXPECT_TRUE(last.join(u'|').contains(QStringLiteral("31/12/2012")));
      // Keeps everything on the second page, the totals included, from being placed below 650.
      for (const PrintItem& item : r->itemsOnPage(2)) EXPECT_LE(item.y(), 650.0) << item.text.toStdString();
    }
  }
}

TEST_F(PurchaseStatsPrintTest, TheAbcPrintRoundsCostsToTheCentAndNumbersItsPages) {
  // 51 rows are needed to get a second page whose number can be checked. The date before the
  // number is that of the print time given in printAbc.
  const auto r = printAbc(51);
  const QString page1 = r->texts(1).join(u'|'), page2 = r->texts(2).join(u'|');
  // 2.3467 and 2.345 printed to the cent, halves to even.
  EXPECT_TRUE(page1.contains(QStringLiteral(" 2,35 "))) << page1.toStdString();
  EXPECT_TRUE(page1.contains(QStringLiteral(" 2,34 "))) << page1.toStdString();
  EXPECT_TRUE(page1.contains(QStringLiteral("02/04/2012  1"))) << page1.toStdString();
  EXPECT_TRUE(page2.contains(QStringLiteral("02/04/2012  2"))) << page2.toStdString();
  // The purchase print joins the rate and " %".
  const auto p = printPurchases(1);
  EXPECT_TRUE(p->texts(1).join(u'|').contains(QStringLiteral(" 22  %"))) << p->texts(1).join(u'|').toStdString();
}

}  // namespace
}  // namespace orva::stats
