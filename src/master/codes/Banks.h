#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "master/codes/CodeMessages.h"
#include "master/codes/CodeStore.h"
#include "platform/PlatformMessages.h"

namespace orva::db {
class Database;
}

namespace orva::master {

inline constexpr int32_t kCashCode = 1;

// A bank or the cash (table `banche`) as its forms show and type it. The
// balance and its date are texts in the Italian form ("1.234,56",
// "31/12/2012").
struct BankText {
  QString name;
  QString codfis, piva;
  QString telefono1, telefono2, fax;
  QString indirizzo, cap, citta, provincia;
  QString nazione;  // the e-mail address
  QString cc, abi, cab;
  QString balance;
  QString date;     // empty: no date
  QString note;
};

// The stored bank as the forms show it: a balance of 0 (or none) reads "0",
// a missing date an empty text. No value when no bank has the code.
std::optional<BankText> readBank(db::Database& db, int32_t code);

int32_t nextBankCode(db::Database& db);

enum class BankRefusal { None, NoName, BadDate, BadBalance };
// The checks of a save, in the order the user is told of them: the name,
// the date (empty or a real day), the balance (a number).
BankRefusal checkBank(const BankText& bank);

// Rewrites the bank that has `code` (the code never changes, so the cash
// stays the cash under a new name). An empty date leaves the stored date as
// it was. Missing when no bank has the code.
CodeWrite updateBank(db::Database& db, int32_t code, const BankText& bank);
// Adds the bank under `code`; an empty date stores none.
bool addBank(db::Database& db, int32_t code, const BankText& bank);

// Deletes the bank unless it is the cash, a payment mode goes through it or
// first-note cash rows name it.
CodeDeletion deleteBank(db::Database& db, int32_t code);

// A stored amount as the forms show it: no thousands points, a decimal
// comma, no trailing zeros ("1234,5", "0").
QString plainAmountText(double value);

}  // namespace orva::master
