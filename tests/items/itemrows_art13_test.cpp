/*
 * Drives the card of one item's row in a sale list through its widgets and compares the boxes, the
 * messages and the stored row. A rule test first runs the price recomputation on plain texts, with
 * no window or database. The other tests share a fixture that stores item A1 in list 02 and open
 * the card with a value naming the item, the list, the table and the cost. After a save or a
 * deletion the row is read back from the database, so the tests see what was written and not just
 * what the card shows. Some tests put foreign values in the working state to show that the card
 * goes by its opening and its own row.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "barcode_opening_check.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "items/card/art20.h"
#include "items/pricelists/itemrows/ItemRowMessages.h"
#include "items/pricelists/itemrows/ListRowCard.h"
#include "items/pricelists/itemrows/art13.h"
#include "itemrows_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

using namespace itemrows_fx;

// The card's recomputation on the texts of its boxes.
TEST(ListRowCardRule, CalcolaOnTheBoxes) {
  // Inputs and expected results are box texts. The cost is what stands in the card's cost box,
  // itemCost the item's own cost handed in beside it; they differ in the case without an item cost
  // and in the last one.
  struct Case {
    const char *cost, *markup, *discount, *itemCost;
    const char *price, *margin, *promoPrice, *promoMargin;
  };
  // First case: 10 plus 30% is 13,00, the margin on the price is 3 / 13 = 23,08, the discount
  // gives 11,70, and the promotion's margin is on the item's cost, 1,70 / 10 = 17,00. In the
  // fourth, 12,53 is (8,271 - 7,35) / 7,35: the promotion's price enters before its rounding to
  // 8,27, which would give 12,52. In the last, 123,45 / 1.357,95 = 9,09 shows that the price's
  // margin uses the cost box and not the item cost of 1.
  const Case cases[] = {
      // The worked example.
      {"10", "30", "10", "10", "13,00", "23,08", "11,70", "17,00"},
      // A markup of 12,5 is taken as 12 (halves to even), 13,5 as 14.
      {"10", "12,5", "0", "10", "11,20", "10,71", "was", "was"},
      {"10", "13.5", "0", "10", "11,40", "12,28", "was", "was"},
      // 9,1875 is shown 9,19, and everything after works on 9,19.
      {"7,35", "25", "10", "7,35", "9,19", "20,02", "8,27", "12,53"},
      // No item cost: only the prices move.
      {"10", "30", "10", "0", "13,00", "was", "11,70", "was"},
      // A markup of -100 gives no price: no margin taken.
      {"10", "-100", "0", "10", "0,00", "was", "was", "was"},
      {"1.234,5", "10", "0", "1", "1.357,95", "9,09", "was", "was"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cost) + " " + c.markup);
    // "was" marks a box that the recomputation may have to leave alone: with a discount of 0 both
    // promotion boxes keep it. The price starts as "old" because it is replaced in every case,
    // even by 0,00.
    items::CardPriceBoxes boxes{c.cost, c.markup, "old", "was", c.discount, "was", "was"};
    // Only the comma is turned into a point here, so itemCost cannot carry a thousands point. The
    // cost box can, as 1.234,5 does, since its text goes to recomputeCard as typed.
    const Currency itemCost = Currency::fromDouble(QString(c.itemCost).replace(',', '.').toDouble());
    const items::CardPriceBoxes out = items::recomputeCard(boxes, itemCost);
    EXPECT_EQ(out.price, c.price);
    EXPECT_EQ(out.margin, c.margin);
    EXPECT_EQ(out.promoPrice, c.promoPrice);
    EXPECT_EQ(out.promoMargin, c.promoMargin);
  }
  // This margin is on the cost, 3 / 10 = 30,00, where the recomputation gives 23,08 on the price
  // for the same pair. An empty cost yields an empty text, not a zero.
  EXPECT_EQ(items::marginOnCost("13", "10"), "30,00");
  EXPECT_EQ(items::marginOnCost("13", ""), "");
}

class ListRowCardTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addSaleList(*data, "02", "INGROSSO", 30);
    addUnit(*data, "PZ", "PEZZI");
    addUnit(*data, "KG", "CHILOGRAMMI");
    addRow(*data, "aliquote", {{"codali", "22"}, {"dscaliquo", "IVA 22%"}, {"perce", 22}});
    // The rate differs from the code on purpose of the checks: a saved "10" can only be the code,
    // never the 10,5.
    addRow(*data, "aliquote", {{"codali", "10"}, {"dscaliquo", "IVA 10%"}, {"perce", 10.5}});
    addSupplier(*data, 5, "FONTI DEL NORD");
    addGroup(*data, 1, "BEVANDE");
    addItem(*data, "A1", {{"desart", "ACQUA"}});
    // The stored figures agree with each other: 10 plus 30% is 13, and 13 less 10% is 11,7.
    // Recomputing them unchanged therefore alters the format and the margins but not the amounts.
    addListRow(*data, "02", "A1",
               {{"desart", "ACQUA NATURALE"}, {"umart", "PZ"}, {"ivart", "22"}, {"imbart", 6},
                {"datval", QDate(2012, 3, 1)}, {"desfor", "FONTI DEL NORD"}, {"codafo", "F-A1"},
                {"desgru", "BEVANDE"}, {"cofart", 10}, {"ricart", 30}, {"przart", 13}, {"scopro", 10},
                {"przpro", 11.7}, {"datpri", QDate(2012, 5, 1)}, {"przpub", 15.9}, {"fl2art", "X"}});
    // What other windows left: another item's cost, flag, unit and VAT code.
    WorkingState& ws = fx.ws();
    // The row's own code is 22, so a card that took the VAT code from the working state would save
    // 10 and fail the checks.
    ws.ivasel = "10";
  }

  // As the item's lists open it: on the item, its list and its cost.
  art13* open(const ListRowCardOpening& opening = {"A1", "02", "LISTI01", Currency::fromInt(10)}) {
    // Yields null when the card refuses to open, which is why the tests assert on the pointer
    // before they use it.
    return fx.ctx().forms().show<art13>(QStringLiteral("art13"), opening);
  }
  // Reads the stored row, not the card. A deleted row comes back as the text "<no row>", so an
  // invalid value means an empty column and not a missing row.
  QVariant field(const char* f) { return listRowField(*data, "02", "A1", QString::fromLatin1(f)); }
};

TEST_F(ListRowCardTest, OpeningShowsTheRow) {
  art13* card = open();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->windowTitle(), "Gestione Listini");
  EXPECT_EQ(card->codarw->text(), "A1");
  EXPECT_EQ(card->desarw->text(), "ACQUA NATURALE");
  EXPECT_EQ(card->codlisw->text(), "02");
  EXPECT_EQ(card->deslisw->text(), "INGROSSO");
  EXPECT_EQ(card->imbarw->text(), "6");
  EXPECT_EQ(card->datvalw->text(), "01/03/2012");
  EXPECT_EQ(card->cosfinw->text(), "10");
  EXPECT_EQ(card->ricw->text(), "30");
  // Opening shows the stored prices as they are, 13 and 11,7; the two fixed decimals come with the
  // recomputation further down.
  EXPECT_EQ(card->prezzow->text(), "13");
  EXPECT_EQ(card->margw->text(), "30,00");  // on the cost
  EXPECT_EQ(card->scoprow->text(), "10");
  EXPECT_EQ(card->preprow->text(), "11,7");
  // The promotion's margin is not worked out on opening and stays blank until the first
  // recomputation, although the promotion's price is already there.
  EXPECT_EQ(card->margpw->text(), "");
  EXPECT_EQ(card->datpriw->text(), "01/05/2012");
  EXPECT_EQ(card->datprfw->text(), "");
  EXPECT_EQ(card->DBCombo1->currentText(), "PEZZI");
  EXPECT_EQ(card->DBCombo4->currentText(), "IVA 22%");
  EXPECT_EQ(card->DBCombo3->currentText(), "FONTI DEL NORD");
  EXPECT_EQ(card->DBCombo2->currentText(), "BEVANDE");
  // Opening also puts the row's supplier name into the working state; trimming keeps the
  // comparison free of padding.
  EXPECT_EQ(fx.ws().dforsel.trimmed(), "FONTI DEL NORD");
  EXPECT_EQ(Form::fieldColour(card->ricw), Form::lightGrey());
  EXPECT_EQ(card->focusWidget(), card->ricw);

  // Enter in the markup recomputes; the margin is then on the price.
  card->pressKey(card->ricw, Qt::Key_Return);
  EXPECT_EQ(card->prezzow->text(), "13,00");
  EXPECT_EQ(card->margw->text(), "23,08");
  EXPECT_EQ(card->preprow->text(), "11,70");
  EXPECT_EQ(card->margpw->text(), "17,00");
  EXPECT_EQ(card->focusWidget(), card->ricw);
}

TEST_F(ListRowCardTest, SavingWritesTheCardsFieldsWithThePromotion) {
  art13* card = open();
  ASSERT_NE(card, nullptr);
  card->desarw->setText("ACQUA FRIZZANTE");
  card->ricw->setText("40");
  card->scoprow->setText("20");
  // The button recomputes as Enter in the markup does: 10 plus 40% is 14,00, and 20% off that is
  // 11,20.
  test::click(card->Command5);
  EXPECT_EQ(card->prezzow->text(), "14,00");
  EXPECT_EQ(card->preprow->text(), "11,20");
  card->imbarw->setText("12");
  // Four digits are day and month; the year is filled in, so the save stores 31 May 2012.
  card->datprfw->setText("3105");
  card->DBCombo1->setCurrentIndex(card->DBCombo1->findText("CHILOGRAMMI"));
  card->unitChosen(card->DBCombo1->currentIndex());
  // The test never moves DBCombo4 itself, so the code 10 read back after the save rests on this
  // call alone.
  card->vatChosen(card->DBCombo4->findText("IVA 10%"));
  EXPECT_TRUE(card->salva());
  EXPECT_FALSE(isOpen("art13"));
  EXPECT_EQ(field("desart").toString(), "ACQUA FRIZZANTE");
  EXPECT_EQ(field("umart").toString(), "KG");
  EXPECT_EQ(field("ivart").toString(), "10");
  EXPECT_DOUBLE_EQ(field("ricart").toDouble(), 40);
  EXPECT_DOUBLE_EQ(field("przart").toDouble(), 14);
  EXPECT_EQ(field("imbart").toInt(), 12);
  EXPECT_EQ(field("fl2art").toString(), "X");
  EXPECT_DOUBLE_EQ(field("scopro").toDouble(), 20);
  EXPECT_DOUBLE_EQ(field("przpro").toDouble(), 11.2);
  // Boxes left untouched go back with the value they were opened with, as here the promotion's
  // first day.
  EXPECT_EQ(field("datpri").toDate(), QDate(2012, 5, 1));
  EXPECT_EQ(field("datprf").toDate(), QDate(2012, 5, 31));
  EXPECT_EQ(field("datval").toDate(), QDate(2012, 3, 1));
  // Neither the cost, the supplier nor the public price.
  EXPECT_DOUBLE_EQ(field("cofart").toDouble(), 10);
  EXPECT_DOUBLE_EQ(field("przpub").toDouble(), 15.9);
  EXPECT_EQ(fx.ws().tipsel, " ");
}

TEST_F(ListRowCardTest, TheSaveChecksInOrderAndRefusesWhatDoesNotRead) {
  // A row without unit or VAT code: the card's own, whatever other windows hold.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET umart = NULL, ivart = NULL"));
  art13* card = open();
  ASSERT_NE(card, nullptr);
  card->desarw->clear();
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDescriptionRequired);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  // The refused field is marked, and the markup box, grey while it had the focus, is back to
  // white.
  EXPECT_EQ(Form::fieldColour(card->desarw), Form::yellow());
  EXPECT_EQ(Form::fieldColour(card->ricw), QColor(Qt::white));

  card->desarw->setText("ACQUA");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgVatRequired);  // before the unit
  card->vatChosen(card->DBCombo4->findText("IVA 22%"));
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgUnitRequired);
  card->unitChosen(card->DBCombo1->findText("PEZZI"));

  // From here the faults pile up to show the order: the price stays at 0 while the cost is emptied
  // and then the code spoilt, and the message names the cost or the code each time, so both are
  // checked before the price.
  card->prezzow->setText("0");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgPriceRequired);
  card->cosfinw->setText("");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgCostRequired);
  card->cosfinw->setText("10");
  // A code of zeros alone counts as no code.
  card->codarw->setText("000");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgCodeRequired);
  card->codarw->setText("A1");

  // Letters in the price: nothing is written and the card stays.
  card->prezzow->setText("13 EURO");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValid);
  EXPECT_TRUE(isOpen("art13"));
  EXPECT_EQ(field("desart").toString(), "ACQUA NATURALE");
  card->prezzow->setText("13.5");  // a typed point is the decimal comma
  // The price now reads, so only the impossible date can cause this refusal.
  card->datpriw->setText("31/02/2012");
  EXPECT_FALSE(card->salva());
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValid);
  // An empty date is allowed, and the save must clear the 1 May stored before instead of keeping
  // it.
  card->datpriw->clear();
  EXPECT_TRUE(card->salva());
  EXPECT_DOUBLE_EQ(field("przart").toDouble(), 13.5);
  EXPECT_FALSE(field("datpri").isValid());
  EXPECT_EQ(field("umart").toString(), "PZ");
  EXPECT_EQ(field("ivart").toString(), "22");
}

// The card saves its own row's unit, VAT code and flag whatever window was
// shown meanwhile: the item card of another item, opened and closed,
// leaves that item's in the working state.
TEST_F(ListRowCardTest, TheCardSavesItsOwnRowWhateverWindowWasShownMeanwhile) {
  // Unit, VAT code and flag all differ from A1's PZ, 22 and X, so a mix-up would show in each of
  // the three fields.
  addItem(*data, "8", {{"desart", "RISME"}, {"umart", "KG"}, {"ivart", "10"}, {"fl2art", "Z"}});
  art13* card = open();
  ASSERT_NE(card, nullptr);
  ASSERT_NE(fx.ctx().forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{QStringLiteral("8")}), nullptr);
  fx.ctx().forms().close("art20");
  card->pressKey(card->ricw, Qt::Key_Return);
  // The promotion's margin on the item's own cost, as the opening handed it.
  EXPECT_EQ(card->margpw->text(), "17,00");
  ASSERT_TRUE(card->salva());
  EXPECT_EQ(field("umart").toString(), "PZ");
  EXPECT_EQ(field("ivart").toString(), "22");
  EXPECT_EQ(field("fl2art").toString(), "X");
}

TEST_F(ListRowCardTest, AfterASaveTheWindowTheItemCardCameFromIsShown) {
  struct Case {
    const char* modart;
    bool list, stock;
  };
  // L leads back to the items list and G to the stock window; V and N open neither.
  const Case cases[] = {{"L", true, false}, {"G", false, true}, {"V", false, false}, {"N", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.modart);
    fx.ctx().forms().registerForm("art09", [this] { return new StandInForm(fx.ctx(), "art09"); });
    // Both windows are closed before each round, since one left open by the previous case would be
    // taken for this one's result.
    fx.ctx().forms().close("art06");
    fx.ctx().forms().close("art09");
    fx.ws().modart = c.modart;
    art13* card = open();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->salva());
    EXPECT_EQ(isOpen("art06"), c.list);
    EXPECT_EQ(isOpen("art09"), c.stock);
  }
}

TEST_F(ListRowCardTest, DeletingAsksAndRefusesAMovedItem) {
  art13* card = open();
  ASSERT_NE(card, nullptr);
  fx.msgs().answer(MsgAnswer::No);
  test::click(card->Command6);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgConfirmDelete);
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 1);

  // A purchased quantity makes the item a moved one: the row stays even though the question is
  // answered with Yes.
  ASSERT_TRUE(data->exec("UPDATE articoli SET qacq = 2 WHERE codart = 'A1'"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(card->Command6);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemMoved);
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 1);
  EXPECT_TRUE(isOpen("art13"));

  // Zero and NULL both count as no movement, so the deletion goes through.
  ASSERT_TRUE(data->exec("UPDATE articoli SET qacq = 0, qven = NULL WHERE codart = 'A1'"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(card->Command6);
  EXPECT_EQ(rowsOf(*data, "02", "A1"), 0);
  EXPECT_FALSE(isOpen("art13"));
  EXPECT_TRUE(isOpen("art06"));  // opened again, read afresh
  // Only the list row is gone; the item itself remains.
  EXPECT_EQ(count(*data, "articoli"), 1);
}

TEST_F(ListRowCardTest, TheBarcodesOfTheItemOpenWithItsSupplierCode) {
  fx.ctx().forms().close("ean01");
  // The real barcode form is registered here, because the check at the end looks at what it was
  // opened on.
  fx.ctx().forms().registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });

  art13* card = open();
  ASSERT_NE(card, nullptr);
  // Another window's supplier is not the row's.
  fx.ws().afosel = "OTHER";
  fx.ws().dforsel = "FONTI";
  test::click(card->Command1);
  EXPECT_TRUE(isOpen("ean01"));
  EXPECT_TRUE(isOpen("art13"));
  test::expectBarcodesOpenedOn(fx.ctx().forms(), {"A1", "ACQUA NATURALE", "FONTI DEL NORD", "F-A1"});
}

TEST_F(ListRowCardTest, AListWithoutTheItemOrAnotherRowsTableOpensNothing) {
  // List 01 has no row for A1. The refusal shows as a null form together with a message.
  EXPECT_EQ(open({"A1", "01", "LISTI01"}), nullptr);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgRowMissing);
  // Only LISTI01 or an empty table name is accepted; the same item and list under another table
  // open nothing.
  EXPECT_EQ(open({"A1", "02", "LISTI02"}), nullptr);
  EXPECT_NE(open({"A1", "02", ""}), nullptr);
}

TEST_F(ListRowCardTest, TheCardWorksOnWhatItIsHandedNotOnTheWorkingState) {
  // An earlier form left another item and list in the working state.
  fx.ws().artsel = "ZZ";
  fx.ws().lisatt = "01";
  art13* card = open();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codarw->text(), "A1");
  EXPECT_EQ(card->codlisw->text(), "02");
  EXPECT_EQ(card->prezzow->text(), "13");
}

}  // namespace
}  // namespace orva::test
