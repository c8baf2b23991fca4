#pragma once

#include "documents/DocumentTables.h"
#include "platform/forms/Form.h"
#include "purchase/counterinvoices/CounterInvoiceHandOver.h"

class QProgressBar;
class QPushButton;
class QTableView;

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::purchase {

// "Importa Bolle Fornitori": the recorded delivery notes of the
// counter-invoice's supplier; a click on a row marks or unmarks it at once,
// "Conferma" takes the marked ones into the counter-invoice (NoteImport.h)
// with a progress bar and a stop button, a stop keeping nothing; then the
// counter-invoice form is loaded again to show its new lines.
class ord05a : public Form {
 public:
  explicit ord05a(Context& ctx);

  // The counter-invoice the notes go into, handed by its entry.
  void openOn(const CounterInvoiceHandOver& opening) { opening_ = opening; }

  QTableView* flex1;
  QPushButton* Command1;      // "Conferma"
  QPushButton* Command3;      // "Uscita"
  QPushButton* Command2;      // "Interrompi": stops a run
  QProgressBar* ProgressBar1;

  void vedo();
  void rowClicked(int row);
  void elabora();
  void reload();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  GridModel* notes_;
  CounterInvoiceHandOver opening_;
  documents::DocumentKey invoice_;
  int32_t supplier_ = 0;
  QDate date_;
};

}  // namespace orva::purchase
