#pragma once

#include <optional>

#include "master/lookup/LookupCaller.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "sales/deferred/DeferredRun.h"

namespace orva {

class Context;

namespace sales {

// "Fatturazione Differita": the front of deferred invoicing. The user picks
// the delivery notes to invoice (one type or all, a date range, one
// customer or all and one site or all, in number or customer order) and
// the invoices' date, year and first number; "Controllo" lists the notes
// with their state in the check list `bol07`, "Crea Fatture" runs the
// detailed or synthetic invoicing (DeferredRun.h) with a progress bar and
// a Cancel button, and "Stampa Fatture" hands the range of the invoices
// written to the print form of the company's layout.
class bol03 : public Form {
 public:
  explicit bol03(Context& ctx);
  ~bol03() override;

  QLabel* Label1;
  QRadioButton* detta;   // "Dettagliata (DDT per DDT)"
  QRadioButton* sinte;   // "Sintetica"
  QRadioButton* tut;     // "Tutti": every delivery-note type
  QRadioButton* sin;     // "Singolo": the type of DBCombo2
  QComboBox* DBCombo2;   // the delivery-note types
  QLabel* Label4;        // "Tipo documento"
  QLineEdit* data1w;     // "Dalla Data "
  QLineEdit* data2w;     // "Alla Data "
  QRadioButton* ord1;    // "Per numero bolla"
  QRadioButton* ord2;    // "Per Cliente/Sede/Nr.bolla"
  QLineEdit* codcliw;    // customer code: 0 or empty, every customer
  QLineEdit* descliw;
  QLineEdit* codsedw;    // site code: 0 or empty, every site
  QLineEdit* desedew;
  QLineEdit* datafaw;    // "Data" of the invoices
  QLineEdit* annofaw;    // "Anno"
  QLineEdit* numfaw;     // "Primo Numero"
  QPushButton* Command1;  // "Crea Fatture"
  QPushButton* Command2;  // "Controllo"
  QPushButton* Command3;  // "Stampa Fatture"
  QPushButton* Command6;  // exit
  QPushButton* Command7;  // "Annulla": stops a check or a run
  QProgressBar* ProgressBar1;
  QLabel* Label10;       // the status of the runs
  QLabel* Label12;       // the invoices a run wrote

  // "Crea Fatture": the customer's data, then the run the options choose.
  void creaFatture();
  // "Controllo": the check list of the selection.
  void controllo();
  // "Stampa Fatture": the print form of the layout, on the run's range.
  void stampaFatture();
  // The customer `clisel` and its site `sedsel` into the boxes.
  void anagr();

  bool running() const { return running_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;
  bool queryClose() override;

 private:
  // The run's checks of the boxes, with their messages; none on a refusal.
  std::optional<DeferredRunRequest> runRequest();
  void proposeFirstNumber();
  // The next free number of the company's invoice series in the working year.
  std::optional<int32_t> nextInvoiceNumber() const;
  void customerEntered();
  void siteEntered();
  void typeChosen(int row);
  void openLookup(const QString& form);
  void openLookup(const QString& form, const PartyLookupOpening& opening);
  void setRunning(bool running);
  void showRunEnd(const DeferredRunRequest& request, const DeferredRunResult& result);
  QString printForm() const;
  // The series of the chosen delivery-note type, then of the last note a
  // check or run read; the next check or run selects it.
  void takeNoteSeries(const QString& series) { noteSeries_ = series.left(2).trimmed(); }

  Context& ctx_;
  bool running_ = false;
  QString noteSeries_;
  // The invoices' numbering series, the document type "FATTDIFF"'s, read at
  // the form's load.
  QString invoiceSeries_;
  // The invoices the last run made (its company, year and series): what
  // "Stampa Fatture" prints.
  documents::DocumentKey firstMade_;
  int32_t lastMade_ = 0;
};

}  // namespace sales
}  // namespace orva
