#pragma once

#include <QString>

namespace orva {
class main;
namespace test {
class AppFixture;

// The demo installation as of 14 March 2012 (password "demo") at `root`,
// a copy of the one made once per test program. False with `error` saying
// why when it cannot be made.
bool makeDemoAt(const QString& root, QString* error = nullptr);

// The demo installation made at the fixture's root and the demo operator
// logged in through the log-in window, as a user starts the program: every
// form registered, the main menu open on "ORVA DEMO S.R.L." and the year
// 2012. Returns the menu, or null with `error` saying which step failed.
main* logInToDemo(AppFixture& fx, QString* error = nullptr);

}  // namespace test
}  // namespace orva
