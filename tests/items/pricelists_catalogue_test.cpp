/*
 * Checks how sale lists are numbered, browsed, chosen, deleted and recoded, partly through the
 * lis06 form and partly by calling the items functions directly. Moving to a row in the form puts
 * its code in fx.ws().lisatt, and the form's buttons work from that choice. nuovo and modifica
 * lead on to the lis07 card. Answers to questions are set before the button method runs, and
 * database triggers force failures to show that a header and its rows change together or not at
 * all.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/SharedMessages.h"
#include "items/pricelists/SaleLists.h"
#include "items/pricelists/lis06.h"
#include "items/pricelists/lis07.h"
#include "items/pricelists_fixture.h"

namespace orva::test {
namespace {

// One pair: the greatest code in use and the code derived from it.
struct DeriveCase {
  const char* last;
  const char* next;
};

// Adds nothing of its own; TEST_P needs a class bound to the parameter type.
class DeriveCode : public ::testing::TestWithParam<DeriveCase> {};

TEST_P(DeriveCode, FromTheGreatestCode) {
  EXPECT_EQ(items::deriveSaleListCode(QString::fromLatin1(GetParam().last)), QString::fromLatin1(GetParam().next));
}

// A last digit below 9 goes up by one. After 9 the first character moves to the next character
// code and the last restarts at 1, not 0: "09" gives "11", and "99" gives ":1" because the colon
// follows 9. A last character that is a letter, or is absent, becomes 1, so "AB" and "A" both give
// "A1".
INSTANTIATE_TEST_SUITE_P(Table, DeriveCode,
                         ::testing::Values(DeriveCase{"01", "02"}, DeriveCase{"08", "09"}, DeriveCase{"09", "11"},
                                           DeriveCase{"19", "21"}, DeriveCase{"99", ":1"}, DeriveCase{"A1", "A2"},
                                           DeriveCase{"AB", "A1"}, DeriveCase{"A", "A1"}, DeriveCase{"10", "11"}));

class CatalogueTest : public PriceListsTest {
 protected:
  lis06* open() { return show<lis06>(QStringLiteral("lis06")); }
  // Reads the first column top to bottom as the grid shows it, so one comparison covers both the
  // order and the search filter.
  static QStringList codes(lis06* form) {
    QStringList found;
    auto* model = form->DBGrid1->model();
    for (int row = 0; row < model->rowCount(); ++row) found << model->index(row, 0).data().toString();
    return found;
  }
  // The row is a position in the grid as now sorted and filtered, not a code. Changing the current
  // index is what makes the form take that list as the working one.
  static void moveTo(lis06* form, int row) {
    form->DBGrid1->setCurrentIndex(form->DBGrid1->model()->index(row, 1));
  }
};

TEST_F(CatalogueTest, TheProposalIsOneForAnEmptyTable) {
  EXPECT_EQ(items::proposeSaleListCode(*data), "01");
  addList("09", "NOVE");
  // The derivation skips "10": a code ending in 9 is followed by one ending in 1.
  EXPECT_EQ(items::proposeSaleListCode(*data), "11");
}

TEST_F(CatalogueTest, TheProposalNeverNamesAListThatExists) {
  addList("A1", "PRIMO");
  addList("A2", "SECONDO");
  addList("AB", "GRANDE");
  // "AB" derives "A1", which exists, then "A2", which exists too
  EXPECT_EQ(items::proposeSaleListCode(*data), "A3");
}

TEST_F(CatalogueTest, NuovoOpensTheHeaderCardOnAFreeCode) {
  // "AB" is the greatest code, since letters sort after digits. It derives "A1", which is taken,
  // so the proposal moves on to "A2".
  addList("A1", "PRIMO");
  addList("AB", "GRANDE");
  lis06* form = open();
  form->nuovo();
  EXPECT_EQ(fx.ws().lisatt, "A2");
  // The catalogue closes as the card opens, and the card starts from the code left in lisatt.
  EXPECT_FALSE(isOpen("lis06"));
  auto* card = fx.ctx().forms().findAs<lis07>("lis07");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codlisw->text(), "A2");
  EXPECT_TRUE(card->deslisw->text().isEmpty());
}

TEST_F(CatalogueTest, OpensByDescriptionAndSearchesByCodeOrDescription) {
  addList("01", "LISTINO BASE", 30);
  addList("02", "HOTEL", 25.5);
  addList("03", "DETTAGLIO L'ANGOLO");
  lis06* form = open();
  EXPECT_EQ(form->windowTitle(), "Listini");
  // By description: DETTAGLIO, HOTEL, LISTINO.
  EXPECT_EQ(codes(form), QStringList({"03", "02", "01"}));
  EXPECT_EQ(form->DBGrid1->model()->index(1, 2).data().toString(), "25,5");
  EXPECT_EQ(form->DBGrid1->model()->index(1, 3).data().toString(), "01/01/2012");
  form->codicew->setText("02");
  // The search is a starting point, not an exact match: codes from "02" on, now sorted by code.
  EXPECT_EQ(codes(form), QStringList({"02", "03"}));
  EXPECT_EQ(Form::fieldColour(form->codicew), Form::yellow());
  // an apostrophe is just text: "HOTEL" comes before "HOTEL'"
  form->ricw->setText("HOTEL'");
  // Typing a description switches the search and order back to descriptions; the code search for
  // "02" no longer holds, or "01" could not appear.
  EXPECT_EQ(codes(form), QStringList({"01"}));
}

TEST_F(CatalogueTest, MovingToARowMakesItTheWorkingList) {
  addList("01", "LISTINO BASE", 30);
  addList("02", "HOTEL", 25.5);
  fx.ws().lisatt = "07";
  lis06* form = open();
  // opening chooses nothing
  EXPECT_EQ(fx.ws().lisatt, "07");
  // Row 0 is HOTEL, as the grid sorts by description rather than code.
  moveTo(form, 0);
  EXPECT_EQ(fx.ws().lisatt, "02");
  // The working description is padded to 25 characters, while the card further down shows it
  // without the padding.
  EXPECT_EQ(fx.ws().dlisatt, QStringLiteral("HOTEL").leftJustified(25));
  EXPECT_EQ(fx.ws().perlisatt, Currency::fromDouble(25.5));
  form->modifica();
  auto* card = fx.ctx().forms().findAs<lis07>("lis07");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->deslisw->text(), "HOTEL");
  EXPECT_EQ(card->percew->text(), "25,50");
}

TEST_F(CatalogueTest, ButtonsWithoutAListRefuse) {
  lis06* form = open();
  fx.ws().lisatt = "";
  form->modifica();
  // modifica and articoli refuse with different messages, and neither leaves the catalogue.
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoListChosen);
  form->articoli();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  EXPECT_TRUE(isOpen("lis06"));
}

TEST_F(CatalogueTest, EliminaDeletesTheListAndItsRowsOnly) {
  addList("01", "LISTINO BASE");
  addList("02", "HOTEL");
  addListRow("01", "A1", 1);
  addListRow("01", "A2", 2);
  addListRow("02", "A1", 3);
  lis06* form = open();
  moveTo(form, 1);
  ASSERT_EQ(fx.ws().lisatt, "01");
  // The answer has to be set before elimina(), because the question is asked and answered inside
  // that call.
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  // The question is still the last message shown, so a successful deletion reports nothing more.
  EXPECT_EQ(fx.msgs().shown().last().text, kAskDeleteList);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_EQ(rowsOf("01"), 0);
  EXPECT_EQ(rowsOf("02"), 1);
  EXPECT_EQ(codes(form), QStringList({"02"}));
  EXPECT_EQ(fx.ws().lisatt, "  ");
  // the working code is blank now: the next button refuses
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoListChosen);
}

TEST_F(CatalogueTest, EliminaAnsweredNoDeletesNothing) {
  addList("01", "LISTINO BASE");
  addListRow("01", "A1", 1);
  lis06* form = open();
  moveTo(form, 0);
  fx.msgs().answer(MsgAnswer::No);
  form->elimina();
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_EQ(rowsOf("01"), 1);
  // Answering No also clears the working code to two blanks, so a list must be chosen again before
  // the next button.
  EXPECT_EQ(fx.ws().lisatt, "  ");
}

TEST_F(CatalogueTest, EliminaOfAListTheSearchHidesDeletesNeitherHeaderNorRows) {
  addList("01", "LISTINO BASE");
  addList("02", "MERCATO");
  addListRow("01", "A1", 1);
  lis06* form = open();
  moveTo(form, 0);
  ASSERT_EQ(fx.ws().lisatt, "01");
  // "LISTINO BASE" sorts before "M", so the chosen list drops out of the grid. elimina() then
  // finds no row to delete and must not remove the list rows on their own.
  form->ricw->setText("M");  // descriptions from "M" on
  ASSERT_EQ(codes(form), QStringList({"02"}));
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoListChosen);
  EXPECT_EQ(count(*data, "listini"), 2);
  EXPECT_EQ(rowsOf("01"), 1);
}

TEST_F(CatalogueTest, AFailedDeletionLeavesHeaderAndRows) {
  addList("01", "LISTINO BASE");
  addListRow("01", "A1", 1);
  // Only the header's deletion is refused. The list row surviving as well shows that both
  // deletions stand or fall together.
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_header BEFORE DELETE ON listini BEGIN SELECT RAISE(ABORT, 'no'); END"));
  lis06* form = open();
  moveTo(form, 0);
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgListNotDeleted);
  EXPECT_EQ(count(*data, "listini"), 1);
  EXPECT_EQ(rowsOf("01"), 1);
}

TEST_F(CatalogueTest, ChangingACodeMovesRowsAndReferencesTogether) {
  addList("01", "LISTINO BASE");
  addList("02", "HOTEL");
  addListRow("01", "A1", 1);
  addListRow("01", "A2", 2);
  addListRow("02", "A1", 3);
  auto header = items::readSaleList(*data, "01");
  ASSERT_TRUE(header.has_value());
  header->codlis = "07";
  // The second argument names the list as stored, the header carries the code it is to have; where
  // they differ, the rows in listi01 follow the new code.
  EXPECT_EQ(items::writeSaleList(*data, "01", *header), items::SaleListWrite::Written);
  EXPECT_EQ(rowsOf("07"), 2);
  EXPECT_EQ(rowsOf("01"), 0);
  EXPECT_EQ(rowsOf("02"), 1);
  EXPECT_FALSE(items::readSaleList(*data, "01").has_value());
  // a code another list has is refused, and nothing moves
  header->codlis = "02";
  EXPECT_EQ(items::writeSaleList(*data, "07", *header), items::SaleListWrite::Duplicate);
  EXPECT_EQ(rowsOf("07"), 2);
  EXPECT_EQ(headerField("07", "dsclistino").toString(), "LISTINO BASE");
}

TEST_F(CatalogueTest, ACodeChangeThatFailsMovesNothing) {
  addList("01", "LISTINO BASE");
  addListRow("01", "A1", 1);
  // The header itself could be changed; the trigger stops its rows from following. The code change
  // must then be undone in listini too, and the result is Refused, not Duplicate.
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_rows BEFORE UPDATE ON listi01 BEGIN SELECT RAISE(ABORT, 'no'); END"));
  auto header = items::readSaleList(*data, "01");
  header->codlis = "07";
  EXPECT_EQ(items::writeSaleList(*data, "01", *header), items::SaleListWrite::Refused);
  EXPECT_TRUE(items::readSaleList(*data, "01").has_value());
  EXPECT_FALSE(items::readSaleList(*data, "07").has_value());
  EXPECT_EQ(rowsOf("01"), 1);
}

TEST_F(CatalogueTest, AbsentSwitchesReadAsOff) {
  // Written with plain SQL so that the switches and the note are stored as explicit nulls.
  ASSERT_TRUE(data->exec("INSERT INTO listini (codlis, dsclistino, przmanu, agcos, lisref, note) "
                         "VALUES ('01', 'VECCHIO', NULL, NULL, NULL, NULL)"));
  const auto header = items::readSaleList(*data, "01");
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->przmanu, 0);
  EXPECT_FALSE(header->agcos);
  EXPECT_FALSE(header->lisref);
  EXPECT_TRUE(header->note.isEmpty());
}

}  // namespace
}  // namespace orva::test
