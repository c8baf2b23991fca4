#pragma once

#include <cstdint>

#include "master/agents/AgentBoxes.h"
#include "platform/forms/Form.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace orva {

class Context;

class ClickHighlight;

// The agents form "Gestione Agenti": an agent chosen from the list is
// shown, changed, deleted or sent to its commissions. Saving and leaving
// reload the main menu, so the working state follows the stored settings.
class ute02 : public Form, public master::AgentBoxes {
 public:
  explicit ute02(Context& ctx);

  QComboBox* DBCombo1;   // the agents by name; its text is the name saved
  QLineEdit* codicew;    // the chosen code, shown only
  QPushButton* Command1; // "Inserimento"
  QPushButton* Command2; // "Provvigioni"
  QPushButton* Command3; // "Cancella"
  QPushButton* Command4; // save
  QPushButton* Command6; // exit

  // A choice in the list (-1: none selected): the agent's fields are shown
  // and `ageatt`/`dageatt` take it.
  void choose(int row);
  void salva();
  void cancella();
  void provvigioni();
  void inserimento();
  void uscita();
  // Lists the agents again; the text typed in the list box stays.
  void fillList();

  // The agent shown, 0 when none: save and delete act on it only.
  int32_t chosenAgent() const { return chosen_; }

  void azzera();
  void chiaro() override;

 protected:
  void onLoad() override;

 private:
  void clearAll();
  Context& ctx_;
  ClickHighlight* highlight_;
  int32_t chosen_ = 0;
};

}  // namespace orva
