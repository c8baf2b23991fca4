#pragma once

#include "items/barcodes/OrderSplit.h"
#include "platform/forms/Form.h"
#include "items/barcodes/BarcodeMessages.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class FormRegistry;

class InPlaceGridView;
class InPlaceTableModel;

namespace items {

// What the supplier-order line editor hands the split when it opens it.
struct OrderSplitOpening {
  OrderLineKey line;
  QString item;         // the line's item, shown
  QString description;  // its description, shown
  QString backTo;       // the form brought back when the split closes; none: nothing
  bool operator==(const OrderSplitOpening&) const = default;
};

// "Altri  Codici  Ean ": the split of one supplier-order line over the
// barcodes of its item, the quantities typed in the grid. The opener hands
// the line and its item. A line whose ordered quantities total zero keeps
// no split rows: confirming refuses, closing deletes them.
class ean02 : public Form {
 public:
  explicit ean02(Context& ctx);

  // The line the split works on, handed by its opener before its load.
  void openOn(const OrderSplitOpening& opening) { opening_ = opening; }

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
  OrderSplitOpening opening_;
  OrderLineKey line_;
};

// Opens the split anew on `opening`'s line, its rows made first from the
// item's barcodes (those the line has kept stay as they are). Null when
// the rows could not be made (the store refused) or the form is not there.
ean02* openOrderSplit(Form& opener, db::Database& data, const OrderSplitOpening& opening);

}  // namespace items
}  // namespace orva
