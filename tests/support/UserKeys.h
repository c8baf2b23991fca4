#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace orva::test {

// A key pressed as the user does: its window made the active one, the
// focus on `field`, then the key through the application's own delivery,
// so that what the toolkit does with the key (grids, buttons, shortcuts)
// happens as on screen.
inline void keyAsUser(QWidget* field, int key) {
  QWidget* window = field->window();
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  field->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key(key));
}

}  // namespace orva::test
