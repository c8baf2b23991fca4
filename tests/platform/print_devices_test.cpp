#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "platform/print/ImageSurface.h"
#include "platform/print/PdfSurface.h"
#include "platform/print/PrinterService.h"
#include "platform/print/PrinterSurface.h"
#include "support/TempDir.h"
#include "support/FileBytes.h"

namespace orva {
namespace {

// Two pixels a point: font sizes in whole points are whole pixels.
constexpr int kDpi = 144;

PaperSetup previewPaper() {
  PaperSetup paper;
  paper.dpi = kDpi;
  return paper;
}

bool isDark(QRgb pixel) { return qGray(pixel) < 128; }

// Columns of `image` (inside the printable area) holding any dark pixel.
QRect inkBounds(const QImage& image) {
  int left = image.width(), right = -1, top = image.height(), bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (!isDark(row[x])) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

TEST(PrintImageTest, LogicalPageCoversThePrintableArea) {
  ImageSurface surface(previewPaper());
  surface.scale(520, 680);
  surface.filledBox(0, 0, 260, 340);
  ASSERT_TRUE(surface.endDoc());
  ASSERT_EQ(surface.pages().size(), 1);
  const QImage& sheet = surface.pages()[0];
  // A4 at 150 dpi, 5 mm margins: the box runs from the margin to the middle
  // of the printable area (100 mm across, 143.5 mm down).
  EXPECT_NEAR(sheet.width(), 210 / 25.4 * kDpi, 1);
  const QRect ink = inkBounds(sheet);
  EXPECT_NEAR(ink.left(), 5 / 25.4 * kDpi, 1);
  EXPECT_NEAR(ink.top(), 5 / 25.4 * kDpi, 1);
  EXPECT_NEAR(ink.right() + 1, 105 / 25.4 * kDpi, 1);
  EXPECT_NEAR(ink.bottom() + 1, (5 + 143.5) / 25.4 * kDpi, 1);
}

// The painter is never scaled: a 10 pt text is the same size on paper on a
// page of 520 units and on one of 52, and as wide as measured.
TEST(PrintImageTest, TextKeepsItsPointSizeWhateverTheScale) {
  QList<QRect> inks;
  for (double width : {520.0, 52.0}) {
    ImageSurface surface(previewPaper());
    surface.scale(width, width * 680 / 520);
    surface.setFontName("Courier New");
    surface.setFontSize(10);
    surface.moveTo(width / 10, width / 10);
    surface.print("HHHHHHHHHH");
    const double measured = surface.textWidth("HHHHHHHHHH");
    ASSERT_TRUE(surface.endDoc());
    inks.append(inkBounds(surface.pages()[0]));
    // 10 monospaced characters of 0.6 em at 10 pt: 60 pt.
    EXPECT_NEAR(measured / width * 200, 60 * 25.4 / 72, 0.05);
  }
  ASSERT_FALSE(inks[0].isNull());
  EXPECT_NEAR(inks[0].width(), inks[1].width(), 2);
  EXPECT_NEAR(inks[0].height(), inks[1].height(), 2);
  // The ink of the letters lies inside the measured advance and fills most of it.
  const double advancePx = 60.0 / 72 * kDpi;
  EXPECT_LT(inks[0].width(), advancePx);
  EXPECT_GT(inks[0].width(), 0.85 * advancePx);
  // A capital H of a 10 pt font is about 7 pt tall.
  EXPECT_NEAR(inks[0].height(), 0.66 * 10.0 / 72 * kDpi, 3);
}

TEST(PrintImageTest, TextTopSitsAtTheCurrentPosition) {
  ImageSurface surface(previewPaper());
  surface.scale(520, 680);
  surface.setFontName("Arial");
  surface.setFontSize(20);
  surface.moveTo(100, 100);
  surface.print("H");
  ASSERT_TRUE(surface.endDoc());
  const QRect ink = inkBounds(surface.pages()[0]);
  const double topPx = 5 / 25.4 * kDpi + 100.0 / 680 * 287 / 25.4 * kDpi;
  // The cell's top is above the capital, by less than a quarter of the size.
  EXPECT_GT(ink.top(), topPx);
  EXPECT_LT(ink.top(), topPx + 0.25 * 20 / 72 * kDpi);
}

TEST(PrintImageTest, BarsAreSolidOnWholePixels) {
  ImageSurface surface(previewPaper());
  surface.scale(520, 680);
  // 95 modules over 31.35 mm: modules of about 1.9 device pixels.
  QList<bool> modules;
  for (int i = 0; i < 95; ++i) modules.append(i == 0 || i == 94 || (i * 7 + i / 3) % 3 != 0);
  surface.drawBars(modules, 100, 100, 31.35 / 200 * 520, 40);
  ASSERT_TRUE(surface.endDoc());
  const QImage& sheet = surface.pages()[0];
  const QRect ink = inkBounds(sheet);
  ASSERT_FALSE(ink.isNull());
  EXPECT_NEAR(ink.width(), 31.35 / 25.4 * kDpi, 1.5);

  // Every column is all dark or all light from top to bottom, no grey.
  int runs = 0;
  bool previous = false;
  for (int x = ink.left(); x <= ink.right(); ++x) {
    const bool dark = isDark(sheet.pixel(x, ink.top()));
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
      const QRgb p = sheet.pixel(x, y);
      ASSERT_EQ(isDark(p), dark) << x << "," << y;
      ASSERT_TRUE(qGray(p) < 20 || qGray(p) > 235) << "grey at " << x;
    }
    if (dark && !previous) ++runs;
    previous = dark;
  }
  int expectedRuns = 0;
  for (int i = 0; i < modules.size(); ++i)
    if (modules[i] && (i == 0 || !modules[i - 1])) ++expectedRuns;
  EXPECT_EQ(runs, expectedRuns);
}

TEST(PrintImageTest, EachPageIsItsOwnSheet) {
  ImageSurface surface(previewPaper());
  surface.scale(520, 680);
  surface.filledBox(0, 0, 10, 10);
  surface.newPage();
  surface.newPage();
  surface.filledBox(510, 670, 520, 680);
  ASSERT_TRUE(surface.endDoc());
  ASSERT_EQ(surface.pages().size(), 3);
  EXPECT_LT(inkBounds(surface.pages()[0]).right(), surface.pages()[0].width() / 2);
  EXPECT_TRUE(inkBounds(surface.pages()[1]).isNull());
  EXPECT_GT(inkBounds(surface.pages()[2]).left(), surface.pages()[2].width() / 2);
}

int pdfPageCount(const QByteArray& pdf) {
  static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int pages = 0;
  auto it = kPage.globalMatch(QString::fromLatin1(pdf));
  while (it.hasNext()) {
    it.next();
    ++pages;
  }
  return pages;
}

TEST(PrintPdfTest, WritesARealPdfWithItsPagesAndFonts) {
  test::TempDir dir;
  const QString path = dir.file("pdf/000042_ROSSI MARIO_000007_2012-04-30.pdf");
  PdfSurface pdf(path);
  pdf.setDocumentName("Fattura 7");
  pdf.scale(520, 680);
  pdf.setFontName("times new roman");
  pdf.setFontSize(12);
  pdf.moveTo(20, 20);
  pdf.print("FATTURA N. 7");
  pdf.setFontName("Courier New");
  pdf.print("0123456789");
  pdf.box(10, 10, 510, 670);
  pdf.newPage();
  pdf.print("seconda pagina");
  pdf.newPage();
  pdf.drawBars({true, false, true, true}, 10, 10, 20, 10);
  EXPECT_FALSE(QFile::exists(path));  // the file appears whole, at the end
  ASSERT_TRUE(pdf.endDoc()) << pdf.errorString().toStdString();

  const QByteArray bytes = test::fileBytes(path);
  ASSERT_TRUE(bytes.startsWith("%PDF-"));
  EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
  EXPECT_EQ(pdfPageCount(bytes), 3);
  EXPECT_TRUE(bytes.contains("LiberationSerif"));
  EXPECT_TRUE(bytes.contains("LiberationMono"));
  // A4 portrait media box.
  EXPECT_TRUE(bytes.contains("/MediaBox [0 0 595"));

  // The same surface writes the next document to another file.
  pdf.setPath(dir.file("second.pdf"));
  pdf.setOrientation(QPageLayout::Landscape);
  pdf.print("x");
  ASSERT_TRUE(pdf.endDoc());
  const QByteArray second = test::fileBytes(dir.file("second.pdf"));
  EXPECT_EQ(pdfPageCount(second), 1);
  EXPECT_TRUE(second.contains("/MediaBox [0 0 842"));
}

TEST(PrintPdfTest, FailedOrAbandonedDocumentLeavesTheOldFile) {
  test::TempDir dir;
  const QString path = dir.file("fattura.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
  }
  PdfSurface pdf(path);
  pdf.print("abbandonato");
  pdf.killDoc();
  EXPECT_EQ(test::fileBytes(path), "old");

  // A folder where the file should go: nothing can be written.
  PdfSurface blocked(dir.path());
  blocked.print("x");
  EXPECT_FALSE(blocked.ok());
  EXPECT_FALSE(blocked.endDoc());
  EXPECT_FALSE(blocked.errorString().isEmpty());
  // The failure does not stick to the next document.
  blocked.setPath(path);
  blocked.print("nuovo");
  EXPECT_TRUE(blocked.endDoc());
  EXPECT_EQ(pdfPageCount(test::fileBytes(path)), 1);
}

TEST(PrintPrinterTest, UnknownPrinterFailsInsteadOfPrintingElsewhere) {
  PrinterSurface printer("Stampante che non esiste");
  EXPECT_EQ(printer.deviceName(), "Stampante che non esiste");
  printer.print("x");
  EXPECT_FALSE(printer.ok());
  EXPECT_FALSE(printer.endDoc());
  EXPECT_NE(printer.errorString().indexOf("Stampante che non esiste"), -1);
}

TEST(PrintPrinterTest, SystemPrintersSelectByPosition) {
  SystemPrinters printers;
  const QStringList names = printers.printers();
  EXPECT_FALSE(printers.select(-1));
  EXPECT_FALSE(printers.select(int(names.size())));
  if (names.isEmpty()) GTEST_SKIP() << "no printer installed";
  ASSERT_TRUE(printers.select(int(names.size()) - 1));
  EXPECT_EQ(printers.current(), names.last());
}

}  // namespace
}  // namespace orva
