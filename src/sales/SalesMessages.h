#pragma once

#include <QString>

namespace orva::sales {

// The sentences several sales document forms and their logic say alike,
// each under one name. A form's own sentences stay in its own header
// (NoteMessages.h, InvoiceMessages.h, OrderMessages.h ...), which includes
// this one.

// Boxes and numbers.
inline const QString kMsgBadDate = QStringLiteral("La data inserita non è corretta !!!");
inline const QString kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");
inline const QString kMsgYearZero = QStringLiteral("ATTENZIONE !!!! Anno contabile è zero ...");

// Parties.
inline const QString kMsgNoCustomer = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");
inline const QString kMsgNoCustomerChosen = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato alcun Cliente ...");
inline const QString kMsgCarrierMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Agente/Trasportatore non esiste in archivio ...");

// Lines.
inline const QString kMsgItemUnknown = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");
inline const QString kMsgNotInList = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino ...");
inline const QString kMsgItemsDiffer = QStringLiteral(
    "ATTENZIONE !!!! Codici articoli diversi. Devi prima cancellare il vecchio articolo e inserire il nuovo ...");
inline const QString kMsgZeroQuantity = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString kMsgUnknownVat = QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
inline const QString kMsgBarcodeOfOtherItem =
    QStringLiteral("ATTENZIONE !!!! Il Codice Ean inserito appartiene ad un altro articolo ...");

// A sale (a counter sale, a credit note paid back) registered a second time.
inline const QString kMsgSaleAlreadyRegistered = QStringLiteral("ATTENZIONE !!!! La vendita è stata già registrata ...");

// The lists, when a pick finds no document in its row (a plain box).
inline const QString kMsgNoInvoiceChosen = QStringLiteral("Attenzione!    Devi prima selezionere una Fattura");
inline const QString kMsgNoOrderChosen = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

}  // namespace orva::sales
