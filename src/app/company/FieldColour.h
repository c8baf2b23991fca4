#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace orva {

// Gives an entry field a background colour of its own, as the forms do to
// point at the field to correct.
inline void paintFieldBase(QWidget* field, const QColor& colour) {
  QPalette p = field->palette();
  p.setColor(QPalette::Base, colour);
  field->setPalette(p);
}

}  // namespace orva
