#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/db/RecordChange.h"

class QWidget;

namespace orva {

class Form;

// Tells the open forms what the archives' commits changed. Nothing is told
// at once: the changes are gathered and told once the event loop turns,
// after the action that wrote them has returned and outside any
// transaction, so no listener runs (nor shows a message) inside another
// window's write, and a window never hears its own action half-way. Until
// they are told, the changes gathered are merged: each record once, a
// table written as many (or with more records than are worth telling one by
// one) once as many, in the order first written. A change is told to every
// listener but the form whose own writes committed it (the form whose door
// was open, see WriteDoor); one another form committed too is told to all.
// A form loaded after the commit is not told: its load read it. Only forms
// still open are told: one an earlier listener of the same delivery closed
// is passed over. No delivery runs inside another one, nor while the
// telling is held (a transaction of the archives open, a modal message
// shown): it waits for its end.
class ChangeDelivery {
 public:
  // The open forms, looked up afresh at each change told.
  struct OpenForms {
    std::function<QList<QPointer<QWidget>>()> all;
    std::function<bool(const QWidget*)> stillOpen;
  };
  explicit ChangeDelivery(OpenForms open);
  ChangeDelivery(const ChangeDelivery&) = delete;
  ChangeDelivery& operator=(const ChangeDelivery&) = delete;

  // Tells `change` now to every open listener but `from`.
  void announce(const RecordChange& change, const Form* from = nullptr);
  // What a commit changed, gathered to be told when the event loop turns.
  void announceCommitted(const QList<RecordChange>& changes);
  // Tells at once what is gathered and not yet told (the event loop does
  // it when it turns), unless the telling is held or a delivery is under
  // way.
  void deliverCommitted();
  // While `held` answers true nothing is told: the owner of the archives
  // and of the messages holds the telling while one of their transactions
  // is open (a run that lets the events through as it goes, a question
  // asked inside its transaction) or a modal message is shown (its own
  // event loop turns); it is told shortly after the hold ends.
  void holdTellingWhile(std::function<bool()> held) { held_ = std::move(held); }

  // A form loaded: what was committed until now its load read.
  void formLoaded(const QWidget* form) { builtAfter_.insert(form, gatherings_); }
  void formGone(const QWidget* form) { builtAfter_.remove(form); }

  // While it lives, what `form` writes is its own: the form is not told of
  // what commits meanwhile (the innermost one open counts), and `committed`
  // says whether anything did.
  class Writing {
   public:
    Writing(ChangeDelivery& delivery, const Form* form);
    ~Writing();
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    bool committed() const { return committed_; }

   private:
    friend class ChangeDelivery;
    ChangeDelivery& delivery_;
    const Form* form_;
    Writing* outer_;
    bool committed_ = false;
  };

  // Commits made while no form's writing was open but a form's handler
  // ran (`handlerForm` names it): a form writing outside its door. The
  // program only notes them; the tests fail on them.
  void noteHandlersWith(std::function<const Form*()> handlerForm) { handlerForm_ = std::move(handlerForm); }
  struct WriteOutsideTheDoor {
    QString form;
    QStringList tables;
  };
  const QList<WriteOutsideTheDoor>& writesOutsideTheDoor() const { return outside_; }
  void forgetWritesOutsideTheDoor() { outside_.clear(); }

 private:
  struct Gathered {
    RecordChange change;
    QPointer<QWidget> notTold;  // the form whose own writes alone committed it
    quint64 serial = 0;         // the last commit that gathered it
  };
  void gather(const RecordChange& change, QWidget* writer, quint64 serial);
  void tell(const RecordChange& change, const Form* from, quint64 serial);
  void post();
  void retryShortly();
  void noteOutsideTheDoor(const QList<RecordChange>& changes);

  OpenForms open_;
  QList<Gathered> gathered_;
  quint64 gatherings_ = 0;  // the commits gathered so far
  // Per form loaded, the commits gathered by the end of its load.
  QHash<const QWidget*, quint64> builtAfter_;
  // The delivery posted to the event loop, dropped with the registry.
  QObject posted_;
  bool deliveryPosted_ = false;
  bool retryArmed_ = false;
  bool delivering_ = false;
  std::function<bool()> held_;
  Writing* writing_ = nullptr;  // the innermost form's writing open
  std::function<const Form*()> handlerForm_;
  QList<WriteOutsideTheDoor> outside_;
};

}  // namespace orva
