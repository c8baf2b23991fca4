/*
 * Finds unsaved edits by comparing text: `take` stores what the window's value boxes show, and
 * `differing` reads them again later. No value is stored and no box counts until `countEvery` was
 * called, so that has to come before the first `take`. The window is searched anew at each call,
 * so boxes added later are found, but they differ only once taken.
 */
#include "platform/forms/WrittenValues.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orva {

QString WrittenValues::valueOf(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return line->text();
  if (const auto* list = qobject_cast<const QComboBox*>(&box)) return list->currentText();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box)) return plain->toPlainText();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&box)) return rich->toPlainText();
  if (const auto* button = qobject_cast<const QAbstractButton*>(&box); button && button->isCheckable())
    return button->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
  return {};
}

void WrittenValues::setValueOf(QWidget& box, const QString& value) {
  if (auto* line = qobject_cast<QLineEdit*>(&box)) {
    line->setText(value);
  } else if (auto* list = qobject_cast<QComboBox*>(&box)) {
    // For a list that is not editable, findText gives -1 when the value is not among its entries,
    // and the list then shows no choice.
    if (list->isEditable()) list->setEditText(value);
    else list->setCurrentIndex(list->findText(value));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
    plain->setPlainText(value);
  } else if (auto* rich = qobject_cast<QTextEdit*>(&box)) {
    rich->setPlainText(value);
  } else if (auto* button = qobject_cast<QAbstractButton*>(&box); button && button->isCheckable()) {
    // Only "1" ticks the button; an empty value, which `written` gives for a box never taken,
    // unticks it.
    button->setChecked(value == QStringLiteral("1"));
  }
}

// The kinds here have to match those in valueOf and setValueOf: one added here alone would read as
// empty each time and never differ.
bool WrittenValues::holdsValue(const QWidget& box) {
  if (qobject_cast<const QLineEdit*>(&box) || qobject_cast<const QComboBox*>(&box) ||
      qobject_cast<const QPlainTextEdit*>(&box) || qobject_cast<const QTextEdit*>(&box))
    return true;
  const auto* button = qobject_cast<const QAbstractButton*>(&box);
  return button && button->isCheckable();
}

bool WrittenValues::takesTyping(const QWidget& box) {
  if (const auto* line = qobject_cast<const QLineEdit*>(&box)) return !line->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&box)) return !plain->isReadOnly();
  if (const auto* rich = qobject_cast<const QTextEdit*>(&box)) return !rich->isReadOnly();
  return true;
}

QList<QWidget*> WrittenValues::valueBoxes() const {
  QList<QWidget*> boxes;
  for (QWidget* w : window_.findChildren<QWidget*>()) {
    // `window_` has to be a top-level widget: were it embedded in another, window() would name the
    // outer one and no box would pass.
    if (w->window() != &window_ || !holdsValue(*w)) continue;
    // The text box of a list or a spin box is the list's; an editor open
    // in a grid or a list is the grid's, which the window watches itself.
    bool inner = false;
    // The climb looks at all ancestors, not just the parent, because a grid's editor sits in the
    // view's viewport and not directly in the view.
    for (const QWidget* up = w->parentWidget(); up && up != &window_ && !inner; up = up->parentWidget())
      inner = qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractSpinBox*>(up) ||
              qobject_cast<const QAbstractItemView*>(up);
    if (!inner) boxes.append(w);
  }
  return boxes;
}

void WrittenValues::markNotWritten(const QList<QWidget*>& boxes, NotWritten why) {
  for (QWidget* box : boxes)
    if (box) marked_.insert(box, why);
}

// Goes through the window's boxes and not the hash, so the result keeps the window's order and the
// stored pointers are only compared.
QList<QPair<QWidget*, NotWritten>> WrittenValues::marked() const {
  QList<QPair<QWidget*, NotWritten>> found;
  for (QWidget* box : valueBoxes())
    if (const auto it = marked_.constFind(box); it != marked_.cend()) found.append({box, *it});
  return found;
}

bool WrittenValues::counts(const QWidget* box) const {
  if (!every_ || !box || marked_.contains(box)) return false;
  return holdsValue(*box) && takesTyping(*box) && valueBoxes().contains(box);
}

QList<QWidget*> WrittenValues::boxes() const {
  QList<QWidget*> counted;
  if (!every_) return counted;
  for (QWidget* box : valueBoxes())
    if (!marked_.contains(box) && takesTyping(*box)) counted.append(box);
  return counted;
}

void WrittenValues::take() {
  // Every box holding a value is taken, counted or not now: a box the
  // window makes typeable later starts from what it showed.
  if (!every_) return;
  for (QWidget* box : valueBoxes()) written_.insert(box, valueOf(*box));
}

// The boxes given are not checked against the marks or the window; `differs` and `differing` leave
// out those that do not count.
void WrittenValues::take(const QList<QWidget*>& boxes) {
  if (!every_) return;
  for (QWidget* box : boxes)
    if (box && holdsValue(*box)) written_.insert(box, valueOf(*box));
}

bool WrittenValues::differs(const QWidget* box) const {
  if (!counts(box)) return false;
  const auto it = written_.constFind(box);
  // Nothing is trimmed: a box taken as "12" and now showing "12 " differs. A box never taken has
  // nothing to compare with and gives false.
  return it != written_.cend() && valueOf(*box) != *it;
}

bool WrittenValues::differ() const { return !differing().isEmpty(); }

QList<QWidget*> WrittenValues::differing() const {
  QList<QWidget*> edited;
  // Calling `differs` here instead would search the whole window again for each box.
  for (QWidget* box : boxes()) {
    const auto it = written_.constFind(box);
    if (it != written_.cend() && valueOf(*box) != *it) edited.append(box);
  }
  return edited;
}

}  // namespace orva
