/*
 * Finds the editor open in a grid's cell, tells whether its text differs from the model's, and
 * commits it; the last two both start from openCellEditor.
 */
#include "platform/forms/GridEditing.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>

namespace orva {

QWidget* openCellEditor(const QAbstractItemView& grid) {
  // An editor closed is let go of at once: the view no longer names it.
  if (QWidget* editor = grid.indexWidget(grid.currentIndex()); editor && editor->isVisible()) return editor;
  QWidget* focused = QApplication::focusWidget();
  // The viewport itself holding the focus does not count, only a widget inside it.
  return focused && grid.viewport() && grid.viewport()->isAncestorOf(focused) ? focused : nullptr;
}

bool cellBeingTyped(const QAbstractItemView& grid) {
  QWidget* editor = openCellEditor(grid);
  if (!editor) return false;
  const auto* line = qobject_cast<const QLineEdit*>(editor);
  // Without a line edit or a model there is no text to compare, so an open editor counts as
  // typing.
  if (!line || !grid.model()) return true;
  return line->text() != grid.model()->data(grid.currentIndex(), Qt::EditRole).toString();
}

void commitOpenCell(const QAbstractItemView& grid) {
  QWidget* editor = openCellEditor(grid);
  QAbstractItemDelegate* delegate = grid.itemDelegateForIndex(grid.currentIndex());
  if (!editor || !delegate) return;
  // Commit comes first: the view reads the text from the editor, which closing lets go of.
  emit delegate->commitData(editor);
  emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

}  // namespace orva
