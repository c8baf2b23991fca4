/*
 * Drives the turnover list, its print and the monthly statistics through their forms on the demo
 * data. Forms are found by name after the step that should open them, so the order of the steps
 * matters. The expected total comes from a query on the document tables, not from the rows the run
 * wrote.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "app/Context.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "stats/MonthlyTurnoverForm.h"
#include "stats/TurnoverForms.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// A clerk runs the turnover by item for the demo year, searches, opens an
// item and prints; then the monthly statistics of 2012.
TEST(TurnoverDemoTest, TheClerkRunsTheTurnoverAndTheMonthlyFiguresOfTheDemoYear) {
  test::AppFixture fx;
  QString error;
  main* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  QAction* entry = menu->entry("statart");
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->isEnabled());
  entry->trigger();
  auto* f = fx.ctx().forms().findAs<sta10>(QStringLiteral("sta10"));
  ASSERT_NE(f, nullptr);
  f->data1w->setText(QStringLiteral("01/01/2012"));
  f->data2w->setText(QStringLiteral("31/12/2012"));
  // The form opens set to invoices alone; this choice adds the notes, which the expected total
  // below includes.
  test::click(f->seltut);
  test::click(f->Command2);
  auto* list = fx.ctx().forms().findAs<sta02>(QStringLiteral("sta02"));
  ASSERT_NE(list, nullptr) << fx.msgs().lastText().toStdString();
  ASSERT_GT(list->rows().rowCount(), 0);
  // The sales total is what the year's invoices sold (109,97, summed by
  // hand in demo_figures_test.cpp) and the notes still to invoice, each
  // line to the cent.
  db::Database* data = fx.ctx().dataDb();
  ASSERT_NE(data, nullptr);
  // Rounding comes before the sum: two lines of 10.004 make 20.00, not 20.01. With no matching
  // notes SUM gives null, which COALESCE turns into 0.
  const double sold =
      109.97 +
      data->scalar(QStringLiteral(
                       "SELECT COALESCE(SUM(round(l.totrig, 2)), 0) FROM bolte h JOIN bolmo l ON l.codute = h.codutente "
                       "AND l.bannoc = h.anno AND l.bnumer = h.numero AND l.codtipdoc = h.codtipdoc "
                       "JOIN tipodoc t ON t.coddoc = h.tipodoc AND t.stati = 'S' WHERE h.codutente = 1 "
                       "AND h.flagfa = 'B' AND h.dataor BETWEEN '2012-01-01' AND '2012-12-31'"))
          .toDouble();
  ASSERT_GT(sold, 0);
  EXPECT_EQ(list->Txttot->text(), formatNumber(Currency::fromDouble(sold), QStringLiteral("#,###,##0.00")));
  // The item card of the first row; then the print.
  const QString first = gridValue(list->rows(), 0, QStringLiteral("codart")).toString();
  // Making the row current is enough to open the item card, so its code is read beforehand.
  list->DBGrid1->setCurrentIndex(list->rows().index(0, 1));
  EXPECT_EQ(fx.ws().artsel.trimmed(), first.trimmed());
  EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("art20")));
  // The print asks first, so the answer must be waiting before the click.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command4);
  const auto printed = fx.prints().lastRecorder();
  ASSERT_NE(printed, nullptr);
  // Pages count from 1 and the totals follow the last row, hence the last page.
  EXPECT_TRUE(printed->texts(printed->pageCount()).contains(list->Txttot->text()));
  fx.ctx().forms().closeAll();

  menu->entry("totfat")->trigger();
  auto* m = fx.ctx().forms().findAs<sta05>(QStringLiteral("sta05"));
  ASSERT_NE(m, nullptr);
  // Qt emits activated only for a user's choice; here it sets both date boxes to the year's
  // bounds.
  emit m->DBCombo1->activated(m->DBCombo1->findText(QStringLiteral("2012")));
  test::click(m->Command2);
  // A year without invoices would show 0,00 here, and one without cost would leave rit empty.
  EXPECT_NE(m->totim->text(), QStringLiteral("0,00"));
  EXPECT_FALSE(m->rit->text().isEmpty());
  fx.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::stats
