/*
 * Drives the logistic item card e128b through the form registry and checks both what it shows and
 * what it leaves in ean128. A test seeds rows by SQL, opens the card on an item code or on an
 * empty one, fills its boxes, then saves or deletes with creo() or a button click. The outcome is
 * read back from the database, the scripted messages and the list of open forms, so a refusal is
 * seen as a message together with an unchanged row count.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "demo/LogisticDemo.h"
#include "items/logistic/LogisticItem.h"
#include "items/logistic/SsccCounter.h"
#include "items/card/art20.h"
#include "items/logistic/e128b.h"
#include "logistic_fixture.h"
#include "platform/PlatformMessages.h"
#include "items/card/ItemMessages.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

// The seeded codes matter to the assertions below. PZ and 04 are what a save falls back to when
// nothing was chosen, while CT and 10 can only come from a stored row or an explicit choice.
class LogisticCardTest : public test::ItemsFormTest {
 protected:
  void SetUp() override {
    ItemsFormTest::SetUp();
    exec("INSERT INTO unitam (coduni, dscunita) VALUES ('PZ', 'PEZZI'), ('CT', 'CARTONI')");
    exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('04', 'IVA 4%', 4), ('10', 'IVA 10%', 10)");
    // The SSCC has 18 digits: the leading 1, this nine-digit prefix, a seven-digit serial and the
    // check digit (1 + 9 + 7 + 1).
    exec("INSERT INTO prefean (codutente, prefisso) VALUES (1, '800123456')");
  }
  // The quantities agree with each other, 12 per case times 40 cases being 480 pieces, and the
  // unit and VAT code differ from the defaults, so a save that lost them would show.
  void addLogistic(const QString& code, const QString& description = "PASSATA DI POMODORO") {
    exec("INSERT INTO ean128 (codart, desart, umart, imbart, ivart, datsca, lotto, ean13, ncollixp, strati, pezzi) "
         "VALUES (?, ?, 'CT', 12, '10', '2012-12-31', 'L01', '8001234567897', 40, 5, 480)",
         {code, description});
  }
  // The card as the logistic items list opens it: on an item, or blank.
  e128b* card(const QString& code) {
    // The item travels in the opening, not in ws().artsel, so a test can set the working state to
    // something else without changing what the card works on.
    return ctx().forms().show<e128b>(QStringLiteral("e128b"), LogisticCardOpening{code});
  }
  int rows() { return scalar("SELECT COUNT(*) FROM ean128").toInt(); }
};

TEST_F(LogisticCardTest, BlankCardShowsOnlyTheNextSscc) {
  e128b* c = card("");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->windowTitle(), "Gestione Articoli");
  EXPECT_EQ(ws().ape128, "S");
  EXPECT_TRUE(c->codarw->text().isEmpty());
  EXPECT_TRUE(c->desarw->text().isEmpty());
  EXPECT_TRUE(c->ean128w->text().isEmpty());
  EXPECT_TRUE(c->ean128ww->text().isEmpty());
  EXPECT_EQ(c->DBCombo1->currentIndex(), -1);
  EXPECT_EQ(c->estew->text(), "1");
  EXPECT_EQ(c->zerow->text(), "0");
  EXPECT_EQ(c->prefixw->text(), "800123456");
  EXPECT_EQ(c->numerow->text(), "0000001");
  // 1 800123456 0000001 and the GS1 check digit.
  EXPECT_EQ(c->ssccw->text(), "00180012345600000017");
  // The check digit weighs the 17 digits 3, 1, 3 and so on from the right:
  // 3+8+0+0+3+2+9+4+15+6+0+0+0+0+0+0+3 = 53, and 7 brings that to 60. The leading (00) is the
  // application identifier and takes no part in the sum.
  EXPECT_EQ(c->ssccww->text(), "(00)180012345600000017");
}

// The counter's type comes from the tipodoc row for EAN128, here EA, and the last number used from
// numeri. For codutente 1 that is 41, so the card proposes 42 padded to seven digits; the 900 of
// codutente 2 must not count.
TEST_F(LogisticCardTest, NextSerialFollowsTheCounterOfEveryYear) {
  exec("INSERT INTO tipodoc (coddoc, numeratore) VALUES ('EAN128', 'EA')");
  exec("INSERT INTO numeri (codutente, anno, tipo, ultnum) VALUES (1, 2012, 'EA', 41), (2, 2012, 'EA', 900)");
  EXPECT_EQ(card("")->numerow->text(), "0000042");
  // The serial is worked out as the card opens, so it has to be closed and shown again to see the
  // row added next.
  ctx().forms().close("e128b");
  // An earlier year that went further: serials never start again.
  exec("INSERT INTO numeri (codutente, anno, tipo, ultnum) VALUES (1, 2011, 'EA', 77)");
  EXPECT_EQ(card("")->numerow->text(), "0000078");
  EXPECT_EQ(ws().sernum.trimmed(), "EA");
}

TEST_F(LogisticCardTest, StoredItemFillsTheCardAndItsElementStrings) {
  addLogistic("000123");
  e128b* c = card("000123");
  EXPECT_EQ(c->codarw->text(), "000123");
  EXPECT_EQ(c->desarw->text(), "PASSATA DI POMODORO");
  EXPECT_EQ(c->imbarw->text(), "12");
  EXPECT_EQ(c->ncollixpw->text(), "40");
  EXPECT_EQ(c->stratiw->text(), "5");
  EXPECT_EQ(c->Pezziw->text(), "480");
  EXPECT_EQ(c->datscaw->text(), "31/12/2012");
  EXPECT_EQ(c->Lottow->text(), "L01");
  EXPECT_EQ(c->ean13w->text(), "8001234567897");
  EXPECT_EQ(c->DBCombo1->currentText(), "CARTONI");
  EXPECT_EQ(c->DBCombo4->currentText(), "IVA 10%");
  EXPECT_EQ(c->unit(), "CT");
  EXPECT_EQ(c->vat(), "10");
  // The plain string is the readable one without brackets. The 13-digit barcode gets a leading
  // zero to fill the 14 digits of identifier 02, the date 31/12/2012 becomes 121231 after 15, and
  // the count 40 is padded to 0040 after 37.
  EXPECT_EQ(c->ean128w->text(), "020800123456789715121231" "10L01" "370040");
  EXPECT_EQ(c->ean128ww->text(), "(02)08001234567897(15)121231(10)L01(37)0040");

  // The strings follow what is typed: a batch with blanks around it, a count
  // of five digits, and no best-before date.
  c->Lottow->setText(" L9 ");
  // Four digits are the least the count is padded to, not a limit: 12345 stays whole, while 12
  // further down becomes 0012.
  c->ncollixpw->setText("12345");
  EXPECT_EQ(c->ean128ww->text(), "(02)08001234567897(15)121231(10)L9(37)12345");
  c->ncollixpw->setText("12");
  c->datscaw->clear();
  EXPECT_EQ(c->ean128ww->text(), "(02)08001234567897(10)L9(37)0012");
}

// The total is per case times number of cases, and Enter in either box recomputes it: 12 times 40
// gives 480.
TEST_F(LogisticCardTest, EnterComputesTheTotalPieces) {
  e128b* c = card("");
  c->imbarw->setText("12");
  c->ncollixpw->setText("40");
  c->pressKey(c->ncollixpw, Qt::Key_Return);
  EXPECT_EQ(c->Pezziw->text(), "480");
  // The dot is read as a thousands separator, so this is 1000 and the total 1000 times 40. Read as
  // a decimal point it would give 40.
  c->imbarw->setText("1.000");
  c->pressKey(c->imbarw, Qt::Key_Return);
  EXPECT_EQ(c->Pezziw->text(), "40000");
}

// The checks run date, description, code, and the first that fails decides the message. The first
// row has all three empty and must report the date; the third lacks both description and code and
// must report the description. A date has to exist in the calendar, hence 31/02/2012.
TEST_F(LogisticCardTest, SaveChecksItsFieldsInOrder) {
  struct Case {
    const char* date;
    const char* description;
    const char* code;
    QString message;
    MsgIcon icon;
  };
  const std::vector<Case> cases = {
      {"", "", "", kMsgBadDate, MsgIcon::Information},
      {"31/02/2012", "X", "1", kMsgBadDate, MsgIcon::Information},
      {"31/12/2012", "", "", items::kMsgDescriptionRequired, MsgIcon::Critical},
      {"31/12/2012", "PASSATA", "", items::kMsgCodeRequired, MsgIcon::Critical},
  };
  for (const Case& k : cases) {
    ctx().forms().close("e128b");
    msgs().clear();
    e128b* c = card("");
    c->datscaw->setText(k.date);
    c->desarw->setText(k.description);
    c->codarw->setText(k.code);
    // A refused save returns false and leaves the card open, so the user can correct the box.
    EXPECT_FALSE(c->creo());
    EXPECT_EQ(msgs().lastText(), k.message) << k.date << k.description;
    EXPECT_EQ(msgs().shown().last().icon, k.icon);
    EXPECT_TRUE(isOpen("e128b"));
  }
  EXPECT_EQ(rows(), 0);
}

TEST_F(LogisticCardTest, SaveWritesTheRowWithItsDefaultsAndReturnsToTheList) {
  // Another window's unit and VAT code are not the new item's.
  ws().ivasel = "10";
  e128b* c = card("");
  c->codarw->setText("4711");
  c->desarw->setText("OLIO EXTRAVERGINE 1L");
  c->imbarw->setText("6");
  c->ncollixpw->setText("80");
  c->datscaw->setText("15/03/2013");
  c->Lottow->setText("B2");
  c->ean13w->setText("8001234567897");
  test::click(c->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_FALSE(isOpen("e128b"));
  EXPECT_TRUE(isOpen("e128a"));
  const std::optional<LogisticItem> item = readLogisticItem(*data, "4711");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->description, "OLIO EXTRAVERGINE 1L");
  EXPECT_EQ(item->unit, "PZ");
  EXPECT_EQ(item->vat, "04");
  EXPECT_EQ(item->perCase, 6);
  EXPECT_EQ(item->count, 80);
  EXPECT_EQ(item->layers, 0);
  // The total is computed on Enter in a quantity box, and setText presses no key. So 6 per case
  // and 80 cases are stored with 0 pieces, not 480.
  EXPECT_EQ(item->pieces, 0);
  EXPECT_EQ(item->bestBefore, QDate(2013, 3, 15));
  EXPECT_EQ(item->batch, "B2");
  // The saved code stays in the working state as the selected item when the list comes back.
  EXPECT_EQ(ws().artsel.trimmed(), "4711");
}

// The code in the box at saving time is the key, not the code the card was opened on: an unknown
// code inserts a row, a known one updates its row.
TEST_F(LogisticCardTest, SavingUnderAnotherCodeAddsARowAndAnExistingCodeIsEdited) {
  addLogistic("100");
  e128b* c = card("100");
  c->codarw->setText("200");
  c->desarw->setText("NUOVA PASSATA");
  // The date check passes without typing a date, because the card was filled from row 100.
  ASSERT_TRUE(c->creo());
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(readLogisticItem(*data, "100")->description, "PASSATA DI POMODORO");

  // A blank card saved with the code of an existing row edits that row.
  ctx().forms().close("e128a");
  c = card("");
  c->codarw->setText("100");
  c->desarw->setText("PASSATA RUSTICA");
  c->datscaw->setText("01/01/2013");
  ASSERT_TRUE(c->creo());
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(readLogisticItem(*data, "100")->description, "PASSATA RUSTICA");
  // The blank card chose no unit or VAT code: the defaults, not what the
  // card before it held.
  EXPECT_EQ(readLogisticItem(*data, "100")->unit, "PZ");
  EXPECT_EQ(readLogisticItem(*data, "100")->vat, "04");
}

// The card saves its own item's unit and VAT code whatever window was shown
// meanwhile: the item card of another item, opened and closed, leaves that
// item's unit and VAT code in the working state.
TEST_F(LogisticCardTest, TheCardSavesItsOwnUnitAndVatWhateverWindowWasShownMeanwhile) {
  addLogistic("000123");
  exec("INSERT INTO articoli (codart, desart, umart, ivart) VALUES ('8', 'RISME', 'PZ', '04')");
  e128b* c = card("000123");
  // Item 8 has PZ and 04 where the card's item has CT and 10, so a code leaking from the working
  // state into the save would be visible.
  ASSERT_NE(ctx().forms().show<art20>(QStringLiteral("art20"), ItemCardOpening{QStringLiteral("8")}), nullptr);
  ctx().forms().close("art20");
  test::click(c->Command2);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  const std::optional<LogisticItem> saved = readLogisticItem(*data, "000123");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->unit, "CT");
  EXPECT_EQ(saved->vat, "10");
}

TEST_F(LogisticCardTest, ChoosingInTheCombosOrTheLookUpSetsTheCardsCodes) {
  e128b* c = card("");
  const int cartons = c->DBCombo1->findText("CARTONI");
  c->DBCombo1->setCurrentIndex(cartons);
  // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the test
  // has to emit it for the card to take the code.
  emit c->DBCombo1->activated(cartons);
  const int ten = c->DBCombo4->findText("IVA 10%");
  emit c->DBCombo4->activated(ten);
  EXPECT_EQ(c->unit(), "CT");
  EXPECT_EQ(c->vat(), "10");
  // The look-up's hand-over shows the descriptions of the codes it hands.
  c->takeItemCodes("PZ", "04");
  EXPECT_EQ(c->DBCombo1->currentText(), "PEZZI");
  EXPECT_EQ(c->DBCombo4->currentText(), "IVA 4%");
  c->codarw->setText("4711");
  c->desarw->setText("OLIO");
  c->datscaw->setText("15/03/2013");
  ASSERT_TRUE(c->creo());
  EXPECT_EQ(readLogisticItem(*data, "4711")->unit, "PZ");
  EXPECT_EQ(readLogisticItem(*data, "4711")->vat, "04");
}

// The refusal depends on the movement quantities of the row: qven = 3 is enough to keep item 200,
// even with Yes as the answer. A deletion closes the card, a refusal leaves it open.
TEST_F(LogisticCardTest, DeletionAsksAndRefusesMovedItems) {
  addLogistic("100");
  addLogistic("200");
  exec("UPDATE ean128 SET qven = 3 WHERE codart = '200'");
  e128b* c = card("100");
  msgs().answer(MsgAnswer::No);
  test::click(c->Command6);
  EXPECT_EQ(msgs().lastText(), kMsgConfirmDelete);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(rows(), 2);

  msgs().answer(MsgAnswer::Yes);
  test::click(c->Command6);
  EXPECT_EQ(rows(), 1);
  EXPECT_FALSE(isOpen("e128b"));

  c = card("200");
  msgs().answer(MsgAnswer::Yes);
  test::click(c->Command6);
  EXPECT_EQ(msgs().lastText(), items::kMsgItemMoved);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(rows(), 1);
  EXPECT_TRUE(isOpen("e128b"));
}

// Leaving asks only while the card holds what was typed and not saved,
// whatever mode the item card left in the working state: a new item's card
// left untouched closes at once.
TEST_F(LogisticCardTest, LeavingAsksOnlyAboutWhatWasTyped) {
  for (const char* mode : {"N", "L"}) {
    SCOPED_TRACE(mode);
    ws().modart = mode;
    msgs().clear();
    test::click(card("")->Cmdann);
    EXPECT_TRUE(msgs().shown().isEmpty());
    EXPECT_FALSE(isOpen("e128b"));
    // Leaving does not bring up the list, unlike a successful save.
    EXPECT_FALSE(isOpen("e128a"));

    e128b* c = card("");
    c->desarw->setFocus();
    // Real key events are needed: QLineEdit emits textEdited for typing but not for setText, and
    // setText also resets its modified flag.
    QTest::keyClicks(c->desarw, QStringLiteral("ACQUA"));
    msgs().answer(MsgAnswer::No);  // the question has the answers it asks for: Yes leaves, No stays
    test::click(c->Cmdann);
    EXPECT_EQ(msgs().lastText(), kMsgConfirmExit);
    EXPECT_EQ(msgs().shown().last().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(isOpen("e128b"));
    EXPECT_EQ(c->desarw->text(), QStringLiteral("ACQUA"));
    msgs().answer(MsgAnswer::Yes);
    test::click(c->Cmdann);
    EXPECT_FALSE(isOpen("e128b"));
    EXPECT_EQ(rows(), 0);
  }
}

}  // namespace
}  // namespace orva::items

namespace orva::items {
namespace {

TEST_F(LogisticCardTest, DemoPalletIsReadyToPrint) {
  // The fixture's own prefix has to go first, otherwise the prefix expected below would be there
  // even if the demo data added none.
  exec("DELETE FROM prefean");
  {
    // The transaction is committed and ends with this block, before the card and the checks read
    // the rows.
    db::Transaction tx(*data);
    ASSERT_TRUE(admin::addDemoLogisticItems(*data, 1, 2012));
    ASSERT_TRUE(admin::addDemoLogisticItems(*data, 1, 2012));  // again: nothing doubles
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(companyGs1Prefix(*data, 1), "800123456");
  e128b* c = card("2");
  // Its data make a GS1-128 symbol as they are.
  EXPECT_TRUE(gs1Problems(c->contentElements()).isEmpty());
  EXPECT_EQ(c->ean128ww->text(), "(02)09000000000025(15)131231(10)L2012(37)0040");
}

}  // namespace
}  // namespace orva::items
