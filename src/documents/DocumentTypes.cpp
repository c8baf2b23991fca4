/*
 * Fetches one `tipodoc` row by key into a plain struct; the series lookup builds on that read and
 * adds a default.
 */
#include "documents/DocumentTypes.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

std::optional<DocumentType> readDocumentType(db::Database& db, const QString& code) {
  auto rs = db::Recordset::table(db, QStringLiteral("tipodoc"), QStringLiteral("primary"));
  if (!rs.seek(code)) return std::nullopt;
  DocumentType t;
  // Taken from the row, not from `code`: a seek for "ddtven" can match "DDTVEN", and the stored
  // spelling is returned.
  t.code = rs.text(QStringLiteral("coddoc"));
  t.description = rs.field(QStringLiteral("dscdoc"));
  t.series = rs.field(QStringLiteral("numeratore"));
  t.family = rs.field(QStringLiteral("posi"));
  t.party = rs.field(QStringLiteral("archi"));
  t.transport = rs.field(QStringLiteral("stafi"));
  t.stock = rs.field(QStringLiteral("maga"));
  t.title = rs.field(QStringLiteral("testos"));
  t.savesPrices = rs.field(QStringLiteral("salvaprezzo"));
  t.sign = rs.field(QStringLiteral("segno"));
  return t;
}

QString typeSeries(db::Database& db, const QString& code, const QString& fallback) {
  const std::optional<DocumentType> type = readDocumentType(db, code);
  // A missing type, a Null series and a blank one all end up empty here, so each yields
  // `fallback`; " A " gives "A".
  const QString series = type ? type->series.toString().trimmed() : QString();
  return series.isEmpty() ? fallback : series;
}

}  // namespace orva::documents
