#pragma once

#include <QDateTime>
#include <QString>

#include "documents/DocumentTables.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// What the note's window shows and its print takes as shown, typed text
// included.
struct ShownSupplierNote {
  QString number, date;        // the supplier's note
  QString delivery;            // the delivery date expected
  QString order, orderDate;    // the order it is recorded on
  QString supplier;            // its supplier's name
  QString postcode, address, town;
  QString delivered;           // the delivered quantity's total as shown
};

// The note as its print reads it: the header's names (kSupplierNotePrintFields)
// from what the window shows, with the print's date and the sum of the
// lines' amounts (`imponibile`); the order's lines in order, each with its
// final cost to cents (`costofin`); the company row.
print::PrintedDocument supplierNoteDocument(db::Database& data, const documents::DocumentKey& order,
                                            const ShownSupplierNote& shown, const QDateTime& now);
inline constexpr const char* kSupplierNotePrintFields[] = {"numbol", "datbol", "dataco", "numero", "dataor",
                                                           "fornitore", "cap", "indirizzo", "citta", "qcow",
                                                           "imponibile"};
inline constexpr const char* kSupplierNotePrintLineFields[] = {"costofin"};

}  // namespace orva::purchase
