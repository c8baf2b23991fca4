/*
 * Checks that barcodes land on paper with each module a whole number of device pixels. Each test
 * draws a Code 128, GS1-128 or EAN symbol on one of two targets. ImageSurface yields page images
 * whose pixel rows are cut into runs and compared with the encoder's modules; PrintRecorder keeps
 * the drawing calls as items whose corners, modules and texts are read directly. Areas are given
 * in logical units and converted through toDevice before pixels are counted. Page images are read
 * after endDoc has succeeded.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "items/barcodes/BarcodeDrawing.h"
#include "items/barcodes/Code128.h"
#include "platform/print/ImageSurface.h"
#include "platform/print/PrintRecorder.h"

namespace orva::items {
namespace {

// A landscape page of 650 x 450 units at a label printer's 300 dpi (the
// pallet label's page): a logical unit is not a whole number of pixels.
PaperSetup landscape300() {
  PaperSetup paper;
  paper.dpi = 300;
  paper.orientation = QPageLayout::Landscape;
  return paper;
}

// Neighbouring runs from inkRuns differ in colour, and the first and last are dark, so bars sit at
// even indexes and spaces at odd ones.
struct PixelRun {
  bool dark;
  int length;
};

// Dark and light runs of one pixel row between its first and last dark pixel.
QList<PixelRun> inkRuns(const QImage& image, int y) {
  // -1 means no dark pixel was found; a blank row then skips the second loop and gives an empty
  // list. Cutting at the first and last dark pixel drops the margins and quiet zones.
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x) {
    if (qGray(image.pixel(x, y)) < 128) {
      if (first < 0) first = x;
      last = x;
    }
  }
  QList<PixelRun> runs;
  for (int x = first; first >= 0 && x <= last; ++x) {
    const bool dark = qGray(image.pixel(x, y)) < 128;
    // A colour change opens a run of length 0 and the next line counts the pixel into it, so dark,
    // dark, light, dark becomes runs of 2, 1 and 1.
    if (runs.isEmpty() || runs.last().dark != dark) runs.append({dark, 0});
    ++runs.last().length;
  }
  return runs;
}

// The pixel row of the page image at a logical height.
int deviceRow(const ImageSurface& surface, double logicalY) {
  // toDevice counts from the printable area while the image covers the whole page, so the
  // printable origin is added to get an image row.
  return int(std::lround(surface.toDevice(QPointF(0, logicalY)).y())) + surface.printableOrigin().y();
}

TEST(BarcodeDrawingTest, Code128BarsAreWholePixelModulesOnPaper) {
  ImageSurface surface(landscape300());
  surface.scale(650, 450);
  const double drawn = drawCode128(surface, "AB1234", 72, 280, 220, 50);
  // The bars span 280 to 330, so 305 is halfway down them.
  const int row = deviceRow(surface, 305);
  const double maxPixels = surface.toDevice(QPointF(292, 0)).x() - surface.toDevice(QPointF(72, 0)).x();
  ASSERT_TRUE(surface.endDoc());
  const QImage& page = surface.pages()[0];

  const QString widths = clsCode128().Code128_Str("AB1234");
  int modules = 0;
  for (QChar c : widths) modules += c.digitValue();
  const QList<PixelRun> runs = inkRuns(page, row);
  // AB1234 encodes to eight symbol characters: seven of six elements and a stop of seven, 49 runs
  // in all. The equal sizes also make indexing both lists below valid.
  ASSERT_EQ(runs.size(), widths.size());
  // Every bar and space is its module count times one whole pixel size.
  const int pixelsPerModule = runs[0].length / widths[0].digitValue();
  ASSERT_GE(pixelsPerModule, 1);
  for (qsizetype i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].dark, i % 2 == 0);
    EXPECT_EQ(runs[i].length, widths[i].digitValue() * pixelsPerModule) << "element " << i;
  }
  // The largest module that keeps symbol and quiet zones within the width.
  EXPECT_LE((modules + 28) * pixelsPerModule, maxPixels);
  // The symbol is 7 * 11 + 13 = 90 modules and each quiet zone 14, so 118 modules share the width.
  // One more pixel per module must overflow it.
  EXPECT_GT((modules + 28) * (pixelsPerModule + 1), maxPixels);
  // The returned width is logical and includes both quiet zones. Subtracting two converted points
  // cancels any offset of the origin.
  EXPECT_NEAR(surface.toDevice(QPointF(72 + drawn, 0)).x() - surface.toDevice(QPointF(72, 0)).x(),
              (modules + 28) * pixelsPerModule, 1e-6);
}

TEST(BarcodeDrawingTest, Gs1SymbolIsRecordedWithItsModulesOnThePixelGrid) {
  PrintRecorder recorder(landscape300());
  recorder.scale(650, 450);
  const QList<Gs1Element> elements = {{"02", "08001234567897"}, {"15", "121231"}, {"10", "L01"}, {"37", "0012"}};
  const double drawn = drawGs1_128(recorder, elements, 72, 280, 220, 50);
  // Zero is the result for elements that cannot be encoded, so a positive width shows that
  // something was drawn.
  ASSERT_GT(drawn, 0);
  const QList<PrintItem> bars = recorder.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 1);
  EXPECT_EQ(bars[0].modules, code128::modules(code128::moduleWidths(gs1_128Values(elements))));
  // Left edge and every module on whole device pixels.
  const double left = recorder.toDevice(bars[0].at).x();
  const double width = recorder.toDevice(bars[0].to).x() - left;
  EXPECT_NEAR(left, std::round(left), 1e-6);
  const double perModule = width / bars[0].modules.size();
  EXPECT_NEAR(perModule, std::round(perModule), 1e-6);
  // A width of zero would pass the whole-number check above, so at least one pixel is required
  // separately.
  EXPECT_GE(std::round(perModule), 1);
  EXPECT_LE(drawn, 220 + 1e-9);
  EXPECT_NEAR(bars[0].to.y() - bars[0].at.y(), 50, 1e-9);
}

// One pixel per module is the lower limit, even when the symbol then runs past the requested width
// of 5 units.
TEST(BarcodeDrawingTest, TooNarrowAnAreaStillGetsOnePixelPerModule) {
  PrintRecorder recorder(landscape300());
  recorder.scale(650, 450);
  drawCode128(recorder, "AB1234", 10, 10, 5, 20);
  const QList<PrintItem> bars = recorder.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 1);
  const double width = recorder.toDevice(bars[0].to).x() - recorder.toDevice(bars[0].at).x();
  EXPECT_NEAR(width, bars[0].modules.size(), 1e-6);
}

// AI 02 needs 14 digits and gets three. The refusal comes before any output: the width is 0 and no
// item is recorded.
TEST(BarcodeDrawingTest, ElementsThatCannotBeEncodedDrawNothing) {
  PrintRecorder recorder;
  recorder.scale(520, 680);
  EXPECT_EQ(drawGs1_128(recorder, {{"02", "123"}}, 10, 10, 200, 20), 0);
  EXPECT_TRUE(recorder.items().isEmpty());
}

TEST(BarcodeDrawingTest, EanBarsAreWholePixelModulesOnPaper) {
  ImageSurface surface(landscape300());
  surface.scale(650, 450);
  surface.setFontName("Arial");
  surface.setFontSize(10);
  // An arbitrary pen position, read back after drawEan to show that drawing bars and digits leaves
  // it where the caller had put it.
  surface.moveTo(3, 4);
  const auto symbol = eanSymbol("4006381333931");
  ASSERT_TRUE(symbol.has_value());
  drawEan(surface, *symbol, 100, 100, 120, 60);
  EXPECT_EQ(surface.currentX(), 3);
  EXPECT_EQ(surface.currentY(), 4);
  // Ten units below the top of a 60 unit symbol the row crosses bars only, clear of the digits at
  // the bottom.
  const int middle = deviceRow(surface, 110);
  ASSERT_TRUE(surface.endDoc());

  // 12 digits of two bars, three guards of two bars; each bar and space a
  // whole number of modules of the same whole pixel size.
  const QList<PixelRun> runs = inkRuns(surface.pages()[0], middle);
  ASSERT_EQ(runs.size(), 59);
  // The first run is the start guard's first bar, exactly one module wide, so its length is the
  // module size.
  const int pixelsPerModule = runs[0].length;
  QString modules;
  for (const PixelRun& r : runs) {
    ASSERT_EQ(r.length % pixelsPerModule, 0);
    modules += QString(r.length / pixelsPerModule, r.dark ? u'1' : u'0');
  }
  QString expected;
  for (bool m : symbol->modules) expected += m ? u'1' : u'0';
  EXPECT_EQ(modules, expected);
}

TEST(BarcodeDrawingTest, EanGuardBarsRunBelowTheDataBars) {
  PrintRecorder recorder;
  recorder.scale(520, 680);
  recorder.setFontName("Arial");
  recorder.setFontSize(8);
  const auto symbol = eanSymbol("96385074");
  ASSERT_TRUE(symbol.has_value());
  drawEan(recorder, *symbol, 100, 100, 100, 40);
  const QList<PrintItem> bars = recorder.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 2);
  // The second drawing holds the guards alone, on the same grid, longer.
  EXPECT_EQ(bars[1].at, bars[0].at);
  EXPECT_EQ(bars[1].to.x(), bars[0].to.x());
  EXPECT_GT(bars[1].to.y(), bars[0].to.y());
  EXPECT_LE(bars[1].to.y(), 140 + 1e-9);
  QList<bool> guards(7, false);
  // The guard flags also cover the light modules inside a guard, so they are combined with the
  // modules: flags 111 over modules 101 leave 101. The seven light modules on either side are the
  // EAN-8 quiet zones.
  for (qsizetype i = 0; i < symbol->modules.size(); ++i) guards.append(symbol->modules[i] && symbol->guard[i]);
  guards.append(QList<bool>(7, false));
  EXPECT_EQ(bars[1].modules, guards);
  // The digits start where the data bars stop.
  for (const PrintItem& text : recorder.itemsOfKind(PrintItem::Kind::Text))
    EXPECT_NEAR(text.y(), bars[0].to.y(), 1e-9) << text.text.toStdString();
}

TEST(BarcodeDrawingTest, EanDigitsGoUnderTheirHalves) {
  PrintRecorder recorder;
  recorder.scale(520, 680);
  recorder.setFontName("Arial");
  recorder.setFontSize(8);
  const auto symbol = eanSymbol("4006381333931");
  ASSERT_TRUE(symbol.has_value());
  const double width = drawEan(recorder, *symbol, 100, 100, 113, 40);
  ASSERT_GT(width, 0);
  // 113 modules are 11 quiet, 95 symbol and 7 quiet. The returned width is divided, not the
  // requested one, because whole-pixel modules can make the symbol narrower.
  const double module = width / 113;
  const PrintItem* first = recorder.find("4");
  const PrintItem* left = recorder.find("006381");
  const PrintItem* right = recorder.find("333931");
  ASSERT_TRUE(first && left && right);
  const double symbolStart = recorder.itemsOfKind(PrintItem::Kind::Bars)[0].at.x() + 11 * module;
  EXPECT_LT(first->x() + first->width, symbolStart);
  // The left half covers modules 3 to 44, centred on 3 + 21 = 24; the right half starts at 50 and
  // is centred on 71. One module of deviation is allowed.
  EXPECT_NEAR(left->x() + left->width / 2, symbolStart + 24 * module, module);
  EXPECT_NEAR(right->x() + right->width / 2, symbolStart + 71 * module, module);
  EXPECT_GT(left->y(), 100);
  EXPECT_LT(left->y(), 140);

  // Without clearing, the digits of the first drawing would still be found. The final false turns
  // the digits off.
  recorder.clear();
  drawEan(recorder, *symbol, 100, 100, 113, 40, false);
  EXPECT_TRUE(recorder.itemsOfKind(PrintItem::Kind::Text).isEmpty());
}

}  // namespace
}  // namespace orva::items
