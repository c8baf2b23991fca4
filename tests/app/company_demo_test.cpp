/*
 * Drives the company and operators forms on the demo installation, starting from the main menu
 * that the demo log-in hands back. One test goes from the company list into the settings, confirms
 * a change and checks both the archive row and the fixed-width text file. The other inserts an
 * operator and looks for the name in the operators list.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/company/com01.h"
#include "app/company/com01a.h"
#include "app/company/ute07.h"
#include "app/company/ute08.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva {
namespace {

// The company and operators forms on the demo installation, reached from
// the main menu after the demo operator's log-in.
class CompanyDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    // A fatal failure here keeps the test body from running, so the tests use menu without a null
    // check of their own.
    menu = test::logInToDemo(fx, &error);
    ASSERT_NE(menu, nullptr) << qPrintable(error);
  }

  test::AppFixture fx;
  main* menu = nullptr;
};

TEST_F(CompanyDemoTest, TheDemoCompanyIsListedEditedAndRecorded) {
  menu->toolbarButton("soc")->trigger();
  auto* list = fx.ctx().forms().findAs<ute08>("ute08");
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  EXPECT_EQ(list->flex1->model()->index(0, ute08::ColName).data().toString(), "ORVA DEMO S.R.L.");

  test::click(list->Command4);
  auto* settings = fx.ctx().forms().findAs<ute07>("ute07");
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->desutew->text(), "ORVA DEMO S.R.L.");
  EXPECT_EQ(settings->ccw->text(), "C:\\DATI\\PDF");
  EXPECT_EQ(settings->DBCombo2->currentText(), "2012");
  settings->tel2w->setText("02 7654321");
  ASSERT_TRUE(settings->conferma());

  db::Database* data = fx.ctx().dataDb();
  EXPECT_EQ(data->scalar("SELECT telefono2 FROM utenti WHERE codutente = 1").toString(), "02 7654321");
  QFile file(fx.root() + "/ovdati.txt");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // The 32 bytes from offset 130 are the name padded to 30 (16 characters and 14 blanks), then the
  // code left-aligned in two.
  EXPECT_EQ(bytes.mid(130, 32), QByteArray("ORVA DEMO S.R.L.") + QByteArray(14, ' ') + "1 ");
  EXPECT_FALSE(fx.ctx().forms().isOpen("ute08"));
}

TEST_F(CompanyDemoTest, TheDemoOperatorKeepsTheOperators) {
  ASSERT_TRUE(menu->entry("mnucomm")->isEnabled());
  menu->entry("mnucomm")->trigger();
  auto* operators = fx.ctx().forms().findAs<com01>("com01");
  ASSERT_NE(operators, nullptr);
  test::click(operators->Command1);
  auto* insert = fx.ctx().forms().findAs<com01a>("com01a");
  ASSERT_NE(insert, nullptr);
  insert->descaw->setText("CASSA 1");
  insert->passw->setText("cassa");
  ASSERT_TRUE(insert->conferma());
  // Found again by name, so the check reads the com01 that is open after the insertion.
  operators = fx.ctx().forms().findAs<com01>("com01");
  ASSERT_NE(operators, nullptr);
  EXPECT_EQ(operators->DBCombo1->findText("CASSA 1"), 0);
}

}  // namespace
}  // namespace orva
