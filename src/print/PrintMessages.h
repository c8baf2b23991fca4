#pragma once

#include <QString>

namespace orva::print {

// The sentences the print forms say alike.

// The invoice and note prints ask before printing on A4 paper.
inline const QString kAskPrintOnA4 = QStringLiteral("Attenzione  !!  Sei sicuro di voler stampare su foglio A4 ?");
inline const QString kTitlePrintOnA4 = QStringLiteral("Stampa Fattura");

// A label run whose last number is zero.
inline const QString kMsgLastZero = QStringLiteral("Attenzione  !!  numero finale è zero ....");

inline const QString kMsgNoPdfFolder =
    QStringLiteral("ATTENZIONE !!! La cartella dei file PDF non è impostata nei dati della società ...");
inline const QString kMsgPdfCreated = QStringLiteral("Creati i file PDF:\n%1");

}  // namespace orva::print
