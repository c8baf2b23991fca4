#pragma once

#include <QString>

namespace orva::stock {

// The stock checks' sentences: the stock lists and their selections, the
// inventory control, the items to count, the reset and the recount. What
// they say as the inventories do is in InventoryMessages.h.
inline const QString kCaptionItems = QStringLiteral("Articoli");
inline const QString kCaptionStockControl = QStringLiteral("Controllo Giacenze");
inline const QString kTitleBelowMinimum = QStringLiteral("Controllo Articoli sotto Scorta minima");
inline const QString kTitleStockItems = QStringLiteral("Giacenze Articoli");
inline const QString kAskReset = QStringLiteral("Sei sicuro di voler azzerare tutte le quantità ...");
inline const QString kMsgRunStopped = QStringLiteral("Elaborazione interrotta: nessuna quantità è stata cambiata.");
inline const QString kMsgNothingToReset = QStringLiteral("Nessun codice a barre in archivio: nessuna quantità è stata cambiata.");
inline const QString kMsgQuantitiesNotSaved = QStringLiteral("ATTENZIONE !!!. Le quantità non sono state registrate ...");
inline const QString kCaptionInventoryControl = QStringLiteral("Controllo Inventario");
inline const QString kAskReserves = QStringLiteral("Vuoi Stampare anche le Riserve ?");
inline const QString kMsgDifferencesNotSaved =
    QStringLiteral("ATTENZIONE !!!. Le differenze inventariali non sono state registrate ...");
inline const QString kTitleCountList = QStringLiteral("Stampa Lista Articoli per rilevazione Inventario");
inline const QString kCaptionRecount = QStringLiteral("Correzioni quantità movimentate");
inline const QString kPassSaleNotes = QStringLiteral("Elaborazione DDT Vendita");
inline const QString kPassSupplierNotes = QStringLiteral("Elaborazione DDT Fornitori");
inline const QString kPassCounterInvoices = QStringLiteral("Elaborazione Fatture Fornitori");
// The recount asked before it rewrites the counters: %1 the items (one of
// the two below), %2 the year.
inline const QString kAskRecount = QStringLiteral(
    "Attenzione !! Le quantità acquistate %1 saranno ricostruite dai documenti fornitori dell'anno %2 e le giacenze "
    "allineate. Confermi ?");
inline const QString kRecountEveryItem = QStringLiteral("di tutti gli articoli");
inline const QString kRecountOneItem = QStringLiteral("dell'articolo %1");
inline const QString kMsgRecountNoSupplierDocuments =
    QStringLiteral("Nessun documento fornitori nell'anno %1: nessuna quantità è stata cambiata.");
// %1 the received lines counted, %2 the year; then what the stock did.
inline const QString kMsgRecountDone = QStringLiteral(
    "Elaborazione terminata con successo: quantità acquistate ricostruite da %1 righe di documenti fornitori "
    "dell'anno %2.");
inline const QString kMsgRecountStockRecomputed =
    QStringLiteral(" Le giacenze sono state ricalcolate da inventario, acquisti, vendite e resi.");
inline const QString kMsgRecountStockFollowed =
    QStringLiteral(" Senza fatture fornitori nell'anno le giacenze seguono solo le quantità acquistate.");

}  // namespace orva::stock
