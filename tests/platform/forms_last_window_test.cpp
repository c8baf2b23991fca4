/*
 * Runs LastWindowQuit through a table of window sequences and counts the calls of its callback:
 * one is expected when a case leaves no window shown, none otherwise. Each case has its own
 * windows and its own watch.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "platform/forms/LastWindowQuit.h"

namespace orva {
namespace {

// The program's end with its last window, however that window went.
TEST(LastWindowQuitTest, TheRunEndsOnceNoWindowIsShownAndNotBefore) {
  ASSERT_FALSE(LastWindowQuit::anyWindowShown()) << "a window of another test is still shown";
  struct Case {
    const char* what;
    bool ends;
    void (*act)(QWidget& menu, QWidget& login, QDialog& box);
  };
  const Case cases[] = {
      {"every window closed", true,
       [](QWidget& menu, QWidget& login, QDialog&) {
         menu.close();
         login.close();
       }},
      // The toolkit alone would keep the run alive here.
      {"the last window hidden, as an answered dialog hides", true,
       [](QWidget& menu, QWidget& login, QDialog& box) {
         menu.close();
         box.show();
         login.close();
         box.hide();
       }},
      {"a window still shown", false, [](QWidget& menu, QWidget&, QDialog&) { menu.close(); }},
      {"a window closed and shown again at once", false,
       [](QWidget& menu, QWidget& login, QDialog&) {
         login.close();
         menu.close();
         menu.show();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget menu, login;
    QDialog box;
    menu.show();
    login.show();
    int quits = 0;
    // Created once both windows are up and, as the last local, destroyed before them, so the
    // windows' own teardown is not counted.
    const LastWindowQuit watch([&quits] { ++quits; });
    c.act(menu, login, box);
    // The count is read after the pending events have run; by then the last case has its menu
    // shown again.
    QCoreApplication::processEvents();
    EXPECT_EQ(quits, c.ends ? 1 : 0);
  }
}

}  // namespace
}  // namespace orva
