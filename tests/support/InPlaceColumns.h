#pragma once

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QList>
#include <QTest>

#include "platform/forms/InPlaceGrid.h"

namespace orva::test {

// The number columns of an in-place grid a clerk can type into, in the
// order they are shown.
inline QList<int> typedNumberColumns(const InPlaceGridView& grid) {
  QList<int> columns;
  const InPlaceTableModel& model = *grid.gridModel();
  for (int visual = 0; visual < model.columnCount(); ++visual) {
    const int column = grid.horizontalHeader()->logicalIndex(visual);
    if (grid.isColumnHidden(column) || !(model.flags(model.index(0, column)) & Qt::ItemIsEditable)) continue;
    const db::ColumnType type = model.table().columns.at(column).type;
    if (type == db::ColumnType::Integer || type == db::ColumnType::Long || type == db::ColumnType::Double ||
        type == db::ColumnType::Currency)
      columns << column;
  }
  return columns;
}

// `key` typed, as the clerk types it, into the first row's cell of
// `column`, the grid's window made the active one: the cell's editor that
// opens, or null when none did.
inline QLineEdit* typeIntoFirstRow(InPlaceGridView& grid, int column, Qt::Key key) {
  QWidget* window = grid.window();
  QApplication::setActiveWindow(window);
  if (!QTest::qWaitForWindowActive(window)) return nullptr;
  grid.setFocus(Qt::OtherFocusReason);
  grid.setCurrentIndex(grid.gridModel()->index(0, column));
  QTest::keyClick(&grid, key);
  auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return editor && grid.isAncestorOf(editor) ? editor : nullptr;
}

}  // namespace orva::test
