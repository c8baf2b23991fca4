/*
 * Arranges widgets the caller has made into the frames that lists and searches share, and turns a
 * grid row into a PickedDocument. pickedRow reads the cells by column name, with gridDate for the
 * date, and tellPick words the outcome once a pick has been tried. The frame builders use every
 * widget passed to them untested, and each widget becomes a child of its frame.
 */
#include "documentforms/ListFormParts.h"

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

#include "documentforms/DocumentPick.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/types/Currency.h"
#include "platform/types/Val.h"

namespace orva {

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
  // Spans the three columns right of its label, so the list is as wide as both bounds above it.
  g->addWidget(type, 2, 1, 1, 3);
  return documents;
}

QGroupBox* partyFrame(QWidget* parent, const QString& title, const PartyBoxes& b) {
  auto* frame = new QGroupBox(title, parent);
  auto* g = new QGridLayout(frame);
  g->addWidget(new QLabel(QStringLiteral("Codice"), frame), 0, 0);
  g->addWidget(b.code, 0, 1);
  // The name covers columns 2 to 5 and the address 1 to 5, so both end level with the province box
  // on the third row.
  g->addWidget(b.name, 0, 2, 1, 4);
  g->addWidget(new QLabel(QStringLiteral("Indirizzo"), frame), 1, 0);
  g->addWidget(b.address, 1, 1, 1, 5);
  g->addWidget(new QLabel(QStringLiteral("Cap"), frame), 2, 0);
  g->addWidget(b.postCode, 2, 1);
  g->addWidget(new QLabel(QStringLiteral("Città"), frame), 2, 2);
  g->addWidget(b.town, 2, 3);
  g->addWidget(new QLabel(QStringLiteral("Prov."), frame), 2, 4);
  g->addWidget(b.province, 2, 5);
  // Column 3 holds the town, which takes the spare width; the code, postcode and province have
  // fixed maximum widths.
  g->setColumnStretch(3, 1);
  b.code->setMaximumWidth(90);
  b.postCode->setMaximumWidth(90);
  b.province->setMaximumWidth(50);
  return frame;
}

QGroupBox* itemRangeFrame(QWidget* parent, QLineEdit* codar1w, QLineEdit* desar1w, QLineEdit* codar2w,
                          QLineEdit* desar2w) {
  auto* items = new QGroupBox(QStringLiteral("Articoli"), parent);
  auto* g = new QGridLayout(items);
  g->addWidget(new QLabel(QStringLiteral("Dall'Articolo"), items), 0, 0);
  g->addWidget(codar1w, 0, 1);
  g->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 0, 2);
  g->addWidget(desar1w, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("All'Articolo"), items), 1, 0);
  g->addWidget(codar2w, 1, 1);
  g->addWidget(new QLabel(QStringLiteral("Descrizione"), items), 1, 2);
  g->addWidget(desar2w, 1, 3);
  g->setColumnStretch(3, 1);
  return items;
}

// Shares selectionNumber, so number bounds follow one rule in selections and lists: a value beyond
// int32_t counts as 0.
int32_t leadingNumber(const QLineEdit* box) { return selectionNumber(box); }

void setShown(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* w : widgets) w->setVisible(shown);
}

void fitColumns(QTableView& grid, std::initializer_list<int> columns) {
  for (int column : columns) widenToContents(grid, column, column);
}

int currentRow(const QTableView& grid) {
  // Goes by the current cell, not by the selected rows, which can differ in a table view.
  const QModelIndex current = grid.currentIndex();
  return current.isValid() ? current.row() : -1;
}

QDate gridDate(const GridModel& model, int row, const QString& column) {
  // Ten characters are the date part of an ISO text: 2024-03-15T10:30:00 is read as 2024-03-15.
  // Text that is no date gives a null date.
  return QDate::fromString(gridValue(model, row, column).toString().left(10), Qt::ISODate);
}

PickedDocument pickedRow(const GridModel& model, int row, const RowColumns& c) {
  PickedDocument doc;
  const auto text = [&](const char* column) {
    // A null column name means the list has no such column: the text stays empty, and below the
    // number stays 0, without asking the grid.
    return column ? gridValue(model, row, QString::fromLatin1(column)).toString() : QString();
  };
  const auto number = [&](const char* column) -> int64_t {
    if (!column) return 0;
    bool ok = false;
    const qlonglong n = gridValue(model, row, QString::fromLatin1(column)).toLongLong(&ok);
    // A cell that does not convert to a whole number counts as 0.
    return ok ? n : 0;
  };
  const int64_t n = number(c.number);
  // Read as 64 bits and tested before narrowing, because a plain cast could turn 4294967297 into
  // document 1; here it becomes 0.
  doc.number = n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max() ? int32_t(n) : 0;
  doc.year = int(number(c.year));
  doc.type = text(c.type).trimmed();
  doc.series = text(c.series).trimmed();
  // Tested here because gridDate needs a column name; without one `doc.date` keeps its initial
  // value.
  if (c.date) doc.date = gridDate(model, row, QString::fromLatin1(c.date));
  return doc;
}

void tellPick(Form& form, PickResult result, const QString& notChosen) {
  // There is no default label, so a compiler can warn when a new PickResult has no case here.
  switch (result) {
    case PickResult::NotChosen:
      // The wording comes from the list, since what the user should have chosen differs from one
      // list to another; the missing document has one message for all.
      form.messages().show({notChosen, {}, MsgIcon::None, MsgButtons::Ok, MsgAnswer::Ok});
      break;
    case PickResult::Missing: form.messages().critical(documents::kMsgPickedDocumentMissing); break;
    case PickResult::Opened:
    case PickResult::NoForm: break;
  }
}

}  // namespace orva
