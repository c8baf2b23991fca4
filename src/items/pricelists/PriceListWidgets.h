#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>

#include "platform/forms/Form.h"

namespace orva::items {

// The big bold title at the top of the price-list windows.
inline QLabel* titleLabel(Form& form, const QString& objectName, const QString& text) {
  auto* label = form.make<QLabel>(objectName);
  label->setText(text);
  QFont font = label->font();
  font.setBold(true);
  font.setPointSize(font.pointSize() + 4);
  label->setFont(font);
  return label;
}

// A command button with its caption and tool tip.
inline QPushButton* commandButton(Form& form, const char* objectName, const QString& caption, const QString& tip) {
  auto* button = form.make<QPushButton>(QString::fromLatin1(objectName));
  button->setText(caption);
  button->setToolTip(tip);
  return button;
}

}  // namespace orva::items
