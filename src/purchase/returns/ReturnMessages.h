#pragma once

#include <QString>

namespace orva::purchase {

// What the return forms say of their own; the sentences they share with the
// sales documents are those of SalesMessages.h.
inline const QString kMsgReturnWriteFailed =
    QStringLiteral("ATTENZIONE !!!! Reso non registrato: archivio non aggiornabile. Nessuna modifica è stata eseguita ...");
inline const QString kMsgReturnEighthVatCode = QStringLiteral(
    "ATTENZIONE !!!! Il documento ha già sette codici Iva diversi: la riga con il codice Iva %1 non può essere "
    "inserita ...");
// "Pagamento con Assegno" done: %1 the return's number, %2 its date, %3
// the amount, %4 the due date's code, %5 the first note's.
inline const QString kMsgReturnRegisteredPaid = QStringLiteral(
    "Reso n. %1 del %2 registrato come pagato con assegno: importo %3 (scadenza n. %4, prima nota n. %5).");
inline const QString kMsgReturnNotSavedYet =
    QStringLiteral("ATTENZIONE !!!! Il reso non è ancora stato registrato: inserire prima il fornitore o una riga ...");

}  // namespace orva::purchase
