#pragma once

#include <array>
#include <optional>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/orders/ReceiptFormParts.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::purchase {

// "Creazione Ordine a Fornitore da Ordine Cliente": the customer order the
// customer-order entry handed over (`nrord` of the working year) turned
// into a supplier order for the supplier chosen here. It proposes the new
// order's number from the supplier-order series, shows the customer
// order's totals (its own line amounts, less the discounts typed, with the
// expenses and rounding) and "Crea Ordine" makes the order, priced from the
// supplier's list, and for a customer of agent 1 its copy in the second
// firm's archive; on a customer order turned already whose supplier order
// still owes that copy, it makes the copy.
class vindo05 : public Form {
 public:
  explicit vindo05(Context& ctx);

  // "Ordine Cliente": the customer order, shown.
  QLineEdit* numordw;
  QLineEdit* annordw;
  QLineEdit* datordw;
  // "Ordine Fornitore": the new order.
  QLineEdit* numbow;   // "Numero": proposed, may be changed
  QLineEdit* annobow;  // "Anno", shown
  QLineEdit* datbolw;  // "Data"
  QComboBox* DBCombo3;  // the supplier
  ReasonBox reason;     // DBCombo4, "Causale"
  QLineEdit* colliw;
  QLineEdit* pesow;
  QLineEdit* spesew;
  QLineEdit* notew;
  QLineEdit* sco1w;
  QLineEdit* sco2w;
  QLineEdit* arrow;
  QLineEdit* impmerw;
  QLineEdit* quantiw;
  QLineEdit* spesetw;
  QLineEdit* totscw;
  QLineEdit* timpw;
  QLineEdit* tivaw;
  QLineEdit* totalew;
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;
  QPushButton* Command2;  // "Crea Ordine"
  QPushButton* Command6;  // close

  // The totals from the customer order's lines and the boxes; false when a
  // box holds no number (said, the focus on it).
  bool caltot();
  // The supplier of row `row` of the supplier box.
  void supplierChosen(int row);
  // "Crea Ordine": the checks, then the run; false when refused.
  bool creaOrdine();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void buildBoxes();
  void layOut();
  void proposeNumber();
  void showCustomerOrder();
  std::optional<CounterInvoiceCharges> charges();
  // The copy the supplier order `order` owes to the second firm's archive,
  // said whether made or not; true when made.
  bool quervan(const documents::DocumentKey& order);

  Context& ctx_;
  documents::DocumentKey customerOrder_;
  QString customerOrderState_;  // its `fl1ts` as the window loaded it
  documents::DocumentKey suppliedOrder_;  // the supplier order it names once turned into one
  QString supplierList_;        // the chosen supplier's list (`codlif`)
  int32_t supplierAgent_ = 0;
};

}  // namespace orva::purchase
