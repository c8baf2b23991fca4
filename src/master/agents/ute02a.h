#pragma once

#include <cstdint>

#include "master/agents/AgentBoxes.h"
#include "platform/forms/Form.h"

class QLineEdit;
class QPushButton;

namespace orva {

class Context;

class ClickHighlight;

// The new-agent form "Inserimento Agente": proposes the next free code
// (the highest plus one) and adds one agent; then the agents form follows.
class ute02a : public Form, public master::AgentBoxes {
 public:
  explicit ute02a(Context& ctx);

  QLineEdit* codicew;    // the proposed code, shown only
  QLineEdit* desutw;     // "Agente"
  QPushButton* Command1; // "Provvigioni"
  QPushButton* Command4; // save
  QPushButton* Command6; // exit

  void salva();
  void provvigioni();
  void uscita();

  int32_t proposedCode() const { return proposed_; }

  void azzera();
  void chiaro() override;

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  ClickHighlight* highlight_;
  int32_t proposed_ = 0;
};

}  // namespace orva
