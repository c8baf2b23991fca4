#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/RunStepReport.h"
#include "platform/forms/InputGuard.h"
#include "platform/forms/WriteDoor.h"

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {

class Form;

// The one way a form runs a batch on the user interface's thread: its bar,
// its stop button and its input guard in one object.
//
//   const Outcome done = RunningBar(ProgressBar1, stopw, Label3).run(
//       [&](const RunStepReport& progress) { return runSomething(*data, request, progress); });
//   // ... then the form says the run's report.
//
// While `run` works the bar is shown from 0, the stop button (when the run
// has one) is shown and is the only input let through, and the screen
// repaints between steps; the caption label, when given, shows each new
// "what" of the run. Then the bar and the stop button are hidden and input
// is let go, and only then does `run` return what the work returned: the
// report a form shows after it answers the user. A message box the work
// itself opens while it runs answers too (see InputGuard).
class RunningBar {
 public:
  // `stop` may be null for a run that cannot be stopped: then every input is
  // held back while it works.
  RunningBar(QProgressBar* bar, QPushButton* stop, QLabel* caption = nullptr);
  ~RunningBar();
  RunningBar(const RunningBar&) = delete;
  RunningBar& operator=(const RunningBar&) = delete;

  // Runs `work(progress)` as described above; what it returns, after input
  // was let go.
  template <class Work>
  std::invoke_result_t<Work&, const RunStepReport&> run(Work&& work) {
    const Running running(*this);
    return work(progress_);
  }

  // Whether the stop button was pressed during the last run.
  bool stopped() const { return stopped_; }

 private:
  // Shows the bar and holds input back for as long as it lives.
  class Running {
   public:
    explicit Running(RunningBar& owner);
    ~Running();
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    RunningBar& owner_;
    InputGuard guard_;
    // The run writes through the door of the window it runs in.
    std::unique_ptr<WriteDoor> door_;
  };

  bool step(int done, int total, const QString& what);

  QPointer<QProgressBar> bar_;
  QPointer<QPushButton> stopButton_;
  QPointer<QLabel> caption_;
  QMetaObject::Connection stopClicked_;
  bool stopped_ = false;
  qint64 lastRepaint_ = -1;
  const RunStepReport progress_;
};

// The buttons of a window that runs one batch, under the names its form
// gives them: the picture button that starts the run (its tool tip
// `startToolTip`), the stop button "Interrompi" a RunningBar shows while
// the run works, and the exit "Uscita programma"; `row` lays them out, the
// exit apart on the right.
struct RunButtonNames {
  const char* start;
  const char* stop;
  const char* quit;
};
struct RunButtons {
  QPushButton* start = nullptr;
  QPushButton* stop = nullptr;
  QPushButton* quit = nullptr;
  QHBoxLayout* row = nullptr;
};
RunButtons makeRunButtons(Form& form, const RunButtonNames& names, const QString& startToolTip);

}  // namespace orva
