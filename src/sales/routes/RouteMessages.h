/*
 * Holds the Italian texts the route forms show: kMsg for plain notices, kAsk for yes-or-no
 * questions and kTitle for the captions of message boxes. They are inline constants, so every
 * source that includes the header shares one object per text. Texts with %1 are templates and need
 * arg() before they are shown.
 */
#pragma once

#include <QString>
#include "platform/PlatformMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// The sentences of the route forms.

// The route grid.
inline const QString kMsgSequenceOnStopRow =
    QStringLiteral("Per modificare la sequenza cliccare in corrispondeza del cliente...");
// A quantity, a sold quantity or a price belongs to an item row.
inline const QString kMsgAmountOnItemRow =
    QStringLiteral("Per inserire quantità e prezzi cliccare in corrispondenza dell'articolo...");
inline const QString kMsgItemCodeEmpty = QStringLiteral("ATTENZIONE !!!! Codice articolo non inserito ...");
// Tells the user that the typed value was dropped because its row had gone in the meantime, the
// situation storeRouteAmount reports as NoRow.
inline const QString kMsgRouteRowMissing =
    QStringLiteral("ATTENZIONE !!!! La riga del giro non esiste più: il valore non è stato registrato ...");
// A question and its caption form a pair by name, kAskX with kTitleX; change the wording of the
// two together.
inline const QString kAskRenumber = QStringLiteral("Attenzione  !!  Vuoi riordinare  il giro   ?");
inline const QString kTitleRenumber = QStringLiteral("Riordino sequenza Giro ");
inline const QString kMsgChooseRowFirst = QStringLiteral("Selezionare prima una riga del giro ...");
inline const QString kMsgChooseItemRowFirst = QStringLiteral("Selezionare prima l'articolo da togliere ...");
// Promises that nothing was changed, so it fits only a write that left no part of itself behind.
inline const QString kMsgRouteWriteFailed = QStringLiteral(
    "ATTENZIONE !!!! Archivio del giro non aggiornabile. Nessuna modifica è stata eseguita ...");

// The commands.
inline const QString kAskRemoveDoubles = QStringLiteral("Attenzione  !!  Vuoi togliere i Clienti doppi    ?");
inline const QString kTitleRemoveDoubles = QStringLiteral("Eliminazione Clienti doppi ");
inline const QString kAskRemoveItem = QStringLiteral("Attenzione  !!  Vuoi togliere l'articolo dal cliente    ?");
inline const QString kTitleRemoveItem = QStringLiteral("Eliminazione Articolo ");
inline const QString kAskRemoveStop = QStringLiteral("Attenzione  !!  Vuoi togliere il Cliente dal  giro   ?");
inline const QString kTitleRemoveStop = QStringLiteral("Eliminazione Cliente ");
inline const QString kAskRemoveRoute = QStringLiteral("Attenzione  !!  Vuoi eliminare tutto il giro   ?");
inline const QString kTitleRemoveRoute = QStringLiteral("Eliminazione Giro ");
inline const QString kAskMakeLoad = QStringLiteral(" Vuoi creare il carico per  il giro   ?");
inline const QString kTitleMakeLoad = QStringLiteral("Creazione Carico ");
// Has no caption of its own, and neither has kAskPrintRoute.
inline const QString kAskShowLoad = QStringLiteral(" Il Carico è stato creato, Vuoi visualizzarlo    ?");
inline const QString kAskPrintRoute = QStringLiteral("Sei sicuro di voler stampare il giro ...");

// The document run.
inline const QString kAskMakeDocuments = QStringLiteral("Attenzione  !!  Confermi la creazione dei Documenti  ?");
inline const QString kTitleMakeDocuments = QStringLiteral("Creazione Documenti ");
inline const QString kMsgDocumentsMade = QStringLiteral("I Documenti sono stati creati e pronti per la  stampa ?");
inline const QString kTitleDocumentsMade = QStringLiteral("Stampa Documenti ");
// This text and the next are one refusal for two document kinds: the carrier has no invoice type
// enabled, or no delivery note type.
inline const QString kMsgNoInvoiceType =
    QStringLiteral("ATTENZIONE !!!! Trasportatore senza documenti Fatture abilitati ...");
inline const QString kMsgNoNoteType = QStringLiteral("ATTENZIONE !!!! Trasportatore senza documenti DDT abilitati ...");
inline const QString kMsgNoteNumberMade = QStringLiteral("ATTENZIONE !!!! Il numero DDT è già stato creato. Riprovare  ...");
// %1 takes the item that does not exist.
inline const QString kMsgRouteItemUnknown = QStringLiteral("ATTENZIONE !!!! Articolo %1 inesistente ...");
// %1 takes the one whose invoice is refused. The limit of seven VAT codes is spelled out in the
// words, so it must be edited here if the limit ever changes.
inline const QString kMsgRouteTooManyVatCodes = QStringLiteral(
    "ATTENZIONE !!!! La fattura di %1 avrebbe più di sette codici Iva diversi: nessun documento è stato creato ...");
inline const QString kMsgRouteNumberTooLarge = QStringLiteral("ATTENZIONE !!!! Numero documento non valido ...");
// %1 takes the numbering for which the accounting year is not enabled.
inline const QString kMsgRouteNoCounter = QStringLiteral(
    "ATTENZIONE !!!! Anno contabile non abilitato per la numerazione %1: nessun documento è stato creato ...");
// Nothing to make because no stop has an item with a quantity; kMsgDocumentsAlreadyMade covers the
// route whose documents exist already, and kMsgSomeAlreadyMade the mixed case.
inline const QString kMsgNothingToMake = QStringLiteral(
    "ATTENZIONE !!!! Nessuna fermata del giro ha articoli con quantità: nessun documento da creare ...");
inline const QString kMsgDocumentsAlreadyMade = QStringLiteral(
    "ATTENZIONE !!!! I documenti di questo giro sono già stati creati: nessun nuovo documento ...");
// %1 takes the number of stops that were passed over, so a route with 3 such stops reads "3
// fermate del giro ...".
inline const QString kMsgSomeAlreadyMade =
    QStringLiteral("%1 fermate del giro avevano già il loro documento e non sono state rifatte.");
// An interrupted run and a failed one (kMsgRunFailed) both state that no document was created,
// which holds only while a run is written whole or not at all.
inline const QString kMsgRunStopped =
    QStringLiteral("Creazione documenti interrotta: nessun documento è stato creato ...");
inline const QString kMsgRunFailed = QStringLiteral(
    "ATTENZIONE !!!! Creazione documenti non riuscita: archivio non aggiornabile. Nessun documento è stato "
    "creato ...");

// The prints.
inline const QString kMsgRouteNothingToPrint = QStringLiteral("ATTENZIONE !!!! Il giro non ha righe da stampare ...");
inline const QString kMsgLoadNothingToPrint = QStringLiteral("ATTENZIONE !!!! Il carico non ha righe da stampare ...");

// The route moves.
inline const QString kMsgChooseNewRoute = QStringLiteral("ATTENZIONE !!!! Selezionare il nuovo giro ...");

}  // namespace orva::sales
