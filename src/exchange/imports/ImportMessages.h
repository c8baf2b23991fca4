#pragma once

#include <QString>

namespace orva::exchange {

// The master-data imports' own sentences.
inline const QString kTitleImportForm = QStringLiteral("Importazioni dati da files testo");
inline const QString kLabelImportHint =
    QStringLiteral("Cliccare su OK per creare gli articoli, applicando la %  al costo Casa.");
inline const QString kLabelImportDone = QStringLiteral("Creazione articoli terminato con esito positivo .....");
inline const QString kLabelImportPartiesDone =
    QStringLiteral("Importazione terminata con esito positivo: %1 righe lette, %2 aggiunte.");
inline const QString kStatusImportHeading = QStringLiteral("Listino %1  Magazzino");
inline const QString kStatusImportLine = QStringLiteral("Riga %1: %2");
inline const QString kMsgImportNoFile = QStringLiteral("Il file %1 non esiste o non può essere letto: nulla è stato importato.");
inline const QString kMsgImportEmptyFile = QStringLiteral("Il file %1 è vuoto: nulla è stato importato.");
// A line that cannot be imported: %1 file, %2 line number, %3 field, %4 why.
inline const QString kMsgImportBadLine =
    QStringLiteral("Il file %1, riga %2, campo %3: %4.\nNulla è stato importato: correggere il file e ripetere.");
inline const QString kWhyImportShort = QStringLiteral("la riga è troppo corta");
inline const QString kWhyImportNotNumber = QStringLiteral("\"%1\" non è un numero");
inline const QString kWhyImportTooLong = QStringLiteral("il codice è più lungo del campo");
inline const QString kMsgImportStopped = QStringLiteral("Importazione interrotta: nulla è stato importato.");
inline const QString kMsgImportNotSaved = QStringLiteral("L'archivio non ha accettato i dati: nulla è stato importato.");

}  // namespace orva::exchange
