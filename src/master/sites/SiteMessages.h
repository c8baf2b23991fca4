#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgNoSiteName = QStringLiteral("Il campo Sede deve essere inserito !!!");
inline const QString kMsgNoSite = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima una Sede !!!");

}  // namespace orva
