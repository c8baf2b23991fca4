#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/Context.h"
#include "app/MainMenuEntries.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "stats/AgentStatsForms.h"
#include "stats/AgentTurnoverForms.h"
#include "stats/MonthlyTurnoverForm.h"
#include "stats/SupplierStatsForms.h"
#include "stats/TurnoverForms.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// The demo installation's sales of the year, summed by hand from its
// documents (all of February):
//
//   FA 1  BAR CENTRALE (customer 2, agent 1 BIANCHI MARCO, list 01)
//         item 5: 12 x 0,25 = 3,00 (cost 0,19)   item 6: 6 x 4,82 = 28,92 (cost 3,705)
//         item 6: 1 x 4,82 free goods, off the taxable amount   taxable 27,10
//   FA 2  RISTORANTE LA PERGOLA (customer 4, agent 2 FERRARI LUCA, list 02)
//         item 3: 4 x 6,08 = 24,32 (4,86)   item 4: 1,5 x 18,50 = 27,75 (14,80)
//         item 7: 6 x 1,28 = 7,68 (0,95)   goods 59,75 + expenses 15,00 = taxable 74,75
//   FA 3  SUPERMERCATO ROSSI (customer 1, agent 1)
//         item 1: 24 x 0,74 = 17,76 (0,589)   item 2: 12 x 0,89 = 10,68 (0,71)   taxable 28,44
//   NC 1  BAR CENTRALE, carrying no agent: its customer's agent 1
//         item 5: 2 x 0,25 = 0,50   item 6: 1 x 4,82 = 4,82   taxable 5,32 (taken off)
//
// Sales: 27,10 + 59,75 + 28,44 - 5,32 = 109,97; quantity 12 + 6 + 1 + 4 + 1,5 + 6 + 24 + 12 - 2 - 1 = 63,5.
// Cost, each line to the cent (the turnover by item, the agents' turnover):
//   2,28 + 22,23 + 3,70 + 19,44 + 22,20 + 5,70 + 14,14 + 8,52 - 0,38 - 3,70 = 94,13;
// the same lines summed exactly and rounded once (the agent statistics, the
// monthly figures): agent 1 46,786 -> 46,79, agent 2 47,34; together 94,126 -> 94,13.
class DemoFiguresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    menu_ = test::logInToDemo(fx, &error);
    ASSERT_NE(menu_, nullptr) << qPrintable(error);
  }

  template <class F>
  F* openFromMenu(const char* entry, const char* form) {
    if (!runMenuEntry(fx.ctx(), QString::fromLatin1(entry))) return nullptr;
    return fx.ctx().forms().findAs<F>(QString::fromLatin1(form));
  }

  // The statistics forms closed, the main menu left open.
  void closeStats() {
    for (const char* form : {"sta02", "sta08b", "sta09", "age01", "age03", "sta07", "sta10", "sta01", "sta05", "art20"})
      fx.ctx().forms().close(QString::fromLatin1(form));
  }

  static void choose(QComboBox* combo, const QString& text) {
    const int row = combo->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  }

  static void chooseData(QComboBox* combo, const QVariant& value) {
    const int row = combo->findData(value);
    ASSERT_GE(row, 0) << value.toString().toStdString();
    combo->setCurrentIndex(row);
    emit combo->activated(row);
  }

  // The column `value` of the grid row whose `key` column reads `text`.
  static QString cell(GridModel& rows, const QString& key, const QString& text, const QString& value) {
    for (int r = 0; r < rows.rowCount(); ++r)
      if (gridValue(rows, r, key).toString().trimmed() == text) return rows.data(rows.index(r, columnOf(rows, value))).toString();
    return QStringLiteral("<none>");
  }

  static int columnOf(GridModel& rows, const QString& name) {
    for (int c = 0; c < rows.columnCount(); ++c)
      if (rows.headerData(c, Qt::Horizontal).toString().compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
  }

  // The turnover by item of the demo year's invoices, all customers or one.
  sta02* turnover(bool byCustomer, const QString& customer, bool notesToo) {
    auto* f = byCustomer ? openFromMenu<sta10>("Stacli", "sta01") : openFromMenu<sta10>("statart", "sta10");
    if (!f) return nullptr;
    if (!customer.isEmpty()) choose(f->DBCombo1, customer);
    f->data1w->setText(QStringLiteral("01/01/2012"));
    f->data2w->setText(QStringLiteral("31/12/2012"));
    test::click((notesToo ? f->seltut : f->selfat));
    test::click(f->Command2);
    return fx.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  }

  test::AppFixture fx;
  main* menu_ = nullptr;
};

TEST_F(DemoFiguresTest, TheTurnoverByItemAndByCustomerAreTheInvoicesSummedByHand) {
  struct Case {
    const char* customer;  // "": every customer
    const char *quantity, *cost, *sales, *margin;
  } cases[] = {
      // 109,97 - 94,13 = 15,84 on 109,97.
      {"", "63,500", "94,13", "109,97", "14,40"},
      // FA 1 less NC 1: 27,10 - 5,32; items 5 and 6: 10 + 6 pieces; cost
      // 2,28 + 22,23 + 3,70 - 0,38 - 3,70.
      {"BAR CENTRALE DI BIANCHI PAOLO", "16,000", "24,13", "21,78", "-10,79"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.customer);
    const QString customer = QString::fromUtf8(c.customer);
    sta02* list = turnover(!customer.isEmpty(), customer, false);
    ASSERT_NE(list, nullptr) << fx.msgs().lastText().toStdString();
    EXPECT_EQ(QStringList({list->totcow->text(), list->totscw->text(), list->Txttot->text(), list->ricmed->text()}),
              QStringList({QString::fromUtf8(c.quantity), QString::fromUtf8(c.cost), QString::fromUtf8(c.sales),
                           QString::fromUtf8(c.margin)}));
    // The heading names the run's own customer, and no supplier.
    EXPECT_EQ(list->cliw->text().trimmed(), customer.isEmpty() ? QStringLiteral("T U T T I") : customer);
    EXPECT_EQ(list->forw->text().trimmed(), QStringLiteral("T U T T I"));
    closeStats();
  }

  // Item 6: 6 sold, 1 given away, 1 given back: 28,92 - 4,82 - 4,82; its
  // supplier and group from its item card, the lines holding none.
  sta02* list = turnover(false, {}, false);
  ASSERT_NE(list, nullptr);
  GridModel& rows = list->rows();
  EXPECT_EQ(cell(rows, "codart", "6", "Q_tà"), QStringLiteral("6"));
  EXPECT_EQ(cell(rows, "codart", "6", "Valven"), QStringLiteral("19,28"));
  EXPECT_EQ(cell(rows, "codart", "6", "Fornitore"), QStringLiteral("DISTILLERIA DEL GARDA S.N.C."));
  EXPECT_EQ(cell(rows, "codart", "1", "Gruppo"), QStringLiteral("ALIMENTARI"));
}

TEST_F(DemoFiguresTest, AGroupSelectsItsItemsByTheirCards) {
  // ALIMENTARI: items 1 to 4: 17,76 + 10,68 + 24,32 + 27,75.
  auto* f = openFromMenu<sta10>("statart", "sta10");
  ASSERT_NE(f, nullptr);
  choose(f->DBCombo2, QStringLiteral("ALIMENTARI"));
  f->data1w->setText(QStringLiteral("01/01/2012"));
  test::click(f->Command2);
  auto* list = fx.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  ASSERT_NE(list, nullptr) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(list->rows().rowCount(), 4);
  EXPECT_EQ(list->Txttot->text(), QStringLiteral("80,51"));
  EXPECT_EQ(list->gruw->text().trimmed(), QStringLiteral("ALIMENTARI"));
}

TEST_F(DemoFiguresTest, TheMonthlyFiguresOfFebruaryAreTheSameSales) {
  auto* m = openFromMenu<sta05>("totfat", "sta05");
  ASSERT_NE(m, nullptr);
  emit m->DBCombo1->activated(m->DBCombo1->findText(QStringLiteral("2012")));
  test::click(m->Command2);
  EXPECT_EQ(m->im[1]->text(), QStringLiteral("109,97"));
  EXPECT_EQ(m->cs[1]->text(), QStringLiteral("94,13"));
  EXPECT_EQ(m->ul[1]->text(), QStringLiteral("15,84"));
  EXPECT_EQ(m->im[0]->text(), QStringLiteral("0,00"));
  EXPECT_EQ(QStringList({m->totim->text(), m->totco->text(), m->totut->text()}),
            QStringList({"109,97", "94,13", "15,84"}));
}

TEST_F(DemoFiguresTest, TheAgentStatisticsAreTheSameSalesByAgentCustomerAndItem) {
  // One agent: BIANCHI MARCO's FA 1, FA 3 and the credit note of his
  // customer; by customer and by item the same total.
  struct Detail {
    bool byItem;
    const char *key, *row, *sold;
  } details[] = {{false, "Clienti", "BAR CENTRALE DI BIANCHI PAOLO", "21.78"},
                 {false, "Clienti", "SUPERMERCATO ROSSI S.N.C. DI ROSSI MARIO & C.", "28.44"},
                 {true, "Codice", "6", "19.28"},
                 {true, "Codice", "5", "2.5"}};
  for (const Detail& d : details) {
    SCOPED_TRACE(d.row);
    auto* f = openFromMenu<sta07>("staagen", "sta07");
    ASSERT_NE(f, nullptr);
    test::click(f->optage);
    chooseData(f->DBCombo1, 1);
    emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
    (d.byItem ? f->Option1 : f->Option2)->setChecked(true);
    test::click(f->Command2);
    auto* v = fx.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
    ASSERT_NE(v, nullptr) << fx.msgs().lastText().toStdString();
    EXPECT_EQ(QStringList({v->totaw->text(), v->tcosw->text()}), QStringList({"50,22", "46,79"}));
    double sold = 0;
    for (int r = 0; r < v->rows().rowCount(); ++r)
      if (gridValue(v->rows(), r, QString::fromLatin1(d.key)).toString().trimmed() == QString::fromUtf8(d.row))
        sold = gridValue(v->rows(), r, QStringLiteral("Venduto")).toDouble();
    EXPECT_DOUBLE_EQ(sold, QString::fromLatin1(d.sold).toDouble());
    test::click(v->Command3);
    closeStats();
  }

  // Every agent: one row each, no nameless one for the credit note.
  auto* f = openFromMenu<sta07>("staagen", "sta07");
  ASSERT_NE(f, nullptr);
  test::click(f->optgen);
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  auto* t = fx.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->rows().rowCount(), 2);
  const QStringList expected[] = {{"1", "BIANCHI MARCO", "46.79", "50.22", "6.84"},
                                  {"2", "FERRARI LUCA", "47.34", "59.75", "20.77"}};
  for (int r = 0; r < 2; ++r) {
    QStringList got;
    for (const char* column : {"Codice", "Nome", "Acquistato", "Venduto", "Margine"})
      got << gridValue(t->rows(), r, QString::fromLatin1(column)).toString().trimmed();
    EXPECT_EQ(got, expected[r]);
  }
  EXPECT_EQ(QStringList({t->totaw->text(), t->tcosw->text(), t->utilew->text()}),
            QStringList({"109,97", "94,13", "15,84"}));
}

TEST_F(DemoFiguresTest, TheAgentTurnoverIsTheInvoicesTaxableAmountsOfTheAgent) {
  // Agent 1: the statistics' sales and cost (no expenses on his invoices);
  // VAT 7,02 + 1,14 - 1,17; totals 34,12 + 29,58 - 6,49; margin on the cost
  // each line to the cent. Agent 2: FA 2's 59,75 and its expenses 15,00.
  struct Case {
    int agent;
    int documents;
    QStringList boxes;  // taxable, VAT, total, cost, margin
  } cases[] = {{1, 3, {"50,22", "6,99", "57,21", "46,79", "6,83"}},
               {2, 1, {"74,75", "7,07", "81,82", "47,34", "36,67"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.agent);
    auto* f = openFromMenu<AgentTurnoverSelectionForm>("fatage", "age03");
    ASSERT_NE(f, nullptr);
    chooseData(f->DBCombo1, qlonglong(c.agent));
    test::click(f->Command1);
    auto* t = fx.ctx().forms().findAs<AgentTurnoverForm>(QStringLiteral("age01"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->rows().rowCount(), c.documents);
    EXPECT_EQ(QStringList({t->timpw->text(), t->tivaw->text(), t->totaw->text(), t->tcosw->text(),
                           t->margiw->text()}),
              c.boxes);
    closeStats();
  }
}

// The forms that count the same documents by the same rule give the same
// figures, also over the open delivery notes: the turnover by item over
// invoices and notes less the invoices alone is what the agents' notes sold.
TEST_F(DemoFiguresTest, TheFormsOverInvoicesAndNotesAgree) {
  sta02* both = turnover(false, {}, true);
  ASSERT_NE(both, nullptr);
  const QString bothSales = both->Txttot->text();
  closeStats();
  auto* f = openFromMenu<sta07>("staagen", "sta07");
  ASSERT_NE(f, nullptr);
  test::click(f->optgen);
  f->Checkbol->setChecked(true);
  emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
  test::click(f->Command2);
  QCoreApplication::processEvents();
  auto* t = fx.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->totaw->text(), bothSales);
  EXPECT_NE(bothSales, QStringLiteral("109,97"));
}

}  // namespace
}  // namespace orva::stats
