#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/DemoMenuTest.h"
#include "support/UserKeys.h"

// The helpers live in a namespace of their own: other fixtures of this test
// program declare helpers of the same names.
namespace orva::test::flows7 {

// The demo installation after the demo operator's log-in: the main menu
// open on "ORVA DEMO S.R.L." and the year 2012, every form registered. The
// user's roads start from the menu's entries.
class DemoFlowTest : public DemoMenuTest {
 protected:
  void SetUp() override {
    DemoMenuTest::SetUp();
    if (HasFatalFailure()) return;
    data = fx.ctx().dataDb();
    ASSERT_NE(data, nullptr);
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }

  // A menu entry chosen as the user does.
  void chooseEntry(const QString& control) {
    QAction* entry = menu->entry(control);
    ASSERT_NE(entry, nullptr) << control.toStdString();
    ASSERT_TRUE(entry->isEnabled()) << control.toStdString();
    entry->trigger();
  }

  template <class F>
  F* find(const QString& name) {
    return fx.ctx().forms().findAs<F>(name);
  }
  bool isOpen(const QString& name) { return fx.ctx().forms().isOpen(name); }

  // A key through the same path as a real key press, in the form of `field`.
  static void press(QWidget* field, int key) {
    auto* form = dynamic_cast<Form*>(field->window());
    ASSERT_NE(form, nullptr);
    form->pressKey(field, key);
  }
  // Types `text` into a box and presses Enter there.
  static void enter(QLineEdit* box, const QString& text) {
    box->setText(text);
    press(box, Qt::Key_Return);
  }
  static void doubleClick(QWidget* w) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &click);
  }

  // The trimmed texts of one column of a grid, top to bottom.
  static QStringList column(QTableView* grid, int col) {
    QStringList out;
    QAbstractItemModel* m = grid->model();
    while (m->canFetchMore({})) m->fetchMore({});
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, col).data().toString().trimmed();
    return out;
  }
  // Makes the row whose first column reads `code` the grid's current row;
  // false when the grid does not show it.
  static bool goToRow(QTableView* grid, const QString& code) {
    const int row = int(column(grid, 0).indexOf(code));
    if (row < 0) return false;
    grid->setCurrentIndex(grid->model()->index(row, 0));
    return true;
  }
  // Enter on the grid row of `code`, as the user chooses in a look-up:
  // the key delivered by the application to the active window.
  static void enterOnRow(QTableView* grid, const QString& code) {
    ASSERT_TRUE(goToRow(grid, code)) << code.toStdString();
    keyAsUser(grid, Qt::Key_Return);
  }

  QString lastMessage() { return fx.msgs().shown().isEmpty() ? QString() : fx.msgs().lastText(); }
  MsgIcon lastIcon() { return fx.msgs().shown().isEmpty() ? MsgIcon::None : fx.msgs().shown().last().icon; }

  QVariant field(const QString& sql, const QVariantList& params = {}) { return data->scalar(sql, params); }

  db::Database* data = nullptr;
};

}  // namespace orva::test::flows7
