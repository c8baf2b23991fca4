#pragma once

#include <QString>

#include "platform/db/FileCheck.h"

namespace orva {

// What the user is told when an archive cannot be used, with its path.
// Empty for a sound archive.
QString archiveProblemMessage(const db::FileCheck& check, const QString& path);

}  // namespace orva
