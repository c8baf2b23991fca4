#pragma once

#include "platform/forms/Form.h"
#include "stock/InventoryOpening.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::stock {

// "Inventari": registers the inventory its entry form opened it on into
// stock by the rule of that inventory's kind.
class inv04 : public Form {
 public:
  explicit inv04(Context& ctx);
  QLabel *Label1, *Label3;
  QProgressBar* ProgressBar1;
  QPushButton *Command3, *Command2, *stopw;
  // The inventory and its kind, handed by the entry before the load: the
  // kind's count rule, its entry form closed once the inventory is
  // registered, and the list shown then.
  void openOn(const InventoryOpening& opening) { opening_ = opening; }
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  InventoryOpening opening_;
};

}  // namespace orva::stock
