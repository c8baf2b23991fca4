/*
 * Reads document types from `tipodoc` and passes the picked one on through the working state.
 * pickDocumentType looks a code up and copies the type only when it is found; listDocumentTypes
 * fills the type lists with a single query.
 */
#include "app/company/DocumentTypes.h"

#include "app/WorkingState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::app {

namespace document_types_detail {

// Null, or a text of blanks only: the type has no value there.
bool hasText(const QVariant& v) { return !v.isNull() && !v.toString().trimmed().isEmpty(); }

}  // namespace document_types_detail

void copyToWorkingState(const DocumentType& type, WorkingState& ws) {
  using document_types_detail::hasText;
  ws.docsel = type.code;
  if (hasText(type.series)) ws.numsel = type.series.toString();
  ws.magatt.assignVariant(type.stock);
  // A stored 0 is a value and overwrites `salvatt`; only Null leaves it alone.
  if (!type.savesPrices.isNull()) ws.salvatt = type.savesPrices.toInt();
}

bool pickDocumentType(db::Database& db, WorkingState& ws, const QString& code) {
  const std::optional<DocumentType> type = readDocumentType(db, code);
  if (!type) return false;
  copyToWorkingState(*type, ws);
  return true;
}

const QString& newInvoiceType(const QString& layout) {
  return layout.trimmed() == u"A" ? doccode::kFattDiff : doccode::kFattImm;
}

QList<DocumentTypeChoice> listDocumentTypes(db::Database& db, const QStringList& families) {
  QString sql = QStringLiteral("SELECT coddoc, dscdoc FROM tipodoc");
  QVariantList params;
  // One placeholder per family, each value bound in the same order: two families give "WHERE posi
  // IN (?, ?)". An empty list must skip the clause, since it asks for all types.
  if (!families.isEmpty()) {
    QStringList marks;
    for (const QString& family : families) {
      marks << QStringLiteral("?");
      params << family;
    }
    sql += QStringLiteral(" WHERE posi IN (") + marks.join(QStringLiteral(", ")) + u')';
  }
  // The code settles the order of types with equal descriptions.
  sql += QStringLiteral(" ORDER BY dscdoc, coddoc");
  QList<DocumentTypeChoice> list;
  for (auto rs = db::Recordset::query(db, sql, params); !rs.eof(); rs.moveNext()) {
    list.append({rs.text(QStringLiteral("coddoc")), rs.text(QStringLiteral("dscdoc"))});
  }
  return list;
}

}  // namespace orva::app
