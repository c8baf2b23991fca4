#pragma once

#include <QString>

namespace orva {

// The shell's own sentences: start-up, log-in and the archives. Each is
// followed by the path it speaks of.
inline const QString kMsgDataArchiveNotFound = QStringLiteral("ATTENZIONE !!!. Archivio dati non trovato: ");
inline const QString kMsgOperatorArchiveNotFound =
    QStringLiteral("ATTENZIONE !!!. Archivio operatori client.mdb non trovato: ");
inline const QString kMsgStartupFileUnwritable = QStringLiteral("ATTENZIONE !!!. Impossibile scrivere il file ");

}  // namespace orva
