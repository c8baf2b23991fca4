/*
 * Tests the customer card cli05 from opening to save, against table clienti and the chart of
 * accounts pconti. A test opens the card with code 0 for a new customer or with a stored code,
 * types in its boxes, and saves with creo or the button Command4. It then checks the stored row,
 * the customer's sub-account and the messages. The card also shares a working state with other
 * windows, holding the registered callers and last selections, so several tests change that state
 * to see what the card takes from it and what it must not.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "master/customers/CustomerColumnsOpening.h"
#include "master/customers/CustomerMessages.h"
#include "master/customers/CustomerRecord.h"
#include "master/lookup/LookupCaller.h"
#include "customers_fixture.h"
#include "support/OtherProgram.h"
#include "support/UserKeys.h"
#include "app/SharedMessages.h"
#include "platform/PlatformMessages.h"

namespace orva::test {
namespace {

using master::CustomerRecord;

// A customer with most of its fields filled, for the tests that load and save one back. A field
// lost or swapped on the way shows up in the comparison.
CustomerRecord fullCustomer() {
  CustomerRecord c;
  c.codcliente = 7;
  c.dsccliente = "SUPERMERCATO ROSSI SNC";
  c.descli2 = "DI ROSSI MARIO";
  c.codfis = "02843150968";
  c.piva = "02843150968";
  c.indirizzo = "Via Garibaldi, 12";
  c.cap = "20900";
  c.citta = "Monza";
  c.provincia = "MB";
  c.nazione = "ordini@rossi.example";
  c.telefono1 = "039 2301456";
  c.telefono2 = "339 1234567";
  c.fax = "039 2301457";
  c.banca = "Banca Brianza";
  c.abi = "03069";
  c.cab = "20400";
  c.cc = "000012345";
  // The two terms differ on purpose: if the card mixed up its two payment lists, the comparison
  // would show it.
  c.codpagamento = 2;
  c.codpagamento2 = 1;
  c.note = "Consegna dalle 7 alle 9";
  c.sconto = 3;
  c.dtatti = QDate(2010, 5, 3);
  c.stato = "S";
  c.codlis = "02";
  c.agente = 2;
  // Code 0 with an empty name means that no other customer receives the invoices.
  c.codfat = 0;
  c.desfat = "";
  c.disk = "1";
  c.unica = "S";
  c.bolli = "S";
  c.impbol = Currency::fromDouble(1.81);
  // The description shown for this account comes from pconti, so a test that looks at it adds the
  // sub-account 80/1/3 first.
  c.contropartita = master::CounterAccount{80, 1, 3};
  c.fido = Currency::fromInt(1500);
  c.sgiro = 12;
  c.contratto = "C-2010/7";
  c.bofa = "B";
  return c;
}

TEST_F(CustomerCardTest, NewCardProposesTheNextCodeAndTheDefaults) {
  cli05* card = openCard(0);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->windowTitle(), "Gestione Clienti");
  EXPECT_EQ(card->codicew->text(), "1");
  // The proposed code goes into the working state as soon as the card opens, before anything is
  // saved.
  EXPECT_EQ(fx.ws().clisel, 1);
  EXPECT_EQ(card->dtattiw->text(), "30/04/2012");
  EXPECT_TRUE(card->Check2->isChecked());
  EXPECT_FALSE(card->Check1->isChecked());
  // The flag goes with the two check boxes above: "A" with Check2 ticked, "S" with Check1.
  EXPECT_EQ(card->stateFlag(), "A");
  EXPECT_EQ(card->DBCombo2->currentText(), "RIMESSA DIRETTA");
  EXPECT_EQ(card->DBCombo3->currentText(), "LISTINO BASE");
  EXPECT_EQ(fx.ws().lisatt, "01");
  EXPECT_FALSE(card->Option1->isChecked());
  EXPECT_FALSE(card->Option2->isChecked());
  EXPECT_EQ(card->sconw->text(), "0");
  // The card is the chart-of-accounts look-up's caller.
  for (int k = 1; k <= 50; ++k) EXPECT_EQ(fx.ws().chiamap[k], k == 3 ? "S" : " ") << k;
  // Nothing was typed, so the card closes without asking.
  card->close();

  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (41, 'ALFA')"));
  card = openCard(0);
  // The highest code 41 plus one; the gap from 1 to 40 is not used.
  EXPECT_EQ(card->codicew->text(), "42");
}

TEST_F(CustomerCardTest, SavingANewCustomerWritesTheDefaultsAndItsSubAccount) {
  cli05* card = openCard(0);
  // One name tests two limits: 120 letters are stored as 100 in the customer's row and as 35 in
  // the description of its sub-account.
  card->desclw->setText(QString(120, u'R'));
  // Empty boxes must not become NULL or be refused: the two amounts are stored as 0 and the date
  // as the working day, 30/04/2012.
  card->impbolw->clear();
  card->fidow->clear();
  card->dtattiw->clear();
  card->Command4->setFocus();
  card->pressKey(card->Command4, Qt::Key_Return);

  EXPECT_FALSE(isOpen("cli05"));
  // Checked before the fields, so that a refused save fails with its message and not with a row of
  // empty values.
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(customerField(1, "dsccliente").toString(), QString(100, u'R'));
  EXPECT_EQ(customerField(1, "codpagamento").toInt(), 1);
  EXPECT_EQ(customerField(1, "stato").toString(), "A");
  EXPECT_EQ(customerField(1, "codlis").toString(), "01");
  EXPECT_EQ(customerField(1, "bofa").toString(), "F");
  EXPECT_EQ(customerField(1, "impbol").toDouble(), 0.0);
  EXPECT_EQ(customerField(1, "fido").toDouble(), 0.0);
  EXPECT_EQ(customerField(1, "dtatti").toDate(), QDate(2012, 4, 30));
  EXPECT_EQ(customerField(1, "sconto").toInt(), 0);
  EXPECT_EQ(customerField(1, "cogru").toInt(), 0);
  EXPECT_EQ(customerField(1, "unica").toString().trimmed(), "");

  // The sub-account takes the customer's code as its number under group 40, account 1, and clifo
  // 'C' marks it as a customer's.
  EXPECT_EQ(cell(*data, "SELECT descrizione FROM pconti WHERE codutente = 1 AND gruppo = 40 AND conto = 1 "
                        "AND sottoco = 1 AND stato = 'S' AND clifo = 'C' AND Tipo = 'P'").toString(),
            QString(35, u'R'));
}

// Another program holding the archive: the save waits a moment, is refused
// with the archive's in-use sentence, the card keeps what was typed, and
// the same save works once the archive is free.
TEST_F(CustomerCardTest, ASaveOnAnArchiveAnotherProgramHoldsIsRefusedThenWorks) {
  cli05* card = openCard(0);
  card->desclw->setText("BAR SPORT");
  card->indirw->setText("Via Roma, 3");
  card->fidow->setText("1.500");
  test::OtherProgram other(fx.ctx().dataDbPath());
  ASSERT_TRUE(other.hold());
  QElapsedTimer waited;
  // The clock covers the save alone. The limit keeps the wait for the archive short enough for a
  // user at the screen.
  waited.start();
  EXPECT_FALSE(card->creo(cli05::HandBack::No));
  EXPECT_LT(waited.elapsed(), 1500);
  EXPECT_EQ(fx.msgs().lastText(),
            QStringLiteral("ATTENZIONE !!!. L'archivio %1 è in uso da un altro programma. Riprovare più tardi ...")
                .arg(data->path()));
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  // The card has to stay open with its texts, since they are the only copy of what was typed.
  EXPECT_TRUE(isOpen("cli05"));
  EXPECT_EQ(card->desclw->text(), "BAR SPORT");
  EXPECT_EQ(card->indirw->text(), "Via Roma, 3");
  EXPECT_EQ(card->fidow->text(), "1.500");
  EXPECT_EQ(rows(*data, "clienti"), 0);
  // The database's reason is in the installation's log, not on the screen.
  QFile log(fx.ctx().log().path());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
  const QString logged = QString::fromUtf8(log.readAll());
  // A log line is made of fields parted by tabs: the time, the form, the action, then the reason.
  EXPECT_TRUE(logged.startsWith(QStringLiteral("2012-04-30 00:00:00\tcli05\tregistrazione\t"))) << logged.toStdString();
  EXPECT_TRUE(logged.contains(QStringLiteral("locked"))) << logged.toStdString();

  other.release();
  // Without this the refusal's message would still be the last one, and would be printed if the
  // second save failed.
  fx.msgs().clear();
  EXPECT_TRUE(card->creo(cli05::HandBack::No)) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(customerField(1, "dsccliente").toString(), "BAR SPORT");
  // "1.500" has three digits after the point, so the point groups thousands and the amount is
  // 1500.
  EXPECT_EQ(customerField(1, "fido").toDouble(), 1500.0);
}

TEST_F(CustomerCardTest, ATypedPointInTheStampAmountIsTheDecimalComma) {
  addGeneralSubAccount(*data, 1, 80, 1, 3, "PRESTAZIONI DI SERVIZI");
  ASSERT_TRUE(master::writeCustomer(*data, fullCustomer()));
  cli05* card = openCard(7);
  ASSERT_TRUE(card);
  // A point that cannot group thousands is the decimal comma.
  card->impbolw->setText("1.5");
  test::click(card->Command4);
  const auto saved = master::readCustomer(*data, 7);
  ASSERT_TRUE(saved);
  // impbol may be empty, so value_or turns a lost amount into 0, which fails the comparison
  // instead of breaking the test.
  EXPECT_EQ(saved->impbol.value_or(Currency()), Currency::fromDouble(1.5));
  // the credit limit, shown with its thousands point, is kept
  EXPECT_EQ(saved->fido, fullCustomer().fido);
}

TEST_F(CustomerCardTest, AnExistingCustomerLoadsAndSavesBackUnchanged) {
  addGeneralSubAccount(*data, 1, 80, 1, 3, "PRESTAZIONI DI SERVIZI");
  ASSERT_TRUE(master::writeCustomer(*data, fullCustomer()));
  cli05* card = openCard(7);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->codicew->text(), "7");
  EXPECT_EQ(card->desclw->text(), "SUPERMERCATO ROSSI SNC");
  // The stored state "S" ticks Check1 and clears Check2; the two never stand for the same state.
  EXPECT_TRUE(card->Check1->isChecked());
  EXPECT_FALSE(card->Check2->isChecked());
  EXPECT_TRUE(card->Option1->isChecked());
  // Check4 and Check6 carry the two "S" flags, unica and bolli.
  EXPECT_TRUE(card->Check4->isChecked());
  EXPECT_TRUE(card->Check6->isChecked());
  // The lists show descriptions where the record holds codes: term 2 in DBCombo2, term 1 in
  // DBCombo6.
  EXPECT_EQ(card->DBCombo2->currentText(), "RICEVUTA BANCARIA 30 GG");
  EXPECT_EQ(card->DBCombo6->currentText(), "RIMESSA DIRETTA");
  EXPECT_EQ(card->DBCombo3->currentText(), "LISTINO HOTEL");
  EXPECT_EQ(card->DBCombo1->currentText(), "FERRARI LUCA");
  // Amounts are shown the Italian way, 1500 as "1.500" and 1.81 as "1,81", and the save has to
  // read the same form back.
  EXPECT_EQ(card->fidow->text(), "1.500");
  EXPECT_EQ(card->impbolw->text(), "1,81");
  EXPECT_EQ(card->dtattiw->text(), "03/05/2010");
  EXPECT_EQ(card->grdw->text(), "80");
  EXPECT_EQ(card->sodw->text(), "3");
  EXPECT_EQ(card->desdw->text(), "PRESTAZIONI DI SERVIZI");
  EXPECT_EQ(card->sgirow->text(), "12");
  // Loading also sets the working price list and agent to the customer's own.
  EXPECT_EQ(fx.ws().lisatt, "02");
  EXPECT_EQ(fx.ws().agesel, 2);

  // A single edit: the fields compared below must survive the trip through the boxes untouched.
  card->indirw->setText("Via Garibaldi, 14");
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("cli05"));

  CustomerRecord expected = fullCustomer();
  expected.indirizzo = "Via Garibaldi, 14";
  const auto saved = master::readCustomer(*data, 7);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->indirizzo, expected.indirizzo);
  EXPECT_EQ(saved->dsccliente, expected.dsccliente);
  EXPECT_EQ(saved->descli2, expected.descli2);
  EXPECT_EQ(saved->codpagamento, expected.codpagamento);
  EXPECT_EQ(saved->codpagamento2, expected.codpagamento2);
  EXPECT_EQ(saved->note, expected.note);
  EXPECT_EQ(saved->sconto, expected.sconto);
  EXPECT_EQ(saved->dtatti, expected.dtatti);
  EXPECT_EQ(saved->stato, "S");
  EXPECT_EQ(saved->codlis, "02");
  EXPECT_EQ(saved->agente, 2);
  EXPECT_EQ(saved->disk, "1");
  EXPECT_EQ(saved->unica, "S");
  EXPECT_EQ(saved->bolli, "S");
  EXPECT_EQ(saved->impbol, expected.impbol);
  EXPECT_EQ(saved->fido, expected.fido);
  EXPECT_EQ(saved->sgiro, 12);
  EXPECT_EQ(saved->contratto, expected.contratto);
  EXPECT_EQ(saved->bofa, "B");
  // Fatal on purpose, since the lines that follow read through this optional.
  ASSERT_TRUE(saved->contropartita);
  EXPECT_EQ(saved->contropartita->cogru, 80);
  EXPECT_EQ(saved->contropartita->cocon, 1);
  EXPECT_EQ(saved->contropartita->cosot, 3.0);
  // One customer and one sub-account: saving again updates both rows and does not add a second
  // pair.
  EXPECT_EQ(rows(*data, "clienti"), 1);
  EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM pconti WHERE gruppo = 40 AND sottoco = 7 AND stato = 'S'").toInt(), 1);
}

// An order or invoice entry opened while the card is blanks the price
// list, agent and terms of the working state: the card saves its own.
TEST_F(CustomerCardTest, TheCardSavesItsOwnTermsListAndAgentWhateverOtherWindowsLeave) {
  addGeneralSubAccount(*data, 1, 80, 1, 3, "PRESTAZIONI DI SERVIZI");
  ASSERT_TRUE(master::writeCustomer(*data, fullCustomer()));
  cli05* card = openCard(7);
  ASSERT_TRUE(card);
  // Changed after the card has loaded, so a save that read these values again would store a blank
  // list and agent 0.
  fx.ws().lisatt = "";
  fx.ws().agesel = 0;
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("cli05"));
  const auto saved = master::readCustomer(*data, 7);
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->codlis, "02");
  EXPECT_EQ(saved->agente, 2);
  EXPECT_EQ(saved->codpagamento, fullCustomer().codpagamento);
  EXPECT_EQ(saved->codpagamento2, fullCustomer().codpagamento2);
}

// A QLineEdit cuts a text set beyond its maximum length, so a card that loaded these plainly would
// lose the end of them at the next save, even without an edit.
TEST_F(CustomerCardTest, ImportedTextsLongerThanTheirBoxesAreSavedBackWhole) {
  CustomerRecord c = fullCustomer();
  c.indirizzo = QString(130, u'I');  // the box takes 100
  c.cap = QStringLiteral("2090012");    // the box takes 6
  ASSERT_TRUE(master::writeCustomer(*data, c));
  cli05* card = openCard(7);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->indirw->text(), c.indirizzo);
  EXPECT_EQ(card->capw->text(), c.cap);
  // Saved without touching a box, so any shortening would be the card's doing.
  ASSERT_TRUE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(customerField(7, "indirizzo").toString(), c.indirizzo);
  EXPECT_EQ(customerField(7, "cap").toString(), c.cap);
}

TEST_F(CustomerCardTest, RequiredFieldsRefuseTheSaveWithTheirMessage) {
  // The name and payment flags say which of the two required fields is filled in; colour differs
  // because each refusal paints its field in its own.
  struct Case {
    const char* what;
    bool name;
    bool payment;
    QString message;
    const char* field;
    QColor colour;
  };
  for (const Case& c : {Case{"no name", false, true, kMsgCustomerRequired, "desclw", Form::yellow()},
                        Case{"no payment", true, false, kMsgPaymentFieldRequired, "DBCombo2", Form::lightGreen()}}) {
    fx.msgs().clear();
    cli05* card = openCard(0);
    if (c.name) card->desclw->setText("ALFA");
    // A new card proposes a term by itself, so the choice has to be taken away to reach this
    // refusal.
    if (!c.payment) card->DBCombo2->setCurrentIndex(-1);
    EXPECT_FALSE(card->creo(cli05::HandBack::Yes)) << c.what;
    EXPECT_EQ(fx.msgs().lastText(), c.message) << c.what;
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical) << c.what;
    EXPECT_EQ(Form::fieldColour(card->findChild<QWidget*>(c.field)), c.colour) << c.what;
    EXPECT_TRUE(isOpen("cli05")) << c.what;
    EXPECT_EQ(rows(*data, "clienti"), 0) << c.what;
    // The sub-account must not be left behind by a save that was refused.
    EXPECT_EQ(cell(*data, "SELECT COUNT(*) FROM pconti WHERE stato = 'S'").toInt(), 0) << c.what;
    card->close();
  }
}

TEST_F(CustomerCardTest, BadNumbersAndCodesAreRefused) {
  struct Case {
    const char* what;
    const char* box;
    const char* typed;
    QString message;
  };
  // Each case spoils one box. The last amount is correctly grouped and fails on its size alone, 10
  // to the 15th, while "1,2,3" fails on its shape.
  for (const Case& c : {Case{"code", "codicew", "abc", master::kMsgCodeInvalid},
                        Case{"zero code", "codicew", "0", master::kMsgCodeInvalid},
                        Case{"discount", "sconw", "dieci", master::kMsgDiscountNotNumber},
                        Case{"stamp duty", "impbolw", "1,2,3", master::kMsgStampNotNumber},
                        Case{"credit", "fidow", "mille", master::kMsgCreditNotNumber},
                        // Beyond what an amount holds: refused, never stored wrapped round.
                        Case{"credit beyond range", "fidow", "99999999999999999999", master::kMsgCreditNotNumber},
                        Case{"stamp beyond range", "impbolw", "1.000.000.000.000.000", master::kMsgStampNotNumber}}) {
    fx.msgs().clear();
    cli05* card = openCard(0);
    // With the name filled in and the term proposed, the spoilt box is the only reason left for a
    // refusal.
    card->desclw->setText("ALFA");
    card->findChild<QLineEdit*>(c.box)->setText(c.typed);
    EXPECT_FALSE(card->creo(cli05::HandBack::No)) << c.what;
    EXPECT_EQ(fx.msgs().lastText(), c.message) << c.what;
    EXPECT_EQ(Form::fieldColour(card->findChild<QWidget*>(c.box)), Form::yellow()) << c.what;
    EXPECT_EQ(rows(*data, "clienti"), 0) << c.what;
    // Set after the refused save, so that the reply goes to the question asked on closing.
    fx.msgs().answer(MsgAnswer::Yes);  // leaving throws the edit away
    card->close();
    EXPECT_FALSE(isOpen("cli05")) << c.what;
  }
}

TEST_F(CustomerCardTest, TypingAnotherCustomersCodeDoesNotOverwriteIt) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, indirizzo) VALUES (5, 'ALFA SRL', 'Via Po, 1')"));
  cli05* card = openCard(0);
  // The card had proposed 6. Typing 5 over it must not turn the new customer into an update of the
  // stored one.
  card->codicew->setText("5");
  card->desclw->setText("BETA SPA");
  card->indirw->setText("Corso Como, 2");
  test::click(card->Command4);

  ASSERT_TRUE(isOpen("cli05"));
  EXPECT_EQ(fx.msgs().lastText(), master::codeTakenMessage(5, "ALFA SRL"));
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(Form::fieldColour(card->codicew), Form::yellow());
  EXPECT_EQ(customerField(5, "dsccliente").toString(), "ALFA SRL");
  EXPECT_EQ(customerField(5, "indirizzo").toString(), "Via Po, 1");
  EXPECT_EQ(rows(*data, "clienti"), 1);
  EXPECT_EQ(rows(*data, "pconti"), 2);  // the chart's group and account only

  // With a free code the same card saves.
  card->codicew->setText("6");
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("cli05"));
  EXPECT_EQ(customerField(6, "dsccliente").toString(), "BETA SPA");

  // The card of customer 6 cannot be moved onto customer 5 either.
  fx.msgs().clear();
  // Here the card holds a stored customer, and changing its code must be checked just as for a new
  // one.
  card = openCard(6);
  card->codicew->setText("5");
  EXPECT_FALSE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(fx.msgs().lastText(), master::codeTakenMessage(5, "ALFA SRL"));
  EXPECT_EQ(customerField(5, "dsccliente").toString(), "ALFA SRL");
}

TEST_F(CustomerCardTest, ACounterAccountPickedInTheLookUpIsSavedWithoutEnter) {
  addGeneralSubAccount(*data, 1, 80, 1, 3, "PRESTAZIONI DI SERVIZI");
  cli05* card = openCard(0);
  card->desclw->setText("ALFA");
  // What the chart-of-accounts look-up does with its choice.
  FormRegistry& forms = fx.ctx().forms();
  // The choice arrives box by box, by form and box name, without a key press in the card.
  EXPECT_TRUE(handToCaller(forms, "cli05", "grdw", "80"));
  EXPECT_TRUE(handToCaller(forms, "cli05", "codw", "1"));
  EXPECT_TRUE(handToCaller(forms, "cli05", "sodw", "3"));
  EXPECT_TRUE(handToCaller(forms, "cli05", "desdw", "PRESTAZIONI DI SERVIZI"));
  // The working state is zeroed, so the numbers saved can come from the boxes alone.
  fx.ws().grsel = 0;
  fx.ws().cosel = 0;
  fx.ws().sosel = 0;
  ASSERT_TRUE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(customerField(1, "cogru").toInt(), 80);
  EXPECT_EQ(customerField(1, "cocon").toInt(), 1);
  EXPECT_EQ(customerField(1, "cosot").toDouble(), 3.0);
}

TEST_F(CustomerCardTest, EnterInTheSubAccountBoxTakesTheCounterAccount) {
  addGeneralSubAccount(*data, 1, 80, 1, 3, "PRESTAZIONI DI SERVIZI");
  cli05* card = openCard(0);
  card->grdw->setText("80");
  card->codw->setText("1");
  card->sodw->setText("3");
  // Return in the last of the three boxes looks the account up and fills in its description.
  card->pressKey(card->sodw, Qt::Key_Return);
  EXPECT_EQ(card->desdw->text(), "PRESTAZIONI DI SERVIZI");
}

TEST_F(CustomerCardTest, EnterCrossesBetweenThePages) {
  cli05* card = openCard(0);
  // Focus moves properly only within an active window, so the card is activated before the keys.
  card->activateWindow();
  card->naziow->setFocus();
  card->pressKey(card->naziow, Qt::Key_Return);
  EXPECT_EQ(card->SSTab1->currentIndex(), 1);
  // The path goes there and back: Return in naziow turns to the second page, and Return in
  // DBCombo2 returns to the first one at tel1w.
  card->pressKey(card->DBCombo2, Qt::Key_Return);
  EXPECT_EQ(card->SSTab1->currentIndex(), 0);
  EXPECT_EQ(card->focusWidget(), card->tel1w);
}

TEST_F(CustomerCardTest, ChoicesSetTheWorkingValuesAndAreSaved) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (3, 'HOTEL BELVEDERE SPA')"));
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (4, 'ALFA SRL')"));
  cli05* card = openCard(0);
  // Stored codes end at 4, so this card is customer 5, the row read at the end.
  card->desclw->setText("HOTEL BELVEDERE - LA TERRAZZA");
  test::click(card->Check1);
  EXPECT_EQ(card->stateFlag(), "S");
  // Ticking Check1 has to clear Check2, or the card would show both states at once.
  EXPECT_FALSE(card->Check2->isChecked());
  test::click(card->Check4);
  test::click(card->Check6);
  test::click(card->Option1);
  card->DBCombo1->setCurrentIndex(card->DBCombo1->findText("BIANCHI MARCO"));
  // Setting the index in code is not a user's choice to a QComboBox, so the step that follows a
  // choice is called by hand.
  card->agentChosen(card->DBCombo1->currentIndex());
  card->DBCombo6->setCurrentIndex(card->DBCombo6->findText("RICEVUTA BANCARIA 30 GG"));
  card->payment2Chosen(card->DBCombo6->currentIndex());
  // The invoice-to list starts from the name typed in it.
  QTest::keyClicks(card->DBCombo4, "HOT");
  ASSERT_GE(card->DBCombo4->count(), 1);
  EXPECT_EQ(card->DBCombo4->itemText(0), "HOTEL BELVEDERE SPA");
  // Refilling the list must not complete or replace what the user is still typing.
  EXPECT_EQ(card->DBCombo4->currentText(), "HOT");
  card->invoiceToChosen(0);
  EXPECT_EQ(card->invoiceTo(), 3);
  ASSERT_TRUE(card->creo(cli05::HandBack::No));

  EXPECT_EQ(customerField(5, "stato").toString(), "S");
  EXPECT_EQ(customerField(5, "unica").toString(), "S");
  EXPECT_EQ(customerField(5, "bolli").toString(), "S");
  EXPECT_EQ(customerField(5, "bofa").toString(), "B");
  EXPECT_EQ(customerField(5, "agente").toInt(), 1);
  EXPECT_EQ(customerField(5, "codpagamento2").toInt(), 2);
  EXPECT_EQ(customerField(5, "codfat").toInt(), 3);
  // The name is stored beside the code, so both must come from the row chosen and not from the
  // typed "HOT".
  EXPECT_EQ(customerField(5, "desfat").toString(), "HOTEL BELVEDERE SPA");
}

TEST_F(CustomerCardTest, InvoiceToCustomerTypedTakenWithEnterAndEmptiedAway) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (3, 'ALFA SRL')"));
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (4, 'BETA SPA')"));
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente, codfat, desfat) "
                         "VALUES (6, 'GAMMA', 3, 'ALFA SRL')"));
  cli05* card = openCard(0);
  // Small letters match "BETA SPA", and Return takes the first name the list then offers.
  QTest::keyClicks(card->DBCombo4, "bet");
  card->pressKey(card->DBCombo4, Qt::Key_Return);
  EXPECT_EQ(card->invoiceTo(), 4);
  EXPECT_EQ(card->invoiceToName(), "BETA SPA");
  // A typed start that no name has chooses nothing.
  card->DBCombo4->lineEdit()->clear();
  QTest::keyClicks(card->DBCombo4, "zeta");
  card->pressKey(card->DBCombo4, Qt::Key_Return);
  // A failed search leaves the earlier choice, customer 4, in force and does not drop it.
  EXPECT_EQ(card->invoiceTo(), 4);
  fx.msgs().answer(MsgAnswer::Yes);  // leaving throws the edit away
  card->close();

  // Emptying the box of a customer that had one removes it.
  card = openCard(6);
  EXPECT_EQ(card->DBCombo4->currentText(), "ALFA SRL");
  EXPECT_EQ(card->invoiceTo(), 3);
  card->DBCombo4->lineEdit()->selectAll();
  // A Backspace counts as the user's edit, which emptying the line from code does not, and so it
  // removes the invoice-to customer.
  QTest::keyClick(card->DBCombo4, Qt::Key_Backspace);
  EXPECT_EQ(card->invoiceTo(), 0);
  // This customer was inserted without a payment term, and the save would otherwise be refused for
  // that.
  card->DBCombo2->setCurrentIndex(0);
  ASSERT_TRUE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(customerField(6, "codfat").toInt(), 0);
  EXPECT_EQ(customerField(6, "desfat").toString(), "");
}

// Closing the card, by its window's close box or its exit button, with
// something typed and not saved asks first, as the item card does; No keeps
// the card as it was typed, Yes leaves without saving. A card left as it
// was shown, or just saved, closes at once.
TEST_F(CustomerCardTest, LeavingWithAnEditNotSavedAsksFirst) {
  ASSERT_TRUE(master::writeCustomer(*data, fullCustomer()));
  for (const bool byExitButton : {false, true}) {
    SCOPED_TRACE(byExitButton ? "exit button" : "close box");
    // The cast to void gives both branches of the conditional the same type, as close returns a
    // bool and click nothing.
    const auto leave = [&](cli05* card) { byExitButton ? card->Command6->click() : void(card->close()); };
    cli05* card = openCard(7);
    ASSERT_TRUE(card);
    fx.msgs().clear();
    card->filcow->setText("3");
    fx.msgs().answer(MsgAnswer::No);
    leave(card);
    ASSERT_TRUE(isOpen("cli05"));
    // Exactly one question: the exit button closes the window too, and must not make it ask twice.
    ASSERT_EQ(fx.msgs().shown().size(), 1);
    EXPECT_EQ(fx.msgs().lastText(), "Sei sicuro di voler uscire ,altrimenti clicca su No ...");
    EXPECT_EQ(fx.msgs().shown().last().buttons, MsgButtons::YesNo);
    // With No as the default answer, a hasty Return keeps the card open.
    EXPECT_EQ(fx.msgs().shown().last().defaultAnswer, MsgAnswer::No);
    EXPECT_EQ(card->filcow->text(), "3");

    fx.msgs().answer(MsgAnswer::Yes);
    leave(card);
    EXPECT_FALSE(isOpen("cli05"));
    // The stored value is still 1, so the typed 3 was thrown away.
    EXPECT_EQ(customerField(7, "disk").toString(), "1");

    // Left as it was shown: no question.
    card = openCard(7);
    fx.msgs().clear();
    // No reply is set here, because none should be needed.
    leave(card);
    EXPECT_FALSE(isOpen("cli05"));
    EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  }
  // A save closes the card without asking.
  cli05* card = openCard(7);
  card->filcow->setText("3");
  fx.msgs().clear();
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("cli05"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  // The save stored the 3, so the quiet closing did not throw the edit away.
  EXPECT_EQ(customerField(7, "disk").toString(), "3");
}

TEST_F(CustomerCardTest, AnImportedRowWithNullsOpensBlank) {
  ASSERT_TRUE(data->exec("INSERT INTO clienti (codcliente, dsccliente) VALUES (9, 'IMPORTATO')"));
  cli05* card = openCard(9);
  EXPECT_TRUE(fx.msgs().shown().isEmpty());
  EXPECT_EQ(card->desclw->text(), "IMPORTATO");
  EXPECT_EQ(card->codfiw->text(), "");
  // NULLs do not show alike: the discount and sgiro read "0", while the credit limit and the
  // counter account stay blank.
  EXPECT_EQ(card->sconw->text(), "0");
  EXPECT_EQ(card->sgirow->text(), "0");
  EXPECT_EQ(card->grdw->text(), "");
  EXPECT_EQ(card->fidow->text(), "");
  EXPECT_EQ(card->DBCombo2->currentText(), "");
  // A NULL state counts as the ordinary one, and a NULL bofa ticks Option2.
  EXPECT_TRUE(card->Check2->isChecked());
  EXPECT_TRUE(card->Option2->isChecked());
  // Without a payment term saving asks for one.
  EXPECT_FALSE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(fx.msgs().lastText(), kMsgPaymentFieldRequired);
}

TEST_F(CustomerCardTest, AMissingCodeOpensAnEmptyCardWithAMessage) {
  cli05* card = openCard(99);
  ASSERT_TRUE(card);
  // The card tells the user and stays open and blank, with an information icon, as nothing was
  // refused.
  EXPECT_EQ(fx.msgs().lastText(), "ATTENZIONE !!!. Codice Cliente  non esiste !!!");
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Information);
  EXPECT_EQ(card->desclw->text(), "");
  EXPECT_TRUE(isOpen("cli05"));
}

// The order that opened the card comes back as it stands; a card whose
// order was closed meanwhile opens none (it knows no order to open).
TEST_F(CustomerCardTest, AClickHandsBackToTheCallerEnterDoesNot) {
  fx.ctx().forms().registerForm("ven02", [this] { return new StandInForm(fx.ctx(), "ven02"); });
  // This mark in the working state names the order as the form to go back to.
  fx.ws().chiama[1] = "S";
  Form* order = fx.ctx().forms().show(QStringLiteral("ven02"));
  ASSERT_NE(order, nullptr);
  // Hidden, so that its coming back can be seen.
  order->hide();
  cli05* card = openCard(0);
  card->desclw->setText("ALFA");
  // Saved with HandBack::No the customer is stored, but the order stays out of sight.
  ASSERT_TRUE(card->creo(cli05::HandBack::No));
  EXPECT_FALSE(order->isVisible());

  card = openCard(0);
  card->desclw->setText("BETA");
  test::click(card->Command4);
  EXPECT_TRUE(order->isVisible());
  // The same object as before: the order is shown again and not built anew, which would lose what
  // was entered in it.
  EXPECT_EQ(fx.ctx().forms().find(QStringLiteral("ven02")), order);

  // The mark in chiama is still "S" here, so the save has to look whether the order is really open
  // before it shows one.
  fx.ctx().forms().close(QStringLiteral("ven02"));
  card = openCard(0);
  card->desclw->setText("DELTA");
  test::click(card->Command4);
  EXPECT_FALSE(isOpen("ven02"));

  // Without the order form registered, the open customer list shows the save.
  fx.ws().chiama[1] = " ";
  auto* list = standIn<CountingCustomerList>("cli03");
  card = openCard(0);
  card->desclw->setText("GAMMA");
  test::click(card->Command4);
  afterTheAction();
  // One save gives one refresh, not one for each step of it.
  EXPECT_EQ(list->refreshes, 1);
}

TEST_F(CustomerCardTest, TheCounterSaleAndTheInvoiceEntryReceiveTheSavedCustomer) {
  struct Box : Form {
    Box(FormHost& host, const QString& name) : Form(host, name) {
      addText("codcliw");
      addText("descliw");
    }
    QString text(const char* box) const { return findChild<QLineEdit*>(box)->text(); }
  };
  auto* sale = standIn<Box>("ven07");
  auto* invoice = standIn<Box>("fat02");
  // Both marks are set before the save, one in chiama and one in fataperta, so a single save has
  // two forms to fill.
  fx.ws().chiama[31] = "S";
  fx.ws().fataperta = true;
  cli05* card = openCard(0);
  card->desclw->setText("BAR CENTRALE DI BIANCHI PAOLO");
  test::click(card->Command4);
  EXPECT_EQ(sale->text("codcliw"), "1");
  EXPECT_EQ(sale->text("descliw"), "BAR CENTRALE DI BIANCHI PAOLO");
  EXPECT_EQ(invoice->text("codcliw"), "1");
  EXPECT_EQ(invoice->text("descliw"), "BAR CENTRALE DI BIANCHI PAOLO");
}

TEST_F(CustomerCardTest, ButtonsOfLaterFormsFollowWhatIsBuilt) {
  fx.ws().prgfat = "1";
  cli05* card = openCard(0);
  // isVisibleTo tells whether the button would show with its card, so the answer does not depend
  // on the card being on screen.
  EXPECT_FALSE(card->Command3->isVisibleTo(card));
  card->close();

  fx.ws().prgfat = "A";
  // The form behind the button is registered together with the new prgfat, and the button appears
  // once both are in place.
  fx.ctx().forms().registerForm("ddc04a", [this] {
    return new StandInOpenedOn<master::CustomerColumnsOpening>(fx.ctx(), "ddc04a");
  });
  card = openCard(0);
  EXPECT_TRUE(card->Command3->isVisibleTo(card));
  EXPECT_TRUE(card->Command3->isEnabled());
  test::click(card->Command3);
  EXPECT_TRUE(isOpen("ddc04a"));
  // The card gives way to the form it opened, whereas the sites window further on leaves it
  // disabled.
  EXPECT_FALSE(card->isVisible());
}

TEST_F(CustomerCardTest, SitesOpenForTheCustomerAndDisableTheCard) {
  cli05* card = openCard(0);
  card->desclw->setText(QString(60, u'S'));
  test::click(card->Command1);
  EXPECT_TRUE(isOpen("sed02"));
  EXPECT_FALSE(card->isEnabled());
  // The name handed to the sites window is cut to 45 characters: 60 go in and 45 come out.
  EXPECT_EQ(fx.ws().dclisel, QString(45, u'S'));
  // The customer is not saved yet, so the sites go by the code proposed.
  EXPECT_EQ(fx.ws().clisel, 1);
}

TEST_F(CustomerCardTest, AGeneralSubAccountOnTheCustomersNumbersIsKept) {
  // Takes the very numbers, 40/1/1, that the sub-account of customer 1 would get.
  addGeneralSubAccount(*data, 1, 40, 1, 1, "CLIENTI DIVERSI");
  cli05* card = openCard(0);
  card->desclw->setText("ALFA");
  // The clash does not stop the save: the customer is stored, and the message only tells that the
  // sub-account was left as it is.
  ASSERT_TRUE(card->creo(cli05::HandBack::No));
  EXPECT_EQ(fx.msgs().lastText(), master::subAccountTakenMessage({1, 40, 1}, 1));
  EXPECT_EQ(customerField(1, "dsccliente").toString(), "ALFA");
  EXPECT_EQ(cell(*data, "SELECT descrizione FROM pconti WHERE gruppo = 40 AND sottoco = 1 AND stato = 'S'").toString(),
            "CLIENTI DIVERSI");
}

TEST_F(CustomerCardTest, F3OpensTheChartLookUpRegisteredAgain) {
  cli05* card = openCard(0);
  card->pressKey(card->grdw, Qt::Key_F3);
  EXPECT_TRUE(isOpen("pco07"));
  fx.ctx().forms().close("pco07");

  fx.ctx().forms().registerForm("pco07", [this] { return new StandInForm(fx.ctx(), "pco07"); });
  fx.ws().chiamap[3] = " ";
  fx.ws().chiamap[12] = "S";  // the supplier card registered meanwhile
  card->pressKey(card->sodw, Qt::Key_F3);
  EXPECT_TRUE(isOpen("pco07"));
  // F3 renews the card's own mark and clears the other, or the account chosen would go to the
  // supplier card.
  EXPECT_EQ(fx.ws().chiamap[3], "S");
  EXPECT_EQ(fx.ws().chiamap[12], " ");
}


// What the card does with the tax numbers and bank codes typed: a number
// of no possible shape is refused on its own box, a wrong check character
// is asked about (Yes saves it as typed), blanks and a foreign VAT number
// pass.
struct CardTaxCase {
  const char* vatNumber;
  const char* fiscalCode;
  const char* abi;
  MsgAnswer answer;  // to the question, when one is asked
  const QString* said;  // the message shown, null for none
  const char* refusedOn;  // the box holding the focus after a refusal, null when saved
};

TEST_F(CustomerCardTest, TaxNumbersThatCannotBeRightAreRefusedOrAskedAboutOnTheirBox) {
  // The digits can be followed. For 0785412096 the odd places add to 23 and the doubled even
  // places to 11, in all 34, so the check digit is 6 and the typed 3 is asked about. For
  // 0090581100 the sums are 15 and 9, in all 24, which gives the 6 it ends in. RSSMRA80A01H501
  // ends in U by the same kind of rule, so X is asked about too.
  const CardTaxCase cases[] = {
      {"0785412096A", "", "", MsgAnswer::Ok, &kMsgVatNumberShape, "pivaw"},
      {"07854120963", "", "", MsgAnswer::No, &kAskVatNumberCheck, "pivaw"},
      {"07854120963", "", "", MsgAnswer::Yes, &kAskVatNumberCheck, nullptr},
      {"", "RSSMRA80A01H501X", "", MsgAnswer::No, &kAskFiscalCodeCheck, "codfiw"},
      {"", "RSSMRA80A01", "", MsgAnswer::Ok, &kMsgFiscalCodeShape, "codfiw"},
      {"", "", "0306A", MsgAnswer::Ok, &kMsgAbiDigits, "abiww"},
      {"00905811006", "RSSMRA80A01H501U", "03069", MsgAnswer::Ok, nullptr, nullptr},
      {"DE123456789", "", "", MsgAnswer::Ok, nullptr, nullptr},
  };
  for (const CardTaxCase& c : cases) {
    SCOPED_TRACE(std::string(c.vatNumber) + " / " + c.fiscalCode + " / " + c.abi);
    // Counted afresh in each case, since the cases that save add a customer.
    const int before = rows(*data, QStringLiteral("clienti"));
    cli05* card = openCard(0);
    ASSERT_NE(card, nullptr);
    // Read before the save, because the card is gone afterwards and the row is looked up by this
    // code.
    const int32_t code = int32_t(card->codicew->text().toInt());
    card->desclw->setText(QStringLiteral("CLIENTE DI PROVA"));
    card->pivaw->setText(QString::fromLatin1(c.vatNumber));
    card->codfiw->setText(QString::fromLatin1(c.fiscalCode));
    card->abiww->setText(QString::fromLatin1(c.abi));
    fx.msgs().clear();
    // One reply serves both kinds of case: a question takes it as its answer, a plain message as
    // its Ok.
    fx.msgs().answer(c.answer);
    card->Command4->setFocus();
    card->pressKey(card->Command4, Qt::Key_Return);
    if (c.said) {
      ASSERT_FALSE(fx.msgs().shown().isEmpty());
      // The first message is compared and not the last, so one shown ahead of the expected one
      // would be noticed.
      EXPECT_EQ(fx.msgs().shown().first().text, *c.said);
    } else {
      EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
    }
    if (c.refusedOn) {
      EXPECT_EQ(rows(*data, QStringLiteral("clienti")), before);
      ASSERT_TRUE(isOpen("cli05"));
      // The focus shows the user which box to correct, so a refusal must move it there from the
      // save button.
      ASSERT_NE(card->focusWidget(), nullptr);
      EXPECT_EQ(card->focusWidget()->objectName().toStdString(), c.refusedOn);
      fx.msgs().clear();
      fx.msgs().answer(MsgAnswer::Yes);  // leaving throws the edit away
      card->close();
      EXPECT_FALSE(isOpen("cli05"));
    } else {
      EXPECT_FALSE(isOpen("cli05"));
      // Stored as typed, even when the check digit is wrong and the answer was Yes. Trimming lets
      // a blank stored as spaces equal an empty box.
      EXPECT_EQ(customerField(code, "piva").toString().trimmed(), QString::fromLatin1(c.vatNumber));
      EXPECT_EQ(customerField(code, "codfis").toString().trimmed(), QString::fromLatin1(c.fiscalCode));
    }
  }
}

}  // namespace
}  // namespace orva::test
