#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/types/Currency.h"

namespace orva::db {
class Recordset;
}

namespace orva::documents {

// The values a writer gives to one row of a document table, by field name,
// in the order it sets them. A field it does not name keeps what the row
// holds: Null on a new row, the stored value on a rewritten one.
class FieldValues {
 public:
  FieldValues& set(const QString& field, const QVariant& value);
  FieldValues& set(const QString& field, Currency value) { return set(field, value.toVariant()); }
  FieldValues& set(const QString& field, const char* text) { return set(field, QVariant(QString::fromUtf8(text))); }
  // A whole number: without it a literal 0 would be taken for a null text.
  FieldValues& set(const QString& field, int value) { return set(field, QVariant(value)); }

  bool has(const QString& field) const;
  // The fields set, in the order they were first set.
  QStringList names() const;
  // The fields and their values, in that order.
  const QList<QPair<QString, QVariant>>& entries() const { return values_; }
  // The value set for `field`; an invalid QVariant when none was.
  QVariant value(const QString& field) const;
  Currency money(const QString& field) const { return Currency::fromVariant(value(field)); }
  QString text(const QString& field) const { return value(field).toString(); }

  // The values of `names` in that order, Null for a field not set, into
  // `row` (emptied first): a batch run refills one row for every line.
  void fillRow(QVariantList& row, const QStringList& names) const;

  // Sets every value on the row `rs` is adding or editing.
  void writeInto(db::Recordset& rs) const;

  // A field name as the values compare it: without regard to case.
  static QString foldedName(const QString& field);

 private:
  QList<QPair<QString, QVariant>> values_;
  // Position of each field in values_, by folded name: a header of the
  // batch runs sets some eighty fields.
  QHash<QString, qsizetype> index_;
};

}  // namespace orva::documents
