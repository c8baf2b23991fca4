/*
 * Drives the site list (sed02) and the site card (sed01) through their widgets and methods, then
 * checks the rows of sedi, the shown messages and the working state. The usual path is list, card,
 * save, list: opening the card closes the list, and the save button brings the list back. The
 * forms take their customer from a SiteOpening when one is handed over, and the list otherwise
 * falls back on the working state. Several tests change that state in between to show which of the
 * two a form follows.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/forms/QueryGrid.h"
#include <QTableView>

#include "lookup_fixture.h"
#include "master/sites/SiteStore.h"
#include "master/sites/sed01.h"
#include "master/sites/sed02.h"
#include "platform/db/Recordset.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

using test::NewCustomer;

// Starts each test with customer 40 selected in the working state, without sites, and with agents
// 3 and 8 on file. Customer 41 is never added as a customer; tests use the number to show that
// sites are kept apart by customer.
class SitesTest : public test::LookupTest {
 protected:
  void SetUp() override {
    LookupTest::SetUp();
    NewCustomer c;
    c.code = 40;
    c.name = "SUPERMERCATI UNITI SPA";
    test::addCustomer(*data, c);
    ASSERT_TRUE(data->exec("INSERT INTO agenti (codage, dscagente) VALUES (3, 'VERDI GIANNI'), (8, 'NERI PAOLO')"));
    // The list opened without a SiteOpening reads its customer here; with 0 it refuses to open.
    fx.ws().clisel = 40;
    fx.ws().dclisel = "SUPERMERCATI UNITI SPA";
  }

  int siteCount() { return data->scalar("SELECT COUNT(*) FROM sedi WHERE codcliente = 40").toInt(); }
  // Reads the names from column 1 in the order shown, so comparing the result checks the sorting
  // as well as the content.
  QStringList listed(sed02* list) {
    QStringList out;
    for (int r = 0; r < list->DBGrid1->model()->rowCount(); ++r)
      out << list->DBGrid1->model()->index(r, 1).data().toString();
    return out;
  }

  // The card as the list opens it, on a site of customer 40 (0 a new one).
  sed01* openSiteCard(int site, int32_t customer = 40) {
    return fx.ctx().forms().show<sed01>("sed01", SiteOpening{customer, "SUPERMERCATI UNITI SPA", site});
  }

  // "Inserimento" from the list: the card for a new site.
  sed01* newSiteCard() {
    sed02* list = open<sed02>("sed02");
    // EXPECT and an explicit return are used because ASSERT macros only work in functions
    // returning void; callers test the pointer themselves.
    EXPECT_NE(list, nullptr);
    if (!list) return nullptr;
    list->inserimento();
    EXPECT_FALSE(isOpen("sed02"));
    return fx.ctx().forms().findAs<sed01>("sed01");
  }
};

TEST_F(SitesTest, NewSitesAreNumberedFromTheHighest) {
  sed01* card = newSiteCard();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->codsedw->text(), "1");
  card->desedew->setText("PUNTO VENDITA 1");
  // This button saves, closes the card and reopens the list, whereas calling creo() directly saves
  // and leaves the card open.
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("sed01"));
  EXPECT_TRUE(isOpen("sed02"));  // back to the list
  EXPECT_EQ(siteCount(), 1);

  test::addSite(*data, 40, 2, "PUNTO VENDITA 2");
  test::addSite(*data, 40, 5, "PUNTO VENDITA 5");
  // The list came back with the save above, so it is closed to let newSiteCard start from a newly
  // opened one.
  fx.ctx().forms().close("sed02");
  card = newSiteCard();
  // The number is the highest plus one: with sites 1, 2 and 5 it is 6, and the gaps 3 and 4 are
  // not filled.
  EXPECT_EQ(card->codsedw->text(), "6");
  EXPECT_EQ(fx.ws().sedsel, 6);

  // Typing another number changes nothing: the card writes under its own.
  card->codsedw->setText("77");
  card->desedew->setText("PUNTO VENDITA 6");
  ASSERT_TRUE(card->creo());
  EXPECT_EQ(data->scalar("SELECT desede FROM sedi WHERE codcliente = 40 AND codsed = 6").toString(), "PUNTO VENDITA 6");
  EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM sedi WHERE codsed = 77").toInt(), 0);

  // The highest number is taken again after it was deleted.
  ASSERT_TRUE(deleteSite(*data, 40, 6));
  EXPECT_EQ(nextSiteNumber(*data, 40), 6);
  // Numbering is per customer: 41 has no sites, so it starts at 1 while 40 continues at 6.
  EXPECT_EQ(nextSiteNumber(*data, 41), 1);
}

TEST_F(SitesTest, SavingTwiceFromTheSameCardEditsTheRowJustAdded) {
  sed01* card = newSiteCard();
  ASSERT_NE(card, nullptr);
  card->desedew->setText("DEPOSITO");
  card->indirw->setText("VIA DEL PORTO 4");
  key(card->Command4, Qt::Key_Return);  // Enter on the save button saves and stays
  EXPECT_TRUE(isOpen("sed01"));
  card->indirw->setText("VIA DEL PORTO 6");
  key(card->Command4, Qt::Key_Return);

  // The first save inserted site 1 and the second updated it; a card that still thought itself new
  // would have left two rows.
  EXPECT_EQ(siteCount(), 1);
  auto row = db::Recordset::query(*data, "SELECT * FROM sedi WHERE codcliente = 40");
  EXPECT_EQ(row.number("codsed"), 1);
  EXPECT_EQ(row.text("indirizzo"), "VIA DEL PORTO 6");
  // The customer's name is stored in the site row too, although no box of the card was filled with
  // it here.
  EXPECT_EQ(row.text("dsccliente"), "SUPERMERCATI UNITI SPA");
}

TEST_F(SitesTest, CardWritesEveryBoxAndReadsItBack) {
  sed01* card = newSiteCard();
  ASSERT_NE(card, nullptr);
  card->desedew->setText("NEGOZIO");
  card->desede2w->setText("GALLERIA EST");
  card->indirw->setText("CORSO ITALIA 10");
  card->capw->setText("20122");
  card->cittaw->setText("MILANO");
  card->Provw->setText("MI");
  card->tel1w->setText("02 111");
  card->tel2w->setText("02 222");
  card->faxw->setText("02 333");
  card->notew->setPlainText("consegna\nentro le 8");
  card->sgirosw->setText("12");
  card->DBCombo1->setCurrentIndex(card->DBCombo1->findText("VERDI GIANNI"));
  // Qt does not emit activated when the index is set from code, so the handler for a user's choice
  // is called by hand.
  card->agentChosen(card->DBCombo1->currentIndex());
  ASSERT_TRUE(card->creo());
  // An empty customer's code of the site is saved as 0, and shown so.
  EXPECT_EQ(card->codclicliw->text(), "0");

  const auto site = readSite(*data, 40, 1);
  ASSERT_TRUE(site.has_value());
  EXPECT_EQ(site->desede2, "GALLERIA EST");
  EXPECT_EQ(site->provincia, "MI");
  EXPECT_EQ(site->note, "consegna\nentro le 8");
  // The row holds the agent's code, not the name shown: VERDI GIANNI was stored as 3.
  EXPECT_EQ(site->agente, 3);
  EXPECT_EQ(site->sgiros, "12");
  EXPECT_EQ(site->codclicli, 0);

  // Reopening the card makes its boxes come from the saved row instead of from what was typed
  // above.
  fx.ctx().forms().close("sed01");
  card = openSiteCard(1);
  EXPECT_EQ(card->cittaw->text(), "MILANO");
  EXPECT_EQ(card->notew->toPlainText(), "consegna\nentro le 8");
  EXPECT_EQ(card->DBCombo1->currentText(), "VERDI GIANNI");
}

TEST_F(SitesTest, SiteWithoutFirstNameLineIsRefused) {
  sed01* card = newSiteCard();
  ASSERT_NE(card, nullptr);
  card->desede2w->setText("SOLO SECONDA RIGA");
  // A name of spaces counts as empty, and the filled second line does not make up for it.
  for (const char* name : {"", "   "}) {
    card->desedew->setText(QString::fromLatin1(name));
    EXPECT_FALSE(card->creo());
    EXPECT_EQ(fx.msgs().lastText(), "Il campo Sede deve essere inserito !!!");
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
    EXPECT_EQ(Form::fieldColour(card->desedew), Form::yellow());
  }
  // A refused save must also stop the button from closing the card, or the typed text would be
  // lost.
  test::click(card->Command4);
  EXPECT_TRUE(isOpen("sed01"));
  EXPECT_EQ(siteCount(), 0);
}

TEST_F(SitesTest, AgentsKeepTheirCodeWhenNotInTheList) {
  // Code 99 is not among the agents on file (3 and 8), so the combo has no entry to select.
  test::addSite(*data, 40, 1, "CON AGENTE SCOMPARSO", "", 99);
  test::addSite(*data, 40, 2, "SENZA AGENTE");
  sed01* card = openSiteCard(1);
  EXPECT_EQ(card->DBCombo1->currentIndex(), -1);
  ASSERT_TRUE(card->creo());
  EXPECT_EQ(readSite(*data, 40, 1)->agente, 99);
  fx.ctx().forms().close("sed01");

  card = openSiteCard(2);
  // The index is -1 here as well as for the unknown agent, yet 0 must be saved here and 99 there.
  // The combo's index alone therefore cannot decide the code to write.
  EXPECT_EQ(card->DBCombo1->currentIndex(), -1);
  ASSERT_TRUE(card->creo());
  EXPECT_EQ(readSite(*data, 40, 2)->agente, 0);
}

TEST_F(SitesTest, StaleSiteNumberOpensANewSite) {
  test::addSite(*data, 40, 1, "UNICA");
  // A site of another customer, chosen elsewhere, and the working state's
  // customer left by another form: the card is the list's customer's.
  fx.ws().clisel = 41;
  fx.ws().sedsel = 1;
  // Site 7 does not exist, so the card opens for a new one: the highest number, 1, plus one gives
  // 2.
  sed01* card = openSiteCard(7);
  EXPECT_EQ(card->codcliw->text(), "40");
  EXPECT_EQ(card->codsedw->text(), "2");
  EXPECT_TRUE(card->desedew->text().isEmpty());
}

// A site needs a customer: customer 0 is nobody.
TEST_F(SitesTest, NoSitesUnderCustomerZero) {
  fx.ws().clisel = 0;
  EXPECT_EQ(fx.ctx().forms().show("sed02"), nullptr);
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Selezionare prima un Cliente ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);

  // The card does open for customer 0, unlike the list, so the refusal has to come from creo()
  // itself.
  sed01* card = openSiteCard(0, 0);
  ASSERT_NE(card, nullptr);
  card->desedew->setText("ORFANA");
  EXPECT_FALSE(card->creo());
  EXPECT_EQ(data->scalar("SELECT COUNT(*) FROM sedi").toInt(), 0);
}

TEST_F(SitesTest, ListShowsTheCustomersSitesByNameAndFollowsTheCurrentRow) {
  test::addSite(*data, 40, 1, "ZONA INDUSTRIALE");
  test::addSite(*data, 40, 2, "ANGOLO");
  test::addSite(*data, 40, 3, "MERCATO");
  test::addSite(*data, 41, 1, "ALTRO CLIENTE");
  sed02* list = open<sed02>("sed02");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(listed(list), (QStringList{"ANGOLO", "MERCATO", "ZONA INDUSTRIALE"}));
  EXPECT_EQ(list->Label3->text(), "40");
  // The first row is current after opening. By name that is ANGOLO, which is site 2, so row and
  // site number differ.
  EXPECT_EQ(fx.ws().sedsel, 2);

  // Row 2 in name order is ZONA INDUSTRIALE, site 1.
  list->DBGrid1->setCurrentIndex(list->DBGrid1->model()->index(2, 0));
  EXPECT_EQ(fx.ws().sedsel, 1);
  list->visualizza();
  EXPECT_FALSE(isOpen("sed02"));
  auto* card = fx.ctx().forms().findAs<sed01>("sed01");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->desedew->text(), "ZONA INDUSTRIALE");
  test::click(card->Command6);
  EXPECT_TRUE(isOpen("sed02"));
  // Leaving with this button adds no row; the fourth site belongs to customer 41 and is not
  // counted.
  EXPECT_EQ(siteCount(), 3);
}

TEST_F(SitesTest, OpeningARowNeedsASite) {
  sed02* list = open<sed02>("sed02");
  ASSERT_NE(list, nullptr);
  // An empty list has no current row, so the selected site is 0 and visualizza has nothing to
  // open.
  EXPECT_EQ(fx.ws().sedsel, 0);
  list->visualizza();
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE ! ! ! . Selezionare prima una Sede !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("sed02"));
  EXPECT_FALSE(isOpen("sed01"));
}

TEST_F(SitesTest, DeletionAsksAndRemovesOnlyOnYes) {
  test::addSite(*data, 40, 1, "PRIMA");
  test::addSite(*data, 40, 2, "SECONDA");
  sed02* list = open<sed02>("sed02");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(fx.ws().sedsel, 1);

  // The answer has to be set before elimina, because the question is asked and answered inside
  // that call.
  fx.msgs().answer(MsgAnswer::No);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), "Sei sicuro di voler cancellare questa Sede ...");
  EXPECT_EQ(fx.msgs().shown().last().buttons, MsgButtons::YesNo);
  EXPECT_EQ(siteCount(), 2);

  fx.msgs().answer(MsgAnswer::Yes);
  // After this deletion the list is refilled and SECONDA becomes current, so the next elimina
  // removes it without the test choosing a row.
  list->elimina();
  EXPECT_EQ(siteCount(), 1);
  EXPECT_EQ(listed(list), QStringList{"SECONDA"});

  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(siteCount(), 0);
  EXPECT_TRUE(listed(list).isEmpty());

  // Nothing left to delete.
  fx.msgs().answer(MsgAnswer::Yes);
  list->elimina();
  EXPECT_EQ(fx.msgs().lastText(), "Questa Sede non può essere eliminata perchè ha dei movimenti in scadenze ...");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
}

TEST_F(SitesTest, ClosingTheListEnablesTheCustomerCardAgain) {
  auto* card = new Form(fx.ctx(), "cli05");
  // The factory returns the form built above, so the test keeps a pointer to the very card the
  // list has to enable.
  fx.ctx().forms().registerForm("cli05", [card] { return card; });
  fx.ctx().forms().show("cli05");
  card->setEnabled(false);
  sed02* list = open<sed02>("sed02");
  ASSERT_NE(list, nullptr);
  test::click(list->Command2);
  EXPECT_TRUE(card->isEnabled());
}

// The list works on the customer it is handed, whatever another form left
// in the working state, and hands that customer to the card and back.
TEST_F(SitesTest, TheHandedCustomerGoesFromTheListToTheCardAndBack) {
  test::addSite(*data, 40, 1, "ZONA INDUSTRIALE");
  test::addSite(*data, 40, 2, "ANGOLO");
  test::addSite(*data, 41, 1, "ALTRO CLIENTE");
  fx.ws().clisel = 41;
  fx.ws().dclisel = "ALTRO";
  sed02* list = fx.ctx().forms().show<sed02>("sed02", SiteOpening{40, "SUPERMERCATI UNITI SPA", 1});
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(listed(list), (QStringList{"ANGOLO", "ZONA INDUSTRIALE"}));
  EXPECT_EQ(list->Label3->text(), "40");
  EXPECT_EQ(list->Label1->text(), "SUPERMERCATI UNITI SPA");
  EXPECT_EQ(list->DBGrid1->currentIndex().row(), 1);  // the site handed, not the first

  fx.ws().sedsel = 2;  // another form's site: the row chosen is the list's
  list->visualizza();
  auto* card = fx.ctx().forms().findAs<sed01>("sed01");
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->desedew->text(), "ZONA INDUSTRIALE");
  EXPECT_EQ(card->codcliw->text(), "40");
  card->desede2w->setText("CANCELLO 2");
  // The working state changes while the card is open, and the save must still go to customer 40.
  // Customer 41 also has a site 1, so a write under the wrong customer would show up in the second
  // check below.
  fx.ws().clisel = 41;
  test::click(card->Command4);
  EXPECT_EQ(readSite(*data, 40, 1)->desede2, "CANCELLO 2");
  EXPECT_EQ(readSite(*data, 41, 1)->desede2, "");
  list = fx.ctx().forms().findAs<sed02>("sed02");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Label3->text(), "40");
  // The list returns to the saved site: ANGOLO is row 0 and site 1 is row 1.
  EXPECT_EQ(list->DBGrid1->currentIndex().row(), 1);
}

}  // namespace
}  // namespace orva
