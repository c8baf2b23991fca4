#pragma once

#include "master/blocks/RecordMenu.h"

namespace orva {

// The suppliers menu "Fornitori": which suppliers the supplier grid lists
// (all, active, suspended: handed over in `tiposel`), the grid itself, and
// the card for a new supplier.
class for02 : public master::RecordMenu {
 public:
  explicit for02(Context& ctx);

  QLabel* Label2;
  QGroupBox* Frame1;
  QPushButton* Command3;  // "Nuovo"
  QPushButton* Command2;  // exit

 protected:
  void onLoad() override;
};

}  // namespace orva
