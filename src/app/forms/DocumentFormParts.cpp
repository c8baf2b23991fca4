/*
 * Lays out the shared pieces of the document entry forms and turns a grid cell back into entry-box
 * text. The boxes come from the caller; the labels, frames and layouts are created here.
 * addHeaderRow fills the grid it is given, while totalFrame and lineEntryRow return a piece that
 * the caller still has to place.
 */
#include "app/forms/DocumentFormParts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/company/FieldColour.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/Form.h"
#include "platform/forms/QueryGrid.h"

namespace orva {

void showOnly(QLineEdit* box) {
  box->setReadOnly(true);
  // Read-only alone would still let Tab stop in the box.
  box->setFocusPolicy(Qt::NoFocus);
  paintFieldBase(box, Form::lightGrey());
}

QGroupBox* totalFrame(QWidget* parent, const QString& title, QLineEdit* box) {
  auto* frame = new QGroupBox(title, parent);
  auto* inside = new QVBoxLayout(frame);
  inside->setContentsMargins(6, 2, 6, 4);
  inside->addWidget(box);
  return frame;
}

void addHeaderRow(QGridLayout* head, QWidget* parent, int row, const QString& caption,
                  const QList<HeaderItem>& items) {
  head->addWidget(new QLabel(caption, parent), row, 0);
  auto* line = new QHBoxLayout;
  line->setSpacing(4);
  for (const auto& [w, stretch] : items) {
    // The extra gap goes before a label, so the label reads as belonging to the box after it.
    if (qobject_cast<QLabel*>(w)) line->addSpacing(14);
    line->addWidget(w, stretch);
  }
  head->addLayout(line, row, 1);
}

QGridLayout* lineEntryRow(QWidget* parent, const QList<LineBox>& boxes) {
  auto* entry = new QGridLayout;
  entry->setHorizontalSpacing(4);
  for (int i = 0; i < boxes.size(); ++i) {
    entry->addWidget(new QLabel(boxes[i].caption, parent), 0, i);
    entry->addWidget(boxes[i].box, 1, i);
    // With widths 80, 0 and 60, only the middle column takes up the spare room.
    if (boxes[i].width > 0) boxes[i].box->setFixedWidth(boxes[i].width);
    else entry->setColumnStretch(i, 1);
  }
  return entry;
}

QString lineCellText(const GridModel& lines, int row, const QString& column) {
  const QVariant v = gridValue(lines, row, column);
  // Null is tested before the type, because a null variant can still carry the type Double and
  // would then be formatted as a number.
  if (v.isNull() || !v.isValid()) return {};
  if (v.typeId() == QMetaType::Double) return fourDecimalNumber(Currency::fromVariant(v));
  return v.toString();
}

}  // namespace orva
