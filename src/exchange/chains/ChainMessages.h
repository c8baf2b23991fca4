#pragma once

#include <QString>

namespace orva::exchange {

// The retail-chain invoice exports' own sentences.
inline const QString kCaptionTodisForm = QStringLiteral("Esporta dati fatture per Discount TODIS");
inline const QString kTitleFilconadForm = QStringLiteral("Esporta dati Fatture tipo FILCONAD");
inline const QString kLabelChainFilePrepared = QStringLiteral("Il file è stato preparato. Il suo percorso è : ");
// A period with invoices, none of a customer of the file number typed: %1
// how many invoices, %2 the number.
inline const QString kMsgChainNoCustomerOfFile = QStringLiteral(
    "Nel periodo ci sono %1 fatture, ma nessuna è di un cliente con Nr.Fileconad %2 nella sua scheda: "
    "nessun file è stato cambiato.");
inline const QString kMsgChainFileNumber =
    QStringLiteral("Il numero del file FILCONAD deve essere una cifra da 0 a 9, come nella scheda cliente !!!");
inline const QString kMsgChainNoDataFolder =
    QStringLiteral("Il percorso dell'archivio dati non contiene la cartella DATI: il file non può essere preparato.");
// An invoice the file cannot carry. %1 number, %2 series, %3 date, %4 why.
inline const QString kMsgChainInvoiceRefused =
    QStringLiteral("La fattura N. %1 serie %2 del %3 non può essere esportata: %4.\n"
                   "Il file non è stato preparato.");
inline const QString kWhyChainNegative = QStringLiteral("la riga %1 ha quantità, prezzo o importo negativo");
inline const QString kWhyChainTooLong =
    QStringLiteral("la riga %1 ha quantità, prezzo o importo troppo grande per il suo campo");
inline const QString kWhyChainNumber = QStringLiteral("il numero %1 supera le sei cifre del campo");
inline const QString kWhyChainGroups = QStringLiteral("il file supera le 99999 bolle");
inline const QString kTitleCapitaleForm = QStringLiteral("Elaborazioni Dati per La Capitale");
inline const QString kTitleCipacForm = QStringLiteral("Elaborazioni Dati per CIPAC");
// An item the chain knows by no code of its own: %1 the line's item code
// (15 characters).
inline const QString kMsgChainItemCodeMissing =
    QStringLiteral("Attenzione !!!! codice articolo cliente non presente. Controllare il codice articolo: %1"
                   " e rilanciare l'elaborazione");
// %1 the invoice's line, %2 the note's number, %3 its date.
inline const QString kWhyChainNoteMissing =
    QStringLiteral("la riga %1 viene dalla bolla N. %2 del %3, che non esiste in archivio");
// A line that names no note (its number without a date: an immediate
// invoice's line): %1 the line, %2 the number it holds.
inline const QString kWhyChainNoNote = QStringLiteral(
    "la riga %1 non viene da nessuna bolla in archivio (numero bolla %2, senza data): La Capitale non può "
    "conoscere la sede di consegna");
inline const QString kWhyChainItemMissing = QStringLiteral("l'articolo %1 della riga %2 non esiste in archivio");
inline const QString kWhyChainCustomer = QStringLiteral("il codice cliente %1 supera le cinque cifre");

}  // namespace orva::exchange
