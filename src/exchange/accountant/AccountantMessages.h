#pragma once

#include <QString>

namespace orva::exchange {

// The accountant export's own sentences.
inline const QString kTitleAccountantForm = QStringLiteral("Elaborazioni Dati per Commercialista");
// A document the file cannot carry: the run stops naming it and the old
// file stays. %1 number, %2 series, %3 date, %4 what does not fit.
inline const QString kMsgAccountantDocumentRefused =
    QStringLiteral("Il documento N. %1 serie %2 del %3 non può essere scritto nel file: %4.\n"
                   "Il file non è stato preparato.");
inline const QString kWhyAccountantOwnNumber =
    QStringLiteral("il numero non sta nelle quattro cifre del protocollo");
inline const QString kWhyAccountantProtocol = QStringLiteral("il numero di protocollo %1 supera le sei cifre");
inline const QString kWhyAccountantParty = QStringLiteral("il codice %1 non sta nelle quattro cifre");
inline const QString kWhyAccountantAmount = QStringLiteral("l'importo %1 non sta nei 13 caratteri del campo");
inline const QString kMsgAccountantCounterFull =
    QStringLiteral("Il numero di protocollo supera il massimo consentito: il file non è stato preparato.");

}  // namespace orva::exchange
