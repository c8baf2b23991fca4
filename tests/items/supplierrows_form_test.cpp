#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "platform/PlatformMessages.h"
#include "barcode_opening_check.h"
#include "items/barcodes/ean01.h"
#include "items/card/ItemMessages.h"
#include "items/supplierrows/ord12.h"
#include "master/codes/ali02.h"
#include "master/supplieragents/ord06.h"
#include "supplierrows_fixture.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

class SupplierRowsFormTest : public SupplierRowsTest {
 protected:
  ord12* openRows(const QString& list = QStringLiteral("F1"), const QString& description = QStringLiteral("LISTINO FONTI")) {
    chooseList(list, description);
    return show<ord12>(QStringLiteral("ord12"));
  }
  static int rowOfCode(QTableView* grid, const QString& code) { return int(codes(grid).indexOf(code)); }
  static QStringList entryRow(ord12* f) {
    QStringList out;
    for (QLineEdit* b : {f->codarw, f->desartw, f->costobw, f->sco1w, f->sco2w, f->sco3w, f->smw, f->conaiw,
                         f->costofw, f->umw, f->ivaw, f->datavw})
      out << b->text();
    return out;
  }
};

TEST_F(SupplierRowsFormTest, TheHeadersOpenTheRowsAndComeBackWhenTheyClose) {
  auto* headers = show<ord06>(QStringLiteral("ord06"));
  ASSERT_NE(headers, nullptr);
  ASSERT_TRUE(headers->Command6->isEnabled());
  headers->rowClicked(rowOfCode(headers->flex1, "F1"));
  test::click(headers->Command6);
  EXPECT_FALSE(isOpen("ord06"));
  auto* rows = fx.ctx().forms().findAs<ord12>(QStringLiteral("ord12"));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->windowTitle(), "Articoli");
  EXPECT_EQ(codes(rows->flex1), QStringList({"ACQ1", "BIR2", "OLI3"}));
  // Code and description of the list, the description held in 25 characters.
  EXPECT_EQ(rows->deslisw->text(), "  F1  LISTINO FONTI            ");
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  test::click(rows->Cmdesc);
  EXPECT_FALSE(isOpen("ord12"));
  EXPECT_TRUE(isOpen("ord06"));

  // Closing the window by other means brings the headers back too.
  fx.ctx().forms().close(QStringLiteral("ord06"));
  openRows()->close();
  EXPECT_TRUE(isOpen("ord06"));
}

TEST_F(SupplierRowsFormTest, LoadRegistersTheFormForTheLookUpsAndReadsTheListsName) {
  fx.ws().chiama[9] = "S";
  fx.ws().chiama[29] = "S";
  auto* rows = openRows(QStringLiteral("F1"), QStringLiteral("NOME VECCHIO"));
  ASSERT_NE(rows, nullptr);
  EXPECT_TRUE(callerMarked(fx.ws(), callerEntry::ord12));
  EXPECT_FALSE(callerMarked(fx.ws(), callerEntry::art12));
  EXPECT_FALSE(callerMarked(fx.ws(), callerEntry::ddc04));
  // The header's description replaces the one handed over.
  EXPECT_EQ(fx.ws().dlisatt, FixedText<25>("LISTINO FONTI"));
  EXPECT_EQ(rows->deslisw->text().trimmed(), "F1  LISTINO FONTI");
}

TEST_F(SupplierRowsFormTest, AListWithoutRowsSaysSoAndStaysOpen) {
  addSupplierList(*data, "F3", "LISTINO VUOTO");
  auto* rows = openRows(QStringLiteral("F3"), QStringLiteral("LISTINO VUOTO"));
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Il Listino non contiene Articoli !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Critical);
  EXPECT_EQ(rows->flex1->model()->rowCount(), 0);
  EXPECT_EQ(rows->deslisw->text(), "  F3  LISTINO VUOTO            ");
  EXPECT_TRUE(isOpen("ord12"));
}

TEST_F(SupplierRowsFormTest, SearchesKeepToTheListAndDoNotCombine) {
  auto* rows = openRows();
  rows->forw->setText("FONTI");
  // The other list's row of the same supplier never shows.
  EXPECT_EQ(codes(rows->flex1), QStringList({"ACQ1", "OLI3"}));
  EXPECT_EQ(Form::fieldColour(rows->forw), Form::yellow());
  rows->ricw->setText("OLIO D'");
  EXPECT_EQ(codes(rows->flex1), QStringList({"OLI3"}));
  // Each search replaces the last; the other boxes keep their texts.
  rows->codw->setText("B");
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "OLI3"}));
  EXPECT_EQ(rows->ricw->text(), "OLIO D'");
  rows->gruw->setText("FA-1");
  EXPECT_EQ(codes(rows->flex1), QStringList({"ACQ1", "OLI3"}));
  EXPECT_EQ(column(rows->flex1, 12), QStringList({"FA-10", "FA-22"}));
  rows->gruw->setText("");
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "ACQ1", "OLI3"}));
  // Down-arrow goes from a search box to the grid.
  rows->chiaro();
  press(rows->ricw, Qt::Key_Down);
  EXPECT_EQ(rows->focusWidget(), rows->flex1);
}

TEST_F(SupplierRowsFormTest, AGridRowGoesIntoTheEntryRowByClickOrAnyKey) {
  ASSERT_TRUE(data->exec("UPDATE listi02 SET sc1art = 5, scomag = '3+1', Conan = 0.02, umart = 'PZ', ivart = '22', "
                         "datval = '2012-03-01' WHERE codart = 'ACQ1'"));
  auto* rows = openRows();
  rows->chooseRow(rowOfCode(rows->flex1, "ACQ1"));
  EXPECT_EQ(entryRow(rows), QStringList({"ACQ1           ", "ACQUA NATURALE 1,5 L", "0,2", "5", "0", "0", "3+1",
                                         "0,02", "0,19", "PZ", "22", "01/03/2012"}));
  EXPECT_EQ(rows->focusWidget(), rows->codarw);

  // A key typed on the grid takes the current row, as a click does.
  rows->flex1->setCurrentIndex(rows->flex1->model()->index(rowOfCode(rows->flex1, "BIR2"), 0));
  QTest::keyClick(rows->flex1, Qt::Key_X);
  EXPECT_EQ(rows->codarw->text().trimmed(), "BIR2");
  EXPECT_EQ(rows->datavw->text(), "");
  rows->flex1->setCurrentIndex(rows->flex1->model()->index(rowOfCode(rows->flex1, "OLI3"), 0));
  press(rows->flex1, Qt::Key_Return);
  EXPECT_EQ(rows->codarw->text().trimmed(), "OLI3");
  EXPECT_EQ(rows->costobw->text(), "1234,5");

  // No row: nothing happens.
  rows->codw->setText("ZZZ");
  ASSERT_EQ(rows->flex1->model()->rowCount(), 0);
  press(rows->flex1, Qt::Key_Return);
  EXPECT_EQ(rows->codarw->text().trimmed(), "OLI3");
}

TEST_F(SupplierRowsFormTest, TheEnterPathLoadsTheItemComputesAndWritesTheRow) {
  auto* rows = openRows();
  rows->ricw->setText("B");  // a search in use
  enter(rows->codarw, "VIN4");
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("VIN4"));
  // The item card's purchase data, the row valid from today.
  EXPECT_EQ(entryRow(rows), QStringList({"VIN4", "VINO ROSSO 0,75 L", "3,9", "0", "0", "0", "", "0", "3,9", "PZ",
                                         "22", "30/04/2012"}));
  EXPECT_EQ(rows->focusWidget(), rows->costobw);

  enter(rows->costobw, "100");
  EXPECT_EQ(rows->costobw->text(), "100,000");
  EXPECT_EQ(rows->focusWidget(), rows->sco1w);
  enter(rows->sco1w, "10");
  enter(rows->sco2w, "10");
  enter(rows->sco3w, "0");
  enter(rows->smw, "10+1");
  EXPECT_EQ(rows->focusWidget(), rows->conaiw);
  // The final cost follows every Enter, whatever was typed in it.
  rows->costofw->setText("1");
  enter(rows->conaiw, "0,5");
  EXPECT_EQ(rows->costofw->text(), "74,136");
  EXPECT_EQ(rows->focusWidget(), rows->costofw);
  press(rows->costofw, Qt::Key_Return);
  EXPECT_EQ(rows->focusWidget(), rows->umw);
  enter(rows->umw, "CT");
  enter(rows->ivaw, "10");
  EXPECT_EQ(rows->focusWidget(), rows->datavw);
  enter(rows->datavw, "0105");

  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(rowsOf("F1"), 4);
  EXPECT_EQ(rowField("F1", "VIN4", "codart").toString(), "VIN4           ");
  EXPECT_DOUBLE_EQ(rowField("F1", "VIN4", "cobart").toDouble(), 100);
  EXPECT_DOUBLE_EQ(rowField("F1", "VIN4", "cofart").toDouble(), 74.136);
  EXPECT_EQ(rowField("F1", "VIN4", "scomag").toString(), "10+1");
  EXPECT_DOUBLE_EQ(rowField("F1", "VIN4", "Conan").toDouble(), 0.5);
  EXPECT_EQ(rowField("F1", "VIN4", "ivart").toString(), "10");
  // Four digits are a day and month of the working year.
  EXPECT_EQ(rowField("F1", "VIN4", "datval").toDate(), QDate(2012, 5, 1));
  // The unit is the item's: the grid shows what was stored.
  EXPECT_EQ(rowField("F1", "VIN4", "umart").toString(), "PZ");
  EXPECT_EQ(rowField("F1", "VIN4", "dsclistino").toString(), "LISTINO FONTI");

  // The entry row is empty but for the date, ready for the next row.
  EXPECT_EQ(entryRow(rows), QStringList({"", "", "", "", "", "", "", "", "", "", "", "01/05/2012"}));
  EXPECT_EQ(rows->focusWidget(), rows->codarw);
  // The grid reloaded under the search in use, on the written row.
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "OLI3", "VIN4"}));
  EXPECT_EQ(rows->flex1->currentIndex().row(), 2);
  EXPECT_EQ(column(rows->flex1, 9).last(), "PZ");
  EXPECT_EQ(column(rows->flex1, 6).last(), "10+1");
}

TEST_F(SupplierRowsFormTest, ARefusedBoxKeepsTheFocusAndWritesNothing) {
  auto* rows = openRows();
  rows->chooseRow(rowOfCode(rows->flex1, "BIR2"));
  rows->sco1w->clear();
  press(rows->sco1w, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), "Il campo non contiene dati numerici validi !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Critical);
  EXPECT_EQ(rows->focusWidget(), rows->sco1w);

  // At the last Enter the message comes once, and nothing is written.
  fx.msgs().clear();
  rows->datavw->setText("01/05/2012");
  press(rows->datavw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().texts(), QStringList({"Il campo non contiene dati numerici validi !!!"}));
  EXPECT_EQ(rows->focusWidget(), rows->sco1w);

  // A levy that is no number is refused, not added to the cost.
  rows->sco1w->setText("0");
  enter(rows->conaiw, "0,5x");
  EXPECT_EQ(fx.msgs().lastText(), "Il campo non contiene dati numerici validi !!!");
  EXPECT_EQ(rows->focusWidget(), rows->conaiw);
  press(rows->datavw, Qt::Key_Return);
  EXPECT_EQ(rows->focusWidget(), rows->conaiw);

  // The goods discount takes a and b from their leading digits: "-2+4"
  // has no a and leaves the cost as it is, with no message.
  fx.msgs().clear();
  enter(rows->conaiw, "0");
  const QString before = rows->costofw->text();
  enter(rows->smw, "-2+4");
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(rows->costofw->text(), before);
  EXPECT_EQ(rows->focusWidget(), rows->conaiw);

  // A date that is no date.
  rows->smw->setText("");
  enter(rows->datavw, "31/02/2012");
  EXPECT_EQ(fx.msgs().lastText(), "La data inserita non è corretta !!!");
  EXPECT_EQ(rows->focusWidget(), rows->datavw);
  enter(rows->datavw, "");
  EXPECT_EQ(fx.msgs().lastText(), "Inserire la data di validità !!!");

  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.55);
  EXPECT_TRUE(rowField("F1", "BIR2", "datval").isNull());
  EXPECT_EQ(rows->codarw->text().trimmed(), "BIR2");
}

TEST_F(SupplierRowsFormTest, CostsOfAThousandOrMoreStayEnterable) {
  auto* rows = openRows();
  rows->chooseRow(rowOfCode(rows->flex1, "OLI3"));
  press(rows->costobw, Qt::Key_Return);
  EXPECT_EQ(rows->costobw->text(), "1.234,500");
  EXPECT_EQ(rows->costofw->text(), "1.234,500");
  press(rows->costobw, Qt::Key_Return);
  EXPECT_EQ(rows->costobw->text(), "1.234,500");
  enter(rows->sco1w, "10");
  press(rows->costofw, Qt::Key_Return);
  EXPECT_EQ(rows->costofw->text(), "1.111,050");
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  enter(rows->datavw, "01/04/2012");
  EXPECT_DOUBLE_EQ(rowField("F1", "OLI3", "cobart").toDouble(), 1234.5);
  EXPECT_DOUBLE_EQ(rowField("F1", "OLI3", "cofart").toDouble(), 1111.05);
  // A point typed for the decimal comma.
  enter(rows->codarw, "BIR2");
  enter(rows->costobw, "12.5");
  EXPECT_EQ(rows->costobw->text(), "12,500");
}

TEST_F(SupplierRowsFormTest, TheRowWrittenIsTheItemTheEntryRowShows) {
  auto* rows = openRows();
  // An item typed earlier, then a grid row chosen with the mouse: the item
  // typed is asked about, and let go.
  enter(rows->codarw, "VIN4");
  fx.msgs().answer(MsgAnswer::Yes);
  rows->chooseRow(rowOfCode(rows->flex1, "BIR2"));
  EXPECT_EQ(fx.msgs().texts().count(kMsgConfirmExit), 1);
  fx.msgs().clear();
  enter(rows->costobw, "0,70");
  enter(rows->datavw, "01/05/2012");
  EXPECT_DOUBLE_EQ(rowField("F1", "BIR2", "cobart").toDouble(), 0.7);
  EXPECT_EQ(rowField("F1", "VIN4", "cobart").toString(), "<no row>");
  EXPECT_EQ(rowsOf("F1"), 3);

  // Typing another code over a chosen row keeps that row's costs.
  rows->chooseRow(rowOfCode(rows->flex1, "ACQ1"));
  enter(rows->codarw, "VIN4");
  EXPECT_EQ(rows->costobw->text(), "0,2");
  EXPECT_EQ(rows->desartw->text(), "ACQUA NATURALE 1,5 L");
  enter(rows->datavw, "01/05/2012");
  EXPECT_DOUBLE_EQ(rowField("F1", "VIN4", "cobart").toDouble(), 0.2);
  EXPECT_EQ(rowField("F1", "VIN4", "desart").toString(), "VINO ROSSO 0,75 L");
}

TEST_F(SupplierRowsFormTest, WithoutAnItemCodeTheLastBoxesDoNothing) {
  auto* rows = openRows();
  rows->costobw->setFocus();
  for (QLineEdit* box : {rows->costofw, rows->ivaw, rows->datavw}) {
    box->setFocus();
    press(box, Qt::Key_Return);
    EXPECT_EQ(rows->focusWidget(), box);
  }
  rows->codarw->setFocus();
  press(rows->codarw, Qt::Key_Return);
  EXPECT_EQ(rows->focusWidget(), rows->codarw);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  // A code no item has loads nothing and writes nothing.
  enter(rows->codarw, "NESSUNO");
  EXPECT_EQ(rows->focusWidget(), rows->costobw);
  EXPECT_EQ(rows->desartw->text(), "");
  rows->costobw->setText("1");
  for (QLineEdit* box : {rows->sco1w, rows->sco2w, rows->sco3w, rows->costofw}) box->setText("0");
  enter(rows->datavw, "01/05/2012");
  EXPECT_EQ(rowsOf("F1"), 3);
  EXPECT_EQ(rows->codarw->text(), "NESSUNO");
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
}

TEST_F(SupplierRowsFormTest, WithoutAWorkingListEveryListShowsAndNothingIsWritten) {
  auto* rows = openRows(QString(), QString());
  EXPECT_EQ(codes(rows->flex1), QStringList({"ACQ1", "BIR2", "OLI3", "VIN4"}));
  rows->chooseRow(rowOfCode(rows->flex1, "VIN4"));
  enter(rows->datavw, "01/05/2012");
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  EXPECT_EQ(count(*data, "listi02"), 4);
  EXPECT_EQ(rowField("F2", "VIN4", "datval").toString(), "");
}

TEST_F(SupplierRowsFormTest, DeletionTakesTheShownRowWithoutAQuestion) {
  auto* rows = openRows();
  // Nothing in the code box.
  test::click(rows->Command6);
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Questo prodotto non può essere eliminato !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Critical);
  // An item the search in use does not show.
  rows->chooseRow(rowOfCode(rows->flex1, "ACQ1"));
  rows->codw->setText("B");
  test::click(rows->Command6);
  EXPECT_EQ(fx.msgs().shown().size(), 2);
  EXPECT_EQ(rowsOf("F1"), 3);

  rows->codw->setText("");
  test::click(rows->Command6);
  EXPECT_EQ(fx.msgs().shown().size(), 2);
  EXPECT_EQ(rowsOf("F1"), 2);
  EXPECT_EQ(rowField("F1", "ACQ1", "codart").toString(), "<no row>");
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "OLI3"}));
  EXPECT_EQ(entryRow(rows), QStringList(12, QString()));
}

TEST_F(SupplierRowsFormTest, ThePrintButtonOpensThePrintForm) {
  auto* rows = openRows(QString(), QString());
  ASSERT_TRUE(rows->Command1->isEnabled());
  fx.msgs().clear();
  test::click(rows->Command1);
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  EXPECT_TRUE(isOpen("ord12"));
  rows->close();

  rows = openRows();
  test::click(rows->Command1);
  EXPECT_FALSE(isOpen("ord12"));
  EXPECT_TRUE(isOpen("ord06"));
  EXPECT_TRUE(isOpen("prt12"));
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("F1"));
}

TEST_F(SupplierRowsFormTest, TheBarcodeButtonNeedsSupplierAndDescription) {
  ASSERT_TRUE(data->exec("UPDATE listi02 SET desfor = '' WHERE codart = 'BIR2'"));
  ASSERT_TRUE(data->exec("UPDATE listi02 SET desart = '' WHERE codart = 'OLI3'"));
  fx.ctx().forms().registerForm("ean01", [this] { return new items::ean01(fx.ctx()); });
  auto* rows = openRows();
  const auto barcodeOf = [&](const QString& code) {
    rows->flex1->setCurrentIndex(rows->flex1->model()->index(rowOfCode(rows->flex1, code), 0));
    test::click(rows->Command3);
  };
  barcodeOf("BIR2");
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Il Fornitore non è stato inserito !!!");
  barcodeOf("OLI3");
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!.La Descrizione articolo deve essere inserito !!!");
  EXPECT_FALSE(isOpen("ean01"));
  barcodeOf("ACQ1");
  EXPECT_TRUE(isOpen("ean01"));
  EXPECT_TRUE(isOpen("ord12"));
  test::expectBarcodesOpenedOn(fx.ctx().forms(), {"ACQ1", "ACQUA NATURALE 1,5 L", "FONTI ALPINE SPA", "FA-10"});

  test::click(rows->Command4);
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. tasto non attivo ...");
}

TEST_F(SupplierRowsFormTest, TheVatLookUpFillsTheVatBox) {
  auto* rows = openRows();
  rows->ivaw->setText("4");
  press(rows->ivaw, Qt::Key_F3);
  auto* vat = fx.ctx().forms().findAs<ali02>(QStringLiteral("ali02"));
  ASSERT_NE(vat, nullptr);
  vat->ricw->setText("IVA 2");
  key(vat->flex2, Qt::Key_Return);
  EXPECT_FALSE(isOpen("ali02"));
  EXPECT_EQ(rows->ivaw->text(), "22");
}

// Rows of the list written by another window or a run (a list's
// deletion, a conversion) show once the event loop turns after it.
TEST_F(SupplierRowsFormTest, RowsWrittenUnderTheFormByAnotherWindowShowOnceTheLoopTurns) {
  auto* rows = openRows();
  ASSERT_EQ(codes(rows->flex1), QStringList({"ACQ1", "BIR2", "OLI3"}));
  ASSERT_TRUE(data->exec("DELETE FROM listi02 WHERE codlis = 'F1' AND codart = 'ACQ1'"));
  ASSERT_TRUE(data->exec("UPDATE listi02 SET cobart = 0.6 WHERE codlis = 'F1' AND codart = 'BIR2'"));
  EXPECT_EQ(codes(rows->flex1), QStringList({"ACQ1", "BIR2", "OLI3"})) << "not inside the writer's action";
  afterTheAction();
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "OLI3"}));
  rows->chooseRow(0);
  EXPECT_EQ(rows->costobw->text(), "0,6");
  // Another list's rows are rows of the same table: read again all the same.
  ASSERT_TRUE(data->exec("DELETE FROM listi02 WHERE codlis = 'F2'"));
  afterTheAction();
  EXPECT_EQ(codes(rows->flex1), QStringList({"BIR2", "OLI3"}));
}

}  // namespace
}  // namespace orva::test
