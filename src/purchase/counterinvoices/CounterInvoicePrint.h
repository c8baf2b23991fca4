#pragma once

#include <QDate>
#include <QString>

#include "documents/DocumentTables.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// The texts of the entry form the print's header shows as they stand.
struct CounterInvoicePrintHeader {
  QString number, date, company, supplier, address, postCode, town, province, supplierInvoice, supplierDate;
  QDate today;
};

// The counter-invoice as its print reads it: the header's texts, the
// stored lines by line number, the totals computed from them as the entry
// form computes its own (counterInvoiceEntryTotals), never the figures of
// its boxes, and, once it is confirmed, the VAT summary, totals and
// charges its header holds.
print::PrintedDocument counterInvoicePrintDocument(db::Database& data, const documents::DocumentKey& key,
                                                   const CounterInvoicePrintHeader& header);

}  // namespace orva::purchase
