#include "platform/forms/FormRegistry.h"

#include "platform/forms/Form.h"

namespace orva {

FormRegistry::~FormRegistry() {
  // Forms closed but not yet deleted, and forms still open, must not outlive
  // the services they were built on.
  for (const QPointer<QWidget>& form : std::as_const(built_)) delete form.data();
}

void FormRegistry::registerForm(const QString& name, Factory factory) {
  factories_.insert(name, std::move(factory));
}

bool FormRegistry::has(const QString& name) const { return factories_.contains(name); }

QStringList FormRegistry::names() const {
  QStringList names = factories_.keys();
  names.sort();
  return names;
}

Form* FormRegistry::find(const QString& name) const {
  const auto it = open_.constFind(name);
  if (it == open_.cend()) return nullptr;
  return static_cast<Form*>(it->data());
}

Form* FormRegistry::show(const QString& name) { return showHanding(name, {}); }

Form* FormRegistry::showHanding(const QString& name, const std::function<void(Form&)>& handOver) {
  if (Form* open = find(name)) {
    if (handOver) handOver(*open);
    if (open->isMinimized()) open->showNormal();
    else open->show();
    open->raise();
    open->activateWindow();
    return open;
  }
  Form* form = build(name, handOver);
  if (!form) return nullptr;
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}

Form* FormRegistry::load(const QString& name) { return build(name, {}); }

Form* FormRegistry::build(const QString& name, const std::function<void(Form&)>& handOver) {
  if (Form* open = find(name)) {
    if (handOver) handOver(*open);
    return open;
  }
  const auto it = factories_.constFind(name);
  if (it == factories_.cend() || !*it) return nullptr;
  QPointer<Form> form = (*it)();
  if (!form) return nullptr;
  if (handOver) handOver(*form);

  built_.removeAll(QPointer<QWidget>());
  built_.append(form.data());
  form->setAttribute(Qt::WA_DeleteOnClose);
  open_.insert(name, form.data());
  form->onLoad();
  // The load may have closed the form (nothing to show, a refusal).
  if (!form || find(name) != form) return nullptr;
  return form;
}

void FormRegistry::close(const QString& name) {
  if (Form* form = find(name)) form->close();
}

Form* FormRegistry::reload(const QString& name) {
  close(name);
  // A form that refused to close is only brought to the front.
  return show(name);
}

Form* FormRegistry::openHanding(const QString& name, const std::function<void(Form&)>& handOver) {
  close(name);
  // A form that refused to close keeps what it was opened on.
  if (find(name)) return show(name);
  Form* form = build(name, handOver);
  if (!form) return nullptr;
  form->show();
  form->raise();
  form->activateWindow();
  return form;
}

bool FormRegistry::closeAll(const Form* keep) {
  closingAll_ = true;
  const bool closed = closeAllRounds(keep);
  closingAll_ = false;
  return closed;
}

bool FormRegistry::closeAllRounds(const Form* keep) {
  // A form closing may show another: rounds go on while they close
  // something, a few at most (two forms that show each other would never
  // end).
  for (int round = 0; round < 8; ++round) {
    // Closing changes open_: work on a copy.
    QList<QPointer<QWidget>> open;
    for (const QPointer<QWidget>& form : std::as_const(open_))
      if (form && form.data() != keep) open << form;
    if (open.isEmpty()) return true;
    bool closed = false;
    for (const QPointer<QWidget>& form : std::as_const(open))
      if (form && form->close()) closed = true;
    if (!closed) return false;
  }
  for (const QPointer<QWidget>& form : std::as_const(open_))
    if (form && form.data() != keep) return false;
  return true;
}

void FormRegistry::forget(const QString& name, Form* form) {
  const auto it = open_.find(name);
  if (it != open_.end() && (it->isNull() || it->data() == form)) open_.erase(it);
}

}  // namespace orva
