#pragma once

#include <QString>
#include "platform/PlatformMessages.h"
#include "app/SharedMessages.h"

namespace orva::items::pricerows {

// The messages of the price-list rows editor, as the users know them.

// Loading a list that has no row.
inline const QString kMsgListHasNoItems = QStringLiteral("ATTENZIONE !!!. Il Listino non contiene Articoli !!!");
// The button that does nothing.
inline const QString kMsgButtonNotActive = QStringLiteral("ATTENZIONE !!!. tasto non attivo ...");
// The public-price recalculation.
inline const QString kAskRecalculate = QStringLiteral("Sei sicuro di voler ricalcolare i Prezzi al pubblico ...");
inline const QString kCaptionWait = QStringLiteral("Attendere Prego");
inline const QString kCaptionDone = QStringLiteral("FINITO");
// The deletion of the marked rows.
inline const QString kAskDeleteMarked = QStringLiteral("Sei sicuro di voler eliminare gli articoli selezionati ...");
// The store refused a write: nothing of the action was kept (a row that is
// not stored says so as the item card does).
inline const QString kMsgRowsNotDeleted =
    QStringLiteral("ATTENZIONE !!! Articoli non eliminati: archivio non aggiornabile ...");
inline const QString kMsgPricesNotRecalculated =
    QStringLiteral("ATTENZIONE !!! Prezzi non ricalcolati: archivio non aggiornabile ...");
inline const QString kMsgRowsNotRefreshed =
    QStringLiteral("ATTENZIONE !!! Dati articoli del listino non aggiornati: archivio non aggiornabile ...");

// Tool tips of the entry line.
inline const QString kTipItemCode = QStringLiteral("Clicca qui e poi premi F3 per ricercare un Articolo");
inline const QString kTipItemDescription = QStringLiteral("Clicca qui e poi premi F3  per ricercare Articolo");
inline const QString kTipVat = QStringLiteral("Clicca qui e poi premi F3 per selezionare una Aliquota Iva");
inline const QString kTipValidity = QStringLiteral("Per note di credito quantità in negativo...");

}  // namespace orva::items::pricerows
