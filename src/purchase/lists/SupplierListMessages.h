#pragma once

#include <QString>

#include "app/SharedMessages.h"

namespace orva::purchase {

// The sentences of the supplier documents' selections and lists; those
// every document list says (no order, no invoice chosen) are shared.

// The delivery-note list, when a pick finds no delivery note in its row.
inline const QString kMsgNoNoteChosen = QStringLiteral("Attenzione!    Devi prima selezionere una Bolla");

// The purchase search, when the archive refused it: the earlier results stay.
inline const QString kMsgPurchaseSearchFailed =
    QStringLiteral("ATTENZIONE !!! Ricerca non eseguita: archivio non disponibile ...");

}  // namespace orva::purchase
