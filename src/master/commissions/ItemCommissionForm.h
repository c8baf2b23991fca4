#pragma once

#include <QList>

#include "master/commissions/CommissionRowsForm.h"
#include "master/commissions/CommissionMessages.h"
#include "master/lookup/LookupCaller.h"

namespace orva {

// "Provvigioni Agente" item by item within one price list: an agent's
// minimum price and three pairs of commission percentage and price. One
// form over two tables: the sales agents' rows of the sale lists (`Ute04`,
// `provviart`) and the supplier agents' rows of the supplier lists
// (`Ute04a`, `provviartf`). Works on the agent and the list it was opened
// on (CommissionOpening). Enter in the last box writes the row (one
// per item); F3 in the item box, or Enter while it is empty, looks the item
// up in the list (`Art16`). The pairs can also be typed in the grid itself,
// a row added there by its item code in the blank last line and deleted
// with the Delete key.
class ItemCommissionForm : public CommissionRowsForm, public ListItemReceiver {
 public:
  // `table` is one of the two per-item commission tables.
  ItemCommissionForm(Context& ctx, const QString& formName, const QString& table, const QString& caption);

  QLineEdit* codarw;  // item code
  QLineEdit* desarw;  // item description
  QLineEdit* premiw;  // minimum price
  QLineEdit* pro1w;
  QLineEdit* pre1w;
  QLineEdit* pro2w;
  QLineEdit* pre2w;
  QLineEdit* pro3w;
  QLineEdit* pre3w;

  // The handlers, public so tests drive the same paths as the keys.
  void openItemLookup();
  // The look-up's choice: the item's code and description in the boxes,
  // then the focus in `premiw`.
  void takeListItem(const ChosenListItem& item) override;
  void lookUpTypedItem();
  // Checks the typed amounts and writes them as the agent's row of the item.
  void salva() override;
  // Deletes the agent's row of the item chosen (typed, looked up, or picked
  // in the grid) and empties the boxes.
  void elimina() override;
  void rowChosen(int row) override;
  // A pair cell of grid row `row` typed into in place: its amount written
  // to the row (an emptied cell as no value). In the blank last line, the
  // item code typed adds the agent's row of that item. False when the text
  // was refused or not stored (the clerk was told).
  bool cellTyped(int row, int column, const QString& text);
  // The Delete key on grid row `row`: the agent's row of its item goes, as
  // with "Elimina".
  void deleteRow(int row);

  // The seven amount boxes, in the order of the Enter key.
  QList<QLineEdit*> amountBoxes() const { return {premiw, pro1w, pre1w, pro2w, pre2w, pro3w, pre3w}; }

 protected:
  // The boxes "Elimina" empties once the row is deleted.
  virtual QList<QLineEdit*> emptiedOnDelete() const;
  void onLoad() override;
  void reload() override;
  void openLookup() override { openItemLookup(); }
  void lookUpTyped() override { lookUpTypedItem(); }

 private:
  bool appendItem(const QString& code);
  const QString table_;
  QString list_;
  QString listDescription_;
  // The item the boxes are on, as the old working item was kept: at full
  // width, a code typed after a choice replacing it.
  FixedText<15> item_;
};

}  // namespace orva
