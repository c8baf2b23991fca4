#include "platform/forms/FormRegistry.h"

#include <utility>

#include "platform/forms/Form.h"
#include "platform/forms/GuardedApplication.h"
#include "platform/forms/MessageService.h"
#include "platform/PlatformMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <stdexcept>

namespace orva {

namespace form_registry {

// Sees the program's quit before the windows are closed one by one: every
// form is closed as closeAll closes them, with one question; a form kept
// keeps the program running.
class QuitGuard : public QObject {
 public:
  explicit QuitGuard(FormRegistry& registry) : registry_(registry) {
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Quit || watched != QCoreApplication::instance()) return false;
    if (registry_.closeAll()) return false;
    event->ignore();
    return true;
  }

 private:
  FormRegistry& registry_;
};

}  // namespace form_registry

FormRegistry::FormRegistry()
    : quitGuard_(std::make_unique<form_registry::QuitGuard>(*this)),
      changes_({[this] { return QList<QPointer<QWidget>>(open_.cbegin(), open_.cend()); },
                [this](const QWidget* form) { return isOpenInstance(form); }}) {
  // A commit made while a form's handler runs and no door of a form is
  // open is noted against that form.
  changes_.noteHandlersWith([this]() -> const Form* {
    const GuardedApplication* app = GuardedApplication::running();
    for (QWidget* w = app ? app->handlingWidget() : nullptr; w; w = w->parentWidget()) {
      if (auto* form = dynamic_cast<const Form*>(w->window()); form && isOpenInstance(form)) return form;
      if (w->isWindow()) break;
    }
    return nullptr;
  });
}

bool FormRegistry::isOpenInstance(const QWidget* form) const {
  if (!form) return false;
  for (const QPointer<QWidget>& open : open_)
    if (open.data() == form) return true;
  return false;
}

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

Form* FormRegistry::show(const QString& name) {
  // The forms a settling form's closing would show stay as they are.
  if (reopening() && name != reopening_) return nullptr;
  if (Form* open = find(name)) {
    bringToFront(*open);
    return open;
  }
  Form* form = build(name, nullptr);
  if (form) bringToFront(*form);
  return form;
}

void FormRegistry::bringToFront(Form& form) {
  if (form.isMinimized()) form.showNormal();
  else form.show();
  form.raise();
  form.activateWindow();
}

Form* FormRegistry::load(const QString& name) { return build(name, nullptr); }

std::unique_ptr<Form> FormRegistry::buildAlone(const QString& name) const {
  const auto it = factories_.constFind(name);
  if (it == factories_.cend() || !*it) return nullptr;
  return std::unique_ptr<Form>((*it)());
}

void FormRegistry::mistyped(const QString& name, const Handing& handing) {
  throw std::logic_error("the form " + name.toStdString() + " is not a " + handing.formType);
}

bool FormRegistry::settle(const QString& name, Form& open) {
  // Put back however the close ends, an exception escaping it included.
  struct Settling {
    QString& reopening;
    QString before;
    ~Settling() { reopening = before; }
  } settling{reopening_, std::exchange(reopening_, name)};
  const bool closed = open.close();
  return closed && !find(name);
}

Form* FormRegistry::handOpening(const QString& name, const Handing& handing, Reopening when, bool shown) {
  if (reopening() && name != reopening_) return nullptr;
  if (Form* open = find(name)) {
    if (!handing.fits(*open)) mistyped(name, handing);
    const bool alreadyOn = when == Reopening::WhenElsewhere && handing.alreadyOn(*open, builtOn_.value(name));
    if (alreadyOn || !settle(name, *open)) {
      // Kept as it stands: on the opening already, or holding what the
      // clerk chose to keep.
      if (shown) bringToFront(*open);
      return alreadyOn ? open : nullptr;
    }
  }
  Form* form = build(name, &handing);
  if (form && shown) bringToFront(*form);
  return form;
}

Form* FormRegistry::build(const QString& name, const Handing* handing) {
  if (Form* open = find(name)) return open;
  const auto it = factories_.constFind(name);
  if (it == factories_.cend() || !*it) return nullptr;
  QPointer<Form> form = (*it)();
  if (!form) return nullptr;
  if (handing) {
    if (!handing->fits(*form)) {
      delete form.data();
      mistyped(name, *handing);
    }
    handing->handTo(*form);
    builtOn_.insert(name, handing->opening);
  } else {
    builtOn_.remove(name);
  }

  built_.removeAll(QPointer<QWidget>());
  built_.append(form.data());
  form->setAttribute(Qt::WA_DeleteOnClose);
  open_.insert(name, form.data());
  try {
    // What the form writes as it loads is its own: its load reads it.
    const ChangeDelivery::Writing own(changes_, form.data());
    form->onLoad();
  } catch (...) {
    // A load that did not end leaves no half-loaded window under the name.
    if (find(name) == form) {
      open_.remove(name);
      builtOn_.remove(name);
    }
    delete form.data();
    throw;
  }
  // The load may have closed the form (nothing to show, a refusal).
  if (!form || find(name) != form) return nullptr;
  // What the form shows once loaded is what it read, or proposes: written.
  form->valuesWritten();
  // What committed until now, its load read (or wrote itself).
  changes_.formLoaded(form.data());
  return form;
}

void FormRegistry::close(const QString& name) {
  if (Form* form = find(name)) form->close();
}

Form* FormRegistry::reload(const QString& name) {
  if (reopening() && name != reopening_) return nullptr;
  close(name);
  // A form that refused to close is only brought to the front.
  return show(name);
}

bool FormRegistry::letGoOfEdits(const Form* keep) {
  QList<QPointer<Form>> holding;
  QStringList names;
  for (const QPointer<QWidget>& open : std::as_const(open_)) {
    auto* form = static_cast<Form*>(open.data());
    if (!form || form == keep || form->letGo_ || !form->holdsUnsavedEdit()) continue;
    holding << form;
    names << form->heldName();
  }
  if (holding.isEmpty()) return true;
  names.sort();
  const QString text = kMsgUnsavedWindows.arg(names.join(u'\n')) + QStringLiteral("\n\n") + kMsgConfirmExit;
  if (holding.first()->messages().show({text, {}, MsgIcon::None, MsgButtons::YesNo, MsgAnswer::No}) != MsgAnswer::Yes)
    return false;
  for (const QPointer<Form>& form : std::as_const(holding)) {
    form->letGo_ = true;
    lettingGo_ << form;
  }
  return true;
}

bool FormRegistry::closeAll(const Form* keep) {
  if (!letGoOfEdits(keep)) return false;
  // Kept right even when a closing throws: the next call asks again.
  struct Closing {
    FormRegistry& registry;
    ~Closing() {
      if (--registry.closingAll_ > 0) return;
      // A form that stayed (its own closing refused) asks again next time.
      for (const QPointer<Form>& form : std::as_const(registry.lettingGo_))
        if (form) form->letGo_ = false;
      registry.lettingGo_.clear();
    }
  } closing{*this};
  ++closingAll_;
  return closeAllRounds(keep);
}

bool FormRegistry::closeAllRounds(const Form* keep) {
  // A form closing may show another: rounds go on while they close
  // something, a few at most (two forms that show each other would never
  // end).
  // A form the clerk kept is asked once: the rounds leave it as it is.
  QList<QPointer<QWidget>> kept;
  for (int round = 0; round < 8; ++round) {
    // Closing changes open_: work on a copy.
    QList<QPointer<QWidget>> open;
    for (const QPointer<QWidget>& form : std::as_const(open_))
      if (form && form.data() != keep && !kept.contains(form)) open << form;
    if (open.isEmpty()) return kept.isEmpty();
    bool closed = false;
    for (const QPointer<QWidget>& form : std::as_const(open)) {
      if (!form) continue;
      if (form->close()) closed = true;
      else if (form) kept << form;
    }
    if (!closed) return false;
  }
  for (const QPointer<QWidget>& form : std::as_const(open_))
    if (form && form.data() != keep) return false;
  return true;
}

Form* FormRegistry::bind(Form& owner, Form* dependent) {
  if (!dependent) return nullptr;
  // A window shown again for another owner belongs to that one.
  bindings_.removeIf([dependent](const Binding& b) { return !b.dependent || b.dependent == dependent; });
  if (&owner != dependent) bindings_.append(Binding{dependent, &owner});
  return dependent;
}

Form* FormRegistry::ownerOf(const Form& dependent) const {
  for (const Binding& b : bindings_)
    if (b.dependent == &dependent) return b.owner.data();
  return nullptr;
}

bool FormRegistry::closeFrom(const Form& dependent, const QString& name) {
  Form* owner = find(name);
  if (!owner) return true;
  bindings_.removeIf([&](const Binding& b) { return !b.dependent || (b.dependent == &dependent && b.owner == owner); });
  owner->close();
  return !find(name);
}

bool FormRegistry::closeDependents(const Form& owner) {
  // Closing one may close or bind others: work on a copy.
  QList<QPointer<Form>> dependents;
  for (const Binding& b : std::as_const(bindings_))
    if (b.owner == &owner && b.dependent) dependents << b.dependent;
  bool allClosed = true;
  for (const QPointer<Form>& dependent : std::as_const(dependents)) {
    if (!dependent || !find(dependent->formName())) continue;
    if (dependent->close()) continue;
    // Kept by the clerk: it stays in front, and so does its owner.
    allClosed = false;
    if (dependent) bringToFront(*dependent);
  }
  return allClosed;
}

void FormRegistry::forget(const QString& name, Form* form) {
  bindings_.removeIf([form](const Binding& b) { return !b.dependent || b.dependent == form || b.owner == form; });
  changes_.formGone(form);
  const auto it = open_.find(name);
  if (it != open_.end() && (it->isNull() || it->data() == form)) {
    open_.erase(it);
    builtOn_.remove(name);
  }
}

}  // namespace orva
