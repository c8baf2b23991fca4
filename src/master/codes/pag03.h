#pragma once

#include <QVariantList>

#include "platform/forms/Form.h"
#include "master/codes/CodeMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class GridModel;

class Context;

// "Tipo pagamenti": the payment terms in a grid, searched by code or by
// description; opens the entry form `pag01a` on the term clicked last or on
// a new one, and deletes the term clicked last.
class pag03 : public Form {
 public:
  explicit pag03(Context& ctx);

  QLabel* Label1;         // " Elenco tipo pagamenti"
  QLineEdit* codw;        // "Per Codice"
  QLineEdit* ricw;        // "Ricerca alfabetica"
  QTableView* flex1;
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command4;  // "Visualizza/Modifica"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Cmdesc;    // close

  // The handlers, public so tests and the controls drive the same paths.
  void codeChanged();
  void nameChanged();
  // A click on a grid row chooses it; a double-click or Enter also opens it.
  void rowClicked(int row);
  void rowOpened(int row);
  // Opens the card on a new payment term.
  void nuovo();
  // Opens the card of the chosen payment term.
  void visualizza();
  // Deletes the chosen term after asking (not one in use), then lists again.
  void elimina();
  // The grid's column widths.
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reload();
  bool listed(int32_t code) const;
  Context& ctx_;
  GridModel* Data1;
  // The search in force: condition and order, with the condition's value.
  QString where_;
  QVariantList params_;
  QString order_;
  // The term of the row clicked last (0: none), which the card and the
  // deletion act on.
  int32_t chosen_ = 0;
};

}  // namespace orva
