#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "documents/DocumentTables.h"

namespace orva::db {
class Database;
}

namespace orva::documents {
class DocumentStore;
}

namespace orva::sales {

// A document an invoice was made from, as its reference line names it: the
// text line a batch builder writes before the lines it copied ("Rif. DDT N°
// 12/BA  Del  03/02/2012"), carrying, or followed by lines carrying, the
// source's year, number and series.
struct InvoiceSource {
  QString referencePrefix;  // the kind of source, by its reference text
  int year = 0;
  int32_t number = 0;
  QString series;
};

// A kind of source document and how deleting the invoice puts it back to
// open: delivery notes and delivery sheets; every builder that writes
// reference lines of its own kind adds its entry to the table in
// InvoiceSources.cpp.
struct InvoiceSourceKind {
  QString referencePrefix;  // "Rif. DDT"
  bool (*reopen)(db::Database& data, int company, const InvoiceSource& source);
};
const std::vector<InvoiceSourceKind>& invoiceSourceKinds();

// The sources named by the invoice's reference lines, each once.
std::vector<InvoiceSource> invoiceSources(const documents::DocumentStore& store, const documents::DocumentKey& key);

// Puts every source back to open through its kind; false when the store
// refused. A source whose kind is unknown or whose document is gone is
// skipped.
bool reopenInvoiceSources(db::Database& data, int company, const std::vector<InvoiceSource>& sources);

// Delivery notes: an invoiced note ("F") of the company, year, number and
// series goes back to "to invoice" ("B").
bool reopenDeliveryNote(db::Database& data, int company, const InvoiceSource& source);

// Delivery sheets: an invoiced sheet ("F") of the company, year, number
// and series goes back to open ("L").
bool reopenDeliverySheet(db::Database& data, int company, const InvoiceSource& source);

}  // namespace orva::sales
