#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QRadioButton>

#include "app/Context.h"
#include "exchange/PrassiRecords.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/FileBytes.h"

namespace orva::test {
namespace {

// The demo installation's first note goes through both exports from the
// menu's forms: its sales, purchases and collections each give their records.
TEST(DemoExports, TheDemoFirstNoteExportsToBothPackages) {
  AppFixture fx;
  QString error;
  ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
  QDir().mkpath(fx.ctx().drives().toLocal(QStringLiteral("c:\\orva")));

  auto* ts = dynamic_cast<exchange::trxteamsystem*>(fx.ctx().forms().show(QStringLiteral("trxteamsystem")));
  ASSERT_TRUE(ts);
  ts->Command1->click();
  const QByteArray lines = fileBytes(fx.ctx().drives().toLocal(QStringLiteral("c:\\orva\\traf2000.txt")));
  // Six VAT registrations: the demo's three invoices, its credit note and
  // its two confirmed counter-invoices.
  EXPECT_EQ(lines.size(), 6 * 7001);
  ts->close();

  struct Case {
    const char* option;
    int z1, u1;
  };
  // The demo has no deferred invoice: that run writes its head record alone.
  for (const Case& c : {Case{"ven", 14, 4}, Case{"noc", 3, 1}, Case{"dif", 0, 0}, Case{"acq", 6, 2},
                        Case{"F_pnota", 2, 0}}) {
    auto* form = dynamic_cast<exchange::trxprassi*>(fx.ctx().forms().show(QStringLiteral("trxprassi")));
    ASSERT_TRUE(form);
    form->findChild<QRadioButton*>(QString::fromLatin1(c.option))->setChecked(true);
    form->Command1->click();
    const QByteArray transfer = fileBytes(fx.ctx().drives().toLocal(
        exchange::prassiTransferPath(fx.ws().pathdati.trimmed())));
    ASSERT_FALSE(transfer.isEmpty()) << c.option << " " << fx.msgs().lastText().toStdString();
    EXPECT_EQ(transfer.mid(53, 12), QByteArray::number(c.z1).rightJustified(6, '0') +
                                        QByteArray::number(c.u1).rightJustified(6, '0'))
        << c.option;
    form->close();
  }
}

}  // namespace
}  // namespace orva::test
