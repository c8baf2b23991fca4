#pragma once

#include <QString>

#include "app/SharedMessages.h"

namespace orva::purchase {

// The sentences of the counter-invoice forms: the entry `ord11`, the
// delivery-note import `ord05a`, the confirmation `ord04b` and the line
// editor `Ord01c`.

// How the question on leaving the program names a counter-invoice
// (heldDocumentName): "Controfattura 8/2012", or the kind alone for a new one.
inline const QString kHeldCounterInvoice = QStringLiteral("Controfattura");

inline const QString kMsgDeferredNotEditable = QStringLiteral(
    "ATTENZIONE !!!! Controfattura Differita non modificabile. Cancellarla e modificare le Bolle  ...");
inline const QString kAskBlockCounterInvoice =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Bloccare/Sbloccare questa Controfattura ?");
inline const QString kTitleBlockCounterInvoice = QStringLiteral("Blocca/Sblocca Controfattura");
inline const QString kMsgCounterInvoiceUnblocked = QStringLiteral("La Controfattura è stata Sbloccata ");
inline const QString kMsgCounterInvoiceBlocked = QStringLiteral("* * * LA CONTROFATTURA E' STATA BLOCCATA  * * *");
inline const QString kAskDeleteCounterInvoice =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Controfattura ?");
inline const QString kTitleDeleteCounterInvoice = QStringLiteral("Cancellazione Controfattura");
// The second question before a locked counter-invoice goes.
inline const QString kAskDeleteLockedCounterInvoice = QStringLiteral(
    "ATTENZIONE !!!! La Controfattura è Bloccata (trasmessa in contabilità). Cancellarla comunque ?");
inline const QString kMsgCounterInvoiceLocked =
    QStringLiteral("ATTENZIONE !!!  Controffatura Fornitore già confermata ");
inline const QString kMsgCounterInvoiceWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Controfattura non registrata: i dati sono rimasti come erano ...");
inline const QString kMsgCounterInvoiceDateWrong =
    QStringLiteral("La data Controfattura  inserita non è corretta !!!");
inline const QString kMsgImportStopped =
    QStringLiteral("Importazione interrotta: nessuna bolla è stata importata ...");

}  // namespace orva::purchase

namespace orva::purchase {

// %1 the counter-invoice's line (0: the transport expenses), %2 the VAT code.
inline const QString kMsgConfirmationUnknownVat = QStringLiteral(
    "ATTENZIONE !!!! Riga %1: il codice Iva '%2' non esiste nella tabella aliquote. Controfattura non confermata ...");
inline const QString kMsgConfirmationTooManyVat = QStringLiteral(
    "ATTENZIONE !!!! Riga %1: il codice Iva '%2' supera i sette codici Iva del documento. Controfattura non confermata ...");
inline const QString kMsgConfirmationOutOfRange = QStringLiteral(
    "ATTENZIONE !!!! I totali della controfattura superano l'importo massimo. Controfattura non confermata ...");

}  // namespace orva::purchase
