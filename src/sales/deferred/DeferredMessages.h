/*
 * Holds the Italian sentences of deferred invoicing as inline constants, one object each for the
 * whole program. deferredRunRefusal picks the sentence that goes with a run's outcome and fills
 * %1, %2 and %3 from the result, so a placeholder changed here has to be changed there too. The
 * status texts at the end accompany the run's progress.
 */
#pragma once

#include <QString>

#include "sales/SalesMessages.h"

namespace orva::sales {

// The deferred-invoicing form's own sentences.
inline const QString kMsgDeferredBadInvoiceDate = QStringLiteral("La data Fattura inserita non è corretta !!!");
inline const QString kMsgDeferredNoType =
    QStringLiteral("ATTENZIONE !!! Selezionare il tipo documento da elaborare ...");
inline const QString kMsgDeferredCustomerMissing =
    QStringLiteral("Il Cliente selezionato non esiste in archivio !!!");
inline const QString kMsgDeferredSiteMissing = QStringLiteral("La Sede selezionata non esiste in archivio !!!");
inline const QString kMsgDeferredNoNotesToCheck = QStringLiteral("Non ci sono bolle per questa selezione !!!");
// Answers a run whose selection finds no note at all.
inline const QString kMsgDeferredNoNotes =
    QStringLiteral("Non vi sono Bolle da fatturare con questa selezione !!!");
// This refusal outranks the others the check finds: run puts it in their place when any note has a
// zero-priced item line.
inline const QString kMsgDeferredZeroPrices =
    QStringLiteral("Attenzione. Alcune bolle hanno i prezzi prodotti a zero !!!");
inline const QString kMsgDeferredCustomerFirst = QStringLiteral("Selezionare prima il Cliente !!!");

// The customer's data a one-customer run needs, tested in this order.
inline const QString kMsgDeferredNoName =
    QStringLiteral("Il campo Ragione Sociale cliente non  è stato inserito !!!");
inline const QString kMsgDeferredNoAddress = QStringLiteral("Il campo Indirizzo cliente non  è stato inserito !!!");
inline const QString kMsgDeferredNoTaxNumbers =
    QStringLiteral("Il campo Partita Iva e il codice fiscale cliente non è stato inserito !!!");
inline const QString kMsgDeferredNoTown =
    QStringLiteral("Il campo Località/Città cliente non è stato inserito !!!");
inline const QString kMsgDeferredNoPostCode = QStringLiteral("Il campo CAP cliente non è stato inserito !!!");

// Refusals of a run before it writes, naming what stops it.
// %1: the note ("12/BA del 03/02/2012"); %2: the VAT code.
inline const QString kMsgDeferredUnknownVat =
    QStringLiteral("ATTENZIONE !!! La bolla N° %1 ha il Codice Iva \"%2\" che non esiste in tabella. "
                   "Nessuna fattura è stata creata ...");
// %1: the note; %2: the line state.
inline const QString kMsgDeferredUnknownState =
    QStringLiteral("ATTENZIONE !!! La bolla N° %1 ha una riga con lo Stato \"%2\": immettere solo V=Vendita, "
                   "O=Omaggi, S=Sconto merci. Nessuna fattura è stata creata ...");
// The code is the first one left over once the summary's places are taken. The note named is the
// first with a non-zero line under that code, or the customer's first note when none matches.
inline const QString kMsgDeferredEighthVat =
    QStringLiteral("ATTENZIONE !!! La bolla N° %1 porta l'ottavo Codice Iva (\"%2\") nella stessa fattura, "
                   "che ne riepiloga al massimo sette. Nessuna fattura è stata creata ...");
// %1: the first number already used; %2, %3: the run's first and last number.
inline const QString kMsgDeferredNumberUsed =
    QStringLiteral("ATTENZIONE !!! La fattura N° %1 esiste già: la fatturazione richiede i numeri dal %2 al %3. "
                   "Nessuna fattura è stata creata ...");
// Covers a first number below 1 and a run that would pass the largest 32-bit number: from
// 2147483647 one invoice still fits, two do not.
inline const QString kMsgDeferredNoFirstNumber =
    QStringLiteral("ATTENZIONE !!! Il primo numero fattura non è valido. Nessuna fattura è stata creata ...");
inline const QString kMsgDeferredNoInvoiceSeries =
    QStringLiteral("ATTENZIONE !!! Il tipo documento FATTDIFF non ha un numeratore: impossibile numerare le fatture ...");
// The highest line number counts, not how many lines there are: a summed invoice numbers its note
// references from 1001 on.
inline const QString kMsgDeferredTooManyLines =
    QStringLiteral("ATTENZIONE !!! La fattura del cliente %1 supererebbe il numero massimo di righe. "
                   "Nessuna fattura è stata creata ...");
// Needs both the customer's first note and its card to be without terms. Perishable invoices have
// fixed terms and never end here.
inline const QString kMsgDeferredNoPaymentTerms =
    QStringLiteral("ATTENZIONE !!! Il cliente %1 e le sue bolle non hanno il codice di pagamento. "
                   "Nessuna fattura è stata creata ...");
// An invoice whose totals would pass what an amount holds: %1 its customer.
inline const QString kMsgDeferredAmountOutOfRange =
    QStringLiteral("ATTENZIONE !!!! Importo troppo elevato: il totale della fattura del cliente %1 supererebbe il "
                   "massimo consentito. Nessuna fattura è stata creata ...");
// Also the answer for an outcome that has no sentence of its own.
inline const QString kMsgDeferredFailed =
    QStringLiteral("ATTENZIONE !!! Errore durante la creazione delle fatture: archivio non aggiornabile. "
                   "Nessuna fattura è stata creata e nessuna bolla è stata modificata ...");
// Holds for a stop during the writing as well, since the run commits only at its end.
inline const QString kMsgDeferredCancelled =
    QStringLiteral("Elaborazione annullata: nessuna fattura è stata creata e nessuna bolla è stata modificata.");

// The status line of the runs.
inline const QString kStatusDeferredChecking = QStringLiteral("Controllo DDT .....");
inline const QString kStatusDeferredChecked = QStringLiteral("Controllo DDT ...OK");
// Handed to the progress report after a note in the writing pass, with the notes done and their
// total; kStatusDeferredChecking serves the first pass likewise.
inline const QString kStatusDeferredWriting = QStringLiteral("Creo Fatture ...");
inline const QString kStatusDeferredWaiting = QStringLiteral("Attendere prego ....");

}  // namespace orva::sales
