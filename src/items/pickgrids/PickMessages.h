#pragma once

#include <QString>
#include "app/SharedMessages.h"

namespace orva::items {

// The texts the pick grids show.

// "Confermi " with no quantity anywhere in the list.
inline const QString kMsgNoProductPicked = QStringLiteral("Attenzione !!!   Non è stato selezionato alcun prodotto.");
// The run could not be written: everything was rolled back.
inline const QString kMsgPicksNotWritten = QStringLiteral(
    "ATTENZIONE !!!! Righe non registrate: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
// The document has no line number left (line numbers stop at 32767).
inline const QString kMsgPicksLineLimit = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha raggiunto il numero massimo di righe. Nessuna riga è stata registrata ...");

// The inventory grid's checks of a list row before it is saved.
inline const QString kMsgPickNoDescription =
    QStringLiteral("Attenzione !!!   Inserire la Descrizione  nell' Articolo.");
inline const QString kMsgPickNoUnit = QStringLiteral("Attenzione !!!   Inserire l' Unità di Misura  nell' Articolo");
inline const QString kMsgPickNoPackaging = QStringLiteral("Attenzione !!!     Inserire l' Imballo  nell' Articolo.");
inline const QString kMsgPickNoPrice = QStringLiteral("Attenzione !!!    Inserire il Prezzo nell' Articolo.");
inline const QString kMsgPickNoVat = QStringLiteral("Attenzione !!!    Inserire l' Iva nell' Articolo.");

}  // namespace orva::items
