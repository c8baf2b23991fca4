#pragma once

#include <QString>
#include "documents/AmountMessages.h"
#include "documents/DocumentMessages.h"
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
using documents::kMsgNoCustomer;
inline const QString kMsgCarrierMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Agente/Trasportatore non esiste in archivio ...");
inline const QString kMsgSiteMissing = QStringLiteral("ATTENZIONE !!!! Codice Sede non esistente in Archivio ...");

// Lines.
inline const QString kMsgNotInList = QStringLiteral("ATTENZIONE !!!! Articolo non presente in Listino ...");
using documents::kMsgZeroQuantity;
using documents::kMsgUnknownVat;
using documents::kMsgAmountOutOfRange;
using documents::kMsgBarcodeOfOtherItem;
using documents::kMsgLineChangedMeanwhile;
using documents::kMsgSaleAlreadyRegistered;
// A line state that is none of the three, on an invoice or a delivery note.
inline const QString kMsgBadState =
    QStringLiteral("ATTENZIONE !!!! Immettere solo V=Vendita,O=Omaggi,S=Sconto merci ...");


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

// A customer typed or deleted since the form read it: every sales document
// refuses it, at the confirmation and at the save.
inline const QString kMsgCustomerMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esistente in Archivio ...");

}  // namespace orva::sales
