#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/ListConditions.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// The invoices and credit notes a reprint chooses among those of one
// company and year, in every series: by document type, by number and date
// bounds (on each side a number other than 0 bounds instead of the date),
// by customer, in the order chosen.
struct InvoiceSelection {
  enum class Order {
    ByNumber,   // by number
    ByPayment,  // by payment code, customer and number
  };
  int company = 0;
  int year = 0;
  QString type;            // `tipodoc`; blank: every type
  int32_t fromNumber = 0;  // 0: no bound on that side by number
  int32_t toNumber = 0;
  QDate fromDate, toDate;  // null: no bound
  int32_t customer = 0;    // 0: every customer
  Order order = Order::ByNumber;
};

// The statement choosing the selection's keys, every value bound.
documents::ListQuery invoiceSelectionQuery(const InvoiceSelection& selection);

// The keys of the invoices the selection chooses, in its order.
QList<documents::DocumentKey> selectedInvoices(db::Database& data, const InvoiceSelection& selection);

}  // namespace orva::print
