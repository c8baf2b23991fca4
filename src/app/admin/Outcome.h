#pragma once

#include <QString>

namespace orva::admin {

// What an administration command did: refused (with the reason), or done,
// changing the installation or finding it already as asked.
struct Outcome {
  bool ok = true;
  bool changed = false;
  QString message;

  static Outcome done(QString message) { return {true, true, std::move(message)}; }
  static Outcome unchanged(QString message) { return {true, false, std::move(message)}; }
  static Outcome refused(QString message) { return {false, false, std::move(message)}; }
};

}  // namespace orva::admin
