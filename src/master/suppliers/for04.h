#pragma once

#include "master/suppliers/SupplierRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// The supplier look-up "Gestione Fornitori": opens on the supplier in
// `forsel` (from that code on) or, with 0, on the name in `dforsel`;
// searches by code, name or address; Enter in the grid hands the supplier
// to the registered caller (SupplierCallers) and closes. A suspended
// supplier is refused.
class for04 : public Form {
 public:
  explicit for04(Context& ctx);

  QTabWidget* SSTab1;
  QLineEdit* codforw;    // "Per Codice"
  QLineEdit* desforw;    // "Per Descrizione "
  QLineEdit* indirw;     // "Per Indirizzo "
  QTableView* flex1;
  QPushButton* Command3; // "Nuovo"
  QPushButton* Command2; // exit

  void codeChanged();
  void nameChanged();
  void addressChanged();
  // A click on a row: it becomes the working supplier, nothing is handed over.
  void rowClicked(int row);
  // Enter in the grid: the row's supplier is handed over (or refused when
  // suspended) and the look-up closes. A row that is not there does nothing.
  void choose(int row);
  // Hands the supplier in `forsel` to the registered caller.
  void anagr();
  // Opens the card on a new supplier.
  void nuovo();
  // The grid's column widths.
  void vedo();

  const master::SupplierSearch& search() const { return search_; }
  GridModel& rows() const { return *rows_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(const master::SupplierSearch& search);
  Context& ctx_;
  GridModel* rows_;
  master::SupplierSearch search_;
};

}  // namespace orva
