#pragma once

#include "documentforms/NoteTransportDialog.h"
#include "sales/counter/CounterSale.h"
#include "sales/invoices/InvoiceRuns.h"

class QPlainTextEdit;

namespace orva {

class Context;

namespace sales {

// What both invoice dialogs are handed: the company and year of the
// document invoiced (the year the number is proposed in), the type of the
// invoice to make and the customer shown. A company 0 is the working one,
// a year 0 the one the year box first shows.
struct InvoiceOpening {
  int company = 0;
  int year = 0;
  QString invoiceType;
  int32_t customer = 0;
  QString customerName;
};

// The order entry's hand-over to `bol02`: the order on screen and its customer.
struct InvoiceFromOrderOpening {
  documents::DocumentKey order;
  QString invoiceType;
  int32_t customer = 0;
  QString customerName;
  bool operator==(const InvoiceFromOrderOpening&) const = default;
};

// The counter sale's hand-over to `bol02d`: the sale, its customer and the
// total it showed, which the invoice charges.
struct InvoiceFromSaleOpening {
  CounterSale sale;
  QString invoiceType;
  int32_t customer = 0;
  QString customerName;
  Currency amount;
  bool operator==(const InvoiceFromSaleOpening&) const = default;
};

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
  // What calcola last worked out, which the run charges.
  Currency expensesVat() const { return expensesVat_; }
  // "Crea Fattura": the date and customer checks, then the run.
  void creaFattura();
  // The run; true when the invoice was written and handed over.
  virtual bool elabora() = 0;

 protected:
  InvoiceDialog(Context& ctx, const QString& name);
  // The common opening; the dialogs add their own boxes' values. Returns
  // the year shown.
  int openDialog(const InvoiceOpening& opening);
  // The document numbered `number` of the company and year the dialog was
  // opened on: the one its window shows, whatever the year box says now.
  documents::DocumentKey source(int32_t number) const { return {invoice_.company, invoice_.year, number, {}}; }
  // The run's request from the boxes, the opening and the series and stock
  // switch the type gave at the load; none, once the refusal is said, when
  // the year or the number typed is none (InvoiceKeyBoxes.h) or a number
  // box of the transport holds no amount.
  std::optional<InvoiceRunRequest> request();
  // After a run of `request`: a refusal shown (false), or the invoices it
  // made (of the request's company, year and series) handed to the print
  // form of the layout.
  bool finishRun(const InvoiceRunResult& result, const InvoiceRunRequest& request);
  // The print form the company's layout opens after the run; empty when the
  // layout has none, which the dialog says.
  virtual QString printForm();
  // Does a layout without a print form end the run in silence?
  virtual bool layoutMayPrintNothing() const { return false; }
  void confirm() override { creaFattura(); }
  bool enterPressed(QWidget* field) override;

  QGridLayout* head_;

 private:
  InvoiceOpening invoice_;
  // The series the invoice is numbered in and the type's stock switch.
  QString series_;
  QString stockSwitch_;
  // The customer's stamp duty (`impbollo`) and the expenses' VAT
  // (`imsspese`), which the run charges: the dialog's own.
  Currency stampDuty_;
  Currency expensesVat_;
};

// The invoice of the customer order it is handed (one, or two with the
// perishable split).
class bol02 : public InvoiceDialog {
 public:
  explicit bol02(Context& ctx);
  // The order, read at the load and at the run. Shown by name alone the
  // dialog has no order (the working year's number 0).
  void openOn(const InvoiceFromOrderOpening& opening) { opening_ = opening; }
  // Makes the invoice of the order and closes the order.
  bool elabora() override;

 protected:
  void onLoad() override;

 private:
  InvoiceFromOrderOpening opening_;
};

// The invoice of the counter sale it is handed, with its till receipt.
class bol02d : public InvoiceDialog {
 public:
  explicit bol02d(Context& ctx);
  // The sale and its total, read at the load and at the run.
  void openOn(const InvoiceFromSaleOpening& opening) { opening_ = opening; }
  QLineEdit* scontrinow;  // "Scontrino Nr."
  QLineEdit* datascow;    // "Data Scontr."
  // Makes the invoice of the counter sale it was handed, with its till receipt.
  bool elabora() override;

 protected:
  void onLoad() override;
  // A layout numbered 0 prints as "1", which stays the working layout;
  // "5", "8" and "9" open no print form and say nothing.
  QString printForm() override;
  bool layoutMayPrintNothing() const override { return true; }

 private:
  InvoiceFromSaleOpening opening_;
};

}  // namespace sales
}  // namespace orva
