#include "platform/forms/InputGuard.h"

#include <QApplication>
#include <QEvent>

namespace orva {

InputGuard::InputGuard(const QList<QWidget*>& allowed) : modalAtStart_(QApplication::activeModalWidget()) {
  for (QWidget* w : allowed) allowed_ << w;
  QCoreApplication::instance()->installEventFilter(this);
}

InputGuard::~InputGuard() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

bool InputGuard::isUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

bool InputGuard::allowed(QObject* target) const {
  QWidget* modal = QApplication::activeModalWidget();
  if (modal && modal != modalAtStart_ && static_cast<QWidget*>(target)->window() == modal) return true;
  for (const QPointer<QWidget>& w : allowed_) {
    if (!w) continue;
    for (QObject* o = target; o; o = o->parent())
      if (o == w) return true;
  }
  return false;
}

bool InputGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!isUserInput(event->type()) || !watched->isWidgetType() || allowed(watched)) return false;
  // A window nobody sees (a print form a run loaded without showing it) is
  // closed by the program, never by the clerk.
  if (event->type() == QEvent::Close && !static_cast<QWidget*>(watched)->isVisible()) return false;
  // A close event left accepted would still close the window.
  event->ignore();
  return true;
}

}  // namespace orva
