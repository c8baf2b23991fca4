/*
 * Checks what ItemHandOff writes into a caller's boxes and into the registers once an item is
 * chosen. Nearly all tests skip the look-up window: they open a BoxCaller, put item and EAN code
 * into fx.ws() and call dear() through choose(). The values come from the working list named by
 * lisatt, from the item master, from the customer's last prices and from the customer's own
 * discount, and the table of cascade cases fixes which source wins for which form. Since
 * `received` is compared as a list, the order of the writes is checked too.
 */
#include "master/lookup/CallerRegister.h"
#include "items/lookup/ItemHandOff.h"
#include "lookup_fixture.h"

namespace orva {
namespace {

using test::BoxCaller;
using test::padded;

// The item master, the working list "01", customer 7 and the last prices.
class ItemHandOffTest : public test::ItemLookupTest {
 protected:
  // A1 differs between its two sources in description, VAT code, unit and price, so a result shows
  // where it came from: LISTINO, 10, PZ and 2,4 from the list, ANAGRAFICA, 04 and KG from the
  // master. B2 is in list 02, which is not the working list.
  void SetUp() override {
    ItemLookupTest::SetUp();
    addItem("A1", "MELE GOLDEN ANAGRAFICA", "04", "KG", 12.5, 1.25);
    // The stock is null here, and an order for B2 receives no giacw at all, whereas A1 gives
    // "12,5".
    addItem("B2", "PERE WILLIAMS", "22", "NR", QVariant(), 0.8);
    // After the description come list price, promotion discount, VAT code and unit.
    addListRow("01", "A1", "MELE GOLDEN LISTINO", 2.4, 10, "10", "PZ");
    addListRow("02", "B2", "PERE ALTRO LISTINO", 9, 0, "10", "PZ");
    addBarcode("8001234567895", "A1", "MELE GOLDEN", "FRUTTA SPA", "B", "ROSSO", "M");
    fx.ws().lisatt = "01";
    fx.ws().clisel = 7;
  }

  // Kept out of SetUp because the discount varies by test. The code 7 must match the clisel set
  // above.
  void customer(int discount) {
    test::NewCustomer c;
    c.code = 7;
    c.name = "BAR CENTRALE";
    c.discount = discount;
    test::addCustomer(*data, c);
  }

  // Callers must be opened before this runs, because the registered ones are read from fx.ws() at
  // the moment of the call. The result is false when the EAN code is unknown; an unknown item code
  // without an EAN code still gives true.
  bool choose(const QString& item, const QString& ean = {}) {
    fx.ws().artsel = item;
    fx.ws().eansel = ean;
    return items::ItemHandOff(fx.ctx(), answeredCallers(fx.ws(), {})).dear();
  }
};

// The look-up proposes the price and discount of the document it was
// opened for: its customer's last price, whatever customer, list or
// document type another window names in the registers before the choice.
TEST_F(ItemHandOffTest, TheChoiceIsPricedForTheDocumentTheLookUpWasOpenedFor) {
  customer(5);
  // The arguments are company, customer, item, price and discount. Customer 8's 60 would be plain
  // to see if the wrong row were read.
  addLastPrice(1, 7, "A1", 2.2, 3);
  addLastPrice(1, 8, "A1", 60, 60);
  BoxCaller* invoice = openCaller(QStringLiteral("fat02"), callerEntry::fat02, test::kDocumentBoxes);
  invoice->box("scow")->setText(QStringLiteral("9"));
  // What the invoice put into the registers for its look-up.
  fx.ws().clisel = 7;
  // These registers must be set before openLookupFor, since the look-up keeps to the values they
  // hold at that moment.
  fx.ws().lisatt = "01";
  fx.ws().salvatt = 1;
  openLookupFor(fx.ctx().forms(), fx.ws(), callerEntry::fat02, QStringLiteral("Art14"),
                ItemLookupOpening{QStringLiteral("A1"), QString(), QString()});
  auto* lookup = fx.ctx().forms().findAs<items::Art14>(QStringLiteral("Art14"));
  ASSERT_NE(lookup, nullptr);
  // Another window meanwhile: another customer, list and document type.
  fx.ws().clisel = 8;
  // List 02 has no row for A1, so reading the registers again at the choice would lose the
  // description, price and VAT code of list 01.
  fx.ws().lisatt = "02";
  fx.ws().salvatt = 0;
  // Chooses the first grid row, A1 with its barcode. The typed discount 9 gives way to the last
  // discount 3, and the customer's own 5 is not used.
  lookup->choose(0);
  // The list row of 01 and customer 7's last price and discount.
  EXPECT_EQ(invoice->received, (QStringList{"Eanw=8001234567895", "codarw=" + padded("A1"), "descrw=MELE GOLDEN LISTINO",
                                            "prezzow=2,2", "scow=3", "ivaw=10", "umw=PZ", "Statow=V"}));
}

// ---- the price and discount cascade ---------------------------------------

enum class Last { None, Zero, Present, NullDiscount, PriceZeroDiscount3 };

// One row of the table: the state before the choice and the exact writes it must cause. Decimals
// are written with a comma, so 2.2 is expected as "2,2".
struct Cascade {
  const char* name;
  const char* form;
  int entry;
  const char* item;        // A1 is in the working list, B2 is not, Z9 is nowhere
  // A zero price and a null discount are separate cases because they fall back differently. With
  // price 0 and discount 3 an order takes the list price 2,4 but keeps the 3; with price 2.2 and a
  // null discount it takes 2,2 and the promotion's 10.
  Last last;
  // Matters for an invoice whose item is not in the working list. With 1 the last price and
  // discount are written (2,2 and 3, or 0 and 0 without a row), even for the unknown Z9; with 0 B2
  // gets price 0 and no discount. A delivery note for B2 gets price 0 even with 1.
  int salvatt;
  // Reaches the customer order alone, and there it ranks below a last discount and above a typed
  // one. Zero counts as none. The invoice cases use 5 and never receive it.
  int customerDiscount;
  // For an order without other discounts an empty box takes the promotion's 10, while a typed 7
  // stays and nothing is written to the box.
  const char* scowBefore;  // what the discount box holds when the look-up opens
  QStringList written;     // box=value, in the order they arrive
};

class PriceCascade : public ItemHandOffTest, public ::testing::WithParamInterface<Cascade> {};

// Prepares customer, last price and caller before the choice, then compares the complete list of
// writes. An extra write therefore fails a case just as a missing one does.
TEST_P(PriceCascade, WritesTheCallersBoxes) {
  const Cascade& c = GetParam();
  customer(c.customerDiscount);
  const QString item = QString::fromLatin1(c.item);
  switch (c.last) {
    case Last::None: break;
    case Last::Zero: addLastPrice(1, 7, item, 0, 0); break;
    case Last::Present: addLastPrice(1, 7, item, 2.2, 3); break;
    case Last::NullDiscount: addLastPrice(1, 7, item, 2.2, QVariant()); break;
    case Last::PriceZeroDiscount3: addLastPrice(1, 7, item, 0, 3); break;
  }
  // Another company's and another customer's rows are never read.
  addLastPrice(2, 7, item, 50, 50);
  addLastPrice(1, 8, item, 60, 60);
  fx.ws().salvatt = c.salvatt;
  // The two range forms in the table get the boxes of a range, the others those of a document
  // line.
  BoxCaller* caller = openCaller(QString::fromLatin1(c.form), c.entry,
                                 c.entry == callerEntry::FIL01 || c.entry == callerEntry::sta13 ? test::kRangeBoxes
                                                                                              : test::kDocumentBoxes);
  // Range forms have no discount box, hence the check. Text set by the test itself does not appear
  // in `received`.
  if (caller->box("scow")) caller->box("scow")->setText(QString::fromLatin1(c.scowBefore));

  // True is expected for every row, Z9 included, because no EAN code is given.
  ASSERT_TRUE(choose(item));
  EXPECT_EQ(caller->received, c.written) << c.name;
}

// The lists below use these strings, so they must stay first: objects at namespace scope are
// initialized from top to bottom within a file.
const QString kA1 = "codarw=" + padded("A1");
const QString kB2 = "codarw=" + padded("B2");
// A line from the list is put together as this start, then price and discount as the case demands,
// then kListVatUnit.
const QStringList kA1FromList{kA1, "descrw=MELE GOLDEN LISTINO"};
// A document line from the master carries price 0, not B2's cost of 0.8. The cost is proposed to
// the inventory form, as "0,8".
const QStringList kB2FromMaster{kB2, "descrw=PERE WILLIAMS", "prezzow=0", "ivaw=22", "umw=NR"};
const QStringList kListVatUnit{"ivaw=10", "umw=PZ"};

// For an order the price is the last one unless it is zero or absent, then the list price. The
// discount runs through last discount, customer discount, typed text and promotion. With last
// price 0/0 and a customer discount of 5, the result is 2,4 and 5; with no last price, no customer
// discount and an empty box, it is 2,4 and 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceCascade,
    ::testing::Values(
        // Customer order, item in the list: stock first, then the line.
        Cascade{"OrderLastPrice", "ven02", 1, "A1", Last::Present, 0, 0, "",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,2", "scow=3"} + kListVatUnit},
        Cascade{"OrderLastPriceNullDiscountKeepsPromotion", "ven02", 1, "A1", Last::NullDiscount, 0, 5, "",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,2", "scow=10"} + kListVatUnit},
        Cascade{"OrderZeroLastPriceCustomerDiscount", "ven02", 1, "A1", Last::Zero, 0, 5, "",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,4", "scow=5"} + kListVatUnit},
        Cascade{"OrderNoLastPriceCustomerDiscountOverTypedDiscount", "ven02", 1, "A1", Last::None, 0, 5, "7",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,4", "scow=5"} + kListVatUnit},
        Cascade{"OrderNoLastPriceKeepsTypedDiscount", "ven02", 1, "A1", Last::None, 0, 0, "7",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,4"} + kListVatUnit},
        Cascade{"OrderEmptyDiscountTakesPromotion", "ven02", 1, "A1", Last::None, 0, 0, "",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,4", "scow=10"} + kListVatUnit},
        Cascade{"OrderLastDiscountBeatsCustomerDiscount", "ven02", 1, "A1", Last::PriceZeroDiscount3, 0, 5, "",
                QStringList{"giacw=12,5"} + kA1FromList + QStringList{"prezzow=2,4", "scow=3"} + kListVatUnit},
        Cascade{"OrderNotInList", "ven02", 1, "B2", Last::Present, 1, 5, "", kB2FromMaster},
        // Delivery note: the last price when not zero, else the list price.
        Cascade{"DeliveryLastPrice", "bol04", 2, "A1", Last::Present, 0, 5, "",
                kA1FromList + QStringList{"prezzow=2,2"} + kListVatUnit},
        Cascade{"DeliveryZeroLastPrice", "bol04", 2, "A1", Last::Zero, 0, 5, "",
                kA1FromList + QStringList{"prezzow=2,4"} + kListVatUnit},
        Cascade{"DeliveryNotInList", "bol04", 2, "B2", Last::Present, 1, 5, "", kB2FromMaster},
        // Invoice: the last discount too, and the line kind.
        Cascade{"InvoiceLastPrice", "fat02", 3, "A1", Last::Present, 0, 5, "9",
                kA1FromList + QStringList{"prezzow=2,2", "scow=3"} + kListVatUnit + QStringList{"Statow=V"}},
        Cascade{"InvoiceNoLastPrice", "fat02", 3, "A1", Last::None, 0, 5, "9",
                kA1FromList + QStringList{"prezzow=2,4"} + kListVatUnit + QStringList{"Statow=V"}},
        Cascade{"InvoiceNotInListNoLastPrices", "fat02", 3, "B2", Last::Present, 0, 5, "9",
                kB2FromMaster + QStringList{"Statow=V"}},
        Cascade{"InvoiceNotInListKeepsLastPrices", "fat02", 3, "B2", Last::Present, 1, 5, "9",
                QStringList{kB2, "descrw=PERE WILLIAMS", "prezzow=2,2", "scow=3", "ivaw=22", "umw=NR", "Statow=V"}},
        Cascade{"InvoiceNotInListKeepsLastPricesNoRow", "fat02", 3, "B2", Last::None, 1, 5, "9",
                QStringList{kB2, "descrw=PERE WILLIAMS", "prezzow=0", "scow=0", "ivaw=22", "umw=NR", "Statow=V"}},
        Cascade{"InvoiceUnknownItemKeepsLastPrices", "fat02", 3, "Z9", Last::Present, 1, 5, "9",
                QStringList{"prezzow=2,2", "scow=3"}},
        Cascade{"InvoiceUnknownItem", "fat02", 3, "Z9", Last::Present, 0, 5, "9", QStringList{}},
        // Credit note and return: the list price, whatever the last price.
        Cascade{"CreditNoteListPrice", "fat04", 5, "A1", Last::Present, 1, 5, "",
                kA1FromList + QStringList{"prezzow=2,4"} + kListVatUnit},
        Cascade{"ReturnListPrice", "fat07", 13, "A1", Last::Present, 1, 5, "",
                kA1FromList + QStringList{"prezzow=2,4"} + kListVatUnit},
        Cascade{"ReturnNotInList", "fat07", 13, "B2", Last::Present, 1, 5, "", kB2FromMaster},
        // Inventory: the item master with its final cost, in the list or not.
        Cascade{"InventoryInList", "inv02", 17, "A1", Last::Present, 1, 5, "",
                QStringList{kA1, "descrw=MELE GOLDEN ANAGRAFICA", "prezzow=1,25", "ivaw=04", "umw=KG"}},
        Cascade{"InventoryNotInList", "inv02a", 17, "B2", Last::Present, 1, 5, "",
                QStringList{kB2, "descrw=PERE WILLIAMS", "prezzow=0,8", "ivaw=22", "umw=NR"}},
        // Counter sale: the description only.
        Cascade{"CounterSaleInList", "ven07", 31, "A1", Last::Present, 1, 5, "",
                QStringList{"descrw=MELE GOLDEN LISTINO"}},
        Cascade{"CounterSaleNotInList", "ven07", 31, "B2", Last::Present, 1, 5, "",
                QStringList{"descrw=PERE WILLIAMS"}},
        // Range forms: the lower bound.
        Cascade{"RangeInList", "FIL01", 4, "A1", Last::Present, 1, 5, "",
                QStringList{"codar1w=" + padded("A1"), "desar1w=MELE GOLDEN LISTINO"}},
        Cascade{"RangeNotInList", "sta13", 42, "B2", Last::Present, 1, 5, "",
                QStringList{"codar1w=" + padded("B2"), "desar1w=PERE WILLIAMS"}},
        Cascade{"RangeInListCarrierStock", "sta13", 42, "A1", Last::Present, 1, 5, "",
                QStringList{"codar1w=" + padded("A1"), "desar1w=MELE GOLDEN LISTINO"}}),
    [](const ::testing::TestParamInfo<Cascade>& info) { return std::string(info.param.name); });

// ---- the working list ------------------------------------------------------

TEST_F(ItemHandOffTest, WithoutAWorkingListEveryItemComesFromTheMaster) {
  // Blanks mean that no list is active. A1 then comes with price 0 although a last price of 2.2
  // exists, and the stock is written after the line, not before it as for an item of the list.
  fx.ws().lisatt = "  ";
  addLastPrice(1, 7, "A1", 2.2, 3);
  BoxCaller* order = openCaller("ven02", callerEntry::ven02, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1"));
  EXPECT_EQ(order->received, (QStringList{"codarw=" + padded("A1"), "descrw=MELE GOLDEN ANAGRAFICA", "prezzow=0",
                                          "ivaw=04", "umw=KG", "giacw=12,5"}));
}

// B2 costs 9 in list 02, but with list 01 active it arrives from the master with price 0.
TEST_F(ItemHandOffTest, ItemOfAnotherListIsNotInTheWorkingList) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  ASSERT_TRUE(choose("B2"));
  EXPECT_EQ(note->text("descrw"), "PERE WILLIAMS");
  EXPECT_EQ(note->text("prezzow"), "0");
}

// The customer's own discount reaches the order whether or not an EAN code
// was chosen.
TEST_F(ItemHandOffTest, CustomerDiscountWithAndWithoutEanCode) {
  customer(5);
  for (const QString ean : {QString(), QStringLiteral("8001234567895")}) {
    BoxCaller* order = openCaller("ven02", callerEntry::ven02, test::kDocumentBoxes);
    // The typed 7 has to give way to the customer's 5 in both passes.
    order->box("scow")->setText("7");
    ASSERT_TRUE(choose("A1", ean));
    EXPECT_EQ(order->text("scow"), "5") << ean.toStdString();
    // Closed so that the next pass starts with a fresh order and not with the 5 just written.
    order->close();
  }
}

// ---- the EAN code ----------------------------------------------------------

TEST_F(ItemHandOffTest, ChosenEanCodeGivesItsItemModelAndSize) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1", "8001234567895"));
  EXPECT_EQ(note->received.first(), "Eanw=8001234567895");
  EXPECT_EQ(note->text("codarw"), padded("A1"));
  EXPECT_EQ(fx.ws().artsel, padded("A1"));
  // Colour and size are padded to their register widths of 15 and 3 characters.
  EXPECT_EQ(fx.ws().colsel, QString("ROSSO").leftJustified(15));
  EXPECT_EQ(fx.ws().tagsel, "M  ");
}

TEST_F(ItemHandOffTest, NoEanCodeKeepsTheEarlierVariant) {
  fx.ws().colsel = "BLU";
  fx.ws().tagsel = "XL";
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  // Thirteen blanks, the form an empty EAN register takes, count as no EAN code: no Eanw is
  // written and the earlier colour and size stay.
  ASSERT_TRUE(choose("A1", "             "));
  EXPECT_FALSE(note->received.join(' ').contains("Eanw"));
  EXPECT_EQ(fx.ws().colsel.trimmed(), "BLU");
  EXPECT_EQ(fx.ws().tagsel.trimmed(), "XL");
}

TEST_F(ItemHandOffTest, UnknownEanCodeHandsNothingOver) {
  fx.ws().colsel = "BLU";
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  // An unknown EAN code stops the hand-off although A1 itself exists. The item register keeps what
  // choose() put there, and the variant is not touched.
  EXPECT_FALSE(choose("A1", "8009999999990"));
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Articolo inesistente ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(note->received.isEmpty());
  EXPECT_EQ(fx.ws().artsel, padded("A1"));
  EXPECT_EQ(fx.ws().colsel.trimmed(), "BLU");
}

// An EAN code of another item than the grid row's: the list row of the
// grid's item is not taken for the EAN code's item.
TEST_F(ItemHandOffTest, EanCodeOfAnotherItemIsHandedFromTheMaster) {
  addBarcode("8000000000017", "B2", "PERE");
  // Gives B2 a price of 3 in the working list, so the 0 expected below proves that this row is not
  // used.
  addListRow("01", "B2", "PERE LISTINO", 3, 0, "10", "PZ");
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1", "8000000000017"));
  EXPECT_EQ(note->text("codarw"), padded("B2"));
  EXPECT_EQ(note->text("descrw"), "PERE WILLIAMS");
  EXPECT_EQ(note->text("prezzow"), "0");
}

// The inventory gets the item without its EAN code. The counter sale gets the EAN code and the
// description but no item code.
TEST_F(ItemHandOffTest, EanCodeGoesToTheDocumentLinesOnly) {
  BoxCaller* inventory = openCaller("inv02", callerEntry::inv02, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1", "8001234567895"));
  EXPECT_EQ(inventory->text("Eanw"), "");
  EXPECT_EQ(inventory->text("codarw"), padded("A1"));
  // The inventory is still open; the counter sale takes the next choice because it registered
  // later.
  BoxCaller* counter = openCaller("ven07", callerEntry::ven07, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1", "8001234567895"));
  EXPECT_EQ(counter->received, (QStringList{"Eanw=8001234567895", "descrw=MELE GOLDEN LISTINO"}));
}

// ---- the blank code box ------------------------------------------------------

TEST_F(ItemHandOffTest, CodeStartingWithABlankFillsOnlyABlankCodeBox) {
  addItem(" C3", "CODICE CON SPAZIO", "04", "PZ", 1, 0);
  // This row would give price 5 and VAT code 10 if the working list were consulted for such a
  // code.
  addListRow("01", " C3", "NON LETTO", 5, 0, "10", "PZ");
  BoxCaller* invoice = openCaller("fat02", callerEntry::fat02, test::kDocumentBoxes);
  // The box must hold a full width of blanks, which is not the same as being empty.
  invoice->box("codarw")->setText(test::padded(""));
  // Keeps last prices for an item outside the list. There is none for this item, hence price 0 and
  // discount 0. No line kind is written on this path.
  fx.ws().salvatt = 1;
  ASSERT_TRUE(choose(" C3"));
  EXPECT_EQ(invoice->received, (QStringList{"codarw=" + padded(" C3"), "descrw=CODICE CON SPAZIO", "prezzow=0",
                                            "scow=0", "ivaw=04", "umw=PZ"}));

  // An empty box, or one holding any other text, is left alone.
  for (const QString before : {QString(), QStringLiteral("X")}) {
    // Cleared so that the writes of the first choice do not hide a new one.
    invoice->received.clear();
    invoice->box("codarw")->setText(before);
    ASSERT_TRUE(choose(" C3"));
    EXPECT_TRUE(invoice->received.isEmpty()) << before.toStdString();
  }
}

// ---- several callers, closed callers ----------------------------------------

TEST_F(ItemHandOffTest, ClosedCallerReceivesNothingAndIsNotOpened) {
  // The form is gone but its registration was made. The choice still succeeds and sets item and
  // variant in the registers.
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  note->close();
  ASSERT_TRUE(choose("A1", "8001234567895"));
  EXPECT_FALSE(isOpen("bol04"));
  EXPECT_EQ(fx.ws().artsel, padded("A1"));
  EXPECT_EQ(fx.ws().colsel.trimmed(), "ROSSO");
}

TEST_F(ItemHandOffTest, LastFormToRegisterWins) {
  BoxCaller* range = openCaller("FIL01", callerEntry::FIL01, test::kRangeBoxes);
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  ASSERT_TRUE(choose("A1"));
  EXPECT_TRUE(range->received.isEmpty());
  EXPECT_EQ(note->text("codarw"), padded("A1"));
}

// The first form is opened with 0 and the second with the number of lis02. Both receive the item,
// so the entry stands for every open form that shares it and not just for the one that registered.
TEST_F(ItemHandOffTest, FormsSharingAnEntryAreEachServed) {
  BoxCaller* listing = openCaller("lis02", 0, test::kRangeBoxes);
  BoxCaller* second = openCaller("lis02a", callerEntry::lis02, test::kRangeBoxes);
  ASSERT_TRUE(choose("B2"));
  EXPECT_EQ(listing->text("codar1w"), padded("B2"));
  EXPECT_EQ(second->text("codar1w"), padded("B2"));
}

}  // namespace
}  // namespace orva
