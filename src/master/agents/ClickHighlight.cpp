/*
 * Watches mouse presses on a form's boxes through an event filter and repaints them, the pressed
 * one yellow and the rest white. The constructor installs the filter on the widget clickTarget
 * returns for each clickable box, and eventFilter asks the same function again to find which box
 * was pressed.
 */
#include "master/agents/ClickHighlight.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

#include "app/company/FieldColour.h"
#include "platform/forms/Form.h"

namespace orva::master {

ClickHighlight::ClickHighlight(QObject* parent, QList<QWidget*> boxes, const QList<QWidget*>& clickable)
    : QObject(parent), boxes_(std::move(boxes)), clickable_(clickable) {
  for (QWidget* w : clickable_) clickTarget(w)->installEventFilter(this);
}

// The answer must be the same at construction and at the click, so a combo box has to be editable
// before it is handed over.
QWidget* ClickHighlight::clickTarget(QWidget* box) {
  // A multi-line box takes the click in its viewport, an editable combo box
  // in its line edit.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) return area->viewport();
  if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) return combo->lineEdit();
  return box;
}

void ClickHighlight::chiaro() {
  for (QWidget* w : std::as_const(boxes_)) paintFieldBase(w, Qt::white);
}

void ClickHighlight::highlight(QWidget* box) {
  chiaro();
  paintFieldBase(box, Form::yellow());
}

bool ClickHighlight::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (QWidget* w : std::as_const(clickable_)) {
      if (watched == clickTarget(w)) {
        highlight(w);
        break;
      }
    }
  }
  // The base class answers false, so the press still reaches the box after the repaint.
  return QObject::eventFilter(watched, event);
}

}  // namespace orva::master
