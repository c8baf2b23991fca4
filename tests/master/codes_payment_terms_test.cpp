/*
 * Drives the payment-term list pag03 and its entry form pag01a, then reads table tabsca back to
 * see what was really written. A test fills tabsca or types in the form, calls the form's own
 * steps such as salva or elimina, and compares the widgets, the messages and the rows. The order
 * counts: rows added after a list has opened are not shown until it reloads, and a reply to a
 * question is set before the step that asks it.
 */
#include <QScreen>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "platform/forms/QueryGrid.h"
#include <QTableView>

#include "codes_fixture.h"
#include "master/codes/PaymentTerms.h"
#include "master/codes/pag01a.h"
#include "master/codes/pag03.h"
#include "platform/db/Recordset.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

class PaymentTermsTest : public test::CodesTest {
 protected:
  // ASSERT_TRUE leaves this helper only, so a failed insert marks the test as failed but the
  // calling test runs on.
  void addTerm(int code, const QString& description, QVariant instalments = 1, QVariant endOfMonth = "No") {
    ASSERT_TRUE(data->exec("INSERT INTO tabsca (tcod, tdsc, tnrate, finemese) VALUES (?, ?, ?, ?)",
                           {code, description, instalments, endOfMonth}));
  }
  pag03* list() { return open<pag03>("pag03"); }
  // "Nuovo" in the list: the entry form on a new term.
  pag01a* newTerm() {
    // Opening the list is part of the path: the entry form comes up through the list's button, so
    // pag03 is open as well when a test gets its pag01a.
    test::click(list()->Command2);
    return fx.ctx().forms().findAs<pag01a>("pag01a");
  }
  QStringList listedCodes(pag03* l) {
    QStringList codes;
    // Codes are read in row order, so comparing the result checks the sorting as well as the
    // content.
    for (int r = 0; r < l->flex1->model()->rowCount(); ++r) codes << l->flex1->model()->index(r, 0).data().toString();
    return codes;
  }
};

TEST_F(PaymentTermsTest, NewTermsTakeTheHighestCodePlusOne) {
  pag01a* entry = newTerm();
  ASSERT_NE(entry, nullptr);
  // With no stored term the highest code counts as 0, and the proposal is 0 + 1 = 1.
  EXPECT_EQ(entry->code(), 1);
  EXPECT_EQ(entry->nratew->text(), "1");
  EXPECT_EQ(entry->Combo1->currentText(), "No");
  EXPECT_EQ(entry->sesw->text(), "0");
  fx.ctx().forms().close("pag01a");

  addTerm(1, "RIMESSA DIRETTA");
  addTerm(2, "RB 30");
  addTerm(5, "RB 60");
  // The stored codes are 1, 2 and 5, so the proposal is 5 + 1 = 6; counting the rows would have
  // given 4, a code that falls in a gap.
  entry = newTerm();
  EXPECT_EQ(entry->code(), 6);  // gaps are never filled
  entry->despaw->setText("RB 90 GG");
  entry->priw->setText("90");
  ASSERT_TRUE(entry->salva());
  EXPECT_FALSE(isOpen("pag01a"));
  EXPECT_EQ(count("tabsca"), 4);
  EXPECT_EQ(cell("SELECT tdsc FROM tabsca WHERE tcod = 6").toString(), "RB 90 GG");
  // The former highest term keeps its text, so the save added a row and did not rewrite its
  // neighbour.
  EXPECT_EQ(cell("SELECT tdsc FROM tabsca WHERE tcod = 5").toString(), "RB 60");
}

TEST_F(PaymentTermsTest, SaveRefusalsComeInOrderAndWriteNothing) {
  // One refused save: what is typed in the three checked boxes, the message expected, and the
  // object name of the widget that must turn yellow.
  struct Case {
    const char* description;
    const char* instalments;
    const char* endOfMonth;
    QString message;
    const char* painted;
  };
  // The first row is wrong in its three boxes and still gets the description message, which fixes
  // the order: description, then instalments, then end of month. A letter or a blank in the
  // instalments is refused like 0. The end of month must match in case, so "si" and "SI" are
  // refused where "Si" passes.
  const Case cases[] = {
      {"", "0", "x", master::kMsgPaymentRequired, "despaw"},
      {"RB", "0", "No", master::kMsgInstalmentsZero, "nratew"},
      {"RB", "a", "No", master::kMsgInstalmentsZero, "nratew"},
      {"RB", "", "No", master::kMsgInstalmentsZero, "nratew"},
      {"RB", "1", "si", master::kMsgEndOfMonth, "Combo1"},
      {"RB", "1", "SI", master::kMsgEndOfMonth, "Combo1"},
      {"RB", "1", "", master::kMsgEndOfMonth, "Combo1"},
  };
  // One form serves the whole table of cases, because a refused save leaves it open. This also
  // lets the paint of one case be seen to go away in the next.
  pag01a* entry = newTerm();
  ASSERT_NE(entry, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString() + " / " + c.endOfMonth);
    entry->despaw->setText(c.description);
    entry->nratew->setText(c.instalments);
    // setEditText writes into the combo's edit line and not its list, so values the list does not
    // offer can be tried.
    entry->Combo1->setEditText(c.endOfMonth);
    EXPECT_FALSE(entry->salva());
    EXPECT_EQ(fx.msgs().lastText(), c.message);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_TRUE(yellow(entry->findChild<QWidget*>(c.painted)));
    EXPECT_TRUE(isOpen("pag01a"));
    EXPECT_EQ(entry->despaw->text(), c.description);  // left as typed
  }
  // The description box was painted by the first case and the last one painted Combo1, so the
  // earlier colour must have been taken off.
  EXPECT_FALSE(yellow(entry->despaw));  // one painted at a time
  EXPECT_EQ(count("tabsca"), 0);

  // The refusals wrote nothing, so these two terms get codes 1 and 2 in the order of the loop, and
  // the queries below rely on that.
  for (const char* accepted : {"Si", "No"}) {
    pag01a* e = newTerm();
    e->despaw->setText(QStringLiteral("FM ") + accepted);
    e->Combo1->setEditText(accepted);
    EXPECT_TRUE(e->salva()) << accepted;
  }
  EXPECT_EQ(cell("SELECT finemese FROM tabsca WHERE tcod = 1").toString(), "Si");
  EXPECT_EQ(cell("SELECT finemese FROM tabsca WHERE tcod = 2").toString(), "No");
}

TEST_F(PaymentTermsTest, NumbersAreStoredAsTheNumberTheTextBeginsWith) {
  // Each box tries another shape of text: "30gg" gives 30, " 90" gives 90 with the leading blank
  // skipped, while an empty box and "x5", which do not begin with a number, give 0.
  pag01a* entry = newTerm();
  entry->despaw->setText("RB 30/60/90");
  entry->nratew->setText("3");
  entry->priw->setText("30gg");
  entry->secw->setText("60");
  entry->terw->setText(" 90");
  entry->quaw->setText("");
  entry->quiw->setText("x5");
  entry->Combo1->setEditText("Si");
  entry->saldo->setChecked(true);
  entry->tiporataw->setText("zz");
  entry->notew->setPlainText("prima riga\nseconda riga");
  ASSERT_TRUE(entry->salva());

  auto rs = db::Recordset::query(*data, "SELECT * FROM tabsca WHERE tcod = 1");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.number("tnrate"), 3);
  EXPECT_EQ(rs.number("tprima"), 30);
  EXPECT_EQ(rs.number("tseconda"), 60);
  EXPECT_EQ(rs.number("tterza"), 90);
  // This compares the raw field and not its converted number: the emptied box is stored as the
  // integer 0.
  EXPECT_EQ(rs.field("tquarta"), QVariant(qlonglong(0)));
  EXPECT_EQ(rs.number("tquinta"), 0);
  EXPECT_EQ(rs.number("saldo"), 1);
  EXPECT_EQ(rs.text("tiporata"), "zz");  // the kind is not checked
  EXPECT_EQ(rs.text("note"), "prima riga\nseconda riga");
}

TEST_F(PaymentTermsTest, AClickOnTheInstalmentsProposesTheDays) {
  pag01a* entry = newTerm();
  // The 7 is a marker: a box that still shows it after a click was not written to.
  for (QLineEdit* day : {entry->priw, entry->secw, entry->terw, entry->quaw}) day->setText("7");
  entry->nratew->setText("2");
  click(entry->nratew);
  EXPECT_EQ(entry->priw->text(), "30");
  EXPECT_EQ(entry->secw->text(), "60");
  EXPECT_EQ(entry->terw->text(), "7");  // beyond the proposal: as it was
  EXPECT_TRUE(yellow(entry->nratew));

  // With four instalments the fourth box keeps its 7, so no fourth day is proposed, and the 30 of
  // the click before is still there.
  entry->nratew->setText("4");
  click(entry->nratew);
  EXPECT_EQ(entry->priw->text(), "30");
  EXPECT_EQ(entry->quaw->text(), "7");
  // Three instalments reach the third box with 3 x 30 = 90, which the click with 2 had left alone.
  entry->nratew->setText("3");
  click(entry->nratew);
  EXPECT_EQ(entry->terw->text(), "90");

  // Clicking another box moves the highlight; the Tab key does not.
  click(entry->despaw);
  EXPECT_TRUE(yellow(entry->despaw));
  EXPECT_FALSE(yellow(entry->nratew));
  // setFocus moves the focus without a mouse press, as the Tab key does, so the highlight must not
  // follow.
  entry->priw->setFocus();
  EXPECT_FALSE(yellow(entry->priw));
}

TEST_F(PaymentTermsTest, AStoredTermOpensAsStored) {
  ASSERT_TRUE(data->exec("INSERT INTO tabsca (tcod, tdsc, tnrate, finemese, tprima, tseconda, saldo, tiporata, note) "
                         "VALUES (4, 'RB 30/60', NULL, NULL, 30, NULL, 1, 'RB', 'n')"));
  // Another term worked on before: the form opens on the one handed over.
  auto* entry = fx.ctx().forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{4});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 4);
  EXPECT_EQ(entry->despaw->text(), "RB 30/60");
  EXPECT_EQ(entry->nratew->text(), "1");
  EXPECT_EQ(entry->Combo1->currentText(), "No");
  EXPECT_EQ(entry->priw->text(), "30");
  EXPECT_EQ(entry->secw->text(), "");
  EXPECT_TRUE(entry->saldo->isChecked());
  EXPECT_EQ(entry->tiporataw->text(), "RB");

  // Saving rewrites that term, never another.
  entry->despaw->setText("RB 30/60 FM");
  entry->Combo1->setEditText("Si");
  ASSERT_TRUE(entry->salva());
  // Still a single row, so the save updated term 4 and did not insert a new one.
  EXPECT_EQ(count("tabsca"), 1);
  EXPECT_EQ(cell("SELECT tdsc || '/' || finemese FROM tabsca WHERE tcod = 4").toString(), "RB 30/60 FM/Si");
}

// The list and the entry form open in the middle of the screen, whatever
// size they come up at.
TEST_F(PaymentTermsTest, TheListAndTheEntryOpenInTheMiddleOfTheScreen) {
  Form* forms[] = {list(), fx.ctx().forms().show<pag01a>(QStringLiteral("pag01a"), PaymentTermOpening{0})};
  for (Form* f : forms) {
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->screen(), nullptr);
    SCOPED_TRACE(f->objectName().toStdString());
    const QPoint middle = f->screen()->availableGeometry().center();
    // manhattanLength adds the two distances, so the 4 pixels are shared: 2 across and 2 down
    // pass, 3 and 2 do not. The slack takes up the rounding of centres for odd and even sizes.
    EXPECT_LE((f->geometry().center() - middle).manhattanLength(), 4)
        << f->geometry().x() << "," << f->geometry().y() << " on " << middle.x() << "," << middle.y();
    // A window filling the whole area would have the right centre too; its corner gives it away.
    EXPECT_NE(f->geometry().topLeft(), f->screen()->availableGeometry().topLeft());
  }
}

TEST_F(PaymentTermsTest, ListSearchesByCodeOrDescription) {
  // Descriptions run against the codes, code 1 being "TERM 8" and code 8 "TERM 1", so the two sort
  // orders cannot be mistaken for each other.
  for (int code : {1, 3, 5, 8}) addTerm(code, QStringLiteral("TERM %1").arg(9 - code));
  addTerm(9, "L'ACCONTO");
  pag03* l = list();
  EXPECT_EQ(listedCodes(l), (QStringList{"9", "8", "5", "3", "1"}));  // by description

  l->codw->setText("5");
  // A search does not filter for equal codes: it lists from the typed code onwards, and switches
  // the order to the code.
  EXPECT_EQ(listedCodes(l), (QStringList{"5", "8", "9"}));
  l->codw->setText("");
  EXPECT_EQ(listedCodes(l), (QStringList{"1", "3", "5", "8", "9"}));  // by code

  // The apostrophe has to reach the query as plain text. "L'ACCONTO" sorts after "L'A" and before
  // the TERM rows, so the five terms stay listed.
  l->ricw->setText("L'A");
  EXPECT_EQ(listedCodes(l), (QStringList{"9", "8", "5", "3", "1"}));
  l->ricw->setText("TERM 4");
  // "TERM 4" is code 5, and from there on come "TERM 6" and "TERM 8", codes 3 and 1.
  EXPECT_EQ(listedCodes(l), (QStringList{"5", "3", "1"}));
}

TEST_F(PaymentTermsTest, ListOpensTheChosenTermOnly) {
  addTerm(3, "RB 30");
  addTerm(7, "RB 60");
  pag03* l = list();
  l->visualizza();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseTerm);
  EXPECT_FALSE(isOpen("pag01a"));

  l->rowClicked(1);
  // "R" still lists both terms, so what stops the opening below is the dropped choice and not an
  // empty list.
  l->ricw->setText("R");  // a search drops the choice
  l->visualizza();
  EXPECT_FALSE(isOpen("pag01a"));

  // Opening a row chooses it as well, so no earlier rowClicked is needed; row 0 is "RB 30", first
  // by description.
  l->rowOpened(0);
  auto* entry = fx.ctx().forms().findAs<pag01a>("pag01a");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->code(), 3);
  EXPECT_EQ(entry->despaw->text(), "RB 30");
  EXPECT_TRUE(isOpen("pag03"));  // the list stays open
}

TEST_F(PaymentTermsTest, DeletingATermDueDatesNameIsRefusedAloud) {
  addDueDates();
  addTerm(1, "RIMESSA DIRETTA");
  addTerm(2, "RB 30");
  ASSERT_TRUE(data->exec("INSERT INTO scadenze (codscadenza, codpagamento) VALUES (1, 2)"));
  pag03* l = list();

  // No row chosen: nothing goes.
  l->elimina();
  EXPECT_EQ(count("tabsca"), 2);

  l->rowClicked(0);  // RB 30
  // The reply is set first because elimina asks and acts within the one call.
  fx.msgs().answer(MsgAnswer::No);
  l->elimina();
  EXPECT_EQ(lastMessage().text, kAskDeletePaymentTerm);
  EXPECT_EQ(lastMessage().icon, MsgIcon::None);
  EXPECT_EQ(count("tabsca"), 2);

  // The same row is still chosen after the No. A Yes gets past the question, and the due date
  // naming term 2 then stops the deletion.
  fx.msgs().answer(MsgAnswer::Yes);
  l->elimina();
  EXPECT_EQ(fx.msgs().lastText(), master::kMsgPaymentInUse);
  EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
  EXPECT_EQ(count("tabsca"), 2);

  l->rowClicked(1);  // RIMESSA DIRETTA
  fx.msgs().answer(MsgAnswer::Yes);
  l->elimina();
  EXPECT_EQ(cell("SELECT COUNT(*) FROM tabsca WHERE tcod = 1").toInt(), 0);
  // The list reloads after a deletion that went through, so the row is gone from the grid too.
  EXPECT_EQ(listedCodes(l), QStringList{"2"});
  // First-note rows hold the term back too.
  ASSERT_TRUE(data->exec("INSERT INTO pnota (codpnota, codpagamento) VALUES (1, 3)"));
  addTerm(3, "BONIFICO");
  // Called without the list, to check the rule itself: it answers InUse for a first-note row
  // alone, as no due date names term 3.
  EXPECT_EQ(master::deletePaymentTerm(*data, 3), master::CodeDeletion::InUse);
}

TEST_F(PaymentTermsTest, OnlyATermTheGridShowsIsDeleted) {
  addTerm(1, "RIMESSA DIRETTA");
  pag03* l = list();
  l->nuovo();
  auto* entry = fx.ctx().forms().findAs<pag01a>("pag01a");
  ASSERT_NE(entry, nullptr);
  entry->despaw->setText("RB 30");
  ASSERT_TRUE(entry->salva());
  // The new term is the one chosen, but the list, not reloaded, does not
  // show it: "Elimina" leaves it alone.
  fx.msgs().answer(MsgAnswer::Yes);
  l->elimina();
  // One term from the start and one saved from the form: neither was deleted, though the reply was
  // Yes.
  EXPECT_EQ(count("tabsca"), 2);
}

}  // namespace
}  // namespace orva
