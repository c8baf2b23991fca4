#pragma once

#include <QString>

#include "documents/DocumentStates.h"
#include "documents/DocumentTables.h"

namespace orva::documents {
class DocumentStore;
}

namespace orva::sales {

namespace invoice_state {
inline const QString& kLocked = documents::invoice_lock::kLocked;  // `fl1ts`
inline const QString& kUnlocked = documents::invoice_lock::kUnlocked;
inline const QString& kAnnulled = documents::invoice_mark::kAnnulled;  // `trxbloc`
inline const QString& kImported = documents::invoice_mark::kImported;
}  // namespace invoice_state

// What the header of an invoice (or credit note) says of its life.
struct InvoiceState {
  bool exists = false;
  bool locked = false;    // `fl1ts` "T"
  bool annulled = false;  // `trxbloc` "A"
  bool imported = false;  // `trxbloc` "S"
  QString collected;      // `regis`
};

InvoiceState invoiceState(const documents::DocumentStore& store, const documents::DocumentKey& key);

}  // namespace orva::sales
