#include "platform/forms/WrittenValues.h"

#include <QAbstractButton>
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

bool WrittenValues::holdsValue(const QWidget& box) {
  if (qobject_cast<const QLineEdit*>(&box) || qobject_cast<const QComboBox*>(&box) ||
      qobject_cast<const QPlainTextEdit*>(&box) || qobject_cast<const QTextEdit*>(&box))
    return true;
  const auto* button = qobject_cast<const QAbstractButton*>(&box);
  return button && button->isCheckable();
}

void WrittenValues::declare(QWidget* box) {
  // A button or a grid among the boxes (an entry order) holds no value.
  if (!box || !holdsValue(*box)) return;
  if (!written_.contains(box)) boxes_.append(box);
  written_.insert(box, valueOf(*box));
}

void WrittenValues::take() {
  for (const QPointer<QWidget>& box : std::as_const(boxes_))
    if (box) written_.insert(box.data(), valueOf(*box));
}

void WrittenValues::take(const QList<QWidget*>& boxes) {
  for (QWidget* box : boxes)
    if (box && written_.contains(box)) written_.insert(box, valueOf(*box));
}

bool WrittenValues::differs(const QWidget* box) const {
  const auto it = written_.constFind(box);
  return box && it != written_.cend() && valueOf(*box) != *it;
}

bool WrittenValues::differ() const {
  for (const QPointer<QWidget>& box : boxes_)
    if (box && differs(box.data())) return true;
  return false;
}

QList<QWidget*> WrittenValues::differing() const {
  QList<QWidget*> edited;
  for (const QPointer<QWidget>& box : boxes_)
    if (box && differs(box.data())) edited.append(box.data());
  return edited;
}

QList<QWidget*> WrittenValues::boxes() const {
  QList<QWidget*> alive;
  for (const QPointer<QWidget>& box : boxes_)
    if (box) alive.append(box.data());
  return alive;
}

}  // namespace orva
