#pragma once

#include <QList>
#include <QString>

class QGridLayout;
class QGroupBox;
class QWidget;

namespace orva {

// A box of a card's grid with its caption on its left. An empty caption
// leaves the caption's column empty. The box spans `span` grid columns.
struct Labelled {
  QString caption;
  QWidget* box = nullptr;
  int span = 1;
};
using LabelledRow = QList<Labelled>;

// Lays `rows` out in `grid` from row `firstRow` on: in each row every
// caption in its column, its box right after it, the next caption after
// the box. The captions are labels of `parent`.
void addLabelledRows(QGridLayout* grid, QWidget* parent, int firstRow, const QList<LabelledRow>& rows);

// A frame titled `title` holding `rows` in a grid of its own.
QGroupBox* labelledFrame(QWidget* parent, const QString& title, const QList<LabelledRow>& rows);

}  // namespace orva
