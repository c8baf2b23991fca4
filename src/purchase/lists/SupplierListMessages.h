#pragma once

#include <QString>

#include "app/SharedMessages.h"

namespace orva::purchase {

// The sentences of the supplier documents' selections and lists; those
// every document list says (no order, no invoice chosen) are shared.

// The delivery-note list, when a pick finds no delivery note in its row.
inline const QString kMsgNoNoteChosen = QStringLiteral("Attenzione!    Devi prima selezionere una Bolla");

}  // namespace orva::purchase
