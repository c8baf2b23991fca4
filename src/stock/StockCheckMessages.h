#pragma once

#include <QString>

#include "stock/InventoryMessages.h"

namespace orva::stock {

// The stock checks' sentences.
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

}  // namespace orva::stock
