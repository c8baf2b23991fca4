#include <QLabel>

#include "flows7_fixture.h"
#include "items/listlookup/Art16.h"
#include "master/agents/Ute03.h"
#include "master/agents/Ute04.h"
#include "master/agents/ute02.h"
#include "master/supplieragents/Ute03a.h"
#include "master/supplieragents/Ute04a.h"
#include "master/supplieragents/ute05.h"
#include "support/UserKeys.h"

namespace orva::test::flows7 {
namespace {

// The commissions of the demo's agents, item by item: a sales agent within
// a sale list, a supplier agent within a supplier list.
class AgentItemFlowTest : public DemoFlowTest {
 protected:
  // "Anagrafiche Agenti", the first agent, "Provvigioni", the list typed.
  Ute03* openSalesAgentLists(const QString& list) {
    chooseEntry("anage");
    auto* agents = find<ute02>("ute02");
    EXPECT_NE(agents, nullptr);
    if (!agents) return nullptr;
    agents->DBCombo1->setCurrentIndex(0);
    agents->choose(0);
    test::click(agents->Command2);
    auto* lists = find<Ute03>("Ute03");
    EXPECT_NE(lists, nullptr);
    if (lists) enter(lists->codlisw, list);
    return lists;
  }
  // "Agenti Fornitori", the first agent, "Provvigioni", the list typed.
  Ute03a* openSupplierAgentLists(const QString& list) {
    chooseEntry("mnuagef");
    auto* agents = find<ute05>("ute05");
    EXPECT_NE(agents, nullptr);
    if (!agents) return nullptr;
    agents->DBCombo1->setCurrentIndex(0);
    agents->choose(0);
    test::click(agents->Command2);
    auto* lists = find<Ute03a>("Ute03a");
    EXPECT_NE(lists, nullptr);
    if (lists) enter(lists->codlisw, list);
    return lists;
  }

  // F3 in the item box, then Enter on the item in the look-up.
  Art16* lookUp(ItemCommissionForm* form) {
    form->codarw->setText("");
    press(form->codarw, Qt::Key_F3);
    return find<Art16>("Art16");
  }

  // The amounts, the last Enter saving the row.
  static void typeAmounts(ItemCommissionForm* form, const QStringList& amounts) {
    const QList<QLineEdit*> boxes = form->amountBoxes();
    for (int i = 0; i < boxes.size(); ++i) boxes[i]->setText(i < amounts.size() ? amounts[i] : QString());
    press(form->pre3w, Qt::Key_Return);
  }

  QVariant commission(const char* table, int agent, const QString& list, const QString& item, const char* name) {
    auto rs = db::Recordset::query(*data, QStringLiteral("SELECT * FROM %1 WHERE codage = ? AND codlis = ? AND codart = ?")
                                              .arg(QString::fromLatin1(table)),
                                   {agent, list, item});
    return rs.eof() ? QVariant("<no row>") : rs.field(QString::fromLatin1(name));
  }
};

TEST_F(AgentItemFlowTest, ASalesAgentsItemIsLookedUpInTheListAndSaved) {
  Ute03* lists = openSalesAgentLists("02");
  ASSERT_NE(lists, nullptr);
  const int agent = lists->agent();
  ASSERT_GT(agent, 0);
  test::click(lists->Command1);
  auto* items = find<Ute04>("Ute04");
  ASSERT_NE(items, nullptr);
  // The description as the working state holds it, in 25 characters.
  EXPECT_EQ(items->Label1->text(), "Listino  02  LISTINO RISTORAZIONE E HO");

  Art16* lookup = lookUp(items);
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(lookup->windowTitle(), "Gestione  Articolo");
  // The rows of the hotel list only.
  for (const QString& list : column(lookup->flex1, 2)) EXPECT_EQ(list, "02");
  enterOnRow(lookup->flex1, "5");
  EXPECT_FALSE(isOpen("Art16"));
  EXPECT_EQ(items->codarw->text(), QString("5").leftJustified(15));
  EXPECT_EQ(items->desarw->text(), "ACQUA MINERALE NATURALE 1,5 L");
  EXPECT_EQ(items->focusWidget(), items->premiw);

  typeAmounts(items, {"0,30", "2", "0,35"});
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(commission("provviart", agent, "02", "5", "premi").toDouble(), 0.3);
  EXPECT_EQ(commission("provviart", agent, "02", "5", "pro1").toDouble(), 2.0);
  EXPECT_EQ(commission("provviart", agent, "02", "5", "desart").toString(), "ACQUA MINERALE NATURALE 1,5 L");
  EXPECT_EQ(commission("provviartf", agent, "02", "5", "premi").toString(), "<no row>");
  EXPECT_EQ(items->codarw->text(), "");
}

// The per-item form works on the list it opened on: a list typed meanwhile
// in the agent's lists form changes neither what the look-up offers nor
// where the row goes.
TEST_F(AgentItemFlowTest, TheLookUpOffersTheListOfTheFormThatOpenedIt) {
  // Item 8 is in the base list only.
  ASSERT_TRUE(data->exec("DELETE FROM listi01 WHERE codlis = '02' AND codart = '8'"));
  Ute03* lists = openSalesAgentLists("01");
  ASSERT_NE(lists, nullptr);
  const int agent = lists->agent();
  test::click(lists->Command1);
  auto* items = find<Ute04>("Ute04");
  ASSERT_NE(items, nullptr);
  enter(lists->codlisw, "02");
  ASSERT_EQ(fx.ws().lisatt, "02");

  Art16* lookup = lookUp(items);
  ASSERT_NE(lookup, nullptr);
  for (const QString& list : column(lookup->flex1, 2)) EXPECT_EQ(list, "01");
  enterOnRow(lookup->flex1, "8");
  EXPECT_EQ(items->desarw->text(), "RISME CARTA A4 80 G");
  typeAmounts(items, {"3"});
  EXPECT_EQ(commission("provviart", agent, "01", "8", "premi").toDouble(), 3.0);
  EXPECT_EQ(commission("provviart", agent, "02", "8", "premi").toString(), "<no row>");
}

TEST_F(AgentItemFlowTest, ASupplierAgentsItemIsLookedUpInTheSupplierList) {
  Ute03a* lists = openSupplierAgentLists("01");
  ASSERT_NE(lists, nullptr);
  EXPECT_EQ(lists->deslisw->text(), "LISTINO ACQUISTI BEVANDE");
  test::click(lists->Command1);
  auto* items = find<Ute04a>("Ute04a");
  ASSERT_NE(items, nullptr);

  Art16* lookup = lookUp(items);
  ASSERT_NE(lookup, nullptr);
  // The supplier list's rows: the drinks only.
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"5", "6"}));
  enterOnRow(lookup->flex1, "6");
  EXPECT_FALSE(isOpen("Art16"));
  EXPECT_EQ(items->codarw->text(), QString("6").leftJustified(15));
  EXPECT_EQ(items->desarw->text(), "VINO ROSSO DOC 0,75 L");
  EXPECT_EQ(items->focusWidget(), items->premiw);
  EXPECT_FALSE(isOpen("Ute04"));

  typeAmounts(items, {"4", "1,5"});
  const int agent = fx.ws().ageatt;
  EXPECT_EQ(commission("provviartf", agent, "01", "6", "premi").toDouble(), 4.0);
  EXPECT_EQ(commission("provviartf", agent, "01", "6", "pro1").toDouble(), 1.5);
  EXPECT_EQ(commission("provviart", agent, "01", "6", "premi").toString(), "<no row>");
}

// Both commission forms open: the look-up opened from one serves that one,
// on its own kind of list, even when it was left open for the other.
TEST_F(AgentItemFlowTest, TheLookUpLeftOpenServesTheFormThatCallsItAgain) {
  Ute03* saleLists = openSalesAgentLists("02");
  ASSERT_NE(saleLists, nullptr);
  test::click(saleLists->Command1);
  auto* saleItems = find<Ute04>("Ute04");
  ASSERT_NE(saleItems, nullptr);
  ASSERT_NE(lookUp(saleItems), nullptr);

  Ute03a* supplierLists = openSupplierAgentLists("01");
  ASSERT_NE(supplierLists, nullptr);
  test::click(supplierLists->Command1);
  auto* supplierItems = find<Ute04a>("Ute04a");
  ASSERT_NE(supplierItems, nullptr);
  Art16* lookup = lookUp(supplierItems);
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(column(lookup->flex1, 0), QStringList({"5", "6"}));
  for (const QString& list : column(lookup->flex1, 2)) EXPECT_EQ(list, "01");
  enterOnRow(lookup->flex1, "5");
  EXPECT_EQ(supplierItems->codarw->text(), QString("5").leftJustified(15));
  EXPECT_EQ(saleItems->codarw->text(), "");
}

}  // namespace
}  // namespace orva::test::flows7
