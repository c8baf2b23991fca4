#include "platform/forms/ConfirmedDeletion.h"

#include "platform/forms/MessageService.h"

namespace orva {

bool deleteConfirmed(MessageService& messages, const QString& question, const QString& refusal,
                     const std::function<bool()>& remove) {
  if (!messages.ask(question, {}, MsgIcon::None, MsgAnswer::Yes)) return false;
  if (remove()) return true;
  messages.critical(refusal);
  return false;
}

}  // namespace orva
