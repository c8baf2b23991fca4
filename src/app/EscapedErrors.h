#pragma once

#include <QString>
#include <optional>

#include "platform/forms/GuardedApplication.h"

class QObject;

namespace orva {

class Context;

// An exception that escaped a handler, said the same way wherever it
// happened: the program's log (`orva.log`) gets the window it happened in
// and the exception's words, and the clerk is told (kMsgUnexpectedError)
// that the action did not complete. `tell` false writes the log only.
void reportEscapedError(Context& ctx, QObject* receiver, const QString& what, bool tell = true);

// While it lives, the running application reports so every exception that
// escapes an event, and the program goes on; nothing when the application
// is not the program's own. An exception escaping while the clerk is being
// told of another is only written to the log.
class EscapedErrorReports {
 public:
  explicit EscapedErrorReports(Context& ctx);

 private:
  Context& ctx_;
  bool telling_ = false;
  std::optional<GuardedApplication::Reporting> reporting_;
};

}  // namespace orva
