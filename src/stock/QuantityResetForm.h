#pragma once

#include "platform/forms/Form.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::stock {

// The reset of stock quantities `art19`: the inventory counters, the
// movement counters or both, with a progress bar and a stop button.
class art19 : public Form {
 public:
  explicit art19(Context& ctx);

  QCheckBox *Check1, *Check2;
  QPushButton *Command3, *Command2, *stopw;
  QProgressBar* ProgressBar1;
  QLabel* Label3;

  void azzera();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva::stock
