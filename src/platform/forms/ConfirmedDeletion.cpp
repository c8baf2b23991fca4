#include "platform/forms/ConfirmedDeletion.h"

#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"

namespace orva {

bool deleteConfirmed(Form& form, const QString& question, const QString& refusal, db::Database* db,
                     const std::function<bool()>& remove) {
  if (!form.messages().ask(question, {}, MsgIcon::None, MsgAnswer::Yes)) return false;
  // No box is written by a deletion: the form shows the next record itself.
  const WriteDoor door(form, {});
  if (remove()) return true;
  door.failed(WriteAction::Delete, db, refusal);
  return false;
}

}  // namespace orva
