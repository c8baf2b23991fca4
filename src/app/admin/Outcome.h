#pragma once

#include <QString>

namespace orva::admin {

// What an administration command did: refused (with the reason), or done,
// changing the installation or finding it already as asked.
struct Outcome {
  bool ok = true;
  bool changed = false;
  QString message;
  // What a database said of its refusal: written to the installation's log,
  // never shown.
  QString logged = {};

  static Outcome done(QString message) { return {true, true, std::move(message)}; }
  static Outcome unchanged(QString message) { return {true, false, std::move(message)}; }
  static Outcome refused(QString message, QString logged = {}) {
    return {false, false, std::move(message), std::move(logged)};
  }
};

}  // namespace orva::admin
