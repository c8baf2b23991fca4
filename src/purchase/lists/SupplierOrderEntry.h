#pragma once

#include <QString>

namespace orva::purchase {

// How a supplier order is being opened: by a form's button ("Nuovo" of the
// selection, "Gestione " of the list) or from the list's grid (Enter, a
// double click).
enum class OrderOpening { Button, Grid };

// The entry form of the supplier orders a company's layout (`prgfat`)
// uses: the order with a customer reference `vindo03` for layouts "4" and
// "5" (from the list's grid for "4" only), `ord02` for any other.
QString supplierOrderForm(const QString& prgfat, OrderOpening by);

}  // namespace orva::purchase
