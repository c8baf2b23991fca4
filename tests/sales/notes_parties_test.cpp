/*
 * Checks the look-ups that turn the codes on a delivery note's header into names and defaults:
 * customer, customer site, price list and carrier. The tests add rows where the base fixture has
 * none, call the readers and expect an empty result for a code that is not found.
 */
#include "sales/deliverynotes/NoteParties.h"

#include "sales/notes_fixture.h"

namespace orva::sales {
namespace {

class NotePartiesTest : public test::NotesFixture {};

TEST_F(NotePartiesTest, CustomerSiteAndListAsTheHeaderShowsThem) {
  addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}, {"indirizzo", "VIA PO 3"},
                  {"codclicli", 2201}});
  addRow("sedi", {{"codcliente", 5}, {"codsed", 3}, {"desede", "NEGOZIO"}, {"codclicli", QVariant()}});
  const auto customer = readNoteCustomer(data, 5);
  ASSERT_TRUE(customer);
  EXPECT_EQ(customer->name, "ROSSI SNC");
  EXPECT_EQ(customer->priceList, "01");
  EXPECT_EQ(customer->agent, 2);
  EXPECT_EQ(customer->payment, 3);
  EXPECT_EQ(customer->payment2, 4);
  EXPECT_EQ(customer->discount, 5);
  EXPECT_FALSE(readNoteCustomer(data, 99));
  // The site's customer code is stored as the number 2201 and read as text, which lets a Null come
  // back as an empty string.
  EXPECT_EQ(readNoteSite(data, 5, 2)->customerCode, "2201");
  EXPECT_EQ(readNoteSite(data, 5, 3)->customerCode, "");  // Null
  EXPECT_FALSE(readNoteSite(data, 6, 2));                  // another customer's site number
  EXPECT_EQ(readPriceListName(data, "01"), "LISTINO BASE");
  EXPECT_FALSE(readPriceListName(data, "02"));
}

TEST_F(NotePartiesTest, TheCarrierBoxKnowsCarriersAndTheAgentsItsLookUpOffers) {
  // Code 4 is put in both tables to show which one is asked first; code 7 exists only among the
  // agents and 9 in neither.
  addRow("trasportatori", {{"codtra", 4}, {"dsctraspo", "TRASPORTI VELOCI"}});
  addRow("agenti", {{"codage", 4}, {"dscagente", "NON QUESTO"}});
  addRow("agenti", {{"codage", 7}, {"dscagente", "FERRARI LUCA"}});
  EXPECT_EQ(readCarrierName(data, 4), "TRASPORTI VELOCI");  // the carrier wins
  EXPECT_EQ(readCarrierName(data, 7), "FERRARI LUCA");
  EXPECT_FALSE(readCarrierName(data, 9));
}

}  // namespace
}  // namespace orva::sales
