#pragma once

#include <QList>

#include "platform/forms/FormWidgets.h"
#include "platform/forms/TaxNumberBoxes.h"

class QString;
class QWidget;

namespace orva {
class Form;
}

namespace orva::master {

struct AgentRecord;

// The registry and bank boxes of every agents form (the sales agents' and
// the suppliers' agents' management and new-agent forms), under their
// established names. A form inherits them, so they are its own members.
struct AgentBoxes {
  QLineEdit* codfiw = nullptr;    // "Codice F."
  QLineEdit* pivaw = nullptr;     // "Partita IVA"
  QLineEdit* indirw = nullptr;    // "Indirizzo"
  QLineEdit* capw = nullptr;      // "C.A.P."
  QLineEdit* cittaw = nullptr;    // "Città"
  QLineEdit* Provw = nullptr;     // the province, captioned as the form says
  QPlainTextEdit* notew = nullptr;  // "Note :"
  QGroupBox* Frame1 = nullptr;    // "Banca:"
  QLineEdit* bancaw = nullptr;
  QLineEdit* abiw = nullptr;
  QLineEdit* cabw = nullptr;
  QLineEdit* ccw = nullptr;
  QLineEdit* cinw = nullptr;

  // Builds the boxes in `form`, the province box captioned `provinceLabel`;
  // the panel that holds them is returned for the form's layout.
  QWidget* buildAgentBoxes(Form& form, const QString& provinceLabel);
  // Empties every box.
  void clearAgentBoxes();
  // Shows the agent's fields.
  void showAgent(const AgentRecord& agent);
  // The boxes' texts into the agent's fields (name and code excepted).
  void readAgentBoxes(AgentRecord& agent) const;
  // The tax numbers and bank codes, for the check before a save.
  TaxNumberBoxes taxNumberBoxes() const { return {pivaw, codfiw, abiw, cabw}; }
  // Every box, for the rest colour.
  QList<QWidget*> agentBoxes() const;
  // The boxes a click paints in both kinds of agents form (the notes box is
  // the management form's own).
  QList<QWidget*> clickedAgentBoxes() const;
};

}  // namespace orva::master
