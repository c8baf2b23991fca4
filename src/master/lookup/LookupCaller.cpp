#include "master/lookup/LookupCaller.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

bool receiveIntoField(Form& form, const QString& field, const QString& value) {
  if (auto* box = form.findChild<QLineEdit*>(field)) {
    box->setText(value);
    return true;
  }
  if (auto* combo = form.findChild<QComboBox*>(field); combo && combo->isEditable()) {
    combo->setEditText(value);
    return true;
  }
  return false;
}

bool handToCaller(FormRegistry& forms, const QString& formName, const QString& field, const QString& value) {
  Form* form = forms.find(formName);
  if (!form) return false;
  if (auto* caller = dynamic_cast<LookupCaller*>(form)) {
    caller->receive(field, value);
    return true;
  }
  return receiveIntoField(*form, field, value);
}

}  // namespace orva

namespace orva {

bool focusCallerField(FormRegistry& forms, const QString& formName, const QString& field) {
  Form* form = forms.find(formName);
  if (!form) return false;
  auto* control = form->findChild<QWidget*>(field);
  if (!control) return false;
  form->activateWindow();
  control->setFocus();
  return true;
}

}  // namespace orva
