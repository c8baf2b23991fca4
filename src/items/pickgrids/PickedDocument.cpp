#include "items/pickgrids/PickedDocument.h"

#include <algorithm>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::items {

std::optional<int> lastLineNumber(db::Database& db, const LineTable& lines, const PickedDocument& doc) {
  // Names from the constants above only.
  const QString sql = QStringLiteral("SELECT COALESCE(MAX(bns), 0) FROM %1 WHERE %2 = ? AND bnumer = ? AND bannoc = ?")
                          .arg(QString::fromLatin1(lines.table), QString::fromLatin1(lines.companyField));
  const QVariant last = db.scalar(sql, {doc.company, doc.number, doc.year});
  if (!last.isValid()) return std::nullopt;
  return last.toInt();
}

void setLineKey(db::Recordset& line, const LineTable& lines, const PickedDocument& doc, int bns) {
  line.setField(QString::fromLatin1(lines.companyField), doc.company);
  line.setField(QStringLiteral("bannoc"), doc.year);
  line.setField(QStringLiteral("bnumer"), doc.number);
  line.setField(QStringLiteral("bns"), bns);
}

LineNumbers::LineNumbers(db::Database& db, const LineTable& lines, const PickedDocument& doc, int numrig) {
  const std::optional<int> stored = lastLineNumber(db, lines, doc);
  ok_ = stored.has_value();
  last_ = std::max(numrig, stored.value_or(0));
}

std::optional<int> LineNumbers::next() {
  if (last_ >= kLastLineNumber) return std::nullopt;
  return ++last_;
}

Amount amountOf(const QVariant& field) {
  if (field.isNull() || !field.isValid()) return std::nullopt;
  return Currency::fromVariant(field);
}

QVariant fieldOf(const Amount& amount) { return amount ? amount->toVariant() : QVariant(); }

Amount times(const Amount& a, const Amount& b) {
  if (!a || !b) return std::nullopt;
  return *a * *b;
}

Amount plus(const Amount& a, const Amount& b) {
  if (!a || !b) return std::nullopt;
  return *a + *b;
}

Amount minus(const Amount& a, const Amount& b) {
  if (!a || !b) return std::nullopt;
  return *a - *b;
}

}  // namespace orva::items
