#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace orva {

// The program's application object. An exception that a handler lets
// escape stops at the event that raised it, instead of unwinding through
// the toolkit and ending the program with everything typed in every window:
// while a report is set the exception is handed to it, the event counts as
// not handled and the program goes on with the next event. Whatever the
// handler had begun unwinds with the exception (an archive's transaction
// rolls back as its scope ends). With no report set an exception goes on
// as it would, so a test sees its own failures.
class GuardedApplication : public QApplication {
 public:
  // The object the event was for, and what the exception said (empty when
  // it was no standard exception).
  using EscapeReport = std::function<void(QObject* receiver, const QString& what)>;

  GuardedApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // The running application, when it is one of these; null otherwise.
  static GuardedApplication* running();

  // The widget whose event is being handled now, the innermost one: the
  // form whose handler runs is its window. Null between events.
  QWidget* handlingWidget() const;
  // While it lives, `widget` counts as handling an event, as if the toolkit
  // had delivered one to it (a click made by code, as a test makes it).
  class Handling {
   public:
    explicit Handling(QWidget* widget);
    ~Handling();
    Handling(const Handling&) = delete;
    Handling& operator=(const Handling&) = delete;

   private:
    GuardedApplication* app_;
  };

  // While it lives, the exceptions that escape are handed to `report`; the
  // report in place before comes back when it goes.
  class Reporting {
   public:
    Reporting(GuardedApplication& app, EscapeReport report);
    ~Reporting();
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;

   private:
    GuardedApplication& app_;
    EscapeReport outer_;
  };

 private:
  void escaped(QObject* receiver, const QString& what);

  EscapeReport report_;
  // The widgets whose events are being delivered, the innermost last.
  QList<QPointer<QWidget>> handling_;
};

}  // namespace orva
