#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>
#include <optional>

#include "documents/CounterSales.h"
#include "documents/DocumentTables.h"
#include "documents/DocumentVariants.h"
#include "documents/LineWriter.h"
#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// A counter sale, its tables and its totals are the document core's
// (documents/CounterSales.h), which the sale's printout reads too.
using documents::CounterSale;
using documents::CounterSaleTotals;
using documents::counterSaleTotals;

// The number a new sale of `year` takes in the table of `day`: the
// highest of the year (every company) plus one, 1 for the first.
int32_t nextCounterSaleNumber(db::Database& data, bool day, int year);

// What the counter sells to: the customer and list the form shows.
struct CounterCustomer {
  int32_t code = 1;
  QString name;             // `dsccliente`, stored blank-padded to 45
  QString priceList;        // `lisatt`
  int discount = 0;         // `scocli`, the customer's whole percent
  bool usesLastPrice = false;  // `salvatt` is 1
  int clerk = 0;            // `comatt`
};

// A scanned barcode read into the line it makes.
struct ScannedLine {
  QString ean;              // as scanned, blank-padded to 13
  QString item;             // the barcode's item
  QString description;      // the item's, cut at 50
  QString unit, vat, supplier;
  Currency price;           // the customer's last price, else the list's public price
  bool priced = false;      // false: neither gives a price
  Currency discount;        // the customer's discount, else the last price's
  Currency total;           // the price less the customer's discount (not rounded again)
  Currency cost, averageCost, stock;
};

enum class ScanRefusal {
  None,
  UnknownBarcode,  // no `codean` row
  UnknownItem,     // the barcode's item is not in `articoli`
  NotInPriceList,  // no `listi01` row of the sale's list
};

struct ScanReading {
  ScanRefusal refusal = ScanRefusal::None;
  ScannedLine line;
};

// Reads the line a scanned code makes: its barcode row (an index seek),
// the item, the list row and the customer's last price. Writes nothing.
ScanReading readScan(db::Database& data, int company, const QString& code, const CounterCustomer& customer);

// The message of a refusal; empty for none.
QString scanRefusalMessage(ScanRefusal refusal);

// A sale is invoiced once an invoice is made from it (`flagfa` "F"; a
// sale is "L" until then). An invoiced sale is its invoice's: the invoice
// is the fiscal document and charged the sale's lines as they were, so the
// sale takes no new line and no change (its lines, discounts, customer),
// and is not deleted. It may still be registered as collected.
bool counterSaleInvoiced(db::Database& data, const CounterSale& sale);

// What a change of a sale came to.
enum class SaleChange {
  Changed,
  ZeroQuantity,  // a line's quantity 0
  NotFound,      // the line is not on file
  NotANumber,    // a discount that is no number
  Invoiced,      // the sale is invoiced: nothing written
  // A line's amount, the sale's totals or a stock counter its goods move
  // would pass what an amount holds: nothing written.
  OutOfRange,
  // The sale the form holds (it has a number) was deleted by another user
  // since the form read it: nothing written, and it is not made again.
  DocumentGone,
  Failed,
};

struct ScanWrite {
  bool written = false;
  bool invoiced = false;    // refused: the sale is invoiced
  bool gone = false;        // refused: the sale was deleted by another user
  bool outOfRange = false;  // refused: the sale's totals or the item's counters would pass what an amount holds
  int32_t number = 0;  // the sale's, drawn for a new sale
  int lineNo = 0;

  // What a scan that wrote nothing comes to, as a change of the sale.
  SaleChange refusal() const {
    if (gone) return SaleChange::DocumentGone;
    return invoiced ? SaleChange::Invoiced : outOfRange ? SaleChange::OutOfRange : SaleChange::Failed;
  }
};

// Writes the scanned line into `sale` as one quantity: a sale not yet
// numbered takes its number and header first; the item (and its barcode)
// sells one unit at once and its last counter sale is dated. An invoiced
// sale takes no line, nor does one whose totals, or whose item's counters,
// the unit would carry past what an amount holds, nor a numbered sale
// another user deleted (it is not made again). One transaction, the
// invoice checked in it: nothing is written when any step is refused.
ScanWrite writeScan(db::Database& data, const CounterSale& sale, const CounterCustomer& customer,
                    const ScannedLine& line, const QDate& date, const QTime& time);

// Writes the header of a sale that has one from the customer boxes
// (`creota`): date, customer, list and clerk; a registered sale stays
// registered, an invoiced one is refused. Nothing for a sale not yet
// numbered; a numbered one whose header another user deleted is refused
// (DocumentGone). Every change of a sale's lines below refuses it the same
// way, read inside its transaction.
SaleChange updateCounterSaleHeader(db::Database& data, const CounterSale& sale, const CounterCustomer& customer,
                                   const QDate& today);

// A typed discount as the counter takes it: a whole percent (halves to
// even), an empty text none; no value when the text is not a number.
std::optional<int> typedCounterPercent(const QString& text);

// A line's own discount: the price less the whole percent (halves to
// even), rounded to cents. An empty discount is no discount.
struct LineDiscount {
  Currency discount;       // whole percent
  Currency discounted;     // `przsco`
  Currency total;          // `totrig`: quantity x discounted, not rounded
};
std::optional<LineDiscount> lineDiscount(const Currency& price, const QString& discountText, const Currency& quantity);

// Rewrites line `lineNo` with `price` and `discountText` (`calcola`), and
// with `stockNote` as its stock note (`vgia`) when one is given.
SaleChange recomputeSaleLine(db::Database& data, const CounterSale& sale, int lineNo, const Currency& price,
                             const QString& discountText, const std::optional<Currency>& stockNote = std::nullopt);

// The price the overall discount gives a list price `price` at `percent`:
// the discounted price raised to the next ending of its range (for prices
// up to 10: .30, .50, .80, a whole unit; above: .50, a whole unit); a
// discounted price in a gap between endings stays as it is.
Currency endingPrice(const Currency& price, int percent);

// The overall discount on every line of the sale: each line's discount is
// the percent, its price the ending price, its total quantity x that price.
// Nothing written when the text is not a number.
SaleChange applyOverallDiscount(db::Database& data, const CounterSale& sale, const QString& percentText);

// The sale's totals (counterSaleTotals), stored into the header's `totale`
// and `totsconto` (a sale whose last line went stores zeros); nothing for a
// sale without header. OutOfRange, with nothing stored, when a total would
// pass what an amount holds; Failed when the store refused: the
// transaction that changed the lines then fails with it.
documents::TotalsWrite storeCounterSaleTotals(db::Database& data, const CounterSale& sale);

enum class RegisterOutcome {
  Registered,
  NotFound,           // no header: nothing to register, no receipt
  DocumentGone,       // the numbered sale was deleted by another user: nothing registered
  AlreadyRegistered,  // "La vendita è stata già registrata"
  NoAmount,           // the net amount is empty or not a number
  Failed,
};

// Registers the sale as collected in cash: `regis` "R", `tipopag`
// "CONTANTI", and the cash row of the first note for `amount`. The checks
// come first: a refused registration writes nothing. One transaction.
RegisterOutcome registerCounterSale(db::Database& data, const CounterSale& sale, const std::optional<Currency>& amount,
                                    const QDate& today);

// Deletes the sale: every line's stock (item and barcode counters) given
// back, the lines and the header deleted. One transaction.
SaleChange deleteCounterSale(db::Database& data, const CounterSale& sale);

// A line's new quantity: its total from its discounted price, its stock
// note and the item's and barcode's counters move by the difference.
// Quantity 0 is refused.
SaleChange changeSaleLineQuantity(db::Database& data, const CounterSale& sale, int lineNo, const Currency& quantity);
// The line changed as `ven07e` changes it: its price and discount
// (recomputeSaleLine), then its quantity (changeSaleLineQuantity), both
// or neither. One transaction.
SaleChange changeSaleLine(db::Database& data, const CounterSale& sale, int lineNo, const Currency& price,
                          const QString& discountText, const Currency& quantity);
// Deletes a line and gives its quantity back to its item and barcode.
SaleChange deleteSaleLine(db::Database& data, const CounterSale& sale, int lineNo);

}  // namespace orva::sales
