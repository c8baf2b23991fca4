#pragma once

#include <QString>
#include "documents/NumberingMessages.h"
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

// The sentences several sales document forms and their logic say alike,
// each under one name. A form's own sentences stay in its own header
// (NoteMessages.h, InvoiceMessages.h, OrderMessages.h ...), which includes
// this one.

// Boxes and numbers.
using documents::kMsgYearZero;

// Parties.
inline const QString kMsgNoCustomer = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");
inline const QString kMsgNoCustomerChosen = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato alcun Cliente ...");
inline const QString kMsgCarrierMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Agente/Trasportatore non esiste in archivio ...");

// Lines.
inline const QString kMsgNotInList = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino ...");
inline const QString kMsgZeroQuantity = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString kMsgUnknownVat = QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
// A line whose amount, or a document whose totals with the line, would be
// too large to hold: nothing is stored.
inline const QString kMsgAmountOutOfRange = QStringLiteral(
    "ATTENZIONE !!!! Importo troppo elevato: la riga o il totale del documento supera il massimo consentito. "
    "La riga non è stata registrata ...");
inline const QString kMsgBarcodeOfOtherItem =
    QStringLiteral("ATTENZIONE !!!! Il Codice Ean inserito appartiene ad un altro articolo ...");

// A sale (a counter sale, a credit note paid back) registered a second time.
inline const QString kMsgSaleAlreadyRegistered = QStringLiteral("ATTENZIONE !!!! La vendita è stata già registrata ...");


// Invoices, made one by one or in runs.
inline const QString kMsgInvoiceNumberTaken =
    QStringLiteral("ATTENZIONE !!!! Il numero Fattura inserito è già stato creato. Riprovare  ...");
inline const QString kMsgInvoiceWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Fattura non registrata: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
inline const QString kMsgInvoiceNoCustomer = QStringLiteral("Il Cliente non può essere nullo  !!!");
inline const QString kMsgInvoiceItemVatUnknown =
    QStringLiteral("ATTENZIONE !!!! Il Codice Iva %1 dell'articolo %2 non esiste in tabella ...");

// Orders.
inline const QString kMsgCustomerTakesNote = QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Bolla !!!");

// Runs over many documents.
inline const QString kMsgNoCarrierChosen =
    QStringLiteral("Attenzione !!!, Devi prima selezionare un Trasportatore ...");
inline const QString kLabelFilePrepared = QStringLiteral(" Il file è stato preparato");

// A customer typed or deleted since the form read it: every sales document
// refuses it, at the confirmation and at the save.
inline const QString kMsgCustomerMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esistente in Archivio ...");

// A line taken back that another user changed before it was saved again:
// nothing is written over it and the form shows it as it now is.
inline const QString kMsgLineChangedMeanwhile = QStringLiteral(
    "ATTENZIONE !!!! La riga è stata modificata da un altro utente: la modifica non è stata registrata. "
    "La riga è mostrata com'è ora ...");

}  // namespace orva::sales
