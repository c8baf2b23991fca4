#pragma once

#include "platform/forms/RecordChange.h"

#include <QDate>

#include "items/pricelists/itemrows/ItemRowsForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

// "Gestione Listini": the rows one item has in all sale price lists, with
// their prices, promotions and dates corrected in place, and the deletion of
// the row chosen. The item is the one the items list had chosen when the
// form opened; the row made current last is the chosen one, handed on as the
// working list and date.
class lis04 : public items::ItemRowsForm, public ChangeListener {
 public:
  explicit lis04(Context& ctx);

  QPushButton* Command3;  // "Elimina"
  QPushButton* Command4;  // "Scheda": the card of the chosen row

  // The grid's columns.
  void vedo();
  // Makes grid row `row` the chosen one.
  void chooseRow(int row);
  // "Elimina": deletes the chosen row; the choice is gone afterwards.
  void elimina();
  // Enter in the grid.
  void gridEnter();
  // "Scheda": opens the card of the chosen row (the item in the chosen list).
  void scheda();
  // The rows were changed elsewhere (the card saved or deleted one): what
  // is typed here is written, then the rows are read again.
  void recordChanged(const RecordChange& change) override;

  // The chosen row: its list code (two blanks: none) and validity date.
  const QString& chosenList() const { return chosenList_; }
  const QDate& chosenDate() const { return chosenDate_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void reread();
  void forgetChoice();

  QString item_;
  Currency cost_;
  QString chosenList_;
  QDate chosenDate_;
  bool quiet_ = false;  // the grid's current row set by the form, not chosen
};

}  // namespace orva
