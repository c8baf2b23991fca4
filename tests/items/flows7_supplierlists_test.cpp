#include <QLabel>
#include <QTest>

#include "flows7_fixture.h"
#include "master/pricelists/ListCatalogueMessages.h"
#include "platform/print/PrintRecorder.h"
#include "print/listings/prt12b.h"
#include "items/listlookup/lis08.h"
#include "items/lookup15/Art15.h"
#include "items/lookup15/PriceRowChoice.h"
#include "items/pricelists/printing/prt12.h"
#include "items/pricelists/rows/art12.h"
#include "items/supplierrows/ord12.h"
#include "master/codes/ali02.h"
#include "master/supplieragents/ord06.h"
#include "support/UserKeys.h"

namespace orva::test::flows7 {
namespace {

// The supplier price lists of the demo: "01" (drinks: items 5 and 6) and
// "02" (food: items 1 to 4), both valid from 01/01/2012. The sale lists
// "01" and "02" carry the same codes.
class SupplierListFlowTest : public DemoFlowTest {
 protected:
  // "Listini Fornitori" from the menu, a click on the list, "Articoli".
  ord12* openRows(const QString& list) {
    chooseEntry("mlisfor");
    auto* headers = find<ord06>("ord06");
    EXPECT_NE(headers, nullptr);
    if (!headers) return nullptr;
    const int row = int(column(headers->flex1, 0).indexOf(list));
    EXPECT_GE(row, 0);
    headers->rowClicked(row);
    test::click(headers->Command6);
    EXPECT_FALSE(isOpen("ord06"));
    return find<ord12>("ord12");
  }

  QVariant rowField(const QString& list, const QString& item, const QString& name) {
    auto rs = db::Recordset::query(*data, "SELECT * FROM listi02 WHERE codlis = ? AND codart = ?", {list, item});
    return rs.eof() ? QVariant("<no row>") : rs.field(name);
  }

  // Enter from the base cost to the date box, with the given discounts
  // and levy; the last Enter writes the row.
  static void typeCosts(ord12* rows, const QString& discount1, const QString& levy) {
    press(rows->costobw, Qt::Key_Return);
    enter(rows->sco1w, discount1);
    enter(rows->sco2w, "0");
    enter(rows->sco3w, "0");
    press(rows->smw, Qt::Key_Return);
    enter(rows->conaiw, levy);
    press(rows->costofw, Qt::Key_Return);
    press(rows->umw, Qt::Key_Return);
    press(rows->ivaw, Qt::Key_Return);
    press(rows->datavw, Qt::Key_Return);
  }

};

TEST_F(SupplierListFlowTest, AnItemLookedUpIsPricedWrittenAndTheHeadersComeBack) {
  ord12* rows = openRows("01");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(column(rows->flex1, 0), QStringList({"5", "6"}));
  EXPECT_EQ(rows->deslisw->text().trimmed(), "01  LISTINO ACQUISTI BEVANDE");

  press(rows->codarw, Qt::Key_F3);
  auto* lookup = find<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->codarw->text(), "");
  // The list holds item 5 already: refused, the look-up stays.
  enterOnRow(lookup->flex1, "5");
  EXPECT_EQ(lastMessage(), items::kMsgItemAlreadyInList);
  EXPECT_EQ(lastIcon(), MsgIcon::Information);
  ASSERT_TRUE(isOpen("Art15"));
  EXPECT_EQ(rows->codarw->text(), "");

  // Item 7 is in the sale list "01" but not in this supplier list.
  fx.msgs().clear();
  enterOnRow(lookup->flex1, "7");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(rows->codarw->text(), QString("7").leftJustified(15));
  EXPECT_EQ(rows->desartw->text(), "DETERSIVO PIATTI LIMONE 1 L");
  EXPECT_EQ(rows->costobw->text(), "0,95");
  EXPECT_EQ(rows->umw->text(), "PZ");
  EXPECT_EQ(rows->ivaw->text(), "22");
  // The row is valid from the list's date, handed over by the headers.
  EXPECT_EQ(rows->datavw->text(), "01/01/2012");

  typeCosts(rows, "10", "0,05");
  EXPECT_EQ(rowField("01", "7", "cobart").toDouble(), 0.95);
  EXPECT_EQ(rowField("01", "7", "sc1art").toDouble(), 10.0);
  EXPECT_EQ(rowField("01", "7", "Conan").toDouble(), 0.05);
  // 0,95 less 10% is 0,855; with the levy 0,905.
  EXPECT_EQ(rowField("01", "7", "cofart").toDouble(), 0.905);
  EXPECT_EQ(rowField("01", "7", "datval").toDate(), QDate(2012, 1, 1));
  EXPECT_EQ(rowField("01", "7", "dsclistino").toString(), "LISTINO ACQUISTI BEVANDE");
  EXPECT_EQ(rowField("02", "7", "codart").toString(), "<no row>");
  EXPECT_EQ(column(rows->flex1, 0), QStringList({"5", "6", "7"}));
  EXPECT_EQ(rows->codarw->text(), "");
  EXPECT_EQ(rows->datavw->text(), "01/01/2012");
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  test::click(rows->Cmdesc);
  EXPECT_FALSE(isOpen("ord12"));
  EXPECT_TRUE(isOpen("ord06"));
}

TEST_F(SupplierListFlowTest, TheVatAndDescriptionLookUpsServeTheRowsEditor) {
  ord12* rows = openRows("02");
  ASSERT_NE(rows, nullptr);
  press(rows->ivaw, Qt::Key_F3);
  auto* vat = find<ali02>("ali02");
  ASSERT_NE(vat, nullptr);
  enterOnRow(vat->flex2, "10");
  EXPECT_FALSE(isOpen("ali02"));
  EXPECT_EQ(rows->ivaw->text(), "10");

  // F3 in the description: the supplier-list look-up, from the text typed.
  rows->desartw->setText("PASTA");
  keyAsUser(rows->desartw, Qt::Key_F3);
  auto* byDescription = find<Art15f>("Art15f");
  ASSERT_NE(byDescription, nullptr);
  EXPECT_EQ(byDescription->desarw->text(), "PASTA");
  EXPECT_EQ(column(byDescription->flex1, 1).first(), "PASTA DI SEMOLA SPAGHETTI 500 G");
  enterOnRow(byDescription->flex1, "1");
  EXPECT_EQ(lastMessage(), items::kMsgItemAlreadyInList);
  ASSERT_TRUE(isOpen("Art15f"));
  enterOnRow(byDescription->flex1, "6");
  EXPECT_FALSE(isOpen("Art15f"));
  EXPECT_EQ(rows->codarw->text(), QString("6").leftJustified(15));
  EXPECT_EQ(rows->desartw->text(), "VINO ROSSO DOC 0,75 L");
  EXPECT_EQ(rows->costobw->text(), "3,9");
  EXPECT_EQ(rows->datavw->text(), "01/01/2012");
}

TEST_F(SupplierListFlowTest, ThePrintButtonLeavesForThePrintOfTheList) {
  ord12* rows = openRows("01");
  ASSERT_NE(rows, nullptr);
  ASSERT_TRUE(rows->Command1->isEnabled());
  test::click(rows->Command1);
  EXPECT_FALSE(isOpen("ord12"));
  EXPECT_TRUE(isOpen("ord06"));
  auto* print = find<items::prt12>("prt12");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->Label2->text(), "Listino : 01  LISTINO ACQUISTI BEVANDE" + QString(1, u' '));
}

// "Listini Fornitori", a list clicked, "Stampa": the print form opens on
// that list and prints its rows, whatever list another window left working
// (a customer's sale list); before any click "Stampa" asks for a list.
TEST_F(SupplierListFlowTest, ThePrintOfTheHeadersPrintsTheListClicked) {
  fx.ws().lisatt = "02";
  fx.ws().dlisatt = "LISTINO DI UN CLIENTE";
  chooseEntry("mlisfor");
  auto* headers = find<ord06>("ord06");
  ASSERT_NE(headers, nullptr);
  QTest::mouseClick(headers->Command5, Qt::LeftButton);
  EXPECT_EQ(lastMessage(), kMsgChooseListFirst);
  EXPECT_TRUE(isOpen("ord06"));
  EXPECT_FALSE(isOpen("prt12b"));

  const QModelIndex drinks = headers->flex1->model()->index(int(column(headers->flex1, 0).indexOf("01")), 1);
  ASSERT_TRUE(drinks.isValid());
  QTest::mouseClick(headers->flex1->viewport(), Qt::LeftButton, {}, headers->flex1->visualRect(drinks).center());
  fx.ws().lisatt = "02";  // a customer's entry writes its list meanwhile
  QTest::mouseClick(headers->Command5, Qt::LeftButton);
  EXPECT_FALSE(isOpen("ord06"));
  auto* print = find<print::prt12b>("prt12b");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->Label2->text().simplified(), "Listino : 01 LISTINO ACQUISTI BEVANDE");
  fx.prints().clear();
  QTest::mouseClick(print->Command2, Qt::LeftButton);
  EXPECT_FALSE(isOpen("prt12b"));
  ASSERT_EQ(fx.prints().requests().size(), 1);
  const auto page = fx.prints().lastRecorder();
  // The code column: its heading, then the drinks' items.
  QStringList codes;
  for (const PrintItem& item : page->itemsOnPage(1))
    if (item.kind == PrintItem::Kind::Text && item.x() == 12) codes << item.text.trimmed();
  EXPECT_EQ(codes, QStringList({"Codice", "5", "6"}));
  EXPECT_NE(page->findContaining("LISTINO ACQUISTI BEVANDE"), nullptr);
}

// The rows editor stays open while the user works elsewhere: the look-ups
// it opens afterwards still serve it, on its own list.
TEST_F(SupplierListFlowTest, TheRowsEditorKeepsItsListWhileASaleListIsChosenMeanwhile) {
  ord12* rows = openRows("01");
  ASSERT_NE(rows, nullptr);
  // Meanwhile: the sale list chooser, and the sale rows editor on "02".
  chooseEntry("mnulisdat");
  auto* chooser = find<lis08>("lis08");
  ASSERT_NE(chooser, nullptr);
  enterOnRow(chooser->flex1, "02");
  ASSERT_TRUE(isOpen("art12"));
  EXPECT_EQ(fx.ws().lisatt, "02");

  // Back in the supplier rows: F3, an item this supplier list holds.
  press(rows->codarw, Qt::Key_F3);
  auto* lookup = find<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  enterOnRow(lookup->flex1, "6");
  EXPECT_EQ(lastMessage(), items::kMsgItemAlreadyInList);
  fx.msgs().clear();
  enterOnRow(lookup->flex1, "1");
  EXPECT_FALSE(isOpen("Art15"));
  auto* saleRows = find<items::pricerows::art12>("art12");
  ASSERT_NE(saleRows, nullptr);
  EXPECT_EQ(saleRows->codarw->text(), "");
  EXPECT_EQ(rows->codarw->text(), QString("1").leftJustified(15));
  EXPECT_EQ(rows->datavw->text(), "01/01/2012");

  press(rows->ivaw, Qt::Key_F3);
  auto* vat = find<ali02>("ali02");
  ASSERT_NE(vat, nullptr);
  enterOnRow(vat->flex2, "10");
  EXPECT_EQ(rows->ivaw->text(), "10");
  EXPECT_EQ(saleRows->ivaw->text(), "");

  typeCosts(rows, "0", "0");
  EXPECT_EQ(rowField("01", "1", "ivart").toString(), "10");
  EXPECT_EQ(rowField("02", "1", "ivart").toString(), "04");
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  // The row shown is deleted from this list, not from the other.
  ASSERT_TRUE(goToRow(rows->flex1, "1"));
  rows->chooseRow(rows->flex1->currentIndex().row());
  test::click(rows->Command6);
  EXPECT_EQ(rowField("01", "1", "codart").toString(), "<no row>");
  EXPECT_NE(rowField("02", "1", "codart").toString(), "<no row>");
}

}  // namespace
}  // namespace orva::test::flows7
