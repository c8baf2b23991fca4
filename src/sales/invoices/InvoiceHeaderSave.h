#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/DocumentTables.h"
#include "documents/FieldValues.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The header write of the invoice entry (`creot`), run when the date, the
// customer or the site is confirmed and before every line.
struct InvoiceHeaderRequest {
  documents::DocumentKey key;       // company, year of the invoice shown, typed number, series
  int32_t heldNumber = 0;           // the number the form already holds a header under; 0 for a new invoice
  int32_t customer = 0;             // `clisel`; 0 writes nothing
  bool supplierParty = false;       // the type's party is a supplier (`archatt` "F"): `customer` is one
  QDate date;                       // the typed date, already checked
  QDate lastInvoiceDate;            // `datult`: the latest date of the series in the year
  bool earlierDateConfirmed = false;  // the user answered Yes to the earlier-date question
  // The header's fields as the form shows them (`dsccliente`, `codsede`,
  // ...); the key, the date, `regis`, `causa`, and `fl1ts` on a new header
  // are added by the save.
  documents::FieldValues fields;
};

enum class InvoiceHeaderOutcome {
  Created,
  Rewritten,
  NoCustomer,      // nothing written, no message
  CustomerMissing, // the party is not on file (deleted since the form read it)
  CarrierMissing,  // `codtra` is no carrier's code: never stored (0 names none)
  ZeroNumber,
  ZeroYear,
  NumberUsed,      // another invoice of the company, year and series has the number
  EarlierDate,     // a new header dated before the last invoice: ask, then save again confirmed
  Locked,          // the invoice is locked for accounting
  Annulled,        // the invoice is annulled
  DocumentGone,    // the invoice the form holds was deleted by another user: not made again
  Failed,
};

bool invoiceHeaderSaved(InvoiceHeaderOutcome outcome);

// The sentence the form shows; empty for the saves and for NoCustomer.
QString invoiceHeaderMessage(InvoiceHeaderOutcome outcome);
// The entry's box the refusal is about, which takes the focus; empty when
// none is.
QString invoiceHeaderBox(InvoiceHeaderOutcome outcome);

// Saves the header in one transaction (or the caller's). A new header is
// created with `fl1ts` "F" and raises the counter when its number is
// greater; the invoice the form holds (`heldNumber`) is read first, and one
// another user deleted is refused before anything else is asked. Nothing
// is written on a refusal.
InvoiceHeaderOutcome saveInvoiceHeader(db::Database& data, const InvoiceHeaderRequest& request);

// The first number after `key`'s that no invoice of its company, year and
// series has, and not below the counter's next: what a new invoice whose
// number another user took is offered. None when the series has no counter
// or no number is left.
std::optional<int32_t> nextFreeInvoiceNumber(db::Database& data, const documents::DocumentKey& key);

// The date of the last invoice of the company, year and series; none when
// the series has no invoice in the year.
std::optional<QDate> lastInvoiceDate(db::Database& data, const documents::DocumentKey& key);

}  // namespace orva::sales
