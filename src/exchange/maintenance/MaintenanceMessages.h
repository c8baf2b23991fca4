#pragma once

#include <QString>

namespace orva::exchange {

// The bulk deletion's and the archive copy's own sentences.
inline const QString kTitleBulkDeletion = QStringLiteral("Cancellazione Archivi");
inline const QString kCaptionBulkDeletion = QStringLiteral("Cancellazione Dati");
inline const QString kLabelBulkDeletionHint = QStringLiteral("Selezionare la voce desiderata e cliccare su OK");
inline const QString kLabelDeletionDone = QStringLiteral("Fatto !");
inline const QString kMsgBulkDeletionNoYear = QStringLiteral("Attenzione !!! L'anno non è stato selezionato.");
inline const QString kAskBulkDeletion =
    QStringLiteral("Le voci selezionate saranno cancellate definitivamente. Confermi la cancellazione ?");
inline const QString kMsgBulkDeletionKept =
    QStringLiteral("%1 clienti e %2 fornitori non sono stati cancellati perché ancora presenti in documenti o "
                   "scadenze.");
inline const QString kMsgBulkDeletionNotDone = QStringLiteral("La cancellazione non è stata eseguita.");

inline const QString kCaptionArchiveCopy = QStringLiteral("Creazione Nuovo archivio");
inline const QString kMsgArchiveCopyNoName = QStringLiteral("Attenzione il nuovo nome non può essere in bianco");
inline const QString kMsgArchiveCopyNoSource = QStringLiteral("Selezionare l'archivio da cui copiare.");
inline const QString kAskArchiveCopyOverwrite = QStringLiteral("Il file %1 esiste già. Sostituirlo con la copia ?");
inline const QString kMsgArchiveCopyFailed = QStringLiteral("La copia dell'archivio non è riuscita: %1");

inline const QString kCaptionArchiveCheck = QStringLiteral("Codici Ean");
inline const QString kTitleArchiveCheck = QStringLiteral("Controllo  e correzione Archivi");
inline const QString kAskEanRebuild = QStringLiteral(
    "ATTENZIONE !!!! Prima di eseguire questa procedura si consiglia di fare un salvataggio di sicurezza del "
    "Database DATI.MDB della cartella in uso. Si vuole procedere ...");
inline const QString kStatusEanChecking = QStringLiteral("Attendere. Controllo Codici EAN ...");
inline const QString kMsgEanSetAside =
    QStringLiteral("Codici EAN ripetuti, tolti dall'archivio e conservati in codeana:\n%1");
inline const QString kMsgEanNotRebuilt =
    QStringLiteral("I codici EAN non sono stati ricostruiti: l'archivio è rimasto com'era.");
inline const QString kAskEanUnblock = QStringLiteral("Tutti i codici EAN, anche quelli bloccati, saranno messi in stato B. Procedere ?");

}  // namespace orva::exchange
