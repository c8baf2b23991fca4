/*
 * Holds the Italian sentences and window titles of the counter-sale forms as inline QString
 * constants, so that the sources including it share one object for each. Several sentences state
 * what has or has not been written to the archive, so they fit only the point in the work where
 * that is true. A sentence with %1 needs its value put in before it is shown.
 */
#pragma once

#include <QString>

#include "documents/DocumentMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// The counter-sale forms' own sentences; those other sales forms say too
// are in SalesMessages.h.

// Scanning.
inline const QString kMsgCounterUnknownBarcode = QStringLiteral("ATTENZIONE Codice Articolo non esiste in archivio !!!!");
inline const QString kMsgCounterUnknownItem = QStringLiteral("ATTENZIONE Codice Testo non esiste in archivio !!!!");
inline const QString kMsgCounterZeroPrice = QStringLiteral("ATTENZIONE !!!! Articolo con prezzo di vendita zero...");
// The asking form of the sentence above: it leaves the clerk to decide whether the line is
// recorded, so it needs an answer and not just an acknowledgement.
inline const QString kAskCounterZeroPrice =
    QStringLiteral("ATTENZIONE !!!! Articolo con prezzo di vendita zero... Registrare la riga ?");
// The sale's window, and the sale as the question on leaving the program
// names it ("Gestione Vendita  Vendita al banco 5/2012").
inline const QString kTitleCounterSale = QStringLiteral("Gestione Vendita");
inline const QString kDocumentCounterSale = QStringLiteral("Vendita al banco");
// Copies kTitleCounterSale, so it must stay below it: these inline variables are initialised in
// the order of their definitions, and placed higher it would copy a string not yet built.
inline const QString kTitleCounterZeroPrice = kTitleCounterSale;
inline const QString kMsgCounterNoNumber =
    QStringLiteral("ATTENZIONE !!!!Anno,Numero o riga uguali a zero. Uscire e rientrare !!!");
// An invoiced sale is its invoice's: no new line, no change, no deletion.
inline const QString kMsgCounterSaleInvoiced =
    QStringLiteral("ATTENZIONE !!!! Vendita non modificabile perchè fatturata ...");
// Promises that nothing was changed, so it fits only a write that was undone or never begun.
// saleChangeRefused passes it on for a change that failed.
inline const QString kMsgCounterWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Vendita non registrata: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");

// Registration and hand-offs.
inline const QString kMsgCounterBadAmount = QStringLiteral("ATTENZIONE !!!! Importo movimento non corretto ...");
inline const QString kMsgCounterZeroAmount = QStringLiteral("ATTENZIONE !!!! Importo movimento =0 ...");
inline const QString kMsgCounterSaleNotFound = QStringLiteral("ATTENZIONE !!!! Vendita non trovata in archivio ...");
inline const QString kMsgCounterNoCompany = QStringLiteral("ATTENZIONE !!!! La Società non è stata selezionata !!!");
inline const QString kMsgCounterNotInvoiced = QStringLiteral(
    "ATTENZIONE !!!! Il cliente non è abilitato alla fatturazione. Abilitare prima il cliente da Altri dati su scheda "
    "cliente !!!");
inline const QString kAskCounterDelete = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Vendita ?");
inline const QString kTitleCounterDelete = QStringLiteral("Cancellazione Vendita");

inline const QString kMsgCounterNothingToPrint =
    QStringLiteral("ATTENZIONE !!!! La vendita non ha righe: non c'è niente da stampare ...");
// This sentence and kMsgCounterReceiptFailed both say that the sale is registered, so they are
// true only once the sale itself has been written.
inline const QString kMsgCounterNoReceiptPrinter =
    QStringLiteral("ATTENZIONE !!!! Nessuna stampante per scontrini configurata: vendita registrata senza scontrino ...");
inline const QString kMsgCounterReceiptFailed =
    QStringLiteral("ATTENZIONE !!!! Scontrino non stampato: vendita registrata ...");

// Line change.
inline const QString kMsgCounterZeroQuantity = QStringLiteral("ATTENZIONE !!!! La Quantità inserita è zero ...");
using documents::kMsgOrderedZero;

// Lists and closing.
inline const QString kMsgCounterChooseSale = QStringLiteral("Attenzione!    Devi prima selezionere una Vendita");
inline const QString kAskDailyClosing =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler procedere alla chiusura Giornaliera ?");
inline const QString kTitleDailyClosing = QStringLiteral("Chiusura Giornaliera");
// %1 the day's sales moved into the closed sales.
inline const QString kMsgDailyClosingDone = QStringLiteral("Chiusura Giornaliera eseguita: %1 vendite chiuse.");
// Matches a ClosingResult with done true and sales 0; unlike kMsgDailyClosingDone it has no %1 to
// fill.
inline const QString kMsgDailyClosingEmpty =
    QStringLiteral("Chiusura Giornaliera eseguita: nessuna vendita del giorno da chiudere.");
// Matches a ClosingResult whose done is false: closeDay did not commit, so the day's sales are
// still to be closed.
inline const QString kMsgDailyClosingFailed =
    QStringLiteral("ATTENZIONE !!!! Chiusura non eseguita: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");

// Cash register.
inline const QString kMsgCashRegisterNoDepartment =
    QStringLiteral("ATTENZIONE !!!! Codice Iva senza reparto di cassa: vendita non inviata al registratore ...");
inline const QString kMsgCashRegisterFailed =
    QStringLiteral("ATTENZIONE !!!! Registratore di cassa non raggiungibile ...");

}  // namespace orva::sales
