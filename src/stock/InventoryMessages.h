#pragma once

#include <QString>

namespace orva::stock {

// What the inventory forms say. Sentences other kinds of document say too
// are the document core's (documents/DocumentMessages.h, NumberingMessages.h,
// AmountMessages.h), and those the inventory print says too are the print's
// (print/PrintMessages.h), which includes nothing of the stock; they are
// named from there.
inline const QString kMsgInventoryNumberZero = QStringLiteral("ATTENZIONE !!!! Numero Inventario è zero ...");
inline const QString kMsgInventoryItemMissing = QStringLiteral("ATTENZIONE !!!! Articolo non esiste ...");
inline const QString kMsgInventoryNoneChosen =
    QStringLiteral("Attenzione!    Devi prima selezionere un Inventario");
inline const QString kMsgInventoryConfirmed =
    QStringLiteral("ATTENZIONE !!!! L'Inventario è già stato confermato...");
inline const QString kMsgInventoryNoLines =
    QStringLiteral("ATTENZIONE !!!! L'Inventario non ha righe: non c'è niente da confermare ...");
inline const QString kMsgInventoryTypeMissing =
    QStringLiteral("Attenzione!   manca il tipo documento -INVENTARIO- Vedi tabella TIPODOC");
inline const QString kMsgChooseCarrier = QStringLiteral("Selezionare Trasportatore ");
inline const QString kMsgInventoryDone = QStringLiteral("Elaborazione terminata con successo ....");
inline const QString kMsgInventoryStopped =
    QStringLiteral("Elaborazione interrotta: l'Inventario è rimasto com'era.");
inline const QString kMsgInventoryNotSaved = QStringLiteral("ATTENZIONE !!!! Inventario non registrato ...");
inline const QString kMsgInventoryEighthVat = QStringLiteral(
    "ATTENZIONE !!!! L'Inventario ha già sette codici Iva: la riga con un ottavo codice non è registrata ...");
inline const QString kMsgInventoryTooManyLines =
    QStringLiteral("ATTENZIONE !!!! L'Inventario ha raggiunto il numero massimo di righe ...");
// A count or a cost below nought; %1 the box ("Quantità", "Costo").
inline const QString kMsgInventoryNegative =
    QStringLiteral("ATTENZIONE !!!! Campo %1: in un Inventario il numero non può essere negativo ...");
inline const QString kBoxInventoryCost = QStringLiteral("Costo");
// The confirmation's lines whose item is no longer on file: left unregistered
// and named, one "riga %1 articolo %2" each.
inline const QString kMsgInventoryLinesNotRegistered = QStringLiteral(
    "ATTENZIONE !!!! Righe non confermate, l'articolo non esiste in archivio: %1. L'Inventario resta da confermare "
    "per queste righe ...");
// Counts about to be added to items that still hold stock; %1 how many.
inline const QString kAskInventoryAddsToStock = QStringLiteral(
    "ATTENZIONE !!!! %1 articoli dell'Inventario hanno ancora una giacenza (quantità non azzerate con Azzeramento "
    "Quantità): le quantità contate saranno sommate alla giacenza. Confermi l'Inventario ?");
inline const QString kInventoryLineNamed = QStringLiteral("riga %1 articolo %2");
inline const QString kMsgInventoryUncountedVat = QStringLiteral(
    "ATTENZIONE !!!! Righe con codice Iva non in tabella o oltre il settimo codice non entrano nei totali: ");

// Captions.
inline const QString kCaptionInventories = QStringLiteral("Gestione Inventari");
inline const QString kCaptionInventoryEntry = QStringLiteral("Gestione inventario ");
inline const QString kCaptionConfirmation = QStringLiteral("Inventari");
inline const QString kCaptionGroups = QStringLiteral("Gruppi Merceologici");

}  // namespace orva::stock
