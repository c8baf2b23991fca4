/*
 * Drives the entry line of the price rows editor by keyboard and checks the box texts, the focus
 * and the row in table listi01 together. A row goes along a fixed path: item, markup, price,
 * discount, VAT code, public price. Enter in the last box stores it, and the Enters before it look
 * up, compute and move on. SetUp leaves list 01 with the single row B2, so a count of 1 at the end
 * of a test means that nothing was added. The later tests fill the same line from the look-up
 * forms, which reach its boxes by object name.
 */
#include <gtest/gtest.h>

#include "items/card/ItemMessages.h"
#include "items/lookup15/Art15.h"
#include "items/lookup15/PriceRowChoice.h"
#include "items/pricelists/rows/RowsMessages.h"
#include "master/codes/VatHandOff.h"
#include "master/lookup/CallerRegister.h"
#include "platform/format/ItalianNumber.h"
#include "pricerows_fixture.h"

namespace orva::test::rows_editor {
namespace {

using namespace items::pricerows;

// Sums on A1 start from cost 10 and VAT 22: a markup of 30 gives 13, and 13 with VAT is 15.86,
// which list 01 shows as 15,90.
class PriceRowsEntryTest : public PriceRowsTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, because the lines after it already write through data.
    PriceRowsTest::SetUp();
    addSaleList(*data, "01", {{"dsclistino", "LISTINO BASE"}});
    // The przmanu switch is what sets this list apart: on it a typed price is kept, and the public
    // price is not stepped up. The list starts without rows.
    addSaleList(*data, "09", {{"dsclistino", "PREZZI A MANO"}, {"przmanu", 1}});
    // The first pair names its type so that the loop can deduce the element type; the plain braces
    // after it convert to that type. Code 00 is a real row with rate 0, not a missing code.
    for (const auto& [code, rate] : {std::pair{"22", 22.0}, {"10", 10.0}, {"04", 4.0}, {"00", 0.0}}) addVatRate(*data, code, rate);
    // The supplier, group, packing and unit fields carry distinct values so that the first test
    // can see them copied from the item into the stored row.
    addItem(*data, "A1", {{"desart", "ACQUA NATURALE"}, {"cofart", 10.0}, {"ivart", "22"}, {"umart", "PZ"},
                          {"desfor", "FONTI"}, {"codafo", "F-1"}, {"tipges", "M"}, {"desgru", "BEVANDE"},
                          {"imbart", 6}, {"fl3art", "S"}});
    addItem(*data, "B2", {{"desart", "BIRRA"}, {"cofart", 8.0}, {"ivart", "00"}, {"umart", "BT"}});
    // The row has no date and no markup, which the repricing test relies on when it expects an
    // empty date cell afterwards.
    addListRow(*data, "01", "B2", {{"desart", "BIRRA"}, {"przart", 9.0}, {"cofart", 8.0}, {"ivart", "00"}});
  }

  // Enter in the item field, then through the line to the public price,
  // which stores the row.
  void enterRow(art12* e, const QString& item, const QString& markup, const QString& discount = {}) {
    // Enter here looks the item up and fills the cost and VAT boxes, so it has to come before the
    // markup, which is applied to that cost.
    typeEnter(e, e->codarw, item);
    typeEnter(e, e->ricaw, markup);
    // Enter without setting a text keeps the price just computed; typeEnter would overwrite it.
    e->pressKey(e->prezzow, Qt::Key_Return);
    typeEnter(e, e->scontow, discount);
    e->pressKey(e->ivaw, Qt::Key_Return);
    e->pressKey(e->przpubw, Qt::Key_Return);
  }

  QVariant stored(const QString& item, const QString& field, const QString& list = QStringLiteral("01")) {
    return listRowField(*data, list, item, field);
  }
};

TEST_F(PriceRowsEntryTest, ATypedItemIsPricedThroughTheLineAndStored) {
  // The 30 is the markup handed over in the opening; the line proposes it as 30,00 once an item is
  // found.
  art12* e = openEditor("01", "LISTINO BASE", 30);
  EXPECT_EQ(e->focusWidget(), e->codarw);
  // Lower case on purpose: the look-up must still find A1, and the row must be stored under A1.
  typeEnter(e, e->codarw, "a1");
  EXPECT_EQ(e->desartw->text(), "ACQUA NATURALE");
  EXPECT_EQ(e->costow->text(), "10");
  EXPECT_EQ(e->ivaw->text(), "22");
  EXPECT_EQ(e->umw->text(), "PZ");
  EXPECT_EQ(e->datavw->text(), "30/04/2012");
  EXPECT_EQ(e->focusWidget(), e->ricaw);
  EXPECT_EQ(Form::fieldColour(e->ricaw), Form::yellow());
  // the list's markup is proposed
  EXPECT_EQ(e->ricaw->text(), "30,00");

  e->pressKey(e->ricaw, Qt::Key_Return);
  // Cost 10 plus 30 percent is 13,000. With VAT 22 that is 15.86, raised to the next 0.05, hence
  // 15,90 in the public price box.
  EXPECT_EQ(e->prezzow->text(), "13,000");
  EXPECT_EQ(e->przprow->text(), "13,000");
  EXPECT_EQ(e->przpubw->text(), "15,90");
  EXPECT_EQ(e->ricaw->text(), "30,00");
  EXPECT_EQ(e->focusWidget(), e->prezzow);
  e->pressKey(e->prezzow, Qt::Key_Return);
  EXPECT_EQ(e->focusWidget(), e->scontow);
  // Enter in the empty discount box writes 0,00, so the line goes on with a number there.
  e->pressKey(e->scontow, Qt::Key_Return);
  EXPECT_EQ(e->scontow->text(), "0,00");
  EXPECT_EQ(e->focusWidget(), e->ivaw);
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->focusWidget(), e->przpubw);
  e->pressKey(e->przpubw, Qt::Key_Return);

  // An ASSERT, since a missing row would read as 0 below and the check of scopro against 0 would
  // pass on it.
  ASSERT_EQ(stored("A1", "codart").toString(), "A1");
  EXPECT_DOUBLE_EQ(stored("A1", "przart").toDouble(), 13.0);
  EXPECT_DOUBLE_EQ(stored("A1", "ricart").toDouble(), 30.0);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub").toDouble(), 15.9);
  EXPECT_DOUBLE_EQ(stored("A1", "scopro").toDouble(), 0.0);
  EXPECT_DOUBLE_EQ(stored("A1", "przpro").toDouble(), 13.0);
  EXPECT_EQ(stored("A1", "ivart").toString(), "22");
  EXPECT_EQ(stored("A1", "datval").toDate(), QDate(2012, 4, 30));
  // the item's own data is the item's
  EXPECT_DOUBLE_EQ(stored("A1", "cofart").toDouble(), 10.0);
  EXPECT_EQ(stored("A1", "desart").toString(), "ACQUA NATURALE");
  EXPECT_EQ(stored("A1", "desfor").toString(), "FONTI");
  EXPECT_EQ(stored("A1", "codafo").toString(), "F-1");
  EXPECT_EQ(stored("A1", "tipges").toString(), "M");
  EXPECT_EQ(stored("A1", "desgru").toString(), "BEVANDE");
  EXPECT_EQ(stored("A1", "imbart").toInt(), 6);
  EXPECT_EQ(stored("A1", "umart").toString(), "PZ");

  // the line is emptied but for the discounted price and the date, and the
  // grid reads the list again
  for (QLineEdit* box : {e->codarw, e->desartw, e->prezzow, e->przpubw, e->ivaw, e->costow, e->umw, e->ricaw,
                         e->scontow})
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  // These two boxes are the exceptions to the clearing: the date stays ready for the next item,
  // and the discounted price still shows the row just stored.
  EXPECT_EQ(e->przprow->text(), "13,000");
  EXPECT_EQ(e->datavw->text(), "30/04/2012");
  // "Totale articoli" counts the row added.
  EXPECT_EQ(e->numartw->text(), "2");
  EXPECT_EQ(e->focusWidget(), e->codarw);
  // A1 sorts before B2, so the new row comes first rather than at the end.
  EXPECT_EQ(codes(e), QStringList({"A1", "B2"}));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

// The worked examples of the computation, typed into the line and stored.
struct EntryCase {
  // One line of entry and its results. The markup and discount are texts as a user types them, the
  // wanted prices are texts as the boxes show them, and storedPublic is the number expected in the
  // table.
  const char* item;
  double cost;
  const char* markup;
  const char* discount;
  const char* vat;
  // Three decimals, with a point for thousands and a comma for decimals; the public price has two
  // decimals.
  const char* wantPrice;
  const char* wantDiscounted;
  const char* wantPublic;
  double storedPublic;
};

// Inherits the fixture as well as the parameter, so the VAT codes 22, 10, 04 and 00 exist before a
// case runs, and a case may name only those if it wants a rate other than 0.
class PriceRowsEntryCases : public PriceRowsEntryTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PriceRowsEntryCases, ShowAndStoreThePrices) {
  const EntryCase c = GetParam();
  // The item is created per case, under a code of its own, with the cost and VAT code that the
  // look-up will put into the line.
  addItem(*data, c.item, {{"desart", "PROVA"}, {"cofart", c.cost}, {"ivart", c.vat}});
  // Opened with the default markup of 0, so the markup that counts is the one typed.
  art12* e = openEditor("01");
  typeEnter(e, e->codarw, c.item);
  typeEnter(e, e->ricaw, c.markup);
  e->pressKey(e->prezzow, Qt::Key_Return);
  typeEnter(e, e->scontow, c.discount);
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->prezzow->text(), c.wantPrice);
  EXPECT_EQ(e->przprow->text(), c.wantDiscounted);
  EXPECT_EQ(e->przpubw->text(), c.wantPublic);
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(stored(c.item, "przpub").toDouble(), c.storedPublic);
  // The stored prices must equal the displayed ones, rounding included. W3 makes the difference
  // visible: 7.35 plus 25 percent is 9.1875, but 9.188 is shown and stored.
  EXPECT_DOUBLE_EQ(stored(c.item, "przart").toDouble(), parseNumber(c.wantPrice).value());
  EXPECT_DOUBLE_EQ(stored(c.item, "przpro").toDouble(), parseNumber(c.wantDiscounted).value());
}

// The public price is the discounted price with VAT, raised to the next 0.05. W1: 11.2 with 10
// percent is 12.32, so 12.35. W2: 8 plus 25 percent is 10, less 10 percent is 9, with 22 percent
// 10.98, so 11.00. W3: 9.188 with 4 percent is about 9.56, so 9.60. W7: 1100 with 22 percent is
// exactly 1342 and stays.
INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, PriceRowsEntryCases,
    ::testing::Values(
        EntryCase{"W1", 10, "12", "0", "10", "11,200", "11,200", "12,35", 12.35},
        EntryCase{"W2", 8, "25", "10", "22", "10,000", "9,000", "11,00", 11.0},
        EntryCase{"W3", 7.35, "25", "0", "04", "9,188", "9,188", "9,60", 9.6},
        // a discount of 100: the public price follows the sale price
        EntryCase{"W4", 10, "30", "100", "22", "13,000", "0,000", "15,90", 15.9},
        // a code of rate 0: the public price is the sale price
        EntryCase{"W5", 10, "30", "0", "00", "13,000", "13,000", "13,00", 13.0},
        // a typed point is the decimal comma: 12.5 percent; 13.725 has the
        // fraction .72 (halves to even), so 0.03 goes onto 13.725
        EntryCase{"W6", 10, "12.5", "0", "22", "11,250", "11,250", "13,76", 13.76},
        // a cost of thousands keeps its value through the points it is shown with
        EntryCase{"W7", 1000, "10", "0", "22", "1.100,000", "1.100,000", "1.342,00", 1342.0}));

TEST_F(PriceRowsEntryTest, StoringAgainUpdatesTheSameRow) {
  art12* e = openEditor("01");
  enterRow(e, "A1", "30");
  // B2 and the new A1. The second entry must find A1 by list and item and leave the count at 2.
  ASSERT_EQ(listRows(*data, "01"), 2);
  enterRow(e, "A1", "50");
  EXPECT_EQ(listRows(*data, "01"), 2);
  // Cost 10 plus 50 percent is 15, and 15 with VAT 22 is 18.30, already a multiple of 0.05.
  EXPECT_DOUBLE_EQ(stored("A1", "przart").toDouble(), 15.0);
  EXPECT_DOUBLE_EQ(stored("A1", "ricart").toDouble(), 50.0);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub").toDouble(), 18.3);
}

TEST_F(PriceRowsEntryTest, ARowLoadedFromTheGridIsRepricedInPlace) {
  art12* e = openEditor("01");
  // Grid rows count from 0, while rigsel counts from 1 and is 0 when no grid row belongs to the
  // line.
  e->clickRow(0);
  ASSERT_EQ(e->codarw->text(), "B2");
  e->ricaw->setFocus();
  typeEnter(e, e->ricaw, "25");
  // Cost 8 from the loaded row plus 25 percent. The old price of 9 must not survive, as list 01 is
  // not a manual one.
  EXPECT_EQ(e->prezzow->text(), "10,000");
  e->pressKey(e->prezzow, Qt::Key_Return);
  typeEnter(e, e->scontow, "");
  e->pressKey(e->ivaw, Qt::Key_Return);
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_DOUBLE_EQ(stored("B2", "przart").toDouble(), 10.0);
  // code 00 is the rate 0
  EXPECT_DOUBLE_EQ(stored("B2", "przpub").toDouble(), 10.0);
  // the grid row shows what was stored
  EXPECT_EQ(cell(e, 0, column::Prezzo), "10,000");
  // The repriced cell has three decimals, whereas a row read from the table shows its price
  // plainly, as the 9 in the next test.
  EXPECT_EQ(cell(e, 0, column::Ric), "25");
  EXPECT_EQ(cell(e, 0, column::PrzPub), "10,00");
  EXPECT_EQ(cell(e, 0, column::Datav), "");
  // The row stays the loaded one after the store, unlike a row entered for a different item.
  EXPECT_EQ(e->rigsel(), 1);
}

TEST_F(PriceRowsEntryTest, AnotherItemTypedOverALoadedRowLeavesThatRowsCells) {
  art12* e = openEditor("01");
  e->clickRow(0);
  // The line still belongs to B2 when A1 is typed. Storing must go by the item code in the box,
  // not by the loaded grid row, or B2 would get the price of 13.
  enterRow(e, "A1", "30");
  EXPECT_DOUBLE_EQ(stored("A1", "przart").toDouble(), 13.0);
  EXPECT_DOUBLE_EQ(stored("B2", "przart").toDouble(), 9.0);
  // B2 has moved down to row 1 because A1 was inserted above it.
  EXPECT_EQ(cell(e, 1, column::Prezzo), "9");
  EXPECT_EQ(e->rigsel(), 0);
}

TEST_F(PriceRowsEntryTest, AManualPriceListKeepsTheTypedPrice) {
  art12* e = openEditor("09");
  // Opening the editor on list 09 sets this switch; the manual behaviour below depends on it.
  ASSERT_EQ(fx.ws().manlisatt, 1);
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  EXPECT_EQ(e->prezzow->text(), "13,000");
  // a price typed stays; the public price already computed stays too
  typeEnter(e, e->prezzow, "12.5");
  // Enter only turns the typed point into a comma. The three decimals appear later, when the
  // discount is entered and the line is computed.
  EXPECT_EQ(e->prezzow->text(), "12,5");
  typeEnter(e, e->scontow, "0");
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->prezzow->text(), "12,500");
  // Still 13 with VAT 22, exactly 15.86: a manual list takes no step to 15,90, and a filled public
  // price is not recomputed for the new price.
  EXPECT_EQ(e->przpubw->text(), "15,86");
  // emptied, the public price is computed from the typed price, with no step
  e->przpubw->clear();
  // 12.5 with VAT 22 is 15.25.
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->przpubw->text(), "15,25");
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(stored("A1", "przart", "09").toDouble(), 12.5);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub", "09").toDouble(), 15.25);
}

// A price of thousands is shown with its thousands point: Enter in the box
// again must not turn that point into a second comma and lose the price.
TEST_F(PriceRowsEntryTest, AManualPriceOfThousandsSurvivesAnotherEnter) {
  art12* e = openEditor("09");
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  typeEnter(e, e->prezzow, "1500");
  typeEnter(e, e->scontow, "0");
  // The discount has reformatted the typed 1500, so the next Enter in the price box meets a text
  // holding both a point and a comma.
  EXPECT_EQ(e->prezzow->text(), "1.500,000");
  // A filled public price would be kept, so it has to be emptied for 1500 with VAT 22 to be
  // computed as 1830.
  e->przpubw->clear();
  e->prezzow->setFocus();
  e->pressKey(e->prezzow, Qt::Key_Return);
  e->pressKey(e->scontow, Qt::Key_Return);
  e->pressKey(e->ivaw, Qt::Key_Return);
  EXPECT_EQ(e->prezzow->text(), "1.500,000");
  EXPECT_EQ(e->przpubw->text(), "1.830,00");
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_TRUE(fx.msgs().texts().filter(kMsgNotNumeric).isEmpty());
  EXPECT_DOUBLE_EQ(stored("A1", "przart", "09").toDouble(), 1500.0);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub", "09").toDouble(), 1830.0);
}

TEST_F(PriceRowsEntryTest, AClickInThePriceEmptiesIt) {
  art12* e = openEditor("09");
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  typeEnter(e, e->prezzow, "20");
  // A real mouse click, since the box is emptied by the click and not by receiving the focus from
  // the keyboard.
  QTest::mouseClick(e->prezzow, Qt::LeftButton);
  EXPECT_TRUE(e->prezzow->text().isEmpty());
  // so that the next computation takes cost plus markup again
  e->przpubw->clear();
  e->costow->setFocus();
  // Enter in the cost box computes too: the typed 20 is gone, so the price is 10 plus 30 percent
  // again, and the focus goes on to the markup.
  e->pressKey(e->costow, Qt::Key_Return);
  EXPECT_EQ(e->prezzow->text(), "13,000");
  EXPECT_EQ(e->focusWidget(), e->ricaw);
}

TEST_F(PriceRowsEntryTest, AnUnknownItemIsSaidAndNothingIsStored) {
  art12* e = openEditor("01");
  typeEnter(e, e->codarw, "ZZ");
  EXPECT_EQ(fx.msgs().lastText(), kMsgUnknownItem);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(e->desartw->text().isEmpty());
  EXPECT_EQ(e->focusWidget(), e->codarw);

  // typed over a line filled for another item
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  // Set without Enter, so no look-up runs and the line keeps the description and prices of A1. The
  // store has to check the code by itself.
  e->codarw->setText("ZZ");
  fx.msgs().clear();
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgUnknownItem);
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_EQ(e->codarw->text(), "ZZ");
  EXPECT_EQ(e->przpubw->text(), "15,90");
}

TEST_F(PriceRowsEntryTest, WithoutAnItemTheKeysDoNothing) {
  art12* e = openEditor("01");
  // With no item in the line, Enter must neither move the focus nor compute, store or show a
  // message.
  for (QLineEdit* box : {e->prezzow, e->ivaw, e->przpubw}) {
    box->setFocus();
    e->pressKey(box, Qt::Key_Return);
    EXPECT_EQ(e->focusWidget(), box) << box->objectName().toStdString();
  }
  e->codarw->setFocus();
  e->pressKey(e->codarw, Qt::Key_Return);
  EXPECT_EQ(e->focusWidget(), e->codarw);
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(PriceRowsEntryTest, ABoxThatIsNoNumberStopsTheStore) {
  art12* e = openEditor("01");
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  // Changed behind the computation: the box held a good number when the prices were made, so it is
  // the store that must read it again, refuse it and put the focus there.
  e->ricaw->setText("3,0,0");
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(e->focusWidget(), e->ricaw);
  EXPECT_EQ(listRows(*data, "01"), 1);
}

TEST_F(PriceRowsEntryTest, AStoreTheDatabaseRefusesIsSaidAndTheLineStays) {
  // Created after SetUp, so the insert of B2 has already gone through. The trigger fires on
  // inserts alone, which is the path a new item takes.
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_rows BEFORE INSERT ON listi01 BEGIN SELECT RAISE(ABORT, 'no'); END"));
  art12* e = openEditor("01");
  enterRow(e, "A1", "30");
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDataNotValid);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(listRows(*data, "01"), 1);
  // Nothing is cleared after a refused store, so the user can try again without typing the line
  // anew.
  EXPECT_EQ(e->codarw->text(), "A1");
  EXPECT_EQ(e->przpubw->text(), "15,90");
}

TEST_F(PriceRowsEntryTest, FourDigitsOfDateTakeTheWorkingYear) {
  art12* e = openEditor("01");
  // Day and month without a year; 0503 becomes 5 March of 2012.
  e->datavw->setText("0503");
  e->pressKey(e->datavw, Qt::Key_Return);
  EXPECT_EQ(e->datavw->text(), "05/03/2012");
  // 31 February exists in no year, so the text is left as typed for correction.
  e->datavw->setText("3102");
  e->pressKey(e->datavw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_EQ(e->datavw->text(), "3102");

  // a date that is no date is not stored
  typeEnter(e, e->codarw, "A1");
  typeEnter(e, e->ricaw, "30");
  // The full form bypasses the completion of four digits and no Enter is pressed in the box, so
  // this date is caught at the store.
  e->datavw->setText("31/02/2012");
  fx.msgs().clear();
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_EQ(listRows(*data, "01"), 1);
}

TEST_F(PriceRowsEntryTest, AnAddedRowKeepsTheGridWhereItWas) {
  for (int i = 0; i < 60; ++i) {
    // Two digits with a leading zero keep the text order the same as the number order, X00 to X59.
    const QString code = QStringLiteral("X%1").arg(i, 2, 10, QChar(u'0'));
    addListRow(*data, "01", code);
  }
  art12* e = openEditor("01");
  e->flex1->scrollTo(e->model().index(20, 0), QAbstractItemView::PositionAtTop);
  ASSERT_EQ(e->flex1->rowAt(0), 20);
  e->clickRow(25);
  enterRow(e, "A1", "10");
  // The 60 rows, B2 from SetUp and the added A1.
  EXPECT_EQ(e->model().rowCount(), 62);
  EXPECT_EQ(codes(e).first(), "A1");
  // The position is kept, not the item: A1 goes in at the top and pushes the rows down by one, yet
  // row 20 is again the first one visible.
  EXPECT_EQ(e->flex1->rowAt(0), 20);
  EXPECT_EQ(e->rigsel(), 0);
}

// The look-ups write into the line by the boxes' names; the stand-in keeps
// what it was opened on.
class ItemLookupStandIn : public Form, public ItemLookupTarget {
 public:
  ItemLookupStandIn(Context& ctx) : Form(ctx, QStringLiteral("Art15")), ctx_(ctx) {}
  void openOn(const ItemLookupOpening& opening) override { opening_ = opening; }
  ItemLookupOpening opening_;
  void choose(const QString& code, const QString& cost) {
    // Does nothing unless the editor is the marked caller. The test registers another caller
    // first, so a filled line proves that F3 marked the editor again.
    if (!callerMarked(ctx_.ws(), callerEntry::art12)) return;
    FormRegistry& forms = ctx_.forms();
    handToCaller(forms, "art12", "codarw", code);
    handToCaller(forms, "art12", "desartw", "ACQUA NATURALE");
    handToCaller(forms, "art12", "costow", cost);
    handToCaller(forms, "art12", "umw", "PZ");
    handToCaller(forms, "art12", "ivaw", "22");
    handToCaller(forms, "art12", "datavw", "30/04/2012");
    // The markup is the next box to type, as after an item found with Enter. The focus is set
    // before the look-up closes.
    if (Form* editor = forms.find("art12")) editor->findChild<QWidget*>("ricaw")->setFocus();
    close();
  }

 private:
  Context& ctx_;
};

TEST_F(PriceRowsEntryTest, TheLookUpsFillTheLineAndEnterStoresIt) {
  fx.ctx().forms().registerForm("Art15", [this] { return new ItemLookupStandIn(fx.ctx()); });
  art12* e = openEditor("01");
  // another caller registered meanwhile: F3 makes the editor the caller again
  registerCaller(fx.ws(), callerEntry::ord12);
  e->codarw->setText("A");
  e->codarw->setFocus();
  e->pressKey(e->codarw, Qt::Key_F3);
  auto* lookup = fx.ctx().forms().findAs<ItemLookupStandIn>("Art15");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->opening_.code, "A");
  // The list it tests is the editor's, whatever the working list became.
  EXPECT_EQ(lookup->opening_.list, "01");
  EXPECT_EQ(fx.ws().chiama[9], "S");
  lookup->choose("A1", "10");
  EXPECT_EQ(e->codarw->text(), "A1");
  EXPECT_EQ(e->focusWidget(), e->ricaw);

  e->ivaw->setFocus();
  e->pressKey(e->ivaw, Qt::Key_F3);
  EXPECT_TRUE(isOpen("ali02"));
  // The code is handed over directly, without choosing a row in the VAT form, so this covers the
  // path from the hand-off to the box.
  ASSERT_TRUE(handVatCodeToCallers(fx.ctx(), answeredCallers(fx.ws(), {}), "10"));
  EXPECT_EQ(e->ivaw->text(), "10");

  typeEnter(e, e->ricaw, "30");
  e->pressKey(e->prezzow, Qt::Key_Return);
  typeEnter(e, e->scontow, "");
  e->pressKey(e->ivaw, Qt::Key_Return);
  // The handed code 10 replaces the item's 22: 13 with 10 percent is 14.30, a multiple of 0.05
  // already.
  EXPECT_EQ(e->przpubw->text(), "14,30");
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub").toDouble(), 14.3);
  EXPECT_EQ(stored("A1", "ivart").toString(), "10");
}

// The item look-up belongs to the rows editor that opened it: closing the
// editor closes it.
TEST_F(PriceRowsEntryTest, TheItemLookUpGoesWithItsEditor) {
  art12* e = openEditor("01");
  e->codarw->setFocus();
  e->pressKey(e->codarw, Qt::Key_F3);
  auto* lookup = fx.ctx().forms().findAs<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  // The registry holds the editor as owner of the look-up, and the closing checked below follows
  // from that.
  EXPECT_EQ(fx.ctx().forms().ownerOf(*lookup), e);
  fx.msgs().answer(MsgAnswer::Yes);
  e->close();
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_FALSE(isOpen("Art15"));
}

TEST_F(PriceRowsEntryTest, TheItemLookUpHandsTheItemToTheLine) {
  art12* e = openEditor("01");
  e->codarw->setText("A1");
  e->codarw->setFocus();
  e->pressKey(e->codarw, Qt::Key_F3);
  auto* lookup = fx.ctx().forms().findAs<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  lookup->chooseRow(0);
  EXPECT_FALSE(isOpen("Art15"));
  // Compared trimmed, so padding in the handed texts does not matter; the date is compared
  // exactly.
  EXPECT_EQ(e->codarw->text().trimmed(), "A1");
  EXPECT_EQ(e->desartw->text().trimmed(), "ACQUA NATURALE");
  EXPECT_EQ(e->ivaw->text().trimmed(), "22");
  EXPECT_EQ(e->datavw->text(), "30/04/2012");
  EXPECT_EQ(e->focusWidget(), e->ricaw);
  typeEnter(e, e->ricaw, "30");
  e->pressKey(e->prezzow, Qt::Key_Return);
  typeEnter(e, e->scontow, "");
  e->pressKey(e->ivaw, Qt::Key_Return);
  e->pressKey(e->przpubw, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(stored("A1", "przart").toDouble(), 13.0);
  EXPECT_DOUBLE_EQ(stored("A1", "przpub").toDouble(), 15.9);
  EXPECT_EQ(stored("A1", "datval").toDate(), QDate(2012, 4, 30));
}

TEST_F(PriceRowsEntryTest, TheItemLookUpRefusesAnItemOfTheListShownEvenAfterAnotherFormMovedTheWorkingList) {
  art12* e = openEditor("01");
  // B2 is in list 01 and not in 09. A check against the working list would let it through, so the
  // refusal shows that the editor's list was used.
  fx.ws().lisatt = "09";  // another form chose another list meanwhile
  e->codarw->setText("B2");
  e->codarw->setFocus();
  e->pressKey(e->codarw, Qt::Key_F3);
  auto* lookup = fx.ctx().forms().findAs<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  lookup->chooseRow(0);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemAlreadyInList);
  // After a refusal the look-up stays open for another choice, and the line gets nothing.
  EXPECT_TRUE(isOpen("Art15"));
  EXPECT_EQ(e->desartw->text(), "");
}

TEST_F(PriceRowsEntryTest, ADoubleClickInTheEmptyItemFieldOpensTheLookUp) {
  fx.ctx().forms().registerForm("Art15", [this] { return new ItemLookupStandIn(fx.ctx()); });
  art12* e = openEditor("01");
  fx.ws().artsel = "B2";
  e->codarw->setText("A1");
  QTest::mouseDClick(e->codarw, Qt::LeftButton);
  // With a code in the box the double click opens nothing.
  EXPECT_FALSE(isOpen("Art15"));
  e->codarw->clear();
  QTest::mouseDClick(e->codarw, Qt::LeftButton);
  auto* lookup = fx.ctx().forms().findAs<ItemLookupStandIn>("Art15");
  ASSERT_NE(lookup, nullptr);
  // Opened on no code, whatever item the working state still holds.
  EXPECT_EQ(lookup->opening_.code, "");
}

}  // namespace
}  // namespace orva::test::rows_editor
