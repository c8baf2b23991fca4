#pragma once

#include <QList>
#include <QString>
#include <utility>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace orva {

class GridModel;

// The blocks every document entry form lays out the same way (delivery
// notes, invoices, credit notes ...): boxes the user only reads, a total in
// its titled frame, a header row of labelled boxes and the row of boxes a
// line is typed in, each label above its box.

// A box the user reads but does not type into.
void showOnly(QLineEdit* box);

// A total in its titled frame.
QGroupBox* totalFrame(QWidget* parent, const QString& title, QLineEdit* box);

// One row of a document header: its caption in the first column, then the
// widgets with their stretch; a label inside the row keeps its distance
// from the box before it.
using HeaderItem = std::pair<QWidget*, int>;
void addHeaderRow(QGridLayout* head, QWidget* parent, int row, const QString& caption,
                  const QList<HeaderItem>& items);

// The row a line is typed in: each caption above its box, boxes of a fixed
// width (0: the box stretches).
struct LineBox {
  QString caption;
  QLineEdit* box;
  int width;
};
QGridLayout* lineEntryRow(QWidget* parent, const QList<LineBox>& boxes);

// A grid cell as an entry box takes it back: amounts with the decimal
// comma and four decimals, texts as stored, Null as empty.
QString lineCellText(const GridModel& lines, int row, const QString& column);

}  // namespace orva
