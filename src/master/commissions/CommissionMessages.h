#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgCommissionsNotSaved =
    QStringLiteral("ATTENZIONE !!!. Registrazione della Provvigione non riuscita ...");
inline const QString kMsgChooseItemFirst = QStringLiteral("ATTENZIONE ! ! ! . Selezionare prima un Articolo !!!");

}  // namespace orva
