#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <functional>

#include "items/barcodes/BarPicture.h"
#include "items/barcodes/BarcodeDrawing.h"
#include "items/barcodes/Code128.h"
#include "platform/print/ImageSurface.h"
#include "support/TempDir.h"

namespace orva::items {
namespace {

// What a scanner makes of the printed page: the symbols are drawn on a page
// image at a label printer's resolution and read back by zbarimg (Debian's
// zbar-tools), a decoder that shares nothing with our tables. Skipped where
// zbarimg is not installed.
class BarcodeScanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zbarimg_ = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg_.isEmpty()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
  }

  // What the decoder reads in `image` (empty when it finds no symbol).
  QString scanImage(const QImage& image) {
    const QString file = dir_.file(QStringLiteral("image%1.png").arg(++pages_));
    if (!image.save(file)) return {};
    QProcess zbar;
    zbar.start(zbarimg_, {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    if (!zbar.waitForFinished(30000)) return {};
    QString read = QString::fromLatin1(zbar.readAllStandardOutput());
    if (read.endsWith(u'\n')) read.chop(1);
    return read;
  }

  // Draws with `draw` on a landscape page at 300 dpi and scans the page.
  QString scan(const std::function<void(PrintSurface&)>& draw) {
    PaperSetup paper;
    paper.dpi = 300;
    paper.orientation = QPageLayout::Landscape;
    ImageSurface surface(paper);
    surface.scale(650, 450);
    surface.setFontName("Arial");
    surface.setFontSize(9);
    draw(surface);
    if (!surface.endDoc()) return {};
    // The upper part of the page holds the symbol; a smaller image reads faster.
    return scanImage(surface.pages()[0].copy(0, 0, surface.pages()[0].width(), 700));
  }

  QString zbarimg_;
  test::TempDir dir_;
  int pages_ = 0;
};

TEST_F(BarcodeScanTest, PlainCode128ReadsBackAsTheText) {
  QString setB;
  for (int c = 32; c < 127; ++c) setB += QChar(c);
  QString pairs;
  for (int i = 0; i < 100; ++i) pairs += QStringLiteral("%1").arg(i, 2, 10, QChar(u'0'));
  const QStringList texts = {"AB1234", "12345", "(02)12", QStringLiteral("\tab\x01Z"), setB.left(48), setB.mid(48),
                             pairs.left(100), pairs.mid(100)};
  for (const QString& text : texts)
    EXPECT_EQ(scan([&](PrintSurface& s) { drawCode128(s, text, 20, 20, 610, 40); }), text) << text.toStdString();
}

TEST_F(BarcodeScanTest, Gs1_128ReadsBackWithItsSeparator) {
  const QList<Gs1Element> pallet = {{"02", "08001234567897"}, {"15", "121231"}, {"10", "L01"}, {"37", "0012"}};
  // The printed rectangle of the pallet label: 220 x 50 units.
  EXPECT_EQ(scan([&](PrintSurface& s) { drawGs1_128(s, pallet, 72, 20, 220, 50); }),
            QStringLiteral("02080012345678971512123110L01\x1D" "370012"));
  EXPECT_EQ(scan([&](PrintSurface& s) { drawGs1_128(s, {ssccElement("180012345600000420")}, 82, 20, 220, 50); }),
            QStringLiteral("00180012345600000420"));
}

TEST_F(BarcodeScanTest, ScreenPictureReadsBack) {
  // The card's picture: 8000 twips wide at 15 twips a pixel, 72 pixels high.
  BarPicture picture(533, 72);
  const bool autoEnlarge = true;
  clsCode128().Code128_Print("(02)08001234567897", picture, 1, autoEnlarge);
  EXPECT_EQ(scanImage(picture.image()), QStringLiteral("(02)08001234567897"));

  picture.clear();
  const QList<Gs1Element> sscc = {ssccElement("180012345600000420")};
  code128::printWidths(code128::moduleWidths(gs1_128Values(sscc)), picture, 2, autoEnlarge);
  EXPECT_EQ(scanImage(picture.image()), QStringLiteral("00180012345600000420"));
}

TEST_F(BarcodeScanTest, EanSymbolsReadBack) {
  for (const QString code : {"4006381333931", "8001234567897", "2000000000015", "96385074", "12345670"}) {
    const auto symbol = eanSymbol(code);
    ASSERT_TRUE(symbol.has_value());
    EXPECT_EQ(scan([&](PrintSurface& s) { drawEan(s, *symbol, 20, 20, 120, 40); }), code) << code.toStdString();
  }
}

}  // namespace
}  // namespace orva::items
