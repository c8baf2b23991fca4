/*
 * Tests how a supplier agent's commissions are typed, stored and shown, first through the amount
 * parser and formatter alone, then through two forms. Ute03a keeps one percentage per price list
 * in provvigionif, and Ute04a keeps one row of amounts per list and item in provviartf. The tests
 * reach the second form through the first, after a list has been chosen. The forms also share a
 * working list in the workspace, which some tests set or change on purpose to see which value a
 * form goes by.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "master/commissions/CommissionAmounts.h"
#include "master/supplieragents/Ute03a.h"
#include "master/supplieragents/Ute04a.h"
#include "master/commissions/PriceListLookup.h"
#include "platform/db/Recordset.h"
#include "supplieragents_fixture.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

// Empty and blank text count as the number zero, while text that cannot be read gives no value at
// all. "0.125" also has three digits after its point, but a lone zero cannot head a thousands
// group, so it reads as 0.125 where "1.500" reads as 1500.
TEST(SupplierCommissionAmounts, ReadAndShownTheItalianWay) {
  const struct {
    const char* typed;
    bool number;
    double value;
  } cases[] = {
      {"", true, 0},       {"  ", true, 0},   {"3,5", true, 3.5}, {"10", true, 10},
      {"1.250,75", true, 1250.75}, {"-2", true, -2}, {"3,5%", false, 0}, {"abc", false, 0},
      {"1,2,3", false, 0},
      // a typed point is the decimal comma where it cannot group thousands;
      // before three digits it groups them, as a shown number does
      {"0.125", true, 0.125}, {"1.5", true, 1.5}, {"1.500", true, 1500},
  };
  for (const auto& c : cases) {
    const auto amount = commissionAmount(QString::fromLatin1(c.typed));
    EXPECT_EQ(amount.has_value(), c.number) << c.typed;
    // The value is compared only where a number is expected, since an unexpected one has already
    // failed the line above.
    if (amount && c.number) EXPECT_DOUBLE_EQ(*amount, c.value) << c.typed;
  }
  EXPECT_EQ(commissionText(3.5), "3,5");
  EXPECT_EQ(commissionText(10), "10");
  EXPECT_EQ(commissionText(0.125), "0,125");
  EXPECT_EQ(commissionText(0), "0");
}

class SupplierCommissionsTest : public test::SupplierAgentsFixture {
 protected:
  // The base SetUp creates the database that the add helpers write to, so it has to run first.
  // Code 3 is given to both a supplier agent and a sales agent, which lets a test notice a form
  // reading the wrong agents' table.
  void SetUp() override {
    SupplierAgentsFixture::SetUp();
    addSupplierAgent(3, "COLOMBO ANDREA");
    addSalesAgent(3, "VERDI GIANNI");
    addList("01", "BEVANDE");
    addList("A2", "ALIMENTARI");
    addItem("ACQUA", "ACQUA MINERALE 1,5 L");
    addItem("BIRRA", "BIRRA CHIARA 33 CL");
  }

  // As the supplier agents' form opens it on its agent.
  Ute03a* openLists() {
    CommissionOpening opening;
    opening.agent = 3;
    opening.agentName = "COLOMBO ANDREA";
    return open<Ute03a>("Ute03a", opening);
  }
  QVariant listPercent(const QString& list) {
    // The agent is fixed at 3, the one openLists() opens on. A missing row would convert to 0, so
    // the tests compare with percentages other than zero.
    return data->scalar("SELECT provvi FROM provvigionif WHERE codage = 3 AND codlis = ?", {list});
  }
  int listRows() { return count("SELECT COUNT(*) FROM provvigionif"); }
  int itemRows() { return count("SELECT COUNT(*) FROM provviartf"); }

  // The per-item form on list `list`, as "Articoli" opens it.
  Ute04a* openItems(const QString& list, const QString& description) {
    // The list goes both to the form and to the shared working list before articoli() runs,
    // because without a chosen list that call shows a message and opens nothing.
    Ute03a* lists = openLists();
    lists->listChosen(list, description);
    fx.ws().lisatt = list;
    fx.ws().dlisatt = description;
    lists->articoli();
    return find<Ute04a>("Ute04a");
  }
  void typeItemRow(Ute04a* form, const QString& item, const QStringList& amounts) {
    form->codarw->setText(item);
    form->lookUpTypedItem();
    // The amounts follow the order of amountBoxes(), where the second box is pro1, the third pre1
    // and the seventh pre3. Boxes past the end of the given amounts are emptied, so {"", "3"} sets
    // pro1 to 3 and leaves nothing behind from an earlier row.
    const QList<QLineEdit*> boxes = form->amountBoxes();
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(i < amounts.size() ? amounts[i] : QString());
  }
};

TEST_F(SupplierCommissionsTest, OpensAfreshOnTheSupplierAgent) {
  // Values left in the workspace by another form, which opening has to blank.
  fx.ws().lisatt = "01";
  fx.ws().artsel = "ACQUA";
  ASSERT_TRUE(data->exec("INSERT INTO provvigionif (codage, codlis, dsclistino, provvi) VALUES "
                         "(3, 'A2', 'ALIMENTARI', 2.5), (4, '01', 'BEVANDE', 9)"));
  ASSERT_TRUE(data->exec("INSERT INTO provvigioni (codage, codlis, dsclistino, provvi) VALUES (3, '01', 'X', 7)"));
  Ute03a* form = openLists();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->windowTitle(), "Provvigioni Agente Fornitore");
  EXPECT_EQ(form->Label1->text(), "COLOMBO ANDREA");
  EXPECT_TRUE(fx.ws().lisatt.isBlank());
  EXPECT_TRUE(fx.ws().artsel.isBlank());
  // Command3 deletes the chosen row, so it stays hidden until there is one. isVisibleTo() asks
  // about the button relative to its form, whether or not the form itself is on screen.
  EXPECT_FALSE(form->Command3->isVisibleTo(form));
  // Only supplier agent 3's rows: neither agent 4's nor sales agent 3's.
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"A2"}));
  EXPECT_EQ(column(form->DBGrid1, 2), QStringList({"2,5"}));
}

TEST_F(SupplierCommissionsTest, ArticoliNeedsAListFirst) {
  Ute03a* form = openLists();
  form->articoli();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(isOpen("Ute04a"));
}

// Saves list A2 by three routes and expects a single row whose percentage goes from 3.5 to 4 to
// 4.25. A save therefore updates the row of that agent and list when there is one, and inserts it
// otherwise.
TEST_F(SupplierCommissionsTest, OneRowPerListWhateverWayItWasChosen) {
  Ute03a* form = openLists();
  // Picked in the look-up, then Enter in the percentage box.
  form->openListLookup();
  auto* lookup = find<lis09f>("lis09f");
  ASSERT_NE(lookup, nullptr);
  // The look-up lists codes in order, 01 and then A2, so index 1 is A2.
  lookup->choose(1);  // A2
  form->provviw->setText("3,5");
  press(form->provviw, Qt::Key_Return);
  EXPECT_EQ(listRows(), 1);
  EXPECT_DOUBLE_EQ(listPercent("A2").toDouble(), 3.5);
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM provvigionif").toString(), "ALIMENTARI");
  // A save empties the boxes and puts the cursor back on the code, ready for the next list.
  EXPECT_EQ(form->codlisw->text(), "");
  EXPECT_EQ(form->provviw->text(), "");
  EXPECT_EQ(form->focusWidget(), form->codlisw);

  // Typed, then Enter: the description comes from the header.
  form->codlisw->setText("A2");
  press(form->codlisw, Qt::Key_Return);
  EXPECT_EQ(form->deslisw->text(), "ALIMENTARI");
  form->provviw->setText("4");
  form->salva();
  EXPECT_EQ(listRows(), 1);
  EXPECT_DOUBLE_EQ(listPercent("A2").toDouble(), 4.0);

  // A grid row, then the save button.
  form->rowChosen(0);
  EXPECT_EQ(form->provviw->text(), "4");
  EXPECT_TRUE(form->Command3->isVisibleTo(form));
  form->provviw->setText("4,25");
  test::click(form->Command4);
  EXPECT_EQ(listRows(), 1);
  EXPECT_DOUBLE_EQ(listPercent("A2").toDouble(), 4.25);
}

TEST_F(SupplierCommissionsTest, APercentageThatIsNoNumberIsNotWritten) {
  ASSERT_TRUE(
      data->exec("INSERT INTO provvigionif (codage, codlis, dsclistino, provvi) VALUES (3, '01', 'BEVANDE', 2)"));
  Ute03a* form = openLists();
  form->rowChosen(0);
  form->provviw->setText("due");
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), "Il campo non contiene dati numerici validi !!!");
  EXPECT_DOUBLE_EQ(listPercent("01").toDouble(), 2.0);
  // "due" is still in the percentage box, so this tries the insert path after the update path:
  // list A2 has no row yet and must not get one.
  form->codlisw->setText("A2");
  form->salva();
  EXPECT_EQ(listRows(), 1);

  // Nor a percentage for no list.
  form->codlisw->setText("");
  // The percentage is valid this time, which leaves the empty code as the one reason to refuse.
  form->provviw->setText("3");
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
  EXPECT_EQ(listRows(), 1);
}

TEST_F(SupplierCommissionsTest, DeletingAListRowLeavesItsItemRows) {
  ASSERT_TRUE(data->exec("INSERT INTO provvigionif (codage, codlis, dsclistino, provvi) VALUES "
                         "(3, '01', 'BEVANDE', 2), (3, 'A2', 'ALIMENTARI', 3)"));
  ASSERT_TRUE(data->exec("INSERT INTO provviartf (codage, codlis, codart, pro1) VALUES (3, '01', 'ACQUA', 4)"));
  Ute03a* form = openLists();
  form->rowChosen(0);
  // Choosing a grid row also publishes the list and its description as the working list.
  EXPECT_EQ(fx.ws().lisatt, FixedText<2>("01"));
  EXPECT_EQ(fx.ws().dlisatt, FixedText<25>("BEVANDE"));
  test::click(form->Command3);
  EXPECT_EQ(column(form->DBGrid1, 0), QStringList({"A2"}));
  EXPECT_FALSE(form->Command3->isVisibleTo(form));
  EXPECT_EQ(form->codlisw->text(), "");
  EXPECT_EQ(itemRows(), 1);
  EXPECT_TRUE(fx.msgs().texts().isEmpty());  // no question
}

TEST_F(SupplierCommissionsTest, ItemRowsStoreEmptyBoxesAsZeroAndStayOnePerItem) {
  Ute04a* form = openItems("01", "BEVANDE");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->Label1->text().trimmed(), "Listino  01  BEVANDE");
  form->codarw->setText("ACQUA");
  press(form->codarw, Qt::Key_Return);
  EXPECT_EQ(form->desarw->text(), "ACQUA MINERALE 1,5 L");
  EXPECT_EQ(form->focusWidget(), form->premiw);
  form->pro1w->setText("4,5");
  // Enter in the last amount box saves the row, with the other six amounts still empty.
  press(form->pre3w, Qt::Key_Return);

  auto rs = db::Recordset::query(*data, "SELECT * FROM provviartf");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.number("codage"), 3);
  EXPECT_EQ(rs.text("codlis"), "01");
  EXPECT_EQ(rs.text("dsclistino"), "BEVANDE");
  // Item codes are stored padded to 15 characters, so the five letters of ACQUA are followed by
  // ten spaces.
  EXPECT_EQ(rs.text("codart"), "ACQUA          ");
  EXPECT_EQ(rs.text("desart"), "ACQUA MINERALE 1,5 L");
  EXPECT_DOUBLE_EQ(rs.real("pro1"), 4.5);
  for (const char* f : {"premi", "pre1", "pro2", "pre2", "pro3", "pre3"}) {
    // Null is checked apart from the value, so that a Null read as zero could not pass for a
    // stored zero.
    EXPECT_FALSE(rs.isNull(f)) << f;
    EXPECT_DOUBLE_EQ(rs.real(f), 0.0) << f;
  }
  EXPECT_EQ(form->codarw->text(), "");
  EXPECT_EQ(form->pro1w->text(), "");

  // Saving the same item again has to replace the amounts in its row, so pre3 becomes 4 while the
  // table and the grid keep one row.
  typeItemRow(form, "ACQUA", {"1", "5", "2", "6", "3", "7", "4"});
  form->salva();
  EXPECT_EQ(itemRows(), 1);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT pre3 FROM provviartf").toDouble(), 4.0);
  EXPECT_EQ(column(form->DBGrid1, 0).size(), 1);
}

TEST_F(SupplierCommissionsTest, AfterDeletingARowItsAmountsAreNotCarriedOn) {
  Ute04a* form = openItems("01", "BEVANDE");
  typeItemRow(form, "ACQUA", {"1", "5", "2", "6", "3", "7", "4"});
  form->salva();
  form->rowChosen(0);
  // The code is padded in the table but shown in the box without its trailing spaces.
  EXPECT_EQ(form->codarw->text(), "ACQUA");
  EXPECT_EQ(form->pre3w->text(), "4");
  EXPECT_TRUE(form->Command3->isVisibleTo(form));
  test::click(form->Command3);
  EXPECT_EQ(itemRows(), 0);
  EXPECT_FALSE(form->Command3->isVisibleTo(form));
  // Deletion has to empty the amounts as well as the item. If they stayed, BIRRA would be saved
  // below with the 4 that ACQUA had in pre3.
  for (QLineEdit* box : form->amountBoxes()) EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
  EXPECT_EQ(form->codarw->text(), "");
  EXPECT_EQ(form->desarw->text(), "");

  // The next item saved carries only what is typed for it.
  form->codarw->setText("BIRRA");
  form->lookUpTypedItem();
  form->pro1w->setText("2");
  form->salva();
  auto rs = db::Recordset::query(*data, "SELECT * FROM provviartf");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.text("codart").trimmed(), "BIRRA");
  EXPECT_DOUBLE_EQ(rs.real("pro1"), 2.0);
  for (const char* f : {"premi", "pre1", "pro2", "pre2", "pro3", "pre3"}) EXPECT_DOUBLE_EQ(rs.real(f), 0.0) << f;
}

TEST_F(SupplierCommissionsTest, ItemRowsAreKeptPerListAndRefuseWhatIsNoNumber) {
  Ute04a* form = openItems("01", "BEVANDE");
  typeItemRow(form, "ACQUA", {"", "3"});
  form->salva();
  // Both forms are closed so that the next openItems() starts new ones on the other list.
  fx.ctx().forms().close("Ute04a");
  fx.ctx().forms().close("Ute03a");

  form = openItems("A2", "ALIMENTARI");
  // ACQUA already has a row under list 01, but the grid shows just the rows of the list it was
  // opened on.
  EXPECT_EQ(column(form->DBGrid1, 0).size(), 0);
  typeItemRow(form, "ACQUA", {"", "5"});
  form->salva();
  EXPECT_EQ(itemRows(), 2);
  EXPECT_EQ(column(form->DBGrid1, 0).size(), 1);
  // Grid column 3 shows pro1, the box the 5 was typed into.
  EXPECT_EQ(column(form->DBGrid1, 3), QStringList({"5"}));

  // A box that is no number: nothing stored, the row keeps its values.
  typeItemRow(form, "ACQUA", {"", "7", "tre"});
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), "Il campo non contiene dati numerici validi !!!");
  EXPECT_EQ(form->focusWidget(), form->pre1w);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT pro1 FROM provviartf WHERE codlis = 'A2'").toDouble(), 5.0);
  EXPECT_DOUBLE_EQ(data->scalar("SELECT pro1 FROM provviartf WHERE codlis = '01'").toDouble(), 3.0);

  // No item, no row.
  typeItemRow(form, "", {"", "7"});
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseItemFirst);
  EXPECT_EQ(itemRows(), 2);
}

TEST_F(SupplierCommissionsTest, ItemRowsStayWithTheListTheFormOpenedOn) {
  Ute04a* form = openItems("01", "BEVANDE");
  // Another form changes the working list meanwhile.
  fx.ws().lisatt = "A2";
  fx.ws().dlisatt = "ALIMENTARI";
  typeItemRow(form, "BIRRA", {"", "6"});
  form->salva();
  EXPECT_EQ(data->scalar("SELECT codlis FROM provviartf").toString(), "01");
  EXPECT_EQ(data->scalar("SELECT dsclistino FROM provviartf").toString(), "BEVANDE");
}

}  // namespace
}  // namespace orva
