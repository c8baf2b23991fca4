#pragma once

#include <QString>

namespace orva::items {

// The sentences of the forms of this folder.
inline const QString kMsgNoData = QStringLiteral("Per questa selezione non ci sono dati da stampare !!!");
inline const QString kMsgNoPrice = QStringLiteral("Il codice podotto %1 è senza prezzo di vendita !!!");

// The shelf labels of the items marked with an X.
inline const QString kMsgNoMarkedRows =
    QStringLiteral("ATTENZIONE !!!. Non ci sono articoli selezionati con la X ...");
inline const QString kAskClearMarks = QStringLiteral("Vuoi togliere la X a tutti gli articoli selezionati ? ...");
inline const QString kMsgMarksNotCleared =
    QStringLiteral("ATTENZIONE !!!. La X non è stata tolta: archivio non aggiornabile ...");

}  // namespace orva::items
