#include "platform/forms/GuardedApplication.h"

#include <exception>
#include <utility>

namespace orva {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication* GuardedApplication::running() {
  return dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  if (!report_) return QApplication::notify(receiver, event);
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    escaped(receiver, QString::fromLocal8Bit(e.what()));
  } catch (...) {
    escaped(receiver, QString());
  }
  return false;
}

void GuardedApplication::escaped(QObject* receiver, const QString& what) {
  // The report may show a message, whose own events pass here again: a
  // copy stays valid whatever it sets meanwhile.
  const EscapeReport report = report_;
  report(receiver, what);
}

GuardedApplication::Reporting::Reporting(GuardedApplication& app, EscapeReport report)
    : app_(app), outer_(std::exchange(app.report_, std::move(report))) {}

GuardedApplication::Reporting::~Reporting() { app_.report_ = std::move(outer_); }

}  // namespace orva
