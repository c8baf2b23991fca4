#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "documents/DocumentTables.h"
#include "documents/DocumentVariants.h"
#include "documents/PurchaseLine.h"
#include "documents/PurchaseNumbers.h"
#include "documents/SoldItem.h"
#include "documents/TypedAmounts.h"

namespace orva::db {
class Database;
}

namespace orva::documents {

// The one check of a typed document line before its kind's entry writes it
// (writeDocumentLine, LineWriter.h). The line's numbers are read once
// (TypedLine); the checks run in the order of the kind's LineCheckRule,
// each in the kind's variant, every kind's rule listed in
// LineCheckVariants.h; the first check that fails refuses the line
// (LineCheckRefusal), which the kind says in its own words. It writes
// nothing.

// One check; a kind's rule lists the ones it makes, in its order. After
// each, the faults it refuses with.
enum class LineStep : uint8_t {
  End,            // no further check: the rule's list stops here
  DocumentOpen,   // the document takes lines (the request's `lock`): Locked, Annulled, NotEditable
  QuantityTyped,  // the quantity box is not blank, on the lines `emptyQuantity` names: ZeroQuantity
  TypedAmounts,   // checkTypedLine under the kind's second-discount rule: BadAmount
  Numbers,        // each box of `itemNumbers`/`textNumbers` in turn holds a number: BadQuantity,
                  // BadPrice, BadDiscount, BadDiscount2; one an amount cannot hold: BadAmount
  Parcels,        // the packages box, on the lines `parcels` names, is blank or a number: BadParcels
  DefaultsShown,  // checks nothing: a refusal after it hands back the entry row with its defaults
  NotNegative,    // neither the quantity nor the price below nought: NegativeQuantity, NegativePrice
  PartyActive,    // the party is not suspended: PartySuspended
  Description,    // the description's first five characters are not all blanks: NoDescription
  LineState,      // one of the line states, as `lineState` reads it: BadState
  Party,          // a party (customer or supplier) is named: NoParty
  Date,           // the document's date, as `date` takes it: BadDate
  PartyOnFile,    // the party is on file: PartyMissing
  ItemQuantity,   // an item line's quantity is not 0, nor above 0 where the type takes only
                  // negatives: ZeroQuantity, QuantityNotNegative
  VatGiven,       // a priced line's code without a number is in the rate table: NoVat
  VatCode,        // the VAT code, as `vatCode` says: UnknownVat
  Item,           // an item line's item and barcode, as `item` resolves them: UnknownItem,
                  // UnknownBarcode, BarcodeOfOtherItem, ReadFailed
  SameItem,       // a stored line taken back keeps its item where the stock moves: ItemsDiffer
  LineAmount,     // the line's amount within what an amount holds: OutOfRange
  VatSlot,        // the line's code finds one of the seven VAT slots: TooManyVatCodes
  Numbered,       // a number (or the counter's next) and a year: ZeroNumber, ZeroYear
  // The purchase lines' own boxes (`costBoxes`, the request's `boxes`).
  CostBoxes,      // each box in turn holds a number, or is blank where the kind takes a blank as 0:
                  // BadCost (NotNumeric or TooLarge, its box)
  OrderedGiven,   // an item line (a code neither empty nor beginning with a blank) has its ordered
                  // quantity typed, and not 0 where the request says `zeroOrderedRefused`: ZeroQuantity
  VatRate,        // the VAT code reads as a rate other than 0: BadVatRate
  PurchaseVat,    // a VAT code given (neither blank nor reading 0, the lines the totals count
                  // untaxed) is in `aliquote`, as typed: UnknownVat
  CostLimits,     // checkCostLimits, then the total on the quantity `amountOn` names: BadCost
  PurchaseItem,   // the item of the code (purchaseItemOf; none looked for on a text line): UnknownItem
};

// Why the check refused a line.
enum class LineFault : uint8_t {
  Locked,       // the document went to accounting
  Annulled,
  NotEditable,  // the document's state takes no more lines (a delivery note no longer to invoice)
  BadAmount,     // a number the box cannot hold, a discount above 100%, a total out of range: `amount`
  BadQuantity,   // the box holds something other than a number (or a blank where one is needed)
  BadPrice,
  BadDiscount,
  BadDiscount2,
  BadParcels,
  NegativeQuantity,
  NegativePrice,
  PartySuspended,
  NoDescription,
  BadState,
  NoParty,
  BadDate,
  PartyMissing,
  ZeroQuantity,  // no quantity: a blank box, or 0 on an item line
  QuantityNotNegative,
  NoVat,
  UnknownVat,   // a VAT code `aliquote` lacks
  BadVatRate,   // a VAT code that reads as no rate other than 0
  UnknownItem,
  UnknownBarcode,
  BarcodeOfOtherItem,
  ItemsDiffer,
  OutOfRange,
  TooManyVatCodes,
  ZeroNumber,
  ZeroYear,
  ReadFailed,  // the archive could not be read
  BadCost,     // a purchase box's number: `cost` names the box and why
};

struct LineCheckRefusal {
  LineFault fault = LineFault::ReadFailed;
  std::optional<AmountRefusal> amount;  // for LineFault::BadAmount
  CostRefusal cost{};                   // for LineFault::BadCost; the ordered box for OrderedGiven's refusal
};

// The boxes of a line's entry row that the Numbers check reads (the
// packages have a check of their own).
enum class LineBox : uint8_t { None, Quantity, Price, Discount, Discount2 };

// Which lines a check looks at.
enum class LinesChecked : uint8_t { None, ItemLines, AllLines };

// What a blank box counts as in the Numbers check.
enum class BlankBox : uint8_t {
  Zero,      // 0: only a box that holds something other than a number is refused
  NoNumber,  // no number: refused
  NotZero,   // no number, and 0 refused like one
};
struct NumberBox {
  LineBox box = LineBox::None;
  BlankBox blank = BlankBox::Zero;
};
// The boxes in the order they are checked; the first LineBox::None ends them.
using NumberBoxes = std::array<NumberBox, 4>;

// The boxes of a purchase line the CostBoxes check reads, in its order;
// the first PurchaseBox::None ends them.
struct CostBox {
  PurchaseBox box = PurchaseBox::None;
  BlankBox blank = BlankBox::Zero;
};
using CostBoxes = std::array<CostBox, 11>;

enum class LineStateRule : uint8_t {
  BlankIsSale,  // read trimmed, a blank as a sale
  AsTyped,      // exactly as typed: a blank or a blank around the letter is refused
};

enum class LineDateRule : uint8_t {
  InDocumentYear,         // a date, and one of the key's year when the key has a year
  AnyDate,                // a date of any year
  BlankOrDate,            // no date, or a date of any year
  BlankOrInDocumentYear,  // no date, or a date of the key's year when the key has a year
};

// Where a priced line's VAT code must be on file.
// Either way the code is read as typedVatCode reads it: as the table
// writes it, any letter case, or a code of digits by its number ("4" is
// the table's "04").
enum class VatLookup : uint8_t {
  None,
  Stored,  // the code as the kind keeps it (`storedVat`: a blank as "0")
  Typed,   // the code typed (not blank)
  // The same, or a "0" where the table has a code of letters: a line of
  // such a code an older entry stored by its number, taken back.
  TypedOrTakenBack,
};

struct VatCodeRule {
  LinesChecked extraCharacters = LinesChecked::None;  // vatCodeHasExtraCharacters refuses
  bool blankRefused = false;                          // an item line without a code is refused
  VatLookup pricedOnFile = VatLookup::None;           // a line with a price needs its code on file
  LinesChecked pricedOnFileLines = LinesChecked::None;
};

enum class ItemRule : uint8_t {
  SoldItem,        // resolveSoldItem: the item typed decides, its barcode is only the variant
  BarcodeDecides,  // a barcode typed names the item and must be on file, with the item
                   // (else UnknownBarcode); without one the line keeps the item typed, which
                   // must be on file (else UnknownItem), with no costs, colour or size
};

// What a kind checks of a line, in which order and how.
struct LineCheckRule {
  const DocumentVariants* document = nullptr;  // its tables, second-discount rule, line amount and VAT rule
  std::array<LineStep, 20> steps{};
  LinesChecked emptyQuantity = LinesChecked::AllLines;
  NumberBoxes itemNumbers{};
  NumberBoxes textNumbers{};
  LinesChecked parcels = LinesChecked::AllLines;
  LineStateRule lineState = LineStateRule::BlankIsSale;
  LineDateRule date = LineDateRule::InDocumentYear;
  VatCodeRule vatCode{};
  ItemRule item = ItemRule::SoldItem;
  bool slotOnlyWhenPriced = false;  // VatSlot: a line whose amount is 0 needs no slot
  CostBoxes costBoxes{};
  AmountQuantity amountOn = AmountQuantity::Received;  // CostLimits: the quantity the total prices
};

// Whether the document takes lines, as its kind reads its state.
enum class DocumentLock : uint8_t { Open, Locked, Annulled, NotEditable };

// The line as typed and what the check needs to know of its document.
struct LineCheckRequest {
  bool textLine = false;
  TypedAmounts amounts{};  // the quantity, price and discounts as typed
  QString parcels{};       // the packages as typed
  QString description{};
  QString item{};
  QString ean{};
  QString vat{};        // the VAT code as typed
  // The code as the kind keeps it (a blank as "0", cut to its width), which
  // the VatGiven check looks up; empty: the code typed.
  QString storedVat{};
  QString state{};      // the line's state as typed (`Statow`)

  DocumentKey key{};  // the document as the form shows it
  DocumentLock lock = DocumentLock::Open;
  bool stored = false;    // the lines stored under `key` are this document's (its header is there)
  int rewrittenLine = 0;  // the stored line the entry rewrites, none of the document's others; 0 for none
  QString dateText{};     // the document's date as typed
  int32_t party = 0;      // the customer or supplier
  bool partySuspended = false;
  bool partyOnFile = true;
  bool negativeQuantities = false;  // the type takes only quantities below 0
  bool movesStock = false;          // the type's stock switch is on (`maga` "SI")
  bool numberFromCounter = false;   // a number 0 takes the counter's next
  PurchaseBoxTexts boxes{};         // a purchase line's number boxes as typed
  bool zeroOrderedRefused = false;  // OrderedGiven: an ordered quantity of 0 is none
};

// The document an entry row's line goes into, as the form shows it.
struct EntryDocument {
  DocumentKey key;
  QString dateText;
  int32_t party = 0;
};

// The check of an entry row's line: its typed `amounts` and the row's
// item, barcode, description and VAT code (`e.item`, `e.ean`,
// `e.description`, `e.vat`) into `document`; the kind adds the rest.
template <typename Entry>
LineCheckRequest entryLineCheck(bool textLine, const Entry& e, const TypedAmounts& amounts,
                                const EntryDocument& document) {
  return {.textLine = textLine, .amounts = amounts, .description = e.description, .item = e.item, .ean = e.ean,
          .vat = e.vat, .key = document.key, .dateText = document.dateText, .party = document.party};
}

// The line as checked: the refusal, if any, and what the checks read.
struct CheckedLine {
  std::optional<LineCheckRefusal> refusal;
  bool defaultsShown = false;  // the check went past LineStep::DefaultsShown
  TypedLine typed;
  QString state;  // the line's state: as typed, or as the LineState check read it
  QDate date;     // the date the Date check read; null for none
  SoldItem item;  // an item line's item and barcode, as the Item check resolved them
  PurchaseNumbers costs;  // a purchase line's numbers, as CostBoxes read them
  PurchaseItem bought;    // a purchase line's item, as the PurchaseItem check found it
  // The VAT code the line stores: the kind's (`storedVat`, else the code
  // typed), which the VatCode check makes the code as `aliquote` writes it
  // (tableVatCode) when one was typed.
  QString vat;
  // The numbers as the line stores them: a blank box, or one without a
  // number where the kind allows it, is 0.
  Currency quantity() const { return typed.quantity.amountOrZero(); }
  Currency price() const { return typed.price.amountOrZero(); }
  Currency discount() const { return typed.discount.amountOrZero(); }
  Currency discount2() const { return typed.discount2.amountOrZero(); }
  Currency parcels() const { return typed.parcels.amountOrZero(); }
};

CheckedLine checkLine(db::Database& data, const LineCheckRule& rule, const LineCheckRequest& request);

struct DocumentLine;
// Gives `line` the checked numbers, its VAT code and, an item line, the
// checked item.
void takeCheckedLine(DocumentLine& line, const CheckedLine& checked);

// The kind's outcome of a fault: the one its table gives, else its
// outcome of the fault's own name (Outcome::BadDate for LineFault::BadDate),
// else its Failed. A kind's table lists the faults it names otherwise.
template <typename Outcome>
struct FaultOutcome {
  LineFault fault;
  Outcome outcome;
};
template <typename Outcome>
Outcome sameNamedOutcome(LineFault fault) {
  using F = LineFault;
  using O = Outcome;
  switch (fault) {
    case F::Locked: if constexpr (requires { O::Locked; }) return O::Locked; break;
    case F::Annulled: if constexpr (requires { O::Annulled; }) return O::Annulled; break;
    case F::NotEditable: if constexpr (requires { O::NotEditable; }) return O::NotEditable; break;
    case F::BadAmount: if constexpr (requires { O::BadAmount; }) return O::BadAmount; break;
    case F::BadQuantity: if constexpr (requires { O::BadQuantity; }) return O::BadQuantity; break;
    case F::BadPrice: if constexpr (requires { O::BadPrice; }) return O::BadPrice; break;
    case F::BadDiscount: if constexpr (requires { O::BadDiscount; }) return O::BadDiscount; break;
    case F::BadDiscount2: if constexpr (requires { O::BadDiscount2; }) return O::BadDiscount2; break;
    case F::BadParcels: if constexpr (requires { O::BadParcels; }) return O::BadParcels; break;
    case F::NegativeQuantity: if constexpr (requires { O::NegativeQuantity; }) return O::NegativeQuantity; break;
    case F::NegativePrice: if constexpr (requires { O::NegativePrice; }) return O::NegativePrice; break;
    case F::PartySuspended: if constexpr (requires { O::PartySuspended; }) return O::PartySuspended; break;
    case F::NoDescription: if constexpr (requires { O::NoDescription; }) return O::NoDescription; break;
    case F::BadState: if constexpr (requires { O::BadState; }) return O::BadState; break;
    case F::NoParty: if constexpr (requires { O::NoParty; }) return O::NoParty; break;
    case F::BadDate: if constexpr (requires { O::BadDate; }) return O::BadDate; break;
    case F::PartyMissing: if constexpr (requires { O::PartyMissing; }) return O::PartyMissing; break;
    case F::ZeroQuantity: if constexpr (requires { O::ZeroQuantity; }) return O::ZeroQuantity; break;
    case F::QuantityNotNegative:
      if constexpr (requires { O::QuantityNotNegative; }) return O::QuantityNotNegative;
      break;
    case F::NoVat: if constexpr (requires { O::NoVat; }) return O::NoVat; break;
    case F::UnknownVat: if constexpr (requires { O::UnknownVat; }) return O::UnknownVat; break;
    case F::BadVatRate: if constexpr (requires { O::BadVatRate; }) return O::BadVatRate; break;
    case F::UnknownItem: if constexpr (requires { O::UnknownItem; }) return O::UnknownItem; break;
    case F::UnknownBarcode: if constexpr (requires { O::UnknownBarcode; }) return O::UnknownBarcode; break;
    case F::BarcodeOfOtherItem: if constexpr (requires { O::BarcodeOfOtherItem; }) return O::BarcodeOfOtherItem; break;
    case F::ItemsDiffer: if constexpr (requires { O::ItemsDiffer; }) return O::ItemsDiffer; break;
    case F::OutOfRange: if constexpr (requires { O::OutOfRange; }) return O::OutOfRange; break;
    case F::TooManyVatCodes: if constexpr (requires { O::TooManyVatCodes; }) return O::TooManyVatCodes; break;
    case F::ZeroNumber: if constexpr (requires { O::ZeroNumber; }) return O::ZeroNumber; break;
    case F::ZeroYear: if constexpr (requires { O::ZeroYear; }) return O::ZeroYear; break;
    case F::BadCost: if constexpr (requires { O::BadCost; }) return O::BadCost; break;
    case F::ReadFailed: break;
  }
  return O::Failed;
}
template <typename Outcome, std::size_t N>
Outcome outcomeOfFault(const FaultOutcome<Outcome> (&table)[N], LineFault fault) {
  for (const FaultOutcome<Outcome>& row : table)
    if (row.fault == fault) return row.outcome;
  return sameNamedOutcome<Outcome>(fault);
}
// Gives `result` the kind's outcome of the check's refusal, and its
// `amount` where the result keeps one; false when the line passed.
template <typename Result, typename Outcome, std::size_t N>
bool takeRefusal(Result& result, const FaultOutcome<Outcome> (&table)[N], const CheckedLine& checked) {
  if (!checked.refusal) return false;
  result.outcome = outcomeOfFault(table, checked.refusal->fault);
  if constexpr (requires { result.amount; }) result.amount = checked.refusal->amount;
  if constexpr (requires { result.fault; }) {
    result.box = checked.refusal->cost.box;
    result.fault = checked.refusal->cost.fault;
  }
  return true;
}

}  // namespace orva::documents
