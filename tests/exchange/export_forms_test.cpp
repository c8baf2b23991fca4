#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exchange/ExchangeFixture.h"
#include "exchange/ExchangeMessages.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "platform/PlatformMessages.h"
#include "support/FileBytes.h"
#include "support/UserKeys.h"

namespace orva::exchange {
void registerExchangeForms(Context& ctx);
}

namespace orva::test {
namespace {

class ExportFormsTest : public ::testing::Test {
 protected:
  AppFixture fx;
  db::Database& data = fx.withDataDb();

  void SetUp() override {
    fx.ws().codsoc = 1;
    fx.ws().annolav = 2012;
    fx.ws().dessoc = "ORVA DEMO S.R.L.";
    exchange::registerExchangeForms(fx.ctx());
    addCustomer(data, 7, QStringLiteral("ROSSI"), QVariant());
    addSale(data, 1, 7, QStringLiteral("1234.5"), QStringLiteral("1011.89"), QStringLiteral("222.61"), 20,
            QStringLiteral("FA 00012"), QDate(2012, 3, 5));
    addSale(data, 2, 7, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("0"), 20,
            QStringLiteral("NC 00001"), QDate(2012, 3, 6));
  }
  template <class F>
  F* open(const char* name) {
    return dynamic_cast<F*>(fx.ctx().forms().show(QString::fromLatin1(name)));
  }
  static void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
  }
};

// A date is checked when its box is left or on Enter, never half-typed:
// "01/01/2012" typed key by key is no error at "01/0"; four digits are a
// day of the working year; a day that does not exist is said and keeps the
// box, and "Elabora" writes nothing.
TEST_F(ExportFormsTest, DatesAreCheckedOnEnterOrWhenTheBoxIsLeft) {
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  ASSERT_TRUE(f);
  QApplication::setActiveWindow(f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  f->data1w->setFocus();
  type(f->data1w, QStringLiteral("01/01/2012"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  QTest::keyClick(f->data1w, Qt::Key_Return);
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/01/2012"));
  EXPECT_TRUE(f->data2w->hasFocus());
  type(f->data2w, QStringLiteral("0103"));
  QTest::keyClick(f->data2w, Qt::Key_Return);
  EXPECT_EQ(f->data2w->text(), QStringLiteral("01/03/2012"));
  EXPECT_TRUE(f->Command1->hasFocus());
  EXPECT_TRUE(fx.msgs().shown().isEmpty());

  // No such day: said on Enter and on leaving the box, which keeps the focus.
  f->data2w->setFocus();
  type(f->data2w, QStringLiteral("3102"));
  QTest::keyClick(f->data2w, Qt::Key_Return);
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(f->data2w->hasFocus());
  fx.msgs().clear();
  QTest::keyClick(f->data2w, Qt::Key_Backtab);
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_TRUE(f->data2w->hasFocus());
  EXPECT_EQ(f->data2w->text(), QStringLiteral("3102"));
  // Elabora refuses the box that is no date and writes nothing.
  fx.msgs().clear();
  test::click(f->Command1);
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  EXPECT_FALSE(QFile::exists(fx.root() + QStringLiteral("/orva/traf2000.txt")));
  EXPECT_TRUE(f->Command1->isVisible());
}

TEST_F(ExportFormsTest, TeamSystemWritesThroughTheDriveMapAndShowsTheTotal) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  EXPECT_EQ(f->Label4->text(), QStringLiteral("ORVA DEMO S.R.L."));
  f->data1w->clear();  // empty bounds: every registration
  f->data2w->clear();
  test::click(f->Command1);
  EXPECT_EQ(fileBytes(fx.root() + QStringLiteral("/orva/traf2000.txt")).size(), 2 * 7001);
  EXPECT_EQ(f->importow->text(), QStringLiteral("2.489,00"));
  EXPECT_FALSE(f->Label1->isHidden());
  EXPECT_TRUE(f->Command1->isHidden());
}

// A range with nothing in it is said, and leaves the total and the files
// as they were; the next run makes the missing folder of its file.
TEST_F(ExportFormsTest, ARunWithNothingToExportSaysSoAndLeavesTheTotal) {
  for (const char* name : {"trxteamsystem", "trxprassi"}) {
    SCOPED_TRACE(name);
    auto* f = dynamic_cast<exchange::DateRangeExportForm*>(fx.ctx().forms().show(QString::fromLatin1(name)));
    ASSERT_TRUE(f);
    f->importow->setText(QStringLiteral("12,00"));
    type(f->data1w, QStringLiteral("01/01/2011"));
    type(f->data2w, QStringLiteral("31/12/2011"));
    fx.msgs().clear();
    test::click(f->Command1);
    EXPECT_EQ(fx.msgs().lastText(), exchange::kMsgExportNothing);
    EXPECT_EQ(f->importow->text(), QStringLiteral("12,00"));
    EXPECT_TRUE(f->Label1->isHidden());
    EXPECT_FALSE(f->Command1->isHidden());
    EXPECT_FALSE(QDir(fx.root() + QStringLiteral("/orva")).exists());
    f->close();
  }
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  fx.msgs().clear();
  test::click(f->Command1);
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_EQ(fileBytes(fx.root() + QStringLiteral("/orva/traf2000.txt")).size(), 2 * 7001);
}

TEST_F(ExportFormsTest, PrassiKindsSetTheSeriesAndTheProtocolStart) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  auto* f = open<exchange::trxprassi>("trxprassi");
  ASSERT_TRUE(f);
  EXPECT_TRUE(f->ven->isChecked());
  EXPECT_EQ(f->primow->text(), QStringLiteral("0"));  // no parameters row 01A
  EXPECT_FALSE(f->primow->isEnabled());
  f->sir->setChecked(true);
  EXPECT_TRUE(f->primow->isEnabled());
  type(f->primow, QStringLiteral("25"));
  f->nor->setChecked(true);
  EXPECT_FALSE(f->primow->isEnabled());
  f->noc->setChecked(true);
  test::click(f->Command1);
  EXPECT_EQ(fx.ws().numsel.str(), QStringLiteral("NC"));
  EXPECT_EQ(fx.ws().clisel, 7);
  // The archive C:\DATI\dati.mdb: the transfer file goes where its path is cut before DATI.
  const QByteArray transfer = fileBytes(fx.root() + QStringLiteral("/trasfer"));
  ASSERT_EQ(transfer.size(), 256 * 6);
  EXPECT_EQ(transfer.mid(256 * 2, 8), "Z1000025");  // numbered from the 25 left in the box
  EXPECT_EQ(f->importow->text(), QStringLiteral("10,00"));
  EXPECT_EQ(fileBytes(fx.root() + QStringLiteral("/orva/appoggio")).size(), 258 * 6);
}

TEST_F(ExportFormsTest, PrassiWithItsParametersRowStartsEmpty) {
  ASSERT_TRUE(data.exec(QStringLiteral("INSERT INTO parametri (tipo) VALUES ('01A')")));
  auto* f = open<exchange::trxprassi>("trxprassi");
  EXPECT_EQ(f->primow->text(), QString());
}

}  // namespace
}  // namespace orva::test
