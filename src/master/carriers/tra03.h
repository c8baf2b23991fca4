#pragma once

#include "app/RecordSearchBoxes.h"
#include "app/RecordTexts.h"
#include "master/carriers/CarrierMessages.h"
#include "master/carriers/CarrierRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"

namespace orva {

class Context;

// The carrier list "Gestione Trasportatori": every carrier, searched by
// name, VAT number, address or code (one search at a time), with buttons to
// open the carrier card on a new or the chosen carrier and to delete one.
// The chosen carrier goes to the card through `trasel` and `dtrasel`. The
// search boxes are the record lists'.
class tra03 : public Form, public RecordSearchBoxes, public ChangeListener {
 public:
  explicit tra03(Context& ctx);

  QLineEdit* deslisw;    // "T U T T I"
  QTableView* flex1;
  QPushButton* Command2; // "Nuovo"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Cmdesc;   // exit

  // The search of `box`, run as it changes: from the typed text or code
  // on, in that box's order.
  void search(QLineEdit* box);
  // A click on a row: it becomes the working carrier.
  void rowClicked(int row);
  // A double-click: the row's carrier opens in its card.
  void rowDoubleClicked(int row);
  // Enter in the grid and "Visualizza/Modifica": the current row's carrier
  // opens in its card.
  void visualizza();
  // Opens the card on a new carrier under the next free code.
  void nuovo();
  // Deletes the carrier of the highlighted row after asking, then lists again.
  void elimina();
  // The grid's column widths.
  void vedo();

 protected:
  void recordChanged(const RecordChange& change) override;
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void run(const master::CarrierSearch& search);
  void takeRow(int row);
  // The card of `carrier`.
  void openCard(int32_t carrier);
  Context& ctx_;
  QStandardItemModel* rows_;
  master::CarrierSearch search_;
  // The carrier of the row taken last (0: none), which the card opens on.
  int32_t chosen_ = 0;
};

}  // namespace orva
