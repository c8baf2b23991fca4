#pragma once

#include "sales/invoices/InvoiceRuns.h"

namespace orva::sales {

// One customer order made into an invoice (`bol02`'s run): one invoice with
// every line, or, when the order's payment term is not a single instalment
// within 30 days and it holds perishable goods, the perishable lines in an
// invoice of their own (numbered next, with the 30-day term of the same
// kind); lines without item follow the main invoice when there is one.
// Each item line records the customer's last price and moves stock when it
// carries a barcode and the type moves stock; the order is marked "F" and
// the counter raised; each invoice gets its VAT summary and totals, the
// charges going on the first. An order invoiced already, or delivered with
// a note (which is what gets invoiced), makes none. One transaction, which
// also checks the order's state and takes the numbers: all or nothing.
// `order` is the order invoiced, of its own year; the invoice takes the
// request's year, which may be another.
InvoiceRunResult makeInvoiceFromOrder(db::Database& data, const InvoiceRunRequest& request,
                                      const documents::DocumentKey& order);

}  // namespace orva::sales
