#include "platform/forms/QueryGrid.h"

#include <QHeaderView>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <algorithm>

#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"

namespace orva {

void GridModel::setNumberText(NumberText text, const QList<int>& columns) {
  numberText_ = text;
  numberColumns_ = columns;
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
  const QVariant value = QSqlQueryModel::data(index, role);
  if (role != Qt::DisplayRole || value.isNull() || !value.isValid()) return value;
  if (!dateColumns_.isEmpty() && dateColumns_.contains(record().fieldName(index.column()))) {
    const QDate date = QDate::fromString(value.toString().left(10), Qt::ISODate);
    return date.isValid() ? formatDate(date) : value;
  }
  if (numberText_ && value.typeId() == QMetaType::Double &&
      (numberColumns_.isEmpty() || numberColumns_.contains(index.column())))
    return numberText_(value.toDouble());
  return value;
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical && role == Qt::DisplayRole) return {};
  return QSqlQueryModel::headerData(section, orientation, role);
}

bool reloadGrid(QSqlQueryModel& model, db::Database* db, const QString& sql, const QVariantList& params) {
  if (!db) {
    model.clear();
    return false;
  }
  QSqlQuery query(db->connection());
  if (!query.prepare(sql)) {
    model.clear();
    return false;
  }
  for (int i = 0; i < params.size(); ++i) query.bindValue(i, params[i]);
  if (!query.exec()) {
    model.clear();
    return false;
  }
  model.setQuery(std::move(query));
  return true;
}

QVariant gridValue(const QSqlQueryModel& model, int row, const QString& column) {
  if (row < 0 || row >= model.rowCount()) return {};
  const QSqlRecord rec = model.record(row);
  const int at = rec.indexOf(column);
  if (at < 0) return {};
  return rec.value(at);
}

void setUpGrid(QTableView& grid) {
  grid.setSelectionBehavior(QAbstractItemView::SelectRows);
  grid.setSelectionMode(QAbstractItemView::SingleSelection);
  grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid.setTabKeyNavigation(false);
  grid.verticalHeader()->setDefaultSectionSize(grid.fontMetrics().height() + 4);
}

namespace grid_widths {

// The old forms measured in twips: 15 to a pixel on a 96-dpi screen.
int pixels(int twips) { return (twips + 7) / 15; }

}  // namespace grid_widths

void setGridWidths(QTableView& grid, int selectorTwips, const QList<int>& columnTwips) {
  grid.verticalHeader()->setFixedWidth(grid_widths::pixels(selectorTwips));
  // Never narrower than the column's heading: the old forms' fonts were
  // smaller than today's.
  for (int i = 0; i < columnTwips.size(); ++i)
    grid.setColumnWidth(i, std::max(grid_widths::pixels(columnTwips[i]), grid.horizontalHeader()->sectionSizeHint(i)));
}

void widenToContents(QTableView& grid, int first, int last, int widest) {
  for (int column = first; column <= last; ++column) {
    const int laidOut = grid.columnWidth(column);
    grid.resizeColumnToContents(column);
    const int fit = grid.columnWidth(column);
    grid.setColumnWidth(column, std::max(laidOut, widest > 0 ? std::min(fit, widest) : fit));
  }
}

void selectFirstRow(QTableView& grid) {
  QAbstractItemModel* model = grid.model();
  if (!model || model->rowCount() == 0) return;
  grid.setCurrentIndex(model->index(0, 0));
}

QString containsPattern(const QString& text) {
  QString escaped;
  escaped.reserve(text.size() + 2);
  for (QChar c : text) {
    if (c == u'%' || c == u'_' || c == u'\\') escaped.append(u'\\');
    escaped.append(c);
  }
  return QStringLiteral("%") + escaped + QStringLiteral("%");
}

QString searchFromText(const QString& typed) { return typed.isNull() ? QStringLiteral("") : typed; }

}  // namespace orva
