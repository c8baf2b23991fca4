/*
 * Places captioned widgets on a grid, either one the caller already has or the new grid of a group
 * box.
 */
#include "platform/forms/LabelledRows.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace orva {

void addLabelledRows(QGridLayout* grid, QWidget* parent, int firstRow, const QList<LabelledRow>& rows) {
  int row = firstRow;
  for (const LabelledRow& boxes : rows) {
    int column = 0;
    for (const Labelled& b : boxes) {
      if (!b.caption.isEmpty()) grid->addWidget(new QLabel(b.caption, parent), row, column);
      grid->addWidget(b.box, row, column + 1, 1, b.span);
      // With spans 2 and 1, the first box fills columns 1 and 2, the next caption takes column 3
      // and its box column 4.
      column += 1 + b.span;
    }
    ++row;
  }
}

QGroupBox* labelledFrame(QWidget* parent, const QString& title, const QList<LabelledRow>& rows) {
  auto* frame = new QGroupBox(title, parent);
  addLabelledRows(new QGridLayout(frame), frame, 0, rows);
  return frame;
}

}  // namespace orva
