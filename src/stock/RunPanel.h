#pragma once

#include <QString>

#include "platform/forms/InputGuard.h"
#include "stock/Inventory.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Form;
}

namespace orva::stock {

// What a stock run's window shows besides its own choices: the progress
// bar and the closing text (`ProgressBar1`, `Label3`), then a row with the
// button that starts the run (`Command3`), "Interrompi" (`stopw`) and the
// exit (`Command2`).
struct RunPanel {
  QProgressBar* bar = nullptr;
  QLabel* done = nullptr;
  QPushButton* start = nullptr;
  QPushButton* stop = nullptr;
  QPushButton* quit = nullptr;
  QHBoxLayout* buttons = nullptr;
};

RunPanel makeRunPanel(Form& form, const QString& startCaption, const QString& doneText);

// While it lives, a run is under way: the bar shown from 0, the stop button
// shown and the only input let through, `stopped` cleared (the button sets
// it); then the bar and the button hidden again.
class RunningBar {
 public:
  RunningBar(QProgressBar* bar, QPushButton* stop, bool& stopped);
  ~RunningBar();
  RunningBar(const RunningBar&) = delete;
  RunningBar& operator=(const RunningBar&) = delete;
  // What the run reports its progress to: the bar moved and the screen
  // repainted; false once the stop button was pressed.
  InventoryProgress progress() const;

 private:
  QProgressBar* bar_;
  QPushButton* stop_;
  const bool& stopped_;
  InputGuard guard_;
};

}  // namespace orva::stock
