#include <gtest/gtest.h>

#include <QTableView>

#include "app/forms/main.h"
#include "platform/forms/Form.h"
#include "platform/forms/InPlaceGrid.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// A clerk leaves a grid with Tab for the boxes and buttons after it: every
// grid but the in-place ones (whose cells are typed into, Tab going from
// cell to cell) passes Tab on rather than walking its cells, in every form
// of the program as the demo opens it.
TEST(GridTabTest, EveryGridButTheInPlaceOnesPassesTabOn) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  int grids = 0;
  for (const QString& name : fx.ctx().forms().names()) {
    fx.msgs().clear();
    Form* form = fx.ctx().forms().load(name);
    if (!form) continue;
    for (const QTableView* grid : form->findChildren<QTableView*>()) {
      if (qobject_cast<const InPlaceGridView*>(grid)) continue;
      ++grids;
      EXPECT_FALSE(grid->tabKeyNavigation()) << name.toStdString() << "." << grid->objectName().toStdString();
    }
    if (name != QStringLiteral("main") && name != QStringLiteral("com02")) fx.ctx().forms().close(name);
  }
  EXPECT_GT(grids, 30);
}

}  // namespace
}  // namespace orva
