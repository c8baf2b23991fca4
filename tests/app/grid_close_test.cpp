#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "platform/PlatformMessages.h"
#include "platform/forms/Form.h"
#include "platform/forms/InPlaceGrid.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/InPlaceColumns.h"

namespace orva {
namespace {

// The last number column of `grid` a clerk can type into, or -1: an amount
// rather than a code other tables name.
int closeTypedColumn(const InPlaceGridView& grid) {
  const QList<int> columns = test::typedNumberColumns(grid);
  return columns.isEmpty() ? -1 : columns.last();
}

// How many rows of the grid's table hold 77 in the column typed into.
qint64 rowsHolding77(test::AppFixture& fx, const db::TableDef& table, int column) {
  db::Database* data = fx.ctx().dataDb();
  if (!data) return -1;
  return data->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table.name, table.columns.at(column).name), {77})
      .toLongLong();
}

enum class Typed { CellStillOpen, CellGivenRowNotLeft, RefusedText };
enum class Leaving { WindowX, ProgramExit };

struct GridCloseCase {
  const char* name;
  Typed typed;
  Leaving leaving;
};

class GridCloseTest : public ::testing::TestWithParam<GridCloseCase> {};

// In every in-place grid of the program, as the demo opens its forms, a
// number typed into the first row and the window then closed: the close
// writes it (the cell still open, or given with Return while the cursor
// stays on the row) into the grid's table; a text that is no number is
// refused once and keeps the window open on it. A column the grid holds as
// its own (a pick grid's quantity) is never written: the close asks first,
// No keeps the window, Yes drops what was typed.
TEST_P(GridCloseTest, WhatIsTypedIsWrittenByTheCloseOrKeepsTheWindowOpen) {
  const GridCloseCase& c = GetParam();
  test::AppFixture fx;
  QString error;
  Form* menu = test::logInToDemo(fx, &error);
  ASSERT_NE(menu, nullptr) << error.toStdString();
  int tried = 0;
  for (const QString& name : fx.ctx().forms().names()) {
    if (name == QStringLiteral("main") || name == QStringLiteral("com02")) continue;
    fx.msgs().clear();
    Form* form = fx.ctx().forms().show(name);
    if (!form) continue;
    QPointer<Form> open(form);
    InPlaceGridView* grid = nullptr;
    int column = -1;
    for (InPlaceGridView* g : form->findChildren<InPlaceGridView*>()) {
      if (!g->gridModel() || !g->isVisibleTo(form) || g->gridModel()->storedRows() == 0) continue;
      if ((column = closeTypedColumn(*g)) >= 0) {
        grid = g;
        break;
      }
    }
    if (!grid) {
      if (open) fx.ctx().forms().closeAll(menu);
      continue;
    }
    SCOPED_TRACE(name.toStdString() + "." + grid->objectName().toStdString());
    const db::TableDef table = grid->gridModel()->table();
    if (grid->gridModel()->decimal(0, table.columns.at(column).name) == Decimal(77)) {
      fx.ctx().forms().closeAll(menu);
      continue;
    }
    const qint64 before = rowsHolding77(fx, table, column);
    const bool held = grid->gridModel()->isHeld(column);
    ++tried;
    QLineEdit* editor = test::typeIntoFirstRow(*grid, column, Qt::Key_7);
    ASSERT_TRUE(editor) << "no cell editor";
    QTest::keyClick(editor, Qt::Key_7);
    if (c.typed == Typed::RefusedText) QTest::keyClick(editor, Qt::Key_X);
    if (c.typed == Typed::CellGivenRowNotLeft) {
      QTest::keyClick(editor, Qt::Key_Return);
      QCoreApplication::processEvents();
      ASSERT_TRUE(grid->gridModel()->hasPendingRow());
    }
    fx.msgs().clear();
    if (c.leaving == Leaving::WindowX) form->close();
    else fx.ctx().forms().closeAll(menu);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    if (c.typed == Typed::RefusedText) {
      ASSERT_TRUE(open) << "the window closed on a refused text";
      EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgNotNumeric});
      EXPECT_EQ(editor->text(), "77x");
      // Escape gives the cell its value back: then the window closes.
      QTest::keyClick(editor, Qt::Key_Escape);
      QCoreApplication::processEvents();
      fx.ctx().forms().closeAll(menu);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      EXPECT_FALSE(open);
      EXPECT_EQ(rowsHolding77(fx, table, column), before);
      continue;
    }
    if (held) {
      EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgConfirmExit});
      ASSERT_TRUE(open) << "the window closed on what was typed without asking";
      EXPECT_EQ(rowsHolding77(fx, table, column), before);
      fx.msgs().answer(MsgAnswer::Yes);
      fx.ctx().forms().closeAll(menu);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      EXPECT_FALSE(open);
      EXPECT_EQ(rowsHolding77(fx, table, column), before);
      continue;
    }
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join('|').toStdString();
    ASSERT_FALSE(fx.ctx().forms().isOpen(name));
    EXPECT_EQ(rowsHolding77(fx, table, column), before + 1);
    fx.ctx().forms().closeAll(menu);
  }
  // The VAT codes, price groups, numbering, column tables, item grids and
  // price rows the demo fills.
  EXPECT_GE(tried, 8);
}

INSTANTIATE_TEST_SUITE_P(
    TypedAndLeft, GridCloseTest,
    ::testing::Values(GridCloseCase{"OpenCellByX", Typed::CellStillOpen, Leaving::WindowX},
                      GridCloseCase{"OpenCellByExit", Typed::CellStillOpen, Leaving::ProgramExit},
                      GridCloseCase{"GivenCellByX", Typed::CellGivenRowNotLeft, Leaving::WindowX},
                      GridCloseCase{"GivenCellByExit", Typed::CellGivenRowNotLeft, Leaving::ProgramExit},
                      GridCloseCase{"RefusedByX", Typed::RefusedText, Leaving::WindowX},
                      GridCloseCase{"RefusedByExit", Typed::RefusedText, Leaving::ProgramExit}),
    [](const ::testing::TestParamInfo<GridCloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva
