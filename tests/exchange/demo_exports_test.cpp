/*
 * Logs in to the demo installation and runs its exports through the same forms a user opens, then
 * reads the written files back at fixed offsets. The first test goes through three forms in turn
 * and checks record counts and a few key fields against what the demo holds. The second first
 * invoices the demo's delivery notes, then compares the document numbers in the accountant file
 * with the invoice table, in order. Files are found by their Windows paths, which the session's
 * drives turn into local ones.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documents/Numbering.h"
#include "sales/deferred/DeferredRun.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "exchange/PrassiRecords.h"
#include "exchange/accountant/trxqem.h"
#include "exchange/forms/trxprassi.h"
#include "exchange/forms/trxteamsystem.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/FileBytes.h"
#include "support/UserKeys.h"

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

  // show() gives back a general form; the cast checks that the name opened the right one and gives
  // access to its button.
  auto* ts = dynamic_cast<exchange::trxteamsystem*>(fx.ctx().forms().show(QStringLiteral("trxteamsystem")));
  ASSERT_TRUE(ts);
  test::click(ts->Command1);
  const QByteArray lines = fileBytes(fx.ctx().drives().toLocal(QStringLiteral("c:\\orva\\traf2000.txt")));
  // Six VAT registrations: the demo's three invoices, its credit note and
  // its two confirmed counter-invoices.
  EXPECT_EQ(lines.size(), 6 * 7001);
  // Each sales registration carries its invoice or credit-note number, not
  // only its kind.
  QStringList written, registered;
  // Registrations follow each other every 7001 bytes. "001" at offset 267 picks out the sales
  // ones, and the five characters at 395 are the document number compared below.
  for (int at = 0; at + 7001 <= lines.size(); at += 7001)
    if (lines.mid(at + 267, 3) == "001") written << QString::fromLatin1(lines.mid(at + 395, 5));
  db::Database* data = fx.ctx().dataDb();
  ASSERT_TRUE(data);
  // DISTINCT because a document can have several rows in pnota and must count once. mid(3, 5)
  // skips the first three characters of the stored number, and the padding brings short ones to
  // the width of the field in the file.
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT DISTINCT CAST(numdocumento AS TEXT) AS n FROM pnota "
                                                            "WHERE registro = 'RV' AND numdocumento IS NOT NULL"));
       !rs.eof(); rs.moveNext())
    registered << rs.text(QStringLiteral("n")).mid(3, 5).leftJustified(5, u' ');
  // The query sets no order, so both lists are sorted before they are compared.
  written.sort();
  registered.sort();
  // Three invoices and one credit note; the two counter-invoices are not sales. Without this count
  // two empty lists would agree as well.
  EXPECT_EQ(written.size(), 4);
  EXPECT_EQ(written, registered);
  ts->close();

  // The option is the object name of the radio button to choose. The two numbers are compared with
  // two adjoining six-digit fields at offset 53 of the file, so "ven" must read 000014000004.
  struct Case {
    const char* option;
    int z1, u1;
  };
  // The demo has no deferred invoice: that run writes its head record alone.
  for (const Case& c : {Case{"ven", 14, 4}, Case{"noc", 3, 1}, Case{"dif", 0, 0}, Case{"acq", 6, 2},
                        Case{"F_pnota", 2, 0}}) {
    // The form is opened anew in each round, since the round before closed it.
    auto* form = dynamic_cast<exchange::trxprassi*>(fx.ctx().forms().show(QStringLiteral("trxprassi")));
    ASSERT_TRUE(form);
    form->findChild<QRadioButton*>(QString::fromLatin1(c.option))->setChecked(true);
    test::click(form->Command1);
    // The place of the file follows from the session's data folder, so it is worked out and not
    // written here. An empty result shows the last message the form gave.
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
    // The first date is typed without separators and without a year, the second in full; together
    // they must cover the working year.
    form->data1w->setText(QStringLiteral("0101"));
    form->data2w->setText(QStringLiteral("31/12/%1").arg(fx.ws().annolav));
    // Messages from earlier exports would otherwise make the check after the click fail.
    fx.msgs().clear();
    test::click(form->Command1);
    EXPECT_TRUE(fx.msgs().shown().isEmpty()) << kind << " " << fx.msgs().lastText().toStdString();
    const QList<QByteArray> lines =
        fileBytes(fx.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"))).split('\n');
    ASSERT_GT(lines.size(), 4) << kind;
    // The character at offset 130 of the first record tells sales, "1", from purchases, "2".
    EXPECT_EQ(lines[0].mid(130, 1), kind == QByteArrayView("ven") ? "1" : "2");
    // One head record, three records for each of the two registrations, and the empty piece after
    // the last newline: 8.
    if (kind == QByteArrayView("acq")) EXPECT_EQ(lines.size(), 1 + 2 * 3 + 1);  // two registrations
    form->close();
  }
}

// A newcomer invoices the demo's delivery notes and exports the year's
// sales to the accountant keeping the documents' numbers: every document
// carries its protocol, the letter of its kind after its number.
TEST(DemoExports, TheAccountantFileOfTheDemosSalesNumbersEveryDocument) {
  AppFixture fx;
  QString error;
  ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
  db::Database* data = fx.ctx().dataDb();
  ASSERT_TRUE(data);
  const int year = fx.ws().annolav;
  // The series comes from the document type in the archive, so the new invoices are numbered in
  // the series the demo uses for deferred ones.
  const std::optional<app::DocumentType> deferred = app::readDocumentType(*data, app::doccode::kFattDiff);
  ASSERT_TRUE(deferred);
  sales::DeferredRunRequest r;
  r.selection.company = fx.ws().codsoc;
  r.selection.byCustomer = true;
  // The date lies in the working year, inside the range exported below.
  r.invoiceDate = QDate(year, 3, 10);
  r.year = year;
  r.series = deferred->series.toString().trimmed();
  // The next free number of that company, series and year; 0 when none can be proposed.
  r.firstNumber = documents::Numbering(*data).proposeNext({fx.ws().codsoc, r.series, year}).value_or(0);
  r.documentType = app::doccode::kFattDiff;
  r.stampDutyCode = QStringLiteral("15");
  const sales::DeferredRunResult run = sales::runDeferredInvoicing(*data, r);
  ASSERT_TRUE(run.written()) << sales::deferredRunRefusal(run).toStdString();
  // With no invoice written, the letter D would never be put to the test.
  ASSERT_GT(run.invoices, 0);

  auto* form = dynamic_cast<exchange::trxqem*>(fx.ctx().forms().show(QStringLiteral("trxqem")));
  ASSERT_TRUE(form);
  form->findChild<QRadioButton*>(QStringLiteral("ven"))->setChecked(true);
  form->data1w->setText(QStringLiteral("0101"));
  form->data2w->setText(QStringLiteral("31/12/%1").arg(year));
  test::click(form->Command1);
  const QList<QByteArray> lines = fileBytes(fx.ctx().drives().toLocal(QStringLiteral("C:\\orva\\ft.da"))).split('\n');
  QStringList protocols, expected;
  // The size is checked first because the kind is read at index 23. A document's line has F or C
  // there; lines that begin with AAAAAA or with asterisks are left out. The protocol is the first
  // six characters.
  for (const QByteArray& line : lines)
    if (line.size() > 24 && (line[23] == 'F' || line[23] == 'C') && !line.startsWith("AAAAAA") &&
        !line.startsWith("******"))
      protocols << QString::fromLatin1(line.left(6));
  // The lists are compared unsorted, so this order is also the order the file must keep: by date,
  // then by number.
  for (auto rs = db::Recordset::query(*data, QStringLiteral("SELECT numero, tipodoc FROM fatte WHERE anno = ? "
                                                            "ORDER BY dataor, numero"),
                                      {year});
       !rs.eof(); rs.moveNext()) {
    const QString type = rs.text(QStringLiteral("tipodoc")).trimmed();
    const QChar letter = type == app::doccode::kNcredCli ? u'N' : type == app::doccode::kFattDiff ? u'D' : u'I';
    // The number is set right in four places between A and the letter, so an immediate invoice 7
    // gives "A   7I", six characters like the piece read from the file.
    expected << u'A' + QString::number(rs.number(QStringLiteral("numero"))).rightJustified(4, u' ') + letter;
  }
  EXPECT_EQ(protocols, expected);
  // The demo's own four sales documents and those the run has just added.
  EXPECT_EQ(protocols.size(), 4 + run.invoices);
}

}  // namespace
}  // namespace orva::test
