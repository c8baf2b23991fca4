#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "app/SharedMessages.h"
#include "platform/PlatformMessages.h"
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
#include "documents/kind_lines_fixture.h"
#include "purchase/counterinvoices/CounterInvoiceMessages.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/SupplierOrderMessages.h"

// Every kind's line write refuses through the one line check, each kind in
// the order its rule lists: one table of kinds x refusals, each row run
// through the kind's own writer on a small archive. A row with two faults
// shows which one the kind reports.

namespace orva {
namespace line_check_test {

using purchase::CounterLineOutcome;
using purchase::ReceivedDocument;
using purchase::ReceivedEntryOutcome;
using purchase::ReturnLineOutcome;
using purchase::SupplierLineOutcome;
using sales::CreditNoteLineOutcome;
using sales::InvoiceLineOutcome;
using sales::NoteLineOutcome;
using sales::OrderLineOutcome;
using stock::InventoryLineOutcome;

// What a row does to a line that would otherwise be written.
enum class Fault {
  BlankQuantity,      // the quantity box left empty
  LettersInQuantity,  // "abc"
  DigitsInQuantity,   // "99999999999999": a number, more whole digits than an amount holds
  ZeroQuantity,       // "0"
  NegativeQuantity,   // "-2"
  LettersInPrice,     // "x"
  LongPrice,          // "1,23456": more decimals than an amount keeps
  NegativePrice,      // "-1"
  ZeroPrice,          // "0"
  LettersInDiscount,  // "y"
  LettersInDiscount2, // "z" in the second discount
  DiscountAbove100,   // "150" (a credit note's customer discount)
  Closed,             // the document no longer takes lines: locked, invoiced
  BadState,           // the line state "X"
  NoDescription,      // a description of blanks
  Suspended,          // the customer loaded is suspended
  NoParty,            // no customer or supplier
  PartyMissing,       // a customer not on file
  NoDate,             // a date that is none
  DateOfAnotherYear,  // a date outside the document's year
  BlankVat,           // no VAT code
  VatExtra,           // "04x": characters beyond the code
  UnknownVat,         // "99", not in `aliquote`
  VatWithoutNumber,   // "ES", not in `aliquote`
  UnknownItem,        // an item not on file
  UnknownBarcode,     // a barcode not on file
  BarcodeOfOtherItem, // the barcode of another item
  OtherItemTakenBack, // a stored line taken back with another item
  EighthVat,          // seven other VAT codes on the document already
  ZeroNumber,         // the number box at 0, no counter's number
  // A purchase line's own boxes.
  LettersInOrdered,   // "q" in the ordered quantity
  BlankOrdered,       // the ordered quantity left empty
  ZeroOrdered,        // "0" ordered
  LettersInCost,      // "c" in the base cost
  NegativeCost,       // "-1" as the base cost
  TotalTooLarge,      // a received quantity whose total no amount holds
  ZeroVat,            // the VAT code "0"
  DocumentGone,       // the document's header deleted meanwhile
};

// A received-line editor's outcome, its type naming its document.
template <ReceivedDocument D>
struct Received {
  ReceivedEntryOutcome outcome;
};
using ReceivedOnOrder = Received<ReceivedDocument::Order>;
using ReceivedOnNote = Received<ReceivedDocument::Note>;
using ReceivedOnCounterInvoice = Received<ReceivedDocument::CounterInvoice>;
template <typename O>
int numberOf(O outcome) {
  if constexpr (requires { outcome.outcome; }) return int(outcome.outcome);
  else return int(outcome);
}

using Outcome = std::variant<InvoiceLineOutcome, CreditNoteLineOutcome, OrderLineOutcome, NoteLineOutcome,
                             ReturnLineOutcome, InventoryLineOutcome, SupplierLineOutcome, CounterLineOutcome,
                             ReceivedOnOrder, ReceivedOnNote, ReceivedOnCounterInvoice>;

struct LineCheckCase {
  const char* name;
  std::vector<Fault> faults;
  Outcome expected;  // its type names the kind
  // A purchase kind's refusal: the sentence the editor says and the box
  // the focus goes to.
  QString words{};
  purchase::LineField box = purchase::LineField::None;
};

using F = Fault;
using Inv = InvoiceLineOutcome;
using Cn = CreditNoteLineOutcome;
using Ord = OrderLineOutcome;
using Dn = NoteLineOutcome;
using Ret = ReturnLineOutcome;
using Stk = InventoryLineOutcome;
using Sup = SupplierLineOutcome;
using Cin = CounterLineOutcome;
using Box = purchase::LineField;
constexpr ReceivedOnOrder rOrd(ReceivedEntryOutcome o) { return {o}; }
constexpr ReceivedOnNote rNote(ReceivedEntryOutcome o) { return {o}; }
constexpr ReceivedOnCounterInvoice rCin(ReceivedEntryOutcome o) { return {o}; }
using Rcv = ReceivedEntryOutcome;
// A purchase box that holds no number, or too large a number, named.
QString noNumber(const QString& box) { return documents::numberBoxMessage(documents::NumberFault::NotNumeric, box); }
QString tooLarge(const QString& box) { return documents::numberBoxMessage(documents::NumberFault::TooLarge, box); }
const QString kBaseNegative = purchase::kMsgCostNegative.arg(purchase::kBoxBaseCost);
const QString kDiscountAbove = documents::kMsgAmountDiscountAbove100.arg(purchase::kBoxDiscount1);
const QString kReceivedTooLarge = documents::kMsgAmountLineTooLarge.arg(purchase::kBoxReceived);

const LineCheckCase kCases[] = {
    // Invoices: the typed numbers, the invoice's state, the line state, the
    // code's number, the quantity, the customer, the date, the VAT code and
    // its slot, then the item.
    {"invoice_written", {}, Inv::Written},
    {"invoice_blank_quantity", {F::BlankQuantity}, Inv::BadQuantity},
    {"invoice_letters_in_price", {F::LettersInPrice}, Inv::BadPrice},
    {"invoice_letters_in_discount", {F::LettersInDiscount}, Inv::BadDiscount},
    {"invoice_long_price", {F::LongPrice}, Inv::BadAmount},
    {"invoice_long_price_before_letters", {F::LettersInQuantity, F::LongPrice}, Inv::BadAmount},
    {"invoice_locked", {F::Closed}, Inv::Locked},
    {"invoice_long_price_before_lock", {F::Closed, F::LongPrice}, Inv::BadAmount},
    {"invoice_lock_before_state", {F::Closed, F::BadState}, Inv::Locked},
    {"invoice_bad_state", {F::BadState}, Inv::BadState},
    {"invoice_code_without_number", {F::VatWithoutNumber}, Inv::NoVat},
    {"invoice_zero_quantity", {F::ZeroQuantity}, Inv::ZeroQuantity},
    {"invoice_no_customer", {F::NoParty}, Inv::NoCustomer},
    {"invoice_quantity_before_customer", {F::NoParty, F::ZeroQuantity}, Inv::ZeroQuantity},
    {"invoice_no_date", {F::NoDate}, Inv::BadDate},
    {"invoice_date_of_another_year", {F::DateOfAnotherYear}, Inv::BadDate},
    {"invoice_vat_extra", {F::VatExtra}, Inv::UnknownVat},
    {"invoice_unknown_vat", {F::UnknownVat}, Inv::UnknownVat},
    {"invoice_eighth_vat", {F::EighthVat}, Inv::TooManyVatCodes},
    {"invoice_unknown_item", {F::UnknownItem}, Inv::UnknownItem},
    {"invoice_unknown_barcode", {F::UnknownBarcode}, Inv::UnknownBarcode},
    {"invoice_barcode_of_other_item", {F::BarcodeOfOtherItem}, Inv::BarcodeOfOtherItem},
    {"invoice_vat_before_item", {F::UnknownItem, F::VatExtra}, Inv::UnknownVat},
    {"invoice_slot_before_item", {F::UnknownItem, F::EighthVat}, Inv::TooManyVatCodes},
    {"invoice_other_item_taken_back", {F::OtherItemTakenBack}, Inv::ItemsDiffer},

    // Credit notes: an empty quantity first, the typed numbers, the
    // customer, the date, the customer on file, the item, the VAT code and
    // its slot. A quantity of 0 is taken.
    {"credit_written", {}, Cn::Written},
    {"credit_blank_quantity", {F::BlankQuantity}, Cn::ZeroQuantity},
    {"credit_blank_quantity_first", {F::LongPrice, F::BlankQuantity}, Cn::ZeroQuantity},
    {"credit_long_price", {F::LongPrice}, Cn::BadAmount},
    {"credit_discount_above_100", {F::DiscountAbove100}, Cn::BadAmount},
    {"credit_letters_in_price", {F::LettersInPrice}, Cn::NotNumeric},
    {"credit_letters_in_quantity", {F::LettersInQuantity}, Cn::NotNumeric},
    {"credit_zero_quantity", {F::ZeroQuantity}, Cn::Written},
    {"credit_no_customer", {F::NoParty}, Cn::NoCustomer},
    {"credit_date_of_another_year", {F::DateOfAnotherYear}, Cn::BadDate},
    {"credit_customer_missing", {F::PartyMissing}, Cn::CustomerMissing},
    {"credit_date_before_customer_on_file", {F::PartyMissing, F::NoDate}, Cn::BadDate},
    {"credit_customer_before_item", {F::PartyMissing, F::UnknownItem}, Cn::CustomerMissing},
    {"credit_unknown_item", {F::UnknownItem}, Cn::UnknownItem},
    {"credit_unknown_barcode", {F::UnknownBarcode}, Cn::UnknownItem},
    {"credit_barcode_of_other_item", {F::BarcodeOfOtherItem}, Cn::BarcodeOfOtherItem},
    {"credit_vat_extra", {F::VatExtra}, Cn::UnknownVat},
    {"credit_item_before_vat", {F::UnknownItem, F::VatExtra}, Cn::UnknownItem},
    {"credit_unknown_vat", {F::UnknownVat}, Cn::UnknownVat},
    {"credit_blank_vat", {F::BlankVat}, Cn::UnknownVat},
    {"credit_blank_vat_unpriced", {F::BlankVat, F::ZeroPrice}, Cn::Written},
    {"credit_item_before_unknown_vat", {F::UnknownItem, F::UnknownVat}, Cn::UnknownItem},
    {"credit_eighth_vat", {F::EighthVat}, Cn::TooManyVatCodes},

    // Orders: the order still in progress, the typed numbers, the
    // suspended customer, the description, the line state, the customer,
    // the date (any year), the quantity, the VAT code, the item; no slot
    // check.
    {"order_written", {}, Ord::Written},
    {"order_invoiced", {F::Closed}, Ord::NotEditable},
    {"order_state_before_numbers", {F::Closed, F::LongPrice}, Ord::NotEditable},
    {"order_blank_quantity", {F::BlankQuantity}, Ord::ZeroQuantity},
    {"order_letters_in_quantity", {F::LettersInQuantity}, Ord::BadQuantity},
    {"order_letters_in_price", {F::LettersInPrice}, Ord::BadPrice},
    {"order_letters_in_discount", {F::LettersInDiscount}, Ord::BadDiscount},
    {"order_long_price", {F::LongPrice}, Ord::BadAmount},
    {"order_letters_in_second_discount", {F::LettersInDiscount2}, Ord::BadDiscount2},
    {"order_first_discount_before_second", {F::LettersInDiscount2, F::LettersInDiscount}, Ord::BadDiscount},
    {"invoice_letters_in_second_discount", {F::LettersInDiscount2}, Inv::BadDiscount2},
    {"order_quantity_before_price", {F::LettersInPrice, F::LettersInQuantity}, Ord::BadQuantity},
    {"order_suspended", {F::Suspended}, Ord::Suspended},
    {"order_numbers_before_suspended", {F::Suspended, F::LettersInPrice}, Ord::BadPrice},
    {"order_suspended_before_customer", {F::NoParty, F::Suspended}, Ord::Suspended},
    {"order_no_description", {F::NoDescription}, Ord::NoDescription},
    {"order_bad_state", {F::BadState}, Ord::BadState},
    {"order_no_customer", {F::NoParty}, Ord::NoCustomer},
    {"order_no_date", {F::NoDate}, Ord::BadDate},
    {"order_date_of_another_year", {F::DateOfAnotherYear}, Ord::Written},
    {"order_zero_quantity", {F::ZeroQuantity}, Ord::ZeroQuantity},
    {"order_date_before_quantity", {F::ZeroQuantity, F::NoDate}, Ord::BadDate},
    {"order_vat_extra", {F::VatExtra}, Ord::UnknownVat},
    {"order_unknown_vat", {F::UnknownVat}, Ord::UnknownVat},
    {"order_unknown_item", {F::UnknownItem}, Ord::UnknownItem},
    {"order_unknown_barcode", {F::UnknownBarcode}, Ord::UnknownItem},
    {"order_barcode_of_other_item", {F::BarcodeOfOtherItem}, Ord::BarcodeOfOtherItem},
    {"order_vat_before_item", {F::UnknownItem, F::VatExtra}, Ord::UnknownVat},

    // Delivery notes: the note's state first, the typed numbers (price,
    // quantity, discount), the customer, the date, the line state, the VAT
    // code, the item, the number; no quantity or slot check.
    {"note_written", {}, Dn::Written},
    {"note_invoiced", {F::Closed}, Dn::NotEditable},
    {"note_state_before_numbers", {F::Closed, F::LongPrice}, Dn::NotEditable},
    {"note_long_price", {F::LongPrice}, Dn::BadAmount},
    {"note_letters_in_price", {F::LettersInPrice}, Dn::BadPrice},
    {"note_blank_quantity", {F::BlankQuantity}, Dn::BadQuantity},
    {"note_letters_in_discount", {F::LettersInDiscount}, Dn::BadDiscount},
    {"note_price_before_quantity", {F::LettersInQuantity, F::LettersInPrice}, Dn::BadPrice},
    {"note_no_customer", {F::NoParty}, Dn::NoCustomer},
    {"note_date_of_another_year", {F::DateOfAnotherYear}, Dn::BadDate},
    {"note_vat_extra", {F::VatExtra}, Dn::UnknownVat},
    {"note_unknown_vat", {F::UnknownVat}, Dn::UnknownVat},
    {"note_unknown_item", {F::UnknownItem}, Dn::UnknownItem},
    {"note_unknown_barcode", {F::UnknownBarcode}, Dn::UnknownItem},
    {"note_zero_number", {F::ZeroNumber}, Dn::ZeroNumber},
    {"note_item_before_number", {F::ZeroNumber, F::UnknownItem}, Dn::UnknownItem},
    {"note_bad_state", {F::BadState}, Dn::BadState},
    {"note_date_before_state", {F::BadState, F::NoDate}, Dn::BadDate},
    {"note_state_before_vat", {F::BadState, F::UnknownVat}, Dn::BadState},
    {"note_zero_quantity", {F::ZeroQuantity}, Dn::Written},

    // Returns: an item line's empty quantity, the typed numbers, the
    // supplier, the date (any year), the barcode's item (or the item typed,
    // without one), the VAT code, the amount and, for a priced line, its
    // slot.
    {"return_written", {}, Ret::Written},
    {"return_blank_quantity", {F::BlankQuantity}, Ret::ZeroQuantity},
    {"return_long_price", {F::LongPrice}, Ret::BadAmount},
    {"return_letters_in_quantity", {F::LettersInQuantity}, Ret::BadQuantity},
    {"return_letters_in_price", {F::LettersInPrice}, Ret::BadPrice},
    {"return_letters_in_discount", {F::LettersInDiscount}, Ret::BadDiscount},
    {"return_quantity_before_price", {F::LettersInPrice, F::LettersInQuantity}, Ret::BadQuantity},
    {"return_no_supplier", {F::NoParty}, Ret::NoSupplier},
    {"return_amount_before_supplier", {F::NoParty, F::LongPrice}, Ret::BadAmount},
    {"return_no_date", {F::NoDate}, Ret::BadDate},
    {"return_date_of_another_year", {F::DateOfAnotherYear}, Ret::Written},
    {"return_unknown_barcode", {F::UnknownBarcode}, Ret::UnknownItem},
    {"return_date_before_barcode", {F::UnknownBarcode, F::NoDate}, Ret::BadDate},
    {"return_blank_vat", {F::BlankVat}, Ret::UnknownVat},
    {"return_vat_extra", {F::VatExtra}, Ret::UnknownVat},
    {"return_barcode_before_vat", {F::UnknownBarcode, F::VatExtra}, Ret::UnknownItem},
    {"return_unknown_vat", {F::UnknownVat}, Ret::UnknownVat},
    {"return_unknown_vat_unpriced", {F::UnknownVat, F::ZeroPrice}, Ret::Written},
    {"return_unknown_item", {F::UnknownItem}, Ret::ItemNotOnFile},
    {"return_item_before_vat", {F::UnknownItem, F::UnknownVat}, Ret::ItemNotOnFile},
    {"return_zero_quantity", {F::ZeroQuantity}, Ret::Written},
    {"return_eighth_vat", {F::EighthVat}, Ret::TooManyVatCodes},
    {"return_eighth_vat_unpriced", {F::EighthVat, F::ZeroPrice}, Ret::Written},

    // Inventories: an item line's empty quantity, the date, the numbers,
    // nothing below nought, the VAT code, the item, the amount and, for a
    // costed line, its slot. A cost of more decimals is taken.
    {"inventory_written", {}, Stk::Written},
    {"inventory_blank_quantity", {F::BlankQuantity}, Stk::ZeroQuantity},
    {"inventory_quantity_before_date", {F::NoDate, F::BlankQuantity}, Stk::ZeroQuantity},
    {"inventory_no_date", {F::NoDate}, Stk::BadDate},
    {"inventory_date_of_another_year", {F::DateOfAnotherYear}, Stk::BadDate},
    {"inventory_date_before_numbers", {F::NoDate, F::LettersInQuantity}, Stk::BadDate},
    {"inventory_letters_in_quantity", {F::LettersInQuantity}, Stk::BadQuantity},
    {"inventory_letters_in_cost", {F::LettersInPrice}, Stk::BadCost},
    {"inventory_negative_quantity", {F::NegativeQuantity}, Stk::NegativeQuantity},
    {"inventory_negative_cost", {F::NegativePrice}, Stk::NegativeCost},
    {"inventory_long_cost", {F::LongPrice}, Stk::Written},
    {"inventory_unknown_vat", {F::UnknownVat}, Stk::UnknownVat},
    {"inventory_vat_extra", {F::VatExtra}, Stk::UnknownVat},
    {"inventory_unknown_item", {F::UnknownItem}, Stk::UnknownItem},
    {"inventory_unknown_barcode", {F::UnknownBarcode}, Stk::UnknownBarcode},
    {"inventory_barcode_of_other_item", {F::BarcodeOfOtherItem}, Stk::BarcodeOfOtherItem},
    {"inventory_vat_before_item", {F::UnknownItem, F::UnknownVat}, Stk::UnknownVat},
    {"inventory_eighth_vat", {F::EighthVat}, Stk::EighthVat},
    {"inventory_item_before_slot", {F::EighthVat, F::UnknownItem}, Stk::UnknownItem},

    // Supplier orders: each box as a number in the editor's order (an
    // empty received quantity as 0, the ordered one not 0), the costs'
    // limits and the total, the item; the order itself when writing.
    {"supplier_written", {}, Sup::Written},
    {"supplier_blank_received", {F::BlankQuantity}, Sup::Written},
    {"supplier_letters_in_received", {F::LettersInQuantity}, Sup::NotNumeric, noNumber(purchase::kBoxReceived), Box::Received},
    {"supplier_digits_in_received", {F::DigitsInQuantity}, Sup::NotNumeric, tooLarge(purchase::kBoxReceived),
     Box::Received},
    {"supplier_letters_in_price", {F::LettersInPrice}, Sup::NotNumeric, noNumber(purchase::kBoxSalePrice), Box::Price},
    {"supplier_received_before_price", {F::LettersInPrice, F::LettersInQuantity}, Sup::NotNumeric, noNumber(purchase::kBoxReceived),
     Box::Received},
    {"supplier_blank_ordered", {F::BlankOrdered}, Sup::NotNumeric, noNumber(purchase::kBoxOrdered), Box::Ordered},
    {"supplier_zero_ordered", {F::ZeroOrdered}, Sup::NotNumeric, noNumber(purchase::kBoxOrdered), Box::Ordered},
    {"supplier_ordered_before_base", {F::LettersInCost, F::ZeroOrdered}, Sup::NotNumeric, noNumber(purchase::kBoxOrdered),
     Box::Ordered},
    {"supplier_letters_in_cost", {F::LettersInCost}, Sup::NotNumeric, noNumber(purchase::kBoxBaseCost), Box::Base},
    {"supplier_negative_cost", {F::NegativeCost}, Sup::NotNumeric, kBaseNegative, Box::Base},
    {"supplier_discount_above_100", {F::DiscountAbove100}, Sup::NotNumeric, kDiscountAbove, Box::Discount1},
    {"supplier_total_too_large", {F::TotalTooLarge}, Sup::NotNumeric, kReceivedTooLarge, Box::Received},
    {"supplier_numbers_before_limits", {F::NegativeCost, F::LettersInOrdered}, Sup::NotNumeric, noNumber(purchase::kBoxOrdered),
     Box::Ordered},
    {"supplier_unknown_item", {F::UnknownItem}, Sup::UnknownItem, kMsgUnknownItem},
    {"supplier_limits_before_item", {F::UnknownItem, F::NegativeCost}, Sup::NotNumeric, kBaseNegative, Box::Base},
    {"supplier_order_gone", {F::DocumentGone}, Sup::DocumentGone, documents::kMsgDocumentGone},
    {"supplier_no_vat_check", {F::ZeroVat}, Sup::Written},

    // Counter-invoices with price lists: the same, but the received
    // quantity typed, the prices blank as 0 and the ordered quantity 0
    // taken; the counter-invoice's lock when writing.
    {"counter_written", {}, Cin::Written},
    {"counter_blank_received", {F::BlankQuantity}, Cin::NotNumeric, noNumber(purchase::kBoxReceived), Box::Received},
    {"counter_digits_in_received", {F::DigitsInQuantity}, Cin::NotNumeric, tooLarge(purchase::kBoxReceived),
     Box::Received},
    {"counter_zero_ordered", {F::ZeroOrdered}, Cin::Written},
    {"counter_letters_in_ordered", {F::LettersInOrdered}, Cin::NotNumeric, noNumber(purchase::kBoxOrdered), Box::Ordered},
    {"counter_negative_cost", {F::NegativeCost}, Cin::NotNumeric, kBaseNegative, Box::Base},
    {"counter_total_too_large", {F::TotalTooLarge}, Cin::NotNumeric, kReceivedTooLarge, Box::Received},
    {"counter_unknown_item", {F::UnknownItem}, Cin::UnknownItem, kMsgUnknownItem},
    {"counter_locked", {F::Closed}, Cin::Locked, purchase::kMsgCounterInvoiceLocked},
    {"counter_numbers_before_lock", {F::Closed, F::LettersInQuantity}, Cin::NotNumeric, noNumber(purchase::kBoxReceived),
     Box::Received},
    {"counter_gone", {F::DocumentGone}, Cin::NoDocument, documents::kMsgDocumentGone},

    // The received-line editors: every box blank (0) or a number, an item
    // line's ordered quantity, the counter-invoice's VAT code, the limits
    // and the total, the item; the counter-invoice's lock first, the
    // order's and the note's when writing.
    {"received_order_written", {}, rOrd(Rcv::Written)},
    {"received_order_letters_in_received", {F::LettersInQuantity}, rOrd(Rcv::NotNumeric), noNumber(purchase::kBoxReceived),
     Box::Received},
    {"received_order_digits_in_received", {F::DigitsInQuantity}, rOrd(Rcv::NotNumeric),
     tooLarge(purchase::kBoxReceived), Box::Received},
    {"received_order_blank_ordered", {F::BlankOrdered}, rOrd(Rcv::ZeroOrdered), documents::kMsgOrderedZero,
     Box::Ordered},
    {"received_order_numbers_before_ordered", {F::BlankOrdered, F::LettersInCost}, rOrd(Rcv::NotNumeric),
     noNumber(purchase::kBoxBaseCost), Box::Base},
    {"received_order_fulfilled", {F::Closed}, rOrd(Rcv::Locked), purchase::kMsgOrderFulfilledLocked},
    {"received_order_zero_vat", {F::ZeroVat}, rOrd(Rcv::Written)},
    {"received_note_written", {}, rNote(Rcv::Written)},
    {"received_note_blank_received", {F::BlankQuantity}, rNote(Rcv::Written)},
    {"received_note_digits_in_received", {F::DigitsInQuantity}, rNote(Rcv::NotNumeric),
     tooLarge(purchase::kBoxReceived), Box::Received},
    {"received_note_zero_ordered", {F::ZeroOrdered}, rNote(Rcv::ZeroOrdered), documents::kMsgOrderedZero,
     Box::Ordered},
    {"received_note_negative_cost", {F::NegativeCost}, rNote(Rcv::NotNumeric), kBaseNegative, Box::Base},
    {"received_note_discount_above_100", {F::DiscountAbove100}, rNote(Rcv::NotNumeric), kDiscountAbove,
     Box::Discount1},
    {"received_note_total_too_large", {F::TotalTooLarge}, rNote(Rcv::NotNumeric), kReceivedTooLarge,
     Box::Received},
    {"received_note_unknown_item", {F::UnknownItem}, rNote(Rcv::UnknownItem), kMsgUnknownItem,
     Box::Item},
    {"received_note_invoiced", {F::Closed}, rNote(Rcv::Locked), purchase::kMsgSupplierNoteInvoiced},
    {"received_note_item_before_lock", {F::Closed, F::UnknownItem}, rNote(Rcv::UnknownItem),
     kMsgUnknownItem, Box::Item},
    {"received_counter_written", {}, rCin(Rcv::Written)},
    {"received_counter_digits_in_received", {F::DigitsInQuantity}, rCin(Rcv::NotNumeric),
     tooLarge(purchase::kBoxReceived), Box::Received},
    {"received_counter_zero_vat", {F::ZeroVat}, rCin(Rcv::WrongVat), purchase::kMsgVatCodeWrong},
    {"received_counter_vat_without_number", {F::VatWithoutNumber}, rCin(Rcv::WrongVat), purchase::kMsgVatCodeWrong},
    {"received_counter_ordered_before_vat", {F::ZeroVat, F::BlankOrdered}, rCin(Rcv::ZeroOrdered),
     documents::kMsgOrderedZero, Box::Ordered},
    {"received_counter_vat_before_limits", {F::NegativeCost, F::ZeroVat}, rCin(Rcv::WrongVat),
     purchase::kMsgVatCodeWrong},
    {"received_counter_locked", {F::Closed}, rCin(Rcv::Locked), purchase::kMsgCounterInvoiceLineLocked},
    {"received_counter_lock_first", {F::Closed, F::LettersInQuantity}, rCin(Rcv::Locked),
     purchase::kMsgCounterInvoiceLineLocked},
    {"received_counter_unknown_item", {F::UnknownItem}, rCin(Rcv::UnknownItem), kMsgUnknownItem,
     Box::Item},
};

void PrintTo(const LineCheckCase& c, std::ostream* os) { *os << c.name; }

// Seven codes of `aliquote` beside the line's own: the line's code is the
// eighth of its document.
const char* const kOtherCodes[] = {"05", "06", "07", "08", "09", "10", "22"};
const char* const kOtherInventoryCodes[] = {"04", "05", "06", "07", "08", "09", "10"};

class LineCheckTable : public test::KindLinesFixture, public ::testing::WithParamInterface<LineCheckCase> {
 protected:
  void SetUp() override {
    KindLinesFixture::SetUp();
    for (const char* code : {"05", "06", "07", "08", "09"})
      addRow("aliquote", {{"codali", code}, {"perce", QString::fromLatin1(code).toDouble()}, {"dscaliquo", "IVA"}});
    ASSERT_TRUE(data.exec("INSERT OR IGNORE INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'IV', 2012, 11)"));
  }

  bool has(Fault f) const {
    for (Fault g : GetParam().faults)
      if (g == f) return true;
    return false;
  }

  // The faults every kind types the same way into its entry's boxes.
  template <typename Entry>
  void typeFaults(Entry& e, QString& quantity, QString& price, QString* discount, QString* discount2 = nullptr) const {
    if (has(F::BlankQuantity)) quantity = QString();
    if (has(F::LettersInQuantity)) quantity = QStringLiteral("abc");
    if (has(F::ZeroQuantity)) quantity = QStringLiteral("0");
    if (has(F::NegativeQuantity)) quantity = QStringLiteral("-2");
    if (has(F::LettersInPrice)) price = QStringLiteral("x");
    if (has(F::LongPrice)) price = QStringLiteral("1,23456");
    if (has(F::NegativePrice)) price = QStringLiteral("-1");
    if (has(F::ZeroPrice)) price = QStringLiteral("0");
    if (discount && has(F::LettersInDiscount)) *discount = QStringLiteral("y");
    if (discount && has(F::DiscountAbove100)) *discount = QStringLiteral("150");
    if (discount2 && has(F::LettersInDiscount2)) *discount2 = QStringLiteral("z");
    if (has(F::BlankVat)) e.vat = QString();
    if (has(F::VatExtra)) e.vat = QStringLiteral("04x");
    if (has(F::UnknownVat)) e.vat = QStringLiteral("99");
    if (has(F::VatWithoutNumber)) e.vat = QStringLiteral("ES");
    if (has(F::UnknownItem)) {
      e.item = QStringLiteral("ZZZ");
      e.ean = QString();
    }
    if (has(F::UnknownBarcode)) e.ean = QStringLiteral("8999999999999");
    if (has(F::BarcodeOfOtherItem)) e.ean = QStringLiteral("8000000000031");
  }
  QString dateFault(const QString& date) const {
    if (has(F::NoDate)) return QStringLiteral("31/02/2012");
    if (has(F::DateOfAnotherYear)) return date.left(6) + QStringLiteral("2011");
    return date;
  }
  int32_t partyFault(int32_t party) const {
    if (has(F::NoParty)) return 0;
    if (has(F::PartyMissing)) return 99;
    return party;
  }
  // Writes `write(code)` for each code before the line under test, as
  // lines of the same document that must be written.
  template <typename Write>
  void storeOtherCodes(const char* const (&codes)[7], Write write) {
    if (!has(F::EighthVat)) return;
    for (const char* code : codes) ASSERT_TRUE(write(QString::fromLatin1(code))) << code;
  }

  InvoiceLineOutcome run(InvoiceLineOutcome) {
    sales::InvoiceLineRequest r = line(11, "A", "2", "1,50");
    // Once a line made the invoice, the entry holds it under its number.
    storeOtherCodes(kOtherCodes, [&](const QString& code) {
      sales::InvoiceLineRequest other = r;
      other.entry.vat = code;
      const bool ok = write(other).written();
      r.header.heldNumber = 11;
      return ok;
    });
    if (has(F::Closed) || has(F::OtherItemTakenBack)) {
      written(r);
      r.header.heldNumber = 11;
      if (has(F::Closed)) EXPECT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
      r.takenBack = 1;
      if (has(F::OtherItemTakenBack)) r.entry.item = QStringLiteral("C");
    }
    typeFaults(r.entry, r.entry.quantity, r.entry.price, &r.entry.discount, &r.entry.discount2);
    if (has(F::BadState)) r.entry.state = QStringLiteral("X");
    r.dateText = dateFault(r.dateText);
    r.header.customer = partyFault(r.header.customer);
    return write(r).outcome;
  }

  CreditNoteLineOutcome run(CreditNoteLineOutcome) {
    sales::CreditNoteLineRequest r = creditNoteLine(QStringLiteral("2"), QStringLiteral("1,50"));
    storeOtherCodes(kOtherCodes, [&](const QString& code) {
      sales::CreditNoteLineRequest other = r;
      other.entry.vat = code;
      const bool ok = sales::writeCreditNoteLine(data, other).written();
      r.header.heldNumber = 11;
      return ok;
    });
    QString discount;
    typeFaults(r.entry, r.entry.quantity, r.entry.price, &discount);
    if (!discount.isEmpty()) r.customerDiscount = discount.toInt();
    r.header.dateText = dateFault(r.header.dateText);
    r.header.customer = partyFault(r.header.customer);
    return sales::writeCreditNoteLine(data, r).outcome;
  }

  OrderLineOutcome run(OrderLineOutcome) {
    sales::OrderLineRequest r = orderLine(QStringLiteral("2"), QStringLiteral("1,50"));
    if (has(F::Closed)) {
      // The order holds a line and was invoiced since.
      const sales::OrderLineResult first = sales::writeOrderLine(data, r);
      EXPECT_TRUE(first.written());
      EXPECT_TRUE(data.exec("UPDATE testa SET flagfa = 'F'"));
      r.header.key.number = r.header.heldNumber = first.number;
    }
    typeFaults(r.entry, r.entry.quantity, r.entry.price, &r.entry.discount, &r.entry.discount2);
    if (has(F::BadState)) r.entry.state = QStringLiteral("X");
    if (has(F::NoDescription)) r.entry.description = QStringLiteral("     X");
    r.suspended = has(F::Suspended);
    r.dateText = dateFault(r.dateText);
    r.customer = partyFault(r.customer);
    return sales::writeOrderLine(data, r).outcome;
  }

  NoteLineOutcome run(NoteLineOutcome) {
    sales::NoteLineRequest r = noteLineRequest(21, "A", "", "2", "1,50");
    typeFaults(r.entry, r.entry.quantity, r.entry.price, &r.entry.discount);
    if (has(F::Closed)) r.header.state = QStringLiteral("F");
    if (has(F::BadState)) r.entry.state = QStringLiteral("X");
    if (has(F::ZeroNumber)) r.header.key.number = 0;
    r.dateText = dateFault(r.dateText);
    r.customer = partyFault(r.customer);
    return sales::writeNoteLine(data, r).outcome;
  }

  ReturnLineOutcome run(ReturnLineOutcome) {
    purchase::ReturnLineRequest r = returnLine();
    storeOtherCodes(kOtherCodes, [&](const QString& code) {
      purchase::ReturnLineRequest other = r;
      other.entry.vat = code;
      const purchase::ReturnLineResult result = purchase::writeReturnLine(data, other);
      r.header.heldNumber = result.number;
      return result.written();
    });
    typeFaults(r.entry, r.entry.quantity, r.entry.price, &r.entry.discount);
    r.header.dateText = dateFault(r.header.dateText);
    r.header.supplier = partyFault(r.header.supplier);
    return purchase::writeReturnLine(data, r).outcome;
  }

  // The boxes of a purchase line the faults change.
  struct PurchaseBoxes {
    QString& item;
    QString& received;
    purchase::SupplierLineBoxes& boxes;
  };
  void typePurchaseFaults(const PurchaseBoxes& p, int32_t number, bool counterInvoice) {
    purchaseKind_ = true;
    if (has(F::BlankQuantity)) p.received = QString();
    if (has(F::LettersInQuantity)) p.received = QStringLiteral("abc");
    if (has(F::DigitsInQuantity)) p.received = QStringLiteral("99999999999999");
    if (has(F::LettersInPrice)) p.boxes.price = QStringLiteral("x");
    if (has(F::LettersInOrdered)) p.boxes.ordered = QStringLiteral("q");
    if (has(F::BlankOrdered)) p.boxes.ordered = QString();
    if (has(F::ZeroOrdered)) p.boxes.ordered = QStringLiteral("0");
    if (has(F::LettersInCost)) p.boxes.base = QStringLiteral("c");
    if (has(F::NegativeCost)) p.boxes.base = QStringLiteral("-1");
    if (has(F::DiscountAbove100)) p.boxes.discount1 = QStringLiteral("150");
    if (has(F::TotalTooLarge)) {
      p.received = QStringLiteral("999.999.999");
      p.boxes.finished = QStringLiteral("999.999");
    }
    if (has(F::ZeroVat)) p.boxes.vat = QStringLiteral("0");
    if (has(F::VatWithoutNumber)) p.boxes.vat = QStringLiteral("ES");
    if (has(F::UnknownItem)) p.item = QStringLiteral("ZZZ");
    const char* header = counterInvoice ? "testaof" : "testao";
    if (has(F::DocumentGone))
      EXPECT_TRUE(data.exec(QStringLiteral("DELETE FROM %1 WHERE numero = ?").arg(QLatin1String(header)), {number}));
  }
  // The kind's way of refusing: the counter-invoice's accounting lock,
  // the order's fulfilment, its note taken into a counter-invoice.
  void closeDocument(bool counterInvoice, const char* orderField, const char* orderState) {
    if (!has(F::Closed)) return;
    if (counterInvoice) EXPECT_TRUE(data.exec("UPDATE testaof SET fl1ts = 'T' WHERE numero = 43"));
    else
      EXPECT_TRUE(data.exec(QStringLiteral("UPDATE testao SET %1 = '%2' WHERE numero = 42")
                                .arg(QLatin1String(orderField), QLatin1String(orderState))));
  }
  int purchaseLines() {
    return data.scalar("SELECT COUNT(*) FROM ordini").toInt() + data.scalar("SELECT COUNT(*) FROM ordinif").toInt();
  }

  SupplierLineOutcome run(SupplierLineOutcome) {
    purchase::SupplierLineRequest r = supplierLine();
    typePurchaseFaults({r.item, r.received, r.boxes}, 42, false);
    const purchase::SupplierLineResult result = purchase::writeSupplierLine(data, r);
    words_ = purchase::supplierLineMessage(result);
    box_ = result.box;
    return result.outcome;
  }

  CounterLineOutcome run(CounterLineOutcome) {
    purchase::SupplierLineRequest r = supplierLine(true);
    typePurchaseFaults({r.item, r.received, r.boxes}, 43, true);
    closeDocument(true, nullptr, nullptr);
    const purchase::CounterLineResult result = purchase::writeCounterInvoiceLine(data, r);
    words_ = purchase::counterLineMessage(result);
    box_ = result.box;
    return result.outcome;
  }

  template <ReceivedDocument D>
  Received<D> run(Received<D>) {
    purchase::ReceivedLineEntry e = receivedLine(D);
    const bool counterInvoice = D == ReceivedDocument::CounterInvoice;
    typePurchaseFaults({e.item, e.received, e.boxes}, counterInvoice ? 43 : 42, counterInvoice);
    if (D == ReceivedDocument::Order) closeDocument(false, "fl1ts", "E");
    else closeDocument(counterInvoice, "fl2ts", "F");
    const purchase::ReceivedEntryResult result = purchase::writeReceivedEntry(data, e);
    if (result.outcome != ReceivedEntryOutcome::Written) words_ = purchase::receivedEntryMessage(result, D);
    box_ = result.box;
    return {result.outcome};
  }

  bool purchaseKind_ = false;
  QString words_;
  purchase::LineField box_ = purchase::LineField::None;

  InventoryLineOutcome run(InventoryLineOutcome) {
    stock::InventoryLineRequest r = inventoryLine();
    storeOtherCodes(kOtherInventoryCodes, [&](const QString& code) {
      stock::InventoryLineRequest other = r;
      other.entry.vat = code;
      const bool ok = stock::writeInventoryLine(data, other).outcome == InventoryLineOutcome::Written;
      r.header.heldNumber = 12;
      return ok;
    });
    typeFaults(r.entry, r.entry.quantity, r.entry.cost, nullptr);
    r.dateText = dateFault(r.dateText);
    return stock::writeInventoryLine(data, r).outcome;
  }
};

TEST_P(LineCheckTable, EachKindRefusesItsFirstFaultInItsOwnOrder) {
  // Compared as numbers: the outcome enums have no printed names.
  std::visit([this](auto expected) { EXPECT_EQ(numberOf(run(expected)), numberOf(expected)); },
             GetParam().expected);
  if (!purchaseKind_) return;
  EXPECT_EQ(words_, GetParam().words);
  EXPECT_EQ(int(box_), int(GetParam().box));
  if (GetParam().words.isEmpty()) EXPECT_EQ(purchaseLines(), 1) << "the line is written";
  else EXPECT_EQ(purchaseLines(), 0) << "a refused line stores nothing";
}

INSTANTIATE_TEST_SUITE_P(KindsByRefusals, LineCheckTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace line_check_test
}  // namespace orva
