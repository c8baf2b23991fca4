#pragma once

#include <QString>

#include "documents/NumberingMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// The customer-order forms' own sentences; those other sales forms say too
// (bad date, unknown VAT code, missing customer or carrier) are in
// SalesMessages.h.

// Header.
inline const QString kMsgOrderSuspended = QStringLiteral("ATTENZIONE !!!! Cliente momentaneamente sospeso .......");
using documents::kMsgOrderNumberExists;

// Lines.
inline const QString kMsgOrderNoDescription = QStringLiteral("ATTENZIONE !!!! Articolo inesistente .......");
inline const QString kMsgOrderBadState =
    QStringLiteral("ATTENZIONE !!!! Immettere solo V=Vendita, O=Omaggio, S=Sconto merci ...");
inline const QString kMsgOrderBadNumbers = QStringLiteral("Sono stati immessi dati numerici non validi !!!");
inline const QString kMsgOrderNoteNeedsNoItem =
    QStringLiteral("ATTENZIONE !!!! Per inserire una Nota il codice articolo deve essere blank !!!");
// An order handed on: its lines stay as its note or invoice took them.
inline const QString kMsgOrderInvoicedUnchanged =
    QStringLiteral("ATTENZIONE !!!! Ordine non modificabile perchè fatturato ...");
inline const QString kMsgOrderNoteMadeUnchanged =
    QStringLiteral("ATTENZIONE !!!! Ordine non modificabile perchè bollettato ...");

// Hand-offs.
inline const QString kMsgOrderCustomerTakesInvoice =
    QStringLiteral("ATTENZIONE !!!! Il Cliente va consegnato con Fattura Immediata !!!");
inline const QString kMsgOrderServiceNotEnabled =
    QStringLiteral("ATTENZIONE !!!! Azienda non abilitata a questo tipo di servizio...");
inline const QString kMsgOrderNotSavedYet =
    QStringLiteral("ATTENZIONE !!!! L'ordine non è ancora stato registrato: inserire prima il cliente ...");

// The print run and its split of perishable goods.
inline const QString kAskOrderSplit = QStringLiteral(
    "ATTENZIONE !!! L'ordine contiene merce deperibile con un pagamento oltre i 30 giorni. Spostare la merce "
    "deperibile in un nuovo ordine con pagamento a 30 giorni ?");
inline const QString kTitleOrderPrint = QStringLiteral("Stampa Ordine");
inline const QString kMsgOrderNoThirtyDayTerm = QStringLiteral(
    "ATTENZIONE !!!! Manca un pagamento ad una rata a 30 giorni dello stesso tipo: la merce deperibile non è "
    "stata spostata ...");

// Deletion.
inline const QString kMsgRangeFirstZero = QStringLiteral("Il numero iniziale ordini non può essere zero !!!");
inline const QString kMsgRangeLastZero = QStringLiteral("Il numero finale ordini non può essere zero !!!");
inline const QString kMsgRangeReversed =
    QStringLiteral("Il numero iniziale non può essere maggiore del numero finale !!!");
inline const QString kMsgRangeDone = QStringLiteral("Operazione eseguita con successo");
inline const QString kMsgRangeNothing = QStringLiteral("Nessun ordine da cancellare nei numeri indicati");
inline const QString kMsgRangeFailed =
    QStringLiteral("ATTENZIONE !!!! Cancellazione non eseguita: archivio non aggiornabile. Nessun ordine è stato cancellato ...");

// The order list.

}  // namespace orva::sales
