#include "platform/files/FixedRecord.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>

#include <cstdlib>

#include "platform/files/Cp1252.h"

namespace orva {

namespace {

constexpr qint64 kPowersOfTen[] = {1, 10, 100, 1000, 10000};

int clampedDecimals(int decimals) { return decimals < 0 ? 0 : decimals > 4 ? 4 : decimals; }

// The digits of `value` for a number field, without sign: rounded to the
// field's decimals, half away from zero.
QByteArray fixedNumberDigits(Currency value, const FixedField& field, bool* negative) {
  const int decimals = clampedDecimals(field.decimals);
  const qint64 raw = value.raw();
  const quint64 magnitude = raw < 0 ? quint64(0) - quint64(raw) : quint64(raw);
  const quint64 unit = quint64(kPowersOfTen[4 - decimals]);
  const quint64 scaled = (magnitude + unit / 2) / unit;  // value x 10^decimals
  *negative = raw < 0 && scaled != 0;
  if (field.kind == FixedField::Kind::Implied || decimals == 0) return QByteArray::number(scaled);
  const quint64 whole = scaled / quint64(kPowersOfTen[decimals]);
  const quint64 fraction = scaled % quint64(kPowersOfTen[decimals]);
  QByteArray digits = QByteArray::number(whole);
  digits.append(char(field.point.unicode() < 0x80 ? field.point.unicode() : ','));
  digits.append(QByteArray::number(fraction).rightJustified(decimals, '0'));
  return digits;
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
    raw = __int128(whole.toLongLong()) * kPowersOfTen[4 - clampedDecimals(field.decimals)];
  } else {
    raw = __int128(whole.isEmpty() ? 0 : whole.toLongLong()) * 10000;
    // Four decimals are kept; a fifth rounds half away from zero.
    const QString four = (fraction + QStringLiteral("0000")).left(4);
    raw += four.toLongLong();
    if (fraction.size() > 4 && fraction[4] >= u'5') raw += 1;
  }
  // A number beyond what an amount holds is no number, never one wrapped round.
  if (raw > __int128(Currency::kMaxUnits) * Currency::kScale) {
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
  for (const FixedField& f : fields_)
    if (f.name == name) return &f;
  return nullptr;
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

void FixedRecord::put(const FixedField& field, const QByteArray& value) {
  QByteArray cell = value.left(field.width);
  if (cell.size() < field.width) cell.append(QByteArray(field.width - cell.size(), ' '));
  std::copy_n(cell.constData(), field.width, bytes_.data() + field.offset);
}

void FixedRecord::setText(QStringView name, QStringView value) {
  if (const FixedField* f = fieldOrWarn(name)) setText(*f, value);
}

void FixedRecord::setText(const FixedField& field, QStringView value) { put(field, layout_.codec().encode(value)); }

bool FixedRecord::setNumber(QStringView name, Currency value) {
  const FixedField* f = fieldOrWarn(name);
  return f && setNumber(*f, value);
}

bool FixedRecord::setNumber(const FixedField& field, Currency value) {
  const FixedField* f = &field;
  bool negative = false;
  QByteArray digits = fixedNumberDigits(value, *f, &negative);
  if (f->kind == FixedField::Kind::Text) {
    put(*f, (negative ? QByteArray("-") : QByteArray()) + digits);
    return digits.size() + (negative ? 1 : 0) <= f->width;
  }
  const int room = f->width - (negative ? 1 : 0);
  const bool fits = room >= 0 && digits.size() <= room;
  if (room <= 0) digits.clear();
  else if (digits.size() > room) digits = digits.right(room);
  else digits = digits.rightJustified(room, '0');
  put(*f, (negative && room >= 0 ? QByteArray("-") : QByteArray()) + digits);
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
