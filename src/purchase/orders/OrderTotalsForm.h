#pragma once

#include <QDate>
#include <array>
#include <functional>
#include <optional>

#include "platform/forms/Form.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/orders/ReceiptFormParts.h"

class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace orva {
class Context;
}

namespace orva::purchase {

// The windows that make a document from an order's lines with charges
// typed over them (the counter-invoice from a supplier order, the supplier
// order from a customer order): the two header frames' boxes, the
// transport data, the discounts and rounding, the totals and VAT summary
// they recompute as the charges are confirmed, and the command that makes
// the document. Each window adds its header's look and its own command.
class OrderTotalsForm : public Form {
 public:
  // The document made or shown ("Controfattura", "Ordine Cliente").
  QLineEdit* numordw;  // "Numero"
  QLineEdit* annordw;  // "Anno", shown
  QLineEdit* datordw;
  // The other document ("Dati fattura Fornitore", "Ordine Fornitore").
  QLineEdit* numbow;   // "Numero"
  QLineEdit* annobow;  // "Anno", shown
  QLineEdit* datbolw;
  ReasonBox reason;    // DBCombo4, "Causale"
  QLineEdit* colliw;   // "Nr.Colli"
  QLineEdit* pesow;    // "Peso(Kg)"
  QLineEdit* spesew;   // "Spese Trasporto"
  QLineEdit* notew;    // "Note"
  QLineEdit* sco1w;    // "Sc. 1"
  QLineEdit* sco2w;    // "Sc. 2"
  QLineEdit* arrow;    // "Arrot."
  // Totals.
  QLineEdit* impmerw;  // "Importo Merce": centred, typed over but never read back
  QLineEdit* quantiw;  // "Totale Quantità"
  QLineEdit* spesetw;  // "Spese Trasporto"
  QLineEdit* totscw;   // "Totale Sconto"
  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // the document's total
  std::array<QLineEdit*, 5> ivaRows, impoRows, impsRows;  // "Aliq.", "  Imponibile", "  Imposta"
  QPushButton* Command2;  // makes the document
  QPushButton* Command6;  // close

  // The totals from the lines and the boxes; false when a box holds no
  // number (said, the focus on it).
  virtual bool caltot() = 0;

 protected:
  OrderTotalsForm(Context& ctx, const QString& name);
  // Every box, `Command2` captioned `command` running `made`.
  void buildBoxes(const QString& command, std::function<void()> made);
  // The transport, discount and totals rows, the VAT summary and the
  // buttons under the header rows already in `page`; `total` the caption
  // of the document's total.
  void layOutCharges(QVBoxLayout* page, const char* total);
  // The charges as a new window shows them: nothing typed, no rounding.
  void clearCharges();
  void showNoRounding();
  // The header charges typed (typedCharges); none said.
  std::optional<CounterInvoiceCharges> charges();
  // The panel of `totals` with `expenses`; an order without lines leaves
  // it as it stands.
  void showTotals(const CounterInvoiceTotals& totals, const Currency& expenses);
  // The date typed in `datbolw`; none when it is wrong or missing, said.
  std::optional<QDate> typedReceiptDate();
  bool enterPressed(QWidget* field) override;

  Context& ctx_;
};

}  // namespace orva::purchase
