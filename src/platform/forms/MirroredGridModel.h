#pragma once

#include <QHash>
#include <QPair>
#include <QSet>

#include <functional>
#include <optional>

#include "platform/forms/QueryGrid.h"

class QTableView;

namespace orva {

// A query grid whose cells can show, until the rows are read again, a text
// the user typed: the text of an entry box beside the grid while the user
// types into it (the route and truck-load forms edit one cell at a time
// through a small box), or the text typed into an editable cell of the
// grid itself (the document grids whose lines are corrected in place). The
// grid stores nothing: the form reads the typed texts and writes the line
// through its document's logic, then reads the rows again.
class MirroredGridModel : public GridModel {
 public:
  explicit MirroredGridModel(QObject* parent = nullptr) : GridModel(parent) {}

  // The text `text` shown in the cell until the next reload.
  void mirror(int row, int column, const QString& text);
  // The columns whose cells can be typed into; none at first.
  void setEditableColumns(const QSet<int>& columns) { editable_ = columns; }
  // The cell's text as a line is read from it: what was typed into it,
  // else the value as stored (a number to its four decimals, so nothing the
  // grid rounds for showing is lost; Null is empty).
  QString cellText(int row, int column) const;
  // What was typed into the cell since the rows were last read; none when
  // the cell shows what is stored.
  std::optional<QString> typedText(int row, int column) const;
  // True while a cell shows a text typed into it and the rows were not
  // read again since (the line not yet written from it).
  bool holdsTypedCells() const { return !mirrored_.isEmpty(); }

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

 protected:
  void queryChange() override { mirrored_.clear(); }

 private:
  QHash<QPair<int, int>, QString> mirrored_;
  QSet<int> editable_;
};

// Sets up a lines grid whose editable cells are typed into as soon as a key
// is pressed (or F2); a double click stays the form's. Enter that ends the
// typing of a cell keeps the text in the cell and then runs `enter`, as
// Enter on the grid itself does (the form's enterPressed): the form
// recomputes the line from what its cells hold.
void editInPlace(QTableView& grid, std::function<void()> enter);

}  // namespace orva
