#pragma once

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace orva {

// While a form runs long work on the user interface's thread and lets the
// screen repaint between its steps, the user's input (keys, mouse, wheel,
// closing a window) reaches only the widgets named here, the run's Cancel
// button: no other form can start work of its own in the middle of the
// run, and nothing of the running form can start it again. Everything else
// (painting, timers) goes on. A modal window opened while the guard lasts (a
// message box the run shows) takes its input as always: the run waits on
// it, and its modality keeps every other window from input meanwhile. The
// guard lasts as long as this object.
class InputGuard : public QObject {
 public:
  explicit InputGuard(const QList<QWidget*>& allowed);
  ~InputGuard() override;
  InputGuard(const InputGuard&) = delete;
  InputGuard& operator=(const InputGuard&) = delete;

  // True when an event of this kind is user input the guard holds back.
  static bool isUserInput(QEvent::Type type);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool allowed(QObject* target) const;
  QList<QPointer<QWidget>> allowed_;
  QPointer<QWidget> modalAtStart_;
};

}  // namespace orva
