#pragma once

#include <QList>

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "purchase/counterinvoices/CounterInvoiceHandOver.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::purchase {

struct ConfirmationCharges;

// "Controfattura Fornitori": the confirmation of the counter-invoice the
// entry form hands over. The supplier's invoice (number, date; the year
// shown), the transport data (reason, packages, weight, expenses, notes),
// two header discounts and a rounding; the totals and the seven VAT slots
// of the stored lines (CounterInvoiceConfirmation.h), recomputed on Enter
// in the expenses, discounts and rounding; "Conferma" stores it all in one
// transaction, closes the entry form and its list and shows the front form.
class ord04b : public Form {
 public:
  explicit ord04b(Context& ctx);

  // The counter-invoice to confirm, handed by its entry.
  void openOn(const CounterInvoiceHandOver& opening) { opening_ = opening; }

  QLineEdit* annordw;  // "Anno", shown
  QLineEdit* numordw;  // "Numero", shown
  QLineEdit* datordw;  // "Data "
  QLineEdit* annobow;  // the supplier's invoice: "Anno", shown
  QLineEdit* numbow;   // "Numero"
  QLineEdit* datbolw;  // "Data Fatt."
  QComboBox* DBCombo4; // "Causale"
  QLineEdit* colliw;   // "Nr.Colli"
  QLineEdit* spesew;   // "Spese Trasporto"
  QLineEdit* pesow;    // "Peso(Kg)"
  QLineEdit* impmerw;  // "Importo Merce", shown
  QLineEdit* sco1w;    // "Sc. 1"
  QLineEdit* sco2w;    // "Sc. 2"
  QLineEdit* arrow;    // "Arrotond."
  QLineEdit* notew;    // "Note"
  QList<QLineEdit*> ivaw, impow, impsw;  // the VAT slots: code, taxable, tax
  QLineEdit* quantiw;  // "Totale Quantità"
  QLineEdit* timpw;    // "Tot.Imponibile"
  QLineEdit* totscw;   // "Totale Sconto"
  QLineEdit* tivaw;    // "Totale Iva"
  QLineEdit* totalew;  // "Totale Fattura"
  QPushButton* Command2;  // "Conferma"
  QPushButton* Command6;  // exit

  // The totals from the stored lines and the charges typed; false when a
  // charge box holds no number (said, the focus on it).
  bool caltot();
  // "Conferma": the checks, then the confirmation.
  void conferma();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  bool readCharges(ConfirmationCharges& charges);
  Context& ctx_;
  CounterInvoiceHandOver opening_;
  documents::DocumentKey key_;
};

}  // namespace orva::purchase
