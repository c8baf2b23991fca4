#pragma once

#include <cstdint>
#include <optional>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::print {

struct PrintedDocument;

// The open balance of a customer: the sum of what is still to be collected
// (`saldare`) on the company's customer due dates of that code not marked
// paid. A due date without an amount to collect counts 0 (no part of the
// program writes `saldare` yet). None when the sum leaves the range of an
// amount.
std::optional<Currency> customerOpenBalance(db::Database& data, int company, int32_t customer);

// What the continuous invoices and delivery notes of the layouts "8" and
// "9" print under their rows (scope "totals"): the customer's open balance
// and the parcels of the lines.
inline constexpr const char* kOpenBalanceFields[] = {"saldocli", "totcolli"};

// Sets them on `doc`: the balance of its customer (none for a supplier's
// document, which has no customer balance), and the sum of its lines'
// parcels (none when no line has any).
void addOpenBalance(db::Database& data, PrintedDocument& doc);

}  // namespace orva::print
