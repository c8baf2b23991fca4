/*
 * Holds the Italian sentences, questions and titles of the delivery-sheet forms, the invoice made
 * from a sheet and the batch of a route's sheets. They are inline constants, so every source that
 * includes the header shares one object for each text. Numbered markers such as %1 are left for
 * the caller to fill with QString::arg before showing the text; changing the number or order of
 * the markers means changing those callers too.
 */
#pragma once

#include <QString>
#include "sales/SalesMessages.h"

namespace orva::sales {

// The delivery-sheet forms' own sentences. Those they share with the
// delivery-note and order entries (missing carrier or customer, number or
// year zero, suspended customer, bad date) are in NoteMessages.h and
// OrderMessages.h.

// The sheet entries, and the sheet as the question on leaving the program
// names it ("Gestione Documenti di Consegna  DdC 12/2012").
inline const QString kTitleSheetEntry = QStringLiteral("Gestione Documenti di Consegna");
inline const QString kDocumentSheet = QStringLiteral("DdC");

// The sheet entry `ddc02`.
inline const QString kMsgSheetCustomerSuspended = QStringLiteral("ATTENZIONE !!!! Cliente Sospeso  ...");
inline const QString kMsgSheetCustomerMissing =
    QStringLiteral("ATTENZIONE !!!! Codice Cliente non esiste in archivio ...");
// %1 is the number already taken. The sentence points to the series' last number because a counter
// that lags behind proposes used numbers.
inline const QString kMsgSheetNumberUsed = QStringLiteral(
    "ATTENZIONE !!!! Il numero %1 è già di un altro DdC: controllare l'ultimo numero della serie ...");
inline const QString kMsgSheetMissing = QStringLiteral("ATTENZIONE !!!! Il DdC non esiste in archivio ...");
// Promises that nothing was changed, so it only fits a write that left the archive as it was.
inline const QString kMsgSheetWriteFailed = QStringLiteral(
    "ATTENZIONE !!!! DdC non registrato: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
inline const QString kMsgSheetDeleteFailed = QStringLiteral(
    "ATTENZIONE !!!! DdC non cancellato: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
// An invoiced sheet stays as it is until its invoice is deleted, and the sentence gives that
// order.
inline const QString kMsgSheetInvoicedStays =
    QStringLiteral("ATTENZIONE !!!! Il DdC è stato fatturato: eliminare prima la fattura ...");
inline const QString kMsgSheetNotSavedYet =
    QStringLiteral("ATTENZIONE !!!! Il DdC non è ancora stato registrato: inserire prima il cliente ...");
// %1 is the item and %2 the column. QString::arg fills the lowest marker first, so the item has to
// be passed before the column.
inline const QString kMsgSheetPriceItemMissing =
    QStringLiteral("ATTENZIONE !!!! L'articolo %1 della colonna %2 non esiste in archivio: prezzi non registrati ...");
// %1 is the day and %2 the month, for instance day 30 in February; quantities and lots are refused
// together.
inline const QString kMsgSheetNoSuchDay = QStringLiteral(
    "ATTENZIONE !!!! Il giorno %1 non esiste nel mese di %2: quantità e lotti non registrati ...");

// The selection `ddc03` and the list `ddc01`.
inline const QString kMsgSheetNoMonth = QStringLiteral("ATTENZIONE !!!   Il mese non è stato selezionato ....");
inline const QString kMsgSheetNoneChosen = QStringLiteral("Attenzione!    Devi prima selezionere un D.D.C.");
// %1 takes a whole list: printGenericSheets joins the skipped numbers with commas, as in "12, 15".
inline const QString kMsgSheetsNotPrinted =
    QStringLiteral("ATTENZIONE !!!! DdC non stampati perché non esistono o non hanno righe: %1 ...");
inline const QString kMsgSheetListEmpty = QStringLiteral("ATTENZIONE !!!! Nessun DdC da stampare ...");

// The invoice from a sheet `bol02c`.
inline const QString kAskSheetInvoiceSequence =
    QStringLiteral("La numerazione fatture non è sequenziale. Voui Continuare  ...");
inline const QString kMsgSheetInvoiceNoNumber = QStringLiteral("ATTENZIONE !!!! Numero Fattura non inserito ...");
// %1 is the next number of the series, not the last one used: with the counter at 14, number 16 is
// refused and the text shows 15.
inline const QString kMsgSheetInvoiceNumberBeyond =
    QStringLiteral("ATTENZIONE !!!! Il numero Fattura supera il prossimo numero della serie (%1) ...");
inline const QString kMsgSheetInvoiceSheetMissing =
    QStringLiteral("ATTENZIONE !!!! Il DdC non esiste in archivio: nessuna fattura è stata creata ...");
inline const QString kMsgSheetInvoiceAlreadyInvoiced =
    QStringLiteral("ATTENZIONE !!!! Il DdC è già stato fatturato ...");
// Answers a sheet on which no column has both a quantity and an item.
inline const QString kMsgSheetInvoiceNothing =
    QStringLiteral("ATTENZIONE !!!! Il DdC non ha quantità da fatturare ...");
inline const QString kMsgSheetInvoiceUnknownItem =
    QStringLiteral("ATTENZIONE !!!! L'articolo %1 della colonna %2 non esiste in archivio ...");
// For an item with neither a last price of the customer nor a list price; %3 is the price list,
// after item and column.
inline const QString kMsgSheetInvoiceMissingPrice = QStringLiteral(
    "ATTENZIONE !!!! L'articolo %1 della colonna %2 non ha un ultimo prezzo del cliente né un prezzo nel listino "
    "%3 ...");
// Names the list alone, because the four-column sheet takes its prices from there and does not
// look at last prices.
inline const QString kMsgSheetInvoiceNoListPrice =
    QStringLiteral("ATTENZIONE !!!! L'articolo %1 della colonna %2 non ha un prezzo nel listino %3 ...");
// An invoice holds at most seven different VAT codes; %1 is the code that would have been the
// eighth.
inline const QString kMsgSheetInvoiceEighthVat = QStringLiteral(
    "ATTENZIONE !!!! La fattura avrebbe più di sette codici Iva diversi (l'ottavo è %1): nessuna fattura è stata "
    "creata ...");

// The batch of a route's sheets `creaddc`/`creaddc2` and the reprint `creaddc3`.
inline const QString kMsgBatchNoMonth = QStringLiteral("ATTENZIONE !!!! Il mese non è stato selezionato ...");
inline const QString kMsgBatchStopsSelected =
    QStringLiteral("Attenzione  !!!  Sono stati selezionati per questo Giro  %1  tra Clienti e Sedi");
inline const QString kTitleBatch = QStringLiteral("Stampa D.d.C. ");
// What a printed sheet lacks is said under its number.
inline const QString kTitleSheetGap = QStringLiteral("D.d.C. %1");
// %1 counts sheets still to be made, whereas in the print question below it counts sheets that
// already exist.
inline const QString kAskBatchCreate = QStringLiteral("Attenzione  !!  I D.d.C. da creare sono  %1  ... Li vuoi creare ?");
inline const QString kAskBatchPrint = QStringLiteral("Attenzione  !!  Sono stati creati  %1  D.d.C.. Li vuoi stampare ?");
inline const QString kAskBatchReprint = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare i DDC ?");
// One sentence for two causes: the document type is missing, or it has no series to number the
// sheets from.
inline const QString kMsgBatchNoType = QStringLiteral(
    "ATTENZIONE !!!! Il tipo documento DDC non esiste in archivio o non ha una serie: nessun DdC è stato creato ...");
// %1 is the series and %2 the year, since a series needs a counter for each year.
inline const QString kMsgBatchNoCounter = QStringLiteral(
    "ATTENZIONE !!!! La serie %1 non ha il contatore dell'anno %2: nessun DdC è stato creato ...");
// For a run with nothing left to create; when only part of the selection already has its sheet,
// the next sentence gives the count.
inline const QString kMsgBatchAllMade =
    QStringLiteral("ATTENZIONE !!!! Tutti i Clienti e le Sedi selezionati hanno già il DdC del mese ...");
inline const QString kMsgBatchSomeMade =
    QStringLiteral("ATTENZIONE !!!! %1 tra Clienti e Sedi avevano già il DdC del mese: non è stato creato di nuovo ...");
inline const QString kMsgBatchStopped =
    QStringLiteral("ATTENZIONE !!!! Creazione interrotta: nessun DdC è stato creato ...");
inline const QString kMsgBatchFailed = QStringLiteral(
    "ATTENZIONE !!!! DdC non creati: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
// Unlike the single entry's sentence, this one adds that no sheet was created: one used number
// stops the whole batch.
inline const QString kMsgBatchNumberUsed = QStringLiteral(
    "ATTENZIONE !!!! Il numero %1 è già di un altro DdC: controllare l'ultimo numero della serie. Nessun DdC è stato "
    "creato ...");
// The reprint needs both ends of the range.
inline const QString kMsgBatchBadRange =
    QStringLiteral("ATTENZIONE !!!! Inserire il primo e l'ultimo numero dei DdC da stampare ...");

}  // namespace orva::sales
