/*
 * Builds and checks the numbers and element strings of logistic labels and turns them into Code
 * 128 symbol values. A pallet number or a list of elements is made first. gs1_128Values then
 * rejects the whole list if gs1ElementProblem finds fault with one element, flattens it into
 * tokens with FNC1 separators, and picks code sets by dynamic programming. The functions keep no
 * state between calls and report failure by their result: an empty list, an empty optional, a zero
 * or an SsccError. The digit test and the check digit rule are shared by the pallet number and the
 * element checks.
 */
#include "items/barcodes/Gs1.h"

#include <QRegularExpression>

#include <array>
#include <limits>
#include <vector>

#include "items/barcodes/Code128.h"

namespace orva::items {

namespace {

bool gs1AllDigits(const QString& s) {
  if (s.isEmpty()) return false;
  // Compares with the ASCII range, so digits of other scripts are refused; the arithmetic that
  // subtracts '0' elsewhere depends on this.
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// The 82 characters GS1 allows in alphanumeric data fields.
bool isGs1Character(QChar c) {
  if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  return QStringView(u"!\"%&'()*+,-./:;<=>?_").contains(c);
}

// Both lengths are inclusive. Equal ones mean a fixed length, which also selects the wording of
// the message in gs1ElementProblem.
struct Gs1AiFormat {
  const char* ai;
  int minLength;
  int maxLength;
  bool numeric;
  bool checkDigit;
};

// The AIs the labels use, with the format of their data fields.
constexpr std::array<Gs1AiFormat, 10> kGs1AiFormats = {{
    {"00", 18, 18, true, true},
    {"01", 14, 14, true, true},
    {"02", 14, 14, true, true},
    {"10", 1, 20, false, false},
    {"11", 6, 6, true, false},
    {"13", 6, 6, true, false},
    {"15", 6, 6, true, false},
    {"17", 6, 6, true, false},
    {"21", 1, 20, false, false},
    {"37", 1, 8, true, false},
}};

// Null means the table has no row for the AI; gs1ElementProblem then accepts the element on its AI
// and characters alone.
const Gs1AiFormat* gs1AiFormat(const QString& ai) {
  for (const Gs1AiFormat& f : kGs1AiFormats)
    if (ai == QLatin1String(f.ai)) return &f;
  return nullptr;
}

// --- GS1-128 encoding ------------------------------------------------------

constexpr int kGs1Fnc1Token = -1;
enum Gs1Set { Gs1SetA = 0, Gs1SetB = 1, Gs1SetC = 2 };

// The data as a run of tokens: characters, and FNC1 where a separator goes.
std::vector<int> gs1Tokens(const QList<Gs1Element>& elements) {
  // The leading FNC1 is what marks the symbol as GS1-128. Its token is -1, which no character code
  // can equal.
  std::vector<int> tokens{kGs1Fnc1Token};
  for (qsizetype i = 0; i < elements.size(); ++i) {
    for (QChar c : elements[i].ai + elements[i].data) tokens.push_back(c.unicode());
    // The last element gets no separator even when its length varies: (10)L1(37)0012 has one after
    // L1 and none after 0012.
    if (i + 1 < elements.size() && !gs1HasPredefinedLength(elements[i].ai)) tokens.push_back(kGs1Fnc1Token);
  }
  return tokens;
}

bool gs1IsDigitToken(int t) { return t >= '0' && t <= '9'; }

// The value of the unit at `i` in `set` and how many tokens it takes; -1
// when the set cannot hold it.
int gs1UnitValue(const std::vector<int>& t, size_t i, int set, int& taken) {
  taken = 1;
  if (t[i] == kGs1Fnc1Token) return code128::kFnc1;
  switch (set) {
    case Gs1SetA:
      // Set A puts the control characters after the printable ones: code 10 becomes 74, while 'A'
      // (65) becomes 33.
      if (t[i] < 32) return t[i] + 64;
      return t[i] < 96 ? t[i] - 32 : -1;
    case Gs1SetB:
      return t[i] >= 32 && t[i] < 128 ? t[i] - 32 : -1;
    default:
      // Set C holds digits in pairs, so '3','7' is the single value 37 and uses two tokens. A lone
      // last digit gives -1 and has to be written in set A or B.
      if (i + 1 < t.size() && gs1IsDigitToken(t[i]) && gs1IsDigitToken(t[i + 1])) {
        taken = 2;
        return (t[i] - '0') * 10 + (t[i + 1] - '0');
      }
      return -1;
  }
}

int gs1SwitchTo(int set) {
  return set == Gs1SetA ? code128::kCodeA : set == Gs1SetB ? code128::kCodeB : code128::kCodeC;
}

// Fewest symbol characters by dynamic programming over (position, code set):
// at each point a unit is written in the current set, or after a switch, or
// (A and B) after a SHIFT for one character of the other set.
QList<int> gs1EncodeTokens(const std::vector<int>& t) {
  enum Step { Stay, Switch, Shift };
  struct Choice {
    int cost = std::numeric_limits<int>::max();
    Step step = Stay;
    int set = Gs1SetA;
  };
  // A quarter of the maximum marks an unreachable state and leaves room to add step costs to it
  // without overflowing int.
  constexpr int kNone = std::numeric_limits<int>::max() / 4;
  const size_t n = t.size();
  std::vector<std::array<Choice, 3>> best(n + 1);
  for (int s = 0; s < 3; ++s) best[n][s].cost = 0;
  // Runs from the end backwards because each cost is built from the costs at i + 1 or i + 2, which
  // must be final by then.
  for (size_t i = n; i-- > 0;) {
    for (int s = 0; s < 3; ++s) {
      Choice c;
      c.cost = kNone;
      int taken = 0;
      if (gs1UnitValue(t, i, s, taken) >= 0) c = {1 + best[i + taken][s].cost, Stay, s};
      // Switch targets in order C, B, A so that ties prefer set C.
      for (int other : {Gs1SetC, Gs1SetB, Gs1SetA}) {
        if (other == s || gs1UnitValue(t, i, other, taken) < 0) continue;
        // The 2 counts the switch character and the unit written right after it, so a switch
        // always consumes a unit.
        const int cost = 2 + best[i + taken][other].cost;
        if (cost < c.cost) c = {cost, Switch, other};
      }
      if (s != Gs1SetC && t[i] != kGs1Fnc1Token) {
        const int other = s == Gs1SetA ? Gs1SetB : Gs1SetA;
        // A shift is considered just where the current set cannot hold the character. It covers
        // that one character, so the cost continues in set s.
        if (gs1UnitValue(t, i, s, taken) < 0 && gs1UnitValue(t, i, other, taken) >= 0) {
          const int cost = 2 + best[i + 1][s].cost;
          if (cost < c.cost) c = {cost, Shift, other};
        }
      }
      best[i][s] = c;
    }
  }
  // Set C is the starting candidate and the comparison is strict, so it wins ties. For (37)0012 it
  // needs four values, FNC1, 37, 00 and 12, before the check and stop are added.
  int set = Gs1SetC;
  for (int s : {Gs1SetB, Gs1SetA})
    if (best[0][s].cost < best[0][set].cost) set = s;
  // Costs derived from an unreachable state can lie slightly above kNone, hence >= and not ==.
  if (best[0][set].cost >= kNone) return {};
  QList<int> values{set == Gs1SetA ? code128::kStartA : set == Gs1SetB ? code128::kStartB : code128::kStartC};
  size_t i = 0;
  while (i < n) {
    const Choice& c = best[i][set];
    int taken = 0;
    // After a switch the code falls through and writes the unit in the new set, as the cost
    // assumed; looking up best again at the same i could pick another step.
    if (c.step == Switch) {
      values.append(gs1SwitchTo(c.set));
      set = c.set;
    } else if (c.step == Shift) {
      values.append(code128::kShift);
      values.append(gs1UnitValue(t, i, c.set, taken));
      i += taken;
      continue;
    }
    values.append(gs1UnitValue(t, i, set, taken));
    i += taken;
  }
  // The check value is computed over the list as it stands, start character included, so it has to
  // come before the stop.
  values.append(code128::checkValue(values));
  values.append(code128::kStop);
  return values;
}

}  // namespace

// For 7351353 the weighted sum from the right is 9+5+9+1+15+3+21 = 63, so the check digit is 7.
// The outer modulo turns a result of 10 into 0.
std::optional<int> gs1CheckDigit(const QString& digits) {
  if (!gs1AllDigits(digits)) return std::nullopt;
  int sum = 0;
  int weight = 3;
  for (qsizetype i = digits.size(); i-- > 0;) {
    sum += (digits[i].unicode() - u'0') * weight;
    weight = 4 - weight;
  }
  return (10 - sum % 10) % 10;
}

bool hasValidGs1CheckDigit(const QString& number) {
  if (number.size() < 2 || !gs1AllDigits(number)) return false;
  const auto check = gs1CheckDigit(number.left(number.size() - 1));
  return check && *check == number.back().unicode() - u'0';
}

int ssccSerialDigits(const QString& companyPrefix) {
  if (!gs1AllDigits(companyPrefix) || companyPrefix.size() < 6 || companyPrefix.size() > 12) return 0;
  return 16 - int(companyPrefix.size());
}

qint64 ssccMaxSerial(const QString& companyPrefix) {
  const int digits = ssccSerialDigits(companyPrefix);
  qint64 max = 0;
  // Builds one nine per serial digit. The shortest prefix, six digits, leaves ten nines, which
  // fits qint64.
  for (int i = 0; i < digits; ++i) max = max * 10 + 9;
  return max;
}

Sscc makeSscc(int extension, const QString& companyPrefix, qint64 serial) {
  if (extension < 0 || extension > 9) return {{}, SsccError::BadExtension};
  const int serialDigits = ssccSerialDigits(companyPrefix);
  if (serialDigits == 0) return {{}, SsccError::BadCompanyPrefix};
  if (serial < 0 || serial > ssccMaxSerial(companyPrefix)) return {{}, SsccError::SerialOutOfRange};
  // The body always comes to 17 digits. Extension 3, prefix 800123456 and serial 42 give
  // 38001234560000042, whose sum of 66 adds check digit 4. It holds digits only, so the optional
  // read below has a value.
  const QString body = QString::number(extension) + companyPrefix +
                       QStringLiteral("%1").arg(serial, serialDigits, 10, QChar(u'0'));
  return {body + QString::number(*gs1CheckDigit(body)), SsccError::None};
}

// Only the first two digits decide, so a four-digit AI such as 3103 counts as 31.
bool gs1HasPredefinedLength(const QString& ai) {
  if (ai.size() < 2 || !gs1AllDigits(ai.left(2))) return false;
  const int head = ai.left(2).toInt();
  return head <= 4 || (head >= 11 && head <= 20) || (head >= 31 && head <= 36) || head == 41;
}

QString gs1ElementProblem(const Gs1Element& element) {
  const QString label = QStringLiteral("(%1)").arg(element.ai);
  if (!gs1AllDigits(element.ai) || element.ai.size() < 2 || element.ai.size() > 4)
    return QStringLiteral("identificatore %1 non valido").arg(label);
  if (element.data.isEmpty()) return QStringLiteral("%1 senza dati").arg(label);
  for (QChar c : element.data)
    if (!isGs1Character(c)) return QStringLiteral("%1 contiene il carattere non ammesso \"%2\"").arg(label, c);
  const Gs1AiFormat* format = gs1AiFormat(element.ai);
  if (!format) return {};
  const int length = int(element.data.size());
  if (format->numeric && !gs1AllDigits(element.data)) return QStringLiteral("%1 deve contenere solo cifre").arg(label);
  // Data is known not to be empty here, so for the AIs with a minimum of 1 the only failure left
  // is being too long.
  if (length < format->minLength || length > format->maxLength) {
    if (format->minLength == format->maxLength)
      return QStringLiteral("%1 deve avere %2 caratteri").arg(label).arg(format->maxLength);
    return QStringLiteral("%1 supera %2 caratteri").arg(label).arg(format->maxLength);
  }
  if (format->checkDigit && !hasValidGs1CheckDigit(element.data))
    return QStringLiteral("%1 ha la cifra di controllo errata").arg(label);
  return {};
}

QString gs1HumanReadable(const QList<Gs1Element>& elements) {
  QString text;
  for (const Gs1Element& e : elements) text += u'(' + e.ai + u')' + e.data;
  return text;
}

QString gs1Concatenated(const QList<Gs1Element>& elements) {
  QString text;
  for (const Gs1Element& e : elements) text += e.ai + e.data;
  return text;
}

std::optional<QList<Gs1Element>> parseGs1HumanReadable(const QString& text) {
  static const QRegularExpression kElement(QStringLiteral("\\((\\d{2,4})\\)([^()]*)"));
  QList<Gs1Element> elements;
  qsizetype pos = 0;
  auto it = kElement.globalMatch(text);
  while (it.hasNext()) {
    const QRegularExpressionMatch m = it.next();
    // globalMatch skips over text that does not match; comparing each start with the previous end
    // catches such gaps, and the check after the loop catches a leftover tail.
    if (m.capturedStart() != pos) return std::nullopt;
    elements.append({m.captured(1), m.captured(2)});
    pos = m.capturedEnd();
  }
  if (pos != text.size() || elements.isEmpty()) return std::nullopt;
  return elements;
}

QList<int> gs1_128Values(const QList<Gs1Element>& elements) {
  if (elements.isEmpty()) return {};
  for (const Gs1Element& e : elements)
    if (!gs1ElementProblem(e).isEmpty()) return {};
  return gs1EncodeTokens(gs1Tokens(elements));
}

QString contentGtin14(const QString& indicator, const QString& gtin) {
  // Indicator 1 with the eight digits 80012345 gives 10000080012345. A GTIN longer than 13 is not
  // cut, so the wrong length shows up in gs1ElementProblem.
  return indicator.trimmed() + gtin.trimmed().rightJustified(13, u'0');
}

QList<Gs1Element> palletContentElements(const QString& contentGtin14, const QDate& bestBefore,
                                        const QString& batch, qint64 count) {
  // The batch is the one variable-length element with another after it, so it alone takes an FNC1
  // separator; the count comes last and needs none.
  QList<Gs1Element> elements{{QStringLiteral("02"), contentGtin14}};
  if (bestBefore.isValid()) elements.append({QStringLiteral("15"), bestBefore.toString(QStringLiteral("yyMMdd"))});
  const QString lot = batch.trimmed();
  if (!lot.isEmpty()) elements.append({QStringLiteral("10"), lot});
  elements.append({QStringLiteral("37"), QStringLiteral("%1").arg(count, 4, 10, QChar(u'0'))});
  return elements;
}

}  // namespace orva::items
