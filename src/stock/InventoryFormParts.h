#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::stock {

// What the inventory forms read and show alike.

// The leading whole number of a box's text, 0 when none (as the old
// forms read a number box).
int32_t leadingNumber(const QString& text);

// An amount as the inventory forms show it: two decimals, the thousands
// point.
QString moneyText(Currency c);
QString moneyText(const QVariant& v);

// The counter series of a document type; blank when the type is missing.
QString documentTypeSeries(db::Database& data, const QString& type);

}  // namespace orva::stock
