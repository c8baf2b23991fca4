#pragma once

#include <QString>

namespace orva::documents {

// The numbering's refusals, as the document forms word them; the forms of
// each kind name them from their own messages headers.
inline const QString kMsgYearZero = QStringLiteral("ATTENZIONE !!!! Anno contabile è zero ...");
inline const QString kMsgNumberZero = QStringLiteral("ATTENZIONE !!!! Numero documento è zero ...");
inline const QString kMsgNumberUsed =
    QStringLiteral("ATTENZIONE !!!! Il numero documento inserito è già stato creato ...");
inline const QString kMsgNumberUnchecked =
    QStringLiteral("ATTENZIONE !!!! Impossibile controllare il numero del documento ...");
// The delivery-note entry's wording.
inline const QString kMsgNoteNoNumber = QStringLiteral("ATTENZIONE !!!! Numero ordine è zero ...");
inline const QString kMsgNoteNumberUsed = QStringLiteral("ATTENZIONE !!!! Il numero bolla inserito è già stato creato ...");
// The order entry's wording, said too by the forms numbered like it
// (supplier returns, inventories).
inline const QString kMsgOrderNumberExists = QStringLiteral("ATTENZIONE !!!! Numero Ordine/Bolla immesso  già esiste ...");
// The invoice entry's wording.
inline const QString kMsgInvoiceZeroNumber = QStringLiteral("ATTENZIONE !!!! Numero Fattura     è zero ...");

// Selection forms refuse a zero year before the entry form opens.
inline const QString kMsgSelectionYearZero = QStringLiteral("Attenzione!   anno contabile non può essere zero");
// A form that must number from a counter the year does not have (information icon).
inline const QString kMsgYearNotOpen = QStringLiteral("Anno contabile non è stato abilitato !!!");

}  // namespace orva::documents
