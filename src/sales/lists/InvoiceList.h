#pragma once

#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>

#include "documents/ListConditions.h"
#include "platform/types/Currency.h"

namespace orva {
namespace db {
class Database;
}
}  // namespace orva

namespace orva::sales {

// The invoices and credit notes the invoice list shows, as the sales-document
// selection chose them: one company, year, series and type, and the optional
// bounds (0, blank or a null date: no bound). No company chosen (0) is a
// company like any other: it has no documents, so the list is empty rather
// than every company's.
struct InvoiceListFilter {
  int company = 0;
  int year = 0;
  QString series;
  QString type;
  QDate from, to;
  int32_t numberFrom = 0, numberTo = 0;
  int32_t customer = 0;
  bool byInvoiceTo = false;  // the customer code matched against `codfat` ("Raggr.")
  QString customerName;      // used only without a customer code

  bool operator==(const InvoiceListFilter&) const = default;
};

using documents::ListQuery;

// The filter's conditions on `fatte`: " WHERE ..." and the values bound.
ListQuery invoiceListConditions(const InvoiceListFilter& filter);

// The list by number, its columns headed as the list shows them: Data,
// Numero, Cliente, Sede, Imponibile, Iva, Totale, Tipo, anno, Stato, Num,
// Ann. Every bound is a bound value.
ListQuery invoiceListQuery(const InvoiceListFilter& filter);

// The three totals of a list.
using ListTotals = documents::ListAmounts;
ListTotals invoiceListTotals(db::Database& data, const InvoiceListFilter& filter);

}  // namespace orva::sales
