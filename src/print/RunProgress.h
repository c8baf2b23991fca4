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
// how far it is ("3 / 10"), a bar of the documents done of the documents to
// do, and a stop button that ends the run between two documents.
class RunProgress : public QDialog {
 public:
  explicit RunProgress(QWidget* parent);

  QLabel* Label1;              // "3 / 10"
  QProgressBar* ProgressBar1;  // documents done of documents to do
  QPushButton* Command4;       // "Interrompi"
};

// Runs `run` on the archive in a RunProgress over `parent`, through the form
// layer's RunningBar (only its stop button answers while it prints): its
// outcome, once the window is gone and input let go.
DocumentRunOutcome runInWindow(Context& ctx, QWidget* parent, DocumentRun run);

// runInWindow, then the last document printed kept and the run reported as
// runAndReport does; a stop is reported with the documents printed. True
// when the run went to its end.
bool runWithProgress(Context& ctx, QWidget* parent, DocumentRun run, DocumentRunOutcome* outcome = nullptr);

}  // namespace orva::print
