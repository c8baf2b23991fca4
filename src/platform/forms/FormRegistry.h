#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <typeinfo>

#include "platform/db/RecordChange.h"
#include "platform/forms/ChangeDelivery.h"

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

  FormRegistry();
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
  // A form built from the factory of `name`, neither loaded nor shown nor
  // kept under the name; null when none is registered. For the check that
  // each name an opener hands an opening to builds a form that takes it.
  std::unique_ptr<Form> buildAlone(const QString& name) const;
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
  // working state. One rule for a form handed an opening while it is open:
  // when it already works on that opening it is raised as it stands (its
  // `isOn(opening)` says so, or, for a form without one, the opening equals
  // the one it was built on); otherwise it settles what it holds as its
  // closing does (its queryClose saves or asks) and is built anew on the
  // new opening, its load run on it. A form that keeps what it holds (the
  // clerk chose to stay) is only raised, and the call answers null: it does
  // not work on the opening. While it settles, the forms its closing would
  // show are left as they are. show<F>() shows the form on the opening;
  // open<F>() builds it anew on it even when it works on it already;
  // load<F>() is show<F>() without showing a form that was closed. Null as
  // their untyped twins. A name whose form is not an F is a programming
  // error: std::logic_error, before anything is shown or closed.
  template <class F, class Opening>
  F* show(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(handOpening(name, handing<F>(opening), Reopening::WhenElsewhere, true));
  }
  template <class F, class Opening>
  F* open(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(handOpening(name, handing<F>(opening), Reopening::Always, true));
  }
  template <class F, class Opening>
  F* load(const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(handOpening(name, handing<F>(opening), Reopening::WhenElsewhere, false));
  }
  // True while an open form settles what it holds before it is built anew
  // on another opening.
  bool reopening() const { return !reopening_.isEmpty(); }

  // A window opened for the document `owner` holds (a line editor, a
  // look-up, a pick grid, a dialog): shown or opened as show<F>() and
  // open<F>() do, then bound to that owner. When the owner closes, or
  // settles before it is built anew on another opening, the windows bound
  // to it are closed first, each through its own close (which asks about
  // what it holds): none of them outlives the document it was opened for.
  // One the clerk keeps keeps its owner open as it stands. Null as their
  // twins.
  template <class F, class Opening>
  F* showFor(Form& owner, const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(bind(owner, handOpening(name, handing<F>(opening), Reopening::WhenElsewhere, true)));
  }
  template <class F, class Opening>
  F* openFor(Form& owner, const QString& name, const Opening& opening) {
    return dynamic_cast<F*>(bind(owner, handOpening(name, handing<F>(opening), Reopening::Always, true)));
  }
  // The window the open form `dependent` was shown for; null when it was
  // shown for none, or its owner has gone.
  Form* ownerOf(const Form& dependent) const;
  // Closes the open form `name` from an action of `dependent` that carries
  // on after it (a dialog whose confirmation closes the entry it was opened
  // for, then hands its document to the print): `dependent` is let go of
  // that form first, so the owner's closing does not close it halfway
  // through its own action. True when `name` is not left open.
  bool closeFrom(const Form& dependent, const QString& name);

  // The telling of what the archives' commits changed to the open forms
  // (see ChangeDelivery): the archives hand it their commits, the forms'
  // doors mark their own writes.
  ChangeDelivery& changes() { return changes_; }
  // Announces that `change` was written, now: every open form that listens
  // for changes (a ChangeListener) but `from` hears it and shows what it
  // lists or holds afresh when the change is its own.
  void announce(const RecordChange& change, const Form* from = nullptr) { changes_.announce(change, from); }
  // What a commit changed, told once the event loop turns (ChangeDelivery).
  void announceCommitted(const QList<RecordChange>& changes) { changes_.announceCommitted(changes); }
  // Tells at once what is gathered and not yet told, unless the telling is
  // held.
  void deliverCommitted() { changes_.deliverCommitted(); }
  // While `held` answers true nothing is told (ChangeDelivery).
  void holdTellingWhile(std::function<bool()> held) { changes_.holdTellingWhile(std::move(held)); }
  // True when `form` is the open instance of its name.
  bool isOpenInstance(const QWidget* form) const;
  // Closes every open form but `keep` (end of the run, end of a test),
  // also those that closing forms show (a list shows its selection as it
  // goes). The windows holding an unsaved edit are asked about once, all
  // together (letGoOfEdits): No keeps every window as it is; Yes closes
  // them without asking again. A form that still refuses stays open. True
  // when none is left open but `keep`.
  bool closeAll(const Form* keep = nullptr);
  // The one question before every window but `keep` goes, naming those
  // that hold an unsaved edit: true when none does or the clerk lets them
  // go, and their closing asks no more until the next closeAll ends.
  bool letGoOfEdits(const Form* keep = nullptr);
  // True while closeAll() runs: a form that shows another as it closes
  // leaves it closed then.
  bool closingAll() const { return closingAll_ > 0; }

  // Called by Form when it is asked to close, before its own question:
  // closes the windows bound to `owner`; true when none of them is left
  // open (one kept is brought to the front).
  bool closeDependents(const Form& owner);
  // Called by Form when it closes: from then on the name is free, even
  // before the closed window is actually deleted.
  void forget(const QString& name, Form* form);

 private:
  enum class Reopening { WhenElsewhere, Always };
  // A typed opening with the type of the form it is for taken away: whether
  // a form is an F, the hand-over, whether an open F works on it already
  // (given the opening it was built on), and the opening kept for that.
  struct Handing {
    std::function<bool(const Form&)> fits;
    std::function<void(Form&)> handTo;
    std::function<bool(const Form&, const std::any&)> alreadyOn;
    std::any opening;
    const char* formType = "";
  };
  template <class F, class Opening>
  static Handing handing(const Opening& opening) {
    Handing h;
    h.fits = [](const Form& form) { return dynamic_cast<const F*>(&form) != nullptr; };
    h.handTo = [opening](Form& form) { dynamic_cast<F&>(form).openOn(opening); };
    h.alreadyOn = [opening](const Form& form, const std::any& builtOn) {
      const F& typed = dynamic_cast<const F&>(form);
      if constexpr (requires(const F& f, const Opening& o) { f.isOn(o); }) {
        return bool(typed.isOn(opening));
      } else if constexpr (std::equality_comparable<Opening>) {
        const Opening* held = std::any_cast<Opening>(&builtOn);
        return held && *held == opening;
      } else {
        return false;
      }
    };
    h.opening = opening;
    h.formType = typeid(F).name();
    return h;
  }
  Form* handOpening(const QString& name, const Handing& handing, Reopening when, bool shown);
  // Binds `dependent`, when there is one, to `owner`; gives it back.
  Form* bind(Form& owner, Form* dependent);
  // Closes the open form `name` so that it is built anew: true when it
  // closed (it saved or the clerk let go of what it held).
  bool settle(const QString& name, Form& open);
  Form* build(const QString& name, const Handing* handing);
  static void bringToFront(Form& form);
  [[noreturn]] static void mistyped(const QString& name, const Handing& handing);
  bool closeAllRounds(const Form* keep);

  QHash<QString, Factory> factories_;
  QHash<QString, QPointer<QWidget>> open_;
  // The opening each open form was built on, for the forms that cannot say
  // themselves what they work on.
  QHash<QString, std::any> builtOn_;
  int closingAll_ = 0;
  // The forms the clerk let go of what they hold, until closeAll ends.
  QList<QPointer<Form>> lettingGo_;
  // The program asked to end (the desktop's quit) closes every form as
  // closeAll does, asked once; kept, the program goes on.
  std::unique_ptr<QObject> quitGuard_;
  QString reopening_;  // the form settling before its reopening
  QList<QPointer<QWidget>> built_;
  // Each open window shown for an owner, with that owner.
  struct Binding {
    QPointer<Form> dependent;
    QPointer<Form> owner;
  };
  QList<Binding> bindings_;
  // Last, so that it goes first: no telling outlives the forms' names.
  ChangeDelivery changes_;
};

}  // namespace orva
