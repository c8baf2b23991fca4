#pragma once

#include <QString>
#include <functional>

#include "platform/forms/InputGuard.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {

// What a batch run reports as it goes: how far it is of how much, and what
// it is doing; false stops it.
using RunStepReport = std::function<bool(int done, int total, const QString& what)>;

// While it lives, a form's batch run is under way: the bar shown from 0,
// the stop button shown and the only input let through, `stopped` cleared
// (the form's stop button sets it); then the bar and the button hidden
// again. With a caption label, each new "what" of the run is shown in it.
class RunningBar {
 public:
  RunningBar(QProgressBar* bar, QPushButton* stop, bool& stopped, QLabel* caption = nullptr);
  ~RunningBar();
  RunningBar(const RunningBar&) = delete;
  RunningBar& operator=(const RunningBar&) = delete;
  // What the run reports its progress to: the bar moved, the caption
  // changed and the screen repainted; false once the stop button was pressed.
  RunStepReport progress() const;

 private:
  QProgressBar* bar_;
  QPushButton* stop_;
  QLabel* caption_;
  const bool& stopped_;
  InputGuard guard_;
};

}  // namespace orva
