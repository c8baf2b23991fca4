#pragma once

#include <QString>

namespace orva::exchange {

// The files the imports read, as the old installations named them.
inline const QString kPathImportItems = QStringLiteral("c:\\brix\\listino.txt");
inline const QString kPathImportCustomers = QStringLiteral("c:\\qem\\clienti.prn");
inline const QString kPathImportSuppliers = QStringLiteral("c:\\qem\\fornitori.prn");

// The master-data imports' own sentences.
inline const QString kTitleImportForm = QStringLiteral("Importazioni dati da files testo");
// %1, %2, %3: the files the three buttons read.
inline const QString kLabelImportHint =
    QStringLiteral("Cliccare su Articoli, Clienti o Fornitori per importare il file %1, %2 o %3.");
inline const QString kLabelImportDone = QStringLiteral("Creazione articoli terminato con esito positivo .....");
inline const QString kLabelImportPartiesDone =
    QStringLiteral("Importazione terminata con esito positivo: %1 righe lette, %2 aggiunte.");
inline const QString kLabelImportNoPayment =
    QStringLiteral("Il codice pagamento 23 non esiste in archivio: le anagrafiche aggiunte sono senza pagamento.");
// %1 how many parties added have no sub-account of their own (their number
// is another account's, or the chart lacks their group or account).
inline const QString kLabelImportNoSubAccount =
    QStringLiteral("%1 anagrafiche aggiunte non hanno un proprio sottoconto nel piano dei conti.");
// A party added whose field fails its card's check: %1 file, %2 line, %3 field, %4 why.
inline const QString kLabelImportUnchecked =
    QStringLiteral("Il file %1, riga %2, campo %3: %4. L'anagrafica è stata aggiunta così: controllarla.");
// Beyond the lines the report names one by one: %1 how many more.
inline const QString kLabelImportUncheckedMore = QStringLiteral("... e altre %1 righe da controllare.");
inline const QString kWhyImportVatCheck = QStringLiteral("la cifra di controllo della partita IVA non è corretta");
inline const QString kWhyImportVatShape = QStringLiteral("\"%1\" non è una partita IVA di 11 cifre");
inline const QString kStatusImportHeading = QStringLiteral("Listino %1  Magazzino");
inline const QString kStatusImportLine = QStringLiteral("Riga %1: %2");
inline const QString kStatusImportChecking = QStringLiteral("Controllo del file...");
inline const QString kMsgImportNoFile = QStringLiteral("Il file %1 non esiste o non può essere letto: nulla è stato importato.");
inline const QString kMsgImportEmptyFile = QStringLiteral("Il file %1 è vuoto: nulla è stato importato.");
// %1 the file, %2 its size in MB, %3 the largest an import reads.
inline const QString kMsgImportTooLarge = QStringLiteral(
    "Il file %1 è di %2 MB: troppo grande per un listino o un'anagrafica (al massimo %3 MB). "
    "Nulla è stato importato.");
inline const QString kMsgImportNotText = QStringLiteral(
    "Il file %1 è un testo UTF-16, non un testo Windows-1252 (ANSI): nulla è stato importato. "
    "Salvarlo come testo ANSI e ripetere.");
// A line that cannot be imported: %1 file, %2 line number, %3 field, %4 why.
inline const QString kMsgImportBadLine =
    QStringLiteral("Il file %1, riga %2, campo %3: %4.\nNulla è stato importato: correggere il file e ripetere.");
inline const QString kWhyImportShort = QStringLiteral("la riga è troppo corta");
inline const QString kWhyImportNotNumber = QStringLiteral("\"%1\" non è un numero");
inline const QString kWhyImportNegative = QStringLiteral("\"%1\" non può essere negativo");
inline const QString kWhyImportTooLong = QStringLiteral("il codice è più lungo del campo");
inline const QString kWhyImportEmptyLine = QStringLiteral("la riga è vuota");
// %1 the line's characters, %2 the layout's.
inline const QString kWhyImportWidth = QStringLiteral("la riga ha %1 caratteri invece dei %2 del tracciato");
inline const QString kWhyImportNotText =
    QStringLiteral("contiene un carattere che non è testo Windows-1252 (il file non è un testo ANSI?)");
// %1 the character's code.
inline const QString kWhyImportControl = QStringLiteral("contiene un carattere di controllo (codice %1)");
inline const QString kMsgImportStopped = QStringLiteral("Importazione interrotta: nulla è stato importato.");
inline const QString kMsgImportNotSaved = QStringLiteral("L'archivio non ha accettato i dati: nulla è stato importato.");

// The fields of the files, as a refusal names them.
inline const QString kFieldImportDescription = QStringLiteral("descrizione");
inline const QString kFieldImportUnit = QStringLiteral("unità di misura");
inline const QString kFieldImportCost = QStringLiteral("costo");
inline const QString kFieldImportEan = QStringLiteral("EAN");
inline const QString kFieldImportName = QStringLiteral("ragione sociale");
inline const QString kFieldImportAddress = QStringLiteral("indirizzo");
inline const QString kFieldImportPostcode = QStringLiteral("CAP");
inline const QString kFieldImportTown = QStringLiteral("città");
inline const QString kFieldImportProvince = QStringLiteral("provincia");
inline const QString kFieldImportPhone1 = QStringLiteral("telefono 1");
inline const QString kFieldImportPhone2 = QStringLiteral("telefono 2");
inline const QString kFieldImportFax = QStringLiteral("fax");
inline const QString kFieldImportVat = QStringLiteral("partita IVA");
inline const QString kFieldImportAgent = QStringLiteral("agente");
inline const QString kFieldImportLastNumber = QStringLiteral("numero finale");
// A column no field of the layout takes: %1 the column.
inline const QString kFieldImportColumn = QStringLiteral("colonna %1");

}  // namespace orva::exchange
