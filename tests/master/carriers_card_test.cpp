/*
 * Opens the carrier card tra01 on a code, fills its boxes, combos or look-up, then calls its
 * actions directly and checks the stored trasportatori row, the messages told and the windows left
 * open. Card, look-up and tests meet in the fixture's database and in the working state fx.ws().
 * Document type codes are held and stored as 13 characters, padded with blanks, so the expected
 * strings carry their trailing spaces. Once an action has closed the card, the checks go through
 * isOpen and the database and no longer through the card's pointer.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "master/carriers/CarrierStore.h"
#include "master/carriers/tra01.h"
#include "master/agents/Ute03.h"
#include "master/lookup/cli04.h"
#include "suppliers_fixture.h"
#include "platform/PlatformMessages.h"

namespace orva::test::supplier_tests {
namespace {

// Adds to the suppliers' fixture the document types the card's two combos offer, and reads single
// carrier columns back from the database.
class CarrierCardTest : public SuppliersTest {
 protected:
  // The tests look for the two types with posi B in DBCombo2 and for the two with posi V in
  // DBCombo3. DDTVEN is also the beginning of DDTVEN4, so a match on part of a code would show the
  // wrong description.
  void SetUp() override {
    SuppliersTest::SetUp();
    const QString type = QStringLiteral("INSERT INTO tipodoc (coddoc, dscdoc, posi) VALUES (?, ?, ?)");
    ASSERT_TRUE(data->exec(type, {"DDTVEN", "Documento di trasporto vendita", "B"}));
    ASSERT_TRUE(data->exec(type, {"DDTVEN4", "DDT di carico automezzo", "B"}));
    ASSERT_TRUE(data->exec(type, {"FATTIMM", "Fattura immediata", "V"}));
    ASSERT_TRUE(data->exec(type, {"FATTDIFF", "Fattura differita", "V"}));
  }

  // Opens the card as its openers do: handed the carrier's code.
  tra01* openCard(int32_t code) { return fx.ctx().forms().show<tra01>("tra01", CarrierCardOpening{code}); }

  // The column name is spliced into the SQL because a placeholder can bind values but not names;
  // pass column names written in the test. A carrier that has no row gives an invalid QVariant,
  // which the deletion test relies on.
  QVariant field(int32_t code, const QString& name) {
    return value(*data, QStringLiteral("SELECT %1 FROM trasportatori WHERE codtra = ?").arg(name), {code});
  }
};

// With code 0, conferma still returns true and closes the card, so the row count, and not the
// return value, proves that nothing was stored.
TEST_F(CarrierCardTest, CodeZeroShowsNothingAndWritesNothing) {
  addCarrier(*data, {1, "BIANCHI MARCO"});
  tra01* card = openCard(0);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->codicew->text(), "0");
  EXPECT_TRUE(card->destraw->text().isEmpty());
  EXPECT_EQ(card->DBCombo2->currentIndex(), -1);
  EXPECT_EQ(card->heldDeliveryType(), QString(13, u' '));
  // The card is the customer look-up's caller.
  EXPECT_EQ(fx.ws().chiama[25], "S");
  EXPECT_EQ(fx.ws().chiama[3], " ");

  // A name is typed so that an empty card cannot be the reason why no row is added.
  card->destraw->setText("NUOVO");
  EXPECT_TRUE(card->conferma());
  EXPECT_FALSE(isOpen("tra01"));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori"), 1);
}

TEST_F(CarrierCardTest, ANewCodeIsSavedUnderExactlyThatCodeWithPhonesAndMail) {
  tra01* card = openCard(9);
  EXPECT_EQ(card->codicew->text(), "9");
  card->destraw->setText("TRASPORTI LOMBARDI S.R.L.");
  card->targaw->setText("EZ 774 PR");
  card->tel1w->setText("02 99043310");
  card->tel2w->setText("339 1234567");
  card->faxw->setText("02 99043311");
  card->emailw->setText("ufficio@lombardi.example");
  // setCurrentIndex called from code does not emit QComboBox's activated signal, so the test hands
  // the chosen index to the card's handler itself.
  card->DBCombo3->setCurrentIndex(card->DBCombo3->findText("Fattura differita"));
  card->invoiceTypeChosen(card->DBCombo3->currentIndex());
  ASSERT_TRUE(card->conferma());

  EXPECT_EQ(field(9, "dsctraspo").toString(), "TRASPORTI LOMBARDI S.R.L.");
  EXPECT_EQ(field(9, "targa").toString(), "EZ 774 PR");
  EXPECT_EQ(field(9, "telefono1").toString(), "02 99043310");
  EXPECT_EQ(field(9, "telefono2").toString(), "339 1234567");
  EXPECT_EQ(field(9, "fax").toString(), "02 99043311");
  EXPECT_EQ(field(9, "email").toString(), "ufficio@lombardi.example");
  // FATTDIFF has 8 characters, so 5 blanks follow to make 13.
  EXPECT_EQ(field(9, "tipdocfa").toString(), "FATTDIFF     ");
  // No delivery-note type chosen: 13 blanks. An empty customer box stores 0.
  EXPECT_EQ(field(9, "tipdocbo").toString(), QString(13, u' '));
  EXPECT_EQ(field(9, "codclitra").toInt(), 0);
}

TEST_F(CarrierCardTest, AStoredCarrierLoadsEveryBoxItsTypesAndItsCustomer) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (12, 'BAR CENTRALE')"));
  addCarrier(*data, {3, "FERRARI LUCA", "Via Cremona, 7", "01234567897", "347 2209981", "DDTVEN4      ",
                     "FATTIMM      ", 12});
  // The row given to addCarrier holds no second phone, fax, mail or cin; they are written here so
  // that the card has something to load into those boxes.
  ASSERT_TRUE(data->exec("UPDATE trasportatori SET telefono2 = '030 112233', fax = '030 112234', "
                         "email = 'luca@ferrari.example', cin = 'X' WHERE codtra = 3"));
  tra01* card = openCard(3);
  EXPECT_EQ(card->destraw->text(), "FERRARI LUCA");
  EXPECT_EQ(card->indirw->text(), "Via Cremona, 7");
  EXPECT_EQ(card->pivaw->text(), "01234567897");
  EXPECT_EQ(card->tel1w->text(), "347 2209981");
  EXPECT_EQ(card->tel2w->text(), "030 112233");
  EXPECT_EQ(card->faxw->text(), "030 112234");
  EXPECT_EQ(card->emailw->text(), "luca@ferrari.example");
  EXPECT_EQ(card->cinw->text(), "X");
  EXPECT_EQ(card->DBCombo2->currentText(), "DDT di carico automezzo");
  EXPECT_EQ(card->DBCombo3->currentText(), "Fattura immediata");
  EXPECT_EQ(card->heldDeliveryType(), "DDTVEN4      ");
  EXPECT_EQ(card->codclitraw->text(), "12");
  EXPECT_EQ(card->desclitraw->text(), "BAR CENTRALE");

  // Choosing another delivery-note type: the card holds it and saves it.
  card->DBCombo2->setCurrentIndex(card->DBCombo2->findText("Documento di trasporto vendita"));
  card->deliveryTypeChosen(card->DBCombo2->currentIndex());
  EXPECT_EQ(card->heldDeliveryType(), "DDTVEN       ");
  // Only this box and the delivery type change before the save; the mail checked below shows that
  // an untouched box is written back with its loaded value.
  card->tel2w->setText("030 999999");
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(3, "tipdocbo").toString(), "DDTVEN       ");
  EXPECT_EQ(field(3, "telefono2").toString(), "030 999999");
  EXPECT_EQ(field(3, "email").toString(), "luca@ferrari.example");
}

// The card keeps the stored type code apart from the combo's selection: DDTOLD matches no entry,
// the index is -1, and the save still writes DDTOLD. Customer 77 has no clienti row, so its
// description stays empty while its code survives.
TEST_F(CarrierCardTest, UnknownTypeAndGoneCustomerAreKeptAsStored) {
  addCarrier(*data, {5, QString(50, u'N'), {}, {}, {}, "DDTOLD       ", {}, 77});
  tra01* card = openCard(5);
  EXPECT_EQ(card->DBCombo2->currentIndex(), -1);
  EXPECT_EQ(card->codclitraw->text(), "77");
  EXPECT_TRUE(card->desclitraw->text().isEmpty());
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(5, "tipdocbo").toString(), "DDTOLD       ");
  EXPECT_EQ(field(5, "codclitra").toInt(), 77);
  // A longer name from elsewhere is written back cut to 45.
  EXPECT_EQ(field(5, "dsctraspo").toString(), QString(45, u'N'));
}

// 12A begins with digits but is not taken as 12: the save is refused as a whole, and not even the
// valid name creates a row.
TEST_F(CarrierCardTest, ACustomerCodeThatIsNoNumberIsRefused) {
  tra01* card = openCard(4);
  card->destraw->setText("TRASPORTI");
  card->codclitraw->setText("12A");
  EXPECT_FALSE(card->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("tra01"));
  EXPECT_EQ(count(*data, "SELECT COUNT(*) FROM trasportatori"), 0);
}

// F3 puts the box's code, 15, into clisel before the look-up is used. Searching BAR makes customer
// 12 row 0, and choosing it replaces the 15 in the still open card, so the final 12 can only come
// from the look-up.
TEST_F(CarrierCardTest, F3PicksTheCarriersCustomerInTheCustomerLookUp) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, stato) VALUES (12, 'BAR CENTRALE', 'A')"));
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, stato) VALUES (15, 'HOTEL BELVEDERE', 'A')"));
  tra01* card = openCard(4);
  card->codclitraw->setText("15");
  card->codclitraw->setFocus();
  card->pressKey(card->codclitraw, Qt::Key_F3);
  EXPECT_EQ(fx.ws().clisel, 15);
  auto* lookUp = fx.ctx().forms().findAs<cli04>("cli04");
  ASSERT_TRUE(lookUp);
  lookUp->ricw->setText("BAR");
  lookUp->chooseCustomer(0);
  EXPECT_EQ(card->codclitraw->text(), "12");
  EXPECT_EQ(card->desclitraw->text(), "BAR CENTRALE");
  card->destraw->setText("TRASPORTI");
  ASSERT_TRUE(card->conferma());
  EXPECT_EQ(field(4, "codclitra").toInt(), 12);
}

TEST_F(CarrierCardTest, DeletionAsksThenDeletesOrRefuses) {
  addCarrier(*data, {1, "BIANCHI"});
  addCarrier(*data, {2, "FERRARI"});
  // The table is created only if the database lacks it; the row that follows ties carrier 2 to a
  // delivery note, while carrier 1 stays free to be deleted.
  ASSERT_TRUE(data->exec("CREATE TABLE IF NOT EXISTS bolte (codutente INTEGER, numero INTEGER, codtra INTEGER)"));
  ASSERT_TRUE(data->exec("INSERT INTO bolte (codutente, numero, codtra) VALUES (1, 10, 2)"));

  tra01* card = openCard(1);
  // The answer is set before elimina because the question is asked and answered within that call.
  fx.msgs().answer(MsgAnswer::No);
  card->elimina();
  EXPECT_EQ(fx.msgs().shown().last().text, kAskDeleteCarrierCard);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_TRUE(isOpen("tra01"));
  EXPECT_TRUE(field(1, "codtra").isValid());

  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_FALSE(isOpen("tra01"));
  EXPECT_FALSE(field(1, "codtra").isValid());

  // Carrier 2 travels on a delivery note: the card says so and stays.
  card = openCard(2);
  // An unsaved change is made first, to show that a refused deletion does not reload the card over
  // what was typed.
  card->indirw->setText("Via Nuova, 1");
  fx.msgs().answer(MsgAnswer::Yes);
  card->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgCarrierNotDeleted);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_TRUE(isOpen("tra01"));
  EXPECT_EQ(card->indirw->text(), "Via Nuova, 1");
  EXPECT_TRUE(field(2, "codtra").isValid());
}

TEST_F(CarrierCardTest, ExitReloadsTheMainMenuAndCommissionsNeedACarrier) {
  standIn("main");
  ASSERT_EQ(builds["main"], 1);
  tra01* card = openCard(0);
  // The button is enabled by hand, so the refusal comes from provvigioni itself, which finds code
  // 0.
  card->Command2->setEnabled(true);
  card->provvigioni();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNoCarrier);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_TRUE(isOpen("tra01"));

  card->uscita();
  EXPECT_FALSE(isOpen("tra01"));
  EXPECT_EQ(builds["main"], 2);
  EXPECT_TRUE(isOpen("main"));
}

// The carrier's code serves as the agent code of the commissions: Ute03 opens on 2, not on the 5
// left in ageatt, and the card closes.
TEST_F(CarrierCardTest, CommissionsOpenOnTheCarriersAgentCode) {
  addCarrier(*data, {2, "FERRARI LUCA"});
  // Another agent worked on before: the commissions are the carrier's.
  fx.ws().ageatt = 5;
  fx.ws().dageatt = "ALTRO AGENTE";
  tra01* card = openCard(2);
  ASSERT_TRUE(card->Command2->isEnabled());
  card->provvigioni();
  EXPECT_FALSE(isOpen("tra01"));
  auto* commissions = fx.ctx().forms().findAs<Ute03>("Ute03");
  ASSERT_NE(commissions, nullptr);
  EXPECT_EQ(commissions->agent(), 2);
  EXPECT_EQ(commissions->Label1->text(), "FERRARI LUCA");
}

}  // namespace
}  // namespace orva::test::supplier_tests
