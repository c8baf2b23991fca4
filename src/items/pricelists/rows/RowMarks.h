#pragma once

#include <QString>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::items::pricerows {

// Rows are marked for the batch actions (shelf labels, deletion) by "X" in
// their `sel`; any other value is not a mark.

// Flips the mark of the row of `list` and `item`: a marked row loses its
// mark, any other takes "X". The value stored now ("X" or empty), or
// nothing when there is no such row or the store refused.
std::optional<QString> flipRowMark(db::Database& data, const QString& list, const QString& item);

// Deletes every marked row of `list`, and no row of another list, in one
// transaction: how many went, or nothing when the store refused (then none
// went).
std::optional<int> deleteMarkedRows(db::Database& data, const QString& list);

}  // namespace orva::items::pricerows
