#pragma once

#include <QString>
#include <optional>

namespace orva::documents {

// The invoicing state of a document (`flagfa`).
namespace state {
inline const QString kToInvoice = QStringLiteral("B");  // delivery note: still to invoice, editable;
                                                        // order: handed on to a delivery note
inline const QString kBlocked = QStringLiteral("C");    // delivery note: left out of deferred invoicing
inline const QString kInvoiced = QStringLiteral("F");   // invoiced
inline const QString kInProgress = QStringLiteral("L"); // order or delivery sheet not handed on yet
}  // namespace state

// Whether an invoice has gone to accounting (`fl1ts`); a delivery note made
// by a route run carries a blank.
namespace invoice_lock {
inline const QString kLocked = QStringLiteral("T");    // sent to accounting: no longer changed
inline const QString kUnlocked = QStringLiteral("F");
inline const QString kNone = QStringLiteral(" ");
}  // namespace invoice_lock

// What an invoice's or credit note's `trxbloc` marks beside its lock.
namespace invoice_mark {
// Annulled: its stock given back, its lines and totals kept as they were.
// It counts in no statistic, export or list total.
inline const QString kAnnulled = QStringLiteral("A");
inline const QString kImported = QStringLiteral("S");  // written by the handheld import
}  // namespace invoice_mark

// The condition that an invoice or credit note counts, over its header's
// columns named with `head` before them ("h.", or empty for the table
// itself); its one "?" takes invoice_mark::kAnnulled. Every reader that
// counts, totals or exports invoices puts it beside its own conditions.
QString countedInvoiceCondition(const QString& head = {});

// The kind of a line (`tipmov`).
namespace line_kind {
inline const QString kItem = QStringLiteral("AR");  // an item line: goods, stock, last price
inline const QString kText = QStringLiteral("NO");  // a text line: a description and an amount
}  // namespace line_kind

// The state of a sale or return line (`bflag1`): what the VAT summary files
// it as.
namespace line_state {
inline const QString kSale = QStringLiteral("V");           // goods sold
inline const QString kFreeGoods = QStringLiteral("O");      // free goods ("omaggio")
inline const QString kGoodsDiscount = QStringLiteral("S");  // goods given as a discount ("sconto merce")
}  // namespace line_state

// Is `state` one of a line's states, exactly as it stands?
inline bool isLineState(const QString& state) {
  return state == line_state::kSale || state == line_state::kFreeGoods || state == line_state::kGoodsDiscount;
}

// The states of an inventory: a line (`bflag1`) is entered until the
// confirmation registers it into stock; the header (`regis`) is marked
// registered with its lines.
namespace inventory {
inline const QString kLineEntered = QStringLiteral("V");
inline const QString kLineRegistered = QStringLiteral("E");
inline const QString kRegistered = QStringLiteral("R");
}  // namespace inventory

// The three states of a supplier order (`testao`), which also carries the
// supplier's delivery note once it is recorded on the order.
namespace supplier_order {
// `fl1ts`, fulfilment: open (a blank, an empty text or Null) until its goods
// are received by its delivery note or a counter-invoice made from it.
inline const QString kOpen = QStringLiteral(" ");
inline const QString kFulfilled = QStringLiteral("E");   // "EVASO": its goods are in stock
inline const QString kControlled = QStringLiteral("C");  // "CONTROLLATO": checked by hand
// `fl2ts`, delivery.
inline const QString kOrdered = QStringLiteral("O");       // no delivery note recorded
inline const QString kNoteRecorded = QStringLiteral("B");  // the supplier's delivery note recorded on it
inline const QString kNoteInvoiced = QStringLiteral("F");  // that note taken into a counter-invoice
// `fl3ts`, invoicing.
inline const QString kNotInvoiced = QStringLiteral("N");
inline const QString kInvoiced = QStringLiteral("F");
}  // namespace supplier_order

// The states of a counter-invoice (`testaof`): `fl1ts` empty until it is
// confirmed, then "E" until it goes to accounting (invoice_lock::kLocked);
// `fl2ts` "F" once confirmed.
namespace counter_invoice {
inline const QString kConfirmed = QStringLiteral("E");
inline const QString kConfirmedDelivery = QStringLiteral("F");
}  // namespace counter_invoice

// Has the supplier order of this `fl1ts` received its goods? Only then has
// it moved stock.
inline bool isFulfilledOrder(const QString& fl1ts) { return fl1ts.trimmed() == supplier_order::kFulfilled; }
// May the lines of the supplier order of this `fl2ts` still change? Not
// once its delivery note is in a counter-invoice.
inline bool isLockedOrder(const QString& fl2ts) { return fl2ts.trimmed() == supplier_order::kNoteInvoiced; }

// A delivery note can be changed only while it is still to invoice.
inline bool isEditableNote(const QString& flagfa) { return flagfa.trimmed() == state::kToInvoice; }

// The block/unblock switch of a delivery note: "B" becomes "C", "C"
// becomes "B", any other state stays. An invoiced note ("F") is refused
// (none): setting it back to "B" would have it invoiced a second time.
std::optional<QString> toggledBlock(const QString& flagfa);

}  // namespace orva::documents
