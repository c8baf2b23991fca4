#pragma once

#include <QString>
#include <cstdint>

#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "sales/invoices/InvoiceHeaderSave.h"
#include "sales/invoices/InvoiceTotals.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The entry row of an invoice line as the user left it.
struct InvoiceLineEntry {
  QString item;         // `codarw`
  QString ean;          // `Eanw`
  QString description;  // `descrw`
  QString lot;          // `Lottow`
  QString parcels;      // `colliw`
  QString quantity;     // `quanw`
  QString unit;         // `umw`
  QString price;        // `prezzow`
  QString discount;     // `scow`
  QString discount2;    // `sco2w`
  QString vat;          // `ivaw`
  QString state;        // `Statow`: "V" sale, "O" free goods, "S" goods discount
};

// One confirmed line (`carica`): the header write that precedes it, the
// line, the customer's last price, the stock and the VAT summary.
struct InvoiceLineRequest {
  InvoiceHeaderRequest header;
  QString dateText;              // the date as typed: an empty or wrong one refuses the line
  bool textLine = false;         // `tiporig` "NO"
  int takenBack = 0;             // `rigsel`: the line taken back from the grid; 0 for a new line
  QByteArray takenBackState;     // that line as the form read it (storedLineState); empty: not checked
  InvoiceLineEntry entry;
  QString stockSwitch;           // the type's `maga`
  bool recordsLastPrice = false; // the type's `salvaprezzo` is 1
  bool negativeQuantities = false;  // the type's `segno` is "M"
  int clerk = 0;                 // `comatt`
  StampDuty stamp;               // for the totals
};

enum class InvoiceLineOutcome {
  Written,
  BadAmount,  // a number the box cannot hold, a discount above 100% or a total out of range: `amount`
  BadQuantity,
  BadPrice,
  BadDiscount,
  BadDiscount2,
  BadParcels,
  Locked,
  Annulled,
  BadState,
  NoVat,
  ZeroQuantity,
  QuantityNotNegative,
  NoCustomer,
  BadDate,
  UnknownVat,
  TooManyVatCodes,
  UnknownBarcode,
  BarcodeOfOtherItem,
  UnknownItem,
  ItemsDiffer,
  HeaderRefused,  // the header write refused: `header` says why
  TooManyLines,
  OutOfRange,  // the amount of the line or of the document would be too large to hold
  ChangedMeanwhile,  // the line taken back was changed by another user since it was read
  DocumentGone,      // the invoice the form holds was deleted by another user since it was read
  Failed,
};

struct InvoiceLineResult {
  InvoiceLineOutcome outcome = InvoiceLineOutcome::Failed;
  InvoiceHeaderOutcome header = InvoiceHeaderOutcome::Rewritten;
  int lineNo = 0;
  InvoiceTotals totals;  // the summary written with the line
  std::optional<documents::AmountRefusal> amount;  // why the line's numbers were refused
  bool written() const { return outcome == InvoiceLineOutcome::Written; }
};

documents::LineRefusal invoiceLineRefusal(const InvoiceLineResult& result);

// Checks the line and writes it, in one transaction with the header write
// (first: a number used by another invoice refuses before anything is
// stored), the last price, the stock and the VAT summary: all or nothing.
InvoiceLineResult writeInvoiceLine(db::Database& data, const InvoiceLineRequest& request);

}  // namespace orva::sales
