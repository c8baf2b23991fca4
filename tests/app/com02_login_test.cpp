#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include "app/FormCatalog.h"
#include "app/Login.h"
#include "app/MainMenuEntries.h"
#include "app/forms/com02.h"
#include "app/forms/main.h"
#include "platform/db/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/LastWindowQuit.h"
#include "platform/forms/MessageService.h"
#include <QPushButton>
#include "support/AppFixture.h"
#include "support/LoginData.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

class LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.withDataDb().exec("INSERT INTO utenti (codutente, dscutente) VALUES (1, 'ORVA SRL')");
    db::Database& client = fx.withClientDb();
    test::addOperator(client, 1, "ROSSI", "segreto123");
    test::addOperator(client, 2, "VERDI", "");
    test::addCompany(client, 1, "ORVA SRL", "C:\\DATI\\dati.mdb");
    test::addCompany(client, 2, "SECONDA SRL", "C:\\ARCHIVI\\ditta.mdb");
    test::addYear(client, 2011);
    test::addYear(client, 2012);
    fx.ws().pathdati = FixedText<128>();  // as at program start
    registerForms(fx.ctx());
    login = fx.ctx().forms().findAs<com02>("com02");
    if (!login) login = static_cast<com02*>(fx.ctx().forms().show("com02"));
  }

  void choose(QComboBox* box, const QString& text) {
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->setCurrentIndex(row);
    if (box == login->DBCombo1) login->operatorChosen(row);
    else login->companyChosen(row);
  }

  // ROSSI logs in to ORVA SRL with the year the list shows.
  void logInWithYearShown() {
    choose(login->DBCombo1, "ROSSI");
    choose(login->DBCombo2, "ORVA SRL");
    QTest::keyClicks(login->passw, QStringLiteral("segreto123"));
    login->accedi();
  }

  int inizioRows() {
    return fx.withClientDb().scalar("SELECT COUNT(*) FROM inizio").toInt();
  }

  test::AppFixture fx;
  com02* login = nullptr;
};

TEST_F(LoginTest, ListsComeFromClientDatabaseAndYearIsToday) {
  EXPECT_EQ(login->DBCombo1->count(), 2);
  EXPECT_EQ(login->DBCombo1->itemText(0), "ROSSI");
  EXPECT_EQ(login->DBCombo2->count(), 2);
  EXPECT_EQ(login->DBCombo3->currentText(), "2012");
  EXPECT_EQ(login->windowTitle(), "Gestione Operatori");
}

// The year shown is the list's own row: Up and Down step to the years
// beside it, and the year chosen by keys is the one logged in with.
TEST_F(LoginTest, TheYearListStepsFromTheCurrentYearWithTheArrowKeys) {
  test::addYear(fx.withClientDb(), 2013);
  fx.ctx().forms().close("com02");
  login = static_cast<com02*>(fx.ctx().forms().show("com02"));
  ASSERT_TRUE(login);
  ASSERT_EQ(login->DBCombo3->count(), 3);
  EXPECT_EQ(login->DBCombo3->currentText(), "2012");
  QTest::keyClick(login->DBCombo3, Qt::Key_Down);
  EXPECT_EQ(login->DBCombo3->currentText(), "2013");
  QTest::keyClick(login->DBCombo3, Qt::Key_Up);
  QTest::keyClick(login->DBCombo3, Qt::Key_Up);
  EXPECT_EQ(login->DBCombo3->currentText(), "2011");

  logInWithYearShown();
  EXPECT_EQ(fx.ws().annolav, 2011);
}

// A current year that the list lacks is still shown, and typed years count.
TEST_F(LoginTest, AYearTheListLacksIsShownAndATypedYearIsTheOneLoggedIn) {
  fx.clock().set(QDateTime(QDate(2026, 12, 19), QTime(9, 0)));
  fx.ctx().forms().close("com02");
  login = static_cast<com02*>(fx.ctx().forms().show("com02"));
  ASSERT_TRUE(login);
  EXPECT_EQ(login->DBCombo3->currentText(), "2026");
  login->DBCombo3->lineEdit()->selectAll();
  QTest::keyClicks(login->DBCombo3->lineEdit(), QStringLiteral("2011"));
  QTest::keyClick(login->DBCombo3->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(login->DBCombo3->currentText(), "2011");
  logInWithYearShown();
  EXPECT_EQ(fx.ws().annolav, 2011);
}

TEST_F(LoginTest, RefusalsKeepTheFormAndOpenNothing) {
  login->accedi();
  EXPECT_EQ(fx.msgs().lastText(), kMsgChooseOperator);
  EXPECT_EQ(fx.msgs().shown().last().icon, MsgIcon::Critical);

  choose(login->DBCombo1, "ROSSI");
  login->passw->setText("sbagliata");
  login->accedi();
  EXPECT_EQ(fx.msgs().lastText(), kMsgWrongPassword);

  login->passw->clear();
  login->accedi();
  EXPECT_EQ(fx.msgs().lastText(), kMsgEmptyPassword);

  // An operator without a password never logs in, whatever is typed.
  choose(login->DBCombo1, "VERDI");
  for (const char* typed : {"", " ", "segreto123"}) {
    login->passw->setText(typed);
    login->accedi();
    EXPECT_FALSE(fx.ctx().forms().isOpen("main")) << typed;
  }
  EXPECT_EQ(inizioRows(), 0);
}

TEST_F(LoginTest, AccediRecordsLoginAndOpensMainMenu) {
  choose(login->DBCombo1, "ROSSI");
  choose(login->DBCombo2, "ORVA SRL");
  login->DBCombo3->setEditText("2011");
  login->passw->setText("segreto123XYZ");  // the first 10 characters count
  login->accedi();

  ASSERT_TRUE(fx.ctx().forms().isOpen("main"));
  EXPECT_EQ(fx.ws().codoper, 1);
  EXPECT_EQ(fx.ws().codsoc, 1);
  EXPECT_EQ(fx.ws().pathdati.trimmed(), "C:\\DATI\\dati.mdb");
  EXPECT_EQ(fx.ws().annolav, 2011);
  EXPECT_EQ(fx.ws().dcomatt.trimmed(), "ROSSI");
  auto rs = db::Recordset::query(fx.withClientDb(), "SELECT * FROM inizio");
  ASSERT_FALSE(rs.eof());
  EXPECT_EQ(rs.number("codope"), 1);
  EXPECT_EQ(rs.number("codute"), 1);
  EXPECT_EQ(rs.number("annox"), 2011);
  EXPECT_EQ(rs.number("annoy"), 2011);
  EXPECT_EQ(rs.text("desute").trimmed(), "ORVA SRL");

  auto* menu = fx.ctx().forms().findAs<main>("main");
  EXPECT_TRUE(menu->windowTitle().startsWith("ORVA - Gestionale  1  ORVA SRL"));
  EXPECT_TRUE(menu->windowTitle().endsWith("  2011"));
}

TEST_F(LoginTest, LeavingTheMainMenuAsksForThePasswordAgain) {
  choose(login->DBCombo1, "ROSSI");
  choose(login->DBCombo2, "ORVA SRL");
  login->passw->setText("segreto123");
  login->accedi();
  auto* menu = fx.ctx().forms().findAs<main>("main");
  ASSERT_TRUE(menu);
  ASSERT_TRUE(runToolbarKey(fx.ctx(), "usci") == false);  // "Uscita" closes the menu
  menu->close();
  EXPECT_FALSE(fx.ctx().forms().isOpen("main"));
  EXPECT_TRUE(login->passw->text().isEmpty());
  login->accedi();
  EXPECT_FALSE(fx.ctx().forms().isOpen("main"));
}

TEST_F(LoginTest, SameOperatorAndCompanyEditOneRowAnotherCompanyAddsOne) {
  choose(login->DBCombo1, "ROSSI");
  choose(login->DBCombo2, "ORVA SRL");
  login->passw->setText("segreto123");
  login->accedi();
  fx.ctx().forms().close("main");
  login->DBCombo3->setEditText("2012");
  login->passw->setText("segreto123");  // leaving the menu forgot it
  login->accedi();
  EXPECT_EQ(inizioRows(), 1);
  EXPECT_EQ(fx.withClientDb().scalar("SELECT annox FROM inizio").toInt(), 2012);

  fx.ctx().forms().close("main");
  choose(login->DBCombo2, "SECONDA SRL");
  login->passw->setText("segreto123");
  login->accedi();
  EXPECT_EQ(inizioRows(), 2);
}

TEST_F(LoginTest, EnterInPasswordLogsIn) {
  choose(login->DBCombo1, "ROSSI");
  choose(login->DBCombo2, "ORVA SRL");
  login->passw->setText("segreto123");
  login->pressKey(login->passw, Qt::Key_Return);
  EXPECT_TRUE(fx.ctx().forms().isOpen("main"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("com02"));
}

// A name typed into the operator or company list and confirmed with Return
// is no new operator or company: the lists stay as the archive has them
// and nothing is chosen from the typed text.
TEST_F(LoginTest, ANameTypedIntoAListIsNoNewOperatorOrCompany) {
  for (QComboBox* box : {login->DBCombo1, login->DBCombo2}) {
    const int rows = box->count();
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, QStringLiteral("ORVA SRL DUE"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->count(), rows) << box->objectName().toStdString();
    EXPECT_EQ(box->findText(QStringLiteral("ORVA SRL DUE")), -1);
  }
  EXPECT_EQ(fx.ws().codsoc, 0);
  EXPECT_EQ(fx.ws().codoper, 0);
  EXPECT_TRUE(fx.ws().dessoc.trimmed().isEmpty());
}

TEST_F(LoginTest, NoCompanyOpensMenuAndArchiveSelection) {
  choose(login->DBCombo1, "ROSSI");
  login->passw->setText("segreto123");
  login->accedi();
  ASSERT_TRUE(fx.ctx().forms().isOpen("main"));
  QCoreApplication::processEvents();
  EXPECT_TRUE(fx.ctx().forms().isOpen("arc01"));
  EXPECT_EQ(fx.ws().codsoc, 0);
  EXPECT_EQ(fx.withClientDb().scalar("SELECT codute FROM inizio").toInt(), 0);
}

TEST_F(LoginTest, ClosingLoginClosesMainMenu) {
  choose(login->DBCombo1, "ROSSI");
  choose(login->DBCombo2, "ORVA SRL");
  login->passw->setText("segreto123");
  login->accedi();
  ASSERT_TRUE(fx.ctx().forms().isOpen("main"));
  login->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(fx.ctx().forms().isOpen("main"));
  EXPECT_FALSE(fx.ctx().forms().isOpen("com02"));
}

// A form opened from the menu, holding unsaved work when `unsaved`: its
// closing asks whether to leave it, as the entry forms ask.
class UnsavedWorkForm : public Form {
 public:
  UnsavedWorkForm(Context& ctx, bool* unsaved) : Form(ctx, QStringLiteral("ddc02")), ctx_(ctx), unsaved_(unsaved) {}

 protected:
  bool queryClose() override { return !*unsaved_ || ctx_.messages().ask(QStringLiteral("Uscire senza salvare?")); }

 private:
  Context& ctx_;
  bool* unsaved_;
};

// "Esci" in the menu brings the log-in back with the form opened from the
// menu still there; "Uscita" in the log-in then closes that form too and
// the run ends. A form whose unsaved work the user keeps stays, with the
// log-in, and the run goes on until the log-in is left again.
TEST_F(LoginTest, LeavingTheLogInClosesEveryFormAndEndsTheRun) {
  struct Case {
    const char* what;
    bool unsaved;
    MsgAnswer answer;
    bool ends;
  };
  const Case cases[] = {
      {"nothing unsaved", false, MsgAnswer::Yes, true},
      {"unsaved work left", true, MsgAnswer::Yes, true},
      {"unsaved work kept", true, MsgAnswer::No, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bool unsaved = c.unsaved;
    fx.ctx().forms().registerForm("ddc02", [this, &unsaved] { return new UnsavedWorkForm(fx.ctx(), &unsaved); });
    if (!fx.ctx().forms().isOpen("com02")) login = static_cast<com02*>(fx.ctx().forms().show("com02"));
    ASSERT_NE(login, nullptr);
    choose(login->DBCombo1, "ROSSI");
    choose(login->DBCombo2, "ORVA SRL");
    login->passw->setText("segreto123");
    login->accedi();
    ASSERT_TRUE(fx.ctx().forms().isOpen("main"));
    ASSERT_NE(fx.ctx().forms().show("ddc02"), nullptr);
    int ends = 0;
    const LastWindowQuit lastWindow([&ends] { ++ends; });

    EXPECT_FALSE(runMenuEntry(fx.ctx(), "mnuesci"));  // "Esci" closes the menu
    fx.ctx().forms().close("main");
    QCoreApplication::processEvents();
    EXPECT_TRUE(fx.ctx().forms().isOpen("com02"));
    EXPECT_TRUE(fx.ctx().forms().isOpen("ddc02"));
    EXPECT_EQ(ends, 0);

    fx.msgs().clear();
    fx.msgs().answer(c.answer);
    test::click(login->Command1);
    QCoreApplication::processEvents();
    EXPECT_EQ(fx.msgs().texts().size(), c.unsaved ? 1 : 0);
    EXPECT_EQ(fx.ctx().forms().isOpen("ddc02"), !c.ends);
    EXPECT_EQ(fx.ctx().forms().isOpen("com02"), !c.ends);
    EXPECT_FALSE(fx.ctx().forms().isOpen("main"));
    EXPECT_EQ(ends, c.ends ? 1 : 0);

    // Saved meanwhile: the log-in's next "Uscita" ends the run.
    unsaved = false;
    if (!c.ends) {
      test::click(login->Command1);
      QCoreApplication::processEvents();
      EXPECT_FALSE(fx.ctx().forms().isOpen("ddc02"));
      EXPECT_FALSE(fx.ctx().forms().isOpen("com02"));
      EXPECT_EQ(ends, 1);
    }
    login = nullptr;
  }
}

}  // namespace
}  // namespace orva
