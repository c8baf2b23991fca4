/*
 * Follows an account from the look-up back to the customer card: F3 in codw opens pco07, and
 * choosing a row closes it and fills the card's four account boxes.
 */
#include <QLineEdit>
#include <QTableView>

#include "customers_fixture.h"
#include "master/accounts/pco07.h"

namespace orva::test {
namespace {

using AccountLookupFromTheCustomerCard = CustomerCardTest;

TEST_F(AccountLookupFromTheCustomerCard, F3OpensTheLookUpAndTheChoiceFillsTheCounterAccount) {
  addGeneralSubAccount(*data, 1, 80, 1, 2, "MERCI C/VENDITE RISTORAZIONE");
  addGeneralSubAccount(*data, 2, 80, 1, 3, "ALTRA SOCIETA");
  cli05* card = openCard(0);
  ASSERT_NE(card, nullptr);
  card->pressKey(card->codw, Qt::Key_F3);
  auto* lookup = fx.ctx().forms().findAs<pco07>("pco07");
  ASSERT_NE(lookup, nullptr);
  ASSERT_EQ(lookup->flex1->model()->rowCount(), 1);  // the current company's only
  // Row 0 is account 80, 1, 2; the numbers must reach grdw, codw and sodw in that order.
  lookup->chooseRow(0);
  EXPECT_FALSE(isOpen("pco07"));
  EXPECT_EQ(card->grdw->text(), "80");
  EXPECT_EQ(card->codw->text(), "1");
  EXPECT_EQ(card->sodw->text(), "2");
  EXPECT_EQ(card->desdw->text(), "MERCI C/VENDITE RISTORAZIONE");
}

}  // namespace
}  // namespace orva::test
