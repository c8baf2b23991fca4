#pragma once

#include <QString>

namespace orva {

// Installation settings that are not data of a company.
struct Settings {
  // The operator allowed into the operators form; compared, blank-padded to
  // 30 characters, with the name of the operator who logged in.
  QString adminUser = QStringLiteral("ADMIN");

  // Reads the settings from the environment (ORVA_ADMIN_USER), keeping the
  // defaults for what is not set.
  static Settings fromEnvironment();
};

}  // namespace orva
