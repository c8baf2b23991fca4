/*
 * Sets up the buttons, boxes and titles forms are built from, and lays buttons out in rows.
 * Widgets come from the form's `make` under the given object name; the row functions only arrange
 * buttons already made and return a layout without a parent, which the caller still has to
 * install.
 */
#include "platform/forms/FormButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Form.h"

namespace orva {

QPushButton* pictureButton(Form& form, const char* name, QStyle::StandardPixmap icon, const QString& toolTip,
                           const QString& caption) {
  auto* b = form.make<QPushButton>(QString::fromLatin1(name));
  b->setIcon(form.style()->standardIcon(icon));
  b->setToolTip(toolTip);
  if (!caption.isEmpty()) b->setText(caption);
  return b;
}

QPushButton* commandButton(Form& form, const char* name, const QString& caption, const QString& toolTip) {
  auto* b = form.make<QPushButton>(QString::fromLatin1(name));
  b->setText(caption);
  b->setToolTip(toolTip);
  return b;
}

QLineEdit* displayBox(Form& form, const char* name, int limit) {
  auto* box = form.make<QLineEdit>(QString::fromLatin1(name));
  box->setReadOnly(true);
  box->setFocusPolicy(Qt::NoFocus);
  // A limit of 0 keeps the widget's own default; handed on, it would cut every text to nothing.
  if (limit > 0) box->setMaxLength(limit);
  return box;
}

QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons, QPushButton* closing) {
  return splitButtonRow(buttons, {closing});
}

QHBoxLayout* splitButtonRow(const QList<QPushButton*>& left, const QList<QPushButton*>& right) {
  auto* row = new QHBoxLayout;
  for (QPushButton* b : left) row->addWidget(b);
  // Takes up the spare width: {A, B} and {C} give A, B, a gap, then C.
  row->addStretch(1);
  for (QPushButton* b : right) row->addWidget(b);
  return row;
}

QLabel* titleLabel(Form& form, const QString& objectName, const QString& text) {
  auto* label = form.make<QLabel>(objectName);
  label->setText(text);
  QFont font = label->font();
  font.setBold(true);
  // A 9 point font gives a 13 point title.
  font.setPointSize(font.pointSize() + 4);
  label->setFont(font);
  return label;
}

}  // namespace orva
