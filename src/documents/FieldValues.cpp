/*
 * Keeps the values in a list in first-set order, with a hash from folded name to list position, so
 * lookups ignore case while output follows the list.
 */
#include "documents/FieldValues.h"

#include "platform/db/Recordset.h"

namespace orva::documents {

QString FieldValues::foldedName(const QString& field) {
  for (QChar c : field)
    if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) return field.toLower();
  return field;  // already folded: no copy
}

FieldValues& FieldValues::set(const QString& field, const QVariant& value) {
  const QString key = foldedName(field);
  const auto at = index_.constFind(key);
  if (at != index_.constEnd()) {
    // The entry keeps its place and first spelling: `Qta` set to 1, then `qta` to 2, leaves one
    // entry `Qta` holding 2.
    values_[*at].second = value;
    return *this;
  }
  // Read before the append, the size is the new entry's position.
  index_.insert(key, values_.size());
  values_.append({field, value});
  return *this;
}

bool FieldValues::has(const QString& field) const { return index_.contains(foldedName(field)); }

QStringList FieldValues::names() const {
  QStringList out;
  for (const auto& v : values_) out << v.first;
  return out;
}

QVariant FieldValues::value(const QString& field) const {
  const auto at = index_.constFind(foldedName(field));
  return at == index_.constEnd() ? QVariant() : values_.at(*at).second;
}

void FieldValues::fillRow(QVariantList& row, const QStringList& names) const {
  row.clear();
  // An unset name still adds an invalid QVariant, so the row stays aligned with `names`.
  for (const QString& name : names) row << value(name);
}

void FieldValues::writeInto(db::Recordset& rs) const {
  for (const auto& v : values_) rs.setField(v.first, v.second);
}

}  // namespace orva::documents
