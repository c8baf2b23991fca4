#include "platform/files/FixedRecord.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>

#include <cstdlib>

#include "platform/files/Cp1252.h"

namespace orva {

namespace {

int clampedDecimals(int decimals) { return decimals < 0 ? 0 : decimals > 4 ? 4 : decimals; }

// The digits of `value` for a number field, without sign: rounded to the
// field's decimals, half away from zero.
// The digits of `value` for a number field, without sign, written into
// `out` (room for 24 characters): rounded to the field's decimals, half
// away from zero. Returns how many were written.
int fixedNumberDigits(Currency value, const FixedField& field, bool* negative, char* out) {
  const int decimals = clampedDecimals(field.decimals);
  const qint64 raw = value.raw();
  const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
  const quint64 unit = quint64(Currency::rawUnitOfDecimals(decimals));
  const quint64 scaled = (magnitude + unit / 2) / unit;  // value x 10^decimals
  *negative = raw < 0 && scaled != 0;
  const bool withPoint = field.kind != FixedField::Kind::Implied && decimals > 0;
  // Written from the right, then moved to the front.
  char buffer[24];
  char* end = buffer + sizeof buffer;
  char* p = end;
  quint64 rest = scaled;
  int written = 0;
  do {
    if (withPoint && written == decimals)
      *--p = char(field.point.unicode() < 0x80 ? field.point.unicode() : ',');
    *--p = char('0' + rest % 10);
    rest /= 10;
    ++written;
  } while (rest != 0 || (withPoint && written <= decimals));
  const int length = int(end - p);
  std::copy(p, end, out);
  return length;
}

// Reads a number field's text into a currency; see FixedRecord::number.
Currency parseFixedNumber(QString text, const FixedField& field, bool* ok) {
  text.replace(QChar(u'\0'), QChar(u' '));
  text = text.trimmed();
  *ok = true;
  if (text.isEmpty()) return {};
  bool negative = false;
  if (text.startsWith(u'-') || text.startsWith(u'+')) {
    negative = text.startsWith(u'-');
    text.remove(0, 1);
  } else if (text.endsWith(u'-')) {
    negative = true;
    text.chop(1);
  }
  text = text.trimmed();
  QString whole = text;
  QString fraction;
  const qsizetype point = text.indexOf(QRegularExpression(QStringLiteral("[.,]")));
  if (point >= 0) {
    whole = text.left(point);
    fraction = text.mid(point + 1);
  }
  const auto allDigits = [](const QString& s) {
    for (QChar c : s)
      if (c < u'0' || c > u'9') return false;
    return true;
  };
  if ((whole.isEmpty() && fraction.isEmpty()) || !allDigits(whole) || !allDigits(fraction) || whole.size() > 18) {
    *ok = false;
    return {};
  }
  __int128 raw = 0;
  if (field.kind == FixedField::Kind::Implied && point < 0) {
    raw = __int128(whole.toLongLong()) * Currency::rawUnitOfDecimals(field.decimals);
  } else {
    raw = __int128(whole.isEmpty() ? 0 : whole.toLongLong()) * 10000;
    // Four decimals are kept; a fifth rounds half away from zero.
    const QString four = (fraction + QStringLiteral("0000")).left(4);
    raw += four.toLongLong();
    if (fraction.size() > 4 && fraction[4] >= u'5') raw += 1;
  }
  // A number beyond what an amount holds is no number, never one wrapped round.
  if (raw > Currency::kMaxRaw) {
    *ok = false;
    return {};
  }
  return Currency::fromRaw(static_cast<int64_t>(negative ? -raw : raw));
}

}  // namespace

// --- layout ----------------------------------------------------------------

RecordLayout::RecordLayout(int length) : length_(length), codec_(std::make_shared<Cp1252Codec>()) {}

RecordLayout& RecordLayout::add(FixedField field) {
  field.offset = next_;
  next_ += field.width;
  // A name given twice finds its first field.
  if (!index_.contains(field.name)) index_.insert(field.name, int(fields_.size()));
  fields_.append(std::move(field));
  return *this;
}

RecordLayout& RecordLayout::text(const QString& name, int width) {
  return add({name, 0, width, FixedField::Kind::Text, 0, u','});
}

RecordLayout& RecordLayout::number(const QString& name, int width, int decimals, QChar point) {
  return add({name, 0, width, FixedField::Kind::Number, clampedDecimals(decimals), point});
}

RecordLayout& RecordLayout::implied(const QString& name, int width, int decimals) {
  return add({name, 0, width, FixedField::Kind::Implied, clampedDecimals(decimals), u','});
}

RecordLayout& RecordLayout::filler(int width) {
  next_ += width;
  return *this;
}

RecordLayout& RecordLayout::at(int offset) {
  next_ = offset;
  return *this;
}

int RecordLayout::length() const {
  int end = length_;
  for (const FixedField& f : fields_) end = std::max(end, f.offset + f.width);
  return end;
}

const FixedField* RecordLayout::field(QStringView name) const {
  // A batch run names a field a few million times: found by its hash, the
  // name looked at in place rather than copied.
  const auto it = index_.constFind(QString::fromRawData(name.data(), name.size()));
  return it == index_.cend() ? nullptr : &fields_[*it];
}

// --- record ----------------------------------------------------------------

FixedRecord::FixedRecord(const RecordLayout& layout) : layout_(layout), bytes_(layout.length(), ' ') {}

FixedRecord FixedRecord::fromBytes(const RecordLayout& layout, QByteArrayView bytes) {
  FixedRecord record(layout);
  const qsizetype n = std::min<qsizetype>(bytes.size(), record.bytes_.size());
  std::copy_n(bytes.data(), n, record.bytes_.data());
  return record;
}

const FixedField* FixedRecord::fieldOrWarn(QStringView name) const {
  const FixedField* f = layout_.field(name);
  if (!f) qWarning("fixed record: no field named %s", qPrintable(name.toString()));
  return f;
}

void FixedRecord::put(const FixedField& field, QByteArrayView value) {
  char* out = bytes_.data() + field.offset;
  const qsizetype n = std::min<qsizetype>(value.size(), field.width);
  std::copy_n(value.data(), n, out);
  std::fill(out + n, out + field.width, ' ');
}

void FixedRecord::setText(QStringView name, QStringView value) {
  if (const FixedField* f = fieldOrWarn(name)) setText(*f, value);
}

void FixedRecord::setText(const FixedField& field, QStringView value) {
  // Plain ASCII, nearly every field of a batch run, goes in as it is.
  const qsizetype n = std::min<qsizetype>(value.size(), field.width);
  const bool ascii = std::all_of(value.begin(), value.begin() + n, [](QChar c) { return c.unicode() < 0x80; });
  if (!ascii) {
    put(field, layout_.codec().encode(value));
    return;
  }
  char* out = bytes_.data() + field.offset;
  for (qsizetype i = 0; i < n; ++i) out[i] = char(value[i].unicode());
  std::fill(out + n, out + field.width, ' ');
}

bool FixedRecord::setNumber(QStringView name, Currency value) {
  const FixedField* f = fieldOrWarn(name);
  return f && setNumber(*f, value);
}

bool FixedRecord::setNumber(const FixedField& field, Currency value) {
  bool negative = false;
  char cell[32];
  cell[0] = '-';
  char* digits = cell + 1;
  const int length = fixedNumberDigits(value, field, &negative, digits);
  if (field.kind == FixedField::Kind::Text) {
    put(field, negative ? QByteArrayView(cell, length + 1) : QByteArrayView(digits, length));
    return length + (negative ? 1 : 0) <= field.width;
  }
  const int room = field.width - (negative ? 1 : 0);
  const bool fits = room >= 0 && length <= room;
  // Sign first, then the digits right-aligned in zeros; a number too wide
  // keeps its rightmost digits.
  char* out = bytes_.data() + field.offset;
  int at = 0;
  if (negative && room >= 0) out[at++] = '-';
  if (room > 0) {
    const int kept = std::min(length, room);
    std::fill(out + at, out + at + (room - kept), '0');
    std::copy(digits + (length - kept), digits + length, out + at + (room - kept));
    at += room;
  }
  std::fill(out + at, out + field.width, ' ');
  return fits;
}

QString FixedRecord::text(QStringView name) const {
  const FixedField* f = fieldOrWarn(name);
  if (!f) return {};
  return layout_.codec().decode(QByteArrayView(bytes_).sliced(f->offset, f->width));
}

QString FixedRecord::trimmed(QStringView name) const {
  QString value = text(name);
  qsizetype end = value.size();
  while (end > 0 && (value[end - 1] == u' ' || value[end - 1] == u'\0')) --end;
  value.truncate(end);
  return value;
}

Currency FixedRecord::number(QStringView name, bool* ok) const {
  bool parsed = false;
  Currency value;
  if (const FixedField* f = fieldOrWarn(name)) value = parseFixedNumber(text(name), *f, &parsed);
  if (ok) *ok = parsed;
  return value;
}

qint64 FixedRecord::integer(QStringView name, bool* ok) const {
  const Currency value = number(name, ok);
  return value.raw() / Currency::kScale;
}

}  // namespace orva
