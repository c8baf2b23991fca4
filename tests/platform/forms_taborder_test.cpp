#include "platform/forms/TabOrder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

namespace orva {
namespace {

template <class W>
W* tabOrderNamed(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// A window whose widgets are built in another order than they are laid
// out, as when a base class builds its part before the form adds its own:
// the button and the frame first, the name box last.
struct ScrambledWindow {
  QWidget window;
  QPushButton* save = tabOrderNamed(new QPushButton(&window), "save");
  QGroupBox* frame = new QGroupBox(&window);
  QLineEdit* bank = tabOrderNamed(new QLineEdit(frame), "bank");
  QLineEdit* city = tabOrderNamed(new QLineEdit(&window), "city");
  QLineEdit* street = tabOrderNamed(new QLineEdit(&window), "street");
  QLineEdit* name = tabOrderNamed(new QLineEdit(&window), "name");

  ScrambledWindow() {
    (new QHBoxLayout(frame))->addWidget(bank);
    auto* grid = new QGridLayout;
    // Added out of order: the grid's rows and columns decide.
    grid->addWidget(city, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Città"), &window), 1, 0);
    grid->addWidget(street, 0, 1);
    grid->addWidget(name, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(save);
    auto* layout = new QVBoxLayout(&window);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addLayout(buttons);
  }

  // The names of the widgets Tab visits from the one that has the focus
  // once the window is active, round to it.
  QStringList tabbed() {
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    QStringList names;
    QWidget* first = QApplication::focusWidget();
    for (QWidget* at = first; at && names.size() < 10;) {
      names << at->objectName();
      QTest::keyClick(at, Qt::Key_Tab);
      at = QApplication::focusWidget();
      if (at == first) break;
    }
    return names;
  }
};

TEST(TabInLayoutOrder, TabFollowsTheLayoutAndStartsAtItsFirstWidget) {
  ScrambledWindow w;
  tabInLayoutOrder(w.window);
  EXPECT_EQ(w.tabbed(), QStringList({"name", "street", "city", "bank", "save"}));
}

TEST(TabInLayoutOrder, AFocusGivenBeforeStays) {
  ScrambledWindow w;
  w.city->setFocus();
  tabInLayoutOrder(w.window);
  EXPECT_EQ(w.tabbed(), QStringList({"city", "bank", "save", "name", "street"}));
}

}  // namespace
}  // namespace orva
