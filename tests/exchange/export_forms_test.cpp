#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "exchange/ExchangeFixture.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "platform/PlatformMessages.h"
#include "support/FileBytes.h"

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

// Four digits are a day of the working year; a day the check refuses keeps
// what was typed, never a date another box left.
TEST_F(ExportFormsTest, FourDigitDatesCompleteOrStayAsTyped) {
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  ASSERT_TRUE(f);
  type(f->data1w, QStringLiteral("0103"));
  EXPECT_EQ(f->data1w->text(), QStringLiteral("01/03/2012"));
  type(f->data2w, QStringLiteral("3102"));
  EXPECT_EQ(f->data2w->text(), QStringLiteral("3102"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgBadDate);
  // Elabora refuses the box that is no date and writes nothing.
  f->Command1->click();
  EXPECT_FALSE(QFile::exists(fx.root() + QStringLiteral("/orva/traf2000.txt")));
  EXPECT_TRUE(f->Command1->isVisible());
}

TEST_F(ExportFormsTest, TeamSystemWritesThroughTheDriveMapAndShowsTheTotal) {
  QDir().mkpath(fx.root() + QStringLiteral("/orva"));
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  EXPECT_EQ(f->Label4->text(), QStringLiteral("ORVA DEMO S.R.L."));
  f->data1w->clear();  // empty bounds: every registration
  f->data2w->clear();
  f->Command1->click();
  EXPECT_EQ(fileBytes(fx.root() + QStringLiteral("/orva/traf2000.txt")).size(), 2 * 7001);
  EXPECT_EQ(f->importow->text(), QStringLiteral("2.489,00"));
  EXPECT_FALSE(f->Label1->isHidden());
  EXPECT_TRUE(f->Command1->isHidden());
}

TEST_F(ExportFormsTest, AMissingFolderIsSaidAndTheFileIsNotPrepared) {
  auto* f = open<exchange::trxteamsystem>("trxteamsystem");
  f->Command1->click();
  EXPECT_TRUE(fx.msgs().lastText().contains(QStringLiteral("traf2000.txt"))) << fx.msgs().lastText().toStdString();
  EXPECT_TRUE(f->Label1->isHidden());
  EXPECT_FALSE(f->Command1->isHidden());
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
  f->Command1->click();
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
