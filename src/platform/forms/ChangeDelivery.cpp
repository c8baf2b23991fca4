#include "platform/forms/ChangeDelivery.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "platform/forms/Form.h"
#include "platform/forms/RecordChange.h"

namespace orva {

namespace change_delivery {

// How often a held telling looks again whether it may tell.
constexpr int kHeldTellingRetryMs = 5;

}  // namespace change_delivery

ChangeDelivery::ChangeDelivery(OpenForms open) : open_(std::move(open)) {}

ChangeDelivery::Writing::Writing(ChangeDelivery& delivery, const Form* form)
    : delivery_(delivery), form_(form), outer_(delivery.writing_) {
  delivery.writing_ = this;
}

ChangeDelivery::Writing::~Writing() { delivery_.writing_ = outer_; }

void ChangeDelivery::announce(const RecordChange& change, const Form* from) { tell(change, from, ~quint64(0)); }

void ChangeDelivery::tell(const RecordChange& change, const Form* from, quint64 serial) {
  // A listener may close or open forms as it hears: the forms are looked
  // up again before each is told, so one closed meanwhile hears nothing.
  // A form built since the change was gathered read it at its load.
  for (const QPointer<QWidget>& form : open_.all()) {
    if (!form || form.data() == from || builtAfter_.value(form.data()) >= serial) continue;
    if (!open_.stillOpen(form.data())) continue;
    auto* listener = dynamic_cast<ChangeListener*>(form.data());
    if (!listener) continue;
    // What a form writes as it reads itself again (a route rebuilt from the
    // records that changed) is not told back to it.
    const Writing own(*this, dynamic_cast<const Form*>(form.data()));
    listener->recordChanged(change);
  }
}

void ChangeDelivery::announceCommitted(const QList<RecordChange>& changes) {
  if (writing_) writing_->committed_ = !changes.isEmpty() || writing_->committed_;
  else noteOutsideTheDoor(changes);
  // The writer is compared with the open forms only: it is never written to.
  auto* writer = writing_ ? const_cast<Form*>(writing_->form_) : nullptr;
  ++gatherings_;
  for (const RecordChange& change : changes) gather(change, writer, gatherings_);
  post();
}

void ChangeDelivery::noteOutsideTheDoor(const QList<RecordChange>& changes) {
  if (changes.isEmpty() || !handlerForm_) return;
  const Form* form = handlerForm_();
  if (!form) return;
  QStringList tables;
  for (const RecordChange& change : changes)
    if (!tables.contains(change.table)) tables << change.table;
  outside_ << WriteOutsideTheDoor{form->formName(), tables};
}

void ChangeDelivery::post() {
  if (gathered_.isEmpty() || deliveryPosted_) return;
  deliveryPosted_ = true;
  QMetaObject::invokeMethod(
      &posted_,
      [this] {
        deliveryPosted_ = false;
        deliverCommitted();
      },
      Qt::QueuedConnection);
}

void ChangeDelivery::retryShortly() {
  if (retryArmed_) return;
  retryArmed_ = true;
  QTimer::singleShot(change_delivery::kHeldTellingRetryMs, &posted_, [this] {
    retryArmed_ = false;
    deliverCommitted();
  });
}

void ChangeDelivery::gather(const RecordChange& change, QWidget* writer, quint64 serial) {
  qsizetype first = -1;
  int records = 0;
  for (qsizetype i = 0; i < gathered_.size(); ++i) {
    Gathered& held = gathered_[i];
    if (held.change.table != change.table) continue;
    // The record again, or a table gathered as many already: one change,
    // told to the writer unless it wrote all of it.
    if (held.change.key.isEmpty() || held.change == change) {
      if (held.notTold != writer) held.notTold = nullptr;
      held.serial = serial;
      return;
    }
    if (first < 0) first = i;
    ++records;
  }
  if (!change.key.isEmpty() && records < kRecordsToldOneByOne) {
    gathered_ << Gathered{change, writer, serial};
    return;
  }
  // Many records of the table: its records gathered so far become one
  // change of many, where the first of them stood.
  Gathered many{RecordChange{change.table, {}}, writer, serial};
  for (qsizetype i = gathered_.size() - 1; i >= 0; --i) {
    if (gathered_[i].change.table != change.table) continue;
    if (gathered_[i].notTold != writer) many.notTold = nullptr;
    gathered_.removeAt(i);
  }
  gathered_.insert(first < 0 ? gathered_.size() : first, many);
}

void ChangeDelivery::deliverCommitted() {
  if (gathered_.isEmpty()) return;
  // A listener that lets the event loop turn as it hears (a question it
  // asks) does not start a second delivery inside the first: what comes
  // meanwhile is told once this one has ended.
  if (delivering_) return;
  if (held_ && held_()) {
    // Looked at again shortly (a transaction lasts no longer than the
    // action that opened it, a message until it is answered).
    retryShortly();
    return;
  }
  {
    const QScopedValueRollback<bool> delivering(delivering_, true);
    // What the listeners write as they hear is gathered afresh, and told in
    // a turn of its own.
    const QList<Gathered> told = std::exchange(gathered_, {});
    for (const Gathered& g : told) tell(g.change, static_cast<const Form*>(g.notTold.data()), g.serial);
  }
  post();
}

}  // namespace orva
