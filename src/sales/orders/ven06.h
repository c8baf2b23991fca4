#pragma once

#include "platform/forms/Form.h"
#include "sales/orders/OrderList.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

// "Gestione Ordini Clienti", the list: the orders the selection `ven05`
// chose through the working state, by number. Enter, a double click or
// "Gestione " opens the chosen order in the entry form `ven02`, which opens
// in front of the list; closing the list shows the selection again.
class ven06 : public Form {
 public:
  explicit ven06(Context& ctx);

  QTableView* flex1;
  QPushButton* Command4;  // "Gestione "
  QPushButton* Command1;  // "Stampa Ordine": the chosen order's print form
  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command2;  // "Stampa Elenco"
  QPushButton* Command3;  // "Uscita"
  QLineEdit* totaw;       // "Totale Ordini"
  QLineEdit* timpw;       // "Totale Colli"
  QLineEdit* tivaw;       // " Iva", never shown
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  // Opens the order of the grid's row `row` in the entry form; the refusal
  // when the row holds no order.
  void openOrder(int row);
  void gestione();
  // "Calcola Totali": the orders of the list and their packages.
  void caltot();
  void vedo();
  // Reads the list again.
  void refresh();
  // "Stampa Ordine": the print form of the chosen order.
  void stampaOrdine();

  const OrderListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  Context& ctx_;
  GridModel* data1_;
  OrderListFilter filter_;
};

}  // namespace sales
}  // namespace orva
