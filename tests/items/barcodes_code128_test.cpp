#include <gtest/gtest.h>

#include <QSet>

#include "items/barcodes/BarPicture.h"
#include "items/barcodes/Code128.h"

namespace orva::items {
namespace {

std::vector<int> values(const QString& text) {
  const QList<int> v = code128Values(text);
  return {v.begin(), v.end()};
}

struct EncodingCase {
  const char* name;
  QString text;
  std::vector<int> expected;
};

// The encoder's set choices and check characters, symbol value by value.
TEST(Code128Test, EncodesTextAsItsSymbolValues) {
  const QString accented = QStringLiteral("1234") + QChar(0xE9) + QStringLiteral("5");
  const std::vector<EncodingCase> cases = {
      {"empty text", "", {104, 1, 106}},
      {"two digits start in set C", "12", {105, 12, 14, 106}},
      {"letter then digit", "A1", {104, 33, 17, 68, 106}},
      {"digit then letter", "1A", {104, 17, 33, 84, 106}},
      {"even digits stay in set C", "123456", {105, 12, 34, 56, 44, 106}},
      {"odd last digit goes to set B", "12345", {105, 12, 34, 100, 21, 54, 106}},
      {"three digits", "123", {105, 12, 100, 19, 65, 106}},
      {"four digits switch to set C", "AB1234", {104, 33, 34, 99, 12, 34, 102, 106}},
      {"three digits stay in set B", "A123B", {104, 33, 17, 18, 19, 34, 59, 106}},
      {"parentheses are plain characters", "(02)12", {104, 8, 16, 18, 9, 17, 18, 15, 106}},
      {"control character takes set A", "\tab", {104, 101, 73, 100, 65, 66, 5, 106}},
      {"character of no set is left out", accented, {105, 12, 34, 100, 21, 54, 106}},
  };
  for (const EncodingCase& c : cases) EXPECT_EQ(values(c.text), c.expected) << c.name;
}

TEST(Code128Test, EveryPatternIsAValidSymbolCharacter) {
  // Each character is 11 modules in three bars and three spaces, the bars
  // adding up to an even number (the stop: 13 modules, four bars); no two
  // characters share a pattern, or a scanner could not tell them apart.
  QSet<QString> seen;
  for (int v = 0; v <= 106; ++v) {
    const QString p = code128::pattern(v);
    ASSERT_EQ(p.size(), v == 106 ? 7 : 6) << v;
    int bars = 0, total = 0;
    for (int i = 0; i < p.size(); ++i) {
      const int w = p[i].digitValue();
      ASSERT_GE(w, 1) << v;
      ASSERT_LE(w, 4) << v;
      total += w;
      if (i % 2 == 0) bars += w;
    }
    EXPECT_EQ(total, v == 106 ? 13 : 11) << v;
    EXPECT_EQ(bars % 2, 0) << v;
    EXPECT_FALSE(seen.contains(p)) << v;
    seen.insert(p);
  }
  EXPECT_TRUE(code128::pattern(107).isEmpty());
  EXPECT_TRUE(code128::pattern(-1).isEmpty());
}

TEST(Code128Test, StrIsTheModuleWidthsOfTheWholeSymbol) {
  clsCode128 encoder;
  // Start C, 12, check 14, stop with its termination bar.
  EXPECT_EQ(encoder.Code128_Str("12"), QStringLiteral("211232" "112232" "122231" "2331112"));
  int modules = 0;
  for (QChar c : encoder.Code128_Str("")) modules += c.digitValue();
  EXPECT_EQ(modules, 35);
}

TEST(Code128Test, WidthCountsBothQuietZones) {
  clsCode128 encoder;
  EXPECT_EQ(encoder.Code128_GetWidth("", 1), 63);
  EXPECT_EQ(encoder.Code128_GetWidth("12", 1), 74);
  EXPECT_EQ(encoder.Code128_GetWidth("12", 2), 148);
  EXPECT_EQ(encoder.Code128_GetWidth("12", 0), 0);
}

// The dark columns of the picture's top row, as runs of equal colour.
QList<int> runsOf(const QImage& image, int lastColumn) {
  QList<int> runs;
  bool dark = false;
  int length = 0;
  for (int x = 0; x < lastColumn; ++x) {
    const bool d = qGray(image.pixel(x, 0)) < 128;
    if (d == dark) {
      ++length;
    } else {
      runs.append(length);
      dark = d;
      length = 1;
    }
  }
  runs.append(length);
  return runs;
}

TEST(Code128Test, PrintDrawsEachModuleAsWholePixelColumns) {
  clsCode128 encoder;
  const bool autoEnlarge = true;
  for (int moduleWidth : {1, 3}) {
    BarPicture picture(600, 20);
    const int right = encoder.Code128_Print("AB1234", picture, moduleWidth, autoEnlarge);
    EXPECT_EQ(right, encoder.Code128_GetWidth("AB1234", moduleWidth));
    // Light quiet zone, then bar, space, bar, ... as the widths say, then the
    // right quiet zone up to the returned edge.
    QList<int> expected{14 * moduleWidth};
    for (QChar c : encoder.Code128_Str("AB1234")) expected.append(c.digitValue() * moduleWidth);
    expected.append(picture.scaleWidth() - right + 14 * moduleWidth);
    EXPECT_EQ(runsOf(picture.image(), picture.scaleWidth()), expected) << moduleWidth;
    // Bars run the whole height.
    for (int y = 0; y < picture.scaleHeight(); ++y)
      ASSERT_LT(qGray(picture.image().pixel(14 * moduleWidth, y)), 128) << y;
  }
}

TEST(Code128Test, PrintWithModuleWidthBelowOneDrawsOnePixelPerModule) {
  clsCode128 encoder;
  const bool autoEnlarge = false;
  BarPicture zero(200, 10), one(200, 10);
  EXPECT_EQ(encoder.Code128_Print("A1", zero, 0, autoEnlarge), encoder.Code128_GetWidth("A1", 1));
  EXPECT_EQ(encoder.Code128_Print("A1", one, 1, autoEnlarge), encoder.Code128_GetWidth("A1", 1));
  EXPECT_EQ(zero.image(), one.image());
}

TEST(Code128Test, AutoEnlargeWidensANarrowPictureToTheSymbol) {
  clsCode128 encoder;
  const QString text = QStringLiteral("(02)08001234567897(15)121231");
  bool autoEnlarge = true;
  BarPicture narrow(40, 10);
  const int right = encoder.Code128_Print(text, narrow, 2, autoEnlarge);
  EXPECT_EQ(narrow.scaleWidth(), right);
  // Nothing of the symbol was cut: the last bar ends 14 modules from the edge.
  EXPECT_LT(qGray(narrow.image().pixel(right - 14 * 2 - 1, 5)), 128);

  BarPicture wide(2000, 10);
  encoder.Code128_Print(text, wide, 2, autoEnlarge);
  EXPECT_EQ(wide.scaleWidth(), 2000);

  autoEnlarge = false;
  BarPicture fixed(40, 10);
  EXPECT_EQ(encoder.Code128_Print(text, fixed, 2, autoEnlarge), right);
  EXPECT_EQ(fixed.scaleWidth(), 40);
}

TEST(Code128Test, PrintLeavesSpacesAndQuietZonesAsThePictureHeldThem) {
  clsCode128 encoder;
  const bool autoEnlarge = false;
  BarPicture picture(200, 4, Qt::yellow, Qt::blue);
  encoder.Code128_Print("1", picture, 1, autoEnlarge);
  EXPECT_EQ(picture.image().pixel(0, 0), QColor(Qt::yellow).rgb());
  EXPECT_EQ(picture.image().pixel(14, 0), QColor(Qt::blue).rgb());  // the start's first bar
  EXPECT_EQ(picture.image().pixel(16, 0), QColor(Qt::yellow).rgb());  // its first space
}

}  // namespace
}  // namespace orva::items
