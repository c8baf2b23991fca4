#pragma once

#include "documents/DocumentTables.h"
#include "purchase/orders/OrderTotalsForm.h"
#include "purchase/orders/SupplierOrderOpening.h"

namespace orva::purchase {

// "Carico Fornitori": the counter-invoice made from the order the opener
// hands it, of the type it hands ("FATTACQIMM"). It proposes the
// counter-invoice's number from the type's series, shows the header data
// recorded on the order and
// the totals and VAT summary computed from the order's received lines
// (`counterInvoiceTotals`), recomputed as the discounts, expenses and
// rounding are confirmed; "Crea Fattura" makes it through
// `makeCounterInvoice`, all or nothing.
class ord04a : public OrderTotalsForm, public OrderReceiptTarget {
 public:
  explicit ord04a(Context& ctx);

  // The order and the counter-invoice's type, handed before the window loads.
  void openOn(const OrderReceiptOpening& opening) override { opening_ = opening; }

  // Its boxes: "Controfattura" (`numordw` proposed, may be changed;
  // `datordw` "Data "), "Dati fattura Fornitore" (`numbow`, `datbolw`
  // "Data Fatt."), the charges and totals (`totalew` "Totale Fattura"),
  // `Command2` "Crea Fattura".

  bool caltot() override;
  // "Crea Fattura": the checks, then the counter-invoice; false when refused.
  bool creaFattura();

 protected:
  void onLoad() override;

 private:
  void layOut();
  void proposeNumber();
  void showOrder();

  OrderReceiptOpening opening_;
  documents::DocumentKey key_;
  QString state_;  // the order's fulfilment as the window loaded it
  QString delivery_;  // its delivery (`fl2ts`), as the window loaded it
};

}  // namespace orva::purchase
