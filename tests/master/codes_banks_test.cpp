/*
 * Drives the bank forms over the banche table and checks the messages, box colours, open forms and
 * stored rows. The usual path starts at ban01, goes through nuovo() to ban01a, and returns to
 * ban01 once conferma() has written the row. Rows also come straight from addBank() when a test
 * needs given codes or balances. ban01 starts afresh after a save, so tests fetch the form again
 * through chosen() or findAs() before going on.
 */
#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "codes_fixture.h"
#include "master/codes/Banks.h"
#include "master/codes/ban01.h"
#include "master/codes/ban01a.h"
#include "platform/db/Recordset.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

class BanksTest : public test::CodesTest {
 protected:
  // An ASSERT in a void helper ends the helper, not the test that called it. The default date
  // binds NULL, and the fixed 'CC1' lets a test see whether a row was touched.
  void addBank(int code, const QString& name, double balance = 0, QVariant date = QVariant()) {
    ASSERT_TRUE(data->exec("INSERT INTO banche (codbanca, dscbanca, saldo, datasa, cc) VALUES (?, ?, ?, ?, 'CC1')",
                           {code, name, balance, date}));
  }
  ban01* management() { return open<ban01>("ban01"); }
  // Reuses an open ban01, since opening comes second, then picks the row by its text. If the name
  // is not listed, pick() records the failure and the form is still returned.
  ban01* chosen(const QString& name) {
    ban01* form = fx.ctx().forms().findAs<ban01>("ban01");
    if (!form) form = management();
    pick(form, form->DBCombo1, name, &ban01::bankChosen);
    return form;
  }
  // nuovo() has to close ban01 as it opens ban01a. The check is an EXPECT because ASSERT cannot be
  // used in a function that returns a value.
  ban01a* insertForm() {
    management()->nuovo();
    EXPECT_FALSE(isOpen("ban01"));
    return fx.ctx().forms().findAs<ban01a>("ban01a");
  }
  // A column name cannot be a bound parameter, so it goes into the SQL text while the code is
  // bound.
  QVariant field(int code, const char* name) {
    return cell(QStringLiteral("SELECT %1 FROM banche WHERE codbanca = ?").arg(name), {code});
  }
};

TEST_F(BanksTest, TheFirstBankIsTheCashAndNewCodesFollowTheHighest) {
  ban01a* entry = insertForm();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 1);
  EXPECT_EQ(entry->codicew->text(), "1");
  EXPECT_EQ(entry->saldow->text(), "0");
  entry->desclw->setText("CASSA CONTANTI");
  ASSERT_TRUE(entry->conferma());
  EXPECT_FALSE(isOpen("ban01a"));
  EXPECT_TRUE(isOpen("ban01"));
  EXPECT_EQ(field(1, "dscbanca").toString(), "CASSA CONTANTI");
  // The date box was left alone, and that is stored as NULL rather than as some default day.
  EXPECT_TRUE(field(1, "datasa").isNull());

  addBank(2, "BANCA A");
  addBank(7, "BANCA B");
  // conferma() left ban01 open, so it is closed to make insertForm() start from a new one. The
  // codes are now 1, 2 and 7: the proposal is 7 + 1 = 8, and the gap from 3 to 6 is not filled.
  fx.ctx().forms().close("ban01");
  entry = insertForm();
  EXPECT_EQ(entry->code(), 8);
}

TEST_F(BanksTest, InsertFormWritesEveryBox) {
  ban01a* entry = insertForm();
  entry->desclw->setText("BANCA POPOLARE");
  entry->codfiw->setText("00123456782");
  entry->pivaw->setText("IT00123456782");
  entry->tel1w->setText("02 111");
  entry->tel2w->setText("02 222");
  entry->faxw->setText("02 333");
  entry->indirw->setText("VIA ROMA 1");
  entry->capw->setText("20121");
  entry->cittaw->setText("MILANO");
  entry->Provw->setText("MI");
  entry->naziow->setText("filiale@banca.example");
  entry->ccw->setText("000012345");
  entry->abiww->setText("05584");
  entry->cabww->setText("01600");
  // The point groups thousands and the comma starts the decimals, so this is stored as 1234.56.
  // ban01 later shows it without the grouping point, as "1234,56".
  entry->saldow->setText("1.234,56");
  entry->datasaw->setText("31/12/2011");
  entry->notew->setPlainText("conto principale");
  ASSERT_TRUE(entry->conferma());

  auto rs = db::Recordset::query(*data, "SELECT * FROM banche WHERE codbanca = 1");
  ASSERT_FALSE(rs.eof());
  // Matched by position with the column list below: adding a box means extending both in the same
  // order.
  const QStringList expected{"BANCA POPOLARE", "00123456782", "IT00123456782", "02 111", "02 222", "02 333",
                             "VIA ROMA 1", "20121", "MILANO", "MI", "filiale@banca.example", "000012345", "05584",
                             "01600", "conto principale"};
  QStringList stored;
  for (const char* f : {"dscbanca", "codfis", "piva", "telefono1", "telefono2", "fax", "indirizzo", "cap", "citta",
                        "provincia", "nazione", "cc", "abi", "cab", "note"})
    stored << rs.text(f);
  EXPECT_EQ(stored, expected);
  EXPECT_EQ(rs.money("saldo"), Currency::fromDouble(1234.56));
  EXPECT_EQ(rs.date("datasa"), QDate(2011, 12, 31));

  // The management form shows it back as stored.
  ban01* form = chosen("BANCA POPOLARE");
  EXPECT_EQ(form->codicew->text(), "1");
  EXPECT_EQ(form->saldow->text(), "1234,56");
  EXPECT_EQ(form->datasaw->text(), "31/12/2011");
  EXPECT_EQ(form->naziow->text(), "filiale@banca.example");
  EXPECT_EQ(form->notew->toPlainText(), "conto principale");
}

TEST_F(BanksTest, ABalanceThatIsNoNumberOrABadDateIsRefused) {
  // One refused entry: what is typed in the two boxes, and the message and icon expected. A bad
  // balance is Critical, a bad date Information.
  struct Case {
    const char* balance;
    const char* date;
    QString message;
    MsgIcon icon;
  };
  // The balance rows leave the date empty and the date rows carry a valid 100, so each row has a
  // single reason to be refused. The negative amount lies just past -922337203685477.5808, the
  // lowest value of a 64-bit count of ten-thousandths.
  const Case cases[] = {
      {"abc", "", kMsgNotNumeric, MsgIcon::Critical},
      {"", "", kMsgNotNumeric, MsgIcon::Critical},
      {"12,3,4", "", kMsgNotNumeric, MsgIcon::Critical},
      // points that do not group thousands make no number
      {"1.00.000", "", kMsgNotNumeric, MsgIcon::Critical},
      // beyond what an amount holds: refused, never stored wrapped round
      {"99999999999999999999", "", kMsgNotNumeric, MsgIcon::Critical},
      {"-922337203685478", "", kMsgNotNumeric, MsgIcon::Critical},
      {"100", "31/02/2012", kMsgBadDate, MsgIcon::Information},
      {"100", "domani", kMsgBadDate, MsgIcon::Information},
  };
  // The same form serves all the cases, because a refused conferma() leaves it open.
  ban01a* entry = insertForm();
  entry->desclw->setText("BANCA A");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.balance) + " / " + c.date);
    entry->saldow->setText(c.balance);
    entry->datasaw->setText(c.date);
    EXPECT_FALSE(entry->conferma());
    EXPECT_EQ(fx.msgs().lastText(), c.message);
    EXPECT_EQ(lastMessage().icon, c.icon);
    EXPECT_TRUE(isOpen("ban01a"));
    // The refused text stays as typed, so the user can correct it.
    EXPECT_EQ(entry->saldow->text(), c.balance);
  }
  // The last case failed on its date, so that box is the painted one.
  EXPECT_TRUE(yellow(entry->datasaw));
  EXPECT_EQ(count("banche"), 0);

  // The date box still holds "domani", yet the name message comes: the name is checked before the
  // date. The yellow moves along with it.
  entry->desclw->clear();
  EXPECT_FALSE(entry->conferma());
  EXPECT_EQ(fx.msgs().lastText(), kMsgBankNameRequired);
  EXPECT_TRUE(yellow(entry->desclw));
  EXPECT_FALSE(yellow(entry->datasaw));

  // The management form refuses them the same way.
  addBank(1, "CASSA", 10);
  ban01* form = chosen("CASSA");
  form->saldow->setText("dieci");
  form->conferma();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  form->saldow->setText("99999999999999999999");
  form->conferma();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(field(1, "saldo").toDouble(), 10.0);
  // A valid balance again, so that the check gets as far as the date.
  form->saldow->setText("10");
  form->datasaw->setText("32/01/2012");
  form->conferma();
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  // The date is still the bad 32/01/2012, so this form too looks at the name first.
  form->DBCombo1->setEditText("");
  form->conferma();
  EXPECT_EQ(fx.msgs().lastText(), kMsgCustomerRequired);
  EXPECT_TRUE(yellow(form->DBCombo1));
  EXPECT_EQ(field(1, "saldo").toDouble(), 10.0);
  EXPECT_TRUE(isOpen("ban01"));
}

TEST_F(BanksTest, ConfermaRewritesTheChosenBankUnderItsCode) {
  addBank(1, "CASSA", 0);
  addBank(2, "BANCA A", 500.5, QDate(2012, 1, 31));
  ban01* form = chosen("CASSA");
  EXPECT_EQ(form->heldCode(), 1);
  EXPECT_EQ(form->saldow->text(), "0");
  EXPECT_EQ(form->datasaw->text(), "");
  // setEditText() changes the text but not the held code, so the save renames row 1 instead of
  // looking for a bank called "CASSA SEDE".
  form->DBCombo1->setEditText("CASSA SEDE");
  form->conferma();
  EXPECT_EQ(field(1, "dscbanca").toString(), "CASSA SEDE");
  EXPECT_EQ(count("banche"), 2);

  form = chosen("BANCA A");  // the form started afresh after the save
  EXPECT_EQ(form->saldow->text(), "500,5");
  form->ccw->setText("CC2");
  form->datasaw->clear();  // an emptied date keeps the stored one
  form->conferma();
  EXPECT_EQ(field(2, "cc").toString(), "CC2");
  EXPECT_EQ(field(2, "datasa").toDate(), QDate(2012, 1, 31));
  // Bank 1 keeps its 'CC1': the save of bank 2 touched no other row.
  EXPECT_EQ(field(1, "cc").toString(), "CC1");

  // Nothing chosen: nothing written.
  form = fx.ctx().forms().findAs<ban01>("ban01");
  // A held code of 0 means nothing is chosen, and conferma() then has no row to rewrite.
  EXPECT_EQ(form->heldCode(), 0);
  form->DBCombo1->setEditText("BANCA NUOVA");
  form->conferma();
  EXPECT_EQ(count("banche"), 2);
  EXPECT_EQ(cell("SELECT COUNT(*) FROM banche WHERE dscbanca = 'BANCA NUOVA'").toInt(), 0);
}

TEST_F(BanksTest, TheCashIsNeverDeleted) {
  addBank(1, "CASSA");
  ban01* form = chosen("CASSA");
  form->elimina();
  // The whole message list is compared, so a question asked before the refusal would fail here.
  EXPECT_EQ(fx.msgs().texts(), QStringList{master::kMsgCashFixed});  // no question asked
  EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
  EXPECT_EQ(form->codicew->text(), "1");
  EXPECT_EQ(count("banche"), 1);
  // The same refusal comes from deleteBank() itself, without going through the form.
  EXPECT_EQ(master::deleteBank(*data, 1), master::CodeDeletion::Protected);
}

TEST_F(BanksTest, DeletingABankAsksAndIsRefusedWhileSomethingNamesIt) {
  addDueDates();
  addBank(1, "CASSA");
  addBank(2, "BANCA A");
  addBank(3, "BANCA B");
  addBank(4, "BANCA C");
  ASSERT_TRUE(data->exec("INSERT INTO pagamenti (codpagamento, dscpagamento, codbanca) VALUES (1, 'RIBA', 2)"));
  // A first-note cash row names bank 3; another row holds customer 4 in the same column.
  ASSERT_TRUE(data->exec("INSERT INTO pnota (codpnota, codclifor, dscbanca) VALUES (1, 3, 'BANCA B'), (2, 4, '')"));

  ban01* form = chosen("BANCA A");
  // The answer is set beforehand because the question is put and answered inside elimina().
  fx.msgs().answer(MsgAnswer::No);
  form->elimina();
  EXPECT_EQ(lastMessage().text, kAskDeleteBank);
  EXPECT_EQ(lastMessage().icon, MsgIcon::None);
  EXPECT_EQ(count("banche"), 4);
  EXPECT_EQ(form->DBCombo1->currentText(), "BANCA A");

  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgBankInUse);
  EXPECT_EQ(count("banche"), 4);
  EXPECT_TRUE(isOpen("ban01"));
  // A refused deletion empties the boxes although the row stays.
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_EQ(form->ccw->text(), "");
  EXPECT_EQ(form->codicew->text(), "2");  // the code box keeps the code

  // Held by the first-note row with codclifor 3, whose dscbanca is filled in.
  form = chosen("BANCA B");
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgBankInUse);
  EXPECT_EQ(count("banche"), 4);

  // The other first-note row has codclifor 4 but an empty dscbanca, so it does not count as naming
  // bank 4 and the deletion goes through.
  form = chosen("BANCA C");
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM banche WHERE codbanca = 4").toInt(), 0);
  // Unlike a refusal, a deletion that succeeds closes the form.
  EXPECT_FALSE(isOpen("ban01"));
}

TEST_F(BanksTest, LeavingTheInsertFormOpensNothing) {
  ban01a* entry = insertForm();
  // The qualified name is a free function of the test namespace, not the fixture's own click().
  test::click(entry->Command6);
  EXPECT_FALSE(isOpen("ban01a"));
  EXPECT_FALSE(isOpen("ban01"));
}

TEST_F(BanksTest, AClickPaintsTheBoxAndChoosesFromTheList) {
  addBank(1, "CASSA", 25);
  ban01* form = management();
  // Setting the index only shows the row's text; the click that follows is what has to load the
  // bank.
  form->DBCombo1->setCurrentIndex(0);
  click(form->DBCombo1);
  EXPECT_TRUE(yellow(form->DBCombo1));
  EXPECT_EQ(form->heldCode(), 1);
  EXPECT_EQ(form->saldow->text(), "25");
  click(form->ccw);
  EXPECT_TRUE(yellow(form->ccw));
  EXPECT_FALSE(yellow(form->DBCombo1));
  form->abiww->setFocus();  // Tab-like moves change no colour
  EXPECT_FALSE(yellow(form->abiww));
}

}  // namespace
}  // namespace orva
