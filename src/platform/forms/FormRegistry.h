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
  // The typed openings: a form opened on something has a public
  // `openOn(const Opening&)` that keeps what its opener hands it, and its
  // onLoad and its actions read that, never what an opener left in the
  // working state. show<F>() builds the form when closed (openOn before its
  // load) or hands the open one its new opening and raises it as it stands,
  // as show() raises it; open<F>() builds it anew, its load run on the
  // opening; load<F>() is load() with the opening handed over. Null as their
  // untyped twins, or when the form named is not an F.
  template <class F, class Opening>
  F* show(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(showHanding(name, handing<F>(opening)));
  }
  template <class F, class Opening>
  F* open(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(openHanding(name, handing<F>(opening)));
  }
  template <class F, class Opening>
  F* load(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(build(name, handing<F>(opening)));
  }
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
  template <class F, class Opening>
  static std::function<void(Form&)> handing(const Opening& opening) {
    return [&opening](Form& form) {
      if (auto* typed = dynamic_cast<F*>(&form)) typed->openOn(opening);
    };
  }
  // Builds the form anew (closing the open instance first), hands it over
  // before its load runs, and shows it. A form that refuses to close is
  // only raised, keeping what it was opened on.
  Form* openHanding(const QString& name, const std::function<void(Form&)>& handOver);
  // show() with a hand-over: to the open form before it is raised, or
  // between the factory and the load of a new one.
  Form* showHanding(const QString& name, const std::function<void(Form&)>& handOver);
  // load() with a hand-over: to the open form as it stands, or between the
  // factory and the load of a new one.
  Form* build(const QString& name, const std::function<void(Form&)>& handOver);
  bool closeAllRounds(const Form* keep);

  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> open_;
  bool closingAll_ = false;
  QList<QPointer<QWidget>> built_;
};

}  // namespace orva
