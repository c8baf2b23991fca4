/*
 * Finds a form by name on each call, holding no pointer between calls, and then writes, reads or
 * focuses a control found by its object name. Values go through the form's own LookupCaller if it
 * has one, otherwise through receiveIntoField.
 */
#include "master/lookup/LookupCaller.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"

namespace orva {

RecordChange routeChange(int32_t carrier) { return {QStringLiteral("sgiro"), {carrier}}; }

bool receiveIntoField(Form& form, const QString& field, const QString& value) {
  if (auto* box = form.findChild<QLineEdit*>(field)) {
    box->setText(value);
    return true;
  }
  // A combo box that is not editable counts as no box, since setEditText would have no effect on
  // it.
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
    // True means the form was reached; receive does not report whether it used the field.
    return true;
  }
  return receiveIntoField(*form, field, value);
}

std::optional<QString> callerFieldText(const FormRegistry& forms, const QString& formName, const QString& field) {
  Form* form = forms.find(formName);
  if (!form) return std::nullopt;
  if (auto* box = form->findChild<QLineEdit*>(field)) return box->text();
  if (auto* combo = form->findChild<QComboBox*>(field); combo && combo->isEditable()) return combo->currentText();
  return std::nullopt;
}

bool focusCallerField(const FormRegistry& forms, const QString& formName, const QString& field) {
  Form* form = forms.find(formName);
  if (!form) return false;
  // Looks for any widget, so a grid can take the focus although it cannot receive text here.
  auto* control = form->findChild<QWidget*>(field);
  if (!control) return false;
  form->raise();
  form->activateWindow();
  control->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace orva
