#pragma once

#include <QString>
#include <optional>

#include "documents/FieldValues.h"
#include "documents/TypedAmounts.h"

namespace orva::documents {
class VatRates;
}

namespace orva {

// The transport data of a delivery note as the two delivery-note dialogs
// show it: every box as its text.
struct NoteTransport {
  QString documentDate;  // `data1w`
  QString exitDate;      // `data2w`
  QString exitTime;      // `oraw`, hours "." minutes
  QString parcels;       // `colliw`
  QString weight;        // `pesow`
  QString aspect;        // `DBCombo1`
  QString carriage;      // `DBCombo2`
  QString carriedBy;     // `DBCombo3`
  QString reason;        // the transport reason's description
  QString notes;         // `notew`
  QString charges;       // `spesew`
};

// The transport boxes a refusal names, in the order they are typed.
enum class TransportBox { None, DocumentDate, ExitDate, Parcels, Weight, Charges };

// A number box of the transport data refused: which, and why.
struct TransportNumberRefusal {
  TransportBox box = TransportBox::None;
  documents::NumberFault fault = documents::NumberFault::NotNumeric;
};
// The first of the packages, the weight and the expenses whose text is no
// amount: letters, digits no amount holds, or nothing where `blankRefused`
// (an empty box is 0 otherwise). None when all three hold numbers.
std::optional<TransportNumberRefusal> checkTransportNumbers(const NoteTransport& transport, bool blankRefused = false);
// The refusal as every transport dialog says it, naming the box.
QString transportNumberMessage(const TransportNumberRefusal& refusal);

// The header fields the transport data write (`dataor`, `databo`,
// `dataus`, `oraus`, `aspetto`, `porto`, `peso`, `colli`, `causa`,
// `spese`, `acura`, `note`), the texts of the lists cut or padded to 25.
// An empty date is written empty (Null); an empty exit time, or one that
// reads as zero, is "00.00". No value when a date is not a date or a
// number box is not a number: nothing is to be written then.
std::optional<documents::FieldValues> transportFields(const NoteTransport& transport);

// Adds to the transport fields `fields` the VAT code and the VAT of the
// note's expenses (`ivaspe`, `imspes`): the expenses (`spese`) at the rate
// of `code`, the company's transport VAT code (`ivatrasp`), worked out by
// the note's VAT summary; no code, no VAT.
void addExpensesVat(documents::FieldValues& fields, const documents::VatRates& rates, const QString& code);

// The transport reasons, carriage terms and the rest list their
// descriptions; the notes store descriptions of 25 characters.
inline QString transportText(const QString& text) { return text.leftJustified(25, u' ', true); }

}  // namespace orva
