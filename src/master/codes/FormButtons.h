#pragma once

#include <QString>
#include <QStyle>

class QPushButton;

namespace orva {

class Form;

// The picture buttons of the code-table forms: an icon, a tool tip and,
// where the form has one, a caption.
QPushButton* pictureButton(Form& form, const char* name, QStyle::StandardPixmap icon, const QString& toolTip,
                           const QString& caption = {});

}  // namespace orva
