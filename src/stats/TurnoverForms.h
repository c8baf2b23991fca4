#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/FixedText.h"
#include "stats/TurnoverView.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// The turnover by item: `sta10` over every customer ("&Statistiche
// Articolo"), `sta01` with a customer choice ("&Statistiche Clienti"). The
// run fills the statistics rows of `stati01`, closes the form and opens
// the list `sta02`; a bad date, a stop, a failure or a run that finds
// nothing keeps the form open and opens no list.
class sta10 : public Form {
 public:
  sta10(Context& ctx, bool byCustomer);

  QRadioButton *seltut, *selbol, *selfat;   // documents: "Tutto", "Bolle", "Fatture"
  QRadioButton *selval, *selqua, *selalf;   // order: "Valore", "Quantità", "Alfabetico"
  QRadioButton *Option1, *Option2, *Option3; // list state: "Listino", "Fuori Listino", "Tutti"
  QLineEdit *data1w, *data2w;
  QComboBox* DBCombo2;                      // item group
  QComboBox* DBCombo1;                      // customer (`sta01` only)
  QLabel *Label1, *Label6;
  QProgressBar* ProgressBar1;
  QPushButton *Command2, *Command6, *stopw;

  void elabora();

 protected:
  void onLoad() override;

 private:
  void arrangeBoxes();
  void connectKeys();
  Context& ctx_;
  bool byCustomer_;
};

// What the turnover list is opened on by the run it shows: the documents
// counted ("F" invoices, "B" delivery notes, "T" both), the order of its
// rows ("V" sale value, "Q" quantity, "A" description), the period (day
// numbers, 0 an open bound), the group's name and, for a run for one
// customer, the customer (0 and "T U T T I": every customer).
struct TurnoverListOpening {
  QString documents = QStringLiteral("F");
  QString order = QStringLiteral("V");
  int32_t from = 0;
  int32_t to = 0;
  FixedText<45> groupName;
  int32_t customer = 0;
  FixedText<45> customerName;
  bool operator==(const TurnoverListOpening&) const = default;
};

// "Statistiche Fatturato": the items of the last turnover run with their
// totals, the searches, the item card of a row and the print.
class sta02 : public Form {
 public:
  explicit sta02(Context& ctx);

  void openOn(const TurnoverListOpening& opening) { opening_ = opening; }

  QLabel *deslisw, *Label1;
  QLineEdit *ricw, *codw, *gruw, *forw;
  QLineEdit* cliw;  // the run's customer ("T U T T I": every customer)
  QTableView* DBGrid1;
  QLineEdit *totcow, *totscw, *Txttot, *ricmed;
  QPushButton *Command4, *Cmdesc;

  GridModel& rows() { return *data1_; }
  void caltot();
  void vedo();
  void stampa();
  // The item card of a grid row, when its code is not empty.
  void openItem(int row);

 protected:
  void onLoad() override;

 private:
  void reload();
  void arrangeBoxes();
  void connectKeys();
  Context& ctx_;
  TurnoverListOpening opening_;
  GridModel* data1_;
  std::unique_ptr<TurnoverQuery> query_;
};

void registerTurnoverForms(Context& ctx);

}  // namespace orva::stats
