#pragma once

#include <QString>
#include "app/SharedMessages.h"
#include "app/ShellMessages.h"

namespace orva {

class Context;

enum class PasswordCheck {
  Ok,
  Wrong,   // differs from the stored one (or the operator has none)
  Empty,   // nothing typed
};

// The typed password against the chosen operator's stored hash, on its first
// 10 characters. An operator without a password never logs in.
PasswordCheck checkPassword(const QString& storedHash, const QString& typed);

// The chosen operator: name and stored password hash from `operatori`.
struct OperatorChoice {
  bool found = false;
  QString name;
  QString passwordHash;
};
OperatorChoice findOperator(Context& ctx, int codope);

// The chosen company: name and data path from `società`.
struct CompanyChoice {
  bool found = false;
  QString name;
  QString dataPath;
};
CompanyChoice findCompany(Context& ctx, int codute);

// Records the last log-in of the operator and company of the working state
// in `inizio` (added or edited), with the chosen year in both year fields.
bool recordLogin(Context& ctx, int year);

}  // namespace orva
