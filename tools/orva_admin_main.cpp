// orva-admin: the installation's administration command (operators,
// companies, years, demo installation). The work is done by
// orva::admin::runAdminCommand; this main only wires it to the terminal.
#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

#include "admin/AdminCommand.h"
#include "admin/TerminalPasswordReader.h"
#include "platform/files/DriveMap.h"
#include "platform/types/Clock.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream out(stdout);
  QTextStream err(stderr);
  orva::admin::TerminalPasswordReader passwords;
  const orva::Clock clock;
  orva::admin::AdminIo io{out, err, passwords, clock,
                          orva::DriveMap::defaultRoot(),
                          qEnvironmentVariable("ORVA_DEMO_PASSWORD", QStringLiteral("demo"))};
  return orva::admin::runAdminCommand(QCoreApplication::arguments().mid(1), io);
}
