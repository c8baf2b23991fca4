#pragma once

#include <QString>
#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "stats/PurchaseStatsView.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// "Qem - Statistiche Acquisti": the period, the item range and the order
// of the ABC purchase list; the run fills the list, closes this form and
// opens the list.
class sta11 : public Form {
 public:
  explicit sta11(Context& ctx);

  QLabel *Label1, *Label6;
  QLineEdit *codar1w, *desar1w, *codar2w, *desar2w, *data1w, *data2w;
  QRadioButton *selval, *selqua, *selalf;
  QPushButton *Command2, *Command6, *stopw;
  QProgressBar* ProgressBar1;

  void elabora();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  Context& ctx_;
};

// What the ABC list is opened on: the order its run chose (V, Q or A) and
// the period counted as day numbers (0 = open bound).
struct AbcListOpening {
  QString order;
  int32_t from = 0;
  int32_t to = 0;
  bool operator==(const AbcListOpening&) const = default;
};

// "Lista ABC Acquisti": the items bought in the period, largest purchase
// first (or as chosen), with searches, the item card, the update of the
// items' average costs and the print.
class sta12 : public Form {
 public:
  explicit sta12(Context& ctx);

  QTableView* DBGrid1;
  QLineEdit *deslisw, *ricw, *codw, *gruw, *forw, *totcow, *totscw;
  QLabel* Label1;
  QPushButton *Command1, *Command4, *Cmdesc, *stopw;
  QProgressBar* ProgressBar1;
  QLabel* Label6;

  GridModel& rows() { return *data1_; }
  void aggiorna();
  void stampa();
  void caltot();
  void vedo();
  void openOn(const AbcListOpening& opening) { opening_ = opening; }

 protected:
  void onLoad() override;

 private:
  void reload();
  void arrangeBoxes();
  Context& ctx_;
  GridModel* data1_;
  ListQuery query_;
  AbcListOpening opening_;
};

}  // namespace orva::stats
