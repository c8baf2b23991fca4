#pragma once

#include <optional>

#include "items/linesearch/LineEditorCallers.h"
#include "items/linesearch/LineItemQuery.h"
#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The item search "Ricerca Articolo" of the supplier-order and
// counter-invoice line editors: the barcodes of `codean` searched by item
// code, description (from a text, or containing it), supplier name or the
// supplier's item code. Enter in the grid takes the row's item code,
// description and EAN code into the working state, closes the search and
// hands them to the registered line editor (LineItemHandOff). Opened on
// the typed code or the typed description (ItemLookupOpening). Escape
// does not close it.
class art07o : public Form, public ItemLookupTarget {
 public:
  // Where the search starts: the code or the description typed in the line
  // editor (`artsel`/`desric`, the item the look-up then stands on). Shown
  // without one, it starts from those of the working state.
  void openOn(const ItemLookupOpening& opening) override {
    opening_ = opening;
    editor_.reset();
  }
  // A supplier-line editor's opening: besides where the search starts, the
  // supplier it shows (otherwise `dforsel`) and the editor's way back,
  // taken to the hand-off of the item chosen.
  void openOn(const items::LineItemSearchOpening& opening) {
    opening_ = opening.start;
    editor_ = opening;
  }

  explicit art07o(Context& ctx);

  QLineEdit* ricw;       // "Per Descrizione": from the text; Enter: containing it
  QLineEdit* codw;       // "Per  Codice "
  QLineEdit* forw;       // "Ricerca per Fornitore"
  QLineEdit* gruw;       // "Ric. X Cod.For."
  QLineEdit* deslisw;    // "Fornitore": the supplier being worked on, shown only
  QTableView* flex1;
  QPushButton* Cmdesc;   // exit

  // The handlers, public so tests and the keys drive the same paths.
  void codeChanged();
  void descriptionChanged();
  void descriptionSearch();
  void supplierChanged();
  void supplierCodeChanged();
  // A click on a row: the row's item becomes `artsel`/`dartsel`.
  void rowClicked(int row);
  // Enter in the grid on `row`: the choice and the hand-off. A row that is
  // not there (an empty grid) chooses nothing.
  void choose(int row);
  // Closes the search and shows the document editors again.
  void esci();
  // The grid's column widths.
  void vedo();

  const items::LineItemQuery& query() const { return query_; }
  GridModel& model() const { return *model_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  void fieldEntered(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void runAndLayout();
  void connectKeys();
  void searched(QLineEdit* box);
  Context& ctx_;
  std::optional<ItemLookupOpening> opening_;
  std::optional<items::LineItemSearchOpening> editor_;
  items::LineItemQuery query_;
  GridModel* model_;
};

}  // namespace orva
