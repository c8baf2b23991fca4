#pragma once

#include "purchase/orders/Ord01d.h"

namespace orva::purchase {

// "Inserimento Articolo" of a counter-invoice: the supplier line editor's
// form, item, views and prices, on a line of the counter-invoice the entry
// form `ord11` shows (its company, year and number). An item comes in at
// its card's costs, its supplier-list row's over them. Its cost checks the
// received quantity in place of the ordered one; its write brings the
// received goods in by the counter-invoice's type and supplier and prices
// the reference list, or every list but "00"; a counter-invoice handed to
// accounting refuses every change. Each write and deletion is announced:
// the entry form's lines and totals follow them. A line written leaves the
// editor empty for the next one, its goods discount and VAT code too: the
// next item brings its own.
class Ord01c : public Ord01d {
 public:
  explicit Ord01c(Context& ctx);

  bool calcos() override;
  bool carica() override;
  void elimina() override;
  void vedo_car() override;
  // The received quantity and the markup rest too: only the box the clerk
  // is in shows the highlight.
  void chiaro() override;

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  QLineEdit* boxAfterItem() const override { return quanciw; }
  void takeOrder(const SupplierLineOpening& opening) override;
  const documents::DocumentTables& lineTables() const override;
  // The card's costs first, its list row's over them.
  LineItemRule itemRule() const override { return LineItemRule::CardThenList; }
  int callerEntryOf() const override;
  bool documentLocked() override;
};

}  // namespace orva::purchase
