#include "platform/forms/ConfirmedDeletion.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

bool deleteConfirmed(const Form& form, const QString& question, const QString& refusal, db::Database* db,
                     const std::function<bool()>& remove) {
  if (!form.messages().ask(question, {}, MsgIcon::None, MsgAnswer::Yes)) return false;
  if (remove()) return true;
  form.reportFailedWrite(WriteAction::Delete, db, refusal);
  return false;
}

}  // namespace orva
