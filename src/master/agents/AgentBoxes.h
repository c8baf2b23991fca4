#pragma once

#include <QList>

class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace orva {
class Form;
}

namespace orva::master {

struct AgentRecord;

// The registry and bank boxes the agents form and the new-agent form share,
// under their established names.
struct AgentBoxes {
  QLineEdit* codfiw = nullptr;    // "Codice F."
  QLineEdit* pivaw = nullptr;     // "Partita IVA"
  QLineEdit* indirw = nullptr;    // "Indirizzo"
  QLineEdit* capw = nullptr;      // "C.A.P."
  QLineEdit* cittaw = nullptr;    // "Città"
  QLineEdit* Provw = nullptr;     // "Provincia"
  QPlainTextEdit* notew = nullptr;  // "Note :"
  QGroupBox* Frame1 = nullptr;    // "Banca:"
  QLineEdit* bancaw = nullptr;
  QLineEdit* abiw = nullptr;
  QLineEdit* cabw = nullptr;
  QLineEdit* ccw = nullptr;
  QLineEdit* cinw = nullptr;

  // Builds the boxes in `form`; the panel that holds them is returned for
  // the form's layout.
  QWidget* buildAgentBoxes(Form& form);
  // Clears every box (`azzera`).
  void azzera();
  // Shows the agent's fields.
  void showAgent(const AgentRecord& agent);
  // The boxes' texts into the agent's fields (name and code excepted).
  void readAgentBoxes(AgentRecord& agent) const;
  QList<QWidget*> agentBoxes() const;
};

}  // namespace orva::master
