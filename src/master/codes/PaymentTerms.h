#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "master/codes/CodeMessages.h"
#include "master/codes/CodeStore.h"

namespace orva::db {
class Database;
}

namespace orva::master {

// The day boxes of the payment forms take up to this many characters: day
// offsets beyond four figures are no payment term, and the limit keeps the
// stored value within its field.
inline constexpr int kDayDigits = 5;

// A payment term (table `tabsca`) as its entry form shows and types it.
struct PaymentTermText {
  QString description;
  QString instalments;
  std::array<QString, 6> days;  // instalments 1 to 6; empty: nothing stored
  QString endOfMonth;           // exactly "Si" or "No"
  bool settle = false;          // "Saldo Automatico"
  QString kind;                 // CO, TS, RD, BO, RB...
  QString note;
};

// The stored term as the form shows it: a missing number of instalments
// reads "1", a missing end-of-month switch "No", a missing day offset an
// empty box. No value when no term has the code.
std::optional<PaymentTermText> readPaymentTerm(db::Database& db, int32_t code);

int32_t nextPaymentTermCode(db::Database& db);

// A number of instalments is given when its text stands for a number other
// than 0 (the payment modes take the same rule).
bool instalmentsGiven(const QString& typed);

enum class PaymentTermRefusal { None, NoDescription, NoInstalments, BadEndOfMonth };
// The checks of a save, in the order the user is told of them.
PaymentTermRefusal checkPaymentTerm(const PaymentTermText& term);

// Adds the term under `code`, or rewrites the term that has it. Numbers are
// stored as the numeric value of their text (wholeNumber). One transaction.
bool writePaymentTerm(db::Database& db, int32_t code, const PaymentTermText& term);

// The day offsets proposed when the number of instalments is 1, 2 or 3:
// monthly, 30 days apart; nothing for any other number.
QStringList proposedInstalmentDays(const QString& instalments);

// Deletes the term unless due dates or first-note rows name it.
CodeDeletion deletePaymentTerm(db::Database& db, int32_t code);

}  // namespace orva::master
