/*
 * Parses the text of a year box or a number box into a whole number, or none; both functions share
 * one digit parser and differ in the bounds they pass.
 */
#include "documentforms/TypedDocumentKey.h"

#include "app/admin/Rules.h"
#include "documents/DocumentTables.h"

namespace orva {

namespace typed_document_key {

// The digits alone of a box, as a number from `first` to `last`.
std::optional<qint64> digitsBetween(const QString& text, qint64 first, qint64 last) {
  const QString typed = text.trimmed();
  // Nine digits fit easily in 64 bits, so the conversion below cannot overflow; "0000000012" is
  // refused for its length, though it means 12.
  if (typed.isEmpty() || typed.size() > 9) return std::nullopt;
  // QChar::isDigit would also accept the digits of other scripts.
  for (const QChar c : typed)
    if (c < u'0' || c > u'9') return std::nullopt;
  const qint64 n = typed.toLongLong();
  if (n < first || n > last) return std::nullopt;
  return n;
}

}  // namespace typed_document_key

std::optional<int> typedDocumentYear(const QString& text) {
  const auto year = typed_document_key::digitsBetween(text, admin::kFirstYear, admin::kLastYear);
  return year ? std::optional<int>(int(*year)) : std::nullopt;
}

std::optional<int32_t> typedDocumentNumber(const QString& text) {
  const auto number = typed_document_key::digitsBetween(text, 1, documents::kLastLineNumber);
  return number ? std::optional<int32_t>(int32_t(*number)) : std::nullopt;
}

}  // namespace orva
