/*
 * Holds the Italian sentences shown by the company, operator and numbering forms, as constants
 * that the forms use by name. Being inline, each is one object for the whole program however many
 * files include the header. Some are written out here and others are built by the shared record
 * texts from the word "Utente", so a change to those functions changes these sentences too.
 */
#pragma once

#include <QString>

#include "app/RecordTexts.h"

namespace orva {

// The sentences of the forms of this folder: companies, operators and
// numbering.

// The company card (ute07).
inline const QString kMsgCompanyNoName =
    QStringLiteral("Operazione annullata! :---> SOCIETA' non selzionata !!!");
inline const QString kMsgCompanyNoYear = QStringLiteral("Operazione annullata! :---> ANNO non impostato !!!");
inline const QString kMsgCompanyIncompleteDestination =
    QStringLiteral("Operazione annullata! :---> INDIRIZZO DI DESTINAZIONE non completo !!!");
// Announces that the operation was cancelled, so it fits only a save that left the archive
// unchanged.
inline const QString kMsgCompanySaveFailed =
    QStringLiteral("Operazione annullata! :---> Aggiornamento archivio Società non riuscito !!!");
// Unlike the cancellations above, this one tells the user that the data was saved and only
// ovdati.txt is behind; it belongs after a successful save.
inline const QString kMsgStartupFileNotWritten =
    QStringLiteral("ATTENZIONE !!!. Dati salvati, ma il file ovdati.txt non è stato aggiornato");

// The company list (ute08), in the words the record texts give a "Utente".
inline const QString kMsgChooseCompanyFirst = chooseFirstText(QStringLiteral("Utente"));
inline const QString kMsgConfirmCompanyDeletion = askDeleteText(QStringLiteral("Utente"));
inline const QString kMsgCompanyNotDeletable = notDeletableText(QStringLiteral("Utente"));
// Written out in full, unlike its three neighbours, and gives no cause, whereas the text above is
// for a company that may not be deleted.
inline const QString kMsgCompanyDeletionFailed = QStringLiteral("ATTENZIONE !!!. Cancellazione non riuscita");

// The operators (com01, com01a).
inline const QString kMsgChooseOperatorFirst = QStringLiteral("ATTENZIONE ! ! ! .Prima selezionare un operatore !!!");
inline const QString kMsgOperatorNameMissing =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Commesso deve essere inserito !!!");
inline const QString kMsgNewPasswordMissing = QStringLiteral("ATTENZIONE ! ! ! .Inserire la Nuova Password !!!");
inline const QString kMsgConfirmOperatorDeletion =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Commesso...");
// Names movements in the due dates as the cause, so it suits a refusal on that ground and not a
// database failure.
inline const QString kMsgOperatorNotDeletable =
    QStringLiteral("Questo operatore non può essere eliminato perchè ha dei movimenti in scadenze ...");
// Says "Operatore" where the other missing-name text says "Commesso"; the two are separate
// constants and not interchangeable on screen.
inline const QString kMsgNewOperatorNameMissing =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Operatore deve essere inserito !!!");
inline const QString kMsgPasswordMissing = QStringLiteral("ATTENZIONE ! ! ! .Inserire la Password !!!");
inline const QString kMsgOperatorNotSaved = QStringLiteral("ATTENZIONE ! ! ! .Aggiornamento non riuscito !!!");

// New year's counters (num02).
inline const QString kMsgNoSeries =
    QStringLiteral("ATTENZIONE !!! Nessuna sigla numeratori in tabella. Inserire le sigle prima di creare i numeratori ...");
inline const QString kMsgCountersNotCreated = QStringLiteral("ATTENZIONE !!!! I numeratori non sono stati creati ...");

}  // namespace orva
