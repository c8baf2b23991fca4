/*
 * Converts between QDate, Italian date text and day numbers counted from a fixed day zero. Typed
 * text is first completed by parseTypedDate(), with slashes or the working year, and full dates
 * then go through parseDate(), so the century rule stands in one place. Each field is checked for
 * ASCII digits and length before makeDate() lets the calendar decide.
 */
#include "platform/format/ItalianDate.h"

#include <QStringList>

namespace orva {

// Named, not anonymous: the library is built in unity batches, where
// anonymous helpers of different files would meet in one unit.
namespace italian_date {

// A field of one to `maxDigits` ASCII digits.
std::optional<int> digitsField(const QString& s, int minDigits, int maxDigits) {
  // The length limit also keeps the sum below within an int: callers ask for at most 8 digits.
  if (s.size() < minDigits || s.size() > maxDigits) return std::nullopt;
  int v = 0;
  for (QChar c : s) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    v = v * 10 + (c.unicode() - '0');
  }
  return v;
}

std::optional<QDate> makeDate(int year, int month, int day) {
  const QDate d(year, month, day);
  if (!d.isValid()) return std::nullopt;
  return d;
}

const QDate& dayZero() {
  static const QDate zero(1899, 12, 30);
  return zero;
}

}  // namespace italian_date

int32_t dayNumber(const QDate& date) {
  // 1 January 1900 is 2, and earlier days than day zero are negative. Day zero itself shares 0
  // with the null date, so it does not survive the way back.
  return date.isValid() ? int32_t(italian_date::dayZero().daysTo(date)) : 0;
}

QDate dateOfDayNumber(int32_t day) { return day == 0 ? QDate() : italian_date::dayZero().addDays(day); }

QString formatDate(const QDate& date) {
  if (!date.isValid()) return {};
  int y = 0, m = 0, d = 0;
  date.getDate(&y, &m, &d);
  if (y >= 0 && y <= 9999) {
    // Made in place: exports write a date on every record.
    const char16_t text[10] = {char16_t(u'0' + d / 10), char16_t(u'0' + d % 10),       u'/',
                               char16_t(u'0' + m / 10), char16_t(u'0' + m % 10),       u'/',
                               char16_t(u'0' + y / 1000), char16_t(u'0' + y / 100 % 10), char16_t(u'0' + y / 10 % 10),
                               char16_t(u'0' + y % 10)};
    // The array has no closing zero, so the length must be given; QString copies the characters.
    return QString(reinterpret_cast<const QChar*>(text), 10);
  }
  // Reached by years before 0 or of more than four digits, which the fixed ten places cannot hold.
  return QStringLiteral("%1/%2/%3")
      .arg(date.day(), 2, 10, QLatin1Char('0'))
      .arg(date.month(), 2, 10, QLatin1Char('0'))
      .arg(date.year(), 4, 10, QLatin1Char('0'));
}

std::optional<QDate> parseDate(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('/'));
  if (parts.size() != 3) return std::nullopt;
  const auto day = italian_date::digitsField(parts[0], 1, 2);
  const auto month = italian_date::digitsField(parts[1], 1, 2);
  if (!day || !month) return std::nullopt;
  int year = 0;
  // The number of digits picks the rule, not the value: "26" is 2026, while "0026" is the year 26.
  // One or three digits fail in the four-digit check.
  if (parts[2].size() == 2) {
    const auto yy = italian_date::digitsField(parts[2], 2, 2);
    if (!yy) return std::nullopt;
    year = *yy < 30 ? 2000 + *yy : 1900 + *yy;
  } else {
    const auto yyyy = italian_date::digitsField(parts[2], 4, 4);
    if (!yyyy) return std::nullopt;
    year = *yyyy;
  }
  return italian_date::makeDate(year, *month, *day);
}

std::optional<QDate> parseTypedDate(const QString& text, int workingYear) {
  const QString t = text.trimmed();
  if (!t.contains(QLatin1Char('/'))) {
    // Digits alone: ddmm, ddmmyy or ddmmyyyy.
    if (t.size() != 4 && t.size() != 6 && t.size() != 8) return std::nullopt;
    // Checked here so that the toInt() calls below cannot meet anything but digits.
    if (!italian_date::digitsField(t, t.size(), t.size())) return std::nullopt;
    // Four digits are a day and month, never a year: "2012" is 20 December.
    if (t.size() == 4)
      return italian_date::makeDate(workingYear, t.mid(2, 2).toInt(), t.left(2).toInt());
    // "201226" becomes "20/12/26", and parseDate() makes it 2026.
    return parseDate(t.left(2) + QLatin1Char('/') + t.mid(2, 2) + QLatin1Char('/') + t.mid(4));
  }
  const QStringList parts = t.split(QLatin1Char('/'));
  // split() keeps empty parts, so "20/12/" has three, the last one empty.
  if (parts.size() == 2 || (parts.size() == 3 && parts[2].isEmpty())) {
    // A day and month alone, with or without the slash after the month.
    const auto day = italian_date::digitsField(parts[0], 1, 2);
    const auto month = italian_date::digitsField(parts[1], 1, 2);
    if (!day || !month) return std::nullopt;
    return italian_date::makeDate(workingYear, *month, *day);
  }
  return parseDate(t);
}

}  // namespace orva
