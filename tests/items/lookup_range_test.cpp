/*
 * Checks the choice made in the range look-up Art14b, which RangeItemHandOff passes on. Most tests
 * open a caller, pick a barcode in the real window and compare the caller's `received` list; two
 * call dear() directly to reach states the grid does not offer. Range forms get the upper bound,
 * codar2w and desar2w, while document forms get a whole line. The working list 01 is asked before
 * the item master.
 */
#include "master/lookup/CallerRegister.h"
#include "items/lookup/RangeItemHandOff.h"
#include "lookup_fixture.h"

namespace orva {
namespace {

using items::Art14b;
using test::BoxCaller;
using test::padded;

class RangeHandOffTest : public test::ItemLookupTest {
 protected:
  void SetUp() override {
    ItemLookupTest::SetUp();
    addItem("A1", "MELE GOLDEN ANAGRAFICA", "04", "KG", 3, 1);
    addItem("B2", "PERE WILLIAMS", "22", "NR", 3, 1);
    // The apostrophe in code and description checks that such an item can be looked up and handed
    // over like any other.
    addItem("L'1", "LIMONI D'AMALFI", "04", "KG", 3, 1);
    addListRow("01", "A1", "MELE GOLDEN LISTINO", 2.4, 10, "10", "PZ");
    addListRow("01", "L'1", "LIMONI LISTINO", 3.5, 0, "10", "KG");
    addBarcode("8001234567895", "A1", "MELE GOLDEN", "", "B", "GIALLE", "L");
    addBarcode("8001234567802", "A1", "MELE GOLDEN ROSSE", "", "A", "ROSSE", "M");
    // The barcode's description differs from the master's "PERE WILLIAMS", so a result shows which
    // of the two was used.
    addBarcode("8000000000017", "B2", "PERE (CODICE EAN)");
    // Z9 has a barcode but no item and no list row, so it can be chosen in the grid without being
    // found afterwards.
    addBarcode("8000000000024", "Z9", "ARTICOLO SCONOSCIUTO");
    addBarcode("8000000000031", "L'1", "LIMONI");
    fx.ws().lisatt = "01";
  }

  // Returns void because ASSERT_NE needs that. A failed assertion leaves this helper but not the
  // test that called it.
  void choose(const QString& ean) {
    Art14b* f = openLookup<Art14b>("Art14b", "");
    ASSERT_NE(f, nullptr);
    chooseEan(f, ean);
    EXPECT_FALSE(isOpen("Art14b"));
  }
};

// A1 is chosen by its second barcode. The line carries the list price 2,4 but no discount box,
// although the list row has a promotion of 10.
TEST_F(RangeHandOffTest, DocumentLineFromTheWorkingList) {
  BoxCaller* note = openCaller("bol04", callerEntry::bol04, test::kDocumentBoxes);
  addLastPrice(1, 0, "A1", 9, 9);  // the range look-up proposes no last price
  choose("8001234567802");
  EXPECT_EQ(note->received, (QStringList{"Eanw=8001234567802", "codarw=" + padded("A1"),
                                         "descrw=MELE GOLDEN LISTINO", "prezzow=2,4", "ivaw=10", "umw=PZ"}));
  // The working state names the item's first barcode, the variant the one
  // chosen.
  EXPECT_EQ(fx.ws().eansel, "8001234567895");
  EXPECT_EQ(fx.ws().colsel.trimmed(), "ROSSE");
  EXPECT_EQ(fx.ws().tagsel.trimmed(), "M");
  EXPECT_EQ(note->focusWidget(), note->box("quanw"));
}

// Unlike the choice in Art14, this one writes no Statow to the invoice. The price is 0 because B2
// is not in list 01.
TEST_F(RangeHandOffTest, DocumentLineFromTheItemMaster) {
  BoxCaller* invoice = openCaller("fat02", callerEntry::fat02, test::kDocumentBoxes);
  choose("8000000000017");
  EXPECT_EQ(invoice->received, (QStringList{"Eanw=8000000000017", "codarw=" + padded("B2"), "descrw=PERE WILLIAMS",
                                            "prezzow=0", "ivaw=22", "umw=NR"}));
  EXPECT_EQ(fx.ws().eansel, "8000000000017");
}

// `written` holds the exact writes in order; an empty list means that the caller must receive
// nothing.
TEST_F(RangeHandOffTest, UpperBoundOfTheRangeForms) {
  struct Case {
    const char* form;
    int entry;
    const char* ean;
    QStringList written;
  };
  const QList<Case> cases{
      {"FIL01", callerEntry::FIL01, "8000000000017", {"codar2w=" + padded("B2"), "desar2w=PERE WILLIAMS"}},
      {"FIL04", callerEntry::FIL04, "8001234567895", {"codar2w=" + padded("A1"), "desar2w=MELE GOLDEN LISTINO"}},
      {"lis02", callerEntry::lis02, "8000000000031", {"codar2w=" + padded("L'1"), "desar2w=LIMONI LISTINO"}},
      {"lis02a", callerEntry::lis02, "8000000000017", {"codar2w=" + padded("B2"), "desar2w=PERE WILLIAMS"}},
      {"sta03", callerEntry::sta03, "8000000000017", {"codar2w=" + padded("B2"), "desar2w=PERE WILLIAMS"}},
      // The carriers' stock form takes the grid's description of an item
      // that is not in the working list.
      {"sta13", callerEntry::sta13, "8000000000017", {"codar2w=" + padded("B2"), "desar2w=PERE (CODICE EAN)"}},
      {"sta13", callerEntry::sta13, "8001234567895", {"codar2w=" + padded("A1"), "desar2w=MELE GOLDEN LISTINO"}},
      // An item in neither the list nor the master is handed to nobody.
      {"FIL01", callerEntry::FIL01, "8000000000024", {}},
      // Forms the range look-up does not serve.
      {"inv02", callerEntry::inv02, "8000000000017", {}},
      {"ven07", callerEntry::ven07, "8000000000017", {}},
  };
  for (const Case& c : cases) {
    // Every caller gets both sets of boxes, so an empty result means it was not served and not
    // that it lacked the boxes.
    BoxCaller* caller = openCaller(QString::fromLatin1(c.form), c.entry, test::kRangeBoxes + test::kDocumentBoxes);
    choose(QString::fromLatin1(c.ean));
    EXPECT_EQ(caller->received, c.written) << c.form << " " << c.ean;
    // Some forms come up twice in the table and lis02a shares its entry with lis02, so a caller
    // left open could be served again in a later case.
    caller->close();
  }
}

// The purchase statistics hold two entries: the lower bound is served by the
// documents' look-up, the upper by the range look-up.
TEST_F(RangeHandOffTest, PurchaseStatisticsTakeBothBounds) {
  BoxCaller* stats = openCaller("sta11", callerEntry::sta11, test::kRangeBoxes);
  // Adds the second entry to a form that openCaller has already registered under the first.
  // Without it the range look-up would have no entry for the upper bound.
  markCaller(fx.ws(), callerEntry::sta11b);
  choose("8000000000017");
  EXPECT_EQ(stats->received, (QStringList{"codar2w=" + padded("B2"), "desar2w=PERE WILLIAMS"}));
  stats->received.clear();
  auto* lower = openLookup<items::Art14>("Art14", "");
  chooseEan(lower, "8001234567895");
  EXPECT_EQ(stats->received, (QStringList{"codar1w=" + padded("A1"), "desar1w=MELE GOLDEN LISTINO"}));
  // After the lower bound the focus moves to the upper one, the next box to be filled.
  EXPECT_EQ(stats->focusWidget(), stats->box("codar2w"));
}

TEST_F(RangeHandOffTest, DocumentFormRegisteredLastTakesTheChoice) {
  // The range form is still open and registered, but the credit note came later and is the one
  // served.
  BoxCaller* range = openCaller("FIL01", callerEntry::FIL01, test::kRangeBoxes);
  BoxCaller* credit = openCaller("fat04", callerEntry::fat04, test::kDocumentBoxes);
  choose("8000000000017");
  EXPECT_TRUE(range->received.isEmpty());
  EXPECT_EQ(credit->text("codarw"), padded("B2"));
}

TEST_F(RangeHandOffTest, UnknownEanCodeHandsNothingOver) {
  BoxCaller* range = openCaller("FIL01", callerEntry::FIL01, test::kRangeBoxes);
  fx.ws().artsel = "A1";
  fx.ws().eansel = "8009999999990";
  fx.ws().colsel = "BLU";
  // Called directly, since the grid can hardly offer a barcode that is not in the archive. The EAN
  // register keeps the unknown code and is not set to the first barcode of A1.
  EXPECT_FALSE(items::RangeItemHandOff(fx.ctx(), answeredCallers(fx.ws(), {})).dear("MELE"));
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!! Articolo inesistente ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(range->received.isEmpty());
  EXPECT_EQ(fx.ws().colsel.trimmed(), "BLU");
  EXPECT_EQ(fx.ws().eansel, "8009999999990");
}

// An item coded with blanks only reaches the callers whose code box is
// blank, from the item master.
TEST_F(RangeHandOffTest, BlankCodeFillsOnlyABlankCodeBox) {
  addItem("", "ARTICOLO SENZA CODICE", "04", "PZ");
  BoxCaller* range = openCaller("FIL01", callerEntry::FIL01, test::kRangeBoxes);
  // Full-width blanks, an empty text and another code: the first is filled, the other two are left
  // as they are.
  for (const QString before : {padded(""), QString(), QStringLiteral("A1")}) {
    range->received.clear();
    range->box("codar2w")->setText(before);
    // Set again in every pass, because a hand-off may change the registers.
    fx.ws().artsel = "";
    fx.ws().eansel = "";
    ASSERT_TRUE(items::RangeItemHandOff(fx.ctx(), answeredCallers(fx.ws(), {})).dear("GRIGLIA"));
    // The description expected is the master's, not the "GRIGLIA" passed to dear().
    const QStringList expected = before == padded("")
                                     ? QStringList{"codar2w=" + padded(""), "desar2w=ARTICOLO SENZA CODICE"}
                                     : QStringList{};
    EXPECT_EQ(range->received, expected) << '"' << before.toStdString() << '"';
  }
}

}  // namespace
}  // namespace orva
