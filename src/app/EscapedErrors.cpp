/*
 * Turns an exception that escaped an event into a log line and, unless the clerk is already being
 * told of one, a critical message. EscapedErrorReports installs a handler on the running
 * application, which passes receiver and words to reportEscapedError.
 */
#include "app/EscapedErrors.h"

#include <QApplication>
#include <QObject>
#include <QScopedValueRollback>
#include <QWidget>

#include "app/Context.h"
#include "app/ProgramLog.h"
#include "app/ShellMessages.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

namespace escaped_errors {

// The form the event was for (the receiver or the window it stands in),
// else the window in front; "orva" when there is none.
QString formOf(QObject* receiver) {
  // The parent chain is climbed from the receiver itself, so an error in a button is logged under
  // its form. A null receiver skips this loop and the cast below.
  for (QObject* o = receiver; o; o = o->parent())
    if (const auto* form = dynamic_cast<const Form*>(o)) return form->formName();
  if (auto* widget = qobject_cast<QWidget*>(receiver); widget && widget->window())
    return widget->window()->objectName();
  if (QWidget* active = QApplication::activeWindow()) return active->objectName();
  return QStringLiteral("orva");
}

}  // namespace escaped_errors

void reportEscapedError(Context& ctx, QObject* receiver, const QString& what, bool tell) {
  // The log is written before the message, whose box waits for the clerk.
  ctx.log().append(escaped_errors::formOf(receiver), QStringLiteral("errore imprevisto"),
                   what.isEmpty() ? QStringLiteral("eccezione senza descrizione") : what);
  if (tell) ctx.messages().critical(kMsgUnexpectedError.arg(ctx.log().path()));
}

EscapedErrorReports::EscapedErrorReports(Context& ctx) : ctx_(ctx) {
  GuardedApplication* app = GuardedApplication::running();
  if (!app) return;
  // The handler captures `this`, so the object has to stay where it was built while `reporting_`
  // is set.
  reporting_.emplace(*app, [this](QObject* receiver, const QString& what) {
    if (telling_) {
      reportEscapedError(ctx_, receiver, what, false);
      return;
    }
    // The flag returns to false even if showing the message throws.
    const QScopedValueRollback<bool> told(telling_, true);
    reportEscapedError(ctx_, receiver, what, true);
  });
}

}  // namespace orva
