#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/forms/main.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/Form.h"
#include "platform/forms/InPlaceGrid.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/InPlaceColumns.h"

namespace orva {
namespace {

// The first number column a clerk can type into, or -1.
int typedNumberColumn(const InPlaceGridView& grid) { return test::typedNumberColumns(grid).value(0, -1); }

// "3x" typed with the keys into a number cell of every in-place grid of the
// program, as the demo opens its forms, then Return: each says the text is
// no number, once, and goes on with the form open and the focus in the cell
// on the text; Escape then gives the cell its value back.
TEST(GridRefusalTest, EveryInPlaceGridRefusesATextThatIsNoNumberAndGoesOn) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  int tried = 0;
  for (const QString& name : fx.ctx().forms().names()) {
    if (name == QStringLiteral("main") || name == QStringLiteral("com02")) continue;
    fx.msgs().clear();
    Form* form = fx.ctx().forms().show(name);
    if (!form) continue;
    const QPointer<Form> open(form);
    for (InPlaceGridView* grid : form->findChildren<InPlaceGridView*>()) {
      if (!open || !grid->gridModel() || !grid->isVisibleTo(form) || grid->gridModel()->rowCount() == 0) continue;
      const int column = typedNumberColumn(*grid);
      if (column < 0) continue;
      SCOPED_TRACE(name.toStdString() + "." + grid->objectName().toStdString());
      ++tried;
      fx.msgs().clear();
      QLineEdit* editor = test::typeIntoFirstRow(*grid, column, Qt::Key_3);
      ASSERT_TRUE(editor) << "no cell editor";
      QTest::keyClick(editor, Qt::Key_X);
      QTest::keyClick(editor, Qt::Key_Return);
      for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
      ASSERT_TRUE(open) << "the form closed";
      EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgNotNumeric});
      EXPECT_EQ(QApplication::focusWidget(), editor);
      EXPECT_EQ(editor->text(), "3x");
      EXPECT_EQ(grid->currentIndex().row(), 0);
      QTest::keyClick(editor, Qt::Key_Escape);
      QCoreApplication::processEvents();
      EXPECT_NE(QApplication::focusWidget(), editor);
    }
    if (open) fx.ctx().forms().close(name);
  }
  // The VAT codes, price groups, numbering, column tables, item grids and
  // price rows the demo fills.
  EXPECT_GE(tried, 10);
}

}  // namespace
}  // namespace orva
