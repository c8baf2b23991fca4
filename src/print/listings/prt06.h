#pragma once

#include "platform/forms/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace orva {
class Context;
}

namespace orva::print {

// The customer listing ("Clienti"): by name, by code, or the customers of
// one agent (all, only the suspended, only the active), printed in two-line
// rows. It stays open after printing, showing its end notice.
class prt06 : public Form {
 public:
  explicit prt06(Context& ctx);

  QLabel* Label1;
  QRadioButton* Option1;  // "In ordine alfabetico"
  QRadioButton* Option2;  // "In ordine di codice"
  QRadioButton* Option3;  // "Per Agente"
  QComboBox* DBCombo1;    // the agents, by name
  QGroupBox* Frame2;      // "Stampa Sospesi"
  QRadioButton* Option4;  // "Solo Attivi"
  QRadioButton* Option5;  // "Solo Sospesi"
  QRadioButton* Option6;  // "Tutti"
  QLabel* Label4;         // the end notice
  QPushButton* Command2;  // print
  QPushButton* Command6;  // close

  // Selects and prints the customers; true when a job was sent.
  bool stampa();

 protected:
  void onLoad() override;

 private:
  void agentChosen(int index);

  Context& ctx_;
};

}  // namespace orva::print
