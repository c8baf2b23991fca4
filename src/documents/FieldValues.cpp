#include "documents/FieldValues.h"

#include "platform/db/Recordset.h"

namespace orva::documents {

FieldValues& FieldValues::set(const QString& field, const QVariant& value) {
  for (auto& v : values_) {
    // Names of other lengths differ: the cheap test first, as a header of the
    // batch runs sets some fifty fields.
    if (v.first.size() == field.size() && v.first.compare(field, Qt::CaseInsensitive) == 0) {
      v.second = value;
      return *this;
    }
  }
  values_.append({field, value});
  return *this;
}

bool FieldValues::has(const QString& field) const {
  for (const auto& v : values_)
    if (v.first.compare(field, Qt::CaseInsensitive) == 0) return true;
  return false;
}

QStringList FieldValues::names() const {
  QStringList out;
  for (const auto& v : values_) out << v.first;
  return out;
}

QVariant FieldValues::value(const QString& field) const {
  for (const auto& v : values_)
    if (v.first.compare(field, Qt::CaseInsensitive) == 0) return v.second;
  return {};
}

void FieldValues::writeInto(db::Recordset& rs) const {
  for (const auto& v : values_) rs.setField(v.first, v.second);
}

}  // namespace orva::documents
