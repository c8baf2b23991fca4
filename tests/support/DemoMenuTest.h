#pragma once

#include <gtest/gtest.h>

#include "app/forms/main.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva::test {

// A test on the demo installation after the demo operator's log-in: the
// main menu open, no message shown yet.
class DemoMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    menu = logInToDemo(fx, &error);
    ASSERT_NE(menu, nullptr) << qPrintable(error);
    fx.msgs().clear();
  }

  AppFixture fx;
  main* menu = nullptr;
};

}  // namespace orva::test
