/*
 * Opens the entry form that suits a document picked in a list. openPickedDocument gets the kind
 * from the type through documentKind and the form's name from entryFormOf, then completes the key
 * and looks for the stored header. A step that fails returns early, before any form is shown.
 */
#include "documentforms/DocumentPick.h"

#include "app/Context.h"
#include "app/company/DocumentTypes.h"
#include "documentforms/DocumentEntryForm.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTables.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

DocumentKind documentKind(db::Database& data, const QString& type) {
  const std::optional<app::DocumentType> t = app::readDocumentType(data, type.trimmed());
  if (!t) return DocumentKind::None;
  const QString family = t->family.toString().trimmed().toUpper();
  if (family == app::docfamily::kDeliveryNotes) return DocumentKind::DeliveryNote;
  if (family != app::docfamily::kSalesInvoices) return DocumentKind::None;
  // Credit notes belong to the sales-invoice family, so only the type's code tells them apart, in
  // upper or lower case.
  if (t->code.trimmed().compare(app::doccode::kNcredCli, Qt::CaseInsensitive) == 0) return DocumentKind::CreditNote;
  return DocumentKind::Invoice;
}

QString entryFormOf(DocumentKind kind) {
  switch (kind) {
    case DocumentKind::DeliveryNote: return QStringLiteral("bol04");
    case DocumentKind::Invoice: return QStringLiteral("fat02");
    case DocumentKind::CreditNote: return QStringLiteral("fat04");
    case DocumentKind::None: break;
  }
  return {};
}

PickResult openPickedDocument(Context& ctx, const PickedDocument& doc) {
  if (doc.number == 0 || doc.year == 0) return PickResult::NotChosen;
  db::Database* data = ctx.dataDb();
  if (!data) return PickResult::NoForm;
  const DocumentKind kind = documentKind(*data, doc.type);
  const QString form = entryFormOf(kind);
  if (form.isEmpty() || !ctx.forms().has(form)) return PickResult::NoForm;
  QString series = doc.series.trimmed();
  // The key needs the real series: number 15 with a blank series, of a type whose series is A, is
  // looked for under series A.
  if (series.isEmpty()) {
    if (const auto t = app::readDocumentType(*data, doc.type.trimmed())) series = t->series.toString().trimmed();
  }
  const documents::DocumentKey key{ctx.ws().codsoc, doc.year, doc.number, series};
  const documents::DocumentTables& tables =
      kind == DocumentKind::DeliveryNote ? documents::kDeliveryNotes : documents::kInvoices;
  // The entry form would start a new document on a key with no header, so this test must come
  // before show.
  if (!documents::DocumentStore(*data, tables).headerExists(key)) return PickResult::Missing;

  ctx.forms().show<DocumentEntryForm>(form, DocumentOpening{key, doc.type.trimmed()});
  return PickResult::Opened;
}

}  // namespace orva
