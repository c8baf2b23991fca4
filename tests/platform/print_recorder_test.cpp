#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/print/FontNames.h"
#include "platform/print/PrintRecorder.h"

namespace orva {
namespace {

// The recorder's default paper: A4 portrait with 5 mm margins, so the
// printable area is 200 x 287 mm.
constexpr double kPrintableWidthMm = 200;
constexpr double kPrintableHeightMm = 287;
constexpr double kMmPerPoint = 25.4 / 72;

double logicalToMm(double logical, double scaleWidth) { return logical / scaleWidth * kPrintableWidthMm; }

TEST(PrintRecorderTest, KeepsTextWithPositionFontAndPage) {
  PrintRecorder rec;
  rec.scale(520, 680);
  rec.setFontName("times new roman");
  rec.setFontSize(12);
  rec.setFontBold(true);
  rec.moveTo(100, 50);
  rec.print("FATTURA");
  rec.setFontBold(false);
  rec.setFontName("Arial");
  rec.setFontSize(8);
  rec.moveTo(400, 20);
  rec.printInline("Pag. 1");

  const PrintItem* title = rec.find("FATTURA");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->page, 1);
  EXPECT_DOUBLE_EQ(title->x(), 100);
  EXPECT_DOUBLE_EQ(title->y(), 50);
  EXPECT_EQ(title->font.name, "times new roman");
  EXPECT_DOUBLE_EQ(title->font.size, 12);
  EXPECT_TRUE(title->font.bold);

  const PrintItem* page = rec.find("Pag. 1");
  ASSERT_NE(page, nullptr);
  EXPECT_DOUBLE_EQ(page->x(), 400);
  EXPECT_EQ(page->font.name, "Arial");
  EXPECT_FALSE(page->font.bold);
  EXPECT_EQ(rec.texts(1), (QStringList{"FATTURA", "Pag. 1"}));
  EXPECT_EQ(rec.find("Pag."), nullptr);
  EXPECT_NE(rec.findContaining("Pag."), nullptr);
}

TEST(PrintRecorderTest, PrintMovesToNextLineByMeasuredHeight) {
  PrintRecorder rec;
  rec.scale(520, 680);
  rec.setFontName("times new roman");
  rec.setFontSize(10);
  const double line = rec.textHeight();
  // One line of a 10 pt serif is a little more than 10 pt.
  const double tenPoints = 10 * kMmPerPoint / kPrintableHeightMm * 680;
  EXPECT_GT(line, 1.05 * tenPoints);
  EXPECT_LT(line, 1.30 * tenPoints);

  rec.moveTo(30, 100);
  rec.printInline("Totale ");
  EXPECT_DOUBLE_EQ(rec.currentY(), 100);
  EXPECT_NEAR(rec.currentX(), 30 + rec.textWidth("Totale "), 1e-9);
  rec.printInline("1.234,00");
  rec.print("");  // ends the line
  EXPECT_DOUBLE_EQ(rec.currentX(), 0);
  EXPECT_NEAR(rec.currentY(), 100 + line, 1e-9);
  rec.print("riga 2");
  EXPECT_NEAR(rec.currentY(), 100 + 2 * line, 1e-9);
  EXPECT_NEAR(rec.find("riga 2")->y(), 100 + line, 1e-9);

  const PrintItem* amount = rec.find("1.234,00");
  ASSERT_NE(amount, nullptr);
  EXPECT_NEAR(amount->x(), 30 + rec.textWidth("Totale "), 1e-9);

  // Twice the size, twice the line.
  rec.setFontSize(20);
  EXPECT_NEAR(rec.textHeight(), 2 * line, 0.05 * line);
  // A text of two lines is two lines high, and prints as two lines.
  EXPECT_NEAR(rec.textHeight("a\r\nb"), 2 * rec.textHeight(), 1e-9);
  rec.moveTo(50, 300);
  rec.print("uno\r\ndue");
  EXPECT_NEAR(rec.find("due")->y(), 300 + rec.textHeight(), 1e-9);
  EXPECT_DOUBLE_EQ(rec.find("due")->x(), 0);
}

// The layouts right-align amounts by textWidth: digits must be as wide as in
// the fonts the layouts were drawn with, whatever the letter case of the name.
struct FontWidthCase {
  const char* name;
  const char* family;
  double digitEm;  // advance of a digit, in em
};

class PrintFontWidthTest : public ::testing::TestWithParam<FontWidthCase> {};

TEST_P(PrintFontWidthTest, DigitsKeepTheirPhysicalWidth) {
  const FontWidthCase& c = GetParam();
  EXPECT_EQ(installedFontFamily(c.name), c.family);
  EXPECT_EQ(QFontInfo(makeQFont(PrintFont{c.name, 10})).family(), c.family) << "font not installed";

  PrintRecorder rec;
  rec.scale(520, 680);
  rec.setFontName(c.name);
  rec.setFontSize(10);
  const double expectedMm = 10 * c.digitEm * 10 * kMmPerPoint;
  EXPECT_NEAR(logicalToMm(rec.textWidth("0123456789"), 520), expectedMm, 0.05);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, PrintFontWidthTest,
    ::testing::Values(FontWidthCase{"times new roman", "Liberation Serif", 0.5},
                      FontWidthCase{"Times New Roman", "Liberation Serif", 0.5},
                      FontWidthCase{"courier new", "Liberation Mono", 0.6},
                      FontWidthCase{"TERMINAL", "Liberation Mono", 0.6},
                      FontWidthCase{"Arial", "Liberation Sans", 0.556}));

TEST(PrintRecorderTest, TextWidthFollowsTheScaleNotTheFont) {
  PrintRecorder rec;
  rec.setFontName("Arial");
  rec.setFontSize(10);
  rec.scale(520, 680);
  const double onDocumentPage = rec.textWidth("Imponibile");
  EXPECT_NEAR(rec.textWidth("ImponibileImponibile"), 2 * onDocumentPage, 0.01 * onDocumentPage);

  // Same font, page twice as many units across: twice the units, same paper.
  rec.scale(1040, 680);
  EXPECT_NEAR(rec.textWidth("Imponibile"), 2 * onDocumentPage, 1e-6);
  rec.scale(450, 650);
  EXPECT_NEAR(logicalToMm(rec.textWidth("Imponibile"), 450), logicalToMm(onDocumentPage, 520), 1e-6);

  // Twice the points, twice the width.
  rec.scale(520, 680);
  rec.setFontSize(20);
  EXPECT_NEAR(rec.textWidth("Imponibile"), 2 * onDocumentPage, 0.02 * onDocumentPage);
}

TEST(PrintRecorderTest, LandscapePaperChangesTheMapping) {
  PrintRecorder rec;
  rec.setOrientation(QPageLayout::Landscape);
  rec.scale(650, 450);
  rec.setFontName("courier new");
  rec.setFontSize(10);
  // 60 pt across 287 mm of printable width.
  EXPECT_NEAR(rec.textWidth("0123456789") / 650 * kPrintableHeightMm, 60 * kMmPerPoint, 0.05);
  rec.print("x");
  EXPECT_TRUE(rec.endDoc());
  EXPECT_EQ(rec.orientationOf(), QPageLayout::Landscape);
}

TEST(PrintRecorderTest, NewPageNumbersThePagesAndEndDocClosesTheDocument) {
  PrintRecorder rec;
  rec.scale(520, 680);
  EXPECT_EQ(rec.page(), 0);
  rec.moveTo(10, 10);
  rec.print("uno");
  EXPECT_EQ(rec.page(), 1);
  rec.moveTo(200, 300);
  rec.newPage();
  EXPECT_EQ(rec.page(), 2);
  EXPECT_DOUBLE_EQ(rec.currentX(), 0);
  EXPECT_DOUBLE_EQ(rec.currentY(), 0);
  rec.print("due");
  rec.newPage();
  rec.print("tre");
  rec.setCopies(2);
  EXPECT_TRUE(rec.endDoc());
  EXPECT_EQ(rec.page(), 0);
  EXPECT_EQ(rec.documents(), 1);
  EXPECT_EQ(rec.pageCount(), 3);
  EXPECT_EQ(rec.copiesOf(), 2);
  EXPECT_EQ(rec.texts(1), QStringList{"uno"});
  EXPECT_EQ(rec.texts(2), QStringList{"due"});
  EXPECT_EQ(rec.texts(3), QStringList{"tre"});
  EXPECT_EQ(rec.find("due")->y(), 0);

  // The next document starts again at page 1.
  rec.print("secondo");
  EXPECT_EQ(rec.page(), 1);
  EXPECT_TRUE(rec.endDoc());
  EXPECT_EQ(rec.documents(), 2);
  EXPECT_EQ(rec.pageCount(), 1);
  EXPECT_EQ(rec.pageCount(1), 3);
  EXPECT_EQ(rec.find("secondo")->document, 2);
  EXPECT_EQ(rec.texts(1, 1), QStringList{"uno"});

  // Copies below 1 print once.
  rec.setCopies(0);
  EXPECT_EQ(rec.copies(), 1);
}

TEST(PrintRecorderTest, NothingDrawnIsNoDocumentAndKillDocDropsTheCalls) {
  PrintRecorder rec;
  rec.setFontSize(12);
  EXPECT_TRUE(rec.endDoc());
  EXPECT_EQ(rec.documents(), 0);

  rec.print("annullato");
  rec.newPage();
  rec.line(0, 0, 10, 10);
  rec.killDoc();
  EXPECT_EQ(rec.page(), 0);
  EXPECT_TRUE(rec.items().isEmpty());
  rec.print("buono");
  EXPECT_TRUE(rec.endDoc());
  EXPECT_EQ(rec.documents(), 1);
  EXPECT_EQ(rec.find("buono")->document, 1);
}

TEST(PrintRecorderTest, GraphicsKeepTheirLogicalGeometryAndMoveThePosition) {
  PrintRecorder rec;
  rec.scale(520, 680);
  rec.setDrawWidth(4);
  rec.line(10, 20, 510, 20);
  EXPECT_DOUBLE_EQ(rec.currentX(), 510);
  EXPECT_DOUBLE_EQ(rec.currentY(), 20);
  rec.box(10, 30, 250, 90);
  rec.filledBox(260, 30, 510, 40, QColor(200, 200, 200));
  rec.circle(100, 200, 25);
  EXPECT_DOUBLE_EQ(rec.currentX(), 100);
  EXPECT_DOUBLE_EQ(rec.currentY(), 200);
  QImage logo(300, 100, QImage::Format_RGB32);
  logo.setDotsPerMeterX(11811);  // 300 dpi: one inch across
  logo.setDotsPerMeterY(11811);
  rec.picture(logo, 20, 600, 100, 50);
  rec.picture(logo, 20, 500);
  EXPECT_DOUBLE_EQ(rec.currentX(), 100);  // pictures leave the position alone

  const QList<PrintItem> lines = rec.itemsOfKind(PrintItem::Kind::Line);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].at, QPointF(10, 20));
  EXPECT_EQ(lines[0].to, QPointF(510, 20));
  EXPECT_EQ(lines[0].drawWidth, 4);
  ASSERT_EQ(rec.itemsOfKind(PrintItem::Kind::Box).size(), 1);
  const QList<PrintItem> filled = rec.itemsOfKind(PrintItem::Kind::FilledBox);
  ASSERT_EQ(filled.size(), 1);
  EXPECT_EQ(filled[0].color, QColor(200, 200, 200));
  const QList<PrintItem> circles = rec.itemsOfKind(PrintItem::Kind::Circle);
  ASSERT_EQ(circles.size(), 1);
  EXPECT_DOUBLE_EQ(circles[0].radius, 25);
  const QList<PrintItem> pictures = rec.itemsOfKind(PrintItem::Kind::Picture);
  ASSERT_EQ(pictures.size(), 2);
  EXPECT_EQ(pictures[0].to, QPointF(120, 650));
  EXPECT_EQ(pictures[0].pictureSize, QSize(300, 100));
  // Its own size: one inch by a third of an inch.
  EXPECT_NEAR(logicalToMm(pictures[1].to.x() - pictures[1].at.x(), 520), 25.4, 0.01);
  EXPECT_NEAR((pictures[1].to.y() - pictures[1].at.y()) / 680 * kPrintableHeightMm, 25.4 / 3, 0.01);
}

TEST(PrintRecorderTest, UnitScalesAndUserScalesFromOneSide) {
  PrintRecorder rec;
  // Before any scale: twips of the printable area.
  EXPECT_NEAR(rec.scaleWidth(), kPrintableWidthMm / 25.4 * 1440, 0.01);
  rec.setScaleUnit(ScaleUnit::Millimeters);
  EXPECT_NEAR(rec.scaleWidth(), kPrintableWidthMm, 1e-9);
  EXPECT_NEAR(rec.scaleHeight(), kPrintableHeightMm, 1e-9);
  // Points, then the width alone: the height stays in points.
  rec.setScaleUnit(ScaleUnit::Points);
  rec.setScaleWidth(520);
  EXPECT_DOUBLE_EQ(rec.scaleWidth(), 520);
  EXPECT_NEAR(rec.scaleHeight(), kPrintableHeightMm / 25.4 * 72, 1e-9);
  rec.setScaleHeight(280);
  EXPECT_DOUBLE_EQ(rec.scaleHeight(), 280);
  // An origin other than the top left.
  rec.scale(-100, 100, 100, -100);
  EXPECT_NEAR(rec.toDevice(QPointF(0, 0)).x(), rec.toDevice(QPointF(100, -100)).x() / 2, 1e-6);
  EXPECT_LT(rec.toDevice(QPointF(0, 50)).y(), rec.toDevice(QPointF(0, 0)).y());
}

// A stand-in for a barcode font: every character is three modules, bar, gap,
// bar, 1 pt each, 20 pt high; the digits go underneath in Arial.
class ThreeModuleFont : public BarFont {
 public:
  QSizeF size(const QString& text, double) const override { return QSizeF(3.0 * text.size(), 20); }
  void draw(PrintSurface& surface, const QString& text, const QRectF& area, double) const override {
    QList<bool> modules;
    for (qsizetype i = 0; i < text.size(); ++i) modules << true << false << true;
    surface.drawBars(modules, area.x(), area.y(), area.width(), area.height() * 0.8);
    surface.setFontName("Arial");
    surface.setFontSize(6);
    surface.moveTo(area.x(), area.y() + area.height() * 0.8);
    surface.printInline(text);
  }
};

TEST(PrintRecorderTest, BarFontTextIsDrawnAsBarsByTheFont) {
  PrintRecorder rec;
  rec.scale(520, 680);
  rec.setBarFont("code ean13", std::make_shared<ThreeModuleFont>());
  rec.setFontName("Code EAN13");
  rec.setFontSize(30);
  rec.moveTo(40, 100);
  rec.printInline("1234");

  const QList<PrintItem> bars = rec.itemsOfKind(PrintItem::Kind::Bars);
  ASSERT_EQ(bars.size(), 1);
  EXPECT_EQ(bars[0].modules.size(), 12);
  EXPECT_EQ(bars[0].at, QPointF(40, 100));
  const double width = rec.logicalWidthOfPoints(12);
  EXPECT_NEAR(bars[0].to.x(), 40 + width, 1e-9);
  // The string itself is kept where it was printed, in the bar font.
  const PrintItem* code = rec.find("1234");
  ASSERT_NE(code, nullptr);
  EXPECT_EQ(code->font.name, "Code EAN13");
  EXPECT_DOUBLE_EQ(code->x(), 40);
  // The font's digits went out in its own font...
  const QList<PrintItem> digits = rec.findAll("1234");
  ASSERT_EQ(digits.size(), 2);
  EXPECT_EQ(digits[1].font.name, "Arial");
  // ...and the surface is back in the bar font, after the bars.
  EXPECT_EQ(rec.fontName(), "Code EAN13");
  EXPECT_DOUBLE_EQ(rec.fontSize(), 30);
  EXPECT_NEAR(rec.currentX(), 40 + width, 1e-9);
  EXPECT_DOUBLE_EQ(rec.currentY(), 100);
  EXPECT_NEAR(rec.textWidth("1234"), width, 1e-9);
  EXPECT_NEAR(rec.textHeight(), rec.logicalHeightOfPoints(20), 1e-9);
}

TEST(PrintRecorderTest, BarModulesFromElementWidths) {
  EXPECT_EQ(PrintSurface::barModules({2, 1, 1, 3}),
            (QList<bool>{true, true, false, true, false, false, false}));
  EXPECT_TRUE(PrintSurface::barModules({}).isEmpty());
}

}  // namespace
}  // namespace orva
