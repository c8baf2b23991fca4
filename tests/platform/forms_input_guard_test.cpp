/*
 * Sends the same mouse and key events while an InputGuard lives and after it has gone, and
 * compares click counts and text. Only the button handed to the guard may react during its life; a
 * second button in the same window and a line edit in another must not.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/forms/InputGuard.h"

namespace orva {
namespace {

TEST(InputGuardTest, OnlyTheNamedWidgetsTakeInputWhileTheGuardLasts) {
  QWidget running;
  auto* layout = new QVBoxLayout(&running);
  auto* cancel = new QPushButton(QStringLiteral("Annulla"), &running);
  auto* start = new QPushButton(QStringLiteral("Crea Fatture"), &running);
  layout->addWidget(cancel);
  layout->addWidget(start);
  QLineEdit other;  // a box of another window
  running.show();
  other.show();
  int cancels = 0, starts = 0;
  QObject::connect(cancel, &QPushButton::clicked, [&] { ++cancels; });
  QObject::connect(start, &QPushButton::clicked, [&] { ++starts; });
  {
    // The guard works until the inner block closes, so what it holds back must be checked inside.
    InputGuard guard({cancel});
    QTest::mouseClick(start, Qt::LeftButton);
    QTest::keyClicks(&other, QStringLiteral("abc"));
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(other.text(), "");
    EXPECT_EQ(cancels, 1);
    // Closing another window is held back too.
    other.close();
    EXPECT_TRUE(other.isVisible());
  }
  // Once the guard is gone, input reaches everything again.
  QTest::mouseClick(start, Qt::LeftButton);
  QTest::keyClicks(&other, QStringLiteral("abc"));
  // One, not two: the click made under the guard was dropped, not kept for later.
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(other.text(), "abc");
}

}  // namespace
}  // namespace orva
