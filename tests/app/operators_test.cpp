/*
 * Drives the operator forms through their widgets and methods and checks what ends up in the
 * commessi table. com01 lists operators and changes or deletes them, and com01a inserts new ones.
 * A typical test adds rows with addOp, opens com01 with operators(), picks a name with choose and
 * calls the form's action, then reads the table with field and the recorded message from fx.
 * Answers to questions are set on fx.msgs() before the action that asks. The last test logs in and
 * reaches the forms from the main menu.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/PlatformMessages.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "app/company/Operators.h"
#include "app/company/com01.h"
#include "app/company/com01a.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/LoginData.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

// The indexes are positions shared with operatorRightFields and the forms' rights.checks. Rights
// not listed stay false because r is value-initialised.
OperatorRights rightsWith(std::initializer_list<int> on) {
  OperatorRights r{};
  for (int i : on) r[i] = true;
  return r;
}

class OperatorsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data = &fx.withDataDb();
    registerForms(fx.ctx());
  }

  // With an empty password the row is inserted directly and rights is ignored; otherwise
  // addOperator stores the operator, hashing at the minimal cost.
  void addOp(int code, const QString& name, const QString& password, const OperatorRights& rights = {}) {
    if (password.isEmpty()) {
      ASSERT_TRUE(data->exec("INSERT INTO commessi (codcommesso, dsccommesso, password) VALUES (?, ?, '')",
                             {code, name}));
      return;
    }
    ASSERT_TRUE(addOperator(*data, code, name, password, rights, PasswordCost::minimal()));
  }

  // Returns the open form or shows a new one. Call it again after a successful salva, as the tests
  // here do, rather than keeping the old pointer, because saving starts the form afresh.
  com01* operators() {
    auto* f = fx.ctx().forms().findAs<com01>("com01");
    return f ? f : static_cast<com01*>(fx.ctx().forms().show("com01"));
  }
  com01a* insertForm() { return fx.ctx().forms().findAs<com01a>("com01a"); }

  // A click on the operator in the list.
  void choose(com01* form, const QString& name) {
    // Calling setCurrentIndex from code does not emit the combo's activated signal, so
    // operatorChosen is called explicitly below. A name not in the list fails here and leaves the
    // form as it was.
    const int row = form->DBCombo1->findText(name);
    ASSERT_GE(row, 0) << name.toStdString();
    form->DBCombo1->setCurrentIndex(row);
    form->operatorChosen();
  }

  QString field(int code, const QString& name) {
    return data->scalar("SELECT " + name + " FROM commessi WHERE codcommesso = ?", {code}).toString();
  }
  int rows() { return data->scalar("SELECT COUNT(*) FROM commessi").toInt(); }

  test::AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(OperatorsTest, InsertFormProposesTheHighestCodePlusOne) {
  test::click(operators()->Command1);
  EXPECT_FALSE(fx.ctx().forms().isOpen("com01"));
  ASSERT_NE(insertForm(), nullptr);
  EXPECT_EQ(insertForm()->windowTitle(), "Inserimento  Operatori");
  EXPECT_EQ(insertForm()->newCode(), 1);
  test::click(insertForm()->Command6);
  EXPECT_TRUE(fx.ctx().forms().isOpen("com01"));  // the operators form comes back

  // Codes 1 and 4 leave 2 and 3 free, yet the proposal is 5: gaps are not filled. With no
  // operators, above, it starts at 1.
  addOp(1, "ROSSI", "uno");
  addOp(4, "VERDI", "quattro");
  test::click(operators()->Command1);
  EXPECT_EQ(insertForm()->newCode(), 5);
}

TEST_F(OperatorsTest, StoringHashesThePasswordAndWritesEveryBox) {
  operators()->inserisci();
  com01a* form = insertForm();
  form->descaw->setText("BIANCHI");
  form->passw->setText("segreto123");
  for (int i : {0, 7, 12}) form->rights.checks[i]->setChecked(true);  // Vendite, all rights, Contabilità Gen.
  ASSERT_TRUE(form->conferma());
  EXPECT_FALSE(fx.ctx().forms().isOpen("com01a"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("com01"));

  ASSERT_EQ(rows(), 1);
  const QString stored = field(1, "password");
  EXPECT_NE(stored, "segreto123");
  EXPECT_FALSE(stored.contains("segreto"));
  EXPECT_TRUE(verifyPassword(stored, "segreto123"));
  EXPECT_FALSE(verifyPassword(stored, "segreto12"));
  EXPECT_EQ(field(1, "dsccommesso"), "BIANCHI");
  const QStringList& names = operatorRightFields();
  // Reads each right by its own column, so a box stored in the wrong field shows up, and boxes
  // left unticked must hold No rather than stay empty.
  for (int i = 0; i < kOperatorRights; ++i) {
    const bool on = i == 0 || i == 7 || i == 12;
    EXPECT_EQ(field(1, names[i]), on ? "Si" : "No") << names[i].toStdString();
  }
}

TEST_F(OperatorsTest, InsertRefusalsKeepTheTypedValues) {
  struct Case {
    const char* name;
    const char* password;
    QString message;
    bool nameField;
  };
  const Case cases[] = {
      {"", "segreto", kMsgNewOperatorNameMissing, true},
      {"   ", "segreto", kMsgNewOperatorNameMissing, true},
      {"ROSSI", "", kMsgPasswordMissing, false},
      {"ROSSI", "   ", kMsgPasswordMissing, false},
  };
  operators()->inserisci();
  com01a* form = insertForm();
  // One form instance serves the four cases, so the yellow mark has to move: the field refused now
  // is yellow and the other is back at its rest colour.
  for (const Case& c : cases) {
    form->descaw->setText(c.name);
    form->passw->setText(c.password);
    form->rights.checks[2]->setChecked(true);
    EXPECT_FALSE(form->conferma()) << c.name << "/" << c.password;
    EXPECT_EQ(fx.msgs().lastText(), c.message);
    EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
    EXPECT_EQ(insertForm(), form);
    EXPECT_TRUE(fx.ctx().forms().isOpen("com01"));
    EXPECT_EQ(form->descaw->text(), c.name);
    EXPECT_TRUE(form->rights.checks[2]->isChecked());
    EXPECT_EQ(Form::fieldColour(c.nameField ? form->descaw : form->passw), Form::yellow());
    EXPECT_EQ(Form::fieldColour(c.nameField ? form->passw : form->descaw), form->restColour());
  }
  EXPECT_EQ(rows(), 0);
}

TEST_F(OperatorsTest, ChoosingShowsTheOperatorsOwnRightsAndSavingStoresEachBox) {
  addOp(1, "ANNA", "a", rightsWith({0}));
  addOp(2, "BRUNO", "b");
  com01* form = operators();
  EXPECT_EQ(form->DBCombo1->itemText(0), "ANNA");
  EXPECT_FALSE(form->passw->isVisibleTo(form));
  EXPECT_FALSE(form->npassw->isVisibleTo(form));

  choose(form, "ANNA");
  EXPECT_TRUE(form->rights.checks[0]->isChecked());
  EXPECT_EQ(form->pwdstato->text(), "Password impostata");
  choose(form, "BRUNO");
  EXPECT_FALSE(form->rights.checks[0]->isChecked());

  // A click in the combo's text reads the operator again: unsaved ticks are
  // asked about first; kept, they stay; let go, they go.
  choose(form, "ANNA");
  // Follow the tick through both answers. It is cleared without saving; No keeps it cleared, Yes
  // reads the stored right and ticks it again. The text ANN is back to ANNA after the first click
  // already, although the answer was No.
  form->rights.checks[0]->setChecked(false);
  form->DBCombo1->setEditText("ANN");
  fx.msgs().clear();
  fx.msgs().answer(MsgAnswer::No);
  QTest::mouseClick(form->DBCombo1->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(fx.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_FALSE(form->rights.checks[0]->isChecked());
  EXPECT_EQ(form->DBCombo1->currentText(), "ANNA");
  fx.msgs().answer(MsgAnswer::Yes);
  QTest::mouseClick(form->DBCombo1->lineEdit(), Qt::LeftButton);
  EXPECT_TRUE(form->rights.checks[0]->isChecked());
  EXPECT_EQ(form->DBCombo1->currentText(), "ANNA");

  // Each box reaches its own field.
  const QStringList& names = operatorRightFields();
  // One box at a time is ticked and saved, then the whole row is read: with two boxes swapped, a
  // round would find Si under another name. The previous round's tick is cleared too, which shows
  // that No is written over an earlier Si.
  for (int i = 0; i < kOperatorRights; ++i) {
    form = operators();
    choose(form, "BRUNO");
    for (int k = 0; k < kOperatorRights; ++k) form->rights.checks[k]->setChecked(k == i);
    form->salva();
    for (int k = 0; k < kOperatorRights; ++k)
      EXPECT_EQ(field(2, names[k]), k == i ? "Si" : "No") << "Check" << i + 1 << " " << names[k].toStdString();
  }
  EXPECT_EQ(operators()->DBCombo1->currentText(), "");  // the form starts afresh after a save
}

TEST_F(OperatorsTest, SavingWithoutAPasswordChangeKeepsThePasswordAndRenames) {
  addOp(1, "ANNA", "segreto");
  // The hash is salted, so hashing even the same password again would give another text. An equal
  // value after the save therefore means the field was left untouched.
  const QString hash = field(1, "password");
  com01* form = operators();
  choose(form, "ANNA");
  form->DBCombo1->setEditText("ANNA MARIA");
  form->salva();
  EXPECT_EQ(field(1, "dsccommesso"), "ANNA MARIA");
  EXPECT_EQ(field(1, "password"), hash);
  EXPECT_EQ(rows(), 1);

  // No operator chosen: a typed name is refused, and nothing is stored.
  form = operators();
  form->DBCombo1->setEditText("NUOVO");
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseOperatorFirst);
  // Still no operator chosen, but the empty name gives its own message: the name is tested before
  // the choice.
  form->DBCombo1->setEditText("");
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), kMsgOperatorNameMissing);
  EXPECT_EQ(Form::fieldColour(form->DBCombo1), Form::yellow());
  EXPECT_EQ(field(1, "dsccommesso"), "ANNA MARIA");
}

// The change runs in stages: cambiaPassword reveals passw, Return in it checks the old password,
// and npassw appears once that matches. salva then stores the new one. The wrong attempt must
// leave npassw hidden and the stored hash still valid for segreto123.
TEST_F(OperatorsTest, PasswordChangeNeedsTheOldPassword) {
  addOp(1, "ANNA", "segreto123");
  com01* form = operators();
  form->cambiaPassword();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseOperatorFirst);
  EXPECT_FALSE(form->passw->isVisibleTo(form));

  choose(form, "ANNA");
  form->cambiaPassword();
  EXPECT_TRUE(form->passw->isVisibleTo(form));
  form->passw->setText("sbagliata");
  form->pressKey(form->passw, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgWrongPassword);
  EXPECT_FALSE(form->npassw->isVisibleTo(form));

  // An old password typed without a new one is refused.
  form->salva();
  EXPECT_EQ(fx.msgs().lastText(), kMsgNewPasswordMissing);
  EXPECT_TRUE(verifyPassword(field(1, "password"), "segreto123"));

  form->passw->setText("segreto123XYZ");  // compared on its first 10 characters
  form->pressKey(form->passw, Qt::Key_Return);
  ASSERT_TRUE(form->npassw->isVisibleTo(form));
  EXPECT_EQ(Form::fieldColour(form->npassw), Form::yellow());
  form->npassw->setText("nuova");
  form->salva();
  const QString stored = field(1, "password");
  EXPECT_TRUE(verifyPassword(stored, "nuova"));
  EXPECT_FALSE(verifyPassword(stored, "segreto123"));
  EXPECT_NE(stored, "nuova");
}

// An empty stored password means none was set, so an empty or blank entry passes as the old one
// and npassw opens for a first password. This differs from verifyPassword, which
// passwords_test.cpp expects to refuse an empty stored value.
TEST_F(OperatorsTest, AnOperatorWithoutPasswordAcceptsAnEmptyOrBlankOldOne) {
  addOp(1, "ANNA", "");
  for (const char* old : {"", "   "}) {
    com01* form = operators();
    choose(form, "ANNA");
    EXPECT_EQ(form->pwdstato->text(), "Password non impostata");
    form->cambiaPassword();
    form->passw->setText(old);
    form->pressKey(form->passw, Qt::Key_Return);
    EXPECT_TRUE(form->npassw->isVisibleTo(form)) << '"' << old << '"';
    form->close();
  }
  EXPECT_TRUE(operatorPasswordMatches("", ""));
  EXPECT_FALSE(operatorPasswordMatches("", "x"));
}

TEST_F(OperatorsTest, DeletionAsksAndRespectsTheDueDates) {
  addOp(1, "ANNA", "a");
  addOp(2, "BRUNO", "b");
  com01* form = operators();
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseOperatorFirst);

  choose(form, "ANNA");
  // No leaves both rows and the choice as well: the next elimina works on ANNA without another
  // choose.
  fx.msgs().answer(MsgAnswer::No);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgConfirmOperatorDeletion);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(rows(), 2);

  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(form->DBCombo1->count(), 1);
  EXPECT_EQ(form->DBCombo1->currentText(), "");
  EXPECT_EQ(form->chosenCode(), 0);

  // Due dates written by an operator keep him.
  data->exec("CREATE TABLE IF NOT EXISTS scadenze (commesso INTEGER)");
  // The 2 is BRUNO's code, so his deletion is refused although the answer is Yes. The choice in
  // the combo is cleared all the same.
  ASSERT_TRUE(data->exec("INSERT INTO scadenze (commesso) VALUES (2)"));
  choose(form, "BRUNO");
  fx.msgs().answer(MsgAnswer::Yes);
  form->elimina();
  EXPECT_EQ(fx.msgs().lastText(), kMsgOperatorNotDeletable);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(form->DBCombo1->currentText(), "");
}

TEST_F(OperatorsTest, OperatorsFormLeavesTheLoginStateAlone) {
  addOp(1, "ANNA", "a", rightsWith({3}));
  // These values differ from the operator in the table, so a form that wrote its chosen operator
  // (code 1, ANNA) into the working state would be caught.
  fx.ws().codoper = 9;
  fx.ws().desoper = "ADMIN";
  fx.ws().dcomatt = "ADMIN";
  com01* form = operators();
  choose(form, "ANNA");
  form->salva();
  EXPECT_EQ(fx.ws().codoper, 9);
  EXPECT_EQ(fx.ws().desoper, "ADMIN");
  EXPECT_EQ(fx.ws().dcomatt.trimmed(), "ADMIN");
}

// The operators and company entries of the main menu, after a real log-in.
TEST(OperatorsMenuTest, OnlyTheAdministrativeUserOpensTheOperators) {
  test::AppFixture fx;
  fx.withDataDb().exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'ORVA SRL')");
  db::Database& client = fx.withClientDb();
  test::addOperator(client, 1, fx.ctx().settings().adminUser, "segreto");
  test::addOperator(client, 2, "ROSSI", "segreto");
  test::addCompany(client, 1, "ORVA SRL", "C:\\DATI\\dati.mdb");
  registerForms(fx.ctx());

  // ROSSI goes first and closeAll starts each round without forms, so a com01 found open comes
  // from the current click. The loop looks the administrator up as ADMIN, so it depends on
  // settings().adminUser holding that name.
  for (const char* who : {"ROSSI", "ADMIN"}) {
    fx.ctx().forms().closeAll();
    auto* login = static_cast<com02*>(fx.ctx().forms().show("com02"));
    const int op = login->DBCombo1->findText(who);
    ASSERT_GE(op, 0);
    login->DBCombo1->setCurrentIndex(op);
    login->operatorChosen(op);
    login->DBCombo2->setCurrentIndex(0);
    login->companyChosen(0);
    login->passw->setText("segreto");
    login->accedi();
    auto* menu = fx.ctx().forms().findAs<main>("main");
    ASSERT_NE(menu, nullptr);
    // The entries are enabled for both users: the right to open the operators is tested on the
    // click, which answers ROSSI with kMsgNotEnabled.
    EXPECT_TRUE(menu->entry("mnucomm")->isEnabled());
    EXPECT_TRUE(menu->entry("mnute")->isEnabled());
    EXPECT_TRUE(menu->toolbarButton("soc")->isEnabled());

    fx.msgs().clear();
    menu->entry("mnucomm")->trigger();
    const bool admin = QString(who) == "ADMIN";
    EXPECT_EQ(fx.ctx().forms().isOpen("com01"), admin) << who;
    if (!admin) EXPECT_EQ(fx.msgs().lastText(), kMsgNotEnabled);
    menu->toolbarButton("soc")->trigger();
    EXPECT_TRUE(fx.ctx().forms().isOpen("ute08"));
  }
}

}  // namespace
}  // namespace orva
