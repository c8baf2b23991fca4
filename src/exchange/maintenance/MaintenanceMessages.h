/*
 * Keeps the Italian texts of the maintenance forms in one place: captions, labels, questions and
 * results. As `inline` constants they can sit in a header that several sources include and still
 * be one object each. The markers %1 and %2 are filled by QString::arg where a text is shown, so
 * changing their number or order here means changing those calls too.
 */
#pragma once

#include <QString>

namespace orva::exchange {

// The bulk deletion's and the archive copy's own sentences.
inline const QString kTitleBulkDeletion = QStringLiteral("Cancellazione Archivi");
inline const QString kCaptionBulkDeletion = QStringLiteral("Cancellazione Dati");
inline const QString kLabelBulkDeletionHint = QStringLiteral("Selezionare la voce desiderata e cliccare su OK");
inline const QString kLabelDeletionDone = QStringLiteral("Fatto !");
// Uti01 shows this after the deletion call has answered NoYear, not while it reads the boxes.
inline const QString kMsgBulkDeletionNoYear = QStringLiteral("Attenzione !!! L'anno non è stato selezionato.");
inline const QString kAskBulkDeletion =
    QStringLiteral("Le voci selezionate saranno cancellate definitivamente. Confermi la cancellazione ?");
// Customers are %1 and suppliers %2, the order in which Uti01 fills them. Either count above zero
// brings the message up, so 3 and 0 read "3 clienti e 0 fornitori".
inline const QString kMsgBulkDeletionKept =
    QStringLiteral("%1 clienti e %2 fornitori non sono stati cancellati perché ancora presenti in documenti o "
                   "scadenze.");
inline const QString kMsgBulkDeletionNotDone = QStringLiteral("La cancellazione non è stata eseguita.");

inline const QString kCaptionArchiveCopy = QStringLiteral("Creazione Nuovo archivio");
inline const QString kMsgArchiveCopyNoName = QStringLiteral("Attenzione il nuovo nome non può essere in bianco");
inline const QString kMsgArchiveCopyNoSource = QStringLiteral("Selezionare l'archivio da cui copiare.");
inline const QString kAskArchiveCopyOverwrite = QStringLiteral("Il file %1 esiste già. Sostituirlo con la copia ?");
// %1 why, in the sentence the program says of that archive's state.
inline const QString kMsgArchiveCopyFailed = QStringLiteral("La copia dell'archivio non è riuscita.\n%1");
// The copy could not be written for another reason than a full disk or a
// read-only place: %1 the new archive.
inline const QString kMsgArchiveCopyNotWritten =
    QStringLiteral("ATTENZIONE !!!. Il file %1 non può essere scritto. Nessun dato è stato modificato ...");

inline const QString kCaptionArchiveCheck = QStringLiteral("Codici Ean");
inline const QString kTitleArchiveCheck = QStringLiteral("Controllo  e correzione Archivi");
// Asked before every run of the archive check form.
inline const QString kAskArchiveBackupFirst = QStringLiteral(
    "ATTENZIONE !!!! Prima di eseguire questa procedura si consiglia di fare un salvataggio di sicurezza del "
    "Database DATI.MDB della cartella in uso. Si vuole procedere ...");
inline const QString kStatusEanChecking = QStringLiteral("Attendere. Controllo Codici EAN ...");
inline const QString kMsgEanSetAside =
    QStringLiteral("Codici EAN ripetuti, tolti dall'archivio e conservati in codeana:\n%1");
inline const QString kMsgEanNotRebuilt =
    QStringLiteral("I codici EAN non sono stati ricostruiti: l'archivio è rimasto com'era.");
inline const QString kAskEanUnblock = QStringLiteral("Tutti i codici EAN, anche quelli bloccati, saranno messi in stato B. Procedere ?");


// The archive check's repairs and conversions.
inline const QString kStatusRunWorking = QStringLiteral("Attendere. Elaborazione in corso ...");
inline const QString kStatusItemsConverting = QStringLiteral("Attendere.Allinea EAN da listino ...");
inline const QString kStatusArchiveReading = QStringLiteral("Attendere. Lettura dell'archivio %1 ...");
inline const QString kMsgArchiveUnreadable = QStringLiteral("L'archivio da convertire non si può leggere: %1");
// The reason goes in without a full stop, because the sentence adds its own: "tabella clienti,
// riga 3: id tabella non è un numero" fits as it is.
inline const QString kMsgRunRefused =
    QStringLiteral("Elaborazione non eseguita: %1. L'archivio è rimasto com'era.");
inline const QString kMsgRunStopped = QStringLiteral("Elaborazione interrotta: l'archivio è rimasto com'era.");
// Has no marker, so it suits a NotSaved run with an empty `refusal`, such as a commit that failed
// with no single row to name.
inline const QString kMsgRunNotSaved =
    QStringLiteral("Elaborazione non registrata: l'archivio è rimasto com'era.");
// %1 the row, as "la riga 5 della tabella listi01".
inline const QString kMsgRowNotSaved =
    QStringLiteral("Elaborazione non registrata: l'archivio non ha accettato %1. L'archivio è rimasto com'era.");
// The count is %1 and the names are %2. With chained arg calls the count must go first, since each
// call fills the lowest marker left.
inline const QString kMsgRowsKept = QStringLiteral("%1 righe sono rimaste com'erano:\n%2");
inline const QString kMsgNoteRepairInputs = QStringLiteral(
    "Indicare il cliente, l'anno, l'inizio del codice articolo da correggere e il nuovo codice.");
inline const QString kLabelNoteCustomer = QStringLiteral("Cliente");
inline const QString kLabelNoteYear = QStringLiteral("Anno");
// Read together with the next label as one phrase around two boxes: codes that begin with the
// first text become the second.
inline const QString kLabelNoteFrom = QStringLiteral("Codici che iniziano con");
inline const QString kLabelNoteTo = QStringLiteral("diventano");
inline const QString kTextDateBox = QStringLiteral("gg/mm/aaaa");

}  // namespace orva::exchange
