#pragma once

#include <QVariantMap>

#include "platform/types/Currency.h"

class QLineEdit;

namespace orva {

// The amount totals of a document list (taxable, VAT, total) as the list
// shows them after "Calcola Totali" and as its printout prints them: the
// taxable amount and the VAT as "#,###,###0.00", the total as
// "###,##0.00".

// In the list's three boxes.
struct AmountBoxes {
  QLineEdit* taxable;
  QLineEdit* vat;
  QLineEdit* total;
};
void showAmountTotals(const AmountBoxes& boxes, Currency taxable, Currency vat, Currency total);

// As the printout names them (`totimp`, `totiva`, `totale`).
QVariantMap listSums(Currency taxable, Currency vat, Currency total);

}  // namespace orva
