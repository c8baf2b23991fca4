#pragma once

#include <QList>
#include <QSet>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/forms/Form.h"
#include "master/commissions/CommissionMessages.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/FixedText.h"

class QHBoxLayout;

namespace orva {

class Context;
class MirroredGridModel;

// What a commission form works on, as its opener hands it: the agent (the
// carrier card's carrier is the agent of that code) with its name, which
// the per-list form shows as its caption, and for the per-item form the
// price list chosen in the per-list form.
struct CommissionOpening {
  int32_t agent = 0;
  FixedText<35> agentName;
  FixedText<2> list;
  FixedText<25> listDescription;
  bool operator==(const CommissionOpening&) const = default;
};

// The frame of the commission forms: a caption label over one row of boxes
// under their labels, the agent's rows in a grid below, "Elimina" and exit.
// The agent is the one it was opened on, whatever other forms do with the
// working agent meanwhile.
//  - Enter in the key box (the first of the Enter order) looks the typed
//    code up, or opens the look-up when the box is empty; F3 there opens the
//    look-up. Enter in the last box of the Enter order saves.
//  - A grid row becoming the current one fills the boxes; "Elimina" shows
//    from then on.
//  - After a save or a deletion the grid is read again, the boxes are
//    emptied and the key box takes the focus.
class CommissionRowsForm : public Form {
 public:
  QLabel* Label1;
  QTableView* DBGrid1;    // the agent's rows
  QPushButton* Command3;  // "Elimina", shown once a row was chosen
  QPushButton* Command2;  // exit

  // The handlers, public so tests drive the same paths as the keys.

  // Writes the typed commissions as the agent's row of the item or list shown.
  virtual void salva() = 0;
  // Deletes the agent's row of the item or list shown.
  virtual void elimina() = 0;
  // Grid row `row` became the current one.
  virtual void rowChosen(int row) = 0;
  // The grid's row `row` chosen: asked first while the boxes hold an edit,
  // then shown in them (rowChosen).
  void chooseRow(int row);
  // The grid's column widths.
  void vedo();

  int32_t agent() const { return agent_; }

  // Kept for the load: the agent's rows are read then.
  void openOn(const CommissionOpening& opening) { opening_ = opening; }

 protected:
  // `widths`: the grid's columns, in twips.
  CommissionRowsForm(Context& ctx, const QString& name, const QString& caption, const QString& exitTip,
                     const QList<int>& widths);
  // Lays `boxes` out in one row under `labels`; `entry` is their Enter order.
  void layOutBoxes(const QStringList& labels, const QList<QLineEdit*>& boxes, const QList<QLineEdit*>& entry);
  // The button row, free in front of "Elimina" for the form's own buttons.
  QHBoxLayout* buttons() const { return buttons_; }

  // Starts afresh on the agent handed over: the item chosen is forgotten and
  // the grid read; Tab goes through the form as it is laid out. A form sets
  // up what its query needs first, then calls it.
  void onLoad() override;
  // Reads the agent's rows into the grid (through showRows).
  virtual void reload() = 0;
  void showRows(const QString& sql, const QVariantList& params);
  // The grid's cells of `columns` are typed into in place; once a cell's
  // text is given (Enter, or leaving the cell), `typed` writes it: the form
  // reads its rows again after. `typed` answers false when it refused the
  // text (having said why). Closing the form gives the text of a cell still
  // open and writes every text given and not yet written; a refusal keeps
  // the form open.
  using CellWriter = std::function<bool(int row, int column, const QString& text)>;
  void editCellsInPlace(const QSet<int>& columns, CellWriter typed);
  QVariant cell(int row, const QString& column) const;
  // The grid takes rows in itself: a blank last line whose cell of
  // `keyColumn` (and the columns typed in place) can be typed into, the
  // text handed to the `typed` of editCellsInPlace like any other cell's;
  // and the Delete key, while no cell is being typed into, hands the
  // current stored row to `deleted`. The form writes both and reads its
  // rows again after.
  void takeRowsInGrid(int keyColumn, std::function<void(int row)> deleted);
  // Whether `row` is the grid's blank last line.
  bool isBlankLine(int row) const;
  // The key box was left empty (or F3 pressed in it) / holds a code.
  virtual void openLookup() = 0;
  virtual void lookUpTyped() = 0;
  // After a save, once its door has closed on the boxes written: the rows
  // read again, the boxes emptied, the key box focused.
  void rowsChanged();
  // After a deletion, once its door has closed on the boxes of the row
  // deleted: the rows read again, `emptied` emptied (every box when none are
  // named), the key box focused and "Elimina" hidden again.
  void rowDeleted(const QList<QLineEdit*>& emptied = {});

  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;
  // A form that stays open while the main menu reloads the databases reads
  // its rows again when the user comes back to it.
  void changeEvent(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  Context& ctx_;
  CommissionOpening opening_;

 private:
  const QList<int> widths_;
  MirroredGridModel* rows_;
  QHBoxLayout* buttons_;
  QList<QLineEdit*> boxes_;
  QLineEdit* keyBox_ = nullptr;
  QLineEdit* saveBox_ = nullptr;
  std::function<void(int row)> deleted_;
  struct GivenCell {
    int row;
    int column;
    QString text;
  };
  // Writes the cells given and not yet written, in the order given; false
  // when one was refused (those after it are dropped with the rows read
  // again).
  bool writeGivenCells();
  CellWriter cellWriter_;
  QList<GivenCell> givenCells_;
  int32_t agent_ = 0;
};

// Closes `from` and opens the commission form `name` on `opening` (the
// agents' forms and the carrier card opening the per-list form, the
// per-list form opening the per-item one).
void openCommissions(Form& from, const QString& name, const CommissionOpening& opening);

}  // namespace orva
