/*
 * Checks label printing from the target setting down to the bytes that leave the program. The
 * LabelPrinter tests send lines to plain files and to an lp script in a temporary folder, then
 * compare what arrived. The fixture builds a whole Context with scripted messages, a fixed printer
 * list and a fixed date around one known item. Its tests compare the output with the program
 * builders passed through LabelPrinter::encode, so they cover data, count, destination and
 * messages, not the layout of the commands.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/Context.h"
#include "data/Schemas.h"
#include "items/labels/BarcodeLabels.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/devices/LabelPrinter.h"
#include "platform/devices/RawPrinterQueue.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace orva::items {
namespace {

// A stand-in for CUPS' lp in a folder of its own: it keeps the arguments and
// the job of each call (args-N, job-N), or fails as lp does for an unknown
// queue.
QString writeFakeLp(const QString& folder, bool fails) {
  QDir().mkpath(folder);
  const QString path = folder + QStringLiteral("/lp");
  QFile script(path);
  if (!script.open(QIODevice::WriteOnly)) return {};
  if (fails) {
    // The script reads its whole input before failing, so the sender can finish writing the job
    // and meets exit code 1, not a broken pipe. The text on stderr is what
    // FailuresAreReportedNotSwallowed looks for.
    script.write("#!/bin/sh\ncat > /dev/null\necho 'lp: The printer or class does not exist.' >&2\nexit 1\n");
  } else {
    // The number is the count of job files already in the folder: the first call finds none and
    // writes args-0 and job-0, the next writes args-1 and job-1. Arguments go one per line; the
    // job is whatever arrives on standard input.
    script.write(
        "#!/bin/sh\n"
        "dir=$(dirname \"$0\")\n"
        "n=$(ls \"$dir\" | grep -c '^job-')\n"
        "printf '%s\\n' \"$@\" > \"$dir/args-$n\"\n"
        "cat > \"$dir/job-$n\"\n");
  }
  script.close();
  script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  return path;
}

// Blank settings and a bare cups: prefix mean no printer. The prefix is matched in either case and
// the queue name trimmed, so " CUPS: Zebra " gives Zebra; other text is taken as a path.
TEST(LabelPrinterTest, TargetSettingForms) {
  struct Case {
    const char* setting;
    LabelPrinter::Kind kind;
    const char* where;
  };
  const std::vector<Case> cases = {
      {"", LabelPrinter::Kind::None, ""},
      {"   ", LabelPrinter::Kind::None, ""},
      {"cups:", LabelPrinter::Kind::None, ""},
      {"cups:Zebra_GK420", LabelPrinter::Kind::CupsQueue, "Zebra_GK420"},
      {" CUPS: Zebra ", LabelPrinter::Kind::CupsQueue, "Zebra"},
      {"/dev/usb/lp0", LabelPrinter::Kind::Path, "/dev/usb/lp0"},
      {"/var/spool/etichette.txt", LabelPrinter::Kind::Path, "/var/spool/etichette.txt"},
  };
  for (const Case& c : cases) {
    const LabelPrinter printer(c.setting);
    EXPECT_EQ(printer.kind(), c.kind) << c.setting;
    EXPECT_EQ(printer.where(), QString::fromUtf8(c.where)) << c.setting;
  }
}

// In Windows-1252 è is the byte E8 and the euro sign the byte 80, where UTF-8 would need two and
// three bytes. CR LF also follows the last line.
TEST(LabelPrinterTest, LinesGoOutInWindows1252WithCrLf) {
  const QString line = QStringLiteral("A1,1,0,2,1,1,N,\"Caff") + QChar(0xE8) + QStringLiteral(" 1") + QChar(0x20AC) +
                       QStringLiteral("\"");
  EXPECT_EQ(LabelPrinter::encode({line, "P1"}), QByteArray("A1,1,0,2,1,1,N,\"Caff\xE8 1\x80\"\r\nP1\r\n"));
}

TEST(LabelPrinterTest, FileTargetCollectsEveryProgram) {
  test::TempDir dir;
  const QString path = dir.file("etichette.prn");
  LabelPrinter printer(path);
  ASSERT_TRUE(printer.send({"N", "P1"})) << printer.errorString().toStdString();
  // The second send must append to the first program, not truncate the file.
  ASSERT_TRUE(printer.send({"N", "P1"}));
  EXPECT_EQ(test::fileBytes(path), QByteArray("N\r\nP1\r\nN\r\nP1\r\n"));
}

TEST(LabelPrinterTest, FailuresAreReportedNotSwallowed) {
  test::TempDir dir;
  LabelPrinter none("");
  EXPECT_FALSE(none.send({"N"}));
  EXPECT_EQ(none.errorString(), "Nessuna stampante per etichette configurata");

  const QString missing = dir.file("manca/lp0");
  LabelPrinter device(missing);
  EXPECT_FALSE(device.send({"N"}));
  EXPECT_TRUE(device.errorString().contains(missing));

  LabelPrinter failingQueue("cups:Zebra", writeFakeLp(dir.file("bad"), true));
  EXPECT_FALSE(failingQueue.send({"N"}));
  EXPECT_TRUE(failingQueue.errorString().contains("does not exist")) << failingQueue.errorString().toStdString();

  // Here the command itself does not exist. The wording of a failed start is left open, so only a
  // non-empty message is required.
  LabelPrinter noCommand("cups:Zebra", dir.file("nessun-lp"));
  EXPECT_FALSE(noCommand.send({"N"}));
  EXPECT_FALSE(noCommand.errorString().isEmpty());
}

// The queue name and the raw option travel as arguments, the encoded lines as standard input. Raw
// keeps CUPS from filtering the job, which would spoil printer commands.
TEST(LabelPrinterTest, CupsQueueGetsTheBytesRaw) {
  test::TempDir dir;
  const QString lp = writeFakeLp(dir.file("lp"), false);
  LabelPrinter printer("cups:Zebra", lp);
  ASSERT_TRUE(printer.send({"N", "A1,1,0,2,1,1,N,\"x\"", "P1"})) << printer.errorString().toStdString();
  EXPECT_EQ(test::fileBytes(dir.file("lp/args-0")), QByteArray("-d\nZebra\n-o\nraw\n"));
  EXPECT_EQ(test::fileBytes(dir.file("lp/job-0")), QByteArray("N\r\nA1,1,0,2,1,1,N,\"x\"\r\nP1\r\n"));
}

TEST(RawPrinterQueueTest, RefusesAnUnnamedQueue) {
  RawPrinterQueue queue;
  EXPECT_FALSE(queue.send("  ", "N\r\n"));
  EXPECT_FALSE(queue.errorString().isEmpty());
}

// A Context over a temporary root with a data database holding one item, the
// label printer set to a file and lp replaced by the stand-in.
class BarcodeLabelsTest : public ::testing::Test {
 protected:
  void SetUp() override { build(labelFile()); }

  // Can be called again within a test to change the label target. The folder and its database
  // survive, while the Context and its services are made anew.
  void build(const QString& labelPrinter) {
    ctx_.reset();
    Context::Services services;
    auto msgs = std::make_unique<ScriptedMessages>();
    // Taken before the move, because ownership then passes to the services and on to the Context.
    // The pointer holds until the next build() resets ctx_.
    msgs_ = msgs.get();
    services.messages = std::move(msgs);
    services.printers = std::make_unique<ListedPrinters>(QStringList{"HP-Ufficio", "Epson-Banco"}, "HP-Ufficio");
    services.clock = std::make_unique<FixedClock>(QDate(2012, 4, 30));
    services.settings.labelPrinter = labelPrinter;
    services.settings.lpCommand = writeFakeLp(dir_.file("lp"), false);
    ctx_ = std::make_unique<Context>(DriveMap(dir_.path(), u'C'), std::move(services));
    ctx_->ws().drvcor = "C";
    ctx_->ws().dessoc = "ACME";
    QDir(dir_.path()).mkpath("DATI");
    // The drive map ties C: to the temporary folder, so this path lands in the DATI folder just
    // made there.
    ctx_->ws().pathdati = "C:\\DATI\\dati.mdb";
    // On a second build() the database is already there and item 1234 must not be added again.
    if (!QFileInfo::exists(ctx_->dataDbPath())) {
      auto created = db::Database::open(ctx_->dataDbPath(), data::dataSchema());
      auto rs = db::Recordset::table(*created, "articoli", "primary");
      rs.addNew();
      rs.setField("codart", "1234");
      rs.setField("desart", "Vite \"M6\" inox");
      rs.setField("umart", "PZ");
      ASSERT_TRUE(rs.update());
    }
  }

  QString labelFile() const { return dir_.file("etichette.prn"); }
  Context& ctx() { return *ctx_; }
  ScriptedMessages& msgs() { return *msgs_; }

  // Declared before ctx_ and so destroyed after it: the Context is gone before its folder goes.
  test::TempDir dir_;
  ScriptedMessages* msgs_ = nullptr;
  std::unique_ptr<Context> ctx_;
};

// The code comes padded with blanks to 15 characters and must still find 1234. Company and date
// are not arguments: they come from dessoc and the fixed clock, 30 April 2012.
TEST_F(BarcodeLabelsTest, LargeLabelsOneProgramPerLabelInOneOpening) {
  const QString code = QStringLiteral("1234").leftJustified(15);
  const LabelPrintOutcome outcome = printLargeLabels(ctx(), code, "8001234567897", 3);
  ASSERT_TRUE(outcome.printed);
  ASSERT_TRUE(outcome.item.has_value());
  EXPECT_EQ(outcome.item->description, QStringLiteral("Vite \"M6\" inox"));
  EXPECT_EQ(outcome.item->unit, QStringLiteral("PZ"));
  const QStringList program =
      largeLabelProgram({"ACME", "30/04/2012", "8001234567897", "PZ", code, "Vite \"M6\" inox"});
  EXPECT_EQ(test::fileBytes(labelFile()), LabelPrinter::encode(repeatedProgram(program, 3)));
  EXPECT_TRUE(msgs().shown().isEmpty());
}

TEST_F(BarcodeLabelsTest, SmallLabels) {
  ASSERT_TRUE(printSmallLabels(ctx(), "1234", "96385074", 1).printed);
  EXPECT_EQ(test::fileBytes(labelFile()),
            LabelPrinter::encode(smallLabelProgram({"96385074", "Vite \"M6\" inox"})));
}

// An unknown item and a count of 0 are both quiet: nothing is printed, no message is shown and the
// label file is not created.
TEST_F(BarcodeLabelsTest, NoItemOrNoCountPrintsNothing) {
  const LabelPrintOutcome missing = printLargeLabels(ctx(), "9999", "8001234567897", 2);
  EXPECT_FALSE(missing.item.has_value());
  EXPECT_FALSE(missing.printed);
  EXPECT_FALSE(missing.failed);

  const LabelPrintOutcome none = printSmallLabels(ctx(), "1234", "8001234567897", 0);
  ASSERT_TRUE(none.item.has_value());  // read all the same: the form shows it
  EXPECT_FALSE(none.printed);
  EXPECT_FALSE(QFileInfo::exists(labelFile()));
  EXPECT_TRUE(msgs().shown().isEmpty());
}

TEST_F(BarcodeLabelsTest, APrinterThatCannotTakeThemIsToldToTheUser) {
  // An empty target leaves no printer configured. From here msgs() belongs to the new Context, so
  // the single message counted below comes from this print.
  build("");
  const LabelPrintOutcome outcome = printLargeLabels(ctx(), "1234", "8001234567897", 1);
  EXPECT_TRUE(outcome.failed);
  EXPECT_FALSE(outcome.printed);
  ASSERT_EQ(msgs().shown().size(), 1);
  EXPECT_EQ(msgs().shown()[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(msgs().lastText().startsWith("ATTENZIONE !!! Impossibile stampare le etichette"));
  EXPECT_TRUE(msgs().lastText().contains("Nessuna stampante per etichette configurata"));
  EXPECT_FALSE(msgs().lastText().contains("ORVA_"));  // a user sets it up from the README, not a variable
}

TEST_F(BarcodeLabelsTest, TraceabilityLabelsGoRawToTheReceiptPrinter) {
  TraceabilityLabel label;
  label.lines = {"riga uno", "PASTA FRESCA", "", "", "", ""};
  label.lot = "L1";
  label.weight = "2,00";
  label.packingDate = "30/04/2012";
  label.expiryDate = "10/05/2012";
  label.barcode = "8001234567897";
  // The position counts from 0 in the list HP-Ufficio, Epson-Banco: 1 is Epson-Banco, 0 is
  // HP-Ufficio and 7 lies beyond the end.
  ctx().ws().nstpscon = 1;
  ASSERT_TRUE(printTraceabilityLabels(ctx(), "1234", label, 2).printed) << msgs().lastText().toStdString();
  EXPECT_EQ(test::fileBytes(dir_.file("lp/args-0")), QByteArray("-d\nEpson-Banco\n-o\nraw\n"));
  // Both copies travel in one job, so job-0 holds the program twice.
  EXPECT_EQ(test::fileBytes(dir_.file("lp/job-0")), LabelPrinter::encode(repeatedProgram(traceabilityLabelProgram(label), 2)));
  // The printer in use for ordinary prints is left alone, and the label
  // printer gets nothing.
  EXPECT_EQ(ctx().printers().current(), QStringLiteral("HP-Ufficio"));
  EXPECT_FALSE(QFileInfo::exists(labelFile()));

  // A receipt printer not found in the list (0) means the first printer.
  ctx().ws().nstpscon = 0;
  ASSERT_TRUE(printTraceabilityLabels(ctx(), "1234", label, 1).printed);
  // One job file exists by now, so this second call is recorded as args-1.
  EXPECT_EQ(test::fileBytes(dir_.file("lp/args-1")), QByteArray("-d\nHP-Ufficio\n-o\nraw\n"));

  // A position the list no longer has is refused with a message.
  ctx().ws().nstpscon = 7;
  const LabelPrintOutcome gone = printTraceabilityLabels(ctx(), "1234", label, 1);
  EXPECT_TRUE(gone.failed);
  EXPECT_TRUE(msgs().lastText().contains("stampante scontrini non trovata"));
}

}  // namespace
}  // namespace orva::items
