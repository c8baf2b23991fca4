#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/MainMenuEntries.h"
#include "card_fixture.h"
#include "items/listlookup/lis08.h"
#include "master/pricelists/PriceListOpening.h"
#include "master/agents/AgentMessages.h"
#include "platform/forms/QueryGrid.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The sale price-rows editor of the price lists, as the chooser sees it: it
// loads on the list it is handed.
class RowsEditorStandIn : public Form, public PriceListTarget {
 public:
  // `loads` belongs to the test fixture, so the notes can still be read after this form has
  // closed.
  RowsEditorStandIn(Context& ctx, QStringList& loads) : Form(ctx, QStringLiteral("art12")), loads_(loads) {}
  void openOn(const PriceListOpening& opening) override { opening_ = opening; }

 protected:
  // Adds one entry per loading, as "03|L'INGROSSO". `openOn` has to run before it, or the entry
  // would name no list. Bringing an open editor back without loading adds nothing.
  void onLoad() override { loads_ << opening_.list.str() + "|" + opening_.description.trimmed(); }

 private:
  PriceListOpening opening_;
  QStringList& loads_;
};

class ListChooserTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    // The clock is fixed because both date boxes start on the current day, 30/04/2012.
    fx.clock().set(QDateTime(QDate(2012, 4, 30), QTime(9, 0)));
    // By description the codes come out as 02, 03, 01, so tests look rows up by code and do not
    // count on the order of insertion.
    addList("01", "LISTINO BASE", 10, QDate(2012, 1, 1), "per tutti");
    addList("02", "HOTEL E RISTORANTI DELLA RIVIERA", 15.5, QDate(2012, 3, 1));
    addList("03", "L'INGROSSO", 5, QDate());
    fx.ws().lisatt = "09";
    fx.ws().dlisatt = "PRIMA";
    fx.ws().artsel = "ACQUA";
    // A date no test types: finding it later proves that nothing was handed over.
    fx.ws().datvsel = QDate(2011, 12, 31);
  }

  void addList(const QString& code, const QString& description, double percent, const QDate& valid,
               const QString& note = {}) {
    // An invalid date is stored as null, which the grid shows as an empty cell.
    addRow(*data, "listini",
           {{"codlis", code}, {"dsclistino", description}, {"perce", percent},
            {"datval", valid.isValid() ? QVariant(valid) : QVariant()}, {"note", note}});
  }

  // Has to be called before the editor is first opened. Tests that leave it out get the real
  // art12.
  void withRowsEditor() {
    fx.ctx().forms().registerForm("art12", [this] { return new RowsEditorStandIn(fx.ctx(), editorLoads); });
  }

  lis08* openChooser() { return show<lis08>("lis08"); }

  static QStringList column(const lis08* form, int col) {
    QStringList values;
    for (int r = 0; r < form->model().rowCount(); ++r) values << form->model().index(r, col).data().toString();
    return values;
  }
  // Gives -1 when a search has hidden the list.
  static int rowOf(const lis08* form, const QString& code) { return int(column(form, 0).indexOf(code)); }

  void enterOn(lis08* form, int row) {
    form->flex1->setCurrentIndex(form->model().index(row, 0));
    form->pressKey(form->flex1, Qt::Key_Return);
  }

  QStringList editorLoads;
};

TEST_F(ListChooserTest, OpeningDropsTheWorkingListAndLeavingKeepsItDropped) {
  lis08* form = openChooser();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Gestione Listini");
  EXPECT_EQ(column(form, 1), QStringList({"HOTEL E RISTORANTI DELLA RIVIERA", "L'INGROSSO", "LISTINO BASE"}));
  EXPECT_EQ(column(form, 2), QStringList({"15,5", "5", "10"}));
  EXPECT_EQ(column(form, 3), QStringList({"01/03/2012", "", "01/01/2012"}));
  EXPECT_EQ(column(form, 4), QStringList({"", "", "per tutti"}));
  EXPECT_EQ(form->data1w->text(), "30/04/2012");
  EXPECT_EQ(form->data2w->text(), "30/04/2012");
  EXPECT_EQ(form->focusWidget(), form->flex1);
  // The code is blanked to its two characters, not to an empty text.
  EXPECT_EQ(fx.ws().lisatt, "  ");
  EXPECT_TRUE(fx.ws().dlisatt.isBlank());
  EXPECT_TRUE(fx.ws().artsel.isBlank());

  test::click(form->Command2);
  EXPECT_FALSE(isOpen("lis08"));
  EXPECT_EQ(fx.ws().lisatt, "  ");
  // Leaving with Command2 hands over no date, although the box held a valid one.
  EXPECT_EQ(fx.ws().datvsel, QDate(2011, 12, 31));
}

TEST_F(ListChooserTest, ConfirmingWithoutAListIsRefusedButTakesTheDate) {
  withRowsEditor();
  lis08* form = openChooser();
  form->data1w->setText("15/05/2012");
  test::click(form->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("lis08"));
  EXPECT_FALSE(isOpen("art12"));
  // The date is taken before the missing list is noticed, so it stays changed after the refusal.
  EXPECT_EQ(fx.ws().datvsel, QDate(2012, 5, 15));
}

TEST_F(ListChooserTest, TheClickedListIsConfirmedEvenWhenASearchHidesIt) {
  withRowsEditor();
  lis08* form = openChooser();
  form->rowClicked(rowOf(form, "02"));
  EXPECT_EQ(fx.ws().lisatt, "02");
  // Held at 25 characters.
  EXPECT_EQ(fx.ws().dlisatt.str(), "HOTEL E RISTORANTI DELLA ");
  form->ricw->setText("L'");
  // HOTEL sorts before L', so the chosen list leaves the grid, but the choice stays in the working
  // state and confirming uses it.
  EXPECT_EQ(column(form, 0), QStringList({"03", "01"}));
  EXPECT_EQ(fx.ws().lisatt, "02");
  // Four digits are read as day and month; the year comes out as 2012, the clock's.
  form->data1w->setText("0105");
  test::click(form->Command1);
  EXPECT_FALSE(isOpen("lis08"));
  EXPECT_TRUE(isOpen("art12"));
  EXPECT_EQ(editorLoads, QStringList({"02|HOTEL E RISTORANTI DELLA"}));
  EXPECT_EQ(fx.ws().datvsel, QDate(2012, 5, 1));
  EXPECT_TRUE(fx.msgs().texts().isEmpty());
}

TEST_F(ListChooserTest, EnterOnARowOpensTheEditorAndKeepsTheChooser) {
  withRowsEditor();
  lis08* form = openChooser();
  enterOn(form, rowOf(form, "03"));
  EXPECT_TRUE(isOpen("lis08"));
  EXPECT_TRUE(isOpen("art12"));
  EXPECT_EQ(editorLoads, QStringList({"03|L'INGROSSO"}));
  // Enter opens the editor without handing over the date box; that is left to Command1.
  EXPECT_EQ(fx.ws().datvsel, QDate(2011, 12, 31));
  // The same choice brings the open editor back as it stands; another
  // opens it on that list.
  enterOn(form, rowOf(form, "03"));
  EXPECT_EQ(editorLoads.size(), 1);
  enterOn(form, rowOf(form, "01"));
  EXPECT_EQ(fx.ws().lisatt, "01");
  ASSERT_EQ(editorLoads.size(), 2);
  EXPECT_TRUE(editorLoads.last().startsWith("01|"));
}

TEST_F(ListChooserTest, AnEmptyGridChoosesNothing) {
  withRowsEditor();
  lis08* form = openChooser();
  form->ricw->setText("ZZZ");
  ASSERT_EQ(form->model().rowCount(), 0);
  // With no rows, neither Enter nor a click on row 0 may set a list, so confirming is refused as
  // if nothing had been tried.
  form->pressKey(form->flex1, Qt::Key_Return);
  form->rowClicked(0);
  EXPECT_EQ(fx.ws().lisatt, "  ");
  EXPECT_FALSE(isOpen("art12"));
  test::click(form->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseListFirst);
}

TEST_F(ListChooserTest, ADateThatIsNoDateIsNotHandedOver) {
  withRowsEditor();
  lis08* form = openChooser();
  // A list is chosen first, so the date is the only thing that can stop the confirmation.
  form->rowClicked(rowOf(form, "01"));
  for (const char* typed : {"", "31/02/2012", "domani"}) {
    form->data1w->setText(typed);
    test::click(form->Command1);
    EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate) << typed;
    EXPECT_TRUE(isOpen("lis08")) << typed;
    EXPECT_FALSE(isOpen("art12")) << typed;
    EXPECT_EQ(fx.ws().datvsel, QDate(2011, 12, 31)) << typed;
  }
}

TEST_F(ListChooserTest, WithoutTheRowsEditorTheButtonsStillWork) {
  // The real rows editor opens quietly on a list that has rows.
  addRow(*data, "listi01", {{"codlis", "01"}, {"codart", "A1"}});
  lis08* form = openChooser();
  enterOn(form, rowOf(form, "01"));
  EXPECT_EQ(fx.ws().lisatt, "01");
  EXPECT_TRUE(isOpen("lis08"));
  // The editor is already open on this list; confirming must still close the chooser and hand over
  // the date, here the untouched default.
  test::click(form->Command1);
  EXPECT_FALSE(isOpen("lis08"));
  EXPECT_EQ(fx.ws().datvsel, QDate(2012, 4, 30));
  EXPECT_TRUE(fx.msgs().texts().isEmpty());
}

TEST_F(ListChooserTest, TheItemsMenuOpensTheChooser) {
  EXPECT_TRUE(menuEntryAvailable(fx.ctx(), "mnulisdat"));
  EXPECT_TRUE(runMenuEntry(fx.ctx(), "mnulisdat"));
  EXPECT_TRUE(isOpen("lis08"));
}

}  // namespace
}  // namespace orva::test
