#pragma once

#include <QList>
#include <QString>
#include <QStyle>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {

class Form;

// A button with a picture, a tool tip and, where the form has one, a
// caption.
QPushButton* pictureButton(Form& form, const char* name, QStyle::StandardPixmap icon, const QString& toolTip,
                           const QString& caption = {});

// A button with a caption and a tool tip.
QPushButton* commandButton(Form& form, const char* name, const QString& caption, const QString& toolTip = {});

// A text box that only shows a value: read only and passed over by Tab;
// `limit` characters at most when not 0.
QLineEdit* displayBox(Form& form, const char* name, int limit = 0);

// A row of buttons: `buttons` from the left, `closing` apart on the right.
QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons, QPushButton* closing);
// A row of buttons: `left` from the left, `right` together on the right,
// the space between them.
QHBoxLayout* splitButtonRow(const QList<QPushButton*>& left, const QList<QPushButton*>& right);

// The big bold title at the top of a window.
QLabel* titleLabel(Form& form, const QString& objectName, const QString& text);

}  // namespace orva
