#include "app/Settings.h"

#include <QtGlobal>

namespace orva {

Settings Settings::fromEnvironment() {
  Settings s;
  const QString admin = qEnvironmentVariable("ORVA_ADMIN_USER");
  if (!admin.isEmpty()) s.adminUser = admin;
  s.labelPrinter = qEnvironmentVariable("ORVA_LABEL_PRINTER").trimmed();
  const QString lp = qEnvironmentVariable("ORVA_LP_COMMAND").trimmed();
  if (!lp.isEmpty()) s.lpCommand = lp;
  return s;
}

}  // namespace orva
