#pragma once

#include "print/VatFigures.h"

namespace orva {
class Context;
}
namespace orva::db {
class Database;
}

namespace orva::print {

struct PrintedDocument;

// How a delivery-note print totals the note it prints: the lines with an
// amount summed by VAT code (`caliva`, sale and free goods apart; the free
// goods' tax is charged, their taxable is not), then
struct NoteVatRule {
  // each sale slot's taxable and tax rounded to cents (halves to even)
  // before they are summed; else only the sums are rounded;
  bool slotsRoundedFirst;
  // the note's expenses (`spese`) and their VAT (`imspes`) added to the
  // total and the VAT, and shown as a row of the VAT table.
  bool expenses;
};
// The valued A4 sheet.
inline constexpr NoteVatRule kValuedSheetNoteVat{true, true};
// The continuous forms.
inline constexpr NoteVatRule kContinuousNoteVat{false, false};

// The VAT figures of a note from its lines and header. Uses the working
// state's VAT slots (`caliva`) as its scratch space.
VatFigures noteVatFigures(Context& ctx, const PrintedDocument& note, const NoteVatRule& rule);

// The VAT figures an invoice stores in its header: the seven sale slots, the
// three free-goods slots, the stamp duty and the expenses, each that holds
// an amount, and the stored totals.
VatFigures invoiceVatFigures(db::Database& data, const PrintedDocument& invoice);

}  // namespace orva::print
