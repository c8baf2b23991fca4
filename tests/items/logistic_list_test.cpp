/*
 * Exercises the list of logistic items, e128a: its searches, and the ways from a row to the item
 * card, to the logistic card and to deletion. The fixture seeds four items and three barcodes, and
 * tests type into the search boxes, press Enter or click buttons, then compare the codes left in
 * the grid. Several tests also put a different item into the shared working state, because the
 * list and the card it opens must act on their own choice and not on whatever was selected last
 * elsewhere.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/MainMenuEntries.h"
#include "items/logistic/LogisticList.h"
#include "items/logistic/e128a.h"
#include "items/logistic/e128b.h"
#include "logistic_fixture.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

TEST(LogisticListPatternTest, TypedWildcardsBecomeLikeWildcards) {
  EXPECT_EQ(wildcardContainsPattern("PASTA"), "%PASTA%");
  EXPECT_EQ(wildcardContainsPattern("PA*TA"), "%PA%TA%");
  EXPECT_EQ(wildcardContainsPattern("PA?TA"), "%PA_TA%");
  EXPECT_EQ(wildcardContainsPattern("10%_X\\"), "%10\\%\\_X\\\\%");
  EXPECT_EQ(wildcardContainsPattern("[A"), "%[A%");
}

// The item card with its load left out: it keeps what it is handed.
class HandedItemCard : public art20 {
 public:
  using art20::art20;

 protected:
  void onLoad() override {}
};

class LogisticListTest : public test::ItemsFormTest {
 protected:
  void SetUp() override {
    ItemsFormTest::SetUp();
    // By code the items run A10, B20, C30, D40, by description D40, B20, C30, A10, so the tests
    // can tell which order a search used.
    for (const auto& [code, description] : {std::pair{"A10", "SUGO ALL'ARRABBIATA"}, std::pair{"B20", "PASSATA RUSTICA"},
                                            std::pair{"C30", "PELATI 1KG"}, std::pair{"D40", "PASSATA FINE"}}) {
      exec("INSERT INTO ean128 (codart, desart, umart, imbart, ivart) VALUES (?, ?, 'CT', 6, '10')",
           {QString::fromLatin1(code), QString::fromUtf8(description)});
    }
    // Z99 has a barcode but no ean128 row, the case where a barcode is found and there is still
    // nothing to list.
    exec("INSERT INTO codean (eanare, codare) VALUES ('8001234567897', 'C30'), ('8001234567903', 'B20'), "
         "('2000000000015', 'Z99')");
    // The item card as the list hands it over, its own load left out: the
    // card belongs to the items' own forms.
    ctx().forms().registerForm("art20", [this] { return new HandedItemCard(ctx()); });
  }
  e128a* list() { return open<e128a>("e128a"); }
  QStringList codes(e128a* l) {
    QStringList out;
    auto* m = l->flex1->model();
    for (int r = 0; r < m->rowCount(); ++r) out << m->index(r, 0).data().toString();
    return out;
  }
  // This only moves the current row and sends no clicked signal. Tests that need the list to take
  // the row as clicked emit the signal themselves.
  void chooseRow(e128a* l, int row) { l->flex1->setCurrentIndex(l->flex1->model()->index(row, 0)); }
};

TEST_F(LogisticListTest, MainMenuEntryOpensTheList) {
  EXPECT_TRUE(ctx().forms().has("e128a"));
  const auto& entries = mainMenuEntries();
  const auto entry = std::find_if(entries.begin(), entries.end(), [](const MenuEntry& e) { return e.control == "ena128"; });
  ASSERT_NE(entry, entries.end());
  EXPECT_EQ(entry->form, "e128a");
}

TEST_F(LogisticListTest, SearchesNarrowTheList) {
  e128a* l = list();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->windowTitle(), "Gestione Articoli");
  EXPECT_EQ(codes(l), QStringList({"A10", "B20", "C30", "D40"}));
  EXPECT_EQ(l->flex1->model()->headerData(1, Qt::Horizontal).toString(), "Descrizione");

  // The code box sets where the list starts, whatever the case typed: it shows codes from B
  // onwards, not just those beginning with B.
  l->codw->setText("b");
  EXPECT_EQ(codes(l), QStringList({"B20", "C30", "D40"}));
  l->codw->setText("");
  EXPECT_EQ(codes(l).size(), 4);

  // Here the starting point is in the descriptions: both PASSATA items sort before PE, which
  // leaves PELATI 1KG and then SUGO ALL'ARRABBIATA.
  l->ricw->setText("pe");
  EXPECT_EQ(codes(l), QStringList({"C30", "A10"}));

  // Enter looks for the text anywhere, an apostrophe included.
  l->ricw->setText("ALL'ARR");
  l->pressKey(l->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(l), QStringList({"A10"}));
  // The pattern is %PASSATA%A%, so another A must follow the word. RUSTICA has one, FINE does not.
  l->ricw->setText("PASSATA*A");
  l->pressKey(l->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(l), QStringList({"B20"}));
  // An empty text on Enter matches all the items, but they stay in description order rather than
  // going back to code order.
  l->ricw->setText("");
  l->pressKey(l->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(l), QStringList({"D40", "B20", "C30", "A10"}));
  EXPECT_TRUE(msgs().shown().isEmpty());
}

TEST_F(LogisticListTest, BarcodeSearchListsTheItemOfTheCode) {
  e128a* l = list();
  l->Eanw->setText("");
  l->pressKey(l->Eanw, Qt::Key_Return);
  EXPECT_TRUE(msgs().shown().isEmpty());

  // An unknown barcode only gives a message; the grid keeps the four rows it had.
  l->Eanw->setText("999");
  l->pressKey(l->Eanw, Qt::Key_Return);
  EXPECT_EQ(msgs().lastText(), items::kMsgBarcodeMissing);
  EXPECT_EQ(codes(l).size(), 4);

  l->Eanw->setText("8001234567");  // two codes hold it: the first in code order
  l->pressKey(l->Eanw, Qt::Key_Return);
  EXPECT_EQ(codes(l), QStringList({"C30"}));
  EXPECT_EQ(ws().artsel.trimmed(), "C30");
  // The working state keeps the text as typed, not the full barcode that was found.
  EXPECT_EQ(ws().eansel.trimmed(), "8001234567");

  // A barcode whose item has no logistic row empties the list.
  l->Eanw->setText("2000000000015");
  l->pressKey(l->Eanw, Qt::Key_Return);
  EXPECT_TRUE(codes(l).isEmpty());
  EXPECT_EQ(ws().artsel.trimmed(), "Z99");
}

TEST_F(LogisticListTest, OnlyEnterOnARowOpensTheItemCard) {
  e128a* l = list();
  chooseRow(l, 1);
  l->flex1->setFocus();
  // Neither a letter nor a move to another row may open a card.
  l->pressKey(l->flex1, Qt::Key_A);
  l->pressKey(l->flex1, Qt::Key_Down);
  EXPECT_FALSE(isOpen("art20"));
  chooseRow(l, 2);
  l->pressKey(l->flex1, Qt::Key_Return);
  const auto* card = ctx().forms().findAs<art20>("art20");
  ASSERT_NE(card, nullptr);
  // The item is handed over twice, in the card's opening and in the working state, where its
  // description and VAT code go too.
  EXPECT_EQ(card->opening().code.trimmed(), "C30");
  EXPECT_EQ(ws().artsel.trimmed(), "C30");
  EXPECT_EQ(ws().dartlis.trimmed(), "PELATI 1KG");
  EXPECT_EQ(ws().ivasel, "10");
}

TEST_F(LogisticListTest, NewAndViewOpenTheLogisticCard) {
  e128a* l = list();
  chooseRow(l, 1);
  test::click(l->Command4);
  EXPECT_TRUE(isOpen("e128a"));
  auto* card = ctx().forms().findAs<e128b>("e128b");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codarw->text(), "B20");
  card->close();

  // With neither a selected item in the working state nor a current row, the button has nothing to
  // open and asks for a choice.
  ws().artsel = "";
  l->flex1->setCurrentIndex(QModelIndex());
  test::click(l->Command4);
  EXPECT_EQ(msgs().lastText(), items::kMsgSelectItemFirst);
  EXPECT_FALSE(isOpen("e128b"));

  // The new-item button opens a blank card, even over an open one.
  chooseRow(l, 0);
  test::click(l->Command4);
  ASSERT_TRUE(isOpen("e128b"));
  // The card is still open on A10 here. It must come back blank, with the selected item cleared,
  // and this button also closes the list, which viewing an item does not.
  test::click(l->Command2);
  EXPECT_FALSE(isOpen("e128a"));
  card = ctx().forms().findAs<e128b>("e128b");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->codarw->text().isEmpty());
  EXPECT_TRUE(ws().artsel.trimmed().isEmpty());
}

// The card works on the item the list handed it: another item chosen
// meanwhile elsewhere is neither shown nor deleted, and a new card deletes
// nothing.
TEST_F(LogisticListTest, TheCardDeletesTheItemItWasOpenedOn) {
  e128a* l = list();
  chooseRow(l, 1);  // B20
  test::click(l->Command4);
  auto* card = ctx().forms().findAs<e128b>("e128b");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codarw->text(), "B20");
  // From here the working state and the open card disagree; the deletion must hit B20, the item in
  // the card's opening.
  ws().artsel = "C30";
  msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_FALSE(isOpen("e128b"));
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ean128 WHERE codart = 'B20'").toInt(), 0);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ean128 WHERE codart = 'C30'").toInt(), 1);

  l = list();
  chooseRow(l, 0);
  l->flex1->clicked(l->flex1->currentIndex());
  test::click(l->Command2);
  card = ctx().forms().findAs<e128b>("e128b");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->codarw->text().isEmpty());
  // The answer is Yes, so it is the empty opening that protects the rows and not a refusal. Three
  // remain because B20 was deleted above.
  msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ean128").toInt(), 3);
}

TEST_F(LogisticListTest, DeletionTakesOnlyAnItemTheListShows) {
  e128a* l = list();
  chooseRow(l, 1);  // B20
  l->flex1->clicked(l->flex1->currentIndex());
  // The list now starts at C, so the chosen B20 is no longer among its rows and the deletion must
  // be refused.
  l->codw->setText("C");  // B20 leaves the list
  msgs().answer(MsgAnswer::Yes);
  test::click(l->Command6);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ean128").toInt(), 4);
  EXPECT_EQ(msgs().lastText(), items::kMsgSelectItemFirst);

  // Once B20 is listed again the earlier choice holds without another click: No keeps the four
  // rows, and the Yes after it deletes B20.
  l->codw->setText("");
  msgs().answer(MsgAnswer::No);
  test::click(l->Command6);
  EXPECT_EQ(scalar("SELECT COUNT(*) FROM ean128").toInt(), 4);

  msgs().answer(MsgAnswer::Yes);
  test::click(l->Command6);
  EXPECT_EQ(msgs().shown().last().text, kMsgConfirmDelete);
  EXPECT_EQ(codes(l), QStringList({"A10", "C30", "D40"}));

  // Another window's item in hand is not the list's choice.
  ws().artsel = "C30";
  msgs().answer(MsgAnswer::Yes);
  test::click(l->Command6);
  EXPECT_EQ(msgs().lastText(), items::kMsgSelectItemFirst);
  EXPECT_EQ(codes(l).size(), 3);

  // An item with movements stays, as on its card.
  exec("UPDATE ean128 SET qgia = 1 WHERE codart = 'C30'");
  // Row 1 is C30 now that B20 is gone.
  chooseRow(l, 1);  // C30
  l->flex1->clicked(l->flex1->currentIndex());
  msgs().answer(MsgAnswer::Yes);
  test::click(l->Command6);
  EXPECT_EQ(msgs().lastText(), items::kMsgItemMoved);
  EXPECT_EQ(codes(l).size(), 3);
}

}  // namespace
}  // namespace orva::items
