#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableView>

#include "items/lookup15/Art15.h"
#include "items/supplierrows/ord12.h"
#include "master/lookup/LookupCaller.h"
#include "supplierrows_fixture.h"

namespace orva::test {
namespace {

// A calling form that records every value handed to it, in order: the
// stand-in for a form that takes the values into a grid.
class RecordingForm : public Form, public LookupCaller {
 public:
  RecordingForm(FormHost& host, const QString& name) : Form(host, name) {}
  void receive(const QString& field, const QString& value) override { received.append({field, value}); }
  QList<QPair<QString, QString>> received;
};

const QStringList kSaleRowBoxes{"codarw", "desartw", "costow", "umw", "ivaw", "datavw", "ricaw"};

class PriceRowLookupTest : public SupplierRowsTest {
 protected:
  // The sale price-list rows editor, as far as the look-up serves it.
  BoxesForm* openSaleRows() {
    fx.ctx().forms().registerForm(QStringLiteral("art12"),
                                  [this] { return new BoxesForm(fx.ctx(), QStringLiteral("art12"), kSaleRowBoxes); });
    auto* form = static_cast<BoxesForm*>(fx.ctx().forms().show(QStringLiteral("art12")));
    registerCaller(fx.ws(), callerEntry::art12);
    return form;
  }
  Art15* openLookup(const QString& name = QStringLiteral("Art15")) { return show<Art15>(name); }
  // Enter on the grid row of the item `code`.
  void choose(Art15* lookup, const QString& code) {
    const int row = int(codes(lookup->flex1).indexOf(code));
    ASSERT_GE(row, 0) << code.toStdString();
    lookup->flex1->setCurrentIndex(lookup->flex1->model()->index(row, 0));
    press(lookup->flex1, Qt::Key_Return);
  }
};

TEST_F(PriceRowLookupTest, OpensOnTheCodeTypedInTheCaller) {
  // Nothing typed: every item from the lowest code.
  fx.ws().artsel = "";
  Art15* lookup = openLookup();
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->windowTitle(), "Gestione  Articolo");
  EXPECT_EQ(lookup->codarw->text(), "");
  EXPECT_EQ(lookup->desarw->text(), "");
  EXPECT_EQ(codes(lookup->flex1), QStringList({"ACQ1", "BIR2", "OLI3", "VIN4"}));
  EXPECT_EQ(lookup->focusWidget(), lookup->desarw);
  lookup->close();

  fx.ws().artsel = "BIR";
  lookup = openLookup();
  // The code without its padding, selected: what is typed replaces it.
  EXPECT_EQ(lookup->codarw->text(), "BIR");
  EXPECT_EQ(lookup->codarw->selectedText(), "BIR");
  EXPECT_EQ(codes(lookup->flex1), QStringList({"BIR2", "OLI3", "VIN4"}));
  // Code, description and supplier first, then the item's fields.
  EXPECT_EQ(lookup->flex1->model()->headerData(2, Qt::Horizontal).toString(), "Fornitore");
  EXPECT_EQ(lookup->flex1->model()->headerData(4, Qt::Horizontal).toString(), "Costo Finito");
}

TEST_F(PriceRowLookupTest, SearchesByCodeOrByDescriptionAndTheKeys) {
  Art15* lookup = openLookup();
  lookup->desarw->setText("OLIO D'");
  EXPECT_EQ(codes(lookup->flex1), QStringList({"OLI3", "VIN4"}));
  lookup->codarw->setText("B");
  EXPECT_EQ(codes(lookup->flex1), QStringList({"BIR2", "OLI3", "VIN4"}));
  EXPECT_EQ(lookup->desarw->text(), "OLIO D'");

  press(lookup->codarw, Qt::Key_Return);
  EXPECT_EQ(lookup->focusWidget(), lookup->desarw);
  press(lookup->desarw, Qt::Key_Return);
  EXPECT_EQ(lookup->focusWidget(), lookup->flex1);
  lookup->codarw->setFocus();
  press(lookup->codarw, Qt::Key_Down);
  EXPECT_EQ(lookup->focusWidget(), lookup->flex1);
  key(lookup->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("Art15"));
}

TEST_F(PriceRowLookupTest, AnItemTheSaleListHoldsIsRefusedAndTheLookUpStays) {
  BoxesForm* saleRows = openSaleRows();
  fx.ws().lisatt = "01";
  // Another validity date makes no difference.
  addRow(*data, "listi01", {{"codlis", "01"}, {"codart", "BIR2"}, {"datval", QDate(2011, 1, 1)}});
  Art15* lookup = openLookup();
  choose(lookup, "BIR2");
  EXPECT_EQ(fx.msgs().lastText(), "L'Articolo è gia presente nel listino con la stessa data di validità !!!");
  EXPECT_EQ(lastIcon(), MsgIcon::Information);
  ASSERT_TRUE(isOpen("Art15"));
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("BIR2"));
  EXPECT_EQ(fx.ws().dartsel, FixedText<35>("BIRRA CHIARA 33 CL"));
  EXPECT_EQ(saleRows->text("codarw"), "");

  // Shown again while open, it is as it was.
  lookup->desarw->setText("BIRRA");
  fx.ws().artsel = "ZZZ";
  EXPECT_EQ(openLookup(), lookup);
  EXPECT_EQ(lookup->desarw->text(), "BIRRA");

  // An item the list does not hold is taken.
  choose(lookup, "VIN4");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_EQ(saleRows->text("codarw"), "VIN4           ");
}

TEST_F(PriceRowLookupTest, TheChoiceLandsInTheSaleRowsEditor) {
  BoxesForm* saleRows = openSaleRows();
  fx.ws().lisatt = "01";
  saleRows->box("codarw")->setFocus();
  Art15* lookup = openLookup();
  choose(lookup, "ACQ1");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(saleRows->text("codarw"), "ACQ1           ");
  EXPECT_EQ(saleRows->text("desartw"), "ACQUA NATURALE 1,5 L");
  EXPECT_EQ(saleRows->text("costow"), "0,18");
  // The sale unit, and a row valid from today.
  EXPECT_EQ(saleRows->text("umw"), "CF");
  EXPECT_EQ(saleRows->text("ivaw"), "22");
  EXPECT_EQ(saleRows->text("datavw"), "30/04/2012");
  EXPECT_EQ(saleRows->focusWidget(), saleRows->box("ricaw"));
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("ACQ1"));
}

// The item look-up belongs to the supplier rows editor that opened it:
// closing the editor closes it.
TEST_F(PriceRowLookupTest, TheSupplierRowsLookUpGoesWithItsEditor) {
  chooseList("F1", "LISTINO FONTI", QDate(2012, 3, 1));
  auto* rows = show<ord12>("ord12");
  ASSERT_NE(rows, nullptr);
  press(rows->codarw, Qt::Key_F3);
  Art15* lookup = fx.ctx().forms().findAs<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(fx.ctx().forms().ownerOf(*lookup), rows);
  fx.msgs().answer(MsgAnswer::Yes);
  rows->close();
  EXPECT_FALSE(isOpen("ord12"));
  EXPECT_FALSE(isOpen("Art15"));
}

TEST_F(PriceRowLookupTest, TheSupplierRowsEditorGetsThePurchaseDataAndKeepsItsFocus) {
  chooseList("F1", "LISTINO FONTI", QDate(2012, 3, 1));
  // A sale list of the same code holds the item: that does not count here.
  addRow(*data, "listi01", {{"codlis", "F1"}, {"codart", "VIN4"}});
  auto* rows = show<ord12>("ord12");
  ASSERT_NE(rows, nullptr);
  rows->smw->setText("OM");
  rows->codarw->setText("V");
  press(rows->codarw, Qt::Key_F3);
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("V"));
  Art15* lookup = fx.ctx().forms().findAs<Art15>("Art15");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(codes(lookup->flex1), QStringList({"VIN4"}));

  // The list holds this item already.
  lookup->codarw->setText("O");
  choose(lookup, "OLI3");
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemAlreadyInList);
  ASSERT_TRUE(isOpen("Art15"));
  EXPECT_EQ(rows->codarw->text(), "V");

  rows->sco3w->setFocus();
  choose(lookup, "VIN4");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_EQ(rows->codarw->text(), "VIN4           ");
  EXPECT_EQ(rows->desartw->text(), "VINO ROSSO 0,75 L");
  EXPECT_EQ(rows->umw->text(), "PZ");
  EXPECT_EQ(rows->costobw->text(), "3,9");
  EXPECT_EQ(rows->sco1w->text(), "0");
  EXPECT_EQ(rows->sco2w->text(), "0");
  EXPECT_EQ(rows->sco3w->text(), "0");
  // The item has no goods discount: the box keeps its own.
  EXPECT_EQ(rows->smw->text(), "OM");
  EXPECT_EQ(rows->conaiw->text(), "0");
  EXPECT_EQ(rows->costofw->text(), "3,9");
  EXPECT_EQ(rows->ivaw->text(), "22");
  // The list's validity date.
  EXPECT_EQ(rows->datavw->text(), "01/03/2012");
  EXPECT_EQ(rows->focusWidget(), rows->sco3w);

  // A goods discount of the item does land.
  rows->codarw->clear();
  rows->datavw->clear();
  ASSERT_TRUE(data->exec("DELETE FROM listi02 WHERE codart = 'ACQ1'"));
  press(rows->codarw, Qt::Key_F3);
  choose(fx.ctx().forms().findAs<Art15>("Art15"), "ACQ1");
  EXPECT_EQ(rows->smw->text(), "10+1");
  EXPECT_EQ(rows->conaiw->text(), "0,01");
  EXPECT_EQ(rows->sco1w->text(), "5");
  // The row is then written as it stands.
  press(rows->datavw, Qt::Key_Return);
  EXPECT_EQ(rowField("F1", "ACQ1", "scomag").toString(), "10+1");
  // 0,2 less 5% by 10/11, plus 0,01.
  EXPECT_DOUBLE_EQ(rowField("F1", "ACQ1", "cofart").toDouble(), 0.183);
  EXPECT_EQ(rowField("F1", "ACQ1", "datval").toDate(), QDate(2012, 3, 1));
}

TEST_F(PriceRowLookupTest, TheDeliverySheetColumnsTakeAnyItem) {
  fx.ctx().forms().registerForm("ddc04", [this] { return new RecordingForm(fx.ctx(), "ddc04"); });
  auto* sheet = static_cast<RecordingForm*>(fx.ctx().forms().show("ddc04"));
  registerCaller(fx.ws(), callerEntry::ddc04);
  fx.ws().lisatt = "01";
  addRow(*data, "listi01", {{"codlis", "01"}, {"codart", "BIR2"}});
  fx.ws().artsel = "";
  choose(openLookup(), "BIR2");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  // The code as the item master holds it, then the description.
  const QList<QPair<QString, QString>> expected{{"articolo", "BIR2"}, {"desart", "BIRRA CHIARA 33 CL"}};
  EXPECT_EQ(sheet->received, expected);
}

TEST_F(PriceRowLookupTest, WithoutARegisteredCallerOnlyTheWorkingStateTakesTheChoice) {
  BoxesForm* saleRows = openSaleRows();
  registerCaller(fx.ws(), callerEntry::sta03);
  fx.ws().lisatt = "01";
  addRow(*data, "listi01", {{"codlis", "01"}, {"codart", "OLI3"}});
  Art15* lookup = openLookup();
  // The sale lists are tested.
  choose(lookup, "OLI3");
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemAlreadyInList);
  choose(lookup, "BIR2");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("BIR2"));
  EXPECT_EQ(fx.ws().dartsel, FixedText<35>("BIRRA CHIARA 33 CL"));
  EXPECT_EQ(saleRows->text("codarw"), "");
}

TEST_F(PriceRowLookupTest, ACallerClosedSinceItRegisteredReceivesNothing) {
  openSaleRows();
  fx.ctx().forms().close("art12");
  fx.ws().lisatt = "01";
  choose(openLookup(), "BIR2");
  EXPECT_FALSE(isOpen("Art15"));
  EXPECT_FALSE(isOpen("art12"));
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("BIR2"));
}

TEST_F(PriceRowLookupTest, EnterOnAnEmptyGridChoosesNothing) {
  BoxesForm* saleRows = openSaleRows();
  fx.ws().artsel = "OLD";
  fx.ws().dartsel = "OLD ITEM";
  for (const char* name : {"Art15", "Art15f"}) {
    Art15* lookup = openLookup(name);
    lookup->desarw->setText("ZZZ");
    ASSERT_EQ(lookup->flex1->model()->rowCount(), 0);
    key(lookup->flex1, Qt::Key_Return);
    EXPECT_TRUE(isOpen(name)) << name;
    EXPECT_TRUE(fx.msgs().shown().isEmpty()) << name;
    EXPECT_EQ(fx.ws().artsel, FixedText<15>("OLD")) << name;
    EXPECT_EQ(fx.ws().dartsel, FixedText<35>("OLD ITEM")) << name;
    EXPECT_EQ(saleRows->text("codarw"), "") << name;
    lookup->close();
  }
}

TEST_F(PriceRowLookupTest, TheSupplierListLookUpServesTheSupplierRowsEditorFromItsDescription) {
  chooseList("F1", "LISTINO FONTI", QDate(2012, 3, 1));
  auto* rows = show<ord12>("ord12");
  rows->desartw->setText("BIRRA");
  rows->desartw->setFocus();
  press(rows->desartw, Qt::Key_F3);
  Art15* lookup = fx.ctx().forms().findAs<Art15f>("Art15f");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->desarw->text(), "BIRRA");
  EXPECT_EQ(codes(lookup->flex1), QStringList({"BIR2", "OLI3", "VIN4"}));
  // The purchase columns come first in its searches.
  EXPECT_EQ(lookup->flex1->model()->headerData(5, Qt::Horizontal).toString(), "U.M. Acquisto");
  lookup->codarw->setText("A");
  EXPECT_EQ(lookup->flex1->model()->headerData(5, Qt::Horizontal).toString(), "Costo Base");

  // The supplier list being edited decides.
  choose(lookup, "BIR2");
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemAlreadyInList);
  ASSERT_TRUE(isOpen("Art15f"));
  choose(lookup, "VIN4");
  EXPECT_FALSE(isOpen("Art15f"));
  EXPECT_EQ(rows->codarw->text(), "VIN4           ");
  EXPECT_EQ(rows->costobw->text(), "3,9");
  EXPECT_EQ(rows->datavw->text(), "01/03/2012");
}

TEST_F(PriceRowLookupTest, TheSupplierListLookUpTestsTheSupplierListForAnyCaller) {
  BoxesForm* saleRows = openSaleRows();
  fx.ws().lisatt = "F2";
  fx.ws().desric = "";
  addRow(*data, "listi01", {{"codlis", "F2"}, {"codart", "ACQ1"}});
  Art15* lookup = openLookup("Art15f");
  choose(lookup, "VIN4");
  EXPECT_EQ(fx.msgs().lastText(), items::kMsgItemAlreadyInList);
  // Held by a sale list only: taken, and handed to no sale-list form.
  choose(lookup, "ACQ1");
  EXPECT_FALSE(isOpen("Art15f"));
  EXPECT_EQ(saleRows->text("codarw"), "");
  EXPECT_EQ(fx.ws().artsel, FixedText<15>("ACQ1"));
}

}  // namespace
}  // namespace orva::test
