#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::exchange {

// "Controllo fatture per esportazione dati su file testo": the invoices of
// the last retail-chain check (`ctrbolle`) by year and number. Enter or a
// double click makes the row's invoice the working document.
class bol08 : public Form {
 public:
  explicit bol08(Context& ctx);

  QLineEdit* desutew;     // the company name
  QTableView* flex1;
  QPushButton* Command2;  // exit

  // The row's invoice becomes the working document: year, number, date.
  void takeRow(int row);
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  Context& ctx_;
  GridModel* data1_;
};

}  // namespace orva::exchange
