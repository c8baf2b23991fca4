#pragma once

#include <QString>

#include "app/SharedMessages.h"
#include "documents/DocumentMessages.h"
#include "sales/SalesMessages.h"

namespace orva::sales {

// The sentences of the document lists and checks of this folder.

// A pick names no document that exists (every list that opens one).
using documents::kMsgPickedDocumentMissing;
// The sales movements list (bol06): a row opened that names no document.
inline const QString kMsgChooseDocumentFirst =
    QStringLiteral("Attenzione!    Devi prima selezionere un Documento");

// The movements selection (FIL01): an item that is not on file, and a
// selection that found nothing (said by the purchase search and the
// statistics too).
using orva::kMsgMovementItemMissing;
using orva::kMsgNoMovementsFound;

// The documents to print (fil03); the missing ones' numbers follow the
// refusal.
inline const QString kAskPrintAllDocuments = QStringLiteral("Sei sicuro di voler stampare tutti i documenti ...");
inline const QString kMsgDocumentsNotPrinted =
    QStringLiteral("ATTENZIONE !!!! Documenti non presenti in archivio, non stampati: ");

// Unlocking documents (uti03).
inline const QString kAskUnlockDocuments =
    QStringLiteral("Attenzione  !!  Sei sicuro di voler sbloccare i documenti selezionati ?");
inline const QString kTitleUnlockDocuments = QStringLiteral("Sblocca Documenti");
// %1 the documents unlocked.
inline const QString kMsgDocumentsUnlocked = QStringLiteral("Sblocco eseguito: %1 documenti sbloccati.");
inline const QString kMsgNoDocumentsToUnlock =
    QStringLiteral("Nessun documento corrisponde alla selezione: nessuno è stato sbloccato.");
inline const QString kMsgUnlockFailed =
    QStringLiteral("ATTENZIONE !!! Sblocco non riuscito: i documenti sono rimasti come erano ...");

}  // namespace orva::sales
