#pragma once

#include <QString>

#include "admin/AdminCommand.h"

namespace orva::test {

// The administration command's terminal when nothing is typed: every
// password asked for is refused.
class NoPasswords : public admin::PasswordReader {
 public:
  admin::PasswordInput read() override { return {false, {}, QStringLiteral("nessuna")}; }
};

}  // namespace orva::test
