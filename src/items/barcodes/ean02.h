#pragma once

#include "items/barcodes/OrderSplit.h"
#include "platform/forms/Form.h"
#include "items/barcodes/BarcodeMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// "Altri  Codici  Ean ": the split of one supplier-order line over the
// barcodes of its item, the quantities typed in the grid. The opener leaves
// the line (`codsoc`, `nrdoc`, `annolav`, `rigsel`) and the item (`artsel`,
// `dartlis`) in the working state. A line whose ordered quantities total
// zero keeps no split rows: confirming refuses, closing deletes them.
class ean02 : public Form {
 public:
  explicit ean02(Context& ctx);

  QLineEdit* codarw;
  QLineEdit* desarw;
  InPlaceGridView* DBGrid1;
  QPushButton* Command2;  // confirm

  // Closes the form unless the ordered quantities total zero.
  void conferma();
  // The closing check: with a zero total the line's split rows go.
  void verifica();
  InPlaceTableModel* rows() const { return rows_; }
  const OrderLineKey& line() const { return line_; }

 protected:
  void onLoad() override;
  bool queryClose() override;

 private:
  Context& ctx_;
  InPlaceTableModel* rows_;
  OrderLineKey line_;
};

}  // namespace items
}  // namespace orva
