#pragma once

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "purchase/orders/ReceiptFormParts.h"
#include "purchase/orders/SupplierOrderOpening.h"

class QLineEdit;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::purchase {

// "Gestione Ordini a Fornitori" (the delivery note): the supplier's
// delivery note recorded on the order the opener hands it: its number and
// date, the transport reason, packages, weight, expenses and a note. "Crea
// Bolla" records it through `recordDeliveryNote`, which brings the
// delivered goods into stock; the order's number is shown, never typed, so
// the note goes on the order the window was opened for.
class ord04 : public Form, public OrderReceiptTarget {
 public:
  explicit ord04(Context& ctx);

  // The order, handed before the window loads.
  void openOn(const OrderReceiptOpening& opening) override { opening_ = opening; }

  QLineEdit* numordw;  // "Numero" (Ordine), shown
  QLineEdit* annordw;  // "Anno" (Ordine), shown
  QLineEdit* datordw;  // "Data Ord.", shown
  QLineEdit* numbow;   // "Numero" (Bolla): the supplier's number
  QLineEdit* datbolw;  // "Data Bolla"
  QLineEdit* annobow;  // "Anno" (Bolla), shown
  ReasonBox reason;    // DBCombo4, "Causale"
  QLineEdit* colliw;   // "Nr.Colli"
  QLineEdit* pesow;    // "Peso(Kg)"
  QLineEdit* spesew;   // "Spese Trasporto"
  QLineEdit* notew;    // "Note"
  QPushButton* Command2;  // "Crea Bolla"
  QPushButton* Command6;  // close

  // "Crea Bolla": the checks, then the recording; false when refused.
  bool creaBolla();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void layOut();
  void showOrder();

  Context& ctx_;
  OrderReceiptOpening opening_;
  documents::DocumentKey key_;
  QString state_;  // the order's fulfilment as the window loaded it
};

}  // namespace orva::purchase
