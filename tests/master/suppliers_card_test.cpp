/*
 * Drives the supplier card window for01 through its own widgets and checks the result in the
 * database. A test opens the card with a supplier code, or 0 for a new one, fills its boxes, then
 * calls conferma to save or elimina to delete. Saving writes the fornitori row and the supplier's
 * sub-account in pconti, and the window closes only if both succeed. The shared working state
 * passes choices between windows, so several tests alter it while the card is open to show that
 * the card saves its own values.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "master/codes/pag01a.h"
#include "suppliers_fixture.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::test::supplier_tests {
namespace {

// Gives the card a company with a chart of accounts, payment terms, an agent and a price list, so
// that its combo boxes have entries to choose from.
class SupplierCardTest : public SuppliersTest {
 protected:
  void SetUp() override {
    SuppliersTest::SetUp();
    // Company 1 keeps its suppliers under group 50, account 1. The card builds a supplier's
    // sub-account from this pair, and a later test changes it to make that step fail.
    fx.ws().codsoc = 1;
    fx.ws().contisoc.grfor = 50;
    fx.ws().contisoc.cofor = 1;
    addSuppliersChart(*data, 1);
    // This general sub-account, 70/1/1, serves as the counter-entry. Its clifo is E, so counts of
    // supplier sub-accounts, which ask for F, do not include it.
    ASSERT_TRUE(data->exec("INSERT INTO pconti (codutente, gruppo, conto, sottoco, stato, clifo, descrizione) "
                           "VALUES (1, 70, 1, 1, 'S', 'E', 'MERCI C/ACQUISTI')"));
    const QString term = QStringLiteral("INSERT INTO tabsca (tcod, tdsc) VALUES (?, ?)");
    ASSERT_TRUE(data->exec(term, {1, "RIMESSA DIRETTA"}));
    ASSERT_TRUE(data->exec(term, {2, "RICEVUTA BANCARIA 30 GG"}));
    // The supplier agents and price lists of another part of the program.
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS agentif (codage INTEGER, dscagente TEXT)"));
    ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS fistini (codlis TEXT, dsclistino TEXT)"));
    ASSERT_TRUE(data->exec("INSERT INTO agentif (codage, dscagente) VALUES (4, 'RAPPRESENTANZE NORD')"));
    ASSERT_TRUE(data->exec("INSERT INTO fistini (codlis, dsclistino) VALUES ('A1', 'LISTINO MOLINO 2012')"));
    // A look-up click elsewhere may have left any supplier here.
    fx.ws().forsel = 0;
  }

  // Opens the card as its openers do: handed the supplier, 0 for a new one.
  for01* openCard(int32_t code) { return fx.ctx().forms().show<for01>("for01", SupplierCardOpening{code}); }

  // The column name is pasted into the SQL because a name cannot be a bound parameter; the code is
  // bound. When the supplier has no row the result is an invalid QVariant, which the deletion test
  // relies on.
  QVariant field(int32_t code, const QString& name) {
    return value(*data, QStringLiteral("SELECT %1 FROM fornitori WHERE codfornitore = ?").arg(name), {code});
  }

  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the handler is called
  // by hand with the selected row. An unknown text makes findText return -1, which clears the
  // selection and is passed on.
  static void pick(QComboBox* list, const QString& text, const std::function<void(int)>& chosen) {
    list->setCurrentIndex(list->findText(text));
    chosen(list->currentIndex());
  }
};

TEST_F(SupplierCardTest, ANewCardProposesTheNextCodeAndSavesWithItsSubAccount) {
  // The proposal follows the highest code and does not fill gaps: after 1, 2 and 7 comes 8, not 3.
  for (int code : {1, 2, 7}) addSupplier(*data, {code, "F"});
  for01* card = openCard(0);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->codfow->text(), "8");
  // The proposed code is in the working state as soon as the card opens, before anything is saved.
  EXPECT_EQ(fx.ws().forsel, 8);
  // Check2 stands for stato A and Check1 for S, as the saved value below and the stored supplier's
  // test show.
  EXPECT_TRUE(card->Check2->isChecked());
  EXPECT_FALSE(card->Check1->isChecked());
  EXPECT_TRUE(card->osi->isChecked());
  EXPECT_EQ(card->SSTab1->tabText(card->SSTab1->currentIndex()), "Altri Dati");
  // The card is the chart-of-accounts look-up's caller.
  EXPECT_EQ(fx.ws().chiamap[12], "S");

  card->desforw->setText("MOLINO BERGAMASCO S.P.A.");
  card->naziow->setText("ordini@molino.example");
  card->tel2w->setText("035 620115");
  // What is saved is the code behind the chosen text: 2 for this term, 4 for the agent and A1 for
  // the list.
  pick(card->DBCombo2, "RICEVUTA BANCARIA 30 GG", [card](int r) { card->paymentChosen(r); });
  pick(card->DBCombo1, "RAPPRESENTANZE NORD", [card](int r) { card->agentChosen(r); });
  pick(card->DBCombo3, "LISTINO MOLINO 2012", [card](int r) { card->priceListChosen(r); });
  card->grdw->setText("70");
  card->codw->setText("1");
  card->sodw->setText("1");
  // A new card starts with osi checked. Choosing ono instead is what puts N in aggcosti.
  card->ono->setChecked(true);
  ASSERT_TRUE(card->conferma());
  EXPECT_FALSE(isOpen("for01"));

  EXPECT_EQ(field(8, "dscfornitore").toString(), "MOLINO BERGAMASCO S.P.A.");
  EXPECT_EQ(field(8, "stato").toString(), "A");
  EXPECT_EQ(field(8, "nazione").toString(), "ordini@molino.example");
  EXPECT_EQ(field(8, "telefono2").toString(), "035 620115");
  EXPECT_EQ(field(8, "codpagamento").toInt(), 2);
  EXPECT_EQ(field(8, "agefor").toInt(), 4);
  EXPECT_EQ(field(8, "codlif").toString(), "A1");
  EXPECT_EQ(field(8, "cogru").toInt(), 70);
  EXPECT_EQ(field(8, "cosot").toDouble(), 1.0);
  // Empty destination postal code: 0.
  EXPECT_EQ(field(8, "dcap").toInt(), 0);
  EXPECT_EQ(field(8, "aggcosti").toString(), "N");
  // The sub-account is 50/1/8: group and account come from the company, the last part is the
  // supplier's own code, and the description is its name.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE codutente = 1 AND gruppo = 50 AND conto = 1 "
                         "AND sottoco = 8 AND stato = 'S' AND clifo = 'F' AND descrizione = ?",
                  {"MOLINO BERGAMASCO S.P.A."}),
            1);
  EXPECT_EQ(fx.ws().forsel, 8);
}

// One refusal is given at a time, the name before the payment terms, so the second message appears
// only after the name is filled in.
TEST_F(SupplierCardTest, NameAndPaymentAreRequired) {
  for01* card = openCard(0);
  EXPECT_FALSE(card->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgSupplierNameRequired);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);

  card->desforw->setText("CASEIFICIO");
  EXPECT_FALSE(card->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgPaymentFieldRequired);
  // The box at fault is also coloured, and nothing has been written by then.
  EXPECT_EQ(Form::fieldColour(card->DBCombo2), Form::lightGreen());
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori"), 0);
  EXPECT_TRUE(isOpen("for01"));
}

// The supplier is written before its sub-account, so a failure in the second step leaves the first
// one done. The card stays open for another try.
TEST_F(SupplierCardTest, AMissingSuppliersGroupLeavesTheSupplierSavedAndTheCardOpen) {
  fx.ws().contisoc.grfor = 60;
  for01* card = openCard(0);
  card->desforw->setText("CASEIFICIO");
  pick(card->DBCombo2, "RIMESSA DIRETTA", [card](int r) { card->paymentChosen(r); });
  EXPECT_FALSE(card->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgGroupMissing);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_TRUE(isOpen("for01"));
  // The table was empty, so the new supplier got code 1.
  EXPECT_EQ(field(1, "dscfornitore").toString(), "CASEIFICIO");
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM pconti WHERE stato = 'S' AND clifo = 'F'"), 0);

  // With the group there but not the account, the other message.
  fx.ws().contisoc.grfor = 50;
  fx.ws().contisoc.cofor = 9;
  EXPECT_FALSE(card->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgAccountMissing);
  // The second attempt saved the same supplier again without adding a row, although the first had
  // already stored it.
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori"), 1);
}

// The payment terms button opens the terms' entry on the card's term, or on
// a new term when the card has none chosen; the new term becomes the card's.
TEST_F(SupplierCardTest, ThePaymentTermsButtonOpensTheEntryOnTheCardsTerm) {
  // The last value is the payment term, 2, which the entry window must open on.
  addSupplier(*data, {5, "DISTILLERIA DEL GARDA", "S", "Lungolago, 12", "02278810987", "25087", "Salò", "BS", "A1", 2});
  for01* card = openCard(5);
  ASSERT_TRUE(card->Command2->isEnabled());
  test::click(card->Command2);
  auto* entry = fx.ctx().forms().findAs<pag01a>("pag01a");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 2);
  EXPECT_EQ(entry->despaw->text(), "RICEVUTA BANCARIA 30 GG");
  entry->close();
  card->close();

  // The new card has no term chosen. Terms 1 and 2 exist, so the entry opens on 3 with an empty
  // description.
  card = openCard(0);
  test::click(card->Command2);
  entry = fx.ctx().forms().findAs<pag01a>("pag01a");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 3);
  EXPECT_EQ(entry->despaw->text(), "");
  // The new term is the one the card goes on with.
}

TEST_F(SupplierCardTest, AStoredSupplierLoadsItsFieldsAndChoices) {
  addSupplier(*data, {5, "DISTILLERIA DEL GARDA", "S", "Lungolago, 12", "02278810987", "25087", "Salò", "BS", "A1", 2});
  // The counter-entry is the 70/1/1 added in SetUp, so the card can show its description next to
  // the numbers.
  ASSERT_TRUE(data->exec("UPDATE fornitori SET agefor = 4, cogru = 70, cocon = 1, cosot = 1, dcap = 184, "
                         "aggcosti = 'N', nazione = 'info@garda.example' WHERE codfornitore = 5"));
  for01* card = openCard(5);
  EXPECT_EQ(card->codfow->text(), "5");
  EXPECT_EQ(card->desforw->text(), "DISTILLERIA DEL GARDA");
  EXPECT_EQ(card->indirw->text(), "Lungolago, 12");
  EXPECT_EQ(card->cittaw->text(), "Salò");
  EXPECT_EQ(card->naziow->text(), "info@garda.example");
  EXPECT_TRUE(card->Check1->isChecked());
  EXPECT_FALSE(card->Check2->isChecked());
  EXPECT_TRUE(card->ono->isChecked());
  EXPECT_EQ(card->DBCombo2->currentText(), "RICEVUTA BANCARIA 30 GG");
  EXPECT_EQ(card->DBCombo1->currentText(), "RAPPRESENTANZE NORD");
  EXPECT_EQ(card->DBCombo3->currentText(), "LISTINO MOLINO 2012");
  EXPECT_EQ(card->grdw->text(), "70");
  EXPECT_EQ(card->desdw->text(), "MERCI C/ACQUISTI");
  // A postal code kept as a number shows its leading zeros.
  EXPECT_EQ(card->dcapw->text(), "00184");
  // Loading also publishes the supplier's agent in the working state.
  EXPECT_EQ(fx.ws().agesel, 4);

  // Saving as loaded changes nothing of what was stored.
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(5, "stato").toString(), "S");
  // The box shows 00184, and saving must turn it back into the number 184.
  EXPECT_EQ(field(5, "dcap").toInt(), 184);
  EXPECT_EQ(field(5, "codlif").toString(), "A1");
  EXPECT_EQ(field(5, "cocon").toInt(), 1);
}

// The order and counter-invoice entries, opened while the card is, leave
// their own terms, agent and list in the working state: the card saves its
// supplier's.
TEST_F(SupplierCardTest, TheCardSavesItsOwnTermsAgentAndListWhateverOtherWindowsLeave) {
  addSupplier(*data, {5, "DISTILLERIA DEL GARDA", "S", "Lungolago, 12", "02278810987", "25087", "Salò", "BS", "A1", 2});
  ASSERT_TRUE(data->exec("UPDATE fornitori SET agefor = 4 WHERE codfornitore = 5"));
  for01* card = openCard(5);
  // Loading had left 4 here. A save that took the agent from this shared field would write 0.
  fx.ws().agesel = 0;
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(5, "codpagamento").toInt(), 2);
  EXPECT_EQ(field(5, "agefor").toInt(), 4);
  EXPECT_EQ(field(5, "codlif").toString(), "A1");
}

TEST_F(SupplierCardTest, TheCardSavesItsOwnSupplierWhateverForselBecomes) {
  // Both suppliers have payment term 1, since a card without one would be refused before reaching
  // the point of this test.
  addSupplier(*data, {5, "DISTILLERIA", "A", {}, {}, {}, {}, {}, {}, 1});
  addSupplier(*data, {6, "CARTOTECNICA", "A", {}, {}, {}, {}, {}, {}, 1});
  for01* card = openCard(5);
  // Another form picks a supplier while the card stays open.
  fx.ws().forsel = 6;
  card->desforw->setText("DISTILLERIA DEL GARDA");
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(5, "dscfornitore").toString(), "DISTILLERIA DEL GARDA");
  EXPECT_EQ(field(6, "dscfornitore").toString(), "CARTOTECNICA");
  // Saving puts the card's own supplier back in forsel, replacing the 6 left by the other form.
  EXPECT_EQ(fx.ws().forsel, 5);
}

TEST_F(SupplierCardTest, ACounterEntryThatIsNoNumberIsRefused) {
  for01* card = openCard(0);
  card->desforw->setText("CASEIFICIO");
  pick(card->DBCombo2, "RIMESSA DIRETTA", [card](int r) { card->paymentChosen(r); });
  // Each box is cleared after its refusal, so the next round can fail only because of its own box.
  for (QLineEdit* box : {card->grdw, card->sodw, card->dcapw}) {
    box->setText("7x");
    EXPECT_FALSE(card->conferma());
    EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
    box->clear();
  }
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM fornitori"), 0);
  // Enter in the sub-account box shows the typed sub-account's description.
  card->grdw->setText("70");
  card->codw->setText("1");
  card->sodw->setText("1");
  // The key goes to the focused box, as when a user types. The lookup needs all three parts, here
  // 70/1/1.
  card->sodw->setFocus();
  card->pressKey(card->sodw, Qt::Key_Return);
  EXPECT_EQ(card->desdw->text(), "MERCI C/ACQUISTI");
}

TEST_F(SupplierCardTest, ARefusedDeletionKeepsTheCardAsItWas) {
  addSupplier(*data, {5, "DISTILLERIA", "A", "Lungolago, 12"});
  // A document header that names supplier 5 is enough to block its deletion.
  ASSERT_TRUE(data->exec("INSERT INTO testao (codutente, numero, codfor) VALUES (1, 3, 5)"));
  for01* card = openCard(5);
  // The answer is queued beforehand because elimina asks its question during the call. The
  // question is therefore the first message shown and the refusal the last.
  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_EQ(fx.msgs().shown().first().text, kAskDeleteSupplier);
  EXPECT_EQ(fx.msgs().shown().first().icon, MsgIcon::None);
  EXPECT_EQ(fx.msgs().lastText(), kMsgSupplierNotDeleted);
  EXPECT_TRUE(isOpen("for01"));
  EXPECT_EQ(card->desforw->text(), "DISTILLERIA");
  EXPECT_EQ(card->indirw->text(), "Lungolago, 12");
  EXPECT_TRUE(field(5, "codfornitore").isValid());

  // With the reference gone the same steps succeed: the row disappears and the card closes.
  ASSERT_TRUE(data->exec("DELETE FROM testao"));
  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_FALSE(isOpen("for01"));
  EXPECT_FALSE(field(5, "codfornitore").isValid());
}

}  // namespace
}  // namespace orva::test::supplier_tests
