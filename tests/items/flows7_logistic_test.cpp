/*
 * Drives the logistic item card from the menu entry on the demo data. Each test opens a new card
 * from the list, double-clicks its code box to open the item look-up and presses Enter on a grid
 * row, which fills the card. The first test then saves and reads the stored item back; the second
 * sets a working sale list before the look-up and checks the same filling. Expected unit and VAT
 * names are read from the tables instead of being written here.
 */
#include "flows7_fixture.h"
#include "items/logistic/LogisticItem.h"
#include "items/logistic/e128a.h"
#include "items/logistic/e128b.h"
#include "items/lookup/Art14.h"
#include "support/UserKeys.h"

namespace orva::test::flows7 {
namespace {

class LogisticFlowTest : public DemoFlowTest {
 protected:
  // "Gestione etichette Ean 128", then a new logistic item.
  items::e128b* openNewCard() {
    chooseEntry("ena128");
    auto* list = find<items::e128a>("e128a");
    // A fatal ASSERT returns void and would not compile in a helper that returns a pointer, so the
    // null goes back and the caller's ASSERT_NE stops the test.
    EXPECT_NE(list, nullptr);
    if (!list) return nullptr;
    list->nuovo();
    return find<items::e128b>("e128b");
  }
  QString unitName(const QString& code) {
    return field("SELECT dscunita FROM unitam WHERE coduni = ?", {code}).toString();
  }
  QString vatName(const QString& code) {
    return field("SELECT dscaliquo FROM aliquote WHERE codali = ?", {code}).toString();
  }
};

TEST_F(LogisticFlowTest, AnItemLookedUpFillsTheCardWhichSavesIt) {
  items::e128b* card = openNewCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codarw->text(), "");
  doubleClick(card->codarw);
  auto* lookup = find<items::Art14>("Art14");
  ASSERT_NE(lookup, nullptr);
  // Opened on what the list left: no code, every barcode in use.
  EXPECT_EQ(lookup->codarw->text(), "");
  enterOnRow(lookup->flex1, "4");
  EXPECT_FALSE(isOpen("Art14"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  EXPECT_EQ(card->codarw->text().trimmed(), "4");
  EXPECT_EQ(card->desarw->text(), "PARMIGIANO REGGIANO 24 MESI");
  EXPECT_EQ(card->unit(), "KG");
  EXPECT_EQ(card->vat(), "04");
  // With an empty name on both sides the next comparison would pass without proving that the combo
  // shows the unit.
  ASSERT_FALSE(unitName("KG").isEmpty());
  EXPECT_EQ(card->DBCombo1->currentText(), unitName("KG"));
  EXPECT_EQ(card->DBCombo4->currentText(), vatName("04"));

  card->datscaw->setText("31/12/2012");
  test::click(card->Command2);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << lastMessage().toStdString();
  EXPECT_FALSE(isOpen("e128b"));
  const std::optional<items::LogisticItem> saved = items::readLogisticItem(*data, "4");
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(saved->code, "4");
  EXPECT_EQ(saved->description, "PARMIGIANO REGGIANO 24 MESI");
  EXPECT_EQ(saved->unit, "KG");
  EXPECT_EQ(saved->vat, "04");
}

// An item of the working sale list is handed over with the list's data; the
// card still takes the item card's unit and VAT code.
TEST_F(LogisticFlowTest, TheCardTakesTheItemWhateverTheWorkingList) {
  items::e128b* card = openNewCard();
  ASSERT_NE(card, nullptr);
  // Set once the card is open, so that the look-up starts with a list in the working state.
  fx.ws().lisatt = "01";
  doubleClick(card->codarw);
  auto* lookup = find<items::Art14>("Art14");
  ASSERT_NE(lookup, nullptr);
  lookup->desarw->setText("VINO");
  enterOnRow(lookup->flex1, "6");
  EXPECT_EQ(card->codarw->text().trimmed(), "6");
  EXPECT_EQ(card->desarw->text(), "VINO ROSSO DOC 0,75 L");
  EXPECT_EQ(card->DBCombo1->currentText(), unitName("PZ"));
  EXPECT_EQ(card->DBCombo4->currentText(), vatName("22"));
}

}  // namespace
}  // namespace orva::test::flows7
