#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace orva::db {
class Database;
}

namespace orva::items {

// The query of the logistic items list: a fixed selection, a filter and an
// order, joined in this order; the filter's values are bound.
struct LogisticListQuery {
  QString filter;
  QVariantList params;
  QString order = QStringLiteral(" ORDER BY codart");

  QString sql() const;
};

// The whole list in code order.
LogisticListQuery allLogisticItems();
// Codes from the typed one on (search as you type).
LogisticListQuery logisticItemsFromCode(const QString& typed);
// Descriptions from the typed one on, in description order.
LogisticListQuery logisticItemsFromDescription(const QString& typed);
// Descriptions containing the typed text (its "*" and "?" are wildcards),
// in description order; every item for an empty text.
LogisticListQuery logisticItemsContaining(const QString& typed);
// The one item `code`.
LogisticListQuery logisticItemOfCode(const QString& code);

// A typed search pattern as a LIKE pattern that finds it anywhere: "*" and
// "?" stand for any text and any one character, as users type them; "%",
// "_" and "\" are taken literally (escape character "\").
QString wildcardContainsPattern(const QString& typed);

// The item of the first barcode (in code order) whose code contains the
// typed text; nothing when none does.
std::optional<QString> itemOfBarcodeSearch(db::Database& db, const QString& typed);

}  // namespace orva::items
