#include "master/codes/ClickHighlight.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace orva {

ClickHighlight::ClickHighlight(QObject* parent, QList<QWidget*> restored)
    : QObject(parent), restored_(std::move(restored)) {
  chiaro();
}

void ClickHighlight::watch(QWidget* box, std::function<void()> afterClick) {
  const Watched w{box, std::move(afterClick)};
  box->installEventFilter(this);
  watched_.insert(box, w);
  // The text of an editable combo box is a widget of its own, and so is
  // the page of a box with several lines.
  QWidget* inner = nullptr;
  if (auto* combo = qobject_cast<QComboBox*>(box)) inner = combo->lineEdit();
  else if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) inner = area->viewport();
  if (inner) {
    inner->installEventFilter(this);
    watched_.insert(inner, w);
  }
}

void ClickHighlight::chiaro() {
  for (QWidget* box : std::as_const(restored_)) paintBox(box, rest());
}

void ClickHighlight::paint(QWidget* box) { paintBox(box, highlightColour()); }

void ClickHighlight::highlight(QWidget* box) {
  chiaro();
  paint(box);
}

bool ClickHighlight::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto it = watched_.constFind(watched);
    if (it != watched_.cend()) {
      const Watched w = *it;  // the handler may reload the form
      highlight(w.box);
      if (w.afterClick) w.afterClick();
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace orva
