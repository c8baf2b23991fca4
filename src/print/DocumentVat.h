#pragma once

#include "documents/DocumentVariants.h"
#include "print/VatFigures.h"

namespace orva {
class Context;
}
namespace orva::db {
class Database;
}

namespace orva::print {

struct PrintedDocument;

// How a delivery-note print totals the note it prints: one of the note's
// VAT rules of the document core (documents/DocumentVariants.h), where
// what each rule does is written.
struct NoteVatRule {
  const documents::VatSummaryRule& summary;
};
// The valued A4 sheet.
inline constexpr NoteVatRule kValuedSheetNoteVat{documents::kDeliveryNoteSheetVat};
// The continuous forms.
inline constexpr NoteVatRule kContinuousNoteVat{documents::kDeliveryNoteContinuousVat};

// The VAT figures of a note from its lines and header, by the document
// core's VAT summary with the rates of `aliquote` of `data`: every slot
// holding an amount (the sold goods', then the free goods'), the note's
// expenses as a row with the VAT code and the VAT stored with them
// (`ivaspe`, `imspes`: no code when none was) when the rule has them, and
// the totals.
VatFigures noteVatFigures(db::Database& data, const PrintedDocument& note, const NoteVatRule& rule);
// The same with the context's data database; no figures without one.
VatFigures noteVatFigures(Context& ctx, const PrintedDocument& note, const NoteVatRule& rule);

// The VAT figures an invoice stores in its header: the seven sale slots, the
// seven free-goods slots (an older archive's header has the first three),
// the stamp duty and the expenses, each that holds an amount, and the
// stored totals.
VatFigures invoiceVatFigures(db::Database& data, const PrintedDocument& invoice);

// The seven sale slots a header stores (`impNN`, `ivaNN`, `imsNN`), each
// that holds an amount, in slot order, with its code's short description.
QList<VatRow> storedSaleVatRows(db::Database& data, const StoredRow& header);

}  // namespace orva::print
