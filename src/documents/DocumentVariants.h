#pragma once

#include "documents/DocumentTables.h"
#include "documents/LineTotal.h"
#include "documents/VatBreakdown.h"

namespace orva::documents {

// How the lines of a document kind move stock.
enum class StockRule {
  None,      // the document moves no stock (orders, quotes)
  SaleOut,   // goods leave by the sale movement, when the type's stock switch is "SI"
  ReturnIn,  // goods come back at their average cost, whatever the switch (credit notes)
  // goods go back to the supplier off the item and its barcode at the line's
  // average cost, only when the barcode is found, whatever the switch
  // (PickedStock.h returnOffItemAndBarcode)
  ReturnOut,
  PurchaseIn,  // goods received come in by the receipt movement, at the line's cost, when the type's
               // stock switch is "SI" (StockMoves.h receiveStock)
};

// Where the documents differ in the rules they share: each kind of document
// names its variant of every shared computation here, so the differences
// between two documents can be read side by side. The line writer
// (LineWriter.h) and the VAT summary take them as they are.
struct DocumentVariants {
  // Where the kind keeps its headers and lines; none for kinds the line
  // writer does not write.
  const DocumentTables* tables = nullptr;
  LineTotalRule itemLine = kRoundedLine;    // amount of an item line
  LineTotalRule textLine = kUnroundedLine;  // amount of a text line
  // The second discount (`sconto2`) comes off the line amount.
  bool secondDiscountInTotal = true;
  // A last price dated after the document is kept rather than overwritten.
  bool keepNewerLastPrice = false;
  StockRule stock = StockRule::None;
  // The document's VAT summary; none for documents that carry no VAT.
  const VatSummaryRule* vat = nullptr;
};

// The VAT summary of invoices: rates from `aliquote`; the slot takes the
// line totals (both discounts off), free goods come off the sold goods of
// their own code; each slot taxed on its net amount and rounded to cents,
// halves away from zero; stamp duty and transport expenses in the totals.
inline constexpr VatSummaryRule kInvoiceVat{.rate = VatRateSource::RateTable,
                                            .leftOutFromRate = 0,
                                            .zeroLinesCount = false,
                                            .freeGoods = true,
                                            .amount = VatLineAmount::LineTotalWithDiscounts,
                                            .tax = VatSlotTax::OnNetSlot,
                                            .rounding = VatRounding::SlotsAwayFromZero,
                                            .stampDuty = true,
                                            .expenses = true};
// The VAT summary of the invoices deferred invoicing writes from delivery
// notes: rates from `aliquote`; a slot takes the line totals as the notes
// priced them (lines at zero and text lines add nothing), free goods come
// off the sold goods of their own code and keep the tax of their lines;
// each sale slot taxed on its net amount at four decimals, only the total
// taxable and tax rounded to cents (halves to even); the customer's stamp
// duty in the total without VAT of its own (`imsbol` 0); transport
// expenses in the totals as on every invoice.
inline constexpr VatSummaryRule kDeferredInvoiceVat{.rate = VatRateSource::RateTable,
                                                    .leftOutFromRate = 0,
                                                    .zeroLinesCount = false,
                                                    .freeGoods = true,
                                                    .amount = VatLineAmount::LineTotal,
                                                    .tax = VatSlotTax::OnNetSlot,
                                                    .rounding = VatRounding::TotalsHalfEven,
                                                    .stampDuty = true,
                                                    .expenses = true,
                                                    .stampDutyTaxed = false};
// The VAT summary of credit notes: the rate is the numeric value of the
// code, codes of 50 or more are left out, every line (text lines at zero
// too) counts as sold goods at its line total; each slot is taxed and
// rounded as an invoice's is (its tax on its taxable, both to cents, halves
// away from zero), so a credit note of an invoice's lines cancels its VAT
// slot by slot, and the slots stored are the cents the totals add; no free
// goods, stamp duty or expenses.
inline constexpr VatSummaryRule kCreditNoteVat{.rate = VatRateSource::CodeValue,
                                               .leftOutFromRate = 50,
                                               .zeroLinesCount = true,
                                               .freeGoods = false,
                                               .amount = VatLineAmount::LineTotal,
                                               .tax = kInvoiceVat.tax,
                                               .rounding = kInvoiceVat.rounding,
                                               .stampDuty = false,
                                               .expenses = false};

// The VAT summary of customer orders: rates from `aliquote`; a line adds
// its line total to the slot of its code; free goods fill their own slots
// without coming off the sold goods, goods discounts and zero lines add
// nothing; each slot taxed on its amount at four decimals, its tax then
// rounded to cents as an invoice rounds a slot's tax (halves away from
// zero), as the invoice made from the order taxes it, so the order, its
// invoice and an invoice typed with the same lines carry the same VAT slot
// by slot; the taxable kept at four decimals, as the note made from the
// order sums its lines, and rounded only in the totals; no stamp duty or
// expenses.
inline constexpr VatSummaryRule kCustomerOrderVat{.rate = VatRateSource::RateTable,
                                                  .leftOutFromRate = 0,
                                                  .zeroLinesCount = false,
                                                  .freeGoods = true,
                                                  .amount = VatLineAmount::LineTotal,
                                                  .tax = VatSlotTax::OnNetSlot,
                                                  .rounding = VatRounding::SlotTaxAwayFromZero,
                                                  .stampDuty = false,
                                                  .expenses = false,
                                                  .freeGoodsOffSale = false};

// The VAT summary of an invoice made from a customer order: rates from
// `aliquote`; a slot takes its lines' totals, free goods come off the sold
// goods of their own code, each slot taxed on its net amount at four
// decimals and its tax rounded to cents as a typed invoice's is (halves
// away from zero), so the same lines carry the same VAT whichever way the
// invoice was made; the taxable kept at four decimals and rounded only in
// the totals (halves to even), as the order shows it; stamp duty and
// transport expenses in the totals.
inline constexpr VatSummaryRule kOrderInvoiceVat{.rate = VatRateSource::RateTable,
                                                 .leftOutFromRate = 0,
                                                 .zeroLinesCount = false,
                                                 .freeGoods = true,
                                                 .amount = VatLineAmount::LineTotal,
                                                 .tax = VatSlotTax::OnNetSlot,
                                                 .rounding = VatRounding::SlotTaxAwayFromZero,
                                                 .stampDuty = true,
                                                 .expenses = true};
// The VAT summary of an invoice made from a counter sale: rates from
// `aliquote`; a line adds its net total to the slot of its code, free goods
// fill their own slots without coming off the sold goods; a slot's tax is
// what its lines charged at the counter, VAT included, beyond their net
// totals, so the rows add to what the customer paid; the totals rounded to
// cents (halves to even). Stamp duty and expenses stay out of the summary
// and the totals: the header keeps them as typed, and the run that makes
// the invoice then charges what the sale took.
inline constexpr VatSummaryRule kCounterSaleInvoiceVat{.rate = VatRateSource::RateTable,
                                                       .leftOutFromRate = 0,
                                                       .zeroLinesCount = false,
                                                       .freeGoods = true,
                                                       .amount = VatLineAmount::LineTotal,
                                                       .tax = VatSlotTax::RestOfGross,
                                                       .rounding = VatRounding::TotalsHalfEven,
                                                       .stampDuty = false,
                                                       .expenses = false,
                                                       .freeGoodsOffSale = false};

// The VAT of a delivery note as its valued A4 sheet prints it (the note
// stores no summary): rates from `aliquote`; a line adds its line total and
// its own tax at four decimals to the slot of its code, lines at zero add
// nothing; the state read by its first character ("V" sold, "O" free
// goods, anything else, a blank state too, nothing); free goods fill their
// own slots without coming off the sold goods, their tax charged, their
// taxable not; each sale slot's taxable and tax rounded to cents (halves to
// even) before they are summed, the free-goods slots kept at four
// decimals, the total taxable and tax rounded to cents (halves to even);
// the note's expenses (`spese`) and their VAT (`imspes`) in the totals; no
// stamp duty.
inline constexpr VatSummaryRule kDeliveryNoteSheetVat{.rate = VatRateSource::RateTable,
                                                      .leftOutFromRate = 0,
                                                      .zeroLinesCount = false,
                                                      .freeGoods = true,
                                                      .amount = VatLineAmount::LineTotal,
                                                      .tax = VatSlotTax::SumOfLines,
                                                      .rounding = VatRounding::SaleSlotsHalfEven,
                                                      .stampDuty = false,
                                                      .expenses = true,
                                                      .freeGoodsOffSale = false,
                                                      .state = VatLineState::FirstCharacter};
// The VAT of a delivery note as its continuous forms print it: the lines
// as on the valued sheet, but every slot kept at four decimals and only the
// total taxable and tax rounded to cents (halves to even); no expenses and
// no stamp duty.
inline constexpr VatSummaryRule kDeliveryNoteContinuousVat{.rate = VatRateSource::RateTable,
                                                           .leftOutFromRate = 0,
                                                           .zeroLinesCount = false,
                                                           .freeGoods = true,
                                                           .amount = VatLineAmount::LineTotal,
                                                           .tax = VatSlotTax::SumOfLines,
                                                           .rounding = VatRounding::TotalsHalfEven,
                                                           .stampDuty = false,
                                                           .expenses = false,
                                                           .freeGoodsOffSale = false,
                                                           .state = VatLineState::FirstCharacter};

// Delivery notes typed in the entry form: quantity x price rounded to
// cents (halves to even), less the discount's amount rounded to cents
// (halves to even), so every line ends on a cent; text lines as typed. The
// note stores no VAT summary (its prints total it by the two rules above).
inline constexpr DocumentVariants kDeliveryNoteVariants{.tables = &kDeliveryNotes,
                                                        .itemLine = kRoundedDiscountLine,
                                                        .textLine = kUnroundedLine,
                                                        .keepNewerLastPrice = true,
                                                        .stock = StockRule::SaleOut};
// Customer orders: quantity x price rounded to cents (halves to even), then
// both discounts at full precision, the second off what the first left, as
// an invoice line takes them: the order, the note and the invoice made from
// it show the amount their discounts make. Orders record no last price and
// move no stock.
inline constexpr DocumentVariants kCustomerOrderVariants{.tables = &kCustomerOrders,
                                                         .itemLine = kRoundedLine,
                                                         .textLine = kUnroundedLine,
                                                         .secondDiscountInTotal = true,
                                                         .keepNewerLastPrice = false,
                                                         .stock = StockRule::None,
                                                         .vat = &kCustomerOrderVat};
// Invoices typed in the entry form: quantity x price rounded to cents
// (halves to even), both discounts at full precision.
inline constexpr DocumentVariants kInvoiceVariants{.tables = &kInvoices,
                                                   .itemLine = kRoundedLine,
                                                   .textLine = kUnroundedLine,
                                                   .keepNewerLastPrice = true,
                                                   .stock = StockRule::SaleOut,
                                                   .vat = &kInvoiceVat};
// Credit notes: quantity x price less the customer's discount, nothing
// rounded; the goods come back into stock.
inline constexpr DocumentVariants kCreditNoteVariants{.tables = &kInvoices,
                                                      .itemLine = kUnroundedLine,
                                                      .textLine = kUnroundedLine,
                                                      .keepNewerLastPrice = false,
                                                      .stock = StockRule::ReturnIn,
                                                      .vat = &kCreditNoteVat};

}  // namespace orva::documents

namespace orva::documents {

// The invoices of the delivery routes, one per stop: every line a sale at
// the route's price, quantity x price rounded to cents (halves to even);
// each line's tax summed into the slot of its code (rates from
// `aliquote`), slots kept at four decimals, only the total taxable and tax
// rounded to cents (halves to even); stamp duty and transport expenses in
// the totals.
inline constexpr VatSummaryRule kRouteInvoiceVat{.rate = VatRateSource::RateTable,
                                                 .leftOutFromRate = 0,
                                                 .zeroLinesCount = true,
                                                 .freeGoods = false,
                                                 .amount = VatLineAmount::LineTotal,
                                                 .tax = VatSlotTax::SumOfLines,
                                                 .rounding = VatRounding::TotalsHalfEven,
                                                 .stampDuty = true,
                                                 .expenses = true};
inline constexpr DocumentVariants kRouteInvoiceVariants{.tables = &kInvoices,
                                                        .itemLine = kRoundedLine,
                                                        .textLine = kUnroundedLine,
                                                        .keepNewerLastPrice = true,
                                                        .stock = StockRule::SaleOut,
                                                        .vat = &kRouteInvoiceVat};
// The delivery notes of the delivery routes: the same line amounts, no VAT
// summary on the note.
inline constexpr DocumentVariants kRouteNoteVariants{.tables = &kDeliveryNotes,
                                                     .itemLine = kRoundedLine,
                                                     .textLine = kUnroundedLine,
                                                     .keepNewerLastPrice = true,
                                                     .stock = StockRule::SaleOut};

}  // namespace orva::documents

namespace orva::documents {

// The invoice made from one monthly delivery sheet: one sale line per
// product column, quantity x price rounded to cents (halves to even); each
// line's tax summed into the slot of its code (rates from `aliquote`),
// slots kept at four decimals, only the total taxable and tax rounded to
// cents (halves to even); stamp duty (without VAT) and transport expenses
// in the totals. The rule of the route invoices, named for this document.
inline constexpr VatSummaryRule kSheetInvoiceVat = kRouteInvoiceVat;
inline constexpr DocumentVariants kSheetInvoiceVariants{.tables = &kInvoices,
                                                        .itemLine = kRoundedLine,
                                                        .textLine = kUnroundedLine,
                                                        .keepNewerLastPrice = true,
                                                        .stock = StockRule::SaleOut,
                                                        .vat = &kSheetInvoiceVat};

}  // namespace orva::documents

namespace orva::documents {

// The invoices made from a customer order: the lines keep the amounts and
// both discounts the order priced them at (the order's rule); the goods
// leave by the sale movement and the order's prices become the customer's
// last prices, overwriting whatever is recorded.
inline constexpr DocumentVariants kOrderInvoiceVariants{.tables = &kInvoices,
                                                        .itemLine = kCustomerOrderVariants.itemLine,
                                                        .textLine = kCustomerOrderVariants.textLine,
                                                        .secondDiscountInTotal =
                                                            kCustomerOrderVariants.secondDiscountInTotal,
                                                        .keepNewerLastPrice = false,
                                                        .stock = StockRule::SaleOut,
                                                        .vat = &kOrderInvoiceVat};
// The delivery notes made from a customer order: the same lines, amounts,
// discounts and last prices; no VAT summary on the note.
inline constexpr DocumentVariants kOrderNoteVariants{.tables = &kDeliveryNotes,
                                                     .itemLine = kCustomerOrderVariants.itemLine,
                                                     .textLine = kCustomerOrderVariants.textLine,
                                                     .secondDiscountInTotal =
                                                         kCustomerOrderVariants.secondDiscountInTotal,
                                                     .keepNewerLastPrice = false,
                                                     .stock = StockRule::SaleOut};
// The invoice made from a counter sale: the sale's price has its discount
// in it already and the invoice shows it net of VAT, so every line, text
// lines too, is quantity x net price rounded to cents (halves to even);
// the net prices overwrite the customer's last prices.
inline constexpr DocumentVariants kCounterSaleInvoiceVariants{.tables = &kInvoices,
                                                              .itemLine = kRoundedLine,
                                                              .textLine = kRoundedLine,
                                                              .secondDiscountInTotal = false,
                                                              .keepNewerLastPrice = false,
                                                              .stock = StockRule::SaleOut,
                                                              .vat = &kCounterSaleInvoiceVat};
// Counter sales, the day's and the closed ones: a scanned line is one piece
// at its price rounded to cents less the customer's discount at four
// decimals; a line whose quantity changes is its quantity x its discounted
// price (`przsco`, which carries the discount) rounded to cents (halves to
// even). The second discount never enters. The counter records no last
// price; every line sells out of stock, whatever the types' switches say.
inline constexpr DocumentVariants kDayCounterSaleVariants{.tables = &kDayCounterSales,
                                                          .itemLine = kRoundedLine,
                                                          .textLine = kUnroundedLine,
                                                          .secondDiscountInTotal = false,
                                                          .keepNewerLastPrice = false,
                                                          .stock = StockRule::SaleOut};
inline constexpr DocumentVariants kClosedCounterSaleVariants{.tables = &kClosedCounterSales,
                                                             .itemLine = kRoundedLine,
                                                             .textLine = kUnroundedLine,
                                                             .secondDiscountInTotal = false,
                                                             .keepNewerLastPrice = false,
                                                             .stock = StockRule::SaleOut};
// A counter line repriced by its own or the overall discount: quantity x
// the discounted price, kept at four decimals (an ending price may carry
// them).
inline constexpr LineTotalRule kCounterRepricedLine = kUnroundedLine;
// A line of the counter sales' list by line, as its totals count it: the
// price or the discounted price times the quantity, to cents.
inline constexpr LineTotalRule kCounterListedLine = kRoundedLine;

// The VAT summary of a return to a supplier: the rate is the code's own
// value, codes of 50 or more take a slot without tax; a sale line adds its
// amount to the slot of its code, a free-goods line ("O") only its amount
// to its own slot without tax and without coming off the goods, a
// goods-discount line ("S") and lines at zero nothing; the state read by
// its first character; each slot taxed on its amount and rounded to cents
// as an invoice's is (halves away from zero), so a return of an invoice's
// lines carries its VAT; no free-goods slots stored, no stamp duty or
// expenses.
inline constexpr VatSummaryRule kSupplierReturnVat{.rate = VatRateSource::CodeValue,
                                                   .leftOutFromRate = 0,
                                                   .zeroLinesCount = false,
                                                   .freeGoods = true,
                                                   .amount = VatLineAmount::LineTotal,
                                                   .tax = kInvoiceVat.tax,
                                                   .rounding = kInvoiceVat.rounding,
                                                   .stampDuty = false,
                                                   .expenses = false,
                                                   .freeGoodsOffSale = false,
                                                   .storedFreeGoodsSlots = 0,
                                                   .state = VatLineState::FirstCharacter,
                                                   .untaxedFromRate = 50,
                                                   .stampDutyTaxed = false,
                                                   .headerDiscounts = false,
                                                   .freeGoodsTaxed = false};
// Returns to suppliers typed in the return form: quantity x price less the
// discount, nothing rounded, text lines alike; no last price; the goods
// leave the item and its barcode at the line's average cost.
inline constexpr DocumentVariants kSupplierReturnVariants{.tables = &kSupplierReturns,
                                                          .itemLine = kUnroundedLine,
                                                          .textLine = kUnroundedLine,
                                                          .secondDiscountInTotal = false,
                                                          .keepNewerLastPrice = false,
                                                          .stock = StockRule::ReturnOut,
                                                          .vat = &kSupplierReturnVat};
}  // namespace orva::documents

namespace orva::documents {

// What a supplier order shows under its lines: a line adds its final cost x
// ordered quantity (at four decimals) to the slot of its code and its own
// tax; the rate is the code's own value, codes of 50 or more bear no tax;
// every line is goods (the goods-discount text changes nothing here); only
// the totals rounded to cents (halves to even); no stamp duty or expenses.
inline constexpr VatSummaryRule kSupplierOrderVat{.rate = VatRateSource::CodeValue,
                                                  .leftOutFromRate = 0,
                                                  .zeroLinesCount = false,
                                                  .freeGoods = false,
                                                  .amount = VatLineAmount::LineTotal,
                                                  .tax = VatSlotTax::SumOfLines,
                                                  .rounding = VatRounding::TotalsHalfEven,
                                                  .stampDuty = false,
                                                  .expenses = false,
                                                  .freeGoodsOffSale = false,
                                                  .untaxedFromRate = 50};
// Supplier orders, and the delivery notes recorded on them: a line's amount
// is its final cost x the quantity received, rounded to cents (halves to
// even), text lines alike; no last price. Goods come in by the receipt
// once the order is fulfilled (the type it then has moves stock), and a
// line changed or deleted afterwards moves the difference.
inline constexpr DocumentVariants kSupplierOrderVariants{.tables = &kSupplierOrders,
                                                         .itemLine = kRoundedLine,
                                                         .textLine = kRoundedLine,
                                                         .secondDiscountInTotal = false,
                                                         .keepNewerLastPrice = false,
                                                         .stock = StockRule::PurchaseIn,
                                                         .vat = &kSupplierOrderVat};

// What a counter-invoice made from a supplier order totals: a line with a
// quantity received adds its amount to the slot of its code, "OM" lines
// to the free-goods slots without tax, "SM" lines only their quantity;
// the rate is the code's own value, codes of 50 or more bear no tax; each
// sale slot loses the header's two discounts in turn before its tax; the
// expenses join the slot of the company's transport code afterwards, at
// its rate in the table ("20" when the charges name no code); slots kept at
// four decimals, the totals to cents (halves to even); the rounding amount
// added to the total alone. No free-goods slots are stored.
inline constexpr VatSummaryRule kCounterInvoiceFromOrderVat{.rate = VatRateSource::CodeValue,
                                                            .leftOutFromRate = 0,
                                                            .zeroLinesCount = false,
                                                            .freeGoods = true,
                                                            .amount = VatLineAmount::LineTotal,
                                                            .tax = VatSlotTax::OnNetSlot,
                                                            .rounding = VatRounding::TotalsHalfEven,
                                                            .stampDuty = false,
                                                            .expenses = true,
                                                            .freeGoodsOffSale = false,
                                                            .storedFreeGoodsSlots = 0,
                                                            .state = VatLineState::Trimmed,
                                                            .untaxedFromRate = 50,
                                                            .stampDutyTaxed = false,
                                                            .headerDiscounts = true,
                                                            .freeGoodsTaxed = false,
                                                            .expensesSlotCode = "20",
                                                            .roundingAmount = true};
// What a supplier order made from a customer order totals, from the
// customer order's lines and their own amounts: the rule of the
// counter-invoice made from an order (sale slots less the header's two
// discounts, then taxed at the code's own value; expenses under the
// company's transport code; "OM" free goods, "SM" quantity only; the
// rounding on the total).
inline constexpr VatSummaryRule kCustomerOrderSupplyVat = kCounterInvoiceFromOrderVat;
// What the confirmation of a counter-invoice totals from its stored lines:
// a line with an amount adds it to the slot of its code, "OM" lines to the
// free-goods slots without tax, "SM" lines only their quantity; the rate is
// the code's own value, codes of 50 or more bear no tax; the transport
// expenses join the slot of the company's transport code first (taken even
// at zero), then each sale slot loses the header's two discounts in turn;
// a slot's taxable kept at four decimals, its tax rounded to cents (halves
// to even), the totals to cents; the rounding amount added to the total.
// No free-goods slots are stored. Not the rule of a counter-invoice made
// from an order, whose expenses escape the discounts.
inline constexpr VatSummaryRule kCounterInvoiceVat{.rate = VatRateSource::CodeValue,
                                                   .leftOutFromRate = 0,
                                                   .zeroLinesCount = false,
                                                   .freeGoods = true,
                                                   .amount = VatLineAmount::LineTotal,
                                                   .tax = VatSlotTax::OnNetSlot,
                                                   .rounding = VatRounding::SlotTaxHalfEven,
                                                   .stampDuty = false,
                                                   .expenses = true,
                                                   .freeGoodsOffSale = false,
                                                   .storedFreeGoodsSlots = 0,
                                                   .state = VatLineState::Trimmed,
                                                   .untaxedFromRate = 50,
                                                   .stampDutyTaxed = false,
                                                   .headerDiscounts = true,
                                                   .freeGoodsTaxed = false,
                                                   .expensesSlotCode = nullptr,
                                                   .roundingAmount = true,
                                                   .expensesBeforeDiscounts = true};
// Counter-invoices: their lines are copies of the order's, amounts as the
// order priced them; the goods each brings in are received once, by the
// run that writes it.
inline constexpr DocumentVariants kCounterInvoiceVariants{.tables = &kCounterInvoices,
                                                          .itemLine = kRoundedLine,
                                                          .textLine = kRoundedLine,
                                                          .secondDiscountInTotal = false,
                                                          .keepNewerLastPrice = false,
                                                          .stock = StockRule::PurchaseIn,
                                                          .vat = &kCounterInvoiceFromOrderVat};

// The invoices deferred invoicing writes from delivery notes: each line
// keeps the amount its note priced (summed lines the sum of their amounts),
// so no line rule applies; the notes moved the goods and recorded the last
// prices when they were written, so the invoice does neither.
inline constexpr DocumentVariants kDeferredInvoiceVariants{.tables = &kInvoices,
                                                           .keepNewerLastPrice = false,
                                                           .stock = StockRule::None,
                                                           .vat = &kDeferredInvoiceVat};
// The monthly delivery sheets: a line per day holding the quantities
// delivered, priced only when the sheet is invoiced; the sheet moves no
// stock, and the prices typed on it replace the customer's last prices
// whatever their date.
inline constexpr DocumentVariants kDeliverySheetVariants{.tables = &kDeliverySheets,
                                                         .keepNewerLastPrice = false,
                                                         .stock = StockRule::None};

}  // namespace orva::documents

namespace orva::documents {

// The value of a single-item inventory: a line's amount is the quantity x
// cost it was stored with, nothing rounded; the rate is the code's own
// value, codes of 50 or more take a slot without tax; each line's tax kept
// to four decimals, only the totals rounded to cents (halves to even);
// lines at zero take no slot; no stamp duty or expenses.
inline constexpr VatSummaryRule kSingleInventoryVat{.rate = VatRateSource::CodeValue,
                                                    .leftOutFromRate = 0,
                                                    .zeroLinesCount = false,
                                                    .freeGoods = false,
                                                    .amount = VatLineAmount::LineTotal,
                                                    .tax = VatSlotTax::SumOfLines,
                                                    .rounding = VatRounding::TotalsHalfEven,
                                                    .stampDuty = false,
                                                    .expenses = false,
                                                    .freeGoodsOffSale = false,
                                                    .untaxedFromRate = 50};
// The value of a whole inventory: each line quantity x cost rounded to
// cents (halves to even); the rate from `aliquote` (a code not there is
// named to the user, never counted silently); otherwise as above.
inline constexpr VatSummaryRule kWholeInventoryVat{.rate = VatRateSource::RateTable,
                                                   .leftOutFromRate = 0,
                                                   .zeroLinesCount = false,
                                                   .freeGoods = false,
                                                   .amount = VatLineAmount::LineTotal,
                                                   .tax = VatSlotTax::SumOfLines,
                                                   .rounding = VatRounding::TotalsHalfEven,
                                                   .stampDuty = false,
                                                   .expenses = false,
                                                   .freeGoodsOffSale = false};
// Inventories move no stock while they are entered: their confirmation
// registers them (stock/InventoryStock.h) through InventoryCountWriter
// (InventoryCount.h).
inline constexpr DocumentVariants kSingleInventoryVariants{.tables = &kInventories,
                                                           .itemLine = kUnroundedLine,
                                                           .textLine = kUnroundedLine,
                                                           .secondDiscountInTotal = false,
                                                           .keepNewerLastPrice = false,
                                                           .stock = StockRule::None,
                                                           .vat = &kSingleInventoryVat};
inline constexpr DocumentVariants kWholeInventoryVariants{.tables = &kInventories,
                                                          .itemLine = kRoundedLine,
                                                          .textLine = kRoundedLine,
                                                          .secondDiscountInTotal = false,
                                                          .keepNewerLastPrice = false,
                                                          .stock = StockRule::None,
                                                          .vat = &kWholeInventoryVat};

// Figures that are summed exactly and rounded only where they are shown
// (exactLineTotal, exactVatTotals), never stored:
// - the goods of a route under its grid: quantity x price, at the rate
//   `aliquote` gives the item's VAT code (none when it is not there);
inline constexpr LineTotalRule kRouteGoodsLine = kUnroundedLine;
inline constexpr VatSummaryRule kRouteGoodsVat{.rate = VatRateSource::RateTable,
                                               .freeGoods = false,
                                               .stampDuty = false,
                                               .expenses = false};
// - a supplier order's totals in its prints: the cost as the layout values
//   it x the ordered or delivered quantity, at the rate the VAT code begins
//   with ("22" 22%, "ES" none).
inline constexpr LineTotalRule kSupplierOrderPrintLine = kUnroundedLine;
inline constexpr VatSummaryRule kSupplierOrderPrintVat{.rate = VatRateSource::CodeValue,
                                                       .freeGoods = false,
                                                       .stampDuty = false,
                                                       .expenses = false};

}  // namespace orva::documents
