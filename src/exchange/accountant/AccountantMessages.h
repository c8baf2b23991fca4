#pragma once

#include <QString>

namespace orva::exchange {

// The accountant export's own sentences.
inline const QString kTitleAccountantForm = QStringLiteral("Elaborazioni Dati per Commercialista");
inline const QString kMsgAccountantNoKind =
    QStringLiteral("Scegliere il tipo da elaborare: \"Vendite\" oppure \"Acquisti\".");
// A document the file cannot carry: the run stops naming it and the old
// file stays. %1 the document (one of the two texts below), %2 what does
// not fit.
inline const QString kMsgAccountantDocumentRefused =
    QStringLiteral("%1 non può essere scritto nel file: %2.\nIl file non è stato preparato.");
// %1 number, %2 series, %3 date.
inline const QString kTextAccountantSale = QStringLiteral("Il documento N. %1 serie %2 del %3");
// %1 the supplier's number, %2 its date, %3 the registration.
inline const QString kTextAccountantPurchase =
    QStringLiteral("Il documento N. %1 del %2 (registrazione %3 della prima nota)");
inline const QString kWhyAccountantOwnNumber =
    QStringLiteral("il numero non sta nelle quattro cifre del protocollo");
inline const QString kWhyAccountantProtocol = QStringLiteral("il numero di protocollo %1 supera le sei cifre");
inline const QString kWhyAccountantParty = QStringLiteral("il codice %1 non sta nelle quattro cifre");
inline const QString kWhyAccountantAmount = QStringLiteral("l'importo %1 non sta nei 13 caratteri del campo");
inline const QString kWhyAccountantVatSlots = QStringLiteral("ha più di cinque aliquote IVA");
inline const QString kWhyAccountantVatCode = QStringLiteral("il codice IVA %1 non sta nelle due cifre del campo");
// Another user's export moved the protocol counter, and put its own file
// in place, after this form proposed its number: nothing is taken, and the
// form proposes the next free number. %1 the file, %2 where the counter
// stands, %3 the next free number.
inline const QString kMsgAccountantCounterMoved = QStringLiteral(
    "ATTENZIONE !!!! Nel frattempo un altro utente ha esportato i dati per il commercialista e ha preparato il "
    "file %1: il contatore dei protocolli è passato al N. %2.\nIl file non è stato preparato: il primo numero "
    "libero è %3. Premendo di nuovo \"Elabora\" il file dell'altro utente sarà sostituito.");
inline const QString kMsgAccountantCounterFull =
    QStringLiteral("Il numero di protocollo supera il massimo consentito: il file non è stato preparato.");

}  // namespace orva::exchange
