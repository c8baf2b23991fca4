#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgGroupMissing =
    QStringLiteral(
    "Gruppo Fornitori non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");
inline const QString kMsgAccountMissing =
    QStringLiteral(
    "Conto Fornitore non presente in archivio. Questo Fornitore non sarà registrato nel Piano dei conti !!!");

inline const QString kMsgSupplierNameRequired =
    QStringLiteral("La descrizione del Fornitore non puo essere blanks....");

}  // namespace orva
