#pragma once

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace orva {

class Form;

// Keeps one live instance per form name, as the old program did: showing a
// form that is open brings it to the front with its state; showing a closed
// one builds it anew from its factory. A form whose factory is not
// registered is simply not there (callers disable the entry that opens it).
// Forms are top-level windows deleted on close; the registry only holds
// guarded pointers, and deletes on its own destruction every form it built
// that is still there, so no form outlives the services it was given.
class FormRegistry {
 public:
  using Factory = std::function<Form*()>;

  FormRegistry() = default;
  FormRegistry(const FormRegistry&) = delete;
  FormRegistry& operator=(const FormRegistry&) = delete;
  ~FormRegistry();

  void registerForm(const QString& name, Factory factory);
  bool has(const QString& name) const;
  // Every registered name, sorted.
  QStringList names() const;

  // Shows the form (modeless), building it when not open: the factory, then
  // the form's onLoad(). An open form is raised and activated as it stands.
  // Null when the form is not registered, or when it closed itself during
  // its load.
  Form* show(const QString& name);
  // The form built and loaded as show() does, but not shown: for a form
  // whose public procedures another form calls without showing it (the
  // print forms of a batch reprint). An open form is given as it stands.
  Form* load(const QString& name);
  // The open instance, or null.
  Form* find(const QString& name) const;
  template <class F>
  F* findAs(const QString& name) const { return dynamic_cast<F*>(find(name)); }
  bool isOpen(const QString& name) const { return find(name) != nullptr; }
  // Closes the open instance, if any (its close handlers run; a form whose
  // queryClose() refuses stays open).
  void close(const QString& name);
  // Closes the form when open, then shows it again: its load runs anew.
  Form* reload(const QString& name);
  // Builds the form anew (closing the open instance first), hands it what
  // its opener gives it through `handOver` before its load runs, and shows
  // it: a form opened on a document takes it from its opener, never from
  // what other forms left in the working state. Null as show().
  Form* open(const QString& name, const std::function<void(Form&)>& handOver);
  // Closes every open form but `keep` (end of the run, end of a test),
  // also those that closing forms show (a list shows its selection as it
  // goes); forms that refuse (the user kept unsaved work) stay open. True
  // when none is left open but `keep`.
  bool closeAll(const Form* keep = nullptr);
  // True while closeAll() runs: a form that shows another as it closes
  // leaves it closed then.
  bool closingAll() const { return closingAll_; }

  // Called by Form when it closes: from then on the name is free, even
  // before the closed window is actually deleted.
  void forget(const QString& name, Form* form);

 private:
  // load() with a hand-over between the factory and the load.
  Form* build(const QString& name, const std::function<void(Form&)>& handOver);
  bool closeAllRounds(const Form* keep);

  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> open_;
  bool closingAll_ = false;
  QList<QPointer<QWidget>> built_;
};

}  // namespace orva
