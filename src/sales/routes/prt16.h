#pragma once

#include "platform/forms/Form.h"
#include "sales/routes/RouteOpening.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orva {

class Context;

namespace sales {

// "Gestione Giro": the route sheet of the route the route form handed it,
// printed on the printer chosen in the list, in
// visit order. "Stampa" prints and closes; the close button closes.
class prt16 : public Form {
 public:
  explicit prt16(Context& ctx);

  // The route to print, handed before the form's load.
  void openOn(const RouteOpening& opening) { opening_ = opening; }

  QLabel* Label1;          // "Conferma Stampa Giro"
  QGroupBox* Frame1;       // "Ordine di Stampa"
  QRadioButton* Seq;       // "Per sequenza Giro"
  QRadioButton* Option2;   // "Per descrizione"
  QRadioButton* gimp;      // "Per importanza"
  QGroupBox* Frame3;       // "Tipo stampa Uso Interno"
  QRadioButton* nof;       // "Solo articoli no listini Fornitori"
  QRadioButton* sif;       // "Articoli e Listini Fornitori"
  QGroupBox* Frame2;       // "Selezione Stampante"
  QComboBox* DBCombo1;     // the printers
  QPushButton* Command2;   // "Stampa"
  QPushButton* Command6;   // closes

  // A printer picked in the list: its row.
  void printerChosen(int row);
  // "Stampa": the route sheet on the printer shown in the list.
  void stampa();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  RouteOpening opening_;
};

}  // namespace sales
}  // namespace orva
