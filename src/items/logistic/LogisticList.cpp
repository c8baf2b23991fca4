/*
 * Builds the queries of the logistic items list, which sql() joins behind one fixed SELECT, and
 * finds an item from part of its barcode. Typed text travels only as bound values. Searches from a
 * value use >=, while searches inside a text use LIKE with a pattern from
 * wildcardContainsPattern().
 */
#include "items/logistic/LogisticList.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

namespace logistic_list_detail {

const QString kSelect = QStringLiteral(
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imballo, ivart AS Iva, lotto AS Lotto, "
    "datsca AS Datsca, ean13 AS Ean, strati AS Strati, pezzi AS Pezzi FROM ean128");
const QString kByDescription = QStringLiteral(" ORDER BY desart");
// SQL receives a single backslash here, the character wildcardContainsPattern() puts before
// literal signs; the two must change together.
const QString kEscape = QStringLiteral(" ESCAPE '\\'");

}  // namespace logistic_list_detail

QString LogisticListQuery::sql() const { return logistic_list_detail::kSelect + filter + order; }

// The empty braces keep the struct's default order, by codart.
LogisticListQuery allLogisticItems() { return {}; }

LogisticListQuery logisticItemsFromCode(const QString& typed) {
  return {QStringLiteral(" WHERE codart >= ?"), {typed}, QStringLiteral(" ORDER BY codart")};
}

LogisticListQuery logisticItemsFromDescription(const QString& typed) {
  return {QStringLiteral(" WHERE desart >= ?"), {typed}, logistic_list_detail::kByDescription};
}

// The typed text may hold the wildcards * and ?: a pattern, not a word, so
// not a search the word index serves.
LogisticListQuery logisticItemsContaining(const QString& typed) {
  // The pattern for an empty text would be %%, which drops rows whose desart is Null; no filter
  // keeps them.
  if (typed.isEmpty()) return {{}, {}, logistic_list_detail::kByDescription};
  return {QStringLiteral(" WHERE desart LIKE ?") + logistic_list_detail::kEscape, {wildcardContainsPattern(typed)},
          logistic_list_detail::kByDescription};
}

LogisticListQuery logisticItemOfCode(const QString& code) {
  return {QStringLiteral(" WHERE codart = ?"), {code}, QStringLiteral(" ORDER BY codart")};
}

QString wildcardContainsPattern(const QString& typed) {
  QString pattern = QStringLiteral("%");
  for (QChar c : typed) {
    if (c == u'*') pattern += u'%';
    else if (c == u'?') pattern += u'_';
    else {
      // The backslash is escaped too, or it would act on the character after it. For example,
      // 10%*a? becomes %10\%%a_% in the end.
      if (c == u'%' || c == u'_' || c == u'\\') pattern += u'\\';
      pattern += c;
    }
  }
  return pattern + u'%';
}

// When several barcodes match, the lowest one decides the item. An empty text matches every
// barcode that is not Null, so the first of them answers.
std::optional<QString> itemOfBarcodeSearch(db::Database& db, const QString& typed) {
  auto rs = db::Recordset::query(
      db, QStringLiteral("SELECT codare FROM codean WHERE eanare LIKE ?") + logistic_list_detail::kEscape +
              QStringLiteral(" ORDER BY eanare LIMIT 1"),
      {wildcardContainsPattern(typed)});
  if (rs.eof()) return std::nullopt;
  return rs.text(QStringLiteral("codare"));
}

}  // namespace orva::items
