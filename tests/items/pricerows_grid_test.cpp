/*
 * Exercises the grid of the price rows editor and its buttons: searching, marking, loading,
 * deleting, recalculating, printing, labels and leaving. The marks are kept in the sel column of
 * listi01, so the tests read them back from the table as well as from the cells. Deletion works on
 * the marked rows of the editor's list, recalculation on the rows the search shows, and labels on
 * marked rows of other lists too. Several tests change the shared working list behind the editor,
 * to see that it keeps to the list it was opened on.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "barcode_opening_check.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "items/pricelists/printing/prt12.h"
#include "items/pricelists/rows/RowsMessages.h"
#include "platform/print/PrintRecorder.h"
#include "pricerows_fixture.h"
#include "support/UserKeys.h"

namespace orva::test::rows_editor {
namespace {

using namespace items::pricerows;

// Three rows in list 01, and one in list 02 that repeats item A1 and is already marked. That extra
// row reveals an action that goes by item alone or strays outside its list.
class PriceRowsGridTest : public PriceRowsTest {
 protected:
  void SetUp() override {
    PriceRowsTest::SetUp();
    addSaleList(*data, "01", {{"dsclistino", "LISTINO BASE"}});
    addVatRate(*data, "22", 22);
    addVatRate(*data, "10", 10);
    // The one row with every entry field filled, used to check the loading of the line.
    addListRow(*data, "01", "A1", {{"desart", "ACQUA"}, {"desfor", "FONTI"}, {"codafo", "F-9"}, {"cofart", 0.19},
                                   {"ricart", 30}, {"przart", 10.0}, {"przpub", 12.2}, {"ivart", "22"},
                                   {"umart", "PZ"}, {"scopro", 0.0}, {"przpro", 10.0}, {"datval", QDate(2012, 3, 5)}});
    // B2 and C3 have apostrophes in their descriptions, which a search must treat as plain text.
    // By code the order is B2, C3, but by description D'AMICO comes before D'ARCO, so the two
    // orders can be told apart.
    addListRow(*data, "01", "B2", {{"desart", "D'ARCO"}, {"desfor", "ROSSI"}, {"codafo", "R-1"}, {"przart", 2.5},
                                   {"ivart", "10"}});
    // VAT code 77 is not in the table of rates, which the recalculation treats as rate 0.
    addListRow(*data, "01", "C3", {{"desart", "D'AMICO"}, {"desfor", "BIANCHI"}, {"codafo", "B-1"},
                                   {"przart", 4.0}, {"ivart", "77"}});
    addListRow(*data, "02", "A1", {{"desart", "ACQUA"}, {"desfor", "FONTI"}, {"przart", 10.0}, {"ivart", "22"},
                                   {"sel", "X"}});
  }

  // An empty result means an existing row without a mark; a missing row would give "<no row>"
  // instead.
  QString sel(const QString& list, const QString& item) {
    return listRowField(*data, list, item, "sel").toString().trimmed();
  }
};

TEST_F(PriceRowsGridTest, TheSearchesStartFromTheTypedTextWithinTheList) {
  art12* editor = openEditor("01");
  // The box pointers belong to the open editor, so the cases are valid only while it is open.
  struct Case {
    QLineEdit* box;
    const char* text;
    QStringList want;
  };
  // A search keeps the rows from the text onwards, not those beginning with it: b gives B2 and C3.
  // In the gruw case C keeps A1 and B2, which fits their codafo values F-9 and R-1, while B-1
  // sorts before C.
  const Case cases[] = {
      {editor->codw, "b", {"B2", "C3"}},
      {editor->ricw, "D'A", {"C3", "B2"}},
      {editor->ricw, "D'AR", {"B2"}},
      {editor->forw, "F", {"A1", "B2"}},
      {editor->gruw, "C", {"A1", "B2"}},
      // an emptied box still orders by its field
      {editor->ricw, "", {"A1", "C3", "B2"}},
  };
  for (const Case& c : cases) {
    // Changing the text runs the search, with no Enter. The box changed last decides: the final
    // case shows A1 again, although the first case had left it out.
    c.box->setText(QString::fromUtf8(c.text));
    EXPECT_EQ(codes(editor), c.want) << c.box->objectName().toStdString() << " " << c.text;
    EXPECT_EQ(Form::fieldColour(c.box), Form::yellow());
  }
  // the count is the list's at opening
  EXPECT_EQ(editor->numartw->text(), "3");
}

TEST_F(PriceRowsGridTest, AClickMarksTheRowAndLoadsItASecondClickUnmarks) {
  art12* editor = openEditor("01");
  editor->clickRow(0);
  // The mark is written to the table at the click, not saved later.
  EXPECT_EQ(sel("01", "A1"), "X");
  EXPECT_EQ(cell(editor, 0, column::Sel), "X");
  // the row of the same item in another list is another row
  EXPECT_EQ(sel("02", "A1"), "X");
  EXPECT_EQ(fx.ws().artsel.trimmed(), "A1");
  EXPECT_EQ(editor->rigsel(), 1);
  EXPECT_EQ(editor->codarw->text(), "A1");
  EXPECT_EQ(editor->desartw->text(), "ACQUA");
  // Loaded values are shown as they are stored, 12.2 as 12,2, without the fixed decimals that a
  // computation in the line gives.
  EXPECT_EQ(editor->costow->text(), "0,19");
  EXPECT_EQ(editor->ricaw->text(), "30");
  EXPECT_EQ(editor->prezzow->text(), "10");
  EXPECT_EQ(editor->scontow->text(), "0");
  EXPECT_EQ(editor->przprow->text(), "10");
  EXPECT_EQ(editor->umw->text(), "PZ");
  EXPECT_EQ(editor->ivaw->text(), "22");
  EXPECT_EQ(editor->przpubw->text(), "12,2");
  EXPECT_EQ(editor->datavw->text(), "05/03/2012");
  EXPECT_EQ(editor->focusWidget(), editor->codarw);

  // The same click loads and toggles, so loading a row a second time takes its mark away.
  editor->clickRow(0);
  EXPECT_EQ(sel("01", "A1"), "");
  EXPECT_EQ(cell(editor, 0, column::Sel), "");

  // nothing happens outside the rows
  editor->clickRow(-1);
  // There are three rows, so 7 lies past the end and -1 before the start; the loaded row must stay
  // as it was.
  editor->clickRow(7);
  EXPECT_EQ(editor->rigsel(), 1);
}

TEST_F(PriceRowsGridTest, AStrangeValueIsNoMarkAndAClickMarksTheRow) {
  // Only X counts as a mark. If any filled value counted, this click would empty the column
  // instead of setting X.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET sel = 'S' WHERE codlis = '01' AND codart = 'B2'"));
  art12* editor = openEditor("01");
  editor->clickRow(1);
  EXPECT_EQ(sel("01", "B2"), "X");
  EXPECT_EQ(cell(editor, 1, column::Sel), "X");
}

TEST_F(PriceRowsGridTest, EnterOnTheGridLoadsTheRowWithoutMarkingIt) {
  art12* editor = openEditor("01");
  // The key acts on the grid's current row, which has to be set first. Index 1 becomes rigsel 2,
  // as rigsel counts from 1.
  editor->flex1->setCurrentIndex(editor->model().index(1, 0));
  editor->flex1->setFocus();
  editor->pressKey(editor->flex1, Qt::Key_Return);
  EXPECT_EQ(editor->codarw->text(), "B2");
  EXPECT_EQ(editor->prezzow->text(), "2,5");
  EXPECT_EQ(editor->rigsel(), 2);
  EXPECT_EQ(sel("01", "B2"), "");
}

TEST_F(PriceRowsGridTest, DownInASearchBoxGoesToTheGrid) {
  art12* editor = openEditor("01");
  editor->ricw->setFocus();
  editor->pressKey(editor->ricw, Qt::Key_Down);
  EXPECT_EQ(editor->focusWidget(), editor->flex1);
  EXPECT_EQ(Form::fieldColour(editor->flex1), Form::yellow());
  EXPECT_NE(Form::fieldColour(editor->ricw), Form::yellow());
}

TEST_F(PriceRowsGridTest, DeletingTakesTheMarkedRowsOfTheListOnly) {
  art12* editor = openEditor("01");
  editor->clickRow(0);
  editor->clickRow(2);
  // Puts something unsaved into the line, so that the emptiness checked below is the work of the
  // deletion.
  editor->ricaw->setText("30");
  // The answer is prepared before the click, since the question is asked and answered inside it.
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command6);
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), kAskDeleteMarked);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(listRows(*data, "01"), 1);
  EXPECT_EQ(listRowField(*data, "01", "B2", "desart").toString(), "D'ARCO");
  // The row of A1 in list 02 is marked as well and must survive.
  EXPECT_EQ(listRows(*data, "02"), 1);
  // the view before, without the deleted rows; the entry line cleared
  EXPECT_EQ(codes(editor), QStringList({"B2"}));
  EXPECT_TRUE(editor->codarw->text().isEmpty());
  EXPECT_TRUE(editor->ricaw->text().isEmpty());
  // The count is the list's rows left.
  EXPECT_EQ(editor->numartw->text(), "1");
}

TEST_F(PriceRowsGridTest, NoToTheDeletionKeepsTheRowsAndTheSearch) {
  art12* editor = openEditor("01");
  editor->clickRow(0);
  editor->ricw->setText("D");
  fx.msgs().answer(MsgAnswer::No);
  test::click(editor->Command6);
  EXPECT_EQ(listRows(*data, "01"), 3);
  // The search on D is still in force, in description order.
  EXPECT_EQ(codes(editor), QStringList({"C3", "B2"}));
  // The entry line is cleared even when the answer is No.
  EXPECT_TRUE(editor->codarw->text().isEmpty());
  // Counts the rows of the list, not the two that the search shows.
  EXPECT_EQ(editor->numartw->text(), "3");
}

TEST_F(PriceRowsGridTest, ADeletionTheStoreRefusesLeavesTheListAsItWasAndSaysSo) {
  art12* editor = openEditor("01");
  editor->clickRow(0);
  editor->clickRow(1);
  // The trigger refuses B2 alone, while A1 is marked too and could be deleted. All three rows must
  // remain, so the deletion is all or nothing.
  ASSERT_TRUE(data->exec("CREATE TRIGGER keep_b2 BEFORE DELETE ON listi01 WHEN old.codart = 'B2' "
                         "BEGIN SELECT RAISE(ABORT, 'no'); END"));
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command6);
  EXPECT_EQ(fx.msgs().lastText(), kMsgRowsNotDeleted);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(listRows(*data, "01"), 3);
  // The grid must show A1 and B2 again, in agreement with the table.
  EXPECT_EQ(codes(editor), QStringList({"A1", "B2", "C3"}));
}

TEST_F(PriceRowsGridTest, DeletingWithNothingMarkedStillAsksAndDeletesNothing) {
  art12* editor = openEditor("01");
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command6);
  EXPECT_EQ(fx.msgs().lastText(), kAskDeleteMarked);
  EXPECT_EQ(listRows(*data, "01"), 3);
  EXPECT_EQ(codes(editor), QStringList({"A1", "B2", "C3"}));
}

TEST_F(PriceRowsGridTest, TheRecalculationRaisesTheShownRowsOnceAnOpening) {
  art12* editor = openEditor("01");
  // Leaves B2 and C3 in the grid; the recalculation takes its rows from there, so A1 is not
  // raised.
  editor->codw->setText("B");
  editor->valw->setText("1,5");
  EXPECT_EQ(Form::fieldColour(editor->valw), Form::yellow());
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command2);
  EXPECT_EQ(fx.msgs().lastText(), kAskRecalculate);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  // B2: 4.0 with VAT 10 gives 4.4; C3's code is not in the VAT table: rate 0
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "B2", "przart").toDouble(), 4.0);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "B2", "przpub").toDouble(), 4.4);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "C3", "przart").toDouble(), 5.5);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "C3", "przpub").toDouble(), 5.5);
  // the row the search left out, and the other list, are not touched
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(listRowField(*data, "02", "A1", "przart").toDouble(), 10.0);
  EXPECT_EQ(cell(editor, 0, column::Prezzo), "4");
  EXPECT_EQ(editor->Command2->text(), kCaptionDone);
  // Hidden after a run, so that the same amount cannot be added twice by a second click.
  EXPECT_TRUE(editor->Command2->isHidden());
  editor->close();

  // The old pointer is not used after the close; a new opening shows the button again.
  editor = openEditor("01");
  EXPECT_FALSE(editor->Command2->isHidden());
}

TEST_F(PriceRowsGridTest, ARecalculationOverNoRowsWaitsAndOneAnsweredNoDoesNothing) {
  art12* editor = openEditor("01");
  fx.msgs().answer(MsgAnswer::No);
  test::click(editor->Command2);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przpub").toDouble(), 12.2);
  EXPECT_FALSE(editor->Command2->isHidden());

  // No code starts at Z or later, so the grid is empty and the run has no rows to go through.
  editor->codw->setText("Z");
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command2);
  // Without rows the button keeps its waiting caption and red colour, and it is not hidden as
  // after a real run.
  EXPECT_EQ(editor->Command2->text(), kCaptionWait);
  EXPECT_EQ(editor->Command2->palette().color(QPalette::Button), QColor(255, 0, 0));
  EXPECT_FALSE(editor->Command2->isHidden());
}

TEST_F(PriceRowsGridTest, AnAmountThatIsNoNumberIsRefusedBeforeTheQuestion) {
  art12* editor = openEditor("01");
  editor->valw->setText("1,2,3");
  test::click(editor->Command2);
  // Exactly one message: the refusal comes instead of the question, not after it.
  ASSERT_EQ(fx.msgs().shown().size(), 1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 10.0);
  // an empty amount counts as 0: the public prices follow the sale prices
  editor->valw->clear();
  fx.msgs().answer(MsgAnswer::Yes);
  test::click(editor->Command2);
  // The empty box is filled with the 0 that was used. Sale prices stay, and B2 gets its first
  // public price, 2.5 with 10 percent, or 2.75.
  EXPECT_EQ(editor->valw->text(), "0");
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przart").toDouble(), 10.0);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "A1", "przpub").toDouble(), 12.2);
  EXPECT_DOUBLE_EQ(listRowField(*data, "01", "B2", "przpub").toDouble(), 2.75);
}

TEST_F(PriceRowsGridTest, TheBarcodeButtonHandsTheRowToTheBarcodeForm) {
  // One row lacks its supplier as an empty text and the other its description as NULL, so both
  // kinds of missing value are met.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET desfor = '' WHERE codart = 'C3'"));
  ASSERT_TRUE(data->exec("UPDATE listi01 SET desart = NULL WHERE codart = 'B2'"));
  fx.ctx().forms().registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });
  art12* editor = openEditor("01");
  ASSERT_TRUE(editor->Command3->isEnabled());
  // The button works on the grid's current row; no mark and no loaded row is needed.
  editor->flex1->setCurrentIndex(editor->model().index(2, 0));
  test::click(editor->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgSupplierMissing);
  editor->flex1->setCurrentIndex(editor->model().index(1, 0));
  test::click(editor->Command3);
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgDescriptionMissingForBarcodes);
  EXPECT_FALSE(isOpen("ean01"));

  editor->flex1->setCurrentIndex(editor->model().index(0, 0));
  test::click(editor->Command3);
  EXPECT_TRUE(isOpen("ean01"));
  // The editor stays open beside the barcode form, unlike on printing.
  EXPECT_TRUE(isOpen("art12"));
  test::expectBarcodesOpenedOn(fx.ctx().forms(), {"A1", "ACQUA", "FONTI", "F-9"});
}

TEST_F(PriceRowsGridTest, TheInactiveButtonSaysSo) {
  art12* editor = openEditor("01");
  test::click(editor->Command4);
  EXPECT_EQ(fx.msgs().lastText(), kMsgButtonNotActive);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
}

TEST_F(PriceRowsGridTest, LeavingShowsTheCatalogueAgain) {
  using Catalogue = StandInOpenedOn<PriceListOpening>;
  // The registered form records what it was opened on, so the list handed over can be read from
  // it.
  fx.ctx().forms().registerForm("lis06", [this] { return new Catalogue(fx.ctx(), "lis06"); });
  fx.ws().tipsel = "1";
  art12* editor = openEditor("01");
  // A different working list set after the opening; if the editor read it on leaving, the
  // catalogue would come up on 02.
  fx.ws().lisatt = "02";
  test::click(editor->Cmdesc);
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_TRUE(isOpen("lis06"));
  EXPECT_EQ(fx.ws().tipsel, " ");
  // On the editor's list, whatever list another window left working.
  auto* catalogue = fx.ctx().forms().findAs<Catalogue>("lis06");
  ASSERT_NE(catalogue, nullptr);
  EXPECT_EQ(catalogue->handed.list, "01");

  fx.ctx().forms().close("lis06");
  editor = openEditor("01");
  // Closing the window directly must lead back to the catalogue just as the button does.
  editor->close();
  EXPECT_TRUE(isOpen("lis06"));
}

TEST_F(PriceRowsGridTest, PrintingOpensThePrintFormOnTheEditorsList) {
  fx.ctx().forms().registerForm("lis06", [this] { return new StandInOpenedOn<PriceListOpening>(fx.ctx(), "lis06"); });
  art12* editor = openEditor("01", "LISTINO BASE");
  ASSERT_TRUE(editor->Command1->isEnabled());
  // Both the working code and its description are changed, so the label checked below can only
  // come from what the editor was opened with.
  fx.ws().lisatt = "02";
  fx.ws().dlisatt = "ALTRO";
  test::click(editor->Command1);
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_TRUE(isOpen("lis06"));
  auto* print = fx.ctx().forms().findAs<items::prt12>("prt12");
  ASSERT_NE(print, nullptr);
  // The description is padded to 25 characters, so the 12 of LISTINO BASE are followed by 13
  // spaces.
  EXPECT_EQ(print->Label2->text(), "Listino : 01  " + QStringLiteral("LISTINO BASE").leftJustified(25));
  EXPECT_EQ(print->selection().listCode, "01");
  // The catalogue shown again keeps the printed list as its working one.
  EXPECT_EQ(fx.ws().lisatt, "01");

  fx.ctx().forms().close("prt12");
  // A blank list code opens the editor, but printing is refused and the editor stays open.
  editor = openEditor("  ");
  test::click(editor->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  EXPECT_TRUE(isOpen("art12"));
  EXPECT_FALSE(isOpen("prt12"));
}

// The descriptions on the label sheet, in the order printed.
QStringList labelDescriptions(const PrintRecorder& sheet) {
  // The descriptions are recognised by their font and size alone. If the sheet's font changes, the
  // result is an empty list, not an error here.
  QStringList found;
  for (const PrintItem& i : sheet.items())
    if (i.kind == PrintItem::Kind::Text && i.font.name == "times new roman" && i.font.size == 6)
      found << i.text.trimmed();
  return found;
}

TEST_F(PriceRowsGridTest, TheLabelsOfTheMarkedRowsFollowTheGridsOrder) {
  addBarcode(*data, "8000000000011", "A1");
  addBarcode(*data, "8000000000028", "B2");
  addBarcode(*data, "8000000000035", "C3");
  art12* editor = openEditor("01");
  ASSERT_TRUE(editor->Command5->isEnabled());
  editor->clickRow(1);
  editor->clickRow(2);
  // Sets the order to that of the descriptions. The search does not limit the labels: ACQUA comes
  // before D and is printed all the same.
  editor->ricw->setText("D");
  PrintRecorder sheet;
  fx.msgs().answer(MsgAnswer::No);
  // Called with a recorder, so the printed items can be read back. Answering No afterwards keeps
  // the marks and the editor.
  editor->sta_etichette(sheet);
  // by description, as the grid shows; the row marked in list 02 too
  EXPECT_EQ(labelDescriptions(sheet), QStringList({"ACQUA", "D'AMICO", "D'ARCO"}));
  EXPECT_EQ(sel("01", "B2"), "X");
  EXPECT_TRUE(isOpen("art12"));

  editor->codw->setText("A");
  // Drops the first print, or its descriptions would be found again ahead of the new ones.
  sheet.clear();
  fx.msgs().answer(MsgAnswer::Yes);
  editor->sta_etichette(sheet);
  // The search by code gives A1, B2, C3, so D'ARCO now comes before D'AMICO.
  EXPECT_EQ(labelDescriptions(sheet), QStringList({"ACQUA", "D'ARCO", "D'AMICO"}));
  // Yes clears the marks in both lists, including the one set in list 02, and closes the editor.
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE sel = 'X'").toInt(), 0);
  EXPECT_FALSE(isOpen("art12"));
}

// Rows of the list written by another window (a row's card, the item's
// rows in all lists, a run) show once the event loop turns after the
// write, the row loaded into the entry line found again by its item; the
// editor's own mark of a row is not read again.
TEST_F(PriceRowsGridTest, RowsWrittenByAnotherWindowShowOnceTheLoopTurnsAndItsOwnMarkIsNotReadAgain) {
  art12* editor = openEditor("01");
  ASSERT_EQ(codes(editor), QStringList({"A1", "B2", "C3"}));
  editor->flex1->setCurrentIndex(editor->model().index(2, 0));
  editor->clickRow(2);
  // Lets the event loop turn, which is when a pending reading of the list would take place.
  afterTheAction();
  EXPECT_EQ(editor->flex1->currentIndex().row(), 2) << "its own mark is not read again";
  EXPECT_EQ(editor->rigsel(), 3);

  // Written straight to the table, past the editor, as another window would do. Deleting A1 also
  // moves the loaded row C3 up, from rigsel 3 to 2.
  ASSERT_TRUE(data->exec("UPDATE listi01 SET przart = 4.5 WHERE codlis = '01' AND codart = 'C3'"));
  ASSERT_TRUE(data->exec("DELETE FROM listi01 WHERE codlis = '01' AND codart = 'A1'"));
  EXPECT_EQ(codes(editor), QStringList({"A1", "B2", "C3"})) << "not inside the writer's action";
  afterTheAction();
  EXPECT_EQ(codes(editor), QStringList({"B2", "C3"}));
  EXPECT_EQ(cell(editor, 1, column::Prezzo), "4,5");
  EXPECT_EQ(editor->rigsel(), 2) << "the row loaded, found again by its item";
  EXPECT_EQ(editor->numartw->text(), "2");
}

}  // namespace
}  // namespace orva::test::rows_editor
