#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "exchange/maintenance/MaintenanceRun.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {
class Context;
}  // namespace orva

namespace orva::db {
struct AccessRows;
}

namespace orva::exchange {

// "Controllo  e correzione Archivi": the EAN codes checked and rebuilt and
// put in state "B"; the repairs of stored documents and of the barcodes'
// item codes; the conversions from three other archives; and the due dates
// marked paid from the first note. Every run asks first, shows its progress
// with a stop button and is one transaction; a run that went through hides
// its button until the form is opened again.
class lis03 : public Form {
 public:
  explicit lis03(Context& ctx);
  ~lis03() override;

  QLabel* Label2;         // the title
  QLabel* Label3;         // the status line
  QProgressBar* ProgressBar1;
  QPushButton* Command6;  // agent and invoice-to customer of the invoices
  QPushButton* Command12; // item codes of a customer's delivery notes of a year
  QLineEdit* clientew;    // its customer
  QLineEdit* annow;       // its year
  QLineEdit* daartw;      // the beginning of the codes it corrects
  QLineEdit* aartw;       // the code they become
  QPushButton* Command8;  // customer-order lines
  QPushButton* Command1;  // "Barcode"
  QPushButton* Command15; // unlocks the working year's invoices
  QLineEdit* dataw;       // up to this date
  QPushButton* Command4;  // counter-invoice lines from their headers
  QPushButton* Command5;  // item codes of the barcodes zero-filled
  QPushButton* Command9;  // every EAN code in state "B"
  QPushButton* Command16; // customer due dates paid from the first note
  QPushButton* Command13; // suppliers from the other program's archive
  QPushButton* Command3;  // items from the other installation's archive
  QPushButton* Command14; // customers from the other program's archive
  QPushButton* Command10; // "Interrompi": stops a run, nothing changed
  QPushButton* Command2;  // closes the form

  void barcode();
  void mettiB();
  void correggoBolle();
  void correggoOrdinif();
  void aggiornaAgenti();
  void correggoOrdini();
  void sbloccaFatture();
  void correggoArticoli();
  void convertiArticoli();
  void convertiFornitori();
  void convertiClienti();
  void controllo();

 protected:
  void onLoad() override;

 private:
  using RepairWork = std::function<MaintenanceRun(const RunStepReport&)>;
  // The question every run asks first; No is the default.
  bool confirmRun();
  // Runs `work` with the status line, the progress bar and the stop button,
  // other input held back; then says how it ended. True when it went through.
  bool runRepair(const QString& status, const RepairWork& work);
  // The status line, the progress bar and the stop button around `work`,
  // other input held back meanwhile.
  void underRunningBar(const QString& status, const std::function<void(const RunStepReport&)>& work);
  // A table of one of the other archives, named as the old installation
  // named its file; none (and said) when it cannot be read.
  std::optional<db::AccessRows> readArchive(const QString& oldPath, const QString& table);

  Context& ctx_;
};

}  // namespace orva::exchange
