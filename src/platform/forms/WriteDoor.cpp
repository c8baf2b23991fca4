/*
 * Follows a form's write through `writing_` and, on closing after a commit, has the form take its
 * boxes as written. QPointer covers a form or box deleted meanwhile.
 */
#include "platform/forms/WriteDoor.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

WriteDoor::WriteDoor(Form& form) : form_(&form), writing_(form.forms().changes(), &form) {}

WriteDoor::WriteDoor(Form& form, const QList<QWidget*>& boxes)
    : form_(&form), boxes_(QList<QPointer<QWidget>>(boxes.cbegin(), boxes.cend())),
      writing_(form.forms().changes(), &form) {}

WriteDoor::~WriteDoor() {
  if (!form_ || !writing_.committed()) return;
  // No list means the form's whole save; an empty list is still a list and is passed on as one.
  if (!boxes_) {
    form_->valuesWritten();
    return;
  }
  QList<QWidget*> boxes;
  for (const QPointer<QWidget>& box : *boxes_)
    if (box) boxes.append(box.data());
  form_->valuesWritten(boxes);
}

void WriteDoor::failed(WriteAction action, db::Database* db, const QString& refusal) const {
  if (form_) form_->reportFailedWrite(action, db, refusal);
}

}  // namespace orva
