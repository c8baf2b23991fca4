#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "exchange/PrassiRecords.h"
#include "exchange/accountant/trxqem.h"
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
  // The demo installation has the folders every export and import uses.
  for (const char* folder : {"c:\\orva", "c:\\brix", "c:\\qem"})
    EXPECT_TRUE(QDir(fx.ctx().drives().toLocal(QString::fromLatin1(folder))).exists()) << folder;

  auto* ts = dynamic_cast<exchange::trxteamsystem*>(fx.ctx().forms().show(QStringLiteral("trxteamsystem")));
  ASSERT_TRUE(ts);
  ts->Command1->click();
  const QByteArray lines = fileBytes(fx.ctx().drives().toLocal(QStringLiteral("c:\\orva\\traf2000.txt")));
  // Six VAT registrations: the demo's three invoices, its credit note and
  // its two confirmed counter-invoices.
  EXPECT_EQ(lines.size(), 6 * 7001);
  // Each sales registration carries its invoice or credit-note number, not
  // only its kind.
  QStringList written, registered;
  for (int at = 0; at + 7001 <= lines.size(); at += 7001)
    if (lines.mid(at + 267, 3) == "001") written << QString::fromLatin1(lines.mid(at + 395, 5));
  db::Database* data = fx.ctx().dataDb();
  ASSERT_TRUE(data);
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT DISTINCT CAST(numdocumento AS TEXT) AS n FROM pnota "
                                                            "WHERE registro = 'RV' AND numdocumento IS NOT NULL"));
       !rs.eof(); rs.moveNext())
    registered << rs.text(QStringLiteral("n")).mid(3, 5).leftJustified(5, u' ');
  written.sort();
  registered.sort();
  EXPECT_EQ(written.size(), 4);
  EXPECT_EQ(written, registered);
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

  // The accountant file: the demo's sales, then its two purchase registrations.
  for (const char* kind : {"ven", "acq"}) {
    auto* form = dynamic_cast<exchange::trxqem*>(fx.ctx().forms().show(QStringLiteral("trxqem")));
    ASSERT_TRUE(form);
    form->findChild<QRadioButton*>(QString::fromLatin1(kind))->setChecked(true);
    form->data1w->setText(QStringLiteral("0101"));
    form->data2w->setText(QStringLiteral("31/12/%1").arg(fx.ws().annolav));
    fx.msgs().clear();
    form->Command1->click();
    EXPECT_TRUE(fx.msgs().shown().isEmpty()) << kind << " " << fx.msgs().lastText().toStdString();
    const QList<QByteArray> lines =
        fileBytes(fx.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"))).split('\n');
    ASSERT_GT(lines.size(), 4) << kind;
    EXPECT_EQ(lines[0].mid(130, 1), kind == QByteArrayView("ven") ? "1" : "2");
    if (kind == QByteArrayView("acq")) EXPECT_EQ(lines.size(), 1 + 2 * 3 + 1);  // two registrations
    form->close();
  }
}

}  // namespace
}  // namespace orva::test
