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

// The kind of a line (`tipmov`).
namespace line_kind {
inline const QString kItem = QStringLiteral("AR");  // an item line: goods, stock, last price
inline const QString kText = QStringLiteral("NO");  // a text line: a description and an amount
}  // namespace line_kind

// A delivery note can be changed only while it is still to invoice.
inline bool isEditableNote(const QString& flagfa) { return flagfa.trimmed() == state::kToInvoice; }

// The block/unblock switch of a delivery note: "B" becomes "C", "C"
// becomes "B", any other state stays. An invoiced note ("F") is refused
// (none): setting it back to "B" would have it invoiced a second time.
std::optional<QString> toggledBlock(const QString& flagfa);

}  // namespace orva::documents
