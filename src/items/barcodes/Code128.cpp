/*
 * Encodes text as Code 128 and draws it as bars. The text becomes a list of symbol values, the
 * list a string of element widths, and the widths either dark and light modules or lines on a
 * picture. The functions in namespace code128 work on any list of values or widths, while
 * code128Values chooses the code sets for plain text; clsCode128 joins the two. The lookup table
 * for text is built once, on first use, and only read afterwards.
 */
#include "items/barcodes/Code128.h"

#include <array>

#include "items/barcodes/BarPicture.h"

namespace orva::items {

namespace code128 {

namespace {

// The published symbol character table: bar, space, bar, space, bar, space.
constexpr std::array<const char*, 107> kCode128Patterns = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",  //   0
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",  //  10
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",  //  20
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",  //  30
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",  //  40
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",  //  50
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",  //  60
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",  //  70
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",  //  80
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",  //  90
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112",                               // 100
};

}  // namespace

QString pattern(int value) {
  if (value < 0 || value >= int(kCode128Patterns.size())) return {};
  return QString::fromLatin1(kCode128Patterns[value]);
}

// The start character and the first value after it both have weight 1. For the text "AB1234" the
// run 104, 33, 34, 99, 12, 34 adds up to 720, and 720 mod 103 is 102.
int checkValue(const QList<int>& startAndData) {
  if (startAndData.isEmpty()) return 0;
  long long sum = startAndData.first();
  for (qsizetype i = 1; i < startAndData.size(); ++i) sum += static_cast<long long>(startAndData[i]) * i;
  return int(sum % 103);
}

QString moduleWidths(const QList<int>& values) {
  QString widths;
  widths.reserve(values.size() * 6 + 1);
  for (int v : values) widths += pattern(v);
  return widths;
}

QList<bool> modules(const QString& widths, int quietZone) {
  QList<bool> result(quietZone, false);
  bool dark = true;
  for (QChar c : widths) {
    const int n = c.digitValue();
    for (int i = 0; i < n; ++i) result.append(dark);
    // Every element flips the colour, so the widths must begin with a bar.
    dark = !dark;
  }
  result.append(QList<bool>(quietZone, false));
  return result;
}

int32_t printWidths(const QString& widths, BarPicture& picture, int moduleWidth, bool autoEnlarge) {
  const int mw = moduleWidth < 1 ? 1 : moduleWidth;
  const auto fit = [&](int32_t width) {
    if (autoEnlarge && picture.scaleWidth() < width) picture.setWidth(width);
  };
  int32_t x = kQuietZone * mw;
  for (qsizetype i = 0; i < widths.size(); i += 2) {
    const int bar = widths[i].digitValue();
    // The stop has seven elements, so a whole symbol ends on a bar that no space follows.
    const int space = i + 1 < widths.size() ? widths[i + 1].digitValue() : 0;
    // Widened ahead of the bar (ten modules beyond it) rather than after it,
    // so that no bar is cut by a picture that started too narrow; the final
    // width is the same.
    fit(x + (bar + 10) * mw);
    for (int m = 0; m < bar; ++m) {
      for (int p = 0; p < mw; ++p) picture.verticalLine(x + p);
      x += mw;
    }
    x += space * mw;
  }
  const int32_t right = x + kQuietZone * mw;
  fit(right);
  return right;
}

}  // namespace code128

namespace {

// Code sets as the encoder numbers them.
enum class Code128Set { A = 1, B = 2, C = 3 };

// One row of the symbol table: what the value stands for in each set.
struct Code128Entry {
  QString a, b, c;
};

// Takes values 0 to 106. Values 0 to 63 are the characters 32 to 95 in sets A and B alike; from 64
// to 95 set A holds the control characters 0 to 31 and set B the characters 96 to 127. Set C holds
// the pairs "00" to "99". The remaining entries are function names, all longer than the one or two
// characters looked up for text, so text cannot match them.
Code128Entry code128Entry(int value) {
  static const QStringList kFunctionA = {"FNC 3",  "FNC 2",   "SHIFT",   "CODE C",  "CODE B", "FNC 4",
                                         "FNC 1",  "Start A", "Start B", "Start C", "Stop"};
  static const QStringList kFunctionB = {"FNC 3",  "FNC 2",   "SHIFT",   "CODE C",  "FNC 4", "CODE A",
                                         "FNC 1",  "Start A", "Start B", "Start C", "Stop"};
  static const QStringList kFunctionC = {"CODE B", "CODE A", "FNC 1", "Start A", "Start B", "Start C", "Stop"};
  Code128Entry e;
  if (value < 64) e.a = QChar(32 + value);
  else if (value < 96) e.a = QChar(value - 64);
  else e.a = kFunctionA[value - 96];
  e.b = value < 96 ? QString(QChar(32 + value)) : kFunctionB[value - 96];
  if (value < 100) e.c = QStringLiteral("%1").arg(value, 2, 10, QChar(u'0'));
  else e.c = kFunctionC[value - 100];
  return e;
}

const std::array<Code128Entry, 107>& code128Table() {
  static const std::array<Code128Entry, 107> table = [] {
    std::array<Code128Entry, 107> t;
    for (int v = 0; v < 107; ++v) t[v] = code128Entry(v);
    return t;
  }();
  return table;
}

const QString& code128EntryText(const Code128Entry& e, Code128Set set) {
  switch (set) {
    case Code128Set::A: return e.a;
    case Code128Set::B: return e.b;
    case Code128Set::C: return e.c;
  }
  return e.b;
}

int code128FindInSet(const QString& piece, Code128Set set) {
  const auto& table = code128Table();
  for (int v = 0; v < int(table.size()); ++v)
    if (code128EntryText(table[v], set) == piece) return v;
  return -1;
}

// The value of `piece` in `set`; with `fallback`, in the other sets too, in
// the encoder's order (from A: C then B; from B: A then C; from C: B then A).
int code128FindValue(const QString& piece, Code128Set set, bool fallback) {
  int v = code128FindInSet(piece, set);
  if (v >= 0 || !fallback) return v;
  Code128Set first = Code128Set::B, second = Code128Set::A;
  if (set == Code128Set::A) first = Code128Set::C, second = Code128Set::B;
  if (set == Code128Set::B) first = Code128Set::A, second = Code128Set::C;
  v = code128FindInSet(piece, first);
  return v >= 0 ? v : code128FindInSet(piece, second);
}

bool code128IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool code128DigitsAt(const QString& text, qsizetype pos, int count) {
  if (pos + count > text.size()) return false;
  for (int i = 0; i < count; ++i)
    if (!code128IsDigit(text[pos + i])) return false;
  return true;
}

QString code128SwitchName(Code128Set set) {
  switch (set) {
    case Code128Set::A: return QStringLiteral("CODE A");
    case Code128Set::B: return QStringLiteral("CODE B");
    case Code128Set::C: return QStringLiteral("CODE C");
  }
  return {};
}

}  // namespace

QList<int> code128Values(const QString& text) {
  QList<int> values;
  // `last` is the set in force, `wanted` the set for the next piece; a switch is written only when
  // they differ. "123" starts in C with 105 and takes "12" as 12; "3" is then found in set B as 19
  // and gets the switch 100 before it. With the check and the stop the run is 105, 12, 100, 19,
  // 65, 106.
  Code128Set last = code128DigitsAt(text, 0, 2) ? Code128Set::C : Code128Set::B;
  values.append(last == Code128Set::C ? code128::kStartC : code128::kStartB);
  Code128Set wanted = last;
  qsizetype pos = 0;
  while (pos < text.size()) {
    // Four digits are needed only to enter set C. `wanted` stays C after that, so the last pair of
    // "123456" is still taken as one value.
    if (code128DigitsAt(text, pos, 4)) wanted = Code128Set::C;
    const int length = (wanted == Code128Set::C && code128DigitsAt(text, pos, 2)) ? 2 : 1;
    const QString piece = text.mid(pos, length);
    pos += length;
    const int value = code128FindValue(piece, wanted, true);
    if (value < 0) continue;  // no set holds it: left out
    // The value may come from another set through the fallback; comparing the piece with its row
    // shows which. A character that A and B share keeps the current set: a line feed moves to A, a
    // following "X" stays there and "x" goes back to B.
    const Code128Entry& e = code128Table()[value];
    if (piece == e.b && ((wanted == Code128Set::C && piece != e.c) || (wanted == Code128Set::A && piece != e.a)))
      wanted = Code128Set::B;
    else if (piece == e.a && piece != e.b)
      wanted = Code128Set::A;
    else if (piece == e.c)
      wanted = Code128Set::C;
    // The switch is looked up in the set still in force, because 100 is "CODE B" in sets A and C
    // but "FNC 4" in set B.
    if (wanted != last) values.append(code128FindValue(code128SwitchName(wanted), last, false));
    values.append(value);
    last = wanted;
  }
  // The check covers the start and the switches too, so it is worked out after all data and before
  // the stop is added.
  values.append(code128::checkValue(values));
  values.append(code128::kStop);
  return values;
}

QString clsCode128::Code128_Str(const QString& text) const {
  return code128::moduleWidths(code128Values(text));
}

int32_t clsCode128::Code128_GetWidth(const QString& text, int moduleWidth) const {
  // The text "A" takes 11 modules each for start, data and check and 13 for the stop: 46, or 74
  // with the quiet zones, so 148 at module width 2.
  int32_t modules = 2 * code128::kQuietZone;
  for (QChar c : Code128_Str(text)) modules += c.digitValue();
  return modules * moduleWidth;
}

int32_t clsCode128::Code128_Print(const QString& text, BarPicture& picture, int moduleWidth,
                                  const bool& autoEnlarge) const {
  return code128::printWidths(Code128_Str(text), picture, moduleWidth, autoEnlarge);
}

}  // namespace orva::items
