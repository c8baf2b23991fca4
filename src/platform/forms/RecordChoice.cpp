/*
 * Lets another record be shown, or puts the list back: index first, since setting it replaces the
 * edit text.
 */
#include "platform/forms/RecordChoice.h"

#include <QComboBox>
#include <QVariant>

#include "platform/forms/Form.h"

namespace orva {

bool mayChooseAnother(Form& form, QComboBox& list, const QVariant& shown) {
  if (!form.editedBesides(&list) || form.letGoOfUnsavedEdit()) return true;
  list.setCurrentIndex(list.findData(shown));
  list.setEditText(form.writtenValue(&list));
  return false;
}

}  // namespace orva
