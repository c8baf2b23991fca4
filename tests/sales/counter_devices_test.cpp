/*
 * Checks what the counter sends to its devices: the cash register's command bytes, the serial port
 * that carries them, the receipt's text and the printer that takes it. The functions that turn
 * sale lines or settings into output are compared with literal results, while the port is tried on
 * a pseudo-terminal and the printer on a plain file. The register tests share one mapping from VAT
 * codes to departments. The receipt test needs the counter fixture, because its lines come from a
 * sale scanned into the database.
 */
#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QFile>

#include "platform/devices/CashRegisterPort.h"
#include "platform/devices/ReceiptPrinter.h"
#include "sales/counter/CounterDevices.h"
#include "sales/counter_fixture.h"

namespace orva::sales {
namespace {

// Fills the struct by position, so the order here must follow its fields. The first text and the
// fifth field stay empty, as the register's commands below come out right without them.
CounterSaleLine cashLine(double total, const QString& description, const QString& vat, double quantity) {
  return {QString(), description, vat, Currency::fromDouble(quantity), Currency(), Currency::fromDouble(total)};
}

const CashDepartments kOldDepartments = parseCashDepartments(QStringLiteral("20=H1R,10=H2R,04=H3R"));

// A line is sent as its description in quotes, filled to 20 characters, then the total in cents
// and the department; 1T closes the sale once, after the last line. So 12.5 at code 20 gives
// 1250H1R, and 0.08 is padded to 008. A negative total goes out as 0M and the positive amount,
// without a description.
TEST(CashRegisterCommandsTest, EachLineIsOneCommandAndTheSaleCloses) {
  const struct {
    CounterSaleLine line;
    const char* bytes;
  } cases[] = {
      {cashLine(12.5, "PANE", "20", 1), "\"PANE                \"1250H1R1T"},
      {cashLine(12.5, "PANE", "20", 3), "\"PANE X3             \"1250H1R1T"},
      {cashLine(30, "DESCRIZIONE LUNGA 22CH", "10", 12), "\"DESCRIZIONE LUNG X12\"3000H2R1T"},
      {cashLine(-2, "RESO", "10", 1), "0M200H2R1T"},
      {cashLine(5, "MELE", "04", 2.5), "\"MELE X2             \"500H3R1T"},
      {cashLine(5, "PERE", "04", 1.5), "\"PERE X2             \"500H3R1T"},
      {cashLine(0.08, "CARAMELLA", "20", 1), "\"CARAMELLA           \"008H1R1T"},
      {cashLine(1234.5, "CESTO", "20", 1), "\"CESTO               \"123450H1R1T"},
  };
  // A quantity other than 1 is added to the description inside the 20 characters, so a long text
  // is cut to make room: 16 characters, a space and X12. Fractions are rounded to a whole number,
  // halves to the even one, so both 2.5 and 1.5 show X2.
  for (const auto& c : cases) {
    const CashRegisterCommands commands = cashRegisterCommands({c.line}, kOldDepartments);
    EXPECT_TRUE(commands.missingCode.isEmpty());
    EXPECT_EQ(commands.bytes.toStdString(), std::string(c.bytes)) << c.line.description.toStdString();
  }
  EXPECT_EQ(cashRegisterCommands({}, kOldDepartments).bytes.toStdString(), "1T");
}

TEST(CashRegisterCommandsTest, ALineWithoutDepartmentStopsTheSaleBeforeAnythingIsSent) {
  const CashRegisterCommands commands =
      cashRegisterCommands({cashLine(1, "PANE", "20", 1), cashLine(2, "VINO", "22", 1)}, kOldDepartments);
  // PANE has a department and could be sent, but the unknown 22 on the second line empties the
  // whole result, so the register never receives half a sale.
  EXPECT_EQ(commands.missingCode, "22");
  EXPECT_TRUE(commands.bytes.isEmpty());
  // The departments are a setting: the current codes reach the register.
  const CashDepartments now = parseCashDepartments(QStringLiteral("22=H1R, 10=H2R,4=H3R,04=H3R"));
  EXPECT_EQ(cashRegisterCommands({cashLine(2, "VINO", "22", 1)}, now).bytes.toStdString(),
            "\"VINO                \"200H1R1T");
}

TEST(CashRegisterPortTest, ASaleReachesTheSerialLineByteForByte) {
  int master = -1, slave = -1;
  char name[256] = {};
  // The two ends are linked: the port opens the slave by name as if it were a serial device, and
  // the test reads from the master what was sent.
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
  termios raw{};
  ASSERT_EQ(tcgetattr(slave, &raw), 0);
  // Raw mode switches off the terminal's own processing, which could otherwise echo or change
  // bytes on their way.
  cfmakeraw(&raw);
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &raw), 0);
  const std::vector<CounterSaleLine> sale{cashLine(12.5, "PANE", "20", 1), cashLine(7.2, "LATTE", "04", 3),
                                          cashLine(-2, "SCONTO", "10", 1)};
  const QByteArray expected = cashRegisterCommands(sale, kOldDepartments).bytes;
  {
    // The port is closed before the reading starts, while the test's own slave descriptor stays
    // open: on Linux, reading the master fails once no slave is open.
    CashRegisterPort port(QString::fromLatin1(name));
    ASSERT_TRUE(port.send(expected)) << port.errorString().toStdString();
  }
  QByteArray received;
  fcntl(master, F_SETFL, O_NONBLOCK);
  // The read does not block, so a send that falls short ends in a failed comparison instead of a
  // hang: 200 tries with 5 ms pauses give up after about a second.
  for (int tries = 0; tries < 200 && received.size() < expected.size(); ++tries) {
    char buffer[512];
    const ssize_t n = read(master, buffer, sizeof buffer);
    if (n > 0) received.append(buffer, int(n));
    else usleep(5000);
  }
  close(slave);
  close(master);
  EXPECT_EQ(received.toStdString(),
            "\"PANE                \"1250H1R\"LATTE X3            \"720H3R0M200H2R1T");
  CashRegisterPort missing(QStringLiteral("/nonexistent/tty"));
  EXPECT_FALSE(missing.send("1T"));
}

class ReceiptTest : public test::CounterFixture {};

TEST_F(ReceiptTest, TheReceiptListsEachLineWithItsBarcodeAndTheTotalAsShown) {
  ASSERT_TRUE(scan("8000000000017").written);
  ASSERT_TRUE(scan("8000000000031").written);
  // Lengthened to 42 characters after the scan, so that the cut at 35 shows in the receipt.
  ASSERT_TRUE(data.exec("UPDATE venmot SET descrizione = ? WHERE bns = 2",
                        {QStringLiteral("LATTE INTERO FRESCO ALTA QUALITA BIOLOGICO")}));
  ReceiptLetterhead head{QStringLiteral("BOTTEGA ROSSI"), QStringLiteral("VIA ROMA 1"), QStringLiteral("10100"),
                         QStringLiteral("TORINO"), QStringLiteral("011 123"), QStringLiteral("info@rossi.it")};
  const QStringList text =
      receiptText(head, 12, QStringLiteral("15/12/2026"), counterSaleLines(data, sale), QStringLiteral("28,40"));
  // Five lines of letterhead and sale heading, two for each of the two items, and one for the
  // total.
  ASSERT_EQ(text.size(), 10);
  EXPECT_EQ(text[0], "BOTTEGA ROSSI");
  EXPECT_EQ(text[2], "10100  TORINO");
  EXPECT_EQ(text[3], "Tel. 011 123 info@rossi.it");
  EXPECT_EQ(text[4], " Vendita Nr.   12  Del  15/12/2026");
  EXPECT_EQ(text[5], "8000000000017");
  EXPECT_EQ(text[6], QStringLiteral("PASTA").leftJustified(35) + "   1   3,50 €");
  EXPECT_EQ(text[8].left(35), "LATTE INTERO FRESCO ALTA QUALITA BI");
  EXPECT_TRUE(text[8].endsWith("  24,90 €"));
  EXPECT_EQ(text[9], "Totale Importo...: 28,40 € ");

  // A file receipt printer collects the receipts, each ended by a form feed.
  const QString path = app.root() + QStringLiteral("/scontrini.txt");
  ReceiptPrinter printer(path);
  ASSERT_TRUE(printer.print(text));
  // The printer object still exists here, so print itself must have written the receipt out to the
  // file.
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("BOTTEGA ROSSI\r\n"));
  // The euro sign is the single byte 0x80, as in Windows-1252, and lines end in CR LF, including
  // the one that holds the form feed.
  EXPECT_TRUE(bytes.endsWith("Totale Importo...: 28,40 \x80 \r\n\f\r\n"));
  EXPECT_FALSE(ReceiptPrinter(QString()).print(text));
}

// A setting that is blank once trimmed counts as not given, and the company's printer is then
// used, trimmed and prefixed with cups:. A setting with text is taken as it stands, whether a
// device path or a cups: name.
TEST(ReceiptPrinterTargetTest, TheInstallationSettingOverridesTheCompanysPrinter) {
  struct Case {
    const char* setting;
    const char* companyPrinter;
    const char* target;
  } cases[] = {
      {"/dev/usb/lp0", "RECEIPTS", "/dev/usb/lp0"},
      {"cups:COUNTER", "RECEIPTS", "cups:COUNTER"},
      {"", "RECEIPTS", "cups:RECEIPTS"},  // the company's choice among the system's printers
      {"  ", " RECEIPTS ", "cups:RECEIPTS"},
      {"", "", ""},  // none chosen: the form says there is no receipt printer
  };
  for (const Case& c : cases)
    EXPECT_EQ(receiptPrinterTarget(QString::fromLatin1(c.setting), QString::fromLatin1(c.companyPrinter)),
              QString::fromLatin1(c.target))
        << c.setting << " / " << c.companyPrinter;
}

}  // namespace
}  // namespace orva::sales
