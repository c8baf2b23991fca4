#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"

namespace orva::db {

// Fields whose Null a record keeps apart from any value: read as nothing,
// written back as Null.

template <class T>
std::optional<T> optionalNumber(const Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return static_cast<T>(rs.number(field));
}

inline std::optional<Currency> optionalMoney(const Recordset& rs, const QString& field) {
  if (rs.isNull(field)) return std::nullopt;
  return rs.money(field);
}

inline QVariant nullable(const std::optional<Currency>& v) { return v ? v->toVariant() : QVariant(); }

template <class T>
QVariant nullable(const std::optional<T>& v) {
  return v ? QVariant::fromValue(static_cast<qlonglong>(*v)) : QVariant();
}

}  // namespace orva::db
