/*
 * Passes each event through notify, which keeps a stack of the widgets being handled and, while a
 * Reporting is alive, turns escaping exceptions into reports. Handling adds a widget to the same
 * stack for its own lifetime.
 */
#include "platform/forms/GuardedApplication.h"

#include <exception>
#include <utility>

namespace orva {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

GuardedApplication* GuardedApplication::running() {
  return dynamic_cast<GuardedApplication*>(QCoreApplication::instance());
}

QWidget* GuardedApplication::handlingWidget() const {
  // Innermost first, since nested deliveries append; a widget deleted during its handler leaves a
  // null entry, which is skipped.
  for (qsizetype i = handling_.size() - 1; i >= 0; --i)
    if (handling_[i]) return handling_[i].data();
  return nullptr;
}

GuardedApplication::Handling::Handling(QWidget* widget) : app_(running()) {
  if (app_) app_->handling_.append(widget);
}

GuardedApplication::Handling::~Handling() {
  if (app_) app_->handling_.removeLast();
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
  // Which form's handler runs: the widgets whose events are on their way.
  struct Delivering {
    QList<QPointer<QWidget>>* handling = nullptr;
    // Runs on return and on an exception alike, so the stack stays balanced. It also runs after
    // the catch blocks: a report still sees the receiver as the handling widget.
    ~Delivering() {
      if (handling) handling->removeLast();
    }
  } delivering;
  if (receiver && receiver->isWidgetType()) {
    handling_.append(static_cast<QWidget*>(receiver));
    delivering.handling = &handling_;
  }
  // With no report set, exceptions pass on to the caller.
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

// Keeps the previous report to put back at the end, so nested Reportings must end in reverse
// order.
GuardedApplication::Reporting::Reporting(GuardedApplication& app, EscapeReport report)
    : app_(app), outer_(std::exchange(app.report_, std::move(report))) {}

GuardedApplication::Reporting::~Reporting() { app_.report_ = std::move(outer_); }

}  // namespace orva
