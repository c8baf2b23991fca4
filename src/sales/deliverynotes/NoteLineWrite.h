#pragma once

#include <QString>
#include <cstdint>

#include "sales/deliverynotes/NoteHeaderSave.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The entry row of a line as the user left it.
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
struct NoteLineRequest {
  NoteHeaderRequest header;
  bool textLine = false;  // the entry row is in text-line mode
  int takenBack = 0;      // number of the line taken back from the grid; 0 for a new line
  // A new note still numbered 0 takes the counter's next number with this
  // line (the entry form numbers a note only once it has a customer);
  // otherwise a number 0 is refused.
  bool numberFromCounter = false;
  NoteLineEntry entry;
  int32_t customer = 0;   // the customer code in the header
  QString dateText;       // the note's date as typed
  QString stockSwitch;    // the document type's `maga`
  bool recordsLastPrice = false;  // the type records last prices (`salvatt` 1)
  int clerk = 0;          // `comatt`
};

enum class NoteLineOutcome {
  Written,
  NotEditable,
  BadPrice,
  BadQuantity,
  BadDiscount,
  BadParcels,
  NoCustomer,
  BadDate,
  UnknownVat,
  UnknownItem,
  BarcodeOfOtherItem,
  ZeroNumber,
  ZeroYear,
  HeaderRefused,
  TooManyLines,
  Failed,
};

struct NoteLineResult {
  NoteLineOutcome outcome = NoteLineOutcome::Failed;
  NoteHeaderOutcome header = NoteHeaderOutcome::Saved;  // why the header save refused
  int32_t number = 0;       // the note's number once its header is saved
  int lineNo = 0;           // the line written
  NoteLineEntry entry;      // the entry row with its defaults filled in
  bool written() const { return outcome == NoteLineOutcome::Written; }
};

// How the form answers a refusal: the sentence, whether it is a notice
// (information icon) rather than a refusal (critical), and the entry box
// that takes the focus (empty: the focus stays).
struct NoteLineRefusal {
  QString message;
  bool notice = false;
  QString focus;
};
NoteLineRefusal noteLineRefusal(const NoteLineResult& result);

// Checks and writes the line in one transaction with the header save, the
// customer's last price and the stock: all of it, or nothing. The item
// typed is the line's item and its barcode only the variant sold (a
// barcode alone names its item); a corrected line gives its old quantity
// back to the item and barcode it had and takes the new quantity from the
// ones it has now.
NoteLineResult writeNoteLine(db::Database& data, const NoteLineRequest& request);

}  // namespace orva::sales
