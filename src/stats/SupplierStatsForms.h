#pragma once

#include <QList>
#include <QString>
#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/types/FixedText.h"
#include "stats/PurchaseStatsView.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// "Statistiche Fornitori": the period (typed, or a year chosen), one
// supplier or all, an item range; the run fills the supplier statistics
// and opens them (and, with an item range, the purchases by item), staying
// open behind them.
class sta03 : public Form {
 public:
  explicit sta03(Context& ctx);

  QComboBox* DBCombo1;
  QLineEdit *data1w, *data2w, *codforw, *desforw, *indirw, *capw, *cittaw, *prw;
  QLineEdit *codar1w, *desar1w, *codar2w, *desar2w;
  QPushButton *Command1, *Command2, *stopw;
  QLabel* Label3;
  QProgressBar* ProgressBar1;

  // Shows the supplier `supplier` in the supplier boxes.
  void anagr(int32_t supplier);
  void elabora();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void chooseYear(int row);
  void arrangeBoxes();
  Context& ctx_;
  bool stop_ = false;
};

// What the supplier statistics' viewers are opened on: the period the run
// counted (0 = open bound) and, for the purchases by item, the supplier and
// group as the selection names them, in the width their boxes show.
struct SupplierStatsOpening {
  int32_t from = 0;
  int32_t to = 0;
  FixedText<45> supplierName;
  FixedText<45> groupName;
  bool operator==(const SupplierStatsOpening&) const = default;
};

// "Statistica Fornitori ": the suppliers' months of the last run with the
// month totals, and their landscape print.
class sta03w : public Form {
 public:
  explicit sta03w(Context& ctx);

  QTableView* flex1;
  QLineEdit *data1w, *data2w, *desutew;
  QList<QLineEdit*> mew;  // the months 1 to 12 at indexes 0 to 11
  QPushButton *Command2, *Cmdesc;

  GridModel& rows() { return *data1_; }
  void stampa();
  void openOn(const SupplierStatsOpening& opening) { opening_ = opening; }

 protected:
  void onLoad() override;
  bool queryClose() override;

 private:
  Context& ctx_;
  SupplierStatsOpening opening_;
  GridModel* data1_;
  std::array<Currency, 12> totals_{};
};

// "Statistiche Acquisti": the purchases by item of the supplier statistics'
// item range, with their four totals, searches and print.
class sta04 : public Form {
 public:
  explicit sta04(Context& ctx);

  QLabel* Label1;
  QLineEdit *deslisw, *ricw, *codw, *gruw, *forw, *totcow, *totscw, *Txttot, *ricmed;
  QTableView* DBGrid1;
  QPushButton *Command4, *Cmdesc;

  GridModel& rows() { return *data1_; }
  void caltot();
  void vedo();
  void stampa();
  void openOn(const SupplierStatsOpening& opening) { opening_ = opening; }

 protected:
  void onLoad() override;

 private:
  void reload();
  void openItem(int row);
  Context& ctx_;
  SupplierStatsOpening opening_;
  GridModel* data1_;
  ListQuery query_;
};

}  // namespace orva::stats
