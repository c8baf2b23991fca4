#pragma once

#include <QString>

#include "app/SharedMessages.h"
#include "documents/Numbering.h"

namespace orva::purchase {

// The supplier-order forms' own sentences; those the customer orders say
// too are in app/SharedMessages.h.

// The purchase line editors' caption, naming the document they write
// into (`what`: "Ordine", "Bolla", "Controfattura") by its number and year.
inline QString lineEditorCaption(const QString& what, int32_t number, int year) {
  return documentCaption(QStringLiteral("Inserimento Articolo"), what, number, year);
}

// How the question on leaving the program names a supplier order
// (heldDocumentName): "Ordine Fornitore 8/2012", or the kind alone for a new one.
inline const QString kHeldSupplierOrder = QStringLiteral("Ordine Fornitore");

// The order entry.
inline const QString kMsgSupplierSuspended =
    QStringLiteral(" Il Fornitore selezionato è SOSPESO. Selezionare altro Fornitore.");
inline const QString kMsgNothingDelivered = QStringLiteral("ATTENZIONE !!! Le quantità consegnate sono nulle ...");
inline const QString kMsgOrderWithoutItems =
    QStringLiteral("ATTENZIONE !!! Devi cancellare l'oridine. E' stato creato senza Articoli ...");
inline const QString kMsgChooseSupplier = QStringLiteral("ATTENZIONE !!!! Selezionare il Fornitore  ...");
// A supplier code typed that no supplier has, as the sales documents refuse
// an unknown customer.
inline const QString kMsgSupplierUnknown =
    QStringLiteral("ATTENZIONE !!!! Codice Fornitore non esistente in Archivio ...");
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
// The order's received-line editor (`Ord01`) on an item its supplier's list lacks.
inline const QString kMsgNotInOrderSupplierList =
    QStringLiteral("ATTENZIONE !!!! Articolo inesistente nel listino fornitori ...");
inline const QString kMsgOrderLocked = QStringLiteral("ATTENZIONE !!!! Il Documento non può essere modificato ...");
// %1 the box, by its caption below.
inline const QString kMsgCostNegative =
    QStringLiteral("ATTENZIONE !!!! Campo %1: il costo non può essere negativo ...");
// The purchase line editors' boxes the sentences name.
inline const QString kBoxBaseCost = QStringLiteral("Costo Base");
inline const QString kBoxDiscount1 = QStringLiteral("1° Sc.");
inline const QString kBoxDiscount2 = QStringLiteral("2° Sc.");
inline const QString kBoxDiscount3 = QStringLiteral("3° Sc.");
inline const QString kBoxGoodsDiscount = QStringLiteral("Sc. M.");
inline const QString kBoxLevy = QStringLiteral("Conai");
inline const QString kBoxFinishedCost = QStringLiteral("Costo Finito");
inline const QString kBoxOrdered = QStringLiteral("Q.Ordinata");
inline const QString kBoxReceived = QStringLiteral("Q.Consegnata");
inline const QString kBoxMarkup = QStringLiteral("% Ricarica");
inline const QString kBoxSalePrice = QStringLiteral("P.Vendita");
inline const QString kBoxPriceWithVat = QStringLiteral("P.V. + Iva");

// The supplier order made from a customer order (its refusals shared with
// the receipts are in purchase/counterinvoices/ReceiptMessages.h).
inline const QString kMsgSupplyOutOfRange =
    QStringLiteral("ATTENZIONE !!! Gli importi dell'ordine superano i limiti consentiti. Ordine non creato.");
inline const QString kMsgNoSupplierChosen = QStringLiteral("ATTENZIONE !!! Non è stato selezionato il fornitore !!!");
inline const QString kMsgSupplyTotalZero = QStringLiteral("ATTENZIONE !!! Totale importo =0 !!!");
inline const QString kMsgSupplierWithoutList =
    QStringLiteral("ATTENZIONE !!! Il fornitore non ha assegnato nessun listino");
inline const QString kMsgSupplyMade = QStringLiteral("  Ordine Fornitore creato con successo ");

// The copy of the order into the second firm's archive: %1 its path.
inline const QString kMsgCopyNoArchive =
    QStringLiteral("ATTENZIONE !!! Archivio %1 non disponibile. L'ordine non è stato copiato.");
// %2 the table it lacks.
inline const QString kMsgCopyMissingTable =
    QStringLiteral("ATTENZIONE !!! Nell'archivio %1 manca la tabella %2. L'ordine non è stato copiato.");
// %2 the number, %3 the year.
inline const QString kMsgCopyNumberUsed = QStringLiteral(
    "ATTENZIONE !!! Nell'archivio %1 esiste già l'ordine numero %2 del %3. L'ordine non è stato copiato.");
inline const QString kMsgCopyRefused =
    QStringLiteral("ATTENZIONE !!! L'archivio %1 non ha accettato l'ordine. L'ordine non è stato copiato.");
inline const QString kMsgCopyNotNoted =
    QStringLiteral("ATTENZIONE !!! La copia dell'ordine non è stata annotata sull'ordine.");
inline const QString kMsgCopyNoOrder =
    QStringLiteral("ATTENZIONE !!! L'ordine fornitore da copiare non esiste più: nessuna copia è stata eseguita.");
// Said after each of the refusals above.
inline const QString kMsgCopyStillOwed = QStringLiteral(
    " La copia resta da eseguire: aprire di nuovo la creazione dall'ordine cliente e premere \"Crea Ordine\".");
// %1 the archive, %2 the copy's number, %3 its year.
inline const QString kMsgCopyMade =
    QStringLiteral("  Copia dell'ordine eseguita nell'archivio %1: ordine numero %2 del %3.");

}  // namespace orva::purchase
