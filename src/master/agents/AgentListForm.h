#pragma once

#include <cstdint>

#include "master/agents/AgentCardForm.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"

namespace orva {

namespace master {
struct AgentRegistry;
}

// What tells the management forms of two agents tables apart.
struct AgentListSetup {
  const master::AgentRegistry& agents;
  QString caption;
  QString listLabel;      // the caption of the list box
  QString provinceLabel;  // the caption of the province box
  QString newAgentForm;   // what "Inserimento" opens
  QString notSaved;       // the refusal of a save
  QString saved;          // told after a save; empty: nothing is told
};

// The management form of an agents table: an agent chosen from the list
// box is shown, saved (then the form closes and the main menu reloads, so
// the working state follows the stored settings), deleted or sent to its
// commissions. The chosen agent is `ageatt`/`dageatt`. Deleting and the
// commissions follow each table's own rules, so they are the forms' own.
class AgentListForm : public AgentCardForm, public ChangeListener {
 public:
  // An agent of its table added or changed elsewhere: listed afresh.
  void recordChanged(const RecordChange& change) override;
  QComboBox* DBCombo1;    // the agents by name; its text is the name saved
  QPushButton* Command1;  // "Inserimento"
  QPushButton* Command2;  // "Provvigioni"
  QPushButton* Command3;  // "Cancella"

  // The handlers, public so tests drive the same paths as the controls.
  // A choice in the list (-1: none selected): the agent's fields are shown
  // and `ageatt`/`dageatt` take it.
  virtual void choose(int row);
  // Writes the boxes into the chosen agent (nothing before a choice).
  void salva();
  // Deletes the chosen agent after asking.
  virtual void cancella() = 0;
  // Opens the commissions of the agent.
  virtual void provvigioni() = 0;
  // Opens the form of a new agent.
  void inserimento();
  // Closes the form and reloads the main menu.
  void uscita();
  // Lists the agents again; the text typed in the list box stays.
  void fillList();

  // The agent shown, 0 when none: save, delete and the commissions act on
  // it only; and its name, as the list shows it.
  int32_t chosenAgent() const { return chosen_; }
  const QString& chosenName() const { return chosenName_; }
  // What was edited for the record chosen; with none chosen the list box's
  // text is only a search, and the save writes nothing.
  bool holdsUnsavedEdit() const override { return chosen_ != 0 && Form::holdsUnsavedEdit(); }

 protected:
  AgentListForm(Context& ctx, const QString& name, const AgentListSetup& setup);
  void onLoad() override;
  // Empties the list box's text and the boxes: no agent is chosen.
  void clearChoice();

 private:
  const AgentListSetup setup_;
  int32_t chosen_ = 0;
  QString chosenName_;  // the name the agent was picked by in the list box
};

}  // namespace orva
