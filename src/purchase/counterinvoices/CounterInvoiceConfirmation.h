#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// What the confirmation adds to the lines: the transport expenses (filed
// at the company's transport VAT code), the two header discounts in
// percent and the rounding added to the total.
struct ConfirmationCharges {
  Currency expenses, discount1, discount2, rounding;
  QString expensesCode;  // `ivatrasp`
};

enum class ConfirmationOutcome {
  Confirmed,
  NotNumeric,       // the supplier's invoice number is not a whole number
  NoHeader,         // the counter-invoice is not on file
  Locked,           // handed to accounting ("T")
  UnknownVatCode,   // a line's code (or the transport code) is not in `aliquote`: `line`, `code`
  TooManyVatCodes,  // an eighth code: `line` (0 the expenses), `code`
  OutOfRange,       // a total would leave the range of an amount
  Failed,           // the store refused: nothing written
};

// The totals panel of the confirmation, from the stored lines: every
// line's quantity received; a line's amount at its code ("4 " reads
// "04"), "OM" free goods, "SM" only its quantity; summed by
// kCounterInvoiceVat.
struct ConfirmationTotals {
  documents::VatSummary summary;
  Currency goods;     // "Importo Merce": the sale slots before expenses and discounts
  Currency quantity;  // "Totale Quantità": the quantities received
  // "Totale Sconto": goods and expenses less the taxable, to cents, plus
  // the free goods to cents.
  Currency discount;
  int lines = 0;
  // The first line the confirmation refuses, when one is.
  ConfirmationOutcome refusal = ConfirmationOutcome::Confirmed;
  int line = 0;
  QString code = {};
};
ConfirmationTotals confirmationTotals(db::Database& data, const documents::DocumentKey& key,
                                      const ConfirmationCharges& charges);

// The code a line's VAT is filed under: the code 4 alone (with a blank) is
// "04"; every other code as it stands.
QString confirmationVatCode(const QString& code);

struct CounterInvoiceConfirmation {
  documents::DocumentKey key;
  QString type;               // `docsel`
  int32_t supplier = 0;       // `forsel`
  QString supplierName;       // `dforsel`
  std::optional<QDate> date;  // "Data ": the registration date; none keeps the stored one
  QString supplierNumber;     // numbow, as typed
  int supplierYear = 0;       // annobow
  QDate supplierDate;         // datbolw
  Currency weight, packages;
  QString causale;            // the reason's description, up to 25
  QString note;
  ConfirmationCharges charges;
};

struct ConfirmationResult {
  ConfirmationOutcome outcome = ConfirmationOutcome::Failed;
  int line = 0;
  QString code = {};
};

// The refusal as the form says it; empty when confirmed.
QString confirmationMessage(const ConfirmationResult& result);

// "Conferma" of `ord04b` in one transaction, all or nothing: the number
// checked, the header found and not handed to accounting, every counted
// line's code known and within seven slots; then the supplier's invoice,
// the transport data, the charges, the seven VAT slots with their tax and
// the totals stored, and the header marked confirmed ("E", "F").
ConfirmationResult confirmCounterInvoice(db::Database& data, const CounterInvoiceConfirmation& request);

}  // namespace orva::purchase
