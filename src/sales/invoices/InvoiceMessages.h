#pragma once

#include <QString>

namespace orva::sales {

// The invoice entry form's own sentences.
inline const QString kMsgInvoiceZeroNumber = QStringLiteral("ATTENZIONE !!!! Numero Fattura     è zero ...");
inline const QString kMsgInvoiceZeroYear = QStringLiteral("ATTENZIONE !!!! Anno contabile è zero ...");
inline const QString kMsgInvoiceNumberUsed =
    QStringLiteral("Operazione interrotta !!! :--> Numero di fattura gia utilizzato.");
inline const QString kAskInvoiceEarlierDate = QStringLiteral(
    "ATTENZIONE !!! La Data inserita è antecedente alla data dell'ultima fattura emessa. Vuoi proseguire ?  ");
inline const QString kMsgInvoiceLocked =
    QStringLiteral("ATTENZIONE !!!! Fattura non modificabile già trasmessa in Contabilità ...");
inline const QString kMsgInvoiceAnnulled =
    QStringLiteral("ATTENZIONE !!!! Fattura annullata: non può essere modificata ...");
inline const QString kMsgInvoiceWriteFailed = QStringLiteral(
    "ATTENZIONE !!!! Fattura non registrata: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
inline const QString kMsgInvoiceNumberTooLarge =
    QStringLiteral("ATTENZIONE !!!! Numero Fattura non valido ...");
inline const QString kMsgCustomerMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esistente in Archivio ...");
inline const QString kMsgSiteMissing = QStringLiteral("ATTENZIONE !!!! Codice Sede non esistente in Archivio ...");
inline const QString kMsgCarrierMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Agente/Trasportatore non esiste in archivio ...");
inline const QString kMsgCustomerSuspended =
    QStringLiteral(" Il cliente selezionato è SOSPESO. Selezionare altro cliente.");
inline const QString kMsgSupplierSuspended =
    QStringLiteral(" Il Fornitore selezionato è SOSPESO. Selezionare altro cliente.");

// Line entry.
inline const QString kMsgNotNumeric = QStringLiteral("Il campo non contiene dati numerici validi !!!");
inline const QString kMsgItemsDiffer = QStringLiteral(
    "ATTENZIONE !!!! Codici articoli diversi. Devi prima cancellare il vecchio articolo e inserire il nuovo ...");
inline const QString kMsgItemUnknown = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");
inline const QString kMsgItemNotInList = QStringLiteral("ATTENZIONE !!!! Articolo non presente Listino ...");
inline const QString kMsgBadState =
    QStringLiteral("ATTENZIONE !!!! Immettere solo V=Vendita,O=Omaggi,S=Sconto merci ...");
inline const QString kMsgNoVat = QStringLiteral("ATTENZIONE !!!! Codice Iva non è stato inserito ...");
inline const QString kMsgZeroQuantity = QStringLiteral("ATTENZIONE !!!! Quantità immessa è zero ...");
inline const QString kMsgQuantityNotNegative =
    QStringLiteral("ATTENZIONE !!!! Le Quantità devono essere immesse in negativo ...");
inline const QString kMsgNoCustomer = QStringLiteral("ATTENZIONE !!!! Il Cliente non è stato inserito ...");
inline const QString kMsgBadDate = QStringLiteral("La data inserita non è corretta !!!");
inline const QString kMsgUnknownVat = QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...");
inline const QString kMsgNoBarcode = QStringLiteral("ATTENZIONE !!!! Articolo senza codici EAN ...");
inline const QString kMsgBarcodeOfOtherItem =
    QStringLiteral("ATTENZIONE !!!! Il Codice Ean inserito appartiene ad un altro articolo ...");
inline const QString kMsgTooManyVatCodes = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha già sette codici Iva diversi: la riga non può essere inserita ...");
inline const QString kMsgVatSummaryIncomplete = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha più di sette codici Iva: le righe del codice %1 non sono nel riepilogo ...");
inline const QString kMsgTooManyLines =
    QStringLiteral("ATTENZIONE !!!! Il documento ha raggiunto il numero massimo di righe ...");

// Commands.
inline const QString kAskAnnul = QStringLiteral("Attenzione  !!  Sei sicuro di voler Annullare questa Fattura ?");
inline const QString kTitleAnnul = QStringLiteral("Annullamento Fattura");
inline const QString kMsgAnnulled = QStringLiteral("La fattura è stata annullata...");
inline const QString kMsgAlreadyAnnulled = QStringLiteral("ATTENZIONE !!!! La fattura è già stata annullata ...");
inline const QString kAskBlock =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare/Sbloccare questa Fattura ?");
inline const QString kTitleBlock = QStringLiteral("Blocca/Sblocca Fattura");
inline const QString kMsgUnblocked = QStringLiteral("La Fattura è stata Sbloccata ");
inline const QString kMsgBlocked = QStringLiteral("* * * LA FATTURA E' STATA BLOCCATA  * * *");
inline const QString kMsgNotSavedYet = QStringLiteral("ATTENZIONE !!!! La fattura non è ancora stata registrata ...");
inline const QString kAskDeleteInvoice =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Fattura ?");
inline const QString kTitleDeleteInvoice = QStringLiteral("Cancellazione Fattura");
// The second question before annulling or deleting an invoice locked for accounting.
inline const QString kAskLockedGoOn = QStringLiteral(
    "ATTENZIONE !!!! La fattura è bloccata perchè già trasmessa in Contabilità. Vuoi proseguire ugualmente ?");

// The credit-note form.
inline const QString kMsgCreditNoteNumberExists =
    QStringLiteral("ATTENZIONE !!!! Numero Fattura/Nota Credito immesso  già esiste ...");
inline const QString kMsgCreditNoteNumberUsed = QStringLiteral(
    "ATTENZIONE !!!! Numero Nota Credito già utilizzato: la riga non è stata registrata ...");
inline const QString kMsgSaleAlreadyRegistered = QStringLiteral("ATTENZIONE !!!! La vendita è stata già registrata ...");
inline const QString kMsgCreditNoteNotSavedYet =
    QStringLiteral("ATTENZIONE !!!! La nota di credito non ha ancora righe registrate ...");

// Finishing dialog.
inline const QString kMsgFinishingLocked =
    QStringLiteral("Fattura non aggiornabile già trasmessa in Contabilità Generale !!!");
inline const QString kMsgPrintLayoutMissing = QStringLiteral(
    "ATTENZIONE !!! La stampa della fattura con il modulo %1 non è disponibile in questa versione. "
    "La fattura è stata registrata ...");

}  // namespace orva::sales
