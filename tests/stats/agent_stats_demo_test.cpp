/*
 * Drives the agent statistics through the real menu on the demo data, from the selection form to
 * the result forms and their printouts. The first part runs one agent twice, by customer and by
 * item, and expects the same sold total on screen and on paper; the second runs every agent and
 * checks the general totals. Each step works on the form the step before it opened, so the order
 * of clicks matters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Context.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "stats/AgentStats.h"
#include "stats/AgentStatsForms.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// A clerk runs the agent statistics on the demo: one agent by customer and
// by item, then every agent, and prints each view.
TEST(AgentStatsDemoTest, TheMenuRunsTheDemoAgentsAndPrintsEachView) {
  test::AppFixture fx;
  QString error;
  main* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  db::Database* data = fx.ctx().dataDb();
  ASSERT_NE(data, nullptr);
  // The demo agent BIANCHI MARCO's invoiced sales of the year, summed by
  // hand in demo_figures_test.cpp.
  const int agent = 1;
  const QString soldText = QStringLiteral("50,22");

  // Grouping by customer or by item only arranges the same sales differently, so both passes must
  // end at the same `soldText`.
  for (bool byItem : {false, true}) {
    SCOPED_TRACE(byItem);
    QAction* entry = menu->entry("staagen");
    ASSERT_NE(entry, nullptr);
    entry->trigger();
    auto* f = fx.ctx().forms().findAs<sta07>(QStringLiteral("sta07"));
    ASSERT_NE(f, nullptr);
    test::click(f->optage);
    const int row = f->DBCombo1->findData(agent);
    ASSERT_GE(row, 0);
    f->DBCombo1->setCurrentIndex(row);
    // Qt emits `activated` only for a user's choice, not for `setCurrentIndex`, so the signal is
    // sent by hand to let the form react.
    emit f->DBCombo1->activated(row);
    emit f->DBCombo2->activated(f->DBCombo2->findText(QStringLiteral("2012")));
    (byItem ? f->Option1 : f->Option2)->setChecked(true);
    test::click(f->Command2);
    auto* d = fx.ctx().forms().findAs<sta08b>(QStringLiteral("sta08b"));
    ASSERT_NE(d, nullptr) << fx.msgs().lastText().toStdString();
    EXPECT_GT(d->rows().rowCount(), 0);
    EXPECT_EQ(d->totaw->text(), soldText);
    // The answer is set before the click because the print question is asked while the click is
    // being handled.
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(d->Command2);
    const auto printed = fx.prints().lastRecorder();
    ASSERT_NE(printed, nullptr);
    // The totals stand after the last row, so they are looked for on the last page.
    EXPECT_TRUE(printed->texts(printed->pageCount()).contains(soldText));
    test::click(d->Command3);
    // Without this, `lastRecorder` in the second pass could return the first pass's printout and
    // hide a print that never happened.
    fx.prints().clear();
  }

  menu->entry("staagen")->trigger();
  auto* f = fx.ctx().forms().findAs<sta07>(QStringLiteral("sta07"));
  ASSERT_NE(f, nullptr);
  test::click(f->optgen);
  f->Checkbol->setChecked(true);
  test::click(f->Command2);
  // Lets pending events run before the test asks whether the selection form has closed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("sta07")));
  auto* t = fx.ctx().forms().findAs<sta09>(QStringLiteral("sta09"));
  ASSERT_NE(t, nullptr);
  EXPECT_GT(t->rows().rowCount(), 1);
  EXPECT_FALSE(t->tmarw->text().isEmpty());
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(t->Command2);
  ASSERT_NE(fx.prints().lastRecorder(), nullptr);
  EXPECT_TRUE(fx.prints().lastRecorder()->texts(1).contains(QStringLiteral(" Totali fatturati per Agente ")));
  fx.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::stats
