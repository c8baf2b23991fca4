#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNamedBySupplier =
    QStringLiteral("Questo Agente non può essere eliminato perchè è associato ad uno o più Fornitori ...");

}  // namespace orva
