#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "app/forms/main.h"
#include "platform/forms/Form.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// A clerk tabbing from the last number box of a print or export form goes
// on to its choices (valued or not, the notice, the printer, the kinds of
// document) and reaches the exit button last: a base frame built its exit
// button before the form added its choices, and Tab used to land on it
// straight after the copies, where a Space or a Return closed the form.
TEST(ExitButtonTabTest, TabVisitsTheChoicesBeforeTheExitButton) {
  test::AppFixture fx;
  QString error;
  ASSERT_NE(test::logInToDemo(fx, &error), nullptr) << error.toStdString();
  struct Row {
    const char* form;
    const char* exit;
    QStringList choices;  // met on the way, before the exit button
  };
  const Row rows[] = {
      {"prt11", "Command6", {"copiew", "Check1", "Check2", "flexp", "DBCombo1"}},
      {"prt10", "Command6", {"copiew", "DBCombo1", "flexp"}},
      {"prt13", "Command6", {"DBCombo1"}},
      {"trxqem", "Command2", {"ven", "sir"}},
      {"trxprassi", "Command2", {"ven", "nor"}},
      {"FIL02", "Command2", {"codcliw", "DBCombo2"}},
      {"FIL05", "Command2", {"codtraw"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form);
    fx.msgs().clear();
    Form* form = fx.ctx().forms().show(QString::fromLatin1(row.form));
    ASSERT_NE(form, nullptr);
    QApplication::setActiveWindow(form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QStringList visited;
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);
    for (QWidget* at = first; at && visited.size() < 60;) {
      visited << at->objectName();
      QTest::keyClick(at, Qt::Key_Tab);
      at = QApplication::focusWidget();
      if (at == first) break;
    }
    ASSERT_FALSE(visited.isEmpty());
    EXPECT_EQ(visited.last().toStdString(), row.exit) << visited.join(QLatin1Char(',')).toStdString();
    for (const QString& choice : row.choices)
      EXPECT_TRUE(visited.contains(choice)) << choice.toStdString() << " in " << visited.join(QLatin1Char(',')).toStdString();
    fx.ctx().forms().close(QString::fromLatin1(row.form));
  }
}

}  // namespace
}  // namespace orva
