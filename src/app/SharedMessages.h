#pragma once

#include <QString>
#include <cstdint>

// The date and number refusals and a run's stop button live with the form
// layer, below this one.
#include "platform/PlatformMessages.h"

namespace orva {

// The sentences many forms of many subsystems say alike, each under one
// name. A subsystem's own sentences stay in its own messages header.

// What a run's status line says once it has ended.
inline const QString kStatusRunDone = QStringLiteral("Elaborazione terminata ...");
// What a run that writes a file says once the file is written.
inline const QString kLabelFilePrepared = QStringLiteral(" Il file è stato preparato");

// Prints.
inline const QString kMsgPrintFailed = QStringLiteral("ATTENZIONE !!! Stampa non riuscita: %1 ...");
inline const QString kMsgPrinterNotInstalled =
    QStringLiteral("ATTENZIONE !!!. La stampante scelta non è più installata");
inline const QString kMsgNoPrinterChosen = QStringLiteral("ATTENZIONE !!!. Non è stata scelta nessuna stampante");
// What a print says when it finds no printer by the name it was given: an
// empty name means the clerk never chose one.
inline const QString& printerRefusal(const QString& deviceName) {
  return deviceName.trimmed().isEmpty() ? kMsgNoPrinterChosen : kMsgPrinterNotInstalled;
}

// The caption of a window opened for one document, naming it by its kind,
// number and year: "Inserimento Articolo  Ordine 1/2012".
inline QString documentCaption(const QString& title, const QString& document, int32_t number, int year) {
  return QStringLiteral("%1  %2 %3/%4").arg(title, document).arg(number).arg(year);
}

// How the question on leaving the program names an entry's document: its
// kind, with its number and year once it is stored ("Ordine 3/2026"); the
// kind alone for a new one (`number` 0).
inline QString heldDocumentName(const QString& document, int32_t number, int year) {
  return number == 0 ? document : documentCaption(QString(), document, number, year).trimmed();
}

// Writes.
// A save the store refused, where a form has no sentence of its own.
inline const QString kMsgDataNotSaved = QStringLiteral("ATTENZIONE !!! I dati non sono stati registrati ...");

// Items.
inline const QString kMsgUnknownItem = QStringLiteral("ATTENZIONE !!!! Articolo inesistente ...");
// A line taken back for correction given another item.
inline const QString kMsgItemsDiffer = QStringLiteral(
    "ATTENZIONE !!!! Codici articoli diversi. Devi prima cancellare il vecchio articolo e inserire il nuovo ...");

// Orders, of customers and to suppliers.
inline const QString kAskOrderDelete = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questo Ordine ?");
inline const QString kTitleOrderDelete = QStringLiteral("Cancellazione Ordine");
inline const QString kMsgOrderWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Ordine non registrato: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");

// Delivery notes, of customers and of suppliers.
inline const QString kAskNoteDelete = QStringLiteral("Attenzione  !!  Sei sicuro di voler Cancellare questa Bolla ?");

// Price lists.
inline const QString kMsgChooseListFirst = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Listino !!!");
inline const QString kMsgNoListChosen = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato il Listino ...");
// A price list being entered.
inline const QString kMsgListNoDate = QStringLiteral("Inserire la data di validità !!!");
inline const QString kMsgListShortCode =
    QStringLiteral("ATTENZIONE ! ! ! . Immettere due lettere o numeri nel codice Listino. (Es. 0A,05,AA,A1, ecc..) !!!");
inline const QString kMsgListNoDescription =
    QStringLiteral("ATTENZIONE ! ! ! . Immettere la descrizione del Listino !!!");
inline const QString kMsgListDuplicate =
    QStringLiteral("ATTENZIONE ! ! ! . Il codice Listino è già presente in archivio !!!");
inline const QString kMsgListNotSaved = QStringLiteral("ATTENZIONE !!!. Registrazione del Listino non riuscita ...");

// Parties.
inline const QString kMsgChooseCustomerFirst = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Cliente ...");
inline const QString kMsgCustomerRequired = QStringLiteral("Il campo Cliente deve essere inserito !!!");
inline const QString kMsgPaymentFieldRequired = QStringLiteral("Il campo Pagamento deve essere inserito !!!");
inline const QString kMsgCustomerSuspended =
    QStringLiteral(" Il cliente selezionato è SOSPESO. Selezionare altro cliente.");
inline const QString kMsgNoCustomerChosen = QStringLiteral("ATTENZIONE !!!! Non è stato selezionato alcun Cliente ...");

// A selection of documents or movements that finds none.
inline const QString kMsgNoMovementsFound =
    QStringLiteral("ATTENZIONE !!!! Per questa selezione non ci sono movimenti ...");
// A selection of movements bounded by an item that is not on file.
inline const QString kMsgMovementItemMissing = QStringLiteral("Articolo non esiste in archivio !!!");

// Document lists, when a pick finds no document in its row (a plain box).
inline const QString kMsgNoInvoiceChosen = QStringLiteral("Attenzione!    Devi prima selezionere una Fattura");
inline const QString kMsgNoOrderChosen = QStringLiteral("Attenzione!    Devi prima selezionere un Ordine");

// Operators.
inline const QString kMsgWrongPassword = QStringLiteral("ATTENZIONE ! ! ! .La Password inserita non è corretta !!!");

}  // namespace orva
