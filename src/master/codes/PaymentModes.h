#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/codes/CodeStore.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// A payment mode (table `pagamenti`) as its forms show and type it.
struct PaymentModeText {
  QString description;
  QString instalments;
  QString days;     // empty: nothing stored
  QString note;
  int32_t bank = 0; // banche.codbanca; 0 = none
};

// The stored mode as the forms show it: a missing number of instalments
// reads "1". No value when no mode has the code.
std::optional<PaymentModeText> readPaymentMode(db::Database& db, int32_t code);

int32_t nextPaymentModeCode(db::Database& db);

enum class PaymentModeRefusal { None, NoDescription, NoInstalments };
PaymentModeRefusal checkPaymentMode(const PaymentModeText& mode);

// Rewrites the mode that has `code` (its code never changes); Missing when
// none has it.
CodeWrite updatePaymentMode(db::Database& db, int32_t code, const PaymentModeText& mode);
// Adds the mode under `code`.
bool addPaymentMode(db::Database& db, int32_t code, const PaymentModeText& mode);

// Deletes the mode unless due dates or first-note rows name it as their
// kind of payment.
CodeDeletion deletePaymentMode(db::Database& db, int32_t code);

}  // namespace orva::master
