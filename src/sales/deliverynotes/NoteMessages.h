/*
 * Holds the Italian sentences, questions and titles of the delivery-note forms, so that the code
 * returning an outcome and the form showing it use one text. Sentences shared with other documents
 * are brought in by name instead of being written again. The constants are inline, so all sources
 * that include them share one object. They are built at program start and should not be read while
 * another source's globals are being initialised.
 */
#pragma once

#include <QString>

#include "app/SharedMessages.h"
#include "documents/NumberingMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// The delivery-note forms' own sentences.
inline const QString kMsgNoteNotEditable = QStringLiteral("ATTENZIONE !!!! Bolla non modificabile perchè fatturata ...");
using documents::kMsgNoteNumberUsed;
// Differs from kMsgNoteNumberUsedRetry below, which making notes from an order returns when a
// number it is about to use already has a header.
inline const QString kMsgNoteNumberExists = QStringLiteral("ATTENZIONE !!!! Numero Bolla immesso  già esiste ...");
using documents::kMsgNoteNoNumber;
// Says the note is already invoiced; a refused line uses kMsgNoteNotEditable instead.
inline const QString kMsgNoteAlreadyInvoiced = QStringLiteral("ATTENZIONE !!!! La bolla è già stata fatturata ...");
// The text promises that nothing was changed, so it suits only a write that is undone as a whole.
// Both the line write and the notes made from an order use it for Failed.
inline const QString kMsgNoteWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Bolla non registrata: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");

// The note made from a customer order.
inline const QString kMsgNoteNumberUsedRetry =
    QStringLiteral("ATTENZIONE !!!! Il numero bolla inserito è già stato creato. Riprovare ...");
// An order goes out once: with its invoice or with its note.
inline const QString kMsgNoteOrderInvoiced =
    QStringLiteral("ATTENZIONE !!!! Ordine già fatturato. Nessuna bolla creata ...");
// Returned when the order's state is already "to invoice", the state that making its notes leaves
// on it.
inline const QString kMsgNoteOrderDelivered =
    QStringLiteral("ATTENZIONE !!!! Ordine già consegnato con Bolla. Nessuna bolla creata ...");
// One sentence covers two cases, an order that cannot be read and one without lines, because both
// end in the outcome NoOrder.
inline const QString kMsgOrderHasNoLines = QStringLiteral("ATTENZIONE !!!! L'ordine non esiste o non ha righe ...");
// This and the next text are questions: the run goes on only if the user agrees, unlike the
// refusals above.
inline const QString kAskNoteNumberNotInSequence =
    QStringLiteral("ATTENZIONE !!! Numero bolla non sequenziale. Continuare ? ");
inline const QString kAskNoteDatesNotInOrder =
    QStringLiteral("ATTENZIONE !!! Data Documento - Data uscita non congruenti. Continuare ? ");
inline const QString kTitleNoteFromOrder = QStringLiteral("Creazione Bolla");

// The finishing dialog, when the note it was opened for is not in the archive.
inline const QString kMsgNoteNotFound = QStringLiteral("ATTENZIONE !!!! La bolla non esiste in archivio ...");

// The delivery-note list, when no note is chosen (a plain box).

// Line entry.
inline const QString kMsgLineBadPrice = QStringLiteral("Il prezzo di vendita non contiene dati validi !!!");
// Shown with the box `quanw`, as the price sentence goes with `prezzow` and the discount one with
// `scow`. Packages have no sentence here and use the shared one for text that is not a number.
inline const QString kMsgLineBadQuantity = QStringLiteral("La quantità non contiene dati validi !!!");
inline const QString kMsgLineBadDiscount = QStringLiteral("Lo sconto non contiene dati validi !!!");
inline const QString kMsgLineItemNotFound = QStringLiteral("ATTENZIONE !!!! Articolo non presente in archivio...");
inline const QString kMsgLineZeroNumber = QStringLiteral("ATTENZIONE !!!! il numero Bolla  è zero ...");
inline const QString kMsgLineZeroYear = QStringLiteral("ATTENZIONE !!!! anno contabile  è zero ...");
inline const QString kMsgLineTooMany = QStringLiteral("ATTENZIONE !!!! La bolla ha raggiunto il numero massimo di righe ...");

// Block, unblock and deletion.
inline const QString kAskNoteBlock = QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare o Sbloccare questa Bolla ?");
inline const QString kTitleNoteBlock = QStringLiteral("Blocca/Sblocca  Bolla");
inline const QString kMsgNoteInvoicedStaysBlocked =
    QStringLiteral("ATTENZIONE !!!! Bolla fatturata: non può essere sbloccata. Eliminare prima la fattura ...");
inline const QString kTitleNoteDelete = QStringLiteral("Cancellazione Bolla");

}  // namespace orva::sales
