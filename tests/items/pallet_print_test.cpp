/*
 * Checks the pallet label from its number formats up to the card that prints it. The first tests
 * pass a hand-filled label to printPalletLabel and look at the recorded page, a PDF file and an
 * image read back by a scanner program. The later ones open the e128b card on database rows and
 * call stampa, which asks for confirmation, checks the data, takes the next serial and prints. The
 * counter in numeri is read along with the recorded pages, because a refused print must leave both
 * untouched.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>

#include "items/barcodes/Code128.h"
#include "items/logistic/PalletLabel.h"
#include "items/logistic/SsccCounter.h"
#include "items/logistic/e128b.h"
#include "logistic_fixture.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PdfSurface.h"
#include "platform/print/PrintRecorder.h"

namespace orva::items {
namespace {

// The label of the examples: pallet 42 of prefix 800123456.
PalletLabel sampleLabel() {
  // The fields are filled by hand and nothing here derives one from another, so a change has to be
  // made in all the places that repeat it. The best-before date 31/12/2012 is 121231 in element
  // 15, and the count 40 is 0040 in element 37. The SSCC is extension 1, prefix 800123456, serial
  // 0000042 and check digit 0.
  PalletLabel l;
  l.company = QString("ALIMENTARI ROSSI SRL").leftJustified(30);
  l.address = "VIA ROMA 1";
  l.place = "20100 MILANO MI";
  l.extension = "1";
  l.serial = "42";
  l.itemCode = "000123";
  l.description = "PASSATA DI POMODORO";
  l.pieces = "480";
  l.layers = "";
  l.content = "08001234567897";
  l.bestBefore = "31/12/2012";
  l.batch = "L01";
  l.count = "40";
  l.sscc18 = "180012345600000420";
  l.contentElements = {{"02", "08001234567897"}, {"15", "121231"}, {"10", "L01"}, {"37", "0040"}};
  return l;
}

// Serials are padded to seven digits, but a longer one is not cut and one with a letter is left as
// it is. Item numbers lose their leading zeros, and text that is no number, or is zero, gives an
// empty string. An empty quantity prints as 0.
TEST(PalletLabelTest, NumberFormatsOfTheLabel) {
  EXPECT_EQ(palletSerialText("123"), "0000123");
  EXPECT_EQ(palletSerialText("12345678"), "12345678");
  EXPECT_EQ(palletSerialText("12A"), "12A");
  EXPECT_EQ(palletItemNumberText("000123"), "123");
  EXPECT_EQ(palletItemNumberText("AB12"), "");
  EXPECT_EQ(palletItemNumberText("0"), "");
  EXPECT_EQ(palletWholeText(""), "0");
  EXPECT_EQ(palletWholeText("480"), "480");
}

TEST(PalletLabelTest, LayoutOfTheTwoCopies) {
  PrintRecorder page;
  ASSERT_TRUE(printPalletLabel(page, sampleLabel()));
  EXPECT_EQ(page.documents(), 1);
  EXPECT_EQ(page.pageCount(), 1);
  EXPECT_EQ(page.orientationOf(), QPageLayout::Landscape);
  EXPECT_EQ(page.itemsOfKind(PrintItem::Kind::Box).size(), 10);

  // One text expected at one place, with its font. Both copies are listed because the right one is
  // no plain shift of the left: the company name moves by 320, the pieces line by 335 and the
  // symbols by 300, and "SSCC:" is bold on the right only.
  struct Expected {
    QString text;
    double x, y;
    const char* font;
    double size;
    bool bold;
  };
  const QString company = QString("ALIMENTARI ROSSI SRL").leftJustified(30);
  const std::vector<Expected> expected = {
      {company, 5, 5, "Arial", 18, false},
      {company, 325, 5, "Arial", 18, false},
      {"20100 MILANO MI", 325, 35, "Arial", 18, false},
      {"1 0000042", 10, 75, "Arial black", 45, false},
      {"1 0000042", 325, 75, "Arial black", 45, false},
      {"123 PASSATA DI POMODORO", 365, 135, "Arial", 20, false},
      {"NUM. PEZZI:  480  NUM.STRATI:  0", 15, 180, "Arial", 10, false},
      {"NUM. PEZZI:  480  NUM.STRATI:  0", 350, 180, "Arial", 10, false},
      {"SSCC:", 5, 195, "Arial", 10, false},
      {"SSCC:", 325, 195, "Arial", 10, true},
      {"00180012345600000420", 35, 195, "Arial black", 25, false},
      {"00180012345600000420", 355, 195, "Arial black", 25, true},
      {"CONTENT:", 5, 230, "Arial", 10, false},
      {"08001234567897", 5, 240, "Arial", 10, true},
      {"BEST BEFORE:", 410, 230, "Arial", 10, true},
      {"31/12/2012", 100, 240, "Arial", 10, true},
      {"L01", 520, 240, "Arial", 10, true},
      {"COUNT:", 280, 230, "Arial", 10, false},
      {"40", 600, 240, "Arial", 10, true},
      {"(02)08001234567897(15)121231(10)L01(37)0040", 62, 332, "arial", 8, false},
      {"(02)08001234567897(15)121231(10)L01(37)0040", 362, 332, "arial", 8, false},
      {"(00)180012345600000420", 82, 432, "arial", 8, false},
      {"(00)180012345600000420", 382, 432, "arial", 8, false},
  };
  for (const Expected& e : expected) {
    // The same text can stand on the page more than once, so the item is picked by its position
    // and not by its text alone.
    const QList<PrintItem> found = page.findAll(e.text);
    const auto at = std::find_if(found.begin(), found.end(), [&](const PrintItem& i) {
      return std::abs(i.x() - e.x) < 0.01 && std::abs(i.y() - e.y) < 0.01;
    });
    // Has to stop the test here, because the iterator is dereferenced in the next lines.
    ASSERT_NE(at, found.end()) << e.text.toStdString() << " at " << e.x << "," << e.y;
    EXPECT_EQ(at->font.name, QString::fromLatin1(e.font)) << e.text.toStdString();
    EXPECT_EQ(at->font.size, e.size) << e.text.toStdString();
    EXPECT_EQ(at->font.bold, e.bold) << e.text.toStdString() << " at " << e.x;
  }

  // Two symbols a copy, each in its 220 x 50 rectangle.
  const QList<PrintItem> bars = page.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 4);
  // In printing order: content symbol, then SSCC symbol, left copy before right. Printing them in
  // another order breaks this list and the comparisons by index further down.
  const QList<QPointF> corners = {{72, 280}, {82, 380}, {372, 280}, {382, 380}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(bars[i].x(), corners[i].x(), 0.5) << i;
    EXPECT_NEAR(bars[i].y(), corners[i].y(), 0.01) << i;
    // A symbol may be narrower than its rectangle but not wider, while its height has to fill the
    // 50 exactly.
    EXPECT_LE(bars[i].to.x(), corners[i].x() + 220.5) << i;
    EXPECT_NEAR(bars[i].to.y(), corners[i].y() + 50, 0.01) << i;
  }
  // Both copies carry the same symbols; the content symbol starts with
  // FNC1 after its start character (GS1-128), the bars say so: the symbol
  // differs from the plain Code 128 of the same digits.
  EXPECT_EQ(bars[0].modules, bars[2].modules);
  EXPECT_EQ(bars[1].modules, bars[3].modules);
  EXPECT_EQ(bars[0].modules, code128::modules(code128::moduleWidths(gs1_128Values(sampleLabel().contentElements))));
  EXPECT_NE(bars[0].modules, code128::modules(code128::moduleWidths(code128Values(
                                 "02080012345678971512123110L01370040"))));
}

// The file is read while the surface still exists, so printPalletLabel itself has to finish the
// document, down to the %%EOF mark. The page count looks for "/Type /Page" followed by something
// other than "s", which keeps the "/Pages" tree node out of it.
TEST(PalletLabelTest, WrittenToAPdfFile) {
  test::TempDir dir;
  const QString path = dir.file("pallet.pdf");
  PdfSurface pdf(path);
  ASSERT_TRUE(printPalletLabel(pdf, sampleLabel())) << pdf.errorString().toStdString();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_GT(bytes.size(), 2000);
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  // One page.
  EXPECT_EQ(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))), 1);
}

// The printed page read back by a scanner: zbarimg (zbar-tools) decodes the
// page image at 300 dpi. Skipped where it is not installed.
TEST(PalletLabelTest, SymbolsScanBackAsGs1Data) {
  const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
  if (zbarimg.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  PaperSetup paper;
  // Set before the surface is built, since the surface takes the paper in its constructor.
  paper.dpi = 300;
  ImageSurface surface(paper);
  ASSERT_TRUE(printPalletLabel(surface, sampleLabel()));
  ASSERT_EQ(surface.pages().size(), 1);
  test::TempDir dir;
  const QString file = dir.file("pallet.png");
  ASSERT_TRUE(surface.pages()[0].save(file));
  QProcess zbar;
  // The options are read in order: all symbologies are switched off first, then Code 128 alone is
  // switched on. With --raw the output is the bare data, one symbol a line, without the symbology
  // name in front.
  zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sdisable"),
                       QStringLiteral("-Scode128.enable"), file});
  ASSERT_TRUE(zbar.waitForFinished(60000));
  QStringList read = QString::fromLatin1(zbar.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
  // The page carries two different symbols, both printed twice. Sorting and dropping duplicates
  // makes the result independent of the order in which they are read. The expected literal is
  // split after \x1D because a hex escape takes in all the hex digits that follow it and would
  // swallow the 370040.
  read.sort();
  read.removeDuplicates();
  // The batch, of variable length, is ended by the GS1 separator.
  EXPECT_EQ(read, QStringList({QStringLiteral("00180012345600000420"),
                               QStringLiteral("02080012345678971512123110L01\x1D" "370040")}));
}

// Company 1 with a nine-digit prefix and one pallet card, in the working year 2012. No counter row
// is set up here, so a test that needs earlier serials inserts them before it opens the card.
class PalletPrintTest : public test::ItemsFormTest {
 protected:
  void SetUp() override {
    ItemsFormTest::SetUp();
    exec("INSERT INTO utenti (codutente, dscutente, indirizzo, cap, località, pr) VALUES "
         "(1, 'CONSERVIFICIO DEL SOLE SOCIETA AGRICOLA ARL', 'VIA DEI CAMPI 8', '84100', 'SALERNO', 'SA')");
    exec("INSERT INTO prefean (codutente, prefisso) VALUES (1, '800123456')");
    exec("INSERT INTO ean128 (codart, desart, umart, imbart, ivart, datsca, lotto, ean13, ncollixp, strati, pezzi) "
         "VALUES ('000123', 'PASSATA DI POMODORO', 'CT', 12, '10', '2012-12-31', 'L01', '8001234567897', 40, 5, 480)");
  }
  // Opens the card and sends its prints to recorders. A new recorder is made for each print and
  // kept in pages, so pages[n] is the print n and stays readable after the card is done with it.
  // An empty pages list means that no print destination was even asked for.
  e128b* card() {
    e128b* c = ctx().forms().show<e128b>(QStringLiteral("e128b"), LogisticCardOpening{"000123"});
    prints().make = [this](RecordingDestinations::Kind, const QString&) {
      auto recorder = std::make_shared<PrintRecorder>();
      pages.append(recorder);
      return recorder;
    };
    return c;
  }
  // The SSCC of one print, taken from the readable line under the symbol: "(00)180012345600000017"
  // gives the 18 digits after the four characters of "(00)". Empty if the page has no such line.
  QString printedSscc(int print) {
    for (const PrintItem& i : pages.at(print)->items())
      if (i.kind == PrintItem::Kind::Text && i.text.startsWith("(00)")) return i.text.mid(4);
    return {};
  }
  // The stored last serial of the EA series for one year. An invalid value means that there is no
  // row yet, which is not the same as a counter at 0.
  QVariant counter(int year) {
    return scalar("SELECT ultnum FROM numeri WHERE codutente = 1 AND tipo = 'EA' AND anno = ?", {year});
  }
  QList<std::shared_ptr<PrintRecorder>> pages;
};

TEST_F(PalletPrintTest, EveryDefinitivePrintTakesANewSerial) {
  e128b* c = card();
  // The number shown on opening is a proposal. Nothing is stored until a print takes it.
  EXPECT_EQ(c->numerow->text(), "0000001");
  EXPECT_FALSE(counter(2012).isValid());

  // The answer has to be set before stampa, which puts the question while it runs.
  msgs().answer(MsgAnswer::Yes);
  ASSERT_TRUE(c->stampa());
  EXPECT_EQ(msgs().texts().first(), kAskLabelPrintDefinitive);
  EXPECT_EQ(msgs().shown().first().icon, MsgIcon::None);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(pages[0]->documents(), 1);
  // Extension 1, prefix 800123456, serial 0000001, then the check digit. Weighted 3, 1, 3... from
  // the right, the 17 digits add up to 53, and 7 brings that to 60.
  EXPECT_EQ(printedSscc(0), "180012345600000017");
  EXPECT_EQ(counter(2012).toInt(), 1);  // the counter was created by the first print

  // The same card printing again never repeats the SSCC.
  msgs().answer(MsgAnswer::Yes);
  ASSERT_TRUE(c->stampa());
  EXPECT_EQ(printedSscc(1), "180012345600000024");
  // After a print the card shows the serial just printed, not the next free one.
  EXPECT_EQ(c->numerow->text(), "0000002");
  EXPECT_EQ(c->ssccw->text(), "00180012345600000024");
  EXPECT_EQ(counter(2012).toInt(), 2);

  // The header comes from the company row, its name cut to 30.
  EXPECT_EQ(ws().dessoc.str(), "CONSERVIFICIO DEL SOLE SOCIETA");
  EXPECT_NE(pages[1]->find("VIA DEI CAMPI 8"), nullptr);
  EXPECT_NE(pages[1]->find("84100 SALERNO SA"), nullptr);
  EXPECT_NE(pages[1]->find("123 PASSATA DI POMODORO"), nullptr);
}

TEST_F(PalletPrintTest, AnswerNoPrintsNothingAndKeepsTheCounter) {
  e128b* c = card();
  msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(c->stampa());
  EXPECT_TRUE(pages.isEmpty());
  // A No leaves no gap in the serials: the counter row is not even created.
  EXPECT_FALSE(counter(2012).isValid());
  EXPECT_EQ(c->numerow->text(), "0000001");
}

TEST_F(PalletPrintTest, SerialsGoOnFromEarlierYearsAndTheTypesSeries) {
  exec("INSERT INTO tipodoc (coddoc, numeratore) VALUES ('EAN128', 'EA')");
  // The next serial follows the highest of all the years, not that of the current one: 2011 stands
  // at 50 and 2012 at 3, so the card proposes 51 and not 4. Going by the year alone would repeat
  // SSCCs already used. The print then raises the 2012 row to 51 and leaves 2011 alone.
  exec("INSERT INTO numeri (codutente, anno, tipo, ultnum) VALUES (1, 2011, 'EA', 50), (1, 2012, 'EA', 3)");
  e128b* c = card();
  EXPECT_EQ(c->numerow->text(), "0000051");
  msgs().answer(MsgAnswer::Yes);
  ASSERT_TRUE(c->stampa());
  EXPECT_EQ(printedSscc(0), "180012345600000512");
  EXPECT_EQ(counter(2012).toInt(), 51);
  EXPECT_EQ(counter(2011).toInt(), 50);

  // Another series named by the document type numbers on its own.
  exec("UPDATE tipodoc SET numeratore = 'PL' WHERE coddoc = 'EAN128'");
  // The card is closed and opened again, so that the number it proposes is worked out afresh for
  // the new series, which has no row and starts at 1.
  ctx().forms().close("e128b");
  c = card();
  EXPECT_EQ(c->numerow->text(), "0000001");
}

// Both refusals come after a Yes and still create no counter row, so the data must be checked
// before a serial is taken. In the other order a mistyped barcode would use up a number.
TEST_F(PalletPrintTest, NothingIsPrintedOrTakenWithoutAPrefixOrWithBadContent) {
  e128b* c = card();
  c->prefixw->setText("1234");
  msgs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(c->stampa());
  EXPECT_EQ(msgs().lastText(), items::kMsgBadPrefix);

  c->prefixw->setText("800123456");
  // The right check digit is 7: the first twelve digits add up to a weighted 103, and 7 more make
  // 110.
  c->ean13w->setText("8001234567898");  // wrong check digit
  msgs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(c->stampa());
  EXPECT_TRUE(msgs().lastText().startsWith("ATTENZIONE !!! Dati EAN128 non corretti: (02)"));
  EXPECT_TRUE(pages.isEmpty());
  EXPECT_FALSE(counter(2012).isValid());
}

TEST_F(PalletPrintTest, APrefixTypedOnTheCardIsKeptByTheFirstPrint) {
  exec("DELETE FROM prefean");
  e128b* c = card();
  EXPECT_TRUE(c->prefixw->text().isEmpty());
  EXPECT_TRUE(c->ssccw->text().isEmpty());
  c->prefixw->setText("80012345");  // eight digits leave eight for the serial
  // Setting the prefix is enough to work the number out again. Its width depends on the prefix: 17
  // digits less one for the extension and eight for the prefix leave eight.
  EXPECT_EQ(c->numerow->text(), "00000001");
  // Typed and not kept yet: leaving would ask about it.
  EXPECT_TRUE(c->holdsUnsavedEdit());
  msgs().answer(MsgAnswer::Yes);
  ASSERT_TRUE(c->stampa());
  // The print has stored the typed prefix for the company, so the database now gives it back.
  EXPECT_EQ(companyGs1Prefix(*data, 1), "80012345");
  // Kept by the print: the card holds nothing unsaved.
  EXPECT_FALSE(c->holdsUnsavedEdit());
  EXPECT_EQ(printedSscc(0).left(9), "180012345");
}

TEST_F(PalletPrintTest, ExhaustedSerialsAreRefused) {
  // One extension digit and twelve of prefix leave four of the 17 for the serial, so 9999 is the
  // last one. The next, 10000, would not fit and starting over would repeat SSCCs, so the print is
  // refused and the counter stays at 9999.
  exec("UPDATE prefean SET prefisso = '800123456789'");  // four serial digits
  exec("INSERT INTO numeri (codutente, anno, tipo, ultnum) VALUES (1, 2012, 'EA', 9999)");
  e128b* c = card();
  msgs().answer(MsgAnswer::Yes);
  EXPECT_FALSE(c->stampa());
  EXPECT_EQ(msgs().lastText(), items::kMsgSerialsExhausted);
  EXPECT_TRUE(pages.isEmpty());
  EXPECT_EQ(counter(2012).toInt(), 9999);
}

TEST_F(PalletPrintTest, EditsReachTheLabelAtOnce) {
  e128b* c = card();
  // Changed by setText alone, without leaving the field or saving the card. The print must read
  // the batch from the card as it stands, both for the content element 10 and for the batch
  // printed by itself.
  c->Lottow->setText("L77");
  msgs().answer(MsgAnswer::Yes);
  ASSERT_TRUE(c->stampa());
  EXPECT_NE(pages[0]->find("(02)08001234567897(15)121231(10)L77(37)0040"), nullptr);
  EXPECT_NE(pages[0]->find("L77"), nullptr);
}

}  // namespace
}  // namespace orva::items
