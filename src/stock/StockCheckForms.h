#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "stock/StockLists.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stock {

// The stock control selections: `lis02` (every item) and `lis02a` (items
// below their minimum stock, no stock choice). They hand the choice to the
// list through the working state and open it.
class lis02 : public Form {
 public:
  lis02(Context& ctx, StockList list);

  QRadioButton *Option1, *Option2, *Option3;  // position: "Listino", "Fuori Listino", "Tutti"
  QRadioButton *Option4, *Option5, *Option6;  // stock: "Tutti", "Con Giacenza", "Senza Giacenza"
  QLineEdit *codforw, *desforw, *indirw, *capw, *localiw;
  QLineEdit *codar1w, *desar1w, *codar2w, *desar2w;
  QPushButton *Command1, *Command2;

  void anagr();     // the supplier of `codforw`, when it may be chosen
  void conferma();  // hands the choice on and opens the list

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  Context& ctx_;
  StockList list_;
};

// The stock lists `art09` and `art09a`: the chosen items with their
// counters, searches, totals, the barcodes of a row and the printout.
class art09 : public Form {
 public:
  art09(Context& ctx, StockList list);

  QLabel* deslisw;
  QLineEdit *ricw, *forw, *codw;
  QTableView* flex1;
  QLineEdit *tinvw, *tacqw, *tresw, *tvenw, *tgiaw, *tvgiaw;
  QPushButton *Command1, *Command3, *Command4, *Cmdesc;

  GridModel& rows() { return *data1_; }
  const StockTotals& totals() const { return totals_; }
  void cambia();
  void barcode();
  void stampa();
  void chiaro() override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void reload();
  void caltot();
  Context& ctx_;
  StockList list_;
  GridModel* data1_;
  StockSelection selection_;
  std::unique_ptr<StockListQuery> query_;
  StockTotals totals_;
};

// The reset of stock quantities `art19`: the inventory counters, the
// movement counters or both, with a progress bar and a stop button.
class art19 : public Form {
 public:
  explicit art19(Context& ctx);

  QCheckBox *Check1, *Check2;
  QPushButton *Command3, *Command2, *stopw;
  QProgressBar* ProgressBar1;
  QLabel* Label3;

  void azzera();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

// "Barcode" of the stock lists and the stock check grid: the barcodes of
// the grid's current item, refused for a row without supplier or
// description.
void showRowBarcodes(Context& ctx, Form& form, const QTableView& grid, const GridModel& rows);

void registerStockCheckForms(Context& ctx);

}  // namespace orva::stock
