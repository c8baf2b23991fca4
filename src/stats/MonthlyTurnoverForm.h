#pragma once

#include <array>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {
class Context;
}

namespace orva::stats {

// "Statistiche Fatturato" by month (`sta05`): a year or two dates, then
// " Elabora" fills the cost, turnover, profit, margin and variation of each
// month and the totals. It reads only; a bad date changes nothing.
class sta05 : public Form {
 public:
  explicit sta05(Context& ctx);

  QComboBox* DBCombo1;
  QLineEdit *data1w, *data2w;
  QPushButton *Command2, *Command6, *stopw;
  QProgressBar* ProgressBar1;
  // Index 0 is January: cs01 ... cs12, im.., ul.., ri.., va...
  std::array<QLineEdit*, 12> cs{}, im{}, ul{}, ri{}, va{};
  QLineEdit *totco, *totim, *totut, *rit;

  void chooseYear(int row);
  void elabora();
  void azzera() {}

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  void arrangeBoxes(QLabel* title);
};

void registerMonthlyTurnoverForm(Context& ctx);

}  // namespace orva::stats
