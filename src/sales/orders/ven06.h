#pragma once

#include "documentforms/DocumentListForm.h"
#include "platform/forms/RecordChange.h"
#include "sales/orders/OrderList.h"

namespace orva {

class Context;

namespace sales {

// What the order selection hands its list: the orders it chose and the
// order type shown, which the list's printout names.
struct OrderListOpening {
  OrderListFilter filter;
  QString type;
  bool operator==(const OrderListOpening&) const = default;
};

// The selection the order front opens on: the company's customer orders of
// the year in progress.
OrderListOpening openingOrderSelection(int company, int year);

// "Gestione Ordini Clienti", the list: the orders the selection `ven05`
// chose and handed it, by number. Enter, a double click or
// "Gestione " opens the chosen order in the entry form `ven02`, which opens
// in front of the list; "Stampa Ordine" opens the order print form
// `vindo04` on the chosen order, "Stampa Bolla" the delivery-note print
// `prt08` of it; closing the list shows the selection again. An order
// written or deleted anywhere is listed afresh at once.
class ven06 : public DocumentListForm, public ChangeListener {
 public:
  explicit ven06(Context& ctx);

  // The orders to list, handed by the selection; the list reads them at its
  // load (an open list keeps what it lists), the type at its print. A list
  // built without them (shown again after its selection closed) lists the
  // working year's customer orders in progress, as the selection opens on.
  void openOn(const OrderListOpening& opening) {
    opening_ = opening;
    handed_ = true;
  }

  QPushButton* Command7;  // "Stampa Bolla"

  // Opens the order of the grid's row `row` in the entry form; the refusal
  // when the row holds no order.
  void openRow(int row) override;
  // "Calcola Totali": the orders of the list and their packages.
  void caltot() override;
  // The grid's column widths.
  void vedo() override;
  void refresh() override;
  void recordChanged(const RecordChange& change) override;
  // "Stampa Ordine": the print form of the chosen order.
  void stampaOrdine();
  // "Stampa Bolla": the chosen order to the delivery-note print.
  void stampaBolla();
  // "Stampa Elenco": the listing of the orders listed, with their totals
  // (counted first when they were not).
  void stampaElenco();

  const OrderListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;

 private:
  OrderListOpening opening_;
  bool handed_ = false;
  OrderListFilter filter_;
};

}  // namespace sales
}  // namespace orva
