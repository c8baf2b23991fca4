#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::stock {

// "Gruppi Merceologici": adds the stocked items of the group chosen here to
// the whole inventory open in `inv02a`.
class gru01 : public Form {
 public:
  explicit gru01(Context& ctx);
  QComboBox* DBCombo2;
  QPushButton *Command4, *Command6, *stopw;
  QProgressBar* progressw;
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva::stock
