#pragma once

#include "platform/forms/RecordChange.h"

#include <QString>
#include <cstdint>

#include "platform/forms/Form.h"
#include "sales/routes/RouteOpening.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class MirroredGridModel;

namespace sales {

// "Gestione Carico Prodotti": the truck load of the route the route form
// handed it, one row per item, with the totals of the
// carton items. The initial quantity of an item is typed here, an item the
// route does not need is added by hand, the load is printed and the route
// closed into another.
class creacar : public Form, public ChangeListener {
 public:
  explicit creacar(Context& ctx);

  // The route whose load to show, handed before the form's load.
  void openOn(const RouteOpening& opening) { opening_ = opening; }

  QTableView* flex1;
  QGroupBox* Frame1;      // "Totali cartoni uova"
  QLineEdit* qiw;
  QLineEdit* qgw;
  QLineEdit* qfw;
  QLineEdit* qvw;
  QLineEdit* totaw;
  QGroupBox* Frame4;      // "Inserire la quantita"
  QLineEdit* quanw;
  QGroupBox* Frame7;      // "Inserimento Articolo"
  QLineEdit* codarw;
  QLineEdit* desartw;
  QLineEdit* quantiw;
  QLineEdit* umw;
  QPushButton* Command4;  // adds the item
  QPushButton* Command5;  // hides the item entry
  QPushButton* Command1;  // "Chiusura Giro"
  QPushButton* Command2;  // "Stampa "
  QPushButton* Command3;  // "Uscita"
  QPushButton* Command6;  // "Inserimento Articolo"

  int32_t route() const { return route_; }
  // What the form holds unwritten, but a quantity typed for the chosen row,
  // which the closing writes.
  bool holdsUnsavedEdit() const override;

  // Remaining quantities and carton totals.
  void caltot();
  // The load of its route computed anew: shown as it is now.
  void recordChanged(const RecordChange& change) override;
  // The grid's column widths.
  void vedo();
  // A click on the grid's row `row` (-1: the heading). A quantity typed
  // for the row chosen before is written first, as leaving it writes it;
  // refused, the row stays chosen.
  void clickRow(int row);
  // Stores the typed starting quantity of the chosen item, then the totals.
  // False when the text is no number (the box keeps it and the focus) or
  // the store refused it (the clerk was told).
  bool agg_qta();
  // Shows the description and unit of the typed item.
  void deart();
  // `Command4`: adds the item of the entry frame.
  void addItem();
  // "Stampa ": the load's print.
  void stampa();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  // A quantity typed and not yet written is written by the close; refused,
  // the form stays open on it.
  bool queryClose() override;

 private:
  void reload();
  // The quantity typed for the chosen row, written when there is one.
  bool writeTypedQuantity();

  Context& ctx_;
  MirroredGridModel* data1_;
  RouteOpening opening_;
  int32_t route_ = 0;
  int chosenRow_ = -1;
  QString chosenItem_;
  // The clerk typed a quantity for the chosen row that is not written yet.
  bool quantityTyped_ = false;
};

}  // namespace sales
}  // namespace orva
