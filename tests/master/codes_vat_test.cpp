/*
 * Checks the two windows on the VAT codes of table aliquote: the look-up ali02, which hands a
 * chosen code to the form that asked for it, and the view ali01, which edits the codes in a grid.
 * For the look-up, a caller form is opened and registered in the shared working state first, then
 * a row is chosen and the callers' boxes are read. For the grid, cells are set in the model, which
 * holds them until the row is written, and the table is queried afterwards.
 */
#include <QLineEdit>
#include <QTableView>

#include "platform/forms/InPlaceGrid.h"
#include "codes_fixture.h"
#include "master/codes/VatHandOff.h"
#include "master/codes/ali01.h"
#include "master/codes/ali02.h"
#include "master/lookup/CallerRegister.h"
#include "support/OtherProgram.h"

namespace orva {
namespace {

class VatCodesTest : public test::CodesTest {
 protected:
  // The base set-up runs first, since the insert needs the data it prepares. The descriptions are
  // picked so that their order differs from the order of the codes.
  void SetUp() override {
    CodesTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, dscbreve, perce) VALUES "
                           "('04', 'IVA 4%', 'IVA 4', 4), ('10', 'IVA 10%', 'IVA 10', 10), "
                           "('22', 'IVA 22%', 'IVA 22', 22), ('ES', 'ESENTE ART. 10', 'ESENTE', 0), "
                           "('NI', 'NON IMPONIBILE ART. 8', 'N.I.', 0)"));
  }
  QStringList listed(ali02* lookup) {
    QStringList codes;
    for (int r = 0; r < lookup->flex2->model()->rowCount(); ++r)
      codes << lookup->flex2->model()->index(r, 0).data().toString();
    return codes;
  }
};

TEST_F(VatCodesTest, LookUpListsByDescriptionFromTheTypedText) {
  auto* lookup = open<ali02>("ali02");
  ASSERT_NE(lookup, nullptr);
  // Descriptions compare as text, so "IVA 10%" and "IVA 22%" come before "IVA 4%" whatever their
  // rates.
  EXPECT_EQ(listed(lookup), (QStringList{"ES", "10", "22", "04", "NI"}));
  // The search ignores case and lists from the typed text onwards: "iva 2" starts at "IVA 22%" and
  // keeps the rows that sort after it.
  lookup->ricw->setText("iva 2");
  EXPECT_EQ(listed(lookup), (QStringList{"22", "04", "NI"}));
  // "L'IVA" sorts after the IVA rows and before "NON IMPONIBILE", which leaves NI alone; the
  // apostrophe must not upset the query.
  lookup->ricw->setText("L'IVA");
  EXPECT_EQ(listed(lookup), QStringList{"NI"});
  lookup->codcw->setText("22");  // the code box searches nothing
  EXPECT_EQ(listed(lookup), QStringList{"NI"});
  lookup->ricw->setText("");
  EXPECT_EQ(listed(lookup).size(), 5);
}

TEST_F(VatCodesTest, EnterHandsTheCodeToTheRegisteredCallersOnly) {
  // Three open forms have a box of the same name but only bol04 is registered, so being open is
  // not enough to receive the code.
  auto* note = openPlainCaller("bol04", {"ivaw"});
  auto* order = openPlainCaller("ven02", {"ivaw"});
  auto* inventory = openPlainCaller("inv02", {"ivaw"});
  registerCaller(fx.ws(), callerEntry::bol04);
  auto* lookup = open<ali02>("ali02");
  // The search brings "IVA 22%" to the first row, which Return then takes without a click on the
  // grid.
  lookup->ricw->setText("IVA 2");
  key(lookup->flex2, Qt::Key_Return);
  EXPECT_FALSE(isOpen("ali02"));
  EXPECT_EQ(note->text("ivaw"), "22");
  EXPECT_EQ(order->text("ivaw"), "");
  EXPECT_EQ(inventory->text("ivaw"), "");
  // The choice is also left in the shared working state, besides the caller's box.
  EXPECT_EQ(fx.ws().ivasel, "22");

  // The inventory forms register an entry of their own, and get the code
  // where F3 was pressed.
  registerCaller(fx.ws(), 17);
  lookup = open<ali02>("ali02");
  lookup->ricw->setText("NON");
  lookup->chooseRow(0);
  // The first form is still open with its 22, so the later registration has taken the place of the
  // earlier one.
  EXPECT_EQ(inventory->text("ivaw"), "NI");
  EXPECT_EQ(note->text("ivaw"), "22");
}

TEST_F(VatCodesTest, NothingIsHandedOverWithoutARow) {
  auto* note = openPlainCaller("bol04", {"ivaw"});
  registerCaller(fx.ws(), callerEntry::bol04);
  auto* lookup = open<ali02>("ali02");
  lookup->ricw->setText("ZZZ");
  // Guards the test's own premise: with a row left in the grid, Return would make a choice.
  ASSERT_EQ(lookup->flex2->model()->rowCount(), 0);
  key(lookup->flex2, Qt::Key_Return);
  EXPECT_FALSE(isOpen("ali02"));
  EXPECT_EQ(note->text("ivaw"), "");

  // A code deleted meanwhile reaches nobody; the caller gets the code as
  // stored, not as it was asked for.
  EXPECT_FALSE(handVatCodeToCallers(fx.ctx(), answeredCallers(fx.ws(), {}), "20"));
  EXPECT_EQ(note->text("ivaw"), "");
  // The registration outlived the look-up that closed without a choice. "es" finds the stored
  // "ES", and it is the stored spelling that lands in the box.
  EXPECT_TRUE(handVatCodeToCallers(fx.ctx(), answeredCallers(fx.ws(), {}), "es"));
  EXPECT_EQ(note->text("ivaw"), "ES");
}

TEST_F(VatCodesTest, EscapeClosesTheLookUpWithoutAChoice) {
  auto* note = openPlainCaller("bol04", {"ivaw"});
  registerCaller(fx.ws(), callerEntry::bol04);
  auto* lookup = open<ali02>("ali02");
  // The list is full at this point, so the caller's box stays empty because of Escape and not for
  // want of a row.
  key(lookup->ricw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("ali02"));
  EXPECT_EQ(note->text("ivaw"), "");
}

TEST_F(VatCodesTest, TheViewEditsTheCodesInPlace) {
  fx.ws().dessoc = "DEMO SRL";
  auto* view = open<ali01>("ali01");
  ASSERT_NE(view, nullptr);
  InPlaceTableModel* m = view->Data1;
  ASSERT_NE(m, nullptr);
  // storedRows leaves out the blank row at the bottom, so its value is also the index of the row
  // where a new code is typed.
  ASSERT_EQ(m->storedRows(), 5);
  EXPECT_EQ(m->index(0, 0).data().toString(), "04");  // by code
  QStringList headings;
  for (int c = 0; c < m->columnCount(); ++c) headings << m->headerData(c, Qt::Horizontal).toString();
  EXPECT_EQ(headings, (QStringList{"Codice", "Descrizione", "Descr. Breve", "Aliquota", "Gruppo IVA", "Conto IVA", "Sottoconto IVA"}));

  const int blank = m->storedRows();
  ASSERT_TRUE(m->setData(m->index(blank, 0), "05"));
  ASSERT_TRUE(m->setData(m->index(blank, 1), "IVA 5%"));
  ASSERT_TRUE(m->setData(m->index(blank, 3), "5"));
  // setData only keeps the cells in the pending row; the insert happens here, and a refusal shows
  // up as false.
  ASSERT_TRUE(m->writePendingRow());
  EXPECT_EQ(cell("SELECT perce FROM aliquote WHERE codali = '05'").toDouble(), 5.0);

  // The model takes the duplicate while it is typed, and the key is checked when the row is
  // written. The count of 6 is the five codes from the start plus "05".
  ASSERT_TRUE(m->setData(m->index(m->storedRows(), 0), "22"));
  EXPECT_FALSE(m->writePendingRow());
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridDuplicateKey);
  EXPECT_EQ(count("aliquote"), 6);

  // Row 0 is "04", the first by code.
  ASSERT_TRUE(m->removeRowList({0}));
  EXPECT_EQ(cell("SELECT COUNT(*) FROM aliquote WHERE codali = '04'").toInt(), 0);
}

// The grid's Delete key and the write of a row on an archive another
// program holds: the archive's in-use sentence, nothing changed, and the
// same deletion works once the archive is free.
TEST_F(VatCodesTest, TheGridOnAnArchiveAnotherProgramHoldsSaysItIsInUse) {
  auto* view = open<ali01>("ali01");
  ASSERT_NE(view, nullptr);
  InPlaceTableModel* m = view->Data1;
  // The sentence names the archive by its path, so the expected text is built at run time.
  const QString inUse =
      QStringLiteral("ATTENZIONE !!!. L'archivio %1 è in uso da un altro programma. Riprovare più tardi ...")
          .arg(data->path());
  test::OtherProgram other(fx.ctx().dataDbPath());
  // From here until release the other program holds the archive, which makes both the deletion and
  // the row write fail.
  ASSERT_TRUE(other.hold());
  view->DBGrid1->selectRow(0);
  QTest::keyClick(view->DBGrid1, Qt::Key_Delete);
  EXPECT_EQ(fx.msgs().lastText(), inUse);
  // The refused deletion must leave the row in the grid too, or the view would no longer match the
  // table.
  EXPECT_EQ(m->storedRows(), 5);
  ASSERT_TRUE(m->setData(m->index(1, 1), "IVA DIECI"));
  EXPECT_FALSE(m->writePendingRow());
  EXPECT_EQ(fx.msgs().lastText(), inUse);

  other.release();
  EXPECT_EQ(count("aliquote"), 5);
  // Cleared so that the empty message list below speaks for the second deletion alone.
  fx.msgs().clear();
  view->DBGrid1->selectRow(0);
  QTest::keyClick(view->DBGrid1, Qt::Key_Delete);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM aliquote WHERE codali = '04'").toInt(), 0);
}

TEST_F(VatCodesTest, ATypedPointInANumberCellIsTheDecimalComma) {
  auto* view = open<ali01>("ali01");
  ASSERT_NE(view, nullptr);
  InPlaceTableModel* m = view->Data1;
  // This index stays good after the writes: the new row keeps its place at the bottom although
  // "05" would sort second by code.
  const int blank = m->storedRows();
  ASSERT_TRUE(m->setData(m->index(blank, 0), "05"));
  ASSERT_TRUE(m->setData(m->index(blank, 1), "IVA RIDOTTA"));
  // A typed point that cannot group thousands is the decimal comma.
  ASSERT_TRUE(m->setData(m->index(blank, 3), "12.5"));
  ASSERT_TRUE(m->writePendingRow());
  EXPECT_DOUBLE_EQ(cell("SELECT perce FROM aliquote WHERE codali = '05'").toDouble(), 12.5);
  // A stored 12.125 shows as 12,125; read back, it stays 12.125 (with a
  // point it would be the thousands grouping of 12125, as a shown number
  // has it).
  ASSERT_TRUE(m->setData(m->index(blank, 3), "12,125"));
  ASSERT_TRUE(m->writePendingRow());
  EXPECT_EQ(m->index(blank, 3).data().toString(), "12,125");
  // Writes the cell's own shown text back, as leaving a cell unchanged might. "12,125" has to
  // return as 12.125 and not as 12125.
  ASSERT_TRUE(m->setData(m->index(blank, 3), m->index(blank, 3).data()));
  ASSERT_TRUE(m->writePendingRow());
  EXPECT_DOUBLE_EQ(cell("SELECT perce FROM aliquote WHERE codali = '05'").toDouble(), 12.125);
}

}  // namespace
}  // namespace orva
