/*
 * Drives the customers menu cli02 by clicking its buttons and watching which forms open and what
 * the shared workspace holds. The option buttons write their choice to tiposel, and the list form
 * finds it there when it is created. The tests build on CustomerCardTest, which registers the
 * forms and fills the lookup tables.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainMenuEntries.h"
#include "master/customers/cli02.h"
#include "customers_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

class CustomersMenuTest : public CustomerCardTest {
 protected:
  // The cast gives null if the form shown is not a cli02, so tests that use the pointer assert it
  // first.
  cli02* openMenu() { return dynamic_cast<cli02*>(fx.ctx().forms().show(QStringLiteral("cli02"))); }
};

TEST_F(CustomersMenuTest, MainMenuEntryAndToolbarOpenIt) {
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnuac"));
  EXPECT_TRUE(toolbarKeyAvailable(fx.ctx(), "cli"));
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "mnuac"));
  EXPECT_TRUE(isOpen("cli02"));
  // Closed in between, so that the second check can only pass if the toolbar key opened the menu
  // itself.
  fx.ctx().forms().close("cli02");
  runToolbarKey(fx.ctx(), "cli");
  EXPECT_TRUE(isOpen("cli02"));
}

TEST_F(CustomersMenuTest, OptionsChooseWhichCustomersTheListShows) {
  cli02* menu = openMenu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->windowTitle(), "Clienti");
  EXPECT_TRUE(menu->Option3->isChecked());
  EXPECT_EQ(fx.ws().tiposel, " ");

  struct Case {
    QRadioButton* option;
    const char* tiposel;
  };
  // Option3 is already checked on opening, so it comes last: that way each click changes the
  // selection.
  for (const Case& c : {Case{menu->Option2, "S"}, Case{menu->Option1, "A"}, Case{menu->Option3, " "}}) {
    test::click(c.option);
    EXPECT_EQ(fx.ws().tiposel, c.tiposel) << c.option->text().toStdString();
  }

  // Every opening starts again from "Tutti".
  test::click(menu->Option2);
  menu->close();
  menu = openMenu();
  EXPECT_TRUE(menu->Option3->isChecked());
  EXPECT_EQ(fx.ws().tiposel, " ");
}

TEST_F(CustomersMenuTest, ElencoClosesTheMenuAndOpensTheList) {
  QString tiposelAtLoad;
  // The factory runs when cli03 is created, so it records the tiposel in force at that moment. It
  // must be registered before the click on Command1.
  fx.ctx().forms().registerForm("cli03", [this, &tiposelAtLoad] {
    tiposelAtLoad = fx.ws().tiposel;
    return new CountingCustomerList(fx.ctx(), "cli03");
  });
  cli02* menu = openMenu();
  EXPECT_TRUE(menu->Command1->isEnabled());
  test::click(menu->Option2);
  test::click(menu->Command1);
  EXPECT_FALSE(isOpen("cli02"));
  EXPECT_TRUE(isOpen("cli03"));
  EXPECT_EQ(tiposelAtLoad, "S");
}

TEST_F(CustomersMenuTest, NuovoOpensANewCardAndKeepsTheMenu) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (12, 'ALFA')"));
  // Points the workspace at existing customer 12; the new card must still come up with code 13,
  // the highest plus one, and an empty name.
  fx.ws().clisel = 12;
  cli02* menu = openMenu();
  test::click(menu->Command2);
  EXPECT_TRUE(isOpen("cli02"));
  auto* card = fx.ctx().forms().findAs<cli05>("cli05");
  ASSERT_TRUE(card);
  EXPECT_EQ(card->codicew->text(), "13");
  EXPECT_EQ(card->desclw->text(), "");

  test::click(menu->Command3);
  EXPECT_FALSE(isOpen("cli02"));
}

}  // namespace
}  // namespace orva::test
