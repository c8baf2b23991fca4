#include "platform/db/Collation.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QChar>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/types/Currency.h"

namespace orva::db {

namespace collation_detail {

// Code points below this limit (Latin-1, Latin Extended-A and -B) get their
// folded form and their base letter from a table; the rest fold through
// QChar on the fly and count as their own base letter.
constexpr char32_t kTableLimit = 0x250;
// Bytes that do not start a valid UTF-8 sequence sort after every character,
// each by its own value, so the order stays total even on damaged text.
constexpr char32_t kInvalidBase = 0x110000;

struct FoldTable {
  std::array<char32_t, kTableLimit> folded{};
  std::array<char32_t, kTableLimit> base{};  // folded base letter, accents removed

  FoldTable() {
    for (char32_t c = 0; c < kTableLimit; ++c) {
      const char32_t f = QChar::toCaseFolded(c);
      folded[c] = f;
      char32_t b = f;
      // Canonical decompositions start with the base letter; some letters
      // decompose in two steps (a letter with two accents).
      for (int depth = 0; depth < 3 && QChar::decompositionTag(b) == QChar::Canonical; ++depth) {
        const QString d = QChar::decomposition(b);
        if (d.isEmpty()) break;
        b = d.at(0).unicode();
      }
      base[c] = QChar::toCaseFolded(b);
    }
  }
};

// Constant lookup data, computed once on first use.
const FoldTable& foldTable() {
  static const FoldTable table;
  return table;
}

inline char32_t folded(char32_t c, const FoldTable& t) {
  if (c < kTableLimit) return t.folded[c];
  if (c < 0x110000) return QChar::toCaseFolded(c);
  return c;
}

inline char32_t primary(char32_t c, const FoldTable& t) {
  if (c < kTableLimit) return t.base[c];
  if (c < 0x110000) return QChar::toCaseFolded(c);
  return c;
}

class Utf8Reader {
 public:
  Utf8Reader(const uint8_t* p, const uint8_t* end) : p_(p), end_(end) {}
  bool more() const { return p_ < end_; }

  char32_t next() {
    const uint8_t c = *p_++;
    if (c < 0x80) return c;
    int extra;
    char32_t cp;
    if ((c & 0xE0) == 0xC0) { extra = 1; cp = c & 0x1F; }
    else if ((c & 0xF0) == 0xE0) { extra = 2; cp = c & 0x0F; }
    else if ((c & 0xF8) == 0xF0) { extra = 3; cp = c & 0x07; }
    else return kInvalidBase + c;
    if (end_ - p_ < extra) return kInvalidBase + c;
    for (int i = 0; i < extra; ++i) {
      const uint8_t d = p_[i];
      if ((d & 0xC0) != 0x80) return kInvalidBase + c;
      cp = (cp << 6) | (d & 0x3F);
    }
    p_ += extra;
    return cp;
  }

 private:
  const uint8_t* p_;
  const uint8_t* end_;
};

inline int sign(int64_t v) { return (v > 0) - (v < 0); }

// The general comparison, for texts holding non-ASCII characters: base
// letters first, then the folded characters.
int compareUnicode(const uint8_t* a, int na, const uint8_t* b, int nb) {
  const FoldTable& t = foldTable();
  {
    Utf8Reader ra(a, a + na), rb(b, b + nb);
    while (ra.more() && rb.more()) {
      const char32_t x = primary(ra.next(), t);
      const char32_t y = primary(rb.next(), t);
      if (x != y) return x < y ? -1 : 1;
    }
    if (ra.more() != rb.more()) return ra.more() ? 1 : -1;
  }
  Utf8Reader ra(a, a + na), rb(b, b + nb);
  while (ra.more() && rb.more()) {
    const char32_t x = folded(ra.next(), t);
    const char32_t y = folded(rb.next(), t);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

inline int trimmedLength(const uint8_t* s, int n) {
  while (n > 0 && (s[n - 1] == ' ' || s[n - 1] == '\0')) --n;
  return n;
}

inline uint8_t foldAscii(uint8_t c) {
  return static_cast<uint8_t>(c | (static_cast<unsigned>(c - 'A') < 26u ? 0x20 : 0));
}

// Runs inside every index search, so the common case (ASCII text) is a plain
// byte loop; the first non-ASCII difference hands over to compareUnicode()
// from the last character boundary.
int compareUtf8(int n1, const void* v1, int n2, const void* v2) {
  const auto* a = static_cast<const uint8_t*>(v1);
  const auto* b = static_cast<const uint8_t*>(v2);
  n1 = trimmedLength(a, n1);
  n2 = trimmedLength(b, n2);
  const int n = n1 < n2 ? n1 : n2;
  for (int i = 0; i < n; ++i) {
    const uint8_t x = a[i];
    const uint8_t y = b[i];
    if (x == y) continue;
    if ((x | y) & 0x80) {
      // Both prefixes match byte for byte (up to ASCII case), so just after
      // the last ASCII byte both texts stand on a character boundary.
      while (i > 0 && (a[i - 1] & 0x80)) --i;
      return compareUnicode(a + i, n1 - i, b + i, n2 - i);
    }
    const uint8_t fx = foldAscii(x);
    const uint8_t fy = foldAscii(y);
    if (fx != fy) return fx < fy ? -1 : 1;
  }
  return sign(int64_t(n1) - n2);
}

int sqliteCompare(void*, int n1, const void* v1, int n2, const void* v2) {
  return compareUtf8(n1, v1, n2, v2);
}

// The text's characters, folded, into `out` (cleared first).
void foldInto(const uint8_t* p, int n, std::u32string& out) {
  const FoldTable& t = foldTable();
  out.clear();
  Utf8Reader r(p, p + n);
  while (r.more()) out.push_back(folded(r.next(), t));
}

void sqliteContains(sqlite3_context* ctx, int, sqlite3_value** args) {
  if (sqlite3_value_type(args[0]) == SQLITE_NULL || sqlite3_value_type(args[1]) == SQLITE_NULL) {
    sqlite3_result_int(ctx, 0);
    return;
  }
  const auto* text = sqlite3_value_text(args[0]);
  const int textBytes = sqlite3_value_bytes(args[0]);
  const auto* word = sqlite3_value_text(args[1]);
  const int wordBytes = sqlite3_value_bytes(args[1]);
  bool ascii = true;
  for (int i = 0; ascii && i < textBytes; ++i) ascii = text[i] < 0x80;
  for (int i = 0; ascii && i < wordBytes; ++i) ascii = word[i] < 0x80;
  if (ascii) {  // the common case: a byte loop
    if (wordBytes == 0) return sqlite3_result_int(ctx, 1);
    for (int i = 0; i + wordBytes <= textBytes; ++i) {
      int j = 0;
      while (j < wordBytes && foldAscii(text[i + j]) == foldAscii(word[j])) ++j;
      if (j == wordBytes) return sqlite3_result_int(ctx, 1);
    }
    return sqlite3_result_int(ctx, 0);
  }
  thread_local std::u32string a, b;
  foldInto(text, textBytes, a);
  foldInto(word, wordBytes, b);
  sqlite3_result_int(ctx, a.find(b) != std::u32string::npos ? 1 : 0);
}

}  // namespace collation_detail

bool registerOrvaContains(sqlite3* db) {
  return sqlite3_create_function_v2(db, kOrvaContains, 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                    nullptr, &collation_detail::sqliteContains, nullptr, nullptr,
                                    nullptr) == SQLITE_OK;
}

namespace money_function {

Currency currencyOf(sqlite3_value* v) {
  switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: {
      // A whole number too large for the range saturates, which the
      // checked arithmetic then refuses, instead of wrapping.
      const sqlite3_int64 n = sqlite3_value_int64(v);
      return Currency::holds(double(n)) ? Currency::fromInt(n) : Currency::fromDouble(double(n));
    }
    case SQLITE_FLOAT: return Currency::fromDouble(sqlite3_value_double(v));
    default: return Currency();
  }
}

// An amount beyond what `Currency` holds fails the statement, so the run
// that asked for it stops and says so instead of storing a wrapped figure.
void moneyOutOfRange(sqlite3_context* ctx) { sqlite3_result_error(ctx, kOrvaAmountOutOfRange, -1); }

void sqliteTimes(sqlite3_context* ctx, int, sqlite3_value** args) {
  const int places = std::clamp(sqlite3_value_int(args[2]), 0, 4);
  CheckedMoney money;
  const Currency product = money.times(currencyOf(args[0]), currencyOf(args[1]), places);
  if (!money.inRange()) return moneyOutOfRange(ctx);
  sqlite3_result_double(ctx, product.toDouble());
}

// The running sum and whether it stayed in range.
struct MoneySum {
  Currency total;
  bool outOfRange;
};

void sqliteSumStep(sqlite3_context* ctx, int, sqlite3_value** args) {
  auto* sum = static_cast<MoneySum*>(sqlite3_aggregate_context(ctx, sizeof(MoneySum)));
  if (!sum) return sqlite3_result_error_nomem(ctx);
  CheckedMoney money;
  money.add(sum->total, currencyOf(args[0]));
  if (!money.inRange()) sum->outOfRange = true;
}

void sqliteSumFinal(sqlite3_context* ctx) {
  // No row: the context was never made, the sum is 0.
  const auto* sum = static_cast<MoneySum*>(sqlite3_aggregate_context(ctx, 0));
  if (sum && sum->outOfRange) return moneyOutOfRange(ctx);
  sqlite3_result_double(ctx, sum ? sum->total.toDouble() : 0.0);
}

}  // namespace money_function

bool registerOrvaMoney(sqlite3* db) {
  constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
  return sqlite3_create_function_v2(db, kOrvaTimes, 3, flags, nullptr, &money_function::sqliteTimes, nullptr, nullptr,
                                    nullptr) == SQLITE_OK &&
         sqlite3_create_function_v2(db, kOrvaSum, 1, flags, nullptr, nullptr, &money_function::sqliteSumStep,
                                    &money_function::sqliteSumFinal, nullptr) == SQLITE_OK;
}

bool orvaContains(const QString& text, const QString& word) {
  const QByteArray t = text.toUtf8();
  const QByteArray w = word.toUtf8();
  std::u32string a, b;
  collation_detail::foldInto(reinterpret_cast<const uint8_t*>(t.constData()), int(t.size()), a);
  collation_detail::foldInto(reinterpret_cast<const uint8_t*>(w.constData()), int(w.size()), b);
  return a.find(b) != std::u32string::npos;
}

bool registerOrvaCollation(sqlite3* db) {
  return sqlite3_create_collation_v2(db, kOrvaCollation, SQLITE_UTF8, nullptr,
                                     &collation_detail::sqliteCompare, nullptr) == SQLITE_OK;
}

int orvaCompare(const QString& a, const QString& b) {
  const QByteArray ua = a.toUtf8();
  const QByteArray ub = b.toUtf8();
  return collation_detail::compareUtf8(int(ua.size()), ua.constData(), int(ub.size()), ub.constData());
}

QString orvaPrefixUpperBound(const QString& prefix) {
  int end = int(prefix.size());
  while (end > 0 && (prefix[end - 1] == u' ' || prefix[end - 1] == u'\0')) --end;
  // U+10FFFF is above every character's base letter, so it closes the range
  // of texts that continue the prefix with anything at all.
  return prefix.left(end) + QString::fromUcs4(U"\U0010FFFF", 1);
}

}  // namespace orva::db
