#pragma once

class QAbstractItemView;
class QWidget;

namespace orva {

// The editor open in a cell of `grid`, if any: the one shown on its
// current cell, else the widget holding the focus among its cells.
QWidget* openCellEditor(const QAbstractItemView& grid);
// True while a cell of `grid` is being typed into: its editor is open on
// a text other than the one the cell holds.
bool cellBeingTyped(const QAbstractItemView& grid);
// The text of the cell being typed handed to the grid's model, as leaving
// the cell hands it, and its editor closed; nothing when none is open.
void commitOpenCell(const QAbstractItemView& grid);

}  // namespace orva
