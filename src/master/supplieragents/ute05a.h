#pragma once

#include "master/supplieragents/SupplierAgentBoxes.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;

namespace orva {

class ClickHighlight;
class Context;

// "Inserimento Agente": adds one supplier agent under the next free code
// (kept in `ageatt`, never shown). The supplier-agents form comes back
// after a save.
class ute05a : public Form {
 public:
  explicit ute05a(Context& ctx);

  QLineEdit* desutw;  // the agent's name
  SupplierAgentBoxes boxes;
  QPushButton* Command4;  // save
  QPushButton* Command6;  // exit

  void salva();
  void chiaro() override;

  static const QString kMsgNoName;
  static const QString kMsgNotSaved;

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  ClickHighlight* highlight_;
};

}  // namespace orva
