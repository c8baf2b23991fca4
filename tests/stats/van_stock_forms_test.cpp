/*
 * Drives the van stock selection sta13 as a user would, follows its run into sta14 or sta09, and
 * checks the printed item list. The form tests share the documents SetUp writes: the run turns
 * them into rows of the work table stati03, which the result forms and the print then show.
 * Messages, open forms, printers and the working state are reached through app, so a test sees the
 * state the forms change. The print tests need no form and put rows straight into stati03.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "VanFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/StatsLayouts.h"
#include "stats/VanStockForms.h"
#include "stats/VanStockMessages.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

class VanStockFormsTest : public test_support::VanFixture {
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
    add("trasportatori", {{"codtra", 1}, {"dsctraspo", "ROSSI TRASPORTI"}});
    add("trasportatori", {{"codtra", 2}, {"dsctraspo", "BIANCHI"}});
    // Van 1: 10 counted on 2 January, 3 sold, 5 loaded; van 2: 4 counted.
    inventory(1, 1, QDate(2012, 1, 2));
    counted(1, 1, "A", 10);
    invoice(7, 1, QDate(2012, 2, 1));
    invoiceLine(7, 1, "A", 3);
    note(21, "B4", "B", 1, QDate(2012, 2, 3));
    noteLine(21, "B4", 1, "A", 5);
    inventory(2, 2, QDate(2012, 1, 5));
    counted(2, 1, "B", 4);
    // A leftover row: it still stands after a refused choice and is gone once a run has emptied
    // the table.
    add("stati03", {{"codart", "EARLIER"}});
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  // A function that returns a value cannot use ASSERT, so a failed opening is only recorded here;
  // each caller checks the pointer before using it.
  sta13* openSelection() {
    EXPECT_TRUE(runMenuEntry(app.ctx(), QStringLiteral("gesmagz")));
    return app.ctx().forms().findAs<sta13>(QStringLiteral("sta13"));
  }
  // Qt sends activated for a user's pick but not for setCurrentIndex, so the signal is emitted by
  // hand. A failed ASSERT leaves this helper, not the test that called it.
  void chooseCarrier(sta13& f, const QString& name) {
    test::click(f.optage);
    const int row = f.DBCombo1->findText(name);
    ASSERT_GE(row, 0);
    f.DBCombo1->setCurrentIndex(row);
    emit f.DBCombo1->activated(row);
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
};

TEST_F(VanStockFormsTest, OpeningTheSelectionLeavesTheCarrierOfOtherFormsAlone) {
  app.ws().trasel = 5;
  sta13* f = openSelection();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(app.ws().trasel, 5);
  EXPECT_EQ(app.ws().chiama[42].str(), QStringLiteral("S"));
  // isVisibleTo tells whether the box would appear along with the form, so the check holds even
  // while the form itself is not shown.
  EXPECT_FALSE(f->DBCombo1->isVisibleTo(f));
  EXPECT_EQ(f->DBCombo1->count(), 2);
  EXPECT_EQ(f->DBCombo2->currentText(), QStringLiteral("2012"));
  // The year fills the period; Enter in the first item box proposes it as
  // the whole range.
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2011")));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2011"));
  EXPECT_EQ(f->data2w->text(), QStringLiteral("31/12/2011"));
  f->codar1w->setText(QStringLiteral("A"));
  f->desar1w->setText(QStringLiteral("ART A"));
  f->pressKey(f->codar1w, Qt::Key_Return);
  EXPECT_EQ(f->codar2w->text(), QStringLiteral("A"));
  EXPECT_EQ(f->desar2w->text(), QStringLiteral("ART A"));
}

TEST_F(VanStockFormsTest, ARefusedChoiceRunsNothing) {
  sta13* f = openSelection();
  ASSERT_NE(f, nullptr);
  // A carrier chosen, then every carrier, then one carrier again: none is chosen.
  chooseCarrier(*f, QStringLiteral("BIANCHI"));
  // Going to every carrier drops BIANCHI, and going back must not restore it, or Command2 would
  // run here instead of asking.
  test::click(f->optgen);
  test::click(f->optage);
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kVanChooseCarrier));
  chooseCarrier(*f, QStringLiteral("BIANCHI"));
  // February has no 31st. The carrier is chosen again first, so the date is the one thing left to
  // refuse.
  f->data1w->setText(QStringLiteral("31/02/2012"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(isOpen("sta13"));
  EXPECT_EQ(workRows(QStringLiteral("trim(codart)")), QStringList({"EARLIER"}));
}

TEST_F(VanStockFormsTest, AVanRunOpensItsDetailWithTotalsAndPrintsIt) {
  app.ws().trasel = 5;
  sta13* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseCarrier(*f, QStringLiteral("ROSSI TRASPORTI"));
  f->Option1->setChecked(true);
  f->data1w->setText(QStringLiteral("01/01/2012"));
  test::click(f->Command2);
  // The period asked for begins on 1 January but the count was taken on the 2nd, so the run moves
  // its start and says so.
  EXPECT_EQ(app.msgs().lastText(),
            QStringLiteral("La data dell'ultimo inventario è differente dalla data inserita. La ricerca avverrà "
                           "dalla data 2 / 1 / 2012"));
  EXPECT_FALSE(isOpen("sta13"));
  auto* d = app.ctx().forms().findAs<sta14>(QStringLiteral("sta14"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(app.ws().trasel, 1);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Statistiche Trasportatori  1  DITTA PROVA                     2012"));
  // The period starts at the inventory; its last day was not given.
  EXPECT_EQ(d->Label5->text(), QStringLiteral("1   ROSSI TRASPORTI                    dal 02/01/2012 al "));
  ASSERT_EQ(d->rows().rowCount(), 1);
  EXPECT_EQ(gridValue(d->rows(), 0, QStringLiteral("Giacenza")).toDouble(), 12);
  // Counted 10, loaded 5, sold 3, left 10 + 5 - 3 = 12, worth 24 at a cost of 2, in the order of
  // the boxes. Comparing texts checks the comma and the two decimals as well.
  const QList<QLineEdit*> boxes{d->utilew, d->tcosw, d->totaw, d->tmarw, d->tvalw};
  QStringList shown;
  for (QLineEdit* box : boxes) shown << box->text();
  EXPECT_EQ(shown, QStringList({"10,00", "5,00", "3,00", "12,00", "24,00"}));

  // The answer is given before the click, because the question is asked and the print made within
  // it.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(d->Command2);
  EXPECT_EQ(app.msgs().shown().last().text, QStringLiteral("STAMPA CON  :   HP-Ufficio ..."));
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QStringList page = printed->texts(1);
  for (const char* text : {" STATISTICHE AGENTE ", "ART A", "Valore Magazzino =", "24,00", "24,000", " 12 "})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  // No last day was given; 30/12/1899 is how day 0 of OLE dates reads, and an open bound must not
  // print as that.
  EXPECT_FALSE(page.join(u'|').contains(QStringLiteral("30/12/1899")));

  // No: the printer choice opens and nothing is printed.
  app.prints().clear();
  app.msgs().answer(MsgAnswer::No);
  test::click(d->Command2);
  EXPECT_TRUE(isOpen("prtscr"));
  EXPECT_TRUE(app.prints().requests().isEmpty());
  test::click(d->Command3);
  EXPECT_FALSE(isOpen("sta14"));
}

TEST_F(VanStockFormsTest, AnAllCarriersRunOpensTheGeneralTotals) {
  sta13* f = openSelection();
  ASSERT_NE(f, nullptr);
  test::click(f->Command2);  // every carrier, as the form opens
  EXPECT_FALSE(isOpen("sta13"));
  // A run for one van opens sta14, a run for every van sta09; the other form must stay closed.
  EXPECT_TRUE(isOpen("sta09"));
  EXPECT_FALSE(isOpen("sta14"));
  EXPECT_EQ(app.ws().trasel, kAllCarriers);
  // Both vans, each from its own inventory.
  EXPECT_EQ(viewOf("A"), QStringLiteral("10|5|3|12|24"));
  EXPECT_EQ(viewOf("B"), QStringLiteral("4|||4|8"));
}

TEST_F(VanStockFormsTest, ARunWithoutInventoryClosesWithItsMessage) {
  data.exec(QStringLiteral("DELETE FROM invte"));
  sta13* f = openSelection();
  ASSERT_NE(f, nullptr);
  chooseCarrier(*f, QStringLiteral("ROSSI TRASPORTI"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().shown().last().text, QString::fromUtf8(kVanNoInventory));
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("sta13"));
  EXPECT_FALSE(isOpen("sta14"));
  // Unlike a refused choice, this run has started: EARLIER is gone though nothing takes its place.
  EXPECT_TRUE(workRows().isEmpty());
}

TEST_F(VanStockFormsTest, TheTitleShowsAGivenBoundOnly) {
  const QString name35 = QStringLiteral("X").repeated(35);
  // The name takes 35 places, so this one runs straight into "dal", while a shorter one is filled
  // up with spaces. Day number 0 is an open bound and prints as nothing.
  EXPECT_EQ(vanTitle(3, name35, 0, dayNumber(QDate(2012, 12, 31))), QStringLiteral("3   ") + name35 +
                                                                         QStringLiteral("dal  al 31/12/2012"));
  EXPECT_EQ(vanTitle(3, QStringLiteral("BIANCHI"), dayNumber(QDate(2012, 3, 1)), 0),
            QStringLiteral("3   BIANCHI                            dal 01/03/2012 al "));
  EXPECT_EQ(vanTotalText(Currency::fromDouble(1234.5)), QStringLiteral("1.234,50"));
  EXPECT_EQ(vanTotalText(Currency::fromDouble(-0.5) + Currency::fromDouble(0.5)), QStringLiteral("0,00"));
}

// The item print: 50 rows to a page, the totals below the last row or on a
// page of their own, values as the Italian reader expects.
class VanStockPrintTest : public test_support::VanFixture {
 protected:
  // The five totals are fixed texts, not sums over the rows, so finding 5,00 on a page tells where
  // the totals went. The fixed date and time keep the print independent of the clock.
  std::shared_ptr<PrintRecorder> printed(int32_t from, int32_t to) {
    auto r = std::make_shared<PrintRecorder>();
    const auto doc = vanStockDocument(data, 1, QStringLiteral("ROSSI TRASPORTI"), from, to,
                                      {"1,00", "2,00", "3,00", "4,00", "5,00"}, QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
    EXPECT_TRUE(print::printDocument(*r, print::vanStockLayout(), doc, {}));
    return r;
  }
  // Three-digit codes sort as text in number order. Counting starts at 0, so RIGA 049 is the
  // fiftieth row.
  void rowsOf(int count) {
    data.exec(QStringLiteral("DELETE FROM stati03"));
    for (int n = 0; n < count; ++n)
      add("stati03", {{"codart", QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'))},
                      {"desart", QStringLiteral("RIGA %1").arg(n, 3, 10, QChar(u'0'))},
                      {"qtagia", 1}, {"cofart", 1}});
  }
};

TEST_F(VanStockPrintTest, FiftyRowsFillAPageAndTheTotalsFollow) {
  for (int rows : {49, 50, 51}) {
    SCOPED_TRACE(rows);
    rowsOf(rows);
    auto r = printed(dayNumber(QDate(2012, 1, 1)), dayNumber(QDate(2012, 12, 31)));
    // 49 rows leave room for the totals; 50 fill the page and send the totals alone to page 2;
    // with 51 the last row goes there too.
    ASSERT_EQ(r->pageCount(), rows == 49 ? 1 : 2);
    const QStringList last = r->texts(r->pageCount());
    EXPECT_TRUE(last.contains(QStringLiteral("Valore Magazzino =")));
    EXPECT_TRUE(last.contains(QStringLiteral("5,00")));
    EXPECT_EQ(r->texts(1).contains(QStringLiteral("RIGA 049")), rows > 49);
    if (rows == 51) EXPECT_TRUE(last.contains(QStringLiteral("RIGA 050")));
    // The header stands again on every page.
    EXPECT_TRUE(last.contains(QStringLiteral(" STATISTICHE AGENTE ")));
    for (const PrintItem& item : r->itemsOnPage(r->pageCount())) EXPECT_LE(item.y(), 650.0) << item.text.toStdString();
  }
}

TEST_F(VanStockPrintTest, ValuesPrintAsTheItalianReaderExpectsAndAMissingBoundAsNothing) {
  // 12.5 at 98.76 is 1234.5, printed with three decimals and a point for thousands as 1.234,500;
  // -2 at 1.5 gives -3,000.
  add("stati03", {{"codart", "A"}, {"desart", "ALFA"}, {"qtagia", 12.5}, {"cofart", 98.76}});
  add("stati03", {{"codart", "B"}, {"desart", "BETA"}, {"qtagia", -2}, {"cofart", 1.5}});
  auto r = printed(0, dayNumber(QDate(2012, 12, 31)));
  const QStringList page = r->texts(1);
  for (const char* text : {" 12,5 ", "1.234,500", "-3,000", "-2 ", "ROSSI TRASPORTI", "31/12/2012"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text)) ||
                page.join(u'|').contains(QString::fromUtf8(text))) << text << page.join(u'|').toStdString();
  EXPECT_FALSE(page.join(u'|').contains(QStringLiteral("1899")));
}

}  // namespace
}  // namespace orva::stats
