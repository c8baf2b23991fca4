#pragma once

#include <QList>
#include <array>

#include "exchange/agenda/AgendaMonth.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QGridLayout;

namespace orva {
class Context;
}

namespace orva::exchange {

// A month of the company's unpaid due dates as a calendar: the days under
// their weekdays, the days with an unpaid due date in red. A red day
// chosen closes the agenda and leaves that day as the date range of the
// working state (`datini` = `datfin`); the next agenda opens on its month.
// `calend` shows the suppliers' due dates, `calendc` the customers'.
class DueDateAgendaForm : public Form {
 public:
  DueDateAgendaForm(Context& ctx, const QString& name, DueDateParty party);

  QComboBox* DBCombo1;                  // the months (`mesi`)
  QComboBox* DBCombo2;                  // the years (`anni`)
  std::array<QLabel*, 7> weekdays{};   // Label1 .. Label7
  std::array<QLineEdit*, kAgendaCells + 1> cells{};  // g01 .. g37 at 1..37
  QList<QLineEdit*> spare;              // Text3 .. Text7: the places after g37, never filled

  // Fills the grid with month `m` of year `y` and marks its unpaid due days.
  void contro(int m, int y);
  // Acts on the day cell `ncel`: a marked day is chosen and the agenda closes.
  void vado();
  // Every day cell back to the window colour.
  void chiaro() override;

  int mesecal() const { return shown_.month; }
  int annocal() const { return shown_.year; }
  const AgendaMonth& shown() const { return shown_; }
  int ncel = 0;  // the day cell last clicked, 1..37

 protected:
  void onLoad() override;

 private:
  QGridLayout* buildMonthGrid();
  void cellClicked(int k);

  Context& ctx_;
  DueDateParty party_;
  AgendaMonth shown_;
};

// "Agenda Scadenza Fornitori".
class calend : public DueDateAgendaForm {
 public:
  explicit calend(Context& ctx);
};

// "Agenda Scadenza Clienti".
class calendc : public DueDateAgendaForm {
 public:
  explicit calendc(Context& ctx);
};

}  // namespace orva::exchange
