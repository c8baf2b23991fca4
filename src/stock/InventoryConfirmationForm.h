#pragma once

#include "platform/forms/Form.h"
#include "stock/InventoryKinds.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::stock {

// "Inventari": registers the inventory in `nrdoc` into stock by the rule
// of the kind its entry form told it.
class inv04 : public Form {
 public:
  explicit inv04(Context& ctx);
  QLabel *Label1, *Label3;
  QProgressBar* ProgressBar1;
  QPushButton *Command3, *Command2, *stopw;
  // The kind of the entry form that opened the confirmation: its count rule,
  // and the form closed once the inventory is registered.
  void confirmKind(const InventoryKindRules& kind) { kind_ = &kind; }
  void conferma();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  const InventoryKindRules* kind_ = &kSingleItemsInventory;
};

}  // namespace orva::stock
