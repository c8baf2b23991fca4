/*
 * Drives the payment mode forms, pag02 for management and pag02a for inserting, over the pagamenti
 * table and the banks it refers to. Choosing a mode loads its row and its bank into the boxes, and
 * aggiorna() writes them back under the code the form holds. Saving starts pag02 afresh, so tests
 * look it up again afterwards. A new mode that is refused leaves pag02a open and brings up pag02
 * as well.
 */
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "codes_fixture.h"
#include "master/codes/PaymentModes.h"
#include "master/codes/PaymentTerms.h"
#include "master/codes/pag02.h"
#include "master/codes/pag02a.h"
#include "platform/db/Recordset.h"

namespace orva {
namespace {

class PaymentModesTest : public test::CodesTest {
 protected:
  // The base set-up runs first because the insert uses the fixture's database. If this ASSERT
  // fails, the test body is not run.
  void SetUp() override {
    CodesTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO banche (codbanca, dscbanca) VALUES (1, 'CASSA'), (2, 'BANCA POPOLARE')"));
  }
  // Instalments and days are QVariant so that a test can store NULL. The bank code is not checked
  // against banche, which allows 0 for none and a code that does not exist.
  void addMode(int code, const QString& description, QVariant instalments, QVariant days, int bank) {
    ASSERT_TRUE(data->exec("INSERT INTO pagamenti (codpagamento, dscpagamento, numrate, incgiorni, note, codbanca) "
                           "VALUES (?, ?, ?, ?, 'nota', ?)",
                           {code, description, instalments, days, bank}));
  }
  pag02* management() { return open<pag02>("pag02"); }
  pag02a* insertForm() {
    management()->nuovo();
    EXPECT_FALSE(isOpen("pag02"));
    return fx.ctx().forms().findAs<pag02a>("pag02a");
  }
  QVariant field(int code, const char* name) {
    return cell(QStringLiteral("SELECT %1 FROM pagamenti WHERE codpagamento = ?").arg(name), {code});
  }
};

TEST_F(PaymentModesTest, NewModesTakeTheHighestCodePlusOne) {
  pag02a* entry = insertForm();
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 1);
  // A new mode starts with one instalment and 0 in priw.
  EXPECT_EQ(entry->nratew->text(), "1");
  EXPECT_EQ(entry->priw->text(), "0");
  entry->despaw->setText("CONTANTI");
  ASSERT_TRUE(entry->salva());
  EXPECT_FALSE(isOpen("pag02a"));
  EXPECT_TRUE(isOpen("pag02"));
  // toInt() also turns NULL into 0, so this holds for either way of storing no bank.
  EXPECT_EQ(field(1, "codbanca").toInt(), 0);  // no bank chosen

  addMode(7, "BONIFICO", 1, 30, 2);
  entry = insertForm();
  // Codes 1 and 7 exist, so the proposal is 7 + 1 = 8.
  EXPECT_EQ(entry->code(), 8);
  entry->despaw->setText("RIBA");
  entry->nratew->setText("2");
  // The number at the start is what counts: "30 giorni" is stored as 30.
  entry->priw->setText("30 giorni");
  entry->notew->setPlainText("presentazione in banca");
  pick(entry, entry->DBCombo2, "BANCA POPOLARE", &pag02a::bankChosen);
  ASSERT_TRUE(entry->salva());
  EXPECT_EQ(field(8, "dscpagamento").toString(), "RIBA");
  EXPECT_EQ(field(8, "numrate").toInt(), 2);
  EXPECT_EQ(field(8, "incgiorni").toInt(), 30);
  EXPECT_EQ(field(8, "note").toString(), "presentazione in banca");
  EXPECT_EQ(field(8, "codbanca").toInt(), 2);
}

TEST_F(PaymentModesTest, ARefusedNewModeWaitsBehindTheManagementForm) {
  pag02a* entry = insertForm();
  // painted points at a box of the insert form, so the cases are built after the form is open and
  // rely on it staying open throughout.
  struct Case {
    const char* description;
    const char* instalments;
    QString message;
    QWidget* painted;
  };
  // The first row has valid instalments and the others a valid description, so one thing is wrong
  // at a time. Text that is no number, like "x", is refused with the same message as zero.
  const Case cases[] = {
      {"", "1", master::kMsgPaymentRequired, entry->despaw},
      {"RIBA", "0", master::kMsgInstalmentsZero, entry->nratew},
      {"RIBA", "x", master::kMsgInstalmentsZero, entry->nratew},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    // Closed before each round, so that finding pag02 open afterwards is the work of this refusal
    // and not of an earlier one.
    fx.ctx().forms().close("pag02");
    entry->despaw->setText(c.description);
    entry->nratew->setText(c.instalments);
    EXPECT_FALSE(entry->salva());
    EXPECT_EQ(fx.msgs().lastText(), c.message);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_TRUE(yellow(c.painted));
    EXPECT_TRUE(isOpen("pag02a"));
    EXPECT_TRUE(isOpen("pag02"));
  }
  EXPECT_EQ(count("pagamenti"), 0);
  EXPECT_EQ(entry->code(), 1);  // the proposed code stays
}

TEST_F(PaymentModesTest, ChoosingAModeLoadsItAndItsBank) {
  addMode(1, "RIBA", 2, 30, 2);
  addMode(2, "CONTANTI", QVariant(), QVariant(), 0);
  addMode(3, "ASSEGNO", 1, 0, 9);  // a bank no longer there
  pag02* form = management();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->DBCombo1->currentText(), "");

  // Setting the index shows the text without loading the mode; the click does the loading.
  form->DBCombo1->setCurrentIndex(form->DBCombo1->findText("RIBA"));
  click(form->DBCombo1);  // a click on the list's text loads what it shows
  EXPECT_TRUE(yellow(form->DBCombo1));
  EXPECT_EQ(form->code(), 1);
  EXPECT_EQ(form->nratew->text(), "2");
  EXPECT_EQ(form->priw->text(), "30");
  EXPECT_EQ(form->notew->toPlainText(), "nota");
  EXPECT_EQ(form->DBCombo2->currentText(), "BANCA POPOLARE");
  EXPECT_EQ(form->bank(), 2);

  pick(form, form->DBCombo1, "CONTANTI", &pag02::modeChosen);
  EXPECT_EQ(form->nratew->text(), "1");  // no number stored reads 1
  // Days have no such default: NULL shows as an empty box.
  EXPECT_EQ(form->priw->text(), "");
  EXPECT_EQ(form->DBCombo2->currentText(), "");
  EXPECT_EQ(form->bank(), 0);
  form->aggiorna();
  EXPECT_EQ(field(2, "codbanca").toInt(), 0);
  // The row held NULL; saving wrote the 1 that the box showed in its place.
  EXPECT_EQ(field(2, "numrate").toInt(), 1);

  form = fx.ctx().forms().findAs<pag02>("pag02");  // saving started the form afresh
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->code(), 0);
  pick(form, form->DBCombo1, "ASSEGNO", &pag02::modeChosen);
  // Bank 9 is not in banche, so the mode still loads and its bank box stays empty.
  EXPECT_EQ(form->DBCombo2->currentText(), "");
}

TEST_F(PaymentModesTest, SavingRewritesTheChosenModeOnly) {
  addMode(1, "RIBA", 2, 30, 2);
  addMode(2, "CONTANTI", 1, 0, 1);
  pag02* form = management();
  // Nothing chosen: nothing written, whatever the boxes hold.
  form->DBCombo1->setEditText("NUOVA");
  form->nratew->setText("3");
  // code() is 0 here, and that decides: neither the typed name nor the 3 instalments reach the
  // table.
  form->aggiorna();
  EXPECT_EQ(count("pagamenti"), 2);
  EXPECT_EQ(cell("SELECT COUNT(*) FROM pagamenti WHERE dscpagamento = 'NUOVA'").toInt(), 0);

  form = fx.ctx().forms().findAs<pag02>("pag02");
  pick(form, form->DBCombo1, "RIBA", &pag02::modeChosen);
  // The held code stays 1, so this text is a new name for RIBA, not a search for another mode.
  form->DBCombo1->setEditText("RICEVUTA BANCARIA");
  form->nratew->setText("0");
  form->aggiorna();
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgInstalmentsZero);
  EXPECT_TRUE(yellow(form->nratew));
  EXPECT_EQ(field(1, "dscpagamento").toString(), "RIBA");

  // The refusal kept the form and its boxes, so only the instalments need correcting. The new name
  // typed before is saved along with them.
  form->nratew->setText("3");
  form->priw->setText("60");
  pick(form, form->DBCombo2, "CASSA", &pag02::bankChosen);
  form->aggiorna();
  EXPECT_EQ(field(1, "dscpagamento").toString(), "RICEVUTA BANCARIA");
  EXPECT_EQ(field(1, "numrate").toInt(), 3);
  EXPECT_EQ(field(1, "incgiorni").toInt(), 60);
  EXPECT_EQ(field(1, "codbanca").toInt(), 1);
  EXPECT_EQ(field(2, "dscpagamento").toString(), "CONTANTI");
}

TEST_F(PaymentModesTest, DeletionAsksAndIsRefusedWhileDueDatesNameTheMode) {
  addDueDates();
  addMode(1, "RIBA", 2, 30, 2);
  addMode(2, "CONTANTI", 1, 0, 1);
  // The due date names the mode through tipopagamento, and the other columns stay NULL.
  ASSERT_TRUE(data->exec("INSERT INTO scadenze (codscadenza, tipopagamento) VALUES (1, 1)"));
  pag02* form = management();
  form->elimina();  // nothing chosen: the question, then nothing
  EXPECT_EQ(lastMessage().text, kAskDeletePaymentMode);
  EXPECT_EQ(lastMessage().icon, MsgIcon::None);
  EXPECT_EQ(count("pagamenti"), 2);

  pick(form, form->DBCombo1, "RIBA", &pag02::modeChosen);
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgPaymentInUse);
  EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
  EXPECT_EQ(count("pagamenti"), 2);
  // The refusal empties the mode's own boxes, so a mode has to be chosen again before the next
  // deletion.
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_EQ(form->nratew->text(), "");
  EXPECT_EQ(form->DBCombo2->currentText(), "BANCA POPOLARE");  // the bank box keeps its text

  pick(form, form->DBCombo1, "CONTANTI", &pag02::modeChosen);
  fx.msgs().answer(MsgAnswer::No);
  // A No changes nothing, the choice included, which is why the Yes below deletes CONTANTI without
  // picking it again.
  form->elimina();
  EXPECT_EQ(count("pagamenti"), 2);
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(count("pagamenti"), 1);
  // The list is refilled in the form that is already open, which stays open after the deletion.
  EXPECT_EQ(form->DBCombo1->findText("CONTANTI"), -1);
  EXPECT_TRUE(isOpen("pag02"));
}

TEST_F(PaymentModesTest, LeavingTheInsertFormShowsTheManagementForm) {
  pag02a* entry = insertForm();
  // Leaving writes nothing and goes back to pag02, whereas leaving the bank insert form opens no
  // form.
  entry->uscita();
  EXPECT_FALSE(isOpen("pag02a"));
  EXPECT_TRUE(isOpen("pag02"));
}

}  // namespace
}  // namespace orva
