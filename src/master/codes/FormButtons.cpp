/*
 * Builds an icon button through the form's make(), taking the picture from the form's current
 * widget style and setting text only for a non-empty caption.
 */
#include "master/codes/FormButtons.h"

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

}  // namespace orva
