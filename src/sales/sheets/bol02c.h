#pragma once

#include "documentforms/NoteTransportDialog.h"
#include "documents/DocumentTables.h"
#include "platform/types/Currency.h"
#include "sales/sheets/SheetInvoice.h"

class QComboBox;
class QLineEdit;

namespace orva {

class Context;

namespace sales {

// What tells the invoice dialogs of the two kinds of sheet apart: the
// sheet entry served, the run, and what follows a written invoice.
struct SheetInvoiceDialogKind {
  const char* name;
  const char* entryForm;
  SheetInvoiceResult (*run)(db::Database&, const SheetInvoiceRequest&);
  // The invoice print form opens on the invoice; otherwise the sheet list
  // comes back.
  bool printsAfter;
  // The dispatch date and time are stored in the invoice.
  bool storesDispatch;
  // The invoice date a valid "Crea Fattura" read (`datfat`), whatever
  // refused afterwards, is proposed by the next opening; otherwise today.
  bool remembersDate;
};
inline constexpr SheetInvoiceDialogKind kNineColumnInvoiceDialog{"bol02c", "ddc02", &makeSheetInvoice, true, true,
                                                                 false};
inline constexpr SheetInvoiceDialogKind kFourColumnInvoiceDialog{"bol02e", "ddc02a", &makeGenericSheetInvoice, false,
                                                                 false, true};

// The sheet an invoice is made of, as its entry hands it: the sheet's key,
// its customer and the document type the invoice is made as.
struct SheetInvoiceOpening {
  documents::DocumentKey sheet;
  int32_t customer = 0;
  QString customerName;
  QString documentType;
  bool operator==(const SheetInvoiceOpening&) const = default;
};

// "Creazione Fattura": the invoice made from the sheet open in the sheet
// entry, handed in its opening. It proposes the year, the counter's
// next number beside the last invoice of the series, today's dates and
// time and the transport data, takes the customer's payment terms, stamp
// duty and invoice-to customer, and "Crea Fattura" makes the invoice
// (SheetInvoice.h); then this form and the sheet entry close and the
// delivery-sheet invoice print form opens on the invoice.
class bol02c : public NoteTransportDialog {
 public:
  explicit bol02c(Context& ctx, const SheetInvoiceDialogKind& kind = kNineColumnInvoiceDialog);

  QLineEdit* nufatuw;    // "Ultimo numero": the last invoice of the year and series
  QLineEdit* codcliw;    // frame "Cliente": "Codice"
  QLineEdit* descliw;    //   the name
  QLineEdit* notecw;     //   "Note": the customer's own note
  QComboBox* DBCombo5;   // "Codice Pagamento"

  // The expenses' VAT; false, after saying so, when the expenses are no number.
  bool calcola();
  // "Crea Fattura": the checks, the run and the print form.
  void creaFattura();
  // The run over the boxes as they stand; false when it wrote nothing (said).
  bool elabora();

  Currency expensesVat() const { return ivaspese_; }

  // The sheet to invoice, handed before the load.
  void openOn(const SheetInvoiceOpening& opening) { opening_ = opening; }

 protected:
  void onLoad() override;
  void confirm() override { creaFattura(); }
  bool enterPressed(QWidget* field) override;
  // Whatever closes the dialog gives the sheet entry back.
  bool queryClose() override;

 private:
  // The amount in a number box of the transport, an empty one "0": false
  // once the refusal naming the box is said.
  bool readAmount(TransportBox box, Currency* value);
  // "Ultimo numero": the last invoice of `year` in the series.
  void showLastInvoice(int year);
  void handOn(const documents::DocumentKey& invoice);
  int company() const { return opening_.sheet.company; }

  const SheetInvoiceDialogKind& kind_;
  SheetInvoiceOpening opening_;
  int32_t sheetNumber_ = 0;
  int sheetYear_ = 0;
  int32_t lastInvoice_ = 0;  // `ultfat`
  Currency stampDuty_;        // `impbolli`
  Currency ivaspese_;
  QString stockSwitch_;
  QString series_;  // the series of the invoice made, the type's (`numsel` when it names none)
  int32_t payment_ = 0;    // `pagsel`'s role
  int32_t invoiceTo_ = 0;  // the customer's invoice-to customer
};

// The invoice of a four-column sheet (`ddc02a`): the dialog of the
// nine-column sheet over its own run, proposing the invoice date confirmed
// last; a written invoice closes the dialog and the sheet entry and gives
// the sheet list back.
class bol02e : public bol02c {
 public:
  explicit bol02e(Context& ctx) : bol02c(ctx, kFourColumnInvoiceDialog) {}
};

}  // namespace sales
}  // namespace orva
