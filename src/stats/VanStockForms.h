#pragma once

#include <cstdint>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "stats/AgentStatsForms.h"

namespace orva {
class Context;
class GridModel;
}  // namespace orva

namespace orva::stats {

// "Gestione Magazzini": the choice of a van stock run (one carrier or all,
// year, period, item range, kind of control) and the run itself, which
// then opens its result and closes this form. The carrier chosen stays
// here until a run hands it on: opening the form leaves the carrier that
// other forms work on as it was.
class sta13 : public Form {
 public:
  explicit sta13(Context& ctx);

  QRadioButton *optage, *optgen;
  QComboBox *DBCombo1, *DBCombo2;
  QLineEdit *data1w, *data2w, *codar1w, *desar1w, *codar2w, *desar2w;
  QRadioButton *Option1, *Option2;
  QPushButton *Command2, *Command6, *stopw;
  QLabel *Label3, *labeltitolo;
  QProgressBar* ProgressBar1;

  int32_t carrier() const { return carrier_; }
  void elabora();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool f3Pressed(QWidget* field) override;

 private:
  void chooseCarrier(int row);
  void arrangeBoxes();
  void connectKeys();
  void chooseYear(int row);
  Context& ctx_;
  int32_t carrier_;
  QString carrierName_;
};

// "Statistiche Trasportatori": the van stock of the last run per item with
// its five totals, and its print.
class sta14 : public Form, public AgentStatsResult {
 public:
  explicit sta14(Context& ctx);

  QLabel *Label4, *Label5;
  QTableView* flex1;
  QLineEdit *utilew, *tcosw, *totaw, *tmarw, *tvalw;
  QPushButton *Command2, *Command3;

  GridModel& rows() { return *dbappoggio_; }
  void tabella();
  void vedo();
  void stampa();
  void stampaart();
  // The run's carrier and its name, and its period; a van run names no
  // kind of document.
  void openOn(const AgentStatsOpening& opening) override { opening_ = opening; }

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  GridModel* dbappoggio_;
  AgentStatsOpening opening_;
};

}  // namespace orva::stats
