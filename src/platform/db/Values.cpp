/*
 * Converts values between QVariants, the form a column stores and the cells of SQLite. On the way
 * in, toStored() fits a value to its column's type or refuses it, and bind() hands it to a
 * statement; on the way out, read() and readInto() turn a cell into a variant again.
 * bindConverted() takes a cell straight from one statement to another in the plain cases and
 * returns false for the rest. Much text is bound by address and not copied, so the variant or
 * scratch string behind it must stay unchanged while the statement may use it.
 */
#include "platform/db/Values.h"

#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <cmath>

#include "platform/types/Currency.h"

namespace orva::db::values {

namespace {

bool toNumber(const QVariant& in, double* out) {
  if (in.typeId() == QMetaType::Double) {
    *out = *static_cast<const double*>(in.constData());
    // `out` is written even for an infinity or NaN, so its value counts only when the result is
    // true.
    return std::isfinite(*out);
  }
  bool ok = false;
  const double d = in.typeId() == QMetaType::QString ? in.toString().trimmed().toDouble(&ok)
                                                     : in.toDouble(&ok);
  if (ok) *out = d;
  return ok && std::isfinite(d);
}

bool toInteger(const QVariant& in, qlonglong* out) {
  switch (in.typeId()) {
    case QMetaType::Bool:
      *out = in.toBool() ? 1 : 0;
      return true;
    case QMetaType::LongLong:
      *out = *static_cast<const qlonglong*>(in.constData());
      return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
      *out = in.toLongLong();
      return true;
    default:
      break;
  }
  bool ok = false;
  // Text is tried as a whole number first, which keeps every digit; a double is exact only up to
  // 2^53. Text such as "2.5" fails here and goes on through toNumber(), ending as 2.
  if (in.typeId() == QMetaType::QString) {
    const qlonglong v = in.toString().trimmed().toLongLong(&ok);
    if (ok) {
      *out = v;
      return true;
    }
  }
  double d = 0;
  if (!toNumber(in, &d)) return false;
  // A fraction going into a whole-number field rounds as the old runtime's
  // conversion did: to the nearest, exact halves to even.
  *out = static_cast<qlonglong>(roundHalfEven(d, 0));
  return true;
}

}  // namespace

double roundToCurrency(double d) {
  const double scaled = d * double(Currency::kScale);
  // Below this limit neighbouring doubles are less than 0.00002 apart, so the error of the
  // multiplication is far smaller than the 0.05 margin kept around a half. For example, 1.23456
  // scales to 12345.6, lies 0.4 from 12346 and returns 1.2346, while 0.00005 scales to about 0.5
  // and is left to Currency.
  if (std::fabs(scaled) < 1e11) {
    const double nearest = std::nearbyint(scaled);
    // Away from a half, the nearest whole number of ten-thousandths is what
    // the decimal rounding gives too; near a half the decimal text decides.
    if (std::fabs(scaled - nearest) < 0.45) return nearest / double(Currency::kScale);
  }
  return Currency::fromDouble(d).toDouble();
}

namespace {

// "YYYY-MM-DD" into `out` (10 bytes); false for a year out of 0..9999.
bool isoDate(const QDate& d, char* out) {
  int y = 0, m = 0, day = 0;
  d.getDate(&y, &m, &day);
  // The layout has room for four digits of year. On false nothing has been written to `out`; on
  // true it holds ten bytes with no closing zero.
  if (y < 0 || y > 9999) return false;
  // Each step cuts out one digit: 2024 gives 2024 / 1000 = 2, 20 % 10 = 0, 202 % 10 = 2 and 2024 %
  // 10 = 4.
  out[0] = char('0' + y / 1000);
  out[1] = char('0' + y / 100 % 10);
  out[2] = char('0' + y / 10 % 10);
  out[3] = char('0' + y % 10);
  out[4] = '-';
  out[5] = char('0' + m / 10);
  out[6] = char('0' + m % 10);
  out[7] = '-';
  out[8] = char('0' + day / 10);
  out[9] = char('0' + day % 10);
  return true;
}

// A date stored as "YYYY-MM-DD"; an invalid date for anything else.
QDate parseIsoDate(const char* p, int n) {
  // The length is tested first, so the two dashes are read only when ten bytes are there.
  if (n != 10 || p[4] != '-' || p[7] != '-') return {};
  int v[3] = {0, 0, 0};
  const int starts[3] = {0, 5, 8};
  const int lengths[3] = {4, 2, 2};
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < lengths[k]; ++i) {
      const char c = p[starts[k] + i];
      if (c < '0' || c > '9') return {};
      v[k] = v[k] * 10 + (c - '0');
    }
  }
  // QDate checks the calendar: "2023-02-30" passes the digit tests but still comes back as an
  // invalid date.
  return QDate(v[0], v[1], v[2]);
}

// A date column takes a date, a date-time's day or an ISO date text; an
// empty text is no date.
bool toStoredDate(const QVariant& in, QVariant* out) {
  QDate d;
  if (in.typeId() == QMetaType::QDate) {
    d = in.toDate();
  } else if (in.typeId() == QMetaType::QDateTime) {
    // The time of day is dropped; the day is the one in the date-time's own time zone.
    d = in.toDateTime().date();
  } else if (in.typeId() == QMetaType::QString) {
    const QString s = in.toString().trimmed();
    if (s.isEmpty()) {
      *out = QVariant();
      return true;
    }
    d = QDate::fromString(s, Qt::ISODate);
    // Unlike an empty text, which stores Null, a text that cannot be read as a date is refused.
    if (!d.isValid()) return false;
  } else {
    // Numbers are refused too: no number is taken as a count of days.
    return false;
  }
  *out = d.isValid() ? QVariant(d) : QVariant();
  return true;
}

// A yes/no column takes "true" or "false" in any case, or a whole number
// (anything but 0 is yes).
bool toStoredBoolean(const QVariant& in, QVariant* out) {
  if (in.typeId() == QMetaType::QString) {
    const QString s = in.toString().trimmed();
    if (s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) { *out = QVariant(true); return true; }
    if (s.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) { *out = QVariant(false); return true; }
  }
  // Other text and all numbers go by the whole-number rule, so "2" is yes, 0.4 rounds to 0 and is
  // no, and "abc" is refused.
  qlonglong v = 0;
  if (!toInteger(in, &v)) return false;
  *out = QVariant(v != 0);
  return true;
}

}  // namespace

bool toStored(ColumnType type, const QVariant& in, QVariant* out) {
  const int id = in.typeId();
  // These common types skip the Null test below. An empty text therefore reaches its column's own
  // rule: a text column keeps it, a date column makes it Null and a number column refuses it.
  const bool plain = id == QMetaType::QString || id == QMetaType::Double || id == QMetaType::LongLong ||
                     id == QMetaType::Int || id == QMetaType::Bool;
  if (!plain && (!in.isValid() || in.isNull())) {
    *out = QVariant();
    return true;
  }
  // Each case has finished reading `in` before it writes `out`, so both may be the same variant. A
  // refused value leaves `out` as it was. Whole numbers come out as LongLong and reals as Double
  // whatever type came in, which are types that bind() reads directly.
  switch (type) {
    case ColumnType::Integer:
    case ColumnType::Long: {
      qlonglong v = 0;
      if (!toInteger(in, &v)) return false;
      out->setValue(v);
      return true;
    }
    case ColumnType::Double: {
      double d = 0;
      if (!toNumber(in, &d)) return false;
      out->setValue(d);
      return true;
    }
    case ColumnType::Currency: {
      double d = 0;
      // A value beyond the range is refused, never stored wrapped round or cut.
      if (!toNumber(in, &d) || !Currency::holds(d)) return false;
      out->setValue(roundToCurrency(d));
      return true;
    }
    case ColumnType::Text:
      if (in.typeId() == QMetaType::QString) *out = in;
      else if (in.typeId() == QMetaType::QDate) *out = QVariant(in.toDate().toString(Qt::ISODate));
      else *out = QVariant(in.toString());
      return true;
    case ColumnType::Date: return toStoredDate(in, out);
    case ColumnType::Boolean: return toStoredBoolean(in, out);
  }
  return false;
}

// SQLITE_STATIC makes SQLite keep just the address of the text, so `scratch` must live on,
// unchanged, until the statement is done with it or the parameter is bound again. Two text
// parameters bound at once need a scratch string each.
int bind(sqlite3_stmt* stmt, int index, const QVariant& v, std::string& scratch) {
  switch (v.typeId()) {
    case QMetaType::QString: {
      const QString* s = static_cast<const QString*>(v.constData());
      const qsizetype n = s->size();
      const char16_t* u = reinterpret_cast<const char16_t*>(s->utf16());
      // The data of a std::string is never a null pointer, so an empty text binds as '' and not as
      // Null.
      scratch.resize(size_t(n));
      qsizetype i = 0;
      for (; i < n && u[i] < 0x80; ++i) scratch[size_t(i)] = char(u[i]);
      // A character beyond ASCII stops the loop, and the whole text is converted again. "società"
      // stops after six characters, and the assign replaces them with its eight UTF-8 bytes.
      if (i < n) scratch.assign(s->toUtf8().toStdString());
      return sqlite3_bind_text(stmt, index, scratch.data(), int(scratch.size()), SQLITE_STATIC);
    }
    case QMetaType::Double:
      return sqlite3_bind_double(stmt, index, *static_cast<const double*>(v.constData()));
    case QMetaType::LongLong:
      return sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(v.constData()));
    case QMetaType::Int:
      return sqlite3_bind_int64(stmt, index, *static_cast<const int*>(v.constData()));
    case QMetaType::Bool:
      return sqlite3_bind_int(stmt, index, *static_cast<const bool*>(v.constData()) ? 1 : 0);
    case QMetaType::QDate: {
      const QDate& d = *static_cast<const QDate*>(v.constData());
      if (!d.isValid()) return sqlite3_bind_null(stmt, index);
      char iso[10];
      // A year that does not fit four digits leaves the switch and is handled by the overload
      // without `scratch`.
      if (!isoDate(d, iso)) break;
      scratch.assign(iso, sizeof iso);
      return sqlite3_bind_text(stmt, index, scratch.data(), int(scratch.size()), SQLITE_STATIC);
    }
    default:
      break;
  }
  return bind(stmt, index, v);
}

int bind(sqlite3_stmt* stmt, int index, const QVariant& v) {
  switch (v.typeId()) {
    case QMetaType::UnknownType:
      return sqlite3_bind_null(stmt, index);
    case QMetaType::QString: {
      if (v.isNull()) return sqlite3_bind_null(stmt, index);
      const QString* s = static_cast<const QString*>(v.constData());
      // SQLite reads the variant's own UTF-16 buffer, so `v` must outlive the statement's use of
      // it; the same holds for the byte array below. The length is counted in bytes, hence the
      // sizeof.
      return sqlite3_bind_text16(stmt, index, s->utf16(), int(s->size() * sizeof(QChar)), SQLITE_STATIC);
    }
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
      return sqlite3_bind_int64(stmt, index, v.toLongLong());
    case QMetaType::ULongLong:
    case QMetaType::ULong:
      return sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(v.toULongLong()));
    case QMetaType::Bool:
      return sqlite3_bind_int(stmt, index, v.toBool() ? 1 : 0);
    case QMetaType::Double:
    case QMetaType::Float:
      return sqlite3_bind_double(stmt, index, v.toDouble());
    case QMetaType::QDate: {
      const QDate d = v.toDate();
      if (!d.isValid()) return sqlite3_bind_null(stmt, index);
      char iso[10];
      // The text sits in a local array that is gone on return, so SQLITE_TRANSIENT has SQLite take
      // its own copy.
      if (isoDate(d, iso)) return sqlite3_bind_text(stmt, index, iso, int(sizeof iso), SQLITE_TRANSIENT);
      const QByteArray text = d.toString(Qt::ISODate).toLatin1();
      return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QDateTime: {
      const QDateTime dt = v.toDateTime();
      if (!dt.isValid()) return sqlite3_bind_null(stmt, index);
      const QByteArray iso = dt.toString(Qt::ISODate).toUtf8();
      return sqlite3_bind_text(stmt, index, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::QByteArray: {
      const QByteArray* b = static_cast<const QByteArray*>(v.constData());
      return sqlite3_bind_blob(stmt, index, b->constData(), int(b->size()), SQLITE_STATIC);
    }
    default: {
      if (v.isNull()) return sqlite3_bind_null(stmt, index);
      const QByteArray text = v.toString().toUtf8();
      return sqlite3_bind_text(stmt, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    }
  }
}

QVariant fromWhole(qint64 v, ColumnType type, bool typed) {
  // Without a declared type the value keeps the kind SQLite reports.
  if (!typed) return QVariant(qlonglong(v));
  switch (type) {
    case ColumnType::Boolean: return QVariant(v != 0);
    // A real field whose cell holds the whole number 3 still reads as the double 3.0, so callers
    // don't meet two number types in it.
    case ColumnType::Double:
    case ColumnType::Currency: return QVariant(double(v));
    case ColumnType::Text: return QVariant(QString::number(v));
    default: return QVariant(qlonglong(v));
  }
}

QVariant fromReal(double d, ColumnType type, bool typed) {
  // Fifteen digits give the short form people expect: 0.1 reads as "0.1", where seventeen would
  // give "0.10000000000000001".
  if (typed && type == ColumnType::Text) return QVariant(QString::number(d, 'g', 15));
  return QVariant(d);
}

QVariant fromText(const char* p, int n, ColumnType type, bool typed) {
  if (typed && type == ColumnType::Date) {
    const QDate d = parseIsoDate(p, n);
    // Text that is no well-formed date is not lost: it falls through and is returned as a string.
    if (d.isValid()) return QVariant(d);
  }
  return QVariant(QString::fromUtf8(p, n));
}

QVariant read(sqlite3_stmt* stmt, int col, ColumnType type, bool typed) {
  // The type is asked for before the value, because a conversion made by the value calls can leave
  // it undefined.
  switch (sqlite3_column_type(stmt, col)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return fromWhole(sqlite3_column_int64(stmt, col), type, typed);
    case SQLITE_FLOAT:
      return fromReal(sqlite3_column_double(stmt, col), type, typed);
    case SQLITE_TEXT:
      return fromText(reinterpret_cast<const char*>(sqlite3_column_text(stmt, col)), sqlite3_column_bytes(stmt, col),
                      type, typed);
    default: {
      const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt, col));
      // This constructor copies the bytes, which is needed because SQLite's buffer lasts only
      // until the statement steps or is reset.
      return QVariant(QByteArray(p, sqlite3_column_bytes(stmt, col)));
    }
  }
}

void readInto(sqlite3_stmt* stmt, int col, ColumnType type, bool typed, QVariant& into) {
  const int held = into.typeId();
  // When the variant already holds the right type, its value is overwritten in place, which saves
  // building a new variant for every row. Typed text fields are left out, as read() must turn
  // their reals into text.
  if (held == QMetaType::Double && sqlite3_column_type(stmt, col) == SQLITE_FLOAT &&
      !(typed && type == ColumnType::Text)) {
    *static_cast<double*>(into.data()) = sqlite3_column_double(stmt, col);
    return;
  }
  // Date fields are left out here, since read() has to turn their text into a QDate.
  if (held == QMetaType::QString && sqlite3_column_type(stmt, col) == SQLITE_TEXT &&
      !(typed && type == ColumnType::Date)) {
    const auto* p = sqlite3_column_text(stmt, col);
    const int n = sqlite3_column_bytes(stmt, col);
    // A false result may leave the string half changed, but the full read below then replaces it.
    if (refillAscii(*static_cast<QString*>(into.data()), p, n)) return;
  }
  into = read(stmt, col, type, typed);
}

namespace {

// A number as toStored() puts it into a numeric column of `type`, bound;
// false where the column refuses it or the rule is not a plain one.
bool bindNumberAs(sqlite3_stmt* to, int index, double d, ColumnType type) {
  if (!std::isfinite(d)) return false;
  switch (type) {
    case ColumnType::Double: return sqlite3_bind_double(to, index, d) == SQLITE_OK;
    case ColumnType::Currency:
      if (!Currency::holds(d)) return false;
      return sqlite3_bind_double(to, index, roundToCurrency(d)) == SQLITE_OK;
    // Whole-number columns need rounding, and text, date and boolean columns have rules of their
    // own, so none of them is handled here.
    default: return false;
  }
}

}  // namespace

// Gives what read(), toStored() and bind() would give in turn, without making a variant. After
// false the parameter can't be relied on: it may still hold the value of an earlier row.
bool bindConverted(sqlite3_stmt* to, int index, sqlite3_stmt* from, int col, ColumnType fromType, bool typed,
                   ColumnType toType, std::string& scratch) {
  // The cell itself: one call on the statement, the rest read from it (an
  // unprotected value, read on the connection's own thread).
  sqlite3_value* cell = sqlite3_column_value(from, col);
  switch (sqlite3_value_type(cell)) {
    case SQLITE_NULL: return sqlite3_bind_null(to, index) == SQLITE_OK;
    case SQLITE_INTEGER: {
      const qint64 w = sqlite3_value_int64(cell);
      // As read(): a whole number of a typed real field reads as a double,
      // of a boolean or text field as such; otherwise as a whole number.
      if (typed && (fromType == ColumnType::Double || fromType == ColumnType::Currency))
        return bindNumberAs(to, index, double(w), toType);
      // Such a cell reads as true or false or as a string, and converting those is left to the
      // longer route.
      if (typed && (fromType == ColumnType::Boolean || fromType == ColumnType::Text)) return false;
      // Bound directly as 64 bits, since a detour through a double would lose digits above 2^53.
      if (toType == ColumnType::Integer || toType == ColumnType::Long) return sqlite3_bind_int64(to, index, w) == SQLITE_OK;
      return bindNumberAs(to, index, double(w), toType);
    }
    case SQLITE_FLOAT:
      if (typed && fromType == ColumnType::Text) return false;
      return bindNumberAs(to, index, sqlite3_value_double(cell), toType);
    case SQLITE_TEXT: {
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(cell));
      const int n = sqlite3_value_bytes(cell);
      if (typed && fromType == ColumnType::Date) {
        // A field of dates reads a well-formed date as a QDate, which a date
        // column stores as the same ten characters.
        if (toType != ColumnType::Date) return false;
        // The parse serves only as a check; the ten characters themselves are bound below.
        const QDate d = parseIsoDate(p, n);
        if (!d.isValid()) return false;
      } else if (toType != ColumnType::Text) {
        return false;
      }
      // Plain ASCII goes in as it came out; other text through a QString,
      // which would mend bytes that are not UTF-8.
      unsigned bits = 0;
      // Joining all bytes with OR leaves the top bit set if any byte has it, so one test after the
      // loop covers the whole text.
      for (int i = 0; i < n; ++i) bits |= static_cast<unsigned char>(p[i]);
      if (bits >= 0x80) return false;
      // The cell's bytes last only until `from` moves on, so they are copied to `scratch`, which
      // must then stay unchanged while `to` uses it.
      scratch.assign(p, size_t(n));
      return sqlite3_bind_text(to, index, scratch.data(), n, SQLITE_STATIC) == SQLITE_OK;
    }
    default: return false;
  }
}

bool refillAscii(QString& text, const unsigned char* p, int n) {
  // The string must be unshared and have room already, so that writing into it neither alters
  // another holder's text nor allocates.
  if (!text.isDetached() || text.capacity() < n) return false;
  if (text.size() != n) text.resize(n);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  unsigned bits = 0;
  for (int i = 0; i < n; ++i) {
    // An ASCII byte and its UTF-16 unit have the same value, so widening is the whole conversion.
    out[i] = p[i];
    bits |= p[i];
  }
  // The test comes after the writing, so on false `text` holds wrong characters: the two bytes of
  // "à" have become two separate ones. The caller must then fill it anew.
  return bits < 0x80;
}

// True is certain, but false means only that equality was not shown: a byte beyond ASCII gives
// false even where both texts agree. A null string equals nothing, not even an empty cell.
bool sameAscii(const QString& text, const unsigned char* p, int n) {
  if (text.size() != n || text.isNull()) return false;
  const char16_t* held = reinterpret_cast<const char16_t*>(text.constData());
  for (int i = 0; i < n; ++i)
    if (p[i] >= 0x80 || held[i] != p[i]) return false;
  return true;
}

QDate isoDateOf(const char* p, int n) { return parseIsoDate(p, n); }

}  // namespace orva::db::values
