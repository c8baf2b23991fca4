/*
 * Small helpers shared by the list and selection forms: they lay out the common documents frame,
 * read numbers and dates from boxes and grid rows, and tell the clerk how a pick ended. They keep
 * no state. pickedRow() turns a grid row into a PickedDocument, and tellPick() words the result of
 * opening one.
 */
#include "sales/lists/ListFormParts.h"

#include "documentforms/DocumentSelection.h"
#include "platform/format/ItalianNumber.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <limits>

#include "platform/format/ItalianNumber.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"
#include "sales/lists/DocumentPick.h"

namespace orva::sales {

// The caller makes the boxes and keeps its pointers to them; adding them to this layout makes the
// group box their parent. The caller still has to place the returned frame.
QGroupBox* documentRangeFrame(QWidget* parent, QLineEdit* numdaw, QLineEdit* numaaw, QLineEdit* data1w,
                              QLineEdit* data2w, QComboBox* type) {
  auto* documents = new QGroupBox(QStringLiteral("Documenti"), parent);
  auto* g = new QGridLayout(documents);
  g->addWidget(new QLabel(QStringLiteral("Dal Numero"), documents), 0, 0);
  g->addWidget(numdaw, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Al Numero"), documents), 0, 2);
  g->addWidget(numaaw, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("Dalla Data"), documents), 1, 0);
  g->addWidget(data1w, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Alla Data"), documents), 1, 2);
  g->addWidget(data2w, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Tipo Documento"), documents), 2, 0);
  g->addWidget(type, 2, 1, 1, 3);
  return documents;
}

int32_t leadingNumber(const QLineEdit* box) { return selectionNumber(box); }

void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* w : widgets) w->setVisible(shown);
}

// Each column is passed as a range of one, so columns between the listed ones keep their width.
void fitColumns(QTableView& grid, std::initializer_list<int> columns) {
  for (int column : columns) widenToContents(grid, column, column);
}

// Gives -1 when the grid has no current cell, so callers must test for it before using the row.
int currentRow(const QTableView& grid) {
  const QModelIndex current = grid.currentIndex();
  return current.isValid() ? current.row() : -1;
}

// Only the first ten characters count: "2024-03-05T00:00:00" is read as 2024-03-05. Text that is
// not an ISO date gives an invalid QDate.
QDate gridDate(const GridModel& model, int row, const QString& column) {
  return QDate::fromString(gridValue(model, row, column).toString().left(10), Qt::ISODate);
}

// A null column name in RowColumns means the grid lacks that column: its text stays empty, its
// number 0 and its date invalid.
PickedDocument pickedRow(const GridModel& model, int row, const RowColumns& c) {
  PickedDocument doc;
  const auto text = [&](const char* column) {
    return column ? gridValue(model, row, QString::fromLatin1(column)).toString() : QString();
  };
  const auto number = [&](const char* column) -> int64_t {
    if (!column) return 0;
    bool ok = false;
    const qlonglong n = gridValue(model, row, QString::fromLatin1(column)).toLongLong(&ok);
    return ok ? n : 0;
  };
  const int64_t n = number(c.number);
  // A number beyond int32_t becomes 0 instead of wrapping: 3000000000 would otherwise turn into
  // -1294967296 and could name another document.
  doc.number = n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max() ? int32_t(n) : 0;
  doc.year = int(number(c.year));
  doc.type = text(c.type).trimmed();
  doc.series = text(c.series).trimmed();
  if (c.date) doc.date = gridDate(model, row, QString::fromLatin1(c.date));
  return doc;
}

// The caller supplies the sentence for a row that names no document, since it differs from list to
// list. Opened and NoForm show no message here.
void tellPick(Form& form, PickResult result, const QString& notChosen) {
  switch (result) {
    case PickResult::NotChosen:
      form.messages().show({notChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
      break;
    case PickResult::Missing: form.messages().critical(kMsgPickedDocumentMissing); break;
    case PickResult::Opened:
    case PickResult::NoForm: break;
  }
}

}  // namespace orva::sales
