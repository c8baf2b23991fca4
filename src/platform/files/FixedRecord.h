#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringView>
#include <memory>

#include "platform/types/Currency.h"

namespace orva {

class Cp1252Codec;

// One field of a fixed-width record.
struct FixedField {
  enum class Kind {
    Text,     // left-aligned, blank-padded on the right, cut when too long
    Number,   // right-aligned, zero-padded on the left; `decimals` digits after `point`
    Implied,  // as Number with the decimal point left out: 12,34 with 2 decimals is "0001234"
  };

  QString name;
  int offset = 0;  // from 0
  int width = 0;   // in characters, which are bytes in Windows-1252
  Kind kind = Kind::Text;
  int decimals = 0;  // 0 to 4
  QChar point = u',';
};

// The fields of a record kind, declared in order: each field starts where the
// previous one ended unless at() moves on. The record is as long as the
// length given, or as its last field reaches when that is longer.
// A layout and its copies share one Windows-1252 converter, so a batch run
// does not set one up per field; use them on one thread.
class RecordLayout {
 public:
  explicit RecordLayout(int length = 0);

  RecordLayout& text(const QString& name, int width);
  RecordLayout& number(const QString& name, int width, int decimals = 0, QChar point = u',');
  RecordLayout& implied(const QString& name, int width, int decimals);
  // Blanks nobody names.
  RecordLayout& filler(int width);
  // The next field starts at `offset` (from 0).
  RecordLayout& at(int offset);

  int length() const;
  const QList<FixedField>& fields() const { return fields_; }
  // The field of that name, or null.
  const FixedField* field(QStringView name) const;
  Cp1252Codec& codec() const { return *codec_; }

 private:
  RecordLayout& add(FixedField field);

  int length_ = 0;
  int next_ = 0;
  QList<FixedField> fields_;
  QHash<QString, int> index_;  // each name's first field
  std::shared_ptr<Cp1252Codec> codec_;
};

// A record of a layout: built field by field into its exact bytes, or read
// from bytes field by field. Windows-1252; a fresh record is all blanks.
class FixedRecord {
 public:
  explicit FixedRecord(const RecordLayout& layout);
  // The record held in `bytes`: a short one is padded with blanks, a long one cut.
  static FixedRecord fromBytes(const RecordLayout& layout, QByteArrayView bytes);

  // Text fields: blank-padded, cut to the width. Characters Windows-1252
  // cannot hold become '?'.
  void setText(QStringView name, QStringView value);
  // Number fields (text fields take the number's text). False, with the
  // rightmost digits written, when the value does not fit the width.
  // Rounding to the field's decimals is half away from zero. A negative
  // value takes a '-' in the first position.
  bool setNumber(QStringView name, Currency value);
  bool setNumber(QStringView name, double value) { return setNumber(name, Currency::fromDouble(value)); }
  bool setInteger(QStringView name, qint64 value) { return setNumber(name, Currency::fromInt(value)); }
  // The same on a field of this record's layout found once beforehand
  // (RecordLayout::field): a batch run writing thousands of records skips
  // the search by name.
  void setText(const FixedField& field, QStringView value);
  bool setNumber(const FixedField& field, Currency value);
  bool setInteger(const FixedField& field, qint64 value) { return setNumber(field, Currency::fromInt(value)); }

  // The field's characters as they are (full width).
  QString text(QStringView name) const;
  // The same without trailing blanks (nor NULs).
  QString trimmed(QStringView name) const;
  // The field's number: blanks read as 0; `ok` false on anything else that
  // is not a number ('-' first or last, and '.' or ',' as point, accepted),
  // and on a number beyond what an amount holds.
  Currency number(QStringView name, bool* ok = nullptr) const;
  qint64 integer(QStringView name, bool* ok = nullptr) const;

  const QByteArray& bytes() const { return bytes_; }
  const RecordLayout& layout() const { return layout_; }

 private:
  const FixedField* fieldOrWarn(QStringView name) const;
  void put(const FixedField& field, QByteArrayView value);

  RecordLayout layout_;  // a copy: its field list is shared, not duplicated
  QByteArray bytes_;
};

}  // namespace orva
