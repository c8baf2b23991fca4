#pragma once

#include <cstdint>

#include "master/agents/AgentCardForm.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

namespace master {
struct AgentRegistry;
}

// What tells the new-agent forms of two agents tables apart.
struct NewAgentSetup {
  const master::AgentRegistry& agents;
  QString provinceLabel;  // the caption of the province box
  QString listForm;       // the agents form shown after a save
  QString notSaved;       // the refusal of a save
};

// "Inserimento Agente": proposes the next free code of an agents table
// (the highest plus one, kept in `ageatt`) and adds one agent under it. A
// save without a name is refused and brings the agents form up in front,
// this one keeping what was typed; a save shows the agents form again.
class NewAgentForm : public AgentCardForm {
 public:
  QLineEdit* desutw;  // "Agente"

  // Checks the name and adds the agent under the proposed code.
  void salva();
  // Closes the form.
  void uscita();

  int32_t proposedCode() const { return proposed_; }

  // Empties the name and the boxes.
  void azzera() override;

 protected:
  NewAgentForm(Context& ctx, const QString& name, const NewAgentSetup& setup);
  // The name is in row 1 of head(); row 0 is free for a code shown above it.
  void onLoad() override;

 private:
  const NewAgentSetup setup_;
  int32_t proposed_ = 0;
};

}  // namespace orva
