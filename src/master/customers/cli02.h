#pragma once

#include "master/blocks/RecordMenu.h"

namespace orva {

// The customers menu: which customers the customer list shows (all, active,
// suspended), the list itself, and the card for a new customer.
class cli02 : public master::RecordMenu {
 public:
  explicit cli02(Context& ctx);

  QLabel* Label2;
  QLabel* Picture1;
  QGroupBox* Frame4;
  QPushButton* Command2;  // "Nuovo"
  QPushButton* Command3;  // "Uscita"

 protected:
  void onLoad() override;
};

}  // namespace orva
