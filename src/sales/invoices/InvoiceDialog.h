#pragma once

#include "sales/deliverynotes/NoteTransportDialog.h"
#include "sales/invoices/InvoiceRuns.h"

class QPlainTextEdit;

namespace orva {

class Context;

namespace sales {

// "Creazione Fattura": what the two immediate-invoice dialogs share (an
// order's `bol02`, a counter sale's `bol02d`): the transport boxes of the
// delivery-note dialogs, the invoice's year and proposed number, the
// customer with its notes and stamp duty, the VAT of the transport
// expenses, the checks of "Crea Fattura" and the hand-over to the print
// form of the company's layout (or the notice that it is not available).
class InvoiceDialog : public NoteTransportDialog {
 public:
  QLineEdit* codcliw;      // "Cliente"
  QLineEdit* descliw;
  QPlainTextEdit* notecw;  // the customer's notes
  QLineEdit* totalew;      // "Totale Fattura"

  // The VAT of the transport expenses (`imsspese`).
  void calcola();
  // "Crea Fattura": the date and customer checks, then the run.
  void creaFattura();
  // The run; true when the invoice was written and handed over.
  virtual bool elabora() = 0;

 protected:
  InvoiceDialog(Context& ctx, const QString& name);
  // The common opening; the dialogs add their own boxes' values.
  void openDialog();
  // The run's request from the boxes and the working state.
  InvoiceRunRequest request() const;
  // After a run: a refusal shown (false), or the print range handed to
  // the print form of the layout.
  bool finishRun(const InvoiceRunResult& result);
  // The print form the company's layout opens after the run; empty when the
  // layout has none, which the dialog says.
  virtual QString printForm();
  // Does a layout without a print form end the run in silence?
  virtual bool layoutMayPrintNothing() const { return false; }
  void confirm() override { creaFattura(); }
  bool enterPressed(QWidget* field) override;

  QGridLayout* head_;
};

// The invoice of the customer order `nrord` (one, or two with the
// perishable split).
class bol02 : public InvoiceDialog {
 public:
  explicit bol02(Context& ctx);
  // Makes the invoice of the order `nrord` and closes the order.
  bool elabora() override;

 protected:
  void onLoad() override;
};

// The invoice of the counter sale `numdoc` (`vengio` says which tables),
// with its till receipt.
class bol02d : public InvoiceDialog {
 public:
  explicit bol02d(Context& ctx);
  QLineEdit* scontrinow;  // "Scontrino Nr."
  QLineEdit* datascow;    // "Data Scontr."
  // Makes the invoice of the counter sale `numdoc`, with its till receipt.
  bool elabora() override;

 protected:
  void onLoad() override;
  // A layout numbered 0 prints as "1", which stays the working layout;
  // "5", "8" and "9" open no print form and say nothing.
  QString printForm() override;
  bool layoutMayPrintNothing() const override { return true; }
};

}  // namespace sales
}  // namespace orva
