#pragma once

#include <QChar>
#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/OpenedOn.h"
#include "platform/types/FixedText.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// "Statistiche Agente": the choice of an agent statistics run (one agent or
// all, year, period, documents, detail, cost of the margin) and the run,
// which then opens the detail of the agent or the general totals and
// closes this form.
class sta07 : public Form {
 public:
  explicit sta07(Context& ctx);

  QRadioButton *optage, *optgen;
  QComboBox *DBCombo1, *DBCombo2;
  QLineEdit *data1w, *data2w;
  QCheckBox *Checkfat, *Checkbol;
  QRadioButton *Option1, *Option2, *Option3, *Option4;
  QPushButton *Command2, *Command6, *stopw;
  QLabel *Label3, *labeltitolo;
  QProgressBar* ProgressBar1;

  void elabora();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;

 private:
  void chooseAgent(int row);
  void arrangeBoxes();
  void connectKeys();
  void chooseYear(int row);
  Context& ctx_;
  // The agent chosen in the form (every agent at its load and with
  // "Generale"), and its name: what the run takes.
  int32_t agent_ = 0;
  QString agentName_;
};

// What the results of a statistics run are opened on: the agent (or
// carrier) and its name as the selection chose them, the kind of rows the
// run wrote (F, B, G, D or T; a blank names none) and its period as day
// numbers (0 = open bound).
struct AgentStatsOpening {
  int32_t agent = 0;
  FixedText<35> agentName;
  QChar kind = u' ';
  int32_t from = 0;
  int32_t to = 0;
  bool operator==(const AgentStatsOpening&) const = default;
};

// A form that shows a run's results: its selection opens whichever the run
// calls for on the same opening.
using AgentStatsResult = OpenedOn<AgentStatsOpening>;

// "Statistiche agente - Dettaglio": one agent's rows of the last run, by
// customer or by item, with the totals and the two prints.
class sta08b : public Form, public AgentStatsResult {
 public:
  explicit sta08b(Context& ctx);

  QLabel *Label4, *Label5;
  QTableView* flex1;
  QLineEdit *tcosw, *utilew, *totaw, *tmarw;
  QPushButton *Command2, *Command3;

  GridModel& rows() { return *dbappoggio_; }
  void fatturevedi();
  void bollevedi();
  void artfatved();
  void artbolved();
  void vedo();
  void stampa();
  void stampaart();
  void openOn(const AgentStatsOpening& opening) override { opening_ = opening; }

 protected:
  void onLoad() override;

 private:
  void view(bool byItem, bool profit, const char* nothing);
  void print(bool byItem);
  Context& ctx_;
  GridModel* dbappoggio_;
  AgentStatsOpening opening_;
};

// The general totals: every agent's row of the last run for all agents
// (or of the van run for all carriers) with the four totals and the print.
class sta09 : public Form, public AgentStatsResult {
 public:
  explicit sta09(Context& ctx);

  QLabel* Label5;
  QTableView* flex1;
  QLineEdit *tcosw, *utilew, *totaw, *tmarw;
  QPushButton *Command2, *Command3;

  GridModel& rows() { return *dbappoggio_; }
  void generali();
  void vedo();
  void stampa();
  void openOn(const AgentStatsOpening& opening) override { opening_ = opening; }

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  GridModel* dbappoggio_;
  AgentStatsOpening opening_;
};

}  // namespace orva::stats
