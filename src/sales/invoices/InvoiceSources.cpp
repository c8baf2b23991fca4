/*
 * Finds the delivery documents an invoice was made from and sets them back from invoiced to an
 * open state. The sources are not stored as a list: invoiceSources recovers them by walking the
 * invoice's lines, pairing each reference text with the year, number and series found on it or on
 * a later line. reopenInvoiceSources then picks the update by the reference prefix. The sources
 * therefore have to be collected while the invoice's lines still exist.
 */
#include "sales/invoices/InvoiceSources.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::sales {

// One row per kind of source: the text its reference lines begin with and the function that
// reopens it. The prefix is also the key stored in InvoiceSource, so it must differ between rows.
// The static vector keeps pointers to its rows valid.
const std::vector<InvoiceSourceKind>& invoiceSourceKinds() {
  static const std::vector<InvoiceSourceKind> kinds = {
      {QStringLiteral("Rif. DDT"), &reopenDeliveryNote},
      {QStringLiteral("Rif. DdC"), &reopenDeliverySheet},
  };
  return kinds;
}

namespace invoice_sources {

const InvoiceSourceKind* kindOfReference(const QString& description) {
  for (const InvoiceSourceKind& kind : invoiceSourceKinds())
    if (description.trimmed().startsWith(kind.referencePrefix, Qt::CaseInsensitive)) return &kind;
  return nullptr;
}

struct SourceFields {
  int year = 0;
  int32_t number = 0;
  QString series;
  // The series is not required: a line with a year and a number names its source even when the
  // series is blank.
  bool named() const { return year != 0 && number != 0; }
};

SourceFields sourceFieldsOf(const db::Recordset& line) {
  return {static_cast<int>(line.number(QStringLiteral("annobo"))),
          static_cast<int32_t>(line.number(QStringLiteral("numbo"))), line.text(QStringLiteral("codtipdocbo")).trimmed()};
}

}  // namespace invoice_sources

std::vector<InvoiceSource> invoiceSources(const documents::DocumentStore& store, const documents::DocumentKey& key) {
  using namespace invoice_sources;
  std::vector<InvoiceSource> sources;
  // Adds a source once only, however many reference lines point to it. The prefix is part of the
  // comparison, so a note and a sheet with equal year, number and series both stay.
  auto add = [&sources](const QString& prefix, const SourceFields& f) {
    for (const InvoiceSource& s : sources)
      if (s.referencePrefix == prefix && s.year == f.year && s.number == f.number && s.series == f.series) return;
    sources.push_back({prefix, f.year, f.number, f.series});
  };
  // For example, a text "Rif. DDT" without numbers opens the search, and a following line with
  // 2024 and 12 names note 12 of 2024. The lines after it add nothing until the next reference
  // text.
  const InvoiceSourceKind* open = nullptr;  // the reference line whose source is still to be named
  auto lines = store.lines(key);
  for (; !lines.eof(); lines.moveNext()) {
    const bool text = lines.text(QStringLiteral("tipmov")).trimmed() == documents::line_kind::kText;
    const SourceFields fields = sourceFieldsOf(lines);
    if (text) {
      if (const InvoiceSourceKind* kind = kindOfReference(lines.text(QStringLiteral("descrizione")))) {
        // A new reference replaces one still waiting for its numbers, which then yields no source.
        open = kind;
        if (fields.named()) {
          add(kind->referencePrefix, fields);
          open = nullptr;
        }
        continue;
      }
    }
    // A text line that is no reference also reaches this point and can name the open source.
    if (open && fields.named()) {
      add(open->referencePrefix, fields);
      open = nullptr;
    }
  }
  return sources;
}

// Stops at the first update that fails, with the earlier ones already executed, so the caller
// needs a transaction to undo them. An empty list succeeds.
bool reopenInvoiceSources(db::Database& data, int company, const std::vector<InvoiceSource>& sources) {
  for (const InvoiceSource& source : sources)
    for (const InvoiceSourceKind& kind : invoiceSourceKinds())
      if (kind.referencePrefix == source.referencePrefix && !kind.reopen(data, company, source)) return false;
  return true;
}

// The condition on the current `flagfa` limits the change to a note marked invoiced; one in any
// other state keeps it.
bool reopenDeliveryNote(db::Database& data, int company, const InvoiceSource& source) {
  return data.exec(QStringLiteral("UPDATE bolte SET flagfa = ? WHERE codutente = ? AND anno = ? AND numero = ? "
                                  "AND codtipdoc = ? AND flagfa = ?"),
                   {documents::state::kToInvoice, company, source.year, source.number, source.series,
                    documents::state::kInvoiced});
}

// Unlike a note, a sheet goes back to in progress, not to the state waiting for an invoice.
bool reopenDeliverySheet(db::Database& data, int company, const InvoiceSource& source) {
  return data.exec(QStringLiteral("UPDATE ddctes SET flagfa = ? WHERE codutente = ? AND anno = ? AND numero = ? "
                                  "AND codtipdoc = ? AND flagfa = ?"),
                   {documents::state::kInProgress, company, source.year, source.number, source.series,
                    documents::state::kInvoiced});
}

}  // namespace orva::sales
