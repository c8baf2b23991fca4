#pragma once

#include <QString>

namespace orva::documents {

// The sentences the entry forms of several kinds of document say alike
// (sales documents, supplier returns, inventories ...), each under one name.
// A kind's own sentences stay in its own messages header, which names these
// where it says them too.

// Parties.
inline const QString kMsgNoCustomer = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");

// Lines.
inline const QString kMsgZeroQuantity = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString kMsgOrderedZero = QStringLiteral("ATTENZIONE !!!! La Quantità ordinata è zero ...");
inline const QString kMsgUnknownVat = QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
inline const QString kMsgBarcodeOfOtherItem =
    QStringLiteral("ATTENZIONE !!!! Il Codice Ean inserito appartiene ad un altro articolo ...");
inline const QString kMsgTooManyLines =
    QStringLiteral("ATTENZIONE !!!! Il documento ha raggiunto il numero massimo di righe ...");
// A line taken back that another user changed before it was saved again:
// nothing is written over it and the form shows it as it now is.
inline const QString kMsgLineChangedMeanwhile = QStringLiteral(
    "ATTENZIONE !!!! La riga è stata modificata da un altro utente: la modifica non è stata registrata. "
    "La riga è mostrata com'è ora ...");

// A document the window shows that another user deleted meanwhile: the
// write is refused, nothing is stored, and the window lets go of it.
inline const QString kMsgDocumentGone = QStringLiteral(
    "ATTENZIONE !!!! Il documento è stato eliminato nel frattempo da un altro utente: "
    "la modifica non è stata registrata ...");

// A sale (a counter sale, a credit note paid back, a return) registered a
// second time.
inline const QString kMsgSaleAlreadyRegistered = QStringLiteral("ATTENZIONE !!!! La vendita è stata già registrata ...");

// Deleting a document kept in the invoice tables (invoices, credit notes,
// returns, inventories).
inline const QString kAskDeleteInvoice =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Fattura ?");
inline const QString kTitleDeleteInvoice = QStringLiteral("Cancellazione Fattura");

// A pick names no document that exists (every list that opens one).
inline const QString kMsgPickedDocumentMissing =
    QStringLiteral("ATTENZIONE !!!! Il documento non esiste in archivio ...");

// The print of a new document that has no line yet.
inline const QString kMsgDocumentNothingToPrint =
    QStringLiteral("ATTENZIONE !!!! Il documento non ha righe: non c'è niente da stampare ...");

}  // namespace orva::documents
