#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "TurnoverFixture.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/MainStartup.h"
#include "app/SharedMessages.h"
#include "documents/AmountMessages.h"
#include "items/card/art20.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/DocumentLayout.h"
#include "print/layouts/TurnoverLayouts.h"
#include "stats/MonthlyTurnoverForm.h"
#include "stats/TurnoverForms.h"
#include "stats/TurnoverMessages.h"
#include "stats/StatsMessages.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

class TurnoverFormsTest : public test_support::TurnoverFixture {
 protected:
  void SetUp() override {
    TurnoverFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.dessoc = "DITTA PROVA";
    registerForms(app.ctx());
    app.ctx().forms().registerForm(QStringLiteral("art20"), [this] { return new art20(app.ctx()); });
    db::Database& client = app.withClientDb();
    for (int year : {2011, 2012}) client.exec(QStringLiteral("INSERT INTO anni (anno) VALUES (?)"), {year});
    refillPrinters(app.ctx());
    add("gruppi", {{"codgru", 3}, {"dscgruppo", "BEVANDE"}});
    add("clienti", {{"codcliente", 5}, {"dsccliente", "ROSSI"}});
    add("clienti", {{"codcliente", 6}, {"dsccliente", "ROSSI"}});
    invoice(1, QDate(2012, 3, 10), 5);
    invoiceLine(1, 2012, 1, "A1", 2, 20, 6);
    invoiceLine(1, 2012, 2, "B1", 1, 50, 10, "FA", "AR", "BEVANDE");
    note(1, QDate(2012, 4, 1), 6);
    noteLine(1, 2012, 1, "A1", 3, 30, 6);
  }
  void TearDown() override { app.ctx().forms().closeAll(); }

  template <class F>
  F* open(const char* entry, const char* form) {
    EXPECT_TRUE(runMenuEntry(app.ctx(), QString::fromLatin1(entry)));
    return app.ctx().forms().findAs<F>(QString::fromLatin1(form));
  }
  bool isOpen(const char* name) { return app.ctx().forms().isOpen(QString::fromLatin1(name)); }
};

TEST_F(TurnoverFormsTest, ASumPastTheLargestAmountSaysSoAndLeavesTheEarlierRows) {
  add("stati01", {{"codart", "EARLIER"}, {"qua", 1}});
  // With the 20 already invoiced, A1's sales pass the largest amount.
  invoice(2, QDate(2012, 3, 11), 5);
  invoiceLine(2, 2012, 1, "A1", 1, QStringLiteral("99999999999.99"), 0);
  sta10* f = open<sta10>("statart", "sta10");
  ASSERT_NE(f, nullptr);
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kStatsAmountOutOfRange));
  EXPECT_FALSE(app.msgs().texts().join(u'|').contains(QString::fromUtf8(kTurnoverNotSaved)));
  EXPECT_TRUE(isOpen("sta10"));
  EXPECT_FALSE(isOpen("sta02"));
  EXPECT_EQ(workRows(QStringLiteral("trim(codart)")), QStringList({"EARLIER"}));
}

TEST_F(TurnoverFormsTest, TheItemRunOpensTheListWithItsTotalsSearchesAndItemCard) {
  // Opening the form never empties the table: only a run does.
  add("stati01", {{"codart", "EARLIER"}, {"qua", 1}});
  sta10* f = open<sta10>("statart", "sta10");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(workRows(QStringLiteral("trim(codart)")), QStringList({"EARLIER"}));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2001"));
  EXPECT_TRUE(f->selfat->isChecked());
  EXPECT_TRUE(f->selval->isChecked());
  EXPECT_TRUE(f->Option3->isChecked());
  EXPECT_FALSE(f->DBCombo1->isVisibleTo(f));
  // Four digits take the working year.
  f->data2w->setText(QString());
  f->data2w->insert(QStringLiteral("1503"));
  f->pressKey(f->data2w, Qt::Key_Return);
  EXPECT_EQ(f->data2w->text(), QStringLiteral("15/03/2012"));
  f->data2w->clear();
  test::click(f->seltut);
  test::click(f->Command2);
  EXPECT_FALSE(isOpen("sta10"));
  auto* list = app.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->deslisw->text(), QStringLiteral("    TOTALI PER ARTICOLO "));
  EXPECT_EQ(list->Label1->text(), QStringLiteral("Vendite dal 01/01/2001 Al 30/04/2012"));
  // Largest sale value first: A1 50 (20 invoiced + 30 on a note), B1 50... then by code.
  ASSERT_EQ(list->rows().rowCount(), 2);
  EXPECT_EQ(gridValue(list->rows(), 0, QStringLiteral("codart")).toString().trimmed(), QStringLiteral("A1"));
  EXPECT_EQ(gridValue(list->rows(), 0, QStringLiteral("Valcos")).toDouble(), 30);
  EXPECT_EQ(list->totcow->text(), QStringLiteral("6,000"));
  EXPECT_EQ(list->totscw->text(), QStringLiteral("40,00"));
  EXPECT_EQ(list->Txttot->text(), QStringLiteral("100,00"));
  EXPECT_EQ(list->ricmed->text(), QStringLiteral("60,00"));
  // A search narrows the grid, ascending, and leaves the totals.
  list->codw->setText(QStringLiteral("B"));
  emit list->codw->textEdited(QStringLiteral("B"));
  ASSERT_EQ(list->rows().rowCount(), 1);
  EXPECT_EQ(list->Txttot->text(), QStringLiteral("100,00"));
  // Choosing a row opens the item card on its code, not on the item an
  // earlier form left in the working state.
  app.ws().artsel = "A1";
  list->DBGrid1->setCurrentIndex(list->rows().index(0, 1));
  const auto* card = app.ctx().forms().findAs<art20>(QStringLiteral("art20"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->opening().code.trimmed(), QStringLiteral("B1"));

  // The print: the rows shown, the totals of the whole list.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command4);
  EXPECT_EQ(app.msgs().shown().last().text, QString::fromUtf8(kStatsAskPrint));
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  const QString page = printed->texts(1).join(u'|');
  for (const char* text : {"B1", "    TOTALI PER ARTICOLO ", "Fornitori: TUTTI", "100,00", "80 %"})
    EXPECT_TRUE(page.contains(QString::fromUtf8(text))) << text << page.toStdString();
  EXPECT_FALSE(page.contains(QStringLiteral("ART A1")));
  test::click(list->Cmdesc);
  EXPECT_FALSE(isOpen("sta02"));
  EXPECT_EQ(app.ws().tipsel.str(), QStringLiteral(" "));
}

TEST_F(TurnoverFormsTest, ABadDateWritesNothingAndAnEmptiedBoxLiftsItsBound) {
  sta10* f = open<sta10>("statart", "sta10");
  ASSERT_NE(f, nullptr);
  add("stati01", {{"codart", "EARLIER"}});
  f->data1w->setText(QStringLiteral("31/02/2012"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(isOpen("sta10"));
  EXPECT_FALSE(isOpen("sta02"));
  EXPECT_EQ(workRows(QStringLiteral("trim(codart)")), QStringList({"EARLIER"}));

  // A period with nothing in it: the message, no rows, the form stays.
  f->data1w->setText(QStringLiteral("01/01/2013"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), QString::fromUtf8(kStatsNoMovements));
  EXPECT_TRUE(isOpen("sta10"));
  EXPECT_FALSE(isOpen("sta02"));
  EXPECT_TRUE(workRows().isEmpty());
  // Emptied, the first box no longer bounds the period.
  f->data1w->clear();
  test::click(f->Command2);
  EXPECT_EQ(app.ws().datini, 0);
  EXPECT_TRUE(isOpen("sta02"));
  EXPECT_EQ(workRows(), QStringList({"A1|2|20|12", "B1|1|50|10"}));

  // One goods group: the lines of that group only.
  app.ctx().forms().closeAll();
  f = open<sta10>("statart", "sta10");
  ASSERT_NE(f, nullptr);
  const int group = f->DBCombo2->findText(QStringLiteral("BEVANDE"));
  ASSERT_GE(group, 0);
  f->DBCombo2->setCurrentIndex(group);
  emit f->DBCombo2->activated(group);
  test::click(f->Command2);
  EXPECT_EQ(workRows(), QStringList({"B1|1|50|10"}));
  auto* list = app.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->gruw->text().trimmed(), QStringLiteral("BEVANDE"));
}

TEST_F(TurnoverFormsTest, TheCustomerFormCountsTheChosenCustomerByCode) {
  sta10* f = open<sta10>("Stacli", "sta01");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Statistiche Fatturato"));
  ASSERT_EQ(f->DBCombo1->count(), 2);
  // Two customers named ROSSI: code 6 has the note only.
  const int six = f->DBCombo1->findData(qlonglong(6));
  f->DBCombo1->setCurrentIndex(six);
  emit f->DBCombo1->activated(six);
  EXPECT_EQ(app.ws().clisel, 6);
  // Another form choosing a customer meanwhile changes nothing here.
  app.ws().clisel = 5;
  // A day chosen in a due-date agenda earlier: the run lets the agendas
  // open on the current month again.
  app.ws().calsel = "1";
  app.ws().dforsel = "CASEIFICIO";
  test::click(f->seltut);
  // The selection closes once it has run.
  const QString chosen = f->DBCombo1->itemText(six).trimmed();
  test::click(f->Command2);
  ASSERT_TRUE(isOpen("sta02"));
  EXPECT_EQ(workRows(), QStringList({"A1|3|30|18"}));
  EXPECT_EQ(app.ws().calsel.str(), QStringLiteral("0"));
  // The list and its print name the run's customer; no supplier, whatever
  // another form chose before.
  auto* list = app.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->cliw->text().trimmed(), chosen);
  EXPECT_EQ(list->forw->text().trimmed(), QStringLiteral("T U T T I"));
  // The selection of the items' turnover opened meanwhile empties the
  // working customer, group and period: the list prints its own run's.
  ASSERT_NE(open<sta10>("statart", "sta10"), nullptr);
  ASSERT_EQ(app.ws().clisel, 0);
  app.ctx().forms().close(QStringLiteral("sta10"));
  app.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command4);
  const auto printed = app.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  EXPECT_TRUE(printed->texts(1).contains(QStringLiteral("Cliente: ") + list->cliw->text()))
      << printed->texts(1).join(u'|').toStdString();
  // Both kinds of document, as the run counted them.
  EXPECT_NE(printed->findContaining(QStringLiteral("TOTALI PER ARTICOLO")), nullptr);
  EXPECT_EQ(list->deslisw->text(), QStringLiteral("    TOTALI PER ARTICOLO "));
}

TEST_F(TurnoverFormsTest, TheMonthlyFiguresOfAYear) {
  auto* f = open<sta05>("totfat", "sta05");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2001"));
  EXPECT_EQ(f->DBCombo1->currentText(), QStringLiteral("2012"));
  emit f->DBCombo1->activated(f->DBCombo1->findText(QStringLiteral("2012")));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2012"));
  EXPECT_EQ(f->data2w->text(), QStringLiteral("31/12/2012"));
  EXPECT_TRUE(f->im[2]->text().isEmpty());  // the run starts only on " Elabora"
  test::click(f->Command2);
  EXPECT_EQ(f->cs[2]->text(), QStringLiteral("22,00"));
  EXPECT_EQ(f->im[2]->text(), QStringLiteral("70,00"));
  EXPECT_EQ(f->ul[2]->text(), QStringLiteral("48,00"));
  EXPECT_EQ(f->ri[2]->text(), QStringLiteral("68,57"));
  EXPECT_EQ(f->va[3]->text(), QStringLiteral("-100,00"));
  EXPECT_EQ(f->totut->text(), QStringLiteral("48,00"));
  EXPECT_EQ(f->rit->text(), QStringLiteral("218,18"));
  EXPECT_FALSE(f->ProgressBar1->isVisible());

  // A year without invoices clears the figures; no cost leaves "rit" empty.
  f->data1w->setText(QStringLiteral("01/01/2011"));
  f->data2w->setText(QStringLiteral("31/12/2011"));
  test::click(f->Command2);
  EXPECT_EQ(f->im[2]->text(), QStringLiteral("0,00"));
  EXPECT_EQ(f->totim->text(), QStringLiteral("0,00"));
  EXPECT_TRUE(f->rit->text().isEmpty());

  // A bad date in the second box: the message, the figures stay.
  f->data2w->setText(QStringLiteral("99/99/2011"));
  test::click(f->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgBadDate);
  EXPECT_EQ(f->totim->text(), QStringLiteral("0,00"));
  test::click(f->Command6);
  EXPECT_FALSE(isOpen("sta05"));
}

// The print shows each row's average cost as the list shows it: every
// decimal it holds (3,705, never 3,7).
TEST_F(TurnoverFormsTest, ThePrintShowsTheAverageCostTheListShows) {
  data.exec(QStringLiteral("DELETE FROM stati01"));
  add("stati01", {{"codart", "6"}, {"desart", "VINO ROSSO"}, {"qua", 6}, {"valcos", 22.23}, {"cofart", 3.705},
                  {"valven", 19.28}, {"przven", 3.213}, {"ricarica", -15.3}});
  TurnoverQuery q(QStringLiteral("A"));
  TurnoverPrint p{q.sql(), q.params(), QStringLiteral("F"), QString(), QStringLiteral("Vendite"), QString(), {}};
  auto r = std::make_shared<PrintRecorder>();
  ASSERT_TRUE(print::printDocument(*r, print::turnoverLayout(),
                                   turnoverDocument(data, 1, p, QDateTime(QDate(2012, 4, 2), QTime(9, 0))), {}));
  const PrintItem* cost = r->find(QStringLiteral("3,705"));
  ASSERT_NE(cost, nullptr) << r->texts(1).join(u'|').toStdString();
  EXPECT_EQ(cost->x(), 180 + 2);  // in its column, "Cos.Med."
  EXPECT_LE(cost->x() + cost->width, 220);
  EXPECT_EQ(r->find(QStringLiteral("3,7")), nullptr);
}

// The print: 50 rows to a page; the totals under the last row, or under
// the header of a page of their own when the page is full.
TEST_F(TurnoverFormsTest, FiftyRowsFillAPageAndTheTotalsFollow) {
  for (int rows : {49, 50, 51}) {
    SCOPED_TRACE(rows);
    data.exec(QStringLiteral("DELETE FROM stati01"));
    for (int n = 0; n < rows; ++n)
      add("stati01", {{"codart", QStringLiteral("R%1").arg(n, 3, 10, QChar(u'0'))},
                      {"desart", QStringLiteral("RIGA %1").arg(n, 3, 10, QChar(u'0'))},
                      {"qua", 12.5}, {"valven", 1234.567}, {"ricarica", 12.5}, {"przven", 98.7654}});
    TurnoverQuery q(QStringLiteral("A"));
    TurnoverPrint p{q.sql(),           q.params(), QStringLiteral("F"), QStringLiteral("BEVANDE"),
                    QStringLiteral("Vendite"), QString(),  {"7", "8,00", "9,00", "10,00"}};
    auto r = std::make_shared<PrintRecorder>();
    ASSERT_TRUE(print::printDocument(*r, print::turnoverLayout(),
                                     turnoverDocument(data, 1, p, QDateTime(QDate(2012, 4, 2), QTime(9, 0))), {}));
    ASSERT_EQ(r->pageCount(), rows == 49 ? 1 : 2);
    const QStringList first = r->texts(1);
    const QStringList last = r->texts(r->pageCount());
    // Descriptions from Z to A; values rounded, margin with its sign.
    EXPECT_TRUE(first.contains(QStringLiteral("RIGA %1").arg(rows - 1, 3, 10, QChar(u'0'))));
    for (const char* text : {"1234,57", "98,765", "12,5 %", "   FATTURATO PER ARTICOLO ",
                             // The page number in the general number form, a blank for its sign.
                             "02/04/2012   1 "})
      EXPECT_TRUE(first.join(u'|').contains(QString::fromUtf8(text))) << text;
    EXPECT_TRUE(last.contains(QStringLiteral(" Totali ")));
    EXPECT_TRUE(last.contains(QStringLiteral("10,00")));
    EXPECT_TRUE(last.contains(QStringLiteral("   FATTURATO PER ARTICOLO ")));
    EXPECT_EQ(first.contains(QStringLiteral(" Totali ")), rows == 49);
    if (rows == 51) EXPECT_TRUE(last.contains(QStringLiteral("RIGA 000")));
    for (const PrintItem& item : r->itemsOnPage(r->pageCount())) EXPECT_LE(item.y(), 650.0) << item.text.toStdString();
  }
}

}  // namespace
}  // namespace orva::stats
