#pragma once

#include <QString>

namespace orva::items {

// The messages of the forms on one item's price-list rows, as the users know
// them (the card's checks share the item card's wording: ItemMessages.h).

// An item's rows in all lists: Delete with no row chosen.
inline const QString kMsgSelectListFirst = QStringLiteral("ATTENZIONE !!! Selezionare prima un listino ...");
// A list code typed on a row that names no list.
inline const QString kMsgNoSuchList =
    QStringLiteral("ATTENZIONE !!! Il Listino non esiste. La riga non è stata registrata ...");

// Adding an item to the ticked lists.
inline const QString kMsgCreatingLists = QStringLiteral("Creazione Listini. Attendere ...");
inline const QString kMsgListCreated = QStringLiteral("Creato Listino: ");
inline const QString kMsgCreationDone = QStringLiteral("Elaborzione terminata ");
inline const QString kMsgListsNotCreated =
    QStringLiteral("ATTENZIONE !!! Creazione Listini non riuscita: nessuna riga è stata registrata ...");

// The one-row card.
inline const QString kMsgCostRequired = QStringLiteral("ATTENZIONE !!!. Il Costo Finito non può essere zero...");
inline const QString kMsgPriceRequired =
    QStringLiteral("ATTENZIONE !!!. Il Prezzo di Vendita non può essere zero...");
inline const QString kMsgRowMissing = QStringLiteral("ATTENZIONE !!! L'Articolo non è presente nel Listino ...");

}  // namespace orva::items
