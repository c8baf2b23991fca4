#include "platform/forms/ShownBoxes.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orva {

QStringList ShownBoxes::read(const QWidget& window) {
  QStringList shown;
  // Children come in the order they were made, the same at every reading.
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (const auto* line = qobject_cast<const QLineEdit*>(w)) {
      // A list's own text box is read with its list.
      if (!qobject_cast<const QComboBox*>(line->parentWidget())) shown << line->text();
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
      shown << plain->toPlainText();
    } else if (const auto* rich = qobject_cast<const QTextEdit*>(w)) {
      shown << rich->toPlainText();
    } else if (const auto* list = qobject_cast<const QComboBox*>(w)) {
      shown << list->currentText();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(w); button && button->isCheckable()) {
      shown << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
  }
  return shown;
}

void ShownBoxes::take(const QWidget& window) { shown_ = read(window); }

bool ShownBoxes::changedIn(const QWidget& window) const { return read(window) != shown_; }

}  // namespace orva
