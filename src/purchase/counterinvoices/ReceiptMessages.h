#pragma once

#include <QString>

#include "app/SharedMessages.h"

namespace orva::purchase {

// The sentences of the receipts on supplier orders: the delivery note
// recorded on an order, the counter-invoice made from it and the supplier
// delivery-note form.

// How the question on leaving the program names a supplier delivery note's
// window that holds an edit: the note on the order it is recorded on, under
// whose number its lines are kept ("Bolla Fornitore  Ordine 71/2012").
inline QString supplierNoteHeldName(int32_t number, int year) {
  return documentCaption(QStringLiteral("Bolla Fornitore"), QStringLiteral("Ordine"), number, year);
}

inline const QString kMsgNoteDateWrong = QStringLiteral("La data Bolla inserita non è corretta !!!");
inline const QString kMsgReceiptNumberMissing =
    QStringLiteral("ATTENZIONE !!! Il numero documento non è stato inserito ...");
inline const QString kMsgReceiptDateMissing = QStringLiteral("ATTENZIONE !!! La data documento non è stata inserita ...");
inline const QString kMsgOrderAlreadyFulfilled = QStringLiteral("ATTENZIONE !!! L'ordine è già  evaso ...");
// Said after it when the order's goods came with its delivery note.
inline const QString kMsgOrderNoteToCounterInvoice =
    QStringLiteral("La merce è stata registrata con la Bolla: la sua controfattura si crea da "
                   "Acquisti › ControFatture Fornitori, con \"Importo Bolle\".");
inline const QString kMsgReceiptOrderMissing =
    QStringLiteral("ATTENZIONE !!!! Il numero Ordine inserito è già stato creato. Riprovare ...");
inline const QString kMsgCounterInvoiceMade = QStringLiteral("  Controffatura Fornitore creata con successo ");
inline const QString kMsgCounterInvoiceNoType =
    QStringLiteral("ATTENZIONE !!!! Manca il tipo documento FATTACQIMM o la sua numerazione: controfattura non creata ...");
inline const QString kMsgCounterInvoiceNumberUsed =
    QStringLiteral("ATTENZIONE !!!! Il numero Controfattura inserito è già stato creato. Riprovare ...");
inline const QString kMsgCounterInvoiceNumberZero =
    QStringLiteral("ATTENZIONE !!!! Numero o anno della controfattura non validi ...");
// %1 the order's line (0: the transport expenses), %2 the VAT code.
inline const QString kMsgCounterInvoiceUnknownVat =
    QStringLiteral("ATTENZIONE !!!! Riga %1: il codice Iva '%2' non esiste nella tabella aliquote. Controfattura non creata ...");
inline const QString kMsgCounterInvoiceTooManyVat =
    QStringLiteral("ATTENZIONE !!!! Riga %1: il codice Iva '%2' supera i sette codici Iva del documento. Controfattura non creata ...");
inline const QString kMsgCounterInvoiceOutOfRange =
    QStringLiteral("ATTENZIONE !!!! I totali della controfattura superano l'importo massimo. Controfattura non creata ...");
inline const QString kMsgReceiptWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Registrazione non eseguita: i dati sono rimasti come erano ...");

// The supplier delivery-note form.
inline const QString kMsgSupplierNoteInvoiced =
    QStringLiteral("ATTENZIONE !!!! La Bolla è stata fatturata e non può essere modificata ...");

// The line editors of the receipts.
inline const QString kMsgVatCodeWrong = QStringLiteral("ATTENZIONE !!!! Aliquota Iva errata ...");
inline const QString kMsgOrderFulfilledLocked =
    QStringLiteral("ATTENZIONE !!!! L' ordine è stato evaso e non può essere modificato ...");
inline const QString kMsgCounterInvoiceLineLocked =
    QStringLiteral("ATTENZIONE !!!  Controffatura Fornitore non modificabile. Già confermata ");

}  // namespace orva::purchase
