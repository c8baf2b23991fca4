#pragma once

#include <QString>
#include <QStringList>

#include "app/Passwords.h"

class QTextStream;

namespace orva {
class Clock;
}

namespace orva::admin {

// A password asked of the person running the command: never taken from the
// command line.
struct PasswordInput {
  bool ok = false;
  QString password;
  QString error;  // why there is none (input closed, the two entries differ...)
};

class PasswordReader {
 public:
  virtual ~PasswordReader() = default;
  virtual PasswordInput read() = 0;
};

// What the command needs from its surroundings; the program's main fills it
// from the terminal, the environment and the system clock, tests with their
// own streams and a fixed clock.
struct AdminIo {
  QTextStream& out;
  QTextStream& err;
  PasswordReader& passwords;
  const Clock& clock;
  QString defaultRoot;    // used when --root is not given
  QString demoPassword;   // password of the demo operator
  PasswordCost cost = PasswordCost::interactive();
};

enum ExitCode : int { kExitOk = 0, kExitRefused = 1, kExitUsage = 2 };

// Runs `orva-admin [--root DIR] <command>`; `args` are the arguments after
// the program name. Returns one of ExitCode.
int runAdminCommand(const QStringList& args, AdminIo& io);

// The usage text.
QString adminUsage();

}  // namespace orva::admin
