#pragma once

#include <array>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/orders/ReceiptFormParts.h"

class QLineEdit;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::purchase {

// "Carico Fornitori": the counter-invoice made from the order the opener
// holds (`nrdocf`, `annodocf`). It proposes the counter-invoice's number
// from its type's series, shows the header data recorded on the order and
// the totals and VAT summary computed from the order's received lines
// (`counterInvoiceTotals`), recomputed as the discounts, expenses and
// rounding are confirmed; "Crea Fattura" makes it through
// `makeCounterInvoice`, all or nothing.
class ord04a : public Form {
 public:
  explicit ord04a(Context& ctx);

  // "Controfattura": the counter-invoice made.
  QLineEdit* numordw;  // "Numero": proposed, may be changed
  QLineEdit* annordw;  // "Anno", shown
  QLineEdit* datordw;  // "Data "
  // "Dati fattura Fornitore": the supplier's own invoice.
  QLineEdit* numbow;   // "Numero"
  QLineEdit* annobow;  // "Anno", shown
  QLineEdit* datbolw;  // "Data Fatt."
  ReasonBox reason;    // DBCombo4, "Causale"
  QLineEdit* colliw;   // "Nr.Colli"
  QLineEdit* pesow;    // "Peso(Kg)"
  QLineEdit* spesew;   // "Spese Trasporto"
  QLineEdit* notew;    // "Note"
  QLineEdit* sco1w;    // "Sc. 1"
  QLineEdit* sco2w;    // "Sc. 2"
  QLineEdit* arrow;    // "Arrot."
  // Totals.
  QLineEdit* impmerw;  // "Importo Merce"
  QLineEdit* quantiw;  // "Totale Quantità"
  QLineEdit* spesetw;  // "Spese Trasporto"
  QLineEdit* totscw;   // "Totale Sconto"
  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;  // "Aliq.", "  Imponibile", "  Imposta"
  QPushButton* Command2;  // "Crea Fattura"
  QPushButton* Command6;  // close

  // The totals from the order's lines and the boxes; false when a box is
  // not a number (said, the focus on it).
  bool caltot();
  // "Crea Fattura": the checks, then the counter-invoice; false when refused.
  bool creaFattura();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void buildBoxes();
  void layOut();
  void proposeNumber();
  void showOrder();
  std::optional<CounterInvoiceCharges> charges();

  Context& ctx_;
  documents::DocumentKey key_;
  QString state_;  // the order's fulfilment as the window loaded it
  QString delivery_;  // its delivery (`fl2ts`), as the window loaded it
};

}  // namespace orva::purchase
