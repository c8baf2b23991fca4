#pragma once

#include <optional>

#include "documentforms/DocumentOpening.h"
#include "documentforms/NoteTransportDialog.h"
#include "documents/DocumentTables.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/Currency.h"

namespace orva {

class Context;

namespace sales {

// "Creazione Fattura": the finishing dialog of an invoice whose header
// exists. It shares the delivery-note dialogs' transport boxes, adds the
// payment terms, the expenses with their VAT and the totals, writes them
// into the invoice unless it is locked for accounting, and opens the print
// form of the company's layout on the invoice. The invoice is the one its
// opener hands: the number, the series of its type (the series handed when
// the type has none) and the year (none, 0: the working year). Once it has
// written, it tells the open forms (the invoice entry behind shows the
// totals written).
class bol02a : public NoteTransportDialog {
 public:
  explicit bol02a(Context& ctx);

  QComboBox* DBCombo5;   // "Codice Pagamento"
  QLineEdit* ivatraw;    // "C.Iva"
  QLineEdit* impomerw;   // "Imponibile Merce"
  QLineEdit* imposmerw;  // "Imposta Merce"
  QLineEdit* impostraw;  // "Imposta Trasp."
  QLineEdit* totatraw;   // "Totale Trasporto"
  QLineEdit* totimpw;    // "Totale imponibile"
  QLineEdit* totivaw;    // "Totale Iva"
  QLineEdit* totalew;    // "Totale Fattura"

  // Recomputes the expenses' VAT and the totals.
  void calcola();
  // "Stampa": the checks, the write and the print form.
  void conferma();
  // Writes the finishing boxes into the invoice, then hands it to the print form.
  bool elabora();

  const documents::DocumentKey& invoiceKey() const { return key_; }

  // The invoice the dialog opens on, handed by its opener (the invoice
  // entry, the delivery-note entry) before the load.
  void openOn(const DocumentOpening& opening) { handed_ = opening; }

 protected:
  void onLoad() override;
  void confirm() override { conferma(); }
  bool enterPressed(QWidget* field) override;

 private:
  void handToInvoicePrintForm();
  DocumentOpening opening() const;

  std::optional<DocumentOpening> handed_;
  documents::DocumentKey key_;
  bool found_ = false;
  // The payment terms the write stores: the invoice's own, or the ones
  // chosen in "Codice Pagamento"; none when it has none and none was chosen.
  std::optional<int32_t> payment_;
  Currency goodsTaxable_, goodsVat_, stampDuty_;
};

}  // namespace sales
}  // namespace orva
