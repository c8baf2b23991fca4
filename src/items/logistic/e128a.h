#pragma once

#include "items/logistic/LogisticList.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

namespace items {

// The logistic items list "Gestione Articoli": the rows of `ean128`,
// searched by code and description as they are typed, by a description
// pattern on Enter and by barcode; opens the logistic item card to create or
// change an item, deletes one, and opens the item card of the chosen row.
class e128a : public Form {
 public:
  explicit e128a(Context& ctx);

  QLineEdit* codw;       // "Per Codice"
  QLineEdit* Eanw;       // "Per Ean"
  QLineEdit* ricw;       // "Ricerca alfabetica"
  QTableView* flex1;
  QPushButton* Command2; // new logistic item
  QPushButton* Command6; // "Elimina"
  QPushButton* Command4; // "Visualizza/Modifica"
  QPushButton* Cmdesc;   // close

  // The grid's column widths.
  void vedo();
  void chiaro() override;
  // Closes the list and opens the card on a new logistic item.
  void nuovo();
  // Takes the highlighted row and opens its card.
  void visualizza();
  // Deletes the chosen logistic item after asking, when the list shows it.
  void elimina();
  // The barcode search of `Eanw`.
  void cercaEan();
  // Runs the list's query again with its filter and order.
  void reload();
  const LogisticListQuery& query() const { return query_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void search(const LogisticListQuery& query);
  void connectKeys();
  // Takes the current row into the working state; false when there is none.
  bool takeRow(bool full);
  void openItemCard();
  Context& ctx_;
  GridModel* model_;
  // The code of the row taken last (blank: none), which the cards and the
  // deletion act on, whatever item another window takes in hand.
  QString chosen_;
  LogisticListQuery query_;
};

}  // namespace items
}  // namespace orva
