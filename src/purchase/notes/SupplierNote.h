#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/HeldDocument.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// A supplier delivery note is the one recorded on a supplier order: the
// order's header carries its number and date, the order's lines what it
// delivered.

// The order of company `company` whose recorded note has `number` (typed,
// compared without trailing blanks) and `date`; none when there is none.
// The working year is not changed by finding it.
std::optional<documents::DocumentKey> findSupplierNote(db::Database& data, int company, const QString& number,
                                                       const QDate& date, const QString& series);

enum class NoteCancellation {
  Cancelled,
  NoNote,    // the order is gone
  Invoiced,  // the note is in a counter-invoice ("F"): its goods stay
  Failed,    // the store refused: nothing changed
};

// "Cancella Bolla", in one transaction: every line's received goods go out
// of stock again at its final cost, valued as its own supplier's cost flag
// says, when the order had brought them in; the header loses the note's
// number and date and is an order in progress again (`fl1ts` blank,
// `fl2ts` "O"). The lines keep their quantities.
NoteCancellation cancelSupplierNote(db::Database& data, const documents::DocumentKey& order, const QDate& today);

// The header fields the note's form confirms with Enter.
struct SupplierNoteHeader {
  int32_t supplier = 0;
  QString supplierName;
  QString reference;  // rifor
  QDate delivery;     // dataco
  QString type;       // tipodoc
};

// Writes them on the order the form holds (`held`); an order the form holds
// no header of is added open under that number, dated `today`, when the
// number is free, and the counter is only raised to it. One the form held
// that another user deleted is not made again (DocumentGone).
enum class SupplierNoteSave { Saved, DocumentGone, Failed };
SupplierNoteSave saveSupplierNoteHeader(db::Database& data, const documents::HeldDocument& held,
                                        const SupplierNoteHeader& h, const QDate& today);

}  // namespace orva::purchase
