#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// What the header of a counter-invoice made from an order adds to its
// lines' totals: two discounts in percent taken off each VAT slot in turn,
// the transport expenses (after the discounts, under the company's
// transport VAT code at its rate in the VAT table) and the rounding added
// to the total.
struct CounterInvoiceCharges {
  Currency discount1, discount2, expenses, rounding;
  QString expensesCode = {};  // the company's transport VAT code (`ivatrasp`)
};

// The totals panel of "Carico Fornitori", recomputed from the order's
// stored lines: only the lines with a quantity received count.
struct CounterInvoiceTotals {
  documents::VatSummary summary;  // the seven slots, the taxable, VAT and total
  Currency goods;     // "Importo Merce": the sale slots before the discounts
  Currency quantity;  // "Totale Quantità": the quantities received
  // "Totale Sconto": the free goods plus the goods less the taxable total,
  // each to cents; the expenses are in the taxable, so they lower it.
  Currency discount;
  int lines = 0;      // the order's lines, counted or not
};

CounterInvoiceTotals counterInvoiceTotals(db::Database& data, const documents::DocumentKey& order,
                                          const CounterInvoiceCharges& charges);

// The same panel over lines already read (`all` the document's lines,
// counted or not), under `rule`: the other documents that total as a
// counter-invoice made from an order does.
CounterInvoiceTotals chargedTotals(const std::vector<documents::VatLine>& lines, int all,
                                   const CounterInvoiceCharges& charges, const documents::VatSummaryRule& rule);

// The counter-invoice the user makes from an order ("Crea Fattura").
struct CounterInvoiceFromOrder {
  documents::DocumentKey order;
  int32_t number = 0;       // numordw
  int year = 0;             // annordw
  QDate date;               // datordw
  int32_t supplierInvoice = 0;  // numbow
  int supplierYear = 0;     // annobow
  QDate supplierDate;       // datbolw
  Currency weight, packages;
  QString causale;          // dcausel
  QString note;
  CounterInvoiceCharges charges;
};

enum class CounterInvoiceOutcome {
  Made,
  NoType,          // no "FATTACQIMM" type, or it names no series: no number is taken
  NoOrder,         // the order is not on file
  Fulfilled,       // the order's goods are in already
  ZeroNumber,      // a number or year below 1
  NumberUsed,      // the company already has a counter-invoice of that number in that year
  UnknownVatCode,  // a counted line's VAT code is not in the rates: `line` and `code` name it
  TooManyVatCodes, // an eighth VAT code: `line` and `code` name its first line
  OutOfRange,      // a total, or a stock counter or value the lines move, would leave the range of an amount
  Failed,          // the store refused
};

struct CounterInvoiceResult {
  CounterInvoiceOutcome outcome = CounterInvoiceOutcome::Failed;
  int line = 0;       // the order's line (`bns`) a VAT refusal names; 0 for the expenses
  QString code = {};  // its VAT code
  // Fulfilled: the order's goods came with its delivery note, whose
  // counter-invoice is made from the delivery notes.
  bool noteRecorded = false;
};

// The state a counter-invoice line's goods-discount text (`bflag2`) files
// it under in the VAT summary: "SM" goods given as a discount "S" (its
// quantity alone counts), "OM" free goods "O", any other a sale "V".
QString counterInvoiceLineState(const QString& goodsText);

// The refusal as the form says it; empty when made.
QString counterInvoiceMessage(const CounterInvoiceResult& result);
// The refusal of an order already fulfilled, whose delivery state
// (`fl2ts`) is `delivery`: where a recorded note's counter-invoice is made.
QString fulfilledOrderMessage(const QString& delivery);

// The reference line's text: the delivery note recorded on the order
// ("Rif.Bolla nr. 12 Del 03/04/2012") or, without one, the order itself
// ("Rif.Ordine nr. 7 Del 02/04/2012").
QString counterInvoiceReference(const QString& noteNumber, const QDate& noteDate, int32_t order,
                                const QDate& orderDate);

// Makes the counter-invoice, all of it in one transaction or nothing:
// the checks (type and series, the order's state read from its header,
// the number free in `testaof` for the company and year whatever the type,
// every counted line's VAT code known and within seven slots), then the
// header with its seven VAT slots computed again from the stored lines,
// the reference line (line 1, when the order has lines) and one line for
// each order line with a quantity received (lines 2, 3 ...), each bringing
// its goods in when the type moves stock and handing its costs to the
// item (discounts crossed); the counter raised to the number, never
// lowered; the order marked fulfilled and invoiced with the supplier's
// invoice and the header data it was made with.
CounterInvoiceResult makeCounterInvoice(db::Database& data, const CounterInvoiceFromOrder& request,
                                        const QDate& today);

}  // namespace orva::purchase
