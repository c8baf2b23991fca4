#pragma once

#include "documents/DocumentVariants.h"
#include "documents/LineCheck.h"

namespace orva::documents {

// What each kind's entry checks of a typed line before writing it, in its
// order (checkLine, LineCheck.h): where two faults meet, the one checked
// first is the one the user hears. The kinds differ here and nowhere else;
// each kind's writer says the refusal in its words and stores its own
// fields. A variant left out is LineCheckRule's default: an empty quantity
// refused on every line, packages checked on every line, a blank line
// state a sale, a date of the document's year, the item typed deciding
// (resolveSoldItem), a slot for every line.

// The boxes read as numbers, in the order they are checked.
// Each box blank or a number; a box the kind lacks is blank.
inline constexpr NumberBoxes kBlanksAsZero{{{LineBox::Quantity, BlankBox::Zero},
                                            {LineBox::Price, BlankBox::Zero},
                                            {LineBox::Discount, BlankBox::Zero},
                                            {LineBox::Discount2, BlankBox::Zero}}};
// The price blank or a number, then a quantity typed.
inline constexpr NumberBoxes kPriceThenQuantity{{{LineBox::Price, BlankBox::Zero},
                                                 {LineBox::Quantity, BlankBox::NoNumber}}};
// The same, then the discount blank or a number.
inline constexpr NumberBoxes kPriceQuantityDiscount{{{LineBox::Price, BlankBox::Zero},
                                                     {LineBox::Quantity, BlankBox::NoNumber},
                                                     {LineBox::Discount, BlankBox::Zero}}};

// The VAT code of a sale line checked against the archive: nothing beyond
// the code, and a priced line's code in `aliquote`.
inline constexpr VatCodeRule kCodeInArchive{.extraCharacters = LinesChecked::AllLines,
                                            .pricedOnFile = VatLookup::Typed,
                                            .pricedOnFileLines = LinesChecked::AllLines};

// Invoices: the numbers (quantity and price typed on an item line), the
// invoice's state, the line state (a blank is a sale), a priced line's code
// without a number, the quantity (only negatives where the type says so),
// the customer, a date of the invoice's year, the code (an item line's in
// the rate table), its slot whatever the amount, the item and, where stock
// moves, the same item on a line taken back.
inline constexpr LineCheckRule kInvoiceLineCheck{
    .document = &kInvoiceVariants,
    .steps = {LineStep::TypedAmounts, LineStep::Numbers, LineStep::Parcels, LineStep::DocumentOpen,
              LineStep::LineState, LineStep::VatGiven, LineStep::ItemQuantity, LineStep::Party, LineStep::Date,
              LineStep::VatCode, LineStep::VatSlot, LineStep::Item, LineStep::SameItem},
    .itemNumbers = {{{LineBox::Quantity, BlankBox::NoNumber},
                     {LineBox::Price, BlankBox::NoNumber},
                     {LineBox::Discount, BlankBox::Zero},
                     {LineBox::Discount2, BlankBox::Zero}}},
    .textNumbers = kBlanksAsZero,
    .vatCode = {.extraCharacters = LinesChecked::AllLines,
                .pricedOnFile = VatLookup::Stored,
                .pricedOnFileLines = LinesChecked::ItemLines}};

// Credit notes: a quantity typed on every line, the numbers (the
// customer's discount as the discount), the customer, a date of the note's
// year, the customer on file, the item, the code (a priced line's given
// and in `aliquote`: its summary would leave a line of an unknown code
// out, or count a blank one at 0%; a "0" taken back from a line of a code
// of letters passes), its slot whatever the amount. A quantity of 0
// passes.
inline constexpr LineCheckRule kCreditNoteLineCheck{
    .document = &kCreditNoteVariants,
    .steps = {LineStep::QuantityTyped, LineStep::TypedAmounts, LineStep::Numbers, LineStep::Party, LineStep::Date,
              LineStep::PartyOnFile, LineStep::Item, LineStep::VatCode, LineStep::VatSlot},
    .itemNumbers = kPriceThenQuantity,
    .textNumbers = kPriceThenQuantity,
    .vatCode = {.extraCharacters = LinesChecked::AllLines,
                .pricedOnFile = VatLookup::TypedOrTakenBack,
                .pricedOnFileLines = LinesChecked::AllLines}};

// Customer orders (their blank boxes typed as 0, a text line's numbers all
// 0): the order still in progress (one handed on to a note or an invoice
// was billed with the lines it had then), the numbers (an item line's
// packages first; the second discount, which comes off the amount, blank
// or a number on every line), the customer not suspended, a description,
// the line state exactly as typed, the customer, a date of any year or
// none, an item line's quantity, the code (a priced line's in `aliquote`),
// the item. No slot check: an order carries no VAT summary of its own.
inline constexpr LineCheckRule kOrderLineCheck{
    .document = &kCustomerOrderVariants,
    .steps = {LineStep::DocumentOpen, LineStep::TypedAmounts, LineStep::Parcels, LineStep::Numbers,
              LineStep::PartyActive, LineStep::Description, LineStep::LineState, LineStep::Party, LineStep::Date,
              LineStep::ItemQuantity, LineStep::VatCode, LineStep::Item},
    .itemNumbers = {{{LineBox::Quantity, BlankBox::Zero},
                     {LineBox::Price, BlankBox::Zero},
                     {LineBox::Discount, BlankBox::Zero},
                     {LineBox::Discount2, BlankBox::Zero}}},
    .textNumbers = {{{LineBox::Discount2, BlankBox::Zero}}},
    .parcels = LinesChecked::ItemLines,
    .lineState = LineStateRule::AsTyped,
    .date = LineDateRule::BlankOrDate,
    .vatCode = kCodeInArchive};

// Delivery notes: the note still to invoice, the numbers (price, quantity,
// discount; the quantity typed), then the entry row shows its defaults, the
// packages, the customer, a date of the note's year, the line state (a
// blank is a sale: a state that is none of them would be delivered and
// never charged by the invoice), the code (a priced line's in `aliquote`),
// the item, a number and a year. The quantity's value is not checked, nor
// the slots: the note's VAT is its invoice's.
inline constexpr LineCheckRule kDeliveryNoteLineCheck{
    .document = &kDeliveryNoteVariants,
    .steps = {LineStep::DocumentOpen, LineStep::TypedAmounts, LineStep::Numbers, LineStep::DefaultsShown,
              LineStep::Parcels, LineStep::Party, LineStep::Date, LineStep::LineState, LineStep::VatCode,
              LineStep::Item, LineStep::Numbered},
    .itemNumbers = kPriceQuantityDiscount,
    .textNumbers = kPriceQuantityDiscount,
    .vatCode = kCodeInArchive};

// Returns to a supplier: an item line's quantity typed, the numbers (blanks
// as 0), the supplier, a date of any year, the item the barcode names (or,
// without a barcode, the item typed, on file), an item line's code (given,
// nothing beyond it, a priced line's in `aliquote`), the amount and, for a
// line with an amount, its slot.
inline constexpr LineCheckRule kSupplierReturnLineCheck{
    .document = &kSupplierReturnVariants,
    .steps = {LineStep::QuantityTyped, LineStep::TypedAmounts, LineStep::Numbers, LineStep::Party, LineStep::Date,
              LineStep::Item, LineStep::VatCode, LineStep::LineAmount, LineStep::VatSlot},
    .emptyQuantity = LinesChecked::ItemLines,
    .itemNumbers = kBlanksAsZero,
    .textNumbers = kBlanksAsZero,
    .date = LineDateRule::AnyDate,
    .vatCode = {.extraCharacters = LinesChecked::ItemLines,
                .blankRefused = true,
                .pricedOnFile = VatLookup::Typed,
                .pricedOnFileLines = LinesChecked::AllLines},
    .item = ItemRule::BarcodeDecides,
    .slotOnlyWhenPriced = true};

// Single-item inventories: an item line's quantity typed, the header's
// date (when typed) in the inventory's year, the quantity and cost as
// numbers (a cost of more decimals is rounded, not refused), nothing below
// nought, a costed item line's code in `aliquote`, the item, the amount
// and, for a line with an amount, its slot.
inline constexpr LineCheckRule kSingleInventoryLineCheck{
    .document = &kSingleInventoryVariants,
    .steps = {LineStep::QuantityTyped, LineStep::Date, LineStep::Numbers, LineStep::NotNegative,
              LineStep::VatCode, LineStep::Item, LineStep::LineAmount, LineStep::VatSlot},
    .emptyQuantity = LinesChecked::ItemLines,
    .itemNumbers = kBlanksAsZero,
    .textNumbers = kBlanksAsZero,
    .date = LineDateRule::BlankOrInDocumentYear,
    .vatCode = {.pricedOnFile = VatLookup::Typed, .pricedOnFileLines = LinesChecked::ItemLines},
    .slotOnlyWhenPriced = true};
// Whole inventories: the same, but their date is today's, never typed.
inline constexpr LineCheckRule kWholeInventoryLineCheck{
    .document = &kWholeInventoryVariants,
    .steps = {LineStep::QuantityTyped, LineStep::Numbers, LineStep::NotNegative, LineStep::VatCode, LineStep::Item,
              LineStep::LineAmount, LineStep::VatSlot},
    .emptyQuantity = kSingleInventoryLineCheck.emptyQuantity,
    .itemNumbers = kSingleInventoryLineCheck.itemNumbers,
    .textNumbers = kSingleInventoryLineCheck.textNumbers,
    .vatCode = kSingleInventoryLineCheck.vatCode,
    .slotOnlyWhenPriced = kSingleInventoryLineCheck.slotOnlyWhenPriced};
// Purchase lines: their own boxes read as numbers in the editor's order,
// a VAT code given that `aliquote` has, the costs' limits and the line's
// total, the item; no slot check (the counter-invoice's summary is made
// when it is confirmed).
//
// The boxes of the editors with sale prices in their order: the received
// quantity, the sale price, price with VAT and markup, the first discount
// and final cost (typed), the ordered quantity, then the base cost, second
// and third discount and levy (blank or a number).
constexpr CostBoxes priceEditorBoxes(BlankBox received, BlankBox prices, BlankBox ordered) {
  return {{{PurchaseBox::Received, received},
           {PurchaseBox::Price, prices},
           {PurchaseBox::PriceWithVat, prices},
           {PurchaseBox::Markup, prices},
           {PurchaseBox::Discount1, BlankBox::NoNumber},
           {PurchaseBox::Finished, BlankBox::NoNumber},
           {PurchaseBox::Ordered, ordered},
           {PurchaseBox::Base, BlankBox::Zero},
           {PurchaseBox::Discount2, BlankBox::Zero},
           {PurchaseBox::Discount3, BlankBox::Zero},
           {PurchaseBox::Levy, BlankBox::Zero}}};
}

// Supplier orders (`Ord01d`): the received quantity blank as 0, the prices
// typed, the ordered quantity typed and not 0; the total on the received
// quantity.
inline constexpr LineCheckRule kSupplierOrderLineCheck{
    .document = &kSupplierOrderVariants,
    .steps = {LineStep::CostBoxes, LineStep::PurchaseVat, LineStep::CostLimits, LineStep::PurchaseItem},
    .costBoxes = priceEditorBoxes(BlankBox::Zero, BlankBox::NoNumber, BlankBox::NotZero)};

// Counter-invoices with price lists (`Ord01c`): the received quantity
// typed, the prices blank as 0, the ordered quantity blank or a number (0
// taken); the total on the received quantity.
inline constexpr LineCheckRule kCounterInvoiceLineCheck{
    .document = &kCounterInvoiceVariants,
    .steps = kSupplierOrderLineCheck.steps,
    .costBoxes = priceEditorBoxes(BlankBox::NoNumber, BlankBox::Zero, BlankBox::Zero)};

// The received-line editors' boxes, each blank (0) or a number.
inline constexpr CostBoxes kReceivedCostBoxes{{{PurchaseBox::Received, BlankBox::Zero},
                                               {PurchaseBox::Ordered, BlankBox::Zero},
                                               {PurchaseBox::Base, BlankBox::Zero},
                                               {PurchaseBox::Discount1, BlankBox::Zero},
                                               {PurchaseBox::Discount2, BlankBox::Zero},
                                               {PurchaseBox::Discount3, BlankBox::Zero},
                                               {PurchaseBox::Levy, BlankBox::Zero},
                                               {PurchaseBox::Finished, BlankBox::Zero}}};
// Lines received on a supplier order (`Ord01`): the boxes, an item line's
// ordered quantity, a VAT code given that `aliquote` has, the limits and
// the total on the quantity received or, with none, the one ordered
// (neither: the amount stored stays), the item.
inline constexpr LineCheckRule kReceivedOrderLineCheck{
    .document = &kSupplierOrderVariants,
    .steps = {LineStep::CostBoxes, LineStep::OrderedGiven, LineStep::PurchaseVat, LineStep::CostLimits,
              LineStep::PurchaseItem},
    .costBoxes = kReceivedCostBoxes,
    .amountOn = AmountQuantity::ReceivedElseOrderedKept};
// Lines of a recorded delivery note (`Ord01b`): the same, the total always
// on the quantity received.
inline constexpr LineCheckRule kReceivedNoteLineCheck{
    .document = &kSupplierOrderVariants,
    .steps = kReceivedOrderLineCheck.steps,
    .costBoxes = kReceivedCostBoxes};
// Counter-invoice lines (`Ord13`): the counter-invoice still open before
// anything else, the boxes, an item line's ordered quantity, a VAT code
// that reads as a rate other than 0 and that `aliquote` has, the limits and
// the total on the quantity received or, with none, the one ordered, the
// item.
inline constexpr LineCheckRule kReceivedCounterInvoiceLineCheck{
    .document = &kCounterInvoiceVariants,
    .steps = {LineStep::DocumentOpen, LineStep::CostBoxes, LineStep::OrderedGiven, LineStep::VatRate,
              LineStep::PurchaseVat, LineStep::CostLimits, LineStep::PurchaseItem},
    .costBoxes = kReceivedCostBoxes,
    .amountOn = AmountQuantity::ReceivedElseOrdered};

// The inventory check of the kind whose variants are `variants`.
inline const LineCheckRule& inventoryLineCheck(const DocumentVariants& variants) {
  return &variants == &kWholeInventoryVariants ? kWholeInventoryLineCheck : kSingleInventoryLineCheck;
}

}  // namespace orva::documents
