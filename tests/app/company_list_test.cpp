/*
 * Tests the company list form: its order, search boxes, keys, and the ways it opens the settings,
 * numbers a new company or deletes one. SetUp puts three companies in the data archive and log-in
 * rows in the client database, and the tests then act on the form and read back the grid, the
 * messages and the tables. Two notions of the current company run through them: the grid's
 * highlighted row and the chosen code in ws().codsoc, which may differ. The last test calls the
 * numbering and deletion functions without the form.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "app/FormCatalog.h"
#include "app/company/CompanyList.h"
#include "app/company/ute07.h"
#include "app/company/ute08.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/LoginData.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

// Codes and names sort in opposite ways here: by code 1, 2, 5, by name ALFA 5, BETA 2, ORVA 1. A
// list in the wrong order therefore can't pass by chance.
class CompanyListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    addCompany(1, "ORVA SRL", "Via Roma, 1", "01234567890");
    addCompany(2, "BETA SPA", "Corso Italia, 2", "22222222222");
    addCompany(5, "ALFA SNC", "Piazza Duomo, 5", "55555555555");
    db::Database& client = fx.withClientDb();
    // Company 2 also gets rows in the client database, so that the deletion test can see them
    // outlive its row in utenti.
    test::addCompany(client, 2, "BETA SPA", "C:\\DATI\\dati.mdb");
    client.exec("INSERT INTO inizio (codope, codute, desute, annox, annoy) VALUES (1, 2, 'BETA SPA', 2012, 2012)");
    test::addYear(client, 2012);
    fx.ws().annolav = 2012;
    fx.ws().codsoc = 1;  // the company of the log-in
    fx.ws().dessoc = "ORVA SRL";
    registerForms(fx.ctx());
  }

  // The two years differ on purpose of the checks: annoc 2012 must show under the stock year and
  // annok 2011 under the accounting year, so swapped columns would fail. A failed insertion ends
  // only this helper, but the fatal failure still stops the test body from running after SetUp.
  void addCompany(int code, const char* name, const char* address, const char* vat) {
    ASSERT_TRUE(data->exec("INSERT INTO utenti (codutente, dscutente, indirizzo, piva, annoc, annok) "
                           "VALUES (?, ?, ?, ?, 2012, 2011)",
                           {code, name, address, vat}));
  }

  ute08* open() { return static_cast<ute08*>(fx.ctx().forms().show("ute08")); }

  // Gives the codes from the top row down, so a comparison checks the order as well as which
  // companies are shown.
  static QList<int> listed(const ute08* list) {
    QList<int> codes;
    for (int r = 0; r < list->flex1->model()->rowCount(); ++r) codes << list->rowCode(r);
    return codes;
  }

  // Moves the highlight without going through rowClicked, which leaves the chosen code as it was.
  // A code that isn't listed leaves the highlight where it is.
  static void highlight(ute08* list, int code) {
    for (int r = 0; r < list->flex1->model()->rowCount(); ++r)
      if (list->rowCode(r) == code) list->flex1->setCurrentIndex(list->flex1->model()->index(r, 0));
  }

  // Looks the form up at each call, and gives null while the settings are closed.
  ute07* settings() { return fx.ctx().forms().findAs<ute07>("ute07"); }
  bool exists(int code) { return data->scalar("SELECT COUNT(*) FROM utenti WHERE codutente = ?", {code}).toInt() > 0; }

  test::AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(CompanyListTest, ListsEveryCompanyByName) {
  // Set beforehand so that the blank expected below shows that opening the list resets it.
  fx.ws().chiama[3] = "S";
  ute08* list = open();
  EXPECT_EQ(list->windowTitle(), "Gestione Utenti");
  EXPECT_EQ(listed(list), (QList<int>{5, 2, 1}));
  const QAbstractItemModel* m = list->flex1->model();
  const QStringList headings{"Codice", "Descrizione", "Indirizzo", "P_Iva", "Anno_Maga", "Anno_Cont"};
  for (int c = 0; c < headings.size(); ++c) EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), headings[c]);
  EXPECT_EQ(m->index(0, ute08::ColName).data().toString(), "ALFA SNC");
  EXPECT_EQ(m->index(0, ute08::ColVat).data().toString(), "55555555555");
  EXPECT_EQ(m->index(0, ute08::ColStockYear).data().toString(), "2012");
  EXPECT_EQ(m->index(0, ute08::ColAccountYear).data().toString(), "2011");
  EXPECT_EQ(list->deslisw->text(), "           T U T T I ");
  EXPECT_EQ(fx.ws().chiama[3], " ");
  EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(CompanyListTest, EachSearchBoxFiltersAloneAndDropsTheChosenCompany) {
  ute08* list = open();
  struct Case {
    QLineEdit* box;
    const char* typed;
    QList<int> codes;
  };
  // The typed text is a lower bound in the box's own column, not a text to be found inside it, and
  // the rows come in that column's order. With "3" in pivaw, 01234567890 and 22222222222 sort
  // before it and drop out, though the first contains a 3, while 55555555555 stays. With "P" in
  // indw, Piazza and Via stay and Corso goes.
  const Case cases[] = {
      {list->ricw, "B", {2, 1}},
      {list->ricw, "o'r", {1}},  // an apostrophe is a plain character
      {list->pivaw, "3", {5}},
      {list->indw, "P", {5, 1}},
      {list->codw, "2", {2, 5}},
      {list->codw, "abc", {1, 2, 5}},  // no number: from code 0 on
  };
  for (const Case& c : cases) {
    // Chosen anew for each case: after the first one the code is already 0, and the check that
    // typing drops it would prove nothing.
    fx.ws().codsoc = 1;
    c.box->setText(c.typed);
    EXPECT_EQ(listed(list), c.codes) << c.typed;
    EXPECT_EQ(fx.ws().codsoc, 0) << c.typed;
    EXPECT_EQ(Form::fieldColour(c.box), Form::yellow());
    c.box->clear();
  }
}

TEST_F(CompanyListTest, ClickSetsTheCodeEnterSetsCodeAndNameAndOpensTheSettings) {
  ute08* list = open();
  list->rowClicked(0);
  EXPECT_EQ(fx.ws().codsoc, 5);
  // A click changes the code alone, so the name is still that of the log-in company although the
  // code is now 5.
  EXPECT_EQ(fx.ws().dessoc.trimmed(), "ORVA SRL");
  EXPECT_EQ(settings(), nullptr);

  highlight(list, 2);
  list->flex1->setFocus();
  list->pressKey(list->flex1, Qt::Key_Return);
  EXPECT_EQ(fx.ws().codsoc, 2);
  EXPECT_EQ(fx.ws().dessoc.trimmed(), "BETA SPA");
  ASSERT_NE(settings(), nullptr);
  EXPECT_EQ(settings()->desutew->text(), "BETA SPA");

  // Opening again while open loads the settings of the new code.
  list->rowDoubleClicked(2);
  // Row 2 is the last by name, ORVA SRL, whose code is 1.
  EXPECT_EQ(fx.ws().codsoc, 1);
  EXPECT_EQ(settings()->desutew->text(), "ORVA SRL");
  EXPECT_TRUE(fx.ctx().forms().isOpen("ute08"));
}

TEST_F(CompanyListTest, VisualizzaClickTakesTheHighlightedRowEnterOnlyTheChosenCompany) {
  ute08* list = open();
  list->ricw->setText("B");  // clears the chosen company; BETA is highlighted
  list->Command4->setFocus();
  list->pressKey(list->Command4, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseCompanyFirst);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute07"));
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute08"));

  // The refused Enter closed the list, so the click part needs a new one.
  list = open();
  list->ricw->setText("B");
  test::click(list->Command4);
  EXPECT_EQ(fx.ws().codsoc, 2);
  ASSERT_NE(settings(), nullptr);
  EXPECT_EQ(settings()->desutew->text(), "BETA SPA");
  EXPECT_TRUE(fx.ctx().forms().isOpen("ute08"));
}

TEST_F(CompanyListTest, NuovoOpensTheSettingsOnTheHighestCodePlusOne) {
  ute08* list = open();
  test::click(list->command2);
  // The highest code is 5, hence 6. The code is chosen at once, before a row with it exists.
  EXPECT_EQ(fx.ws().codsoc, 6);
  ASSERT_NE(settings(), nullptr);
  EXPECT_EQ(settings()->desutew->text(), "");
  EXPECT_FALSE(exists(6));  // nothing is written until the settings are confirmed

  data->exec("DELETE FROM utenti");
  test::click(list->command2);
  EXPECT_EQ(fx.ws().codsoc, 1);
}

TEST_F(CompanyListTest, EliminaDeletesTheHighlightedCompanyAfterConfirmation) {
  ute08* list = open();
  highlight(list, 2);  // the chosen company stays 1, the log-in's
  fx.msgs().answer(MsgAnswer::No);
  test::click(list->Command6);
  EXPECT_EQ(fx.msgs().lastText(), kMsgConfirmCompanyDeletion);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().shown().last().buttons, MsgButtons::YesNo);
  EXPECT_TRUE(exists(2));

  fx.msgs().answer(MsgAnswer::Yes);
  test::click(list->Command6);
  EXPECT_FALSE(exists(2));
  EXPECT_TRUE(exists(1));
  EXPECT_EQ(listed(list), (QList<int>{5, 1}));
  // Deletion goes by the highlight, so removing company 2 doesn't touch the chosen company 1.
  EXPECT_EQ(fx.ws().codsoc, 1);
  // Only the company row goes: the log-in entries stay.
  db::Database& client = fx.withClientDb();
  EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM inizio WHERE codute = 2").toInt(), 1);
  EXPECT_EQ(client.scalar("SELECT COUNT(*) FROM \"società\" WHERE codute = 2").toInt(), 1);
}

TEST_F(CompanyListTest, CompanyWithInvoicesIsNotDeleted) {
  // Works whether or not the archive already has the table; one row with the company's code is
  // enough to block the deletion.
  data->exec("CREATE TABLE IF NOT EXISTS fatte (codutente INTEGER)");
  ASSERT_TRUE(data->exec("INSERT INTO fatte (codutente) VALUES (5)"));
  ute08* list = open();
  highlight(list, 5);
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgCompanyNotDeletable);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(exists(5));
  EXPECT_EQ(listed(list), (QList<int>{5, 2, 1}));

  // Another company of the same archive goes.
  highlight(list, 2);
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_FALSE(exists(2));
}

TEST_F(CompanyListTest, KeysMoveBetweenSearchesGridAndButton) {
  ute08* list = open();
  list->ricw->setFocus();
  list->pressKey(list->ricw, Qt::Key_Right);
  EXPECT_EQ(list->focusWidget(), list->pivaw);
  // The key is handed to ricw although the focus has moved to pivaw, so this checks what Down does
  // from the name box.
  list->pressKey(list->ricw, Qt::Key_Down);
  EXPECT_EQ(list->focusWidget(), list->flex1);
  list->codw->setFocus();
  list->pressKey(list->codw, Qt::Key_Return);
  EXPECT_EQ(list->focusWidget(), list->Command4);
  // Enter in a search box only moves on to the button; opening the settings takes a further key.
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute07"));
}

TEST_F(CompanyListTest, ClosingBlanksTheListOption) {
  ute08* list = open();
  fx.ws().tiposel = "A";
  test::click(list->Cmdesc);
  EXPECT_EQ(fx.ws().tiposel, " ");
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute08"));
}

TEST(CompanyListLogic, NextCodeAndDeletionOutcomes) {
  test::AppFixture fx;
  db::Database& data = fx.withDataDb();
  EXPECT_EQ(nextCompanyCode(data), 1);
  data.exec("INSERT INTO utenti (codutente, dscutente) VALUES (7, 'SETTE')");
  data.exec("INSERT INTO utenti (codutente, dscutente) VALUES (3, 'TRE')");
  // The numbering takes the highest code plus one and leaves gaps unfilled: with 3 and 7 it gives
  // 8, not 4.
  EXPECT_EQ(nextCompanyCode(data), 8);
  EXPECT_EQ(deleteCompany(data, 4), CompanyDeletion::Missing);
  EXPECT_EQ(deleteCompany(data, 7), CompanyDeletion::Deleted);
  // Once 7 is deleted the highest code left is 3, so the next is 4: codes above the highest
  // remaining one are given out again.
  EXPECT_EQ(nextCompanyCode(data), 4);
}

}  // namespace
}  // namespace orva
