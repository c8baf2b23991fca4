/*
 * Checks that Return on a focused button clicks it exactly once, in several forms and in a message
 * box. Each table row has one function that opens a window and brings the focus to a button, and
 * another that checks what the press did. The loop between them confirms the focus, sends the key
 * and counts the clicks. All rows share one logged-in demo session, so messages are cleared before
 * each.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>

#include "app/SharedMessages.h"
#include "app/company/ute08.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "master/customers/cli05.h"
#include "stock/InventoryEntryForm.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva {
namespace {

// A clerk at the keyboard reaches a button and presses Return: the button
// is pressed once, whichever form it is in, as a click would press it.
class ButtonEnterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    menu = test::logInToDemo(fx, &error);
    ASSERT_NE(menu, nullptr) << qPrintable(error);
    fx.msgs().clear();
  }
  // Closes the forms while the fixture still exists; its members are destroyed only after
  // TearDown.
  void TearDown() override { fx.ctx().forms().closeAll(); }

  // The window of `w` made the active one, as the window manager does
  // when the user brings it up.
  static bool activate(QWidget* w) {
    w->window()->raise();
    w->window()->activateWindow();
    // Qt gives keyboard focus to a widget only in the active window, so without this focusWidget()
    // would not return the button. A false result makes most rows return null, which stops the
    // test at that row.
    QApplication::setActiveWindow(w->window());
    const bool ok = QTest::qWaitForWindowActive(w->window());
    return ok;
  }

  test::AppFixture fx;
  main* menu = nullptr;
};

TEST_F(ButtonEnterTest, ReturnOnAFocusedButtonPressesItOnce) {
  FormRegistry& forms = fx.ctx().forms();
  struct Row {
    const char* name;
    // Opens the window and brings the focus to the button, as the clerk does.
    std::function<QPushButton*()> reach;
    // What the one press did.
    std::function<void()> pressed;
  };
  // Declared outside the table because both functions of the last row use them. The QPointer turns
  // null by itself when the box is deleted on closing.
  QPointer<QMessageBox> box;
  QList<int> boxAnswers;
  const Row rows[] = {
      {"log-in, Tab from the password to \"Accedi\"",
       [&]() -> QPushButton* {
         auto* login = forms.findAs<com02>(QStringLiteral("com02"));
         EXPECT_NE(login, nullptr);
         if (!login) return nullptr;
         EXPECT_TRUE(login->isVisible());
         if (!activate(login)) return nullptr;
         login->passw->setFocus();
         login->passw->clear();
         QTest::keyClicks(login->passw, QStringLiteral("sbagliata"));
         QTest::keyClick(login->passw, Qt::Key_Tab);
         // The focus is not set here: the loop's focus check proves that Tab really led to this
         // button. The grid and message box rows work the same way.
         return login->Command4;
       },
       [&] { EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgWrongPassword}); }},
      {"customer card, \"Sedi\"",
       [&]() -> QPushButton* {
         // Chooses the customer before the card is shown, since the card is opened by name alone.
         fx.ws().clisel = 1;
         auto* card = dynamic_cast<cli05*>(forms.show(QStringLiteral("cli05")));
         if (!card || !activate(card)) return nullptr;
         card->Command1->setFocus();
         return card->Command1;
       },
       [&] { EXPECT_TRUE(forms.isOpen(QStringLiteral("sed02"))); }},
      {"whole inventory, \"Ricalcola Totali\"",
       [&]() -> QPushButton* {
         const stock::InventoryOpening opening{.key = {fx.ws().codsoc, fx.ws().annolav, 2, QStringLiteral("IV")},
                                               .kind = &stock::kWholeInventory,
                                               .type = QStringLiteral("INVENTARIO")};
         auto* entry = forms.show<stock::InventoryEntryForm>(QStringLiteral("inv02a"), opening);
         if (!entry || !activate(entry)) return nullptr;
         // Emptied, so that only the recount can show the total again.
         entry->totalew->clear();
         entry->Command1->setFocus();
         return entry->Command1;
       },
       [&] {
         auto* entry = forms.findAs<stock::InventoryEntryForm>(QStringLiteral("inv02a"));
         ASSERT_NE(entry, nullptr);
         // The box was emptied beforehand, so this total, written with a decimal comma, shows that
         // the recount ran.
         EXPECT_EQ(entry->totalew->text(), QStringLiteral("76,75"));
       }},
      {"company list, Tab from the grid to \"Nuovo\"",
       [&]() -> QPushButton* {
         auto* list = dynamic_cast<ute08*>(forms.show(QStringLiteral("ute08")));
         if (!list || !activate(list)) return nullptr;
         list->flex1->setFocus();
         // Tab leaves the grid for the button after it, not its next cell.
         QTest::keyClick(list->flex1, Qt::Key_Tab);
         return list->command2;
       },
       [&] { EXPECT_TRUE(forms.isOpen(QStringLiteral("ute07"))); }},
      {"message box, Tab from the proposed \"Sì\" to \"No\"",
       [&]() -> QPushButton* {
         box = new QMessageBox(QMessageBox::Question, QString(), QStringLiteral("Cancello il documento ?"),
                               QMessageBox::Yes | QMessageBox::No);
         box->setAttribute(Qt::WA_DeleteOnClose);
         box->setDefaultButton(QMessageBox::Yes);
         QObject::connect(box, &QMessageBox::finished, [&boxAnswers](int answer) { boxAnswers << answer; });
         // Shows the box and returns at once; exec() would wait here for an answer, and the key
         // press comes later, from the loop.
         box->open();
         if (!activate(box)) return nullptr;
         QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         return qobject_cast<QPushButton*>(box->button(QMessageBox::No));
       },
       [&] {
         EXPECT_EQ(boxAnswers, QList<int>{QMessageBox::No});
         // With WA_DeleteOnClose the deletion may come later than the closing, so a box that is
         // hidden but not yet deleted also passes.
         EXPECT_TRUE(box.isNull() || !box->isVisible());
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    fx.msgs().clear();
    QPushButton* button = row.reach();
    ASSERT_NE(button, nullptr);
    // Handles pending focus and activation events, so the next check sees where the focus has
    // settled.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), button);
    int clicks = 0;
    // Connected after the focus has been moved, so only clicks caused by Return are counted.
    const QMetaObject::Connection counted = QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(button, Qt::Key_Return);
    // Runs before the counter is disconnected, so a second click that arrives through the event
    // queue is counted as well.
    QCoreApplication::processEvents();
    // Uses the connection handle because the button may already be gone with its box. The lambda
    // refers to the local counter, so it must not outlive this pass.
    QObject::disconnect(counted);
    EXPECT_EQ(clicks, 1);
    row.pressed();
  }
}

}  // namespace
}  // namespace orva
