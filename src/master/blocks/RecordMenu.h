#pragma once

#include <QString>
#include <functional>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
struct WorkingState;

namespace master {

// The choice of the customers and suppliers menus: which of them the list
// opened next shows, handed over in `tiposel`: "Attivi" ("A"), "Sospesi"
// ("S") or "Tutti" (blank).
struct StateOptions {
  QRadioButton* Option1 = nullptr;  // "Attivi"
  QRadioButton* Option2 = nullptr;  // "Sospesi"
  QRadioButton* Option3 = nullptr;  // "Tutti"
};

// How a menu shows the options: "Tutti" over the other two, or "Tutti"
// after them in one row.
enum class StateLayout { AllFirstInColumn, AllLastInRow };

// The menus of the customers and of the suppliers: the state choice, the
// list of the records of the state chosen ("Elenco", Command1) and the card
// of a new record. Each menu lays itself out.
class RecordMenu : public Form, public StateOptions {
 public:
  // "Elenco": the list, in the menu's place.
  void elenco();
  // "Nuovo": the card, on a new record.
  void nuovo();

  QPushButton* Command1 = nullptr;  // "Elenco"

 protected:
  // What a menu opens, and what a new record clears in the working state
  // before its card opens.
  struct Targets {
    QString list;
    QString card;
    std::function<void(WorkingState&)> newRecord;
  };
  RecordMenu(Context& ctx, const QString& name, Targets targets);

  // The frame "Selezione" named `frameName`, holding the options; a click
  // on one sets `tiposel`.
  QGroupBox* makeStateChoice(const char* frameName, StateLayout layout);

  // Opening: "Tutti" is chosen, and "Elenco" works when the list is built.
  void onLoad() override;

  Context& ctx_;

 private:
  Targets targets_;
};

}  // namespace master
}  // namespace orva
