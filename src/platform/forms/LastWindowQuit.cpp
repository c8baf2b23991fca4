/*
 * Watches hide and close events of windows through an application-wide filter and, once control is
 * back in the event loop, runs the quit callback if no window is left visible. The filter swallows
 * nothing; a pending flag folds a burst of events into a single check.
 */
#include "platform/forms/LastWindowQuit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace orva {

LastWindowQuit::LastWindowQuit(std::function<void()> quit) : quit_(std::move(quit)) {
  if (!quit_) quit_ = [] { QCoreApplication::quit(); };
  QCoreApplication::instance()->installEventFilter(this);
}

LastWindowQuit::~LastWindowQuit() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool LastWindowQuit::anyWindowShown() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const Qt::WindowType type = w->windowType();
    // An open menu or tooltip does not count as a window that keeps the program going.
    if (w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop) return true;
  }
  return false;
}

bool LastWindowQuit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if ((type == QEvent::Hide || type == QEvent::Close) && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow() && !checkPending_) {
    // Looked at once the event is through: a form closed and shown again
    // at once (a reload) is no end.
    checkPending_ = true;
    QTimer::singleShot(0, this, [this] { check(); });
  }
  return false;
}

void LastWindowQuit::check() {
  // Cleared before the callback runs, so that windows hidden from inside it can schedule a new
  // check.
  checkPending_ = false;
  if (!anyWindowShown()) quit_();
}

}  // namespace orva
