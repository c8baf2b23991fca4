#pragma once

#include <QString>

namespace orva {

// The sentences of the forms of this folder.
inline const QString kMsgChooseRow = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Codice ...");
inline const QString kMsgChooseTerm = QStringLiteral("ATTENZIONE !!!. Selezionare prima un Codice Pagamento ...");

// Banks (ban01, ban01a).
inline const QString kMsgBankNameRequired = QStringLiteral("Il campo Banca deve essere inserito !!!");
inline const QString kAskDeleteBank = QStringLiteral("Sei sicuro di voler cancellare questa Banca/Cassa ...");

// Payment modes (pag02) and payment terms (pag03).
inline const QString kAskDeletePaymentMode =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Pagamento...");
inline const QString kAskDeletePaymentTerm = QStringLiteral("Sei sicuro di voler eliminare questo Codice ...");

// Categories (cat01, cat01a): both forms refuse a blank name alike.
inline const QString kMsgCategoryRequired =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Categoria deve essere inserito !!!");
inline const QString kAskDeleteCategory =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questa Categoria...");
inline const QString kMsgCategoryInUse =
    QStringLiteral("Questa Categoria non può essere eliminato perchè ha dei movimenti in scadenze ...");

// Models (col01, col01a), which speak of colours.
inline const QString kMsgModelColourRequired =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Colore deve essere inserito !!!");
inline const QString kMsgModelDescriptionRequired =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Descrizione Colore deve essere inserito !!!");
inline const QString kAskDeleteModel =
    QStringLiteral("ATTENZIONE ! ! !. Sei sicuro di voler cancellare questo Colore...");
inline const QString kMsgModelInUse =
    QStringLiteral("Questa Colore non può essere eliminato perchè ha dei movimenti in scadenze ...");

}  // namespace orva

namespace orva::master {

// Refusals shared by the payment-term and payment-mode forms.
inline const QString kMsgPaymentRequired =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Pagamento deve essere inserito !!!");
inline const QString kMsgInstalmentsZero =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Numero Rate deve essere diverso da zero ...");
inline const QString kMsgEndOfMonth =
    QStringLiteral("ATTENZIONE ! ! ! .Il campo Fine mese deve contenere Si o No ...");
// A term or mode that due dates still name.
inline const QString kMsgPaymentInUse =
    QStringLiteral("Questo Pagamento non può essere eliminato perchè ha dei movimenti in scadenze ...");

// Banks: the cash is a fixed code; a bank that due dates still name.
inline const QString kMsgCashFixed =
    QStringLiteral("La Cassa non può essere eliminata perchè è un codice fisso ...");
inline const QString kMsgBankInUse =
    QStringLiteral("Questo Banca/Cassa non può essere eliminato perchè ha dei movimenti in scadenze ...");

}  // namespace orva::master
