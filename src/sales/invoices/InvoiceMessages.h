#pragma once

#include <QString>

#include "documents/DocumentMessages.h"
#include "documents/NumberingMessages.h"
#include "sales/SalesMessages.h"
#include "app/SharedMessages.h"

namespace orva::sales {

// The invoice selection's (fat03).
inline const QString kMsgChooseDocumentType =
    QStringLiteral("Attenzione!   Devi prima selezionare il tipo documento ....");

// The invoice entry form's own sentences.
using documents::kMsgInvoiceZeroNumber;
inline const QString kMsgInvoiceNumberUsed =
    QStringLiteral("Operazione interrotta !!! :--> Numero di fattura gia utilizzato.");
// A new invoice whose number another user took meanwhile: the next free one
// is offered, and what was typed stays.
inline const QString kAskInvoiceNextNumber = QStringLiteral(
    "ATTENZIONE !!! Il numero di fattura %1 è stato appena utilizzato da un altro utente. "
    "Registrare la fattura con il numero %2 ?");
inline const QString kAskInvoiceEarlierDate = QStringLiteral(
    "ATTENZIONE !!! La Data inserita è antecedente alla data dell'ultima fattura emessa. Vuoi proseguire ?  ");
inline const QString kMsgInvoiceLocked =
    QStringLiteral("ATTENZIONE !!!! Fattura non modificabile già trasmessa in Contabilità ...");
inline const QString kMsgInvoiceAnnulled =
    QStringLiteral("ATTENZIONE !!!! Fattura annullata: non può essere modificata ...");
inline const QString kMsgInvoiceNumberTooLarge =
    QStringLiteral("ATTENZIONE !!!! Numero Fattura non valido ...");
// Invoices made from an order or a counter sale.
inline const QString kMsgInvoiceRunAboveCounter =
    QStringLiteral("ATTENZIONE !!!! Numero Fattura oltre il prossimo numero della serie. Riprovare  ...");
// The boxes "Anno" and "Numero" of the dialogs that make an invoice from a
// document: a year the invoices have no counter for (letters, a year out of
// range, one no counter of the archive numbers in), a number not whole.
inline const QString kMsgInvoiceYearNotValid = QStringLiteral(
    "ATTENZIONE !!!! Il campo Anno non contiene un anno con il numeratore delle fatture. Nessuna fattura creata ...");
inline const QString kMsgInvoiceNumberNotWhole = QStringLiteral(
    "ATTENZIONE !!!! Il campo Numero deve contenere un numero intero da 1 a 32767. Nessuna fattura creata ...");
// An invoice numbered in one year's series dated in another.
inline const QString kMsgInvoiceDateOutsideYear = QStringLiteral(
    "ATTENZIONE !!!! Il campo Data Doc. deve contenere una data dell'anno del campo Anno. Nessuna fattura creata ...");
// An order or counter sale is invoiced once: its invoice is the fiscal document.
inline const QString kMsgInvoiceRunAlreadyInvoiced =
    QStringLiteral("ATTENZIONE !!!! Documento già fatturato. Nessuna fattura creata ...");
// An order delivered with a note is invoiced from that note, never from the order too.
inline const QString kMsgInvoiceRunOrderHasNote = QStringLiteral(
    "ATTENZIONE !!!! Ordine già consegnato con Bolla: si fattura la Bolla. Nessuna fattura creata ...");
inline const QString kMsgInvoiceRunNothing =
    QStringLiteral("ATTENZIONE !!!! Documento non trovato o senza righe. Nessuna fattura creata ...");
inline const QString kMsgInvoicePrintMissing =
    QStringLiteral("ATTENZIONE !!!! Stampa fattura non disponibile per questo modulo ...");
inline const QString kTitleInvoiceFromDocument = QStringLiteral("Creazione Fattura");
inline const QString kMsgSupplierSuspended =
    QStringLiteral(" Il Fornitore selezionato è SOSPESO. Selezionare altro cliente.");

// Line entry.
inline const QString kMsgItemNotInList = QStringLiteral("ATTENZIONE !!!! Articolo non presente Listino ...");
inline const QString kMsgNoVat = QStringLiteral("ATTENZIONE !!!! Codice Iva non è stato inserito ...");
inline const QString kMsgQuantityNotNegative =
    QStringLiteral("ATTENZIONE !!!! Le Quantità devono essere immesse in negativo ...");
inline const QString kMsgNoBarcode = QStringLiteral("ATTENZIONE !!!! Articolo senza codici EAN ...");
inline const QString kMsgTooManyVatCodes = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha già sette codici Iva diversi: la riga non può essere inserita ...");
inline const QString kMsgVatSummaryIncomplete = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha più di sette codici Iva: le righe del codice %1 non sono nel riepilogo ...");
using documents::kMsgTooManyLines;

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
using documents::kAskDeleteInvoice;
using documents::kTitleDeleteInvoice;
// The second question before annulling or deleting an invoice locked for accounting.
inline const QString kAskLockedGoOn = QStringLiteral(
    "ATTENZIONE !!!! La fattura è bloccata perchè già trasmessa in Contabilità. Vuoi proseguire ugualmente ?");

// The credit-note form.
inline const QString kMsgCreditNoteNumberExists =
    QStringLiteral("ATTENZIONE !!!! Numero Fattura/Nota Credito immesso  già esiste ...");
inline const QString kMsgCreditNoteNumberUsed = QStringLiteral(
    "ATTENZIONE !!!! Numero Nota Credito già utilizzato: la riga non è stata registrata ...");
inline const QString kMsgCreditNoteNotSavedYet =
    QStringLiteral("ATTENZIONE !!!! La nota di credito non ha ancora righe registrate ...");

// Finishing dialog.
inline const QString kMsgFinishingLocked =
    QStringLiteral("Fattura non aggiornabile già trasmessa in Contabilità Generale !!!");
inline const QString kMsgPrintLayoutMissing = QStringLiteral(
    "ATTENZIONE !!! La stampa della fattura con il modulo %1 non è disponibile in questa versione. "
    "La fattura è stata registrata ...");

}  // namespace orva::sales
