#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::print {

struct DocumentRun;
struct DocumentRunOutcome;

// The window a print run over a range or selection shows while it prints:
// a bar of the documents done of the documents to do, and a stop button
// that ends the run between two documents. While it follows a run, only
// its stop button takes the user's input.
class RunProgress : public QDialog {
 public:
  explicit RunProgress(QWidget* parent);

  QLabel* Label1;              // "3 / 10"
  QProgressBar* ProgressBar1;  // documents done of documents to do
  QPushButton* Command4;       // "Interrompi"

  // One step of the run: shows `done` of `toDo` and lets the screen
  // repaint; false once the stop button was pressed.
  bool step(int done, int toDo);
  // What the stop button does.
  void requestStop() { stopRequested_ = true; }
  bool stopRequested() const { return stopRequested_; }

 private:
  bool stopRequested_ = false;
};

// Runs `run` as runAndReport does, with a RunProgress over `parent` showing
// it and holding other input back until it ends; a stop is reported with
// the documents printed. True when the run went to its end.
bool runWithProgress(Context& ctx, QWidget* parent, DocumentRun run, DocumentRunOutcome* outcome = nullptr);

}  // namespace orva::print
