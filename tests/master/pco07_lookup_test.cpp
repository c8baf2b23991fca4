#include <QLineEdit>
#include <QTableView>

#include "codes_fixture.h"
#include "master/accounts/AccountCallers.h"
#include "master/accounts/pco07.h"

namespace orva {
namespace {

// The chart has six rows for company 1 and one for company 2. The searches made while typing offer
// just the three "S" rows of kind "E"; the word search also finds the group, account and customer
// rows.
class AccountLookupTest : public test::CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    fx.ws().codsoc = 1;
    addRow(1, 45, 0, 0, "G", "", "DEBITI DIVERSI");
    addRow(1, 45, 10, 0, "C", "", "FORNITORI DIVERSI");
    addRow(1, 45, 10, 3, "S", "E", "CASSA CONTANTI");
    addRow(1, 45, 10, 12, "S", "E", "BANCA POPOLARE C/C");
    addRow(1, 45, 10, 20, "S", "E", "ARROTONDAMENTI");
    addRow(1, 40, 1, 15, "S", "C", "CLIENTE CASSANO");  // a customer's own sub-account
    addRow(2, 45, 10, 13, "S", "E", "CASSA ALTRA SOCIETA");
  }
  void addRow(int company, int group, int account, int sub, const char* state, const char* kind, const char* name) {
    ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)",
                           {company, group, account, sub, state, kind, name}));
  }
  QStringList listed(pco07* lookup) {
    QStringList out;
    for (int r = 0; r < lookup->flex1->model()->rowCount(); ++r)
      out << lookup->flex1->model()->index(r, 3).data().toString();
    return out;
  }
  test::PlainCaller* card(const char* name) { return openPlainCaller(name, {"grdw", "codw", "sodw", "desdw"}); }
  // Joins the box texts with a bar, so four untouched boxes read "|||".
  QString boxes(test::PlainCaller* c, const QStringList& names) {
    QStringList values;
    for (const QString& n : names) values << c->text(n);
    return values.join(u'|');
  }
  const QStringList cardBoxes{"grdw", "codw", "sodw", "desdw"};
};

TEST_F(AccountLookupTest, SearchesListTheCompanysOfferedSubAccounts) {
  auto* lookup = open<pco07>("pco07");
  ASSERT_NE(lookup, nullptr);
  EXPECT_EQ(listed(lookup), (QStringList{"ARROTONDAMENTI", "BANCA POPOLARE C/C", "CASSA CONTANTI"}));

  // The list starts at sub-account 12 and goes on to 20, leaving out 3. Text that is no number, as
  // "x" below, brings back the full offer.
  lookup->codcliw->setText("12");
  EXPECT_EQ(listed(lookup), (QStringList{"BANCA POPOLARE C/C", "ARROTONDAMENTI"}));  // by number
  EXPECT_EQ(fx.ws().sosel, 12.0);
  lookup->codcliw->setText("x");
  EXPECT_EQ(listed(lookup).size(), 3);

  lookup->descliw->setText("B");
  EXPECT_EQ(listed(lookup), (QStringList{"BANCA POPOLARE C/C", "CASSA CONTANTI"}));
  // DEBITI DIVERSI sorts after D'A, but it is a group row and so is not offered.
  lookup->descliw->setText("D'A");
  EXPECT_TRUE(listed(lookup).isEmpty());
}

TEST_F(AccountLookupTest, EnterInTheDescriptionListsEveryRowHoldingTheWord) {
  auto* lookup = open<pco07>("pco07");
  // The word is found inside CASSANO too, whatever the case. Focus then moves to the grid, where
  // Enter chooses a row.
  lookup->descliw->setText("cass");
  key(lookup->descliw, Qt::Key_Return);
  EXPECT_EQ(listed(lookup), (QStringList{"CASSA CONTANTI", "CLIENTE CASSANO"}));
  EXPECT_EQ(QApplication::focusWidget(), lookup->flex1);

  lookup->descliw->setText("diversi");
  lookup->wordSearch();
  EXPECT_EQ(listed(lookup), (QStringList{"DEBITI DIVERSI", "FORNITORI DIVERSI"}));
  // An empty word lists the company's whole chart, never another company's.
  lookup->descliw->setText("");
  lookup->wordSearch();
  EXPECT_EQ(listed(lookup).size(), 6);
  EXPECT_FALSE(listed(lookup).contains("CASSA ALTRA SOCIETA"));
}

TEST_F(AccountLookupTest, TheChoiceGoesToTheRegisteredCardOnly) {
  auto* customer = card("cli05");
  auto* supplier = card("for01");
  registerAccountCaller(fx.ws(), accountCallerEntry::cli05);
  // The supplier card loaded after the customer card: it takes the register.
  registerAccountCaller(fx.ws(), accountCallerEntry::for01);
  auto* lookup = open<pco07>("pco07");
  lookup->descliw->setText("CASSA");
  key(lookup->flex1, Qt::Key_Return);
  EXPECT_FALSE(isOpen("pco07"));
  EXPECT_EQ(boxes(supplier, cardBoxes), "45|10|3|CASSA CONTANTI");
  EXPECT_EQ(boxes(customer, cardBoxes), "|||");
  EXPECT_EQ(fx.ws().grsel, 0);
  EXPECT_EQ(fx.ws().cosel, 0);
  EXPECT_EQ(fx.ws().sosel, 0.0);

  // The customer card takes the register back, so the same look-up now fills its boxes instead of
  // the supplier's.
  registerAccountCaller(fx.ws(), accountCallerEntry::cli05);
  lookup = open<pco07>("pco07");
  lookup->codcliw->setText("20");
  lookup->chooseRow(0);
  EXPECT_EQ(boxes(customer, cardBoxes), "45|10|20|ARROTONDAMENTI");
}

TEST_F(AccountLookupTest, EachAccountOfTheCompanySettingsHasItsEntry) {
  const QStringList bank{"grbanw", "cobanw", "sobanw", "desbanw"};
  const QStringList cash{"grcasw", "cocasw", "socasw", "descasw"};
  const QStringList rounding{"grarrw", "coarrw", "soarrw", "desarrw"};
  auto* settings = openPlainCaller("ute07", bank + cash + rounding);
  // The settings window has three sets of account boxes, and the registered entry alone tells
  // which set the choice fills.
  registerAccountCaller(fx.ws(), accountCallerEntry::ute07Cash);
  auto* lookup = open<pco07>("pco07");
  lookup->descliw->setText("CASSA");
  lookup->chooseRow(0);
  EXPECT_EQ(boxes(settings, cash), "45|10|3|CASSA CONTANTI");
  EXPECT_EQ(boxes(settings, bank), "|||");
  EXPECT_EQ(boxes(settings, rounding), "|||");
}

TEST_F(AccountLookupTest, RowsThatAreNoSubAccountAreNotHandedOver) {
  auto* customer = card("cli05");
  registerAccountCaller(fx.ws(), accountCallerEntry::cli05);
  auto* lookup = open<pco07>("pco07");
  lookup->descliw->setText("DIVERSI");
  lookup->wordSearch();
  // The click stores the row's numbers, 45 and 10, in the working state. Choosing the row closes
  // the look-up and clears them, but hands nothing over because the row has no sub-account number.
  lookup->rowClicked(1);  // FORNITORI DIVERSI, an account row
  EXPECT_EQ(fx.ws().grsel, 45);
  EXPECT_EQ(fx.ws().cosel, 10);
  lookup->chooseRow(1);
  EXPECT_FALSE(isOpen("pco07"));
  EXPECT_EQ(boxes(customer, cardBoxes), "|||");
  EXPECT_EQ(fx.ws().grsel, 0);
}

TEST_F(AccountLookupTest, AClickThenEscapeKeepsTheClickedRow) {
  auto* customer = card("cli05");
  registerAccountCaller(fx.ws(), accountCallerEntry::cli05);
  auto* lookup = open<pco07>("pco07");
  // Escape closes the look-up without filling the caller, yet keeps the clicked numbers, where a
  // choice would have reset them to 0.
  lookup->rowClicked(1);  // BANCA POPOLARE C/C
  key(lookup->flex1, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("pco07"));
  EXPECT_EQ(boxes(customer, cardBoxes), "|||");
  EXPECT_EQ(fx.ws().grsel, 45);
  EXPECT_EQ(fx.ws().cosel, 10);
  EXPECT_EQ(fx.ws().sosel, 12.0);
}

}  // namespace
}  // namespace orva
