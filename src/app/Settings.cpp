#include "app/Settings.h"

#include <QtGlobal>

namespace orva {

Settings Settings::fromEnvironment() {
  Settings s;
  const QString admin = qEnvironmentVariable("ORVA_ADMIN_USER");
  if (!admin.isEmpty()) s.adminUser = admin;
  return s;
}

}  // namespace orva
