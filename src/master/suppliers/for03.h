#pragma once

#include "app/RecordSearchBoxes.h"
#include "app/RecordTexts.h"
#include "master/suppliers/SupplierMessages.h"
#include "master/suppliers/SupplierRows.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"

namespace orva {

class GridModel;

class Context;

// The supplier grid "Gestione Fornitori": the suppliers of the state chosen
// in the suppliers menu (`tiposel`), searched by name, VAT number, address
// or code (one search at a time), with buttons to open the supplier card on
// the chosen or a new supplier, to delete the highlighted supplier and to
// switch between active and suspended ones. The search boxes are the record
// lists'.
class for03 : public Form, public RecordSearchBoxes, public ChangeListener {
 public:
  explicit for03(Context& ctx);

  QLabel* Label1;
  QLineEdit* deslisw;    // the state shown
  QTableView* flex1;
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Command2; // "Nuovo"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command1; // "Cambia"
  QPushButton* Cmdesc;   // exit

  // The search of `box`, run as it changes: from the typed text or code
  // on, in that box's order.
  void search(QLineEdit* box);
  // A click on a row: it becomes the working supplier.
  void rowClicked(int row);
  // A double-click, or Enter on a row: the same, then its card opens.
  void rowChosen(int row);
  // Opens the card of the chosen supplier.
  void visualizza();
  // Closes the list and opens the card on a new supplier.
  void nuovo();
  // Deletes the supplier of the highlighted row, after asking.
  void elimina();
  // Switches the list between active and suspended suppliers.
  void cambia();
  // Closes the list and forgets the state filter.
  void esci();
  // The grid's column widths.
  void vedo();

  const master::SupplierSearch& search() const { return search_; }
  GridModel& rows() const { return *rows_; }

  // The list title's captions by state.
  static inline const QString kAll = stateTitle(QString());
  static inline const QString kActive = stateTitle(QStringLiteral("A"));
  static inline const QString kSuspended = stateTitle(QStringLiteral("S"));

 protected:
  void recordChanged(const RecordChange& change) override;
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(const master::SupplierSearch& search);
  Context& ctx_;
  GridModel* rows_;
  master::SupplierSearch search_;
};

}  // namespace orva
