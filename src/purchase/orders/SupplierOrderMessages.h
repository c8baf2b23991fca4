#pragma once

#include <QString>

#include "app/SharedMessages.h"
#include "documents/Numbering.h"

namespace orva::purchase {

// The supplier-order forms' own sentences; those the customer orders say
// too are in app/SharedMessages.h.

// The order entry.
inline const QString kMsgSupplierSuspended =
    QStringLiteral(" Il Fornitore selezionato è SOSPESO. Selezionare altro Fornitore.");
inline const QString kMsgNothingDelivered = QStringLiteral("ATTENZIONE !!! Le quantità consegnate sono nulle ...");
inline const QString kMsgOrderWithoutItems =
    QStringLiteral("ATTENZIONE !!! Devi cancellare l'oridine. E' stato creato senza Articoli ...");
inline const QString kMsgChooseSupplier = QStringLiteral("ATTENZIONE !!!! Selezionare il Fornitore  ...");
inline const QString kMsgSupplierCodeZero = QStringLiteral("ATTENZIONE !!!! Il codice Fornitore è nullo ...");
inline const QString kMsgOrderFulfilled =
    QStringLiteral("ATTENZIONE !!!! L' Ordine non può essere cancellato perchè evaso  ...");
inline const QString kAskCreateLots =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler creare i lotti secondo il criterio Numero ordine + Nr. riga ?");
inline const QString kTitleCreateLots = QStringLiteral("Creazione Lotti");
inline const QString kMsgLotsCreated = QStringLiteral(" I Lotti sono stati creati");

// The line editor.
inline const QString kAskDeleteOrderLine =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Articolo ?");
inline const QString kTitleDeleteOrderLine = QStringLiteral("Cancellazione Riga Ordine");
inline const QString kMsgNotInSupplierList =
    QStringLiteral("ATTENZIONE !!!! Articolo non presente su listino fornitore ...");
inline const QString kMsgOrderLocked = QStringLiteral("ATTENZIONE !!!! Il Documento non può essere modificato ...");

// The supplier order made from a customer order (its refusals shared with
// the receipts are in purchase/counterinvoices/ReceiptMessages.h).
inline const QString kMsgSupplyOutOfRange =
    QStringLiteral("ATTENZIONE !!! Gli importi dell'ordine superano i limiti consentiti. Ordine non creato.");
inline const QString kMsgNoSupplierChosen = QStringLiteral("ATTENZIONE !!! Non è stato selezionato il fornitore !!!");
inline const QString kMsgSupplyTotalZero = QStringLiteral("ATTENZIONE !!! Totale importo =0 !!!");
inline const QString kMsgSupplierWithoutList =
    QStringLiteral("ATTENZIONE !!! Il fornitore non ha assegnato nessun listino");
inline const QString kMsgSupplyMade = QStringLiteral("  Ordine Fornitore creato con successo ");

}  // namespace orva::purchase
