#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/RunStepReport.h"
#include "sales/deferred/DeferredSelection.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// Deferred invoicing: the selected delivery notes become invoices in one
// run. A group is a run of consecutive selected notes of one customer (the
// site never splits it).
//  - Detailed: each note line is copied into the group's non-perishable
//    invoice or, when its item is perishable (`articoli.dep` "S"), into the
//    perishable one, after a reference line naming the note. Text lines and
//    lines of unknown items go with the note's non-perishable goods, or with
//    its perishable goods when it has no other. A group gets an invoice of a
//    kind only when its notes have lines of that kind; the non-perishable
//    one takes the lower number, the perishable one payment terms 2.
//  - Synthetic: one invoice per group, the item lines of all its notes
//    summed per item, line state and VAT code (1, 2, 3 ...), text lines
//    copied one by one among them, then a reference line per note (from
//    1001).
// Every invoice carries its customer's stamp duty and the VAT summary of
// its own lines (documents::kDeferredInvoiceVat), and payment terms: those
// of its first note, or its customer's when the note has none (a
// perishable-goods invoice always 2). Each note an invoice names
// becomes invoiced ("F"); a note without lines is named by none and stays
// to invoice. The invoice counter is raised to the last number written.
//
// Before anything is written every selected note is read: an item line at
// zero price or VAT code, a VAT code missing from `aliquote` or the eighth
// code of one invoice, an invoice without payment terms or whose totals (or
// a line summed) would pass what an amount holds, a number already
// used in the year and series, or an invoice with more lines than a
// document holds refuses the whole run. The writes are one transaction: a
// failure or a stop leaves notes, invoices and counters as they were.

enum class DeferredKind { Detailed, Synthetic };

struct DeferredRunRequest {
  DeferredSelection selection;
  DeferredKind kind = DeferredKind::Detailed;
  QDate invoiceDate;
  int year = 0;                 // the invoices' year, and the counter's
  int32_t firstNumber = 0;
  QString series;               // the invoices' numbering series (of "FATTDIFF")
  QString documentType;         // "FATTDIFF"
  // The site chosen in the form and its name. Every invoice is made out to
  // the site its notes were delivered to (none when they went to several),
  // unless its customer takes one invoice for all its sites (its own
  // `unica`).
  int site = 0;
  QString siteName;
  QString stampDutyCode;        // the company's `ivabolli`
};

struct DeferredRunResult {
  enum class Outcome {
    Written,
    NoNotes,         // the selection holds no note
    ZeroPrices,      // an item line at zero price or VAT code
    UnknownVat,      // `note` has a priced line of `code`, missing from `aliquote`
    EighthVat,       // `note` brings the eighth code `code` to one invoice
    UnknownState,    // `note` has a priced line of state `code`, none of "V", "O", "S"
    BadFirstNumber,  // no first number, or the numbers would pass the largest a document takes
    NumberUsed,      // `usedNumber` is already an invoice of the year and series
    TooManyLines,    // an invoice of `customer` would hold more lines than a document can
    NoPaymentTerms,  // neither the first note of `customer` nor the customer has payment terms
    AmountOutOfRange,  // an invoice of `customer` would total past what an amount holds
    Cancelled,
    Failed,          // the store refused a write: `error`
  };
  Outcome outcome = Outcome::Failed;
  int notes = 0;         // the notes invoiced
  int invoices = 0;
  int32_t firstNumber = 0, lastNumber = 0;  // the invoices written: every one of the run
  QString note;          // the note a refusal names ("12/BA del 03/02/2012")
  QString code;          // the VAT code (or line state) a refusal names
  int32_t usedNumber = 0;
  int32_t customer = 0;
  QString error;
  // The last note read, whose year and series the working state keeps.
  int lastNoteYear = 0;
  QString lastNoteSeries;

  bool written() const { return outcome == Outcome::Written; }
};

// Told after each note of each pass, with the pass's caption (the check
// kStatusDeferredChecking, then the writing kStatusDeferredWriting).
DeferredRunResult runDeferredInvoicing(db::Database& data, const DeferredRunRequest& request,
                                       const RunStepReport& progress = {});

// The sentence a run that wrote nothing shows (empty for a written run).
QString deferredRunRefusal(const DeferredRunResult& result);

}  // namespace orva::sales
