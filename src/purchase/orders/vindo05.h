#pragma once

#include "documents/DocumentTables.h"
#include "purchase/orders/CustomerOrderSupplyOpening.h"
#include "purchase/orders/OrderTotalsForm.h"
#include "purchase/orders/SupplierOrderFromCustomer.h"

class QComboBox;

namespace orva::purchase {

// "Creazione Ordine a Fornitore da Ordine Cliente": the customer order the
// customer-order entry hands it (with the customer and site it is for)
// turned into a supplier order for the supplier chosen here. It proposes the new
// order's number from the supplier-order series, shows the customer
// order's totals (its own line amounts, less the discounts typed, with the
// expenses and rounding) and "Crea Ordine" makes the order, priced from the
// supplier's list, and for a customer of agent 1 its copy in the second
// firm's archive; on a customer order turned already whose supplier order
// still owes that copy, it makes the copy.
class vindo05 : public OrderTotalsForm, public CustomerOrderSupplyTarget {
 public:
  explicit vindo05(Context& ctx);

  // The customer order, handed before the window loads.
  void openOn(const CustomerOrderSupplyOpening& opening) override { opening_ = opening; }

  // Its boxes: "Ordine Cliente" (`numordw`, `annordw`, `datordw`, shown),
  // "Ordine Fornitore" (`numbow` proposed, may be changed; `datbolw`
  // "Data"), the charges and totals (`totalew` "Totale Ordine"),
  // `Command2` "Crea Ordine".
  QComboBox* DBCombo3;  // the supplier

  // The totals from the customer order's lines and the boxes.
  bool caltot() override;
  // The supplier of row `row` of the supplier box.
  void supplierChosen(int row);
  // "Crea Ordine": the checks, then the run; false when refused.
  bool creaOrdine();

 protected:
  void onLoad() override;

 private:
  void layOut();
  void proposeNumber();
  void showCustomerOrder();
  // The run's request from the boxes, after the checks "Crea Ordine"
  // makes; none after a refusal (said, the focus on its box).
  std::optional<CustomerOrderSupplyRequest> supplyRequest();
  // The copy the supplier order `order` owes to the second firm's archive,
  // said whether made or not; true when made.
  bool quervan(const documents::DocumentKey& order);

  CustomerOrderSupplyOpening opening_;
  documents::DocumentKey customerOrder_;
  QString customerOrderState_;  // its `fl1ts` as the window loaded it
  documents::DocumentKey suppliedOrder_;  // the supplier order it names once turned into one
  int32_t supplier_ = 0;        // the supplier chosen (`forsel`'s role)
  QString supplierName_;        // its name (`dforsel`'s)
  QString supplierList_;        // its list (`codlif`)
  int32_t supplierAgent_ = 0;
  QString series_;              // the supplier orders' series the number is proposed in
};

}  // namespace orva::purchase
