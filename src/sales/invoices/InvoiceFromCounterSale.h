#pragma once

#include <QDate>

#include "sales/counter/CounterSale.h"
#include "sales/invoices/InvoiceRuns.h"

namespace orva::sales {

// The till receipt an invoice made from a counter sale names.
struct TillReceipt {
  QString number;  // `scontrinow`: "0" when empty, at most 12 characters
  QDate date;      // `datascow`
};

// One counter sale made into an invoice (`bol02d`'s run): its header's
// customer and terms, one invoice line per sale line priced net of VAT
// (the price as sold divided by one plus the rate of the line's code in
// `aliquote`, to cents), the customer's last net prices, stock moved when
// the type moves stock and the line carries a barcode, the sale marked
// "F", the counter raised, the VAT summary summed from the lines. The
// invoice charges for the goods what the customer paid for them,
// `saleTotal` (the total the sale shows, `totdoc`): their taxable is the
// slots', their VAT the rest, which may differ from the slots' tax by the
// cents the prices with VAT in them rounded away. The stamp duty and the
// expenses of the dialog are kept in the header and enter neither the
// slots nor the totals, so the invoice's total is always the sale's. A sale
// without lines makes no invoice. `sale` is the sale invoiced, of its own
// year; the invoice takes the request's year, which may be another. One
// transaction: all or nothing.
InvoiceRunResult makeInvoiceFromCounterSale(db::Database& data, const InvoiceRunRequest& request,
                                            const CounterSale& sale, const TillReceipt& receipt,
                                            Currency saleTotal);

}  // namespace orva::sales
