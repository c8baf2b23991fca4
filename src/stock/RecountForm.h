#pragma once

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace orva {
class Context;
}

namespace orva::stock {

// The recount of moved quantities `sta06`: the year of the first date, the
// sales period, one item or all, and the sales choice; a progress bar with a
// stop button.
class sta06 : public Form {
 public:
  explicit sta06(Context& ctx);

  QLineEdit *data1w, *data2w, *codar1w, *desartw, *nrecw;
  QRadioButton *re, *ve, *ac, *in, *tu;
  QLabel* Label6;
  QProgressBar* ProgressBar1;
  QPushButton *Command2, *Command6, *stopw;

  void elabora();

 protected:
  void onLoad() override;
  bool f3Pressed(QWidget* field) override;

 private:
  Context& ctx_;
};

}  // namespace orva::stock
