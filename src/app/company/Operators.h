#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "app/Passwords.h"
#include "app/SharedMessages.h"
#include "app/company/CompanyMessages.h"

namespace orva {

namespace db {
class Database;
}

// The firm's operators (`commessi`) with their thirteen rights. Passwords
// are kept as salted hashes of their first 10 characters, never as typed.

constexpr int kOperatorRights = 13;
constexpr int kOperatorNameWidth = 30;
constexpr int kOperatorPasswordWidth = 10;

// The rights fields, in the order of the check boxes Check1 .. Check13.
const QStringList& operatorRightFields();
// Their captions; the all-rights box is "Tutto".
const QStringList& operatorRightCaptions();

using OperatorRights = std::array<bool, kOperatorRights>;

struct OperatorRecord {
  int code = 0;
  QString name;
  QString passwordHash;  // empty: no password
  OperatorRights rights{};
};

std::optional<OperatorRecord> readOperator(db::Database& data, int code);

// Highest code plus one; 1 for an empty table.
int nextOperatorCode(db::Database& data);

// True when `typed` is the stored password, compared on 10 characters. An
// operator without a password accepts an empty text or blanks.
bool operatorPasswordMatches(const QString& storedHash, const QString& typed);

// A typed password worth storing: not empty and not only blanks.
bool passwordTyped(const QString& typed);

// Edits operator `code`: name, rights and, when `newPassword` is given, the
// password. False when there is no such operator or the store refuses.
bool saveOperator(db::Database& data, int code, const QString& name, const OperatorRights& rights,
                  const std::optional<QString>& newPassword,
                  PasswordCost cost = PasswordCost::interactive());

// Adds operator `code`. False when the code is taken, the password cannot
// be hashed or the store refuses.
bool addOperator(db::Database& data, int code, const QString& name, const QString& password,
                 const OperatorRights& rights, PasswordCost cost = PasswordCost::interactive());

enum class OperatorDeletion {
  Deleted,
  InUse,    // due dates carry the operator's code: refused
  Missing,
  Failed,
};
OperatorDeletion deleteOperator(db::Database& data, int code);

}  // namespace orva
