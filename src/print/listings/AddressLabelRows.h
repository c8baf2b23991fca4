#pragma once

#include <QList>
#include <QString>

#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// The customers whose names lie between `from` and `to` (letter case not
// counting; an empty `to` is no upper bound), by name.
QList<StoredRow> labelCustomers(db::Database& data, const QString& from, const QString& to);

// The customers three to a row of labels: slot k (1 to 3) of a row holds
// `clienteK` (the customer's code), `nomeK`, `indirizzoK`, `capK`,
// `cittaK`, `provinciaK`; the slots no customer fills stay without values
// and print nothing.
QList<StoredRow> labelRows(const QList<StoredRow>& customers);
inline constexpr const char* kLabelSlotFields[] = {"nome1", "indirizzo1", "cap1", "citta1", "provincia1",
                                                   "nome2", "indirizzo2", "cap2", "citta2", "provincia2",
                                                   "nome3", "indirizzo3", "cap3", "citta3", "provincia3"};
inline constexpr const char* kLabelSlotCustomerFields[] = {"cliente1", "cliente2", "cliente3"};
// The layout's condition that slot k (0 to 2) holds a customer.
inline constexpr const char* kLabelSlotCustomerConditions[] = {"line.cliente1", "line.cliente2", "line.cliente3"};

}  // namespace orva::print
