#pragma once

#include "master/carriers/CarrierRows.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace orva {

class Context;

// The carrier list "Gestione Trasportatori": every carrier, searched by
// name, VAT number, address or code (one search at a time), with buttons to
// open the carrier card on a new or the chosen carrier and to delete one.
// The chosen carrier goes to the card through `trasel` and `dtrasel`.
class tra03 : public Form {
 public:
  explicit tra03(Context& ctx);

  QLineEdit* deslisw;    // "T U T T I"
  QLineEdit* ricw;       // "Ricerca alfabetica"
  QLineEdit* pivaw;      // "Ricerca per Partita Iva"
  QLineEdit* indw;       // "Ricerca per indirizzo"
  QLineEdit* codw;       // "Per Codice"
  QTableView* flex1;
  QPushButton* Command2; // "Nuovo"
  QPushButton* Command6; // "Elimina"
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Cmdesc;   // exit

  // The searches, run as each box changes.
  void searchByName();
  void searchByVatNumber();
  void searchByAddress();
  void searchByCode();
  // A click on a row: it becomes the working carrier.
  void rowClicked(int row);
  // A double-click: the row's carrier opens in its card.
  void rowDoubleClicked(int row);
  // Enter in the grid and "Visualizza/Modifica": the current row's carrier
  // opens in its card.
  void visualizza();
  void nuovo();
  void elimina();
  void vedo();

  static const QString kMsgNoCarrier;
  static const QString kAskDelete;
  static const QString kMsgNotDeleted;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void run(const master::CarrierSearch& search);
  void takeRow(int row);
  void openCard();
  Context& ctx_;
  QStandardItemModel* rows_;
  master::CarrierSearch search_;
};

}  // namespace orva
