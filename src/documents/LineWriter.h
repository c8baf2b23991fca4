#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "documents/DocumentTables.h"
#include "documents/DocumentVariants.h"
#include "documents/FieldValues.h"
#include "documents/HeldDocument.h"
#include "documents/LastPrice.h"
#include "documents/LineStock.h"
#include "documents/PurchaseLine.h"
#include "documents/SoldItem.h"
#include "documents/VatBreakdown.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
class Recordset;
}

namespace orva::documents {
class DocumentBatch;
class DocumentStore;
}

namespace orva::documents {

// One line as a document holds it. An item line stores its item, barcode,
// costs, clerk, colour and size; a text line stores its typed code, a cost
// equal to its price and its quantity as packages.
struct DocumentLine {
  bool textLine = false;
  QString item;         // `articoli`, blank-padded to 15 when stored
  QString ean;          // `eanrig`, blank-padded to 13 (item lines)
  QString description;  // `descrizione`
  Currency quantity;    // `quantita`
  Currency price;       // `prezzo`
  Currency discount;    // `sconto`, percent
  Currency discount2;   // `sconto2`, percent off what the first left
  QString vat;          // `iva`, the code as the kind stores it
  QString unit;         // `unitam`
  Currency finishedCost;  // `costof` (item lines)
  Currency averageCost;   // `cosmp` (item lines)
  int clerk = 0;          // `commesso` (item lines)
  QString colour;         // `dsccolore` (item lines)
  QString size;           // `taglia` (item lines)
};

// Gives an item line the sold item's code, barcode, costs, colour and size.
void takeSoldItem(DocumentLine& line, const SoldItem& sold);

// The fields of the lines table the writer stores for `line`, with its
// amount `total`. The kind adds its own columns to these.
FieldValues lineFields(const DocumentLine& line, Currency total);

// The line amount (`totrig`) of `line` by the kind's rule (saturated
// beyond Currency's range: see checkedLineAmount).
Currency lineAmount(const DocumentLine& line, const DocumentVariants& rules);
// The line amount, none when it, or the line's quantity x price before its
// discounts, would leave Currency's range. It reads nothing and writes
// nothing: a form checks a typed quantity, price or discount with it before
// the write, as the writer does again (LineWriteOutcome::OutOfRange).
std::optional<Currency> checkedLineAmount(const DocumentLine& line, const DocumentVariants& rules);
// Whether a document of `lines` keeps every amount within Currency's
// range: each line's quantity x price, the sums of those and of the line
// amounts that its totals make and, for a kind with a VAT summary, the
// summary's slots and totals.
bool documentAmountsInRange(const std::vector<VatLine>& lines, const DocumentVariants& kind, const VatRates& rates);
// An item line of `quantity` at `price` less `discount` percent, as much of
// a line as its amount reads.
DocumentLine pricedLine(Currency quantity, Currency price, Currency discount = Currency());

// How the document's header came out of its save, as the kind's own header
// write answers it.
struct HeaderStep {
  bool saved = false;
  int32_t number = 0;  // the number it is saved under
};

// How a kind's rewrite of its totals went.
enum class TotalsWrite {
  Stored,
  OutOfRange,  // a total with the document's own charges would leave Currency's range
  Failed,      // the store refused
};

// How a kind's rewrite of `summary` went, `stored` saying whether the
// header took it.
TotalsWrite totalsWriteOf(const VatSummary& summary, bool stored);

// One line to write into a document.
struct LineWrite {
  DocumentKey key;          // the document as the form shows it; its number may still be open
  // The document as the window holds it: a stored one whose header another
  // user deleted meanwhile refuses the line (DocumentGone) before anything,
  // its header included, is written; a new one has its header made by
  // `saveHeader`.
  HeldDocument held;
  int takenBack = 0;        // the line taken back from the grid; 0 for a new line
  // Set: a line not in the store (a new one, or one taken back that is gone)
  // takes this number when no line has it, rather than the next after the
  // last (the purchase editors number a line when they open it).
  int newLineNumber = 0;
  // The taken-back line as the form read it (storedLineState); when set,
  // a line someone changed since is not written over (ChangedMeanwhile).
  QByteArray takenBackState;
  DocumentLine line;
  // A purchase document's line, written in place of `line` when set.
  std::optional<PurchaseLine> purchase;
  FieldValues ownFields;    // the kind's own columns of the line (`bflag1`, `lotto`, `numbo` ...)
  // Saves the header (creating it and taking its number when it has none);
  // runs inside the writer's transaction.
  std::function<HeaderStep()> saveHeader;
  QString stockSwitch;      // the document type's `maga`
  ReceiptTerms receipt;     // how a purchase kind's receipt values its goods
  // The customer's last price, recorded for item lines when set.
  bool recordsLastPrice = false;
  int32_t customer = 0;
  QDate date;               // the document's date
  // Rewrites the document's totals after the line; runs inside the
  // transaction with the header's number.
  std::function<TotalsWrite(const DocumentKey&)> storeTotals;
};

enum class LineWriteOutcome {
  Written,
  HeaderRefused,  // the header's save refused: the kind says why
  TooManyLines,   // the document has reached the last line number
  // The line's amount, or a sum or a VAT slot of the document with the
  // line, would leave Currency's range: nothing was kept.
  OutOfRange,
  // The line taken back was changed by another user since the form read
  // it: nothing was written, the form shows the line as it now is.
  ChangedMeanwhile,
  // The document the window holds stored was deleted by another user since
  // the window read it: nothing was written, and it is not made again.
  DocumentGone,
  Failed,         // the store refused a write; nothing was kept
};

// A kind's own outcome for each of the writer's, so that a kind names its
// refusals once: `headerRefused` is whatever the kind's header save said.
// The members have no defaults on purpose: a kind that leaves one out is
// stopped by the build's missing-initializer warning instead of having
// that outcome read as its first value (for most kinds, written).
template <typename Outcome>
struct KindOutcomes {
  Outcome written, headerRefused, tooManyLines, outOfRange, changedMeanwhile, documentGone, failed;
  Outcome of(LineWriteOutcome outcome) const {
    switch (outcome) {
      case LineWriteOutcome::Written: return written;
      case LineWriteOutcome::HeaderRefused: return headerRefused;
      case LineWriteOutcome::TooManyLines: return tooManyLines;
      case LineWriteOutcome::OutOfRange: return outOfRange;
      case LineWriteOutcome::ChangedMeanwhile: return changedMeanwhile;
      case LineWriteOutcome::DocumentGone: return documentGone;
      case LineWriteOutcome::Failed: break;
    }
    return failed;
  }
};

// The outcomes of a kind that names them as the engine does (Written,
// HeaderRefused, TooManyLines, OutOfRange, ChangedMeanwhile, DocumentGone,
// Failed): a header save that failed, rather than refused, makes the line
// Failed.
template <typename Outcome>
KindOutcomes<Outcome> sameNamedOutcomes(bool headerFailed) {
  return {Outcome::Written,      headerFailed ? Outcome::Failed : Outcome::HeaderRefused,
          Outcome::TooManyLines, Outcome::OutOfRange,
          Outcome::ChangedMeanwhile, Outcome::DocumentGone,
          Outcome::Failed};
}

// The write of a document entry's line request (LineRequest) under `key`
// into the document the window holds (`held`): the line taken back
// (`takenBack`, 0 for a new line) as the form read it, and whether it is a
// text line; the kind fills in the rest.
template <typename Request>
LineWrite entryLineWrite(const Request& request, const DocumentKey& key, const HeldDocument& held, int takenBack) {
  LineWrite write;
  write.key = key;
  write.held = held;
  write.takenBack = takenBack;
  write.takenBackState = request.takenBackState;
  write.line.textLine = request.textLine;
  return write;
}

struct LineWriteResult {
  LineWriteOutcome outcome = LineWriteOutcome::Failed;
  int32_t number = 0;  // the document's number once its header is saved
  int lineNo = 0;      // the line written
  Currency total;      // its amount
};

// A stored line as it stands, every column of its row, to tell whether it
// changed between a form's reading it and its save; empty when the
// document has no such line.
QByteArray storedLineState(const db::Recordset& row);
QByteArray storedLineState(const DocumentStore& store, const DocumentKey& key, int lineNo);
// The state of a line an entry form takes back from its grid, read from
// `tables` of the archive `data`; empty when there is no archive.
QByteArray takenBackLineState(db::Database* data, const DocumentTables& tables, const DocumentKey& key, int lineNo);

// The last sale of an item line to `customer` on `date`, as the next
// document for that customer proposes it.
LastPriceSale lastSaleOfLine(const DocumentLine& line, int company, int32_t customer, const QDate& date);

// The goods an item line moves; none for a text line.
std::optional<LineStock> goodsOf(const DocumentLine& line);

// A line a run writes under a header the run has made, inside the run's
// transaction: copied from another document or made by the run (then its
// fields are lineFields() of a DocumentLine with its lineAmount()).
struct RunLine {
  DocumentKey key;
  int lineNo = 0;
  FieldValues fields;
  // The goods the line moves by the kind's stock rule: `goods` as it is
  // written, `goodsBefore` as it was stored when the run rewrites a line.
  std::optional<LineStock> goods;
  std::optional<LineStock> goodsBefore;
  QString stockSwitch;  // the document type's `maga`
  // The customer's last price the line records; none records nothing.
  std::optional<LastPriceSale> lastPrice;
  ReceiptTerms receipt = {};  // how a purchase kind's receipt values its goods
  // A line of a document the run is creating: added, and refused rather
  // than written over when that number already holds a line.
  bool newLine = false;
};

// The last sale the stored line the recordset stands on records when a run
// copies it into a document of `customer` dated `date`: the line's own
// quantity, description, discount, packages, VAT code, barcode, unit, pack,
// cost and price, as the source document priced them.
LastPriceSale lastSaleOfCopiedLine(const db::Recordset& line, int company, int32_t customer, const QDate& date);

// The goods the stored line the recordset stands on moves when a run copies
// it into a document: its item, barcode and quantity. None when it names no
// item, or when it holds no barcode at all (Null, where a blank barcode
// still moves the item).
std::optional<LineStock> goodsOfCopiedLine(const db::Recordset& line);

// Writes a run's line: through the store (looked up, then edited or added;
// only added for a `newLine`) or through the run's batch of prepared
// inserts (added only); then its last price and its stock by the kind's
// rules. False when it wrote nothing: the store refused, or (`outOfRange`)
// a stock counter would leave the range.
StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentStore& store, const RunLine& line);
StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line);
// The same through the batch with the line given by position, one value per
// line field the batch names, as a run of many lines builds it once and
// refills it for every line; `line.fields` is not read.
StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line,
                        const QVariantList& values);
// The same with the line field k taking field `fields[k]` of the current row
// of `source` where that is not -1: a line copied from another document's.
StockWrite writeRunLine(db::Database& data, const DocumentVariants& kind, DocumentBatch& batch, const RunLine& line,
                        const QVariantList& values, const db::Recordset& source, const std::vector<int>& fields);

// Takes back the goods of the stored line the recordset stands on, as its
// deletion does, by the kind's stock rule: a sale gives them back to stock,
// a return takes them out again, a receipt takes out what it brought in by
// its own movement with the quantity negated (receiveStock), dating
// nothing. False when it wrote nothing (StockMoves.h).
StockWrite takeBackLineStock(db::Database& data, const DocumentVariants& kind, const db::Recordset& line,
                             const QString& stockSwitch, const ReceiptTerms& receipt = {});

// Brings in the goods of the stored line the recordset stands on, as a
// run that receives a whole document does, by the kind's stock rule: the
// opposite of takeBackLineStock. False when it wrote nothing (StockMoves.h).
StockWrite bringInLineStock(db::Database& data, const DocumentVariants& kind, const db::Recordset& line,
                            const QString& stockSwitch, const ReceiptTerms& receipt = {});

// Writes one line of a document in one transaction: the header (and its
// number) first, then the line, rewritten in place when it was taken back
// and is still there, else added after the last; its amount by the kind's
// rule; the customer's last price; the stock, moved from the line as it was
// stored to the line as it is written by the kind's stock rule; and the
// document's totals. A line whose amount, or a document whose amounts with
// the line, would leave Currency's range is refused (OutOfRange); a line
// into a stored document another user deleted, before anything is written
// (DocumentGone). Any refusal takes everything back.
LineWriteResult writeDocumentLine(db::Database& data, const DocumentVariants& rules, const LineWrite& write);

}  // namespace orva::documents
