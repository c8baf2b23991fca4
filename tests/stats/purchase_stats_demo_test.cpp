/*
 * Walks one session over the demo data from login to print, through the same menu actions and
 * buttons a clerk would use. Each step needs the one before it: the login gives the menu and the
 * working year, a selection form's run opens its viewer, and the viewer's buttons print or write
 * to the database. The ASSERT checks stop the walk at the first form or recorder that is missing,
 * because the next line dereferences it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/Context.h"
#include "app/forms/main.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "stats/AbcListForms.h"
#include "stats/SupplierStatsForms.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::stats {
namespace {

// A clerk runs the supplier statistics and the ABC list of the demo's year
// from the main menu, updates the average costs and prints.
TEST(PurchaseStatsDemoTest, TheMenuRunsTheDemoPurchasesAndPrintsThem) {
  test::AppFixture fx;
  QString error;
  main* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << qPrintable(error);
  const int year = fx.ws().annolav;

  QAction* suppliers = menu->entry("stafor");
  ASSERT_NE(suppliers, nullptr);
  ASSERT_TRUE(suppliers->isEnabled());
  suppliers->trigger();
  auto* f = fx.ctx().forms().findAs<sta03>(QStringLiteral("sta03"));
  ASSERT_NE(f, nullptr);
  // Qt emits activated only for a user's choice, not for an index set in code, so the test emits
  // it itself with the year's position in the list.
  emit f->DBCombo1->activated(f->DBCombo1->findText(QString::number(year)));
  test::click(f->Command1);
  auto* w = fx.ctx().forms().findAs<sta03w>(QStringLiteral("sta03w"));
  ASSERT_NE(w, nullptr) << fx.msgs().lastText().toStdString();
  ASSERT_GT(w->rows().rowCount(), 0);
  test::click(w->Command2);
  ASSERT_NE(fx.prints().lastRecorder(), nullptr) << fx.msgs().lastText().toStdString();
  EXPECT_TRUE(fx.prints().lastRecorder()->texts(1).contains(QStringLiteral("Ragione sociale")));

  QAction* abc = menu->entry("labc");
  ASSERT_NE(abc, nullptr);
  ASSERT_TRUE(abc->isEnabled());
  abc->trigger();
  auto* s = fx.ctx().forms().findAs<sta11>(QStringLiteral("sta11"));
  ASSERT_NE(s, nullptr);
  test::click(s->Command2);
  auto* v = fx.ctx().forms().findAs<sta12>(QStringLiteral("sta12"));
  ASSERT_NE(v, nullptr) << fx.msgs().lastText().toStdString();
  ASSERT_GT(v->rows().rowCount(), 0);
  // Code and average are read before the update runs, so the database is compared with what the
  // grid showed beforehand. The code goes into the query as the grid gives it and is trimmed only
  // for the search in the print.
  const QString code = gridValue(v->rows(), 0, QStringLiteral("Codice")).toString();
  const double average = gridValue(v->rows(), 0, QStringLiteral("Costo_MP")).toDouble();
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(v->Command1);
  db::Database* data = fx.ctx().dataDb();
  ASSERT_NE(data, nullptr);
  EXPECT_DOUBLE_EQ(data->scalar(QStringLiteral("SELECT cosmp FROM articoli WHERE codart = ?"), {code}).toDouble(),
                   average);
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(v->Command4);
  ASSERT_NE(fx.prints().lastRecorder(), nullptr);
  EXPECT_TRUE(fx.prints().lastRecorder()->texts(1).join(u'|').contains(code.trimmed()));
  fx.ctx().forms().closeAll();
}

}  // namespace
}  // namespace orva::stats
