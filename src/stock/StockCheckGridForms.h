#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "stock/StockCheckGrid.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stock {

// The items-to-count selection `art17`: print order, stock choice and a
// supplier, handed to the stock check grid through the working state.
class art17 : public Form {
 public:
  explicit art17(Context& ctx);

  QRadioButton *Option1, *Option2, *Option3;  // "Per codice", "Alfabetica", "Per fornitore"
  QRadioButton *Option4, *Option5, *Option6;  // "Tutti", "Con Giacenza", "Senza Giacenza"
  QComboBox* DBCombo2;
  QPushButton *Command1, *Command2;

  // The supplier whose name the combo shows; none (no filter) for a text
  // that names no supplier, an empty one included.
  void supplierTyped(const QString& text);
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

// The stock check grid `art18`: the items to count with their stock, three
// searches, the totals, the barcodes of a row and the count sheet.
class art18 : public Form {
 public:
  explicit art18(Context& ctx);

  QLineEdit* deslisw;
  QLineEdit *ricw, *codw, *forw;
  QTableView* flex1;
  QLineEdit *tgiaw, *tacqw;
  QPushButton *Command3, *Command4, *Cmdesc;

  GridModel& rows() { return *data1_; }
  void barcode();
  void stampa();

 protected:
  void onLoad() override;

 private:
  void reload();
  Context& ctx_;
  GridModel* data1_;
  std::unique_ptr<StockCheckGridQuery> query_;
};

void registerStockCheckGridForms(Context& ctx);

}  // namespace orva::stock
