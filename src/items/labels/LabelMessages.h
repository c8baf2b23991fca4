#pragma once

#include <QString>

namespace orva::items {

// The sentences of the barcode labels' printing; %1 is why it failed.
inline const QString kMsgLabelsNotPrinted = QStringLiteral("ATTENZIONE !!! Impossibile stampare le etichette: %1 ...");

}  // namespace orva::items
