#pragma once

#include <QString>
#include <cstdint>

#include "documents/LineWrite.h"
#include "sales/deliverynotes/NoteHeaderSave.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The entry row of a line as the user left it. Not the order's entry
// (OrderLineEntry): the note's row has no second discount.
struct NoteLineEntry {
  QString item;         // `codarw`
  QString ean;          // `Eanw`
  QString description;  // `descrw`
  QString unit;         // `umw`
  QString lot;          // `Lottow`
  QString parcels;      // `colliw`
  QString quantity;     // `quanw`
  QString price;        // `prezzow`
  QString discount;     // `scow`
  QString vat;          // `ivaw`
  QString state;        // `Statow`: "V" sale, "O" free goods, "S" goods discount
};

// One confirmed line of a delivery note (`carica`): the header save that
// precedes it and the line itself.
struct NoteLineRequest : documents::LineRequest<NoteHeaderRequest, NoteLineEntry> {
  // A new note still numbered 0 takes the counter's next number with this
  // line (the entry form numbers a note only once it has a customer);
  // otherwise a number 0 is refused.
  bool numberFromCounter = false;
  QString stockSwitch;    // the document type's `maga`
  bool recordsLastPrice = false;  // the type records last prices (`salvatt` 1)
};

enum class NoteLineOutcome {
  Written,
  NotEditable,
  BadAmount,  // a number the box cannot hold, a discount above 100% or a total out of range: `amount`
  BadPrice,
  BadQuantity,
  BadDiscount,
  BadParcels,
  NoCustomer,
  BadDate,
  BadState,  // a line state that is none of "V", "O", "S"
  UnknownVat,
  UnknownItem,
  BarcodeOfOtherItem,
  ZeroNumber,
  ZeroYear,
  HeaderRefused,
  TooManyLines,
  OutOfRange,  // the amount of the line or of the document would be too large to hold
  ChangedMeanwhile,  // the line taken back was changed by another user since it was read
  DocumentGone,      // the note the form holds was deleted by another user since it was read
  Failed,
};

struct NoteLineResult : documents::LineResult<NoteLineOutcome, NoteHeaderOutcome, NoteLineEntry> {};

documents::LineRefusal noteLineRefusal(const NoteLineResult& result);

// Checks and writes the line in one transaction with the header save, the
// customer's last price and the stock: all of it, or nothing. The item
// typed is the line's item and its barcode only the variant sold (a
// barcode alone names its item); a corrected line gives its old quantity
// back to the item and barcode it had and takes the new quantity from the
// ones it has now.
NoteLineResult writeNoteLine(db::Database& data, const NoteLineRequest& request);

}  // namespace orva::sales
