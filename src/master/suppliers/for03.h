#pragma once

#include "master/suppliers/SupplierRows.h"
#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class GridModel;

class Context;

// The supplier grid "Gestione Fornitori": the suppliers of the state chosen
// in the suppliers menu (`tiposel`), searched by name, VAT number, address
// or code (one search at a time), with buttons to open the supplier card on
// the chosen or a new supplier, to delete the highlighted supplier and to
// switch between active and suspended ones.
class for03 : public Form {
 public:
  explicit for03(Context& ctx);

  QLabel* Label1;
  QLineEdit* deslisw;    // the state shown
  QLineEdit* ricw;       // "Ricerca alfabetica"
  QLineEdit* pivaw;      // "Ricerca per Partita Iva"
  QLineEdit* indw;       // "Ricerca per indirizzo"
  QLineEdit* codw;       // "Per Codice"
  QTableView* flex1;
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Command2; // "Nuovo"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command1; // "Cambia"
  QPushButton* Cmdesc;   // exit

  void searchByName();
  void searchByVatNumber();
  void searchByAddress();
  void searchByCode();
  // A click on a row: it becomes the working supplier.
  void rowClicked(int row);
  // A double-click, or Enter on a row: the same, then its card opens.
  void rowChosen(int row);
  void visualizza();
  void nuovo();
  // Deletes the supplier of the highlighted row, after asking.
  void elimina();
  void cambia();
  void esci();
  void vedo();

  const master::SupplierSearch& search() const { return search_; }
  GridModel& rows() const { return *rows_; }

  static const QString kMsgNoSupplier;
  static const QString kAskDelete;
  static const QString kMsgNotDeleted;
  static const QString kAll, kActive, kSuspended;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void run(const master::SupplierSearch& search);
  void searchFrom(QWidget* box, master::SupplierOrder order, const QVariant& value);
  Context& ctx_;
  GridModel* rows_;
  master::SupplierSearch search_;
};

}  // namespace orva
