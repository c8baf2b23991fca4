#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

#include "documents/CollectionRows.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentTables.h"
#include "documents/EmptyDocument.h"
#include "documents/HeldDocument.h"
#include "documents/LineCheck.h"
#include "documents/LineWrite.h"
#include "documents/TypedAmounts.h"
#include "documents/VatBreakdown.h"

namespace orva::db {
class Database;
}

namespace orva::purchase {

// A return of goods to a supplier (`reste`/`resmo`): its header, its lines
// with the goods they send back, its totals, its registration as paid and
// its deletion. Each user action is one transaction.

// The header as the return form shows it; written with every line and by
// the header boxes (`creot`).
struct ReturnHeader {
  documents::DocumentKey key;   // company, working year, the number typed, the type's series (`numsel`)
  int32_t heldNumber = 0;       // the number the form already holds a header under; 0 for a new return
  QString dateText;             // `dataw`, as typed
  int32_t supplier = 0;         // `forsel`
  QString supplierName;         // `dforsel`
  int site = 0;                 // `codsedw`
  QString siteName;             // `desedew`
  QString priceList;            // `codlisw`
  QString documentType;         // `docsel`
  int32_t agent = 0;            // `agesel`
  int clerk = 0;                // `comatt`
};

// DocumentGone: the return the form holds was deleted by another user; it is not made again.
enum class ReturnHeaderOutcome { Created, Rewritten, BadDate, ZeroNumber, ZeroYear, NumberUsed, DocumentGone, Failed };

// Writes the header: a new return under the typed number (refused when
// another return of the company and year has it), raising the counter of
// the series when the number is above it; a stored return always under the
// number it holds, keeping its registration mark. The supplier's payment
// terms go with it. One transaction, or the caller's.
ReturnHeaderOutcome saveReturnHeader(db::Database& data, const ReturnHeader& header);
// The number a header write stores the return under: the one it holds
// once it is stored, else the one typed.
int32_t returnNumberOf(const ReturnHeader& header);

// The entry row of a line, as typed.
struct ReturnLineEntry {
  QString item, ean, description, quantity, price, discount, vat, unit;
};

struct ReturnLineRequest {
  ReturnHeader header;
  bool textLine = false;      // "NO": a note line
  int takenBack = 0;          // `rigasel`
  QByteArray takenBackState;  // that line as the form read it; empty: not checked
  ReturnLineEntry entry;
  QString state = documents::line_state::kSale;  // `bflagatt`: a line state (DocumentStates.h)
};

enum class ReturnLineOutcome {
  Written,
  ZeroQuantity,     // an item line's quantity box is empty
  BadAmount,        // a quantity, price or discount out of range: `amount`
  BadQuantity,      // a quantity, price or discount that holds something other than a number
  BadPrice,
  BadDiscount,
  NoSupplier,
  BadDate,
  UnknownItem,      // the barcode is not on file, or its item is not
  ItemNotOnFile,    // no barcode, and the item typed (or none) is no item on file
  UnknownVat,       // an item line without a VAT code, or one with characters beyond the code
  TooManyVatCodes,  // the line would bring an eighth VAT code: `vatCode`
  ZeroNumber,
  ZeroYear,
  NumberUsed,
  TooManyLines,
  OutOfRange,
  ChangedMeanwhile,
  DocumentGone,     // the return the form holds was deleted by another user since it was read
  Failed,
};

struct ReturnLineResult {
  ReturnLineOutcome outcome = ReturnLineOutcome::Failed;
  int32_t number = 0;  // the return's number once its header is stored
  int lineNo = 0;
  QString vatCode;     // the code refused as an eighth
  std::optional<documents::AmountRefusal> amount;
  bool written() const { return outcome == ReturnLineOutcome::Written; }
};

documents::LineRefusal returnLineRefusal(const ReturnLineResult& result);

// Checks and writes the line with the header, the goods it sends back
// (item and barcode, only with a barcode on file) and the totals, in one
// transaction. A line taken back and changed moves the difference; one
// whose item or barcode changed gives the old goods back and sends the new.
ReturnLineResult writeReturnLine(db::Database& data, const ReturnLineRequest& request);

// The return's VAT summary from its lines, and whether its header is there.
struct ReturnTotals {
  documents::VatSummary summary;
  bool headerFound = false;
  bool stored = false;
};
ReturnTotals returnTotals(db::Database& data, const documents::DocumentKey& key);
// The same, written into the header (in the caller's transaction when there
// is one): a return without lines totals zero.
ReturnTotals storeReturnTotals(db::Database& data, const documents::DocumentKey& key);

// DocumentGone: the return the form holds stored has no header any more
// (another user deleted it): nothing written. Each command takes the return
// as its form holds it.
enum class ReturnChange { Done, Missing, AlreadyRegistered, DocumentGone, Failed };

// Deletes line `lineNo`, taking back the goods it sent (value included),
// and stores the totals again; one transaction. Missing when no such line.
ReturnChange deleteReturnLine(db::Database& data, const documents::HeldDocument& held, int lineNo);

// Deletes the return of `key` with its lines, taking back the goods they
// sent, and lowers the counter of `key.series` when the return had its last
// number; one transaction. A return the form holds no header of is Missing
// (its lines, if any, still go).
ReturnChange deleteReturn(db::Database& data, const documents::HeldDocument& held);

// A new return its entry leaves without a line goes with its number
// (documents::dropEmptyDocument); one registered as paid meanwhile stays.
documents::EmptyDocumentRule emptyReturnRule();

// Registers the return as paid by cheque: its header marked "R", one paid
// due-date row and one cash row in the first note, both with the return's
// total and its supplier's payment terms, and the return's own number and
// date as their document's; one transaction. A return without a header is
// Missing, or DocumentGone when the form holds it stored; one already marked
// (a Null mark too) is AlreadyRegistered.
struct ReturnRegistration {
  ReturnChange change = ReturnChange::Failed;
  documents::CollectionCodes codes;
  Currency amount;  // what the rows carry
  QDate date;       // the return's date
};
ReturnRegistration registerReturnPaid(db::Database& data, const documents::HeldDocument& held, int clerk,
                                      const QDate& today);

// What the item look-up of the entry row fills, from the item's row in the
// supplier's own purchase list (`listi02` of the return's list, the
// supplier's `codlif`): description, VAT code and unit, the price at what
// one piece costs as a purchase line computes it from the row (base less
// its discounts, goods discount and levy: PASTA at 0,62 less 5 and 2 is
// 0,577), and the barcode: `ean` when it is one of the item's (the variant
// typed), else the item's first. None for an item not in the list.
struct ReturnItemFields {
  QString description, price, vat, unit, ean;
};
std::optional<ReturnItemFields> readReturnItem(db::Database& data, const QString& supplierList, const QString& item,
                                               const QString& ean);

// The supplier as the return header takes it: name, agent and price list
// (none where the supplier has none), suspended or not.
struct ReturnSupplier {
  QString name;
  std::optional<int32_t> agent;
  std::optional<QString> priceList;
  bool suspended = false;
};
std::optional<ReturnSupplier> readReturnSupplier(db::Database& data, int32_t code);

}  // namespace orva::purchase
