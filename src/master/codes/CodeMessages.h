#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgChooseRow = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Codice ...");
inline const QString kMsgChooseTerm = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Codice Pagamento ...");

inline const QString kMsgBankNameRequired = QStringLiteral("Il campo Banca deve essere inserito !!!");

}  // namespace orva
