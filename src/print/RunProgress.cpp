/*
 * Opens a small window for a print run and works the run inside it. runWithProgress calls
 * runInWindow, where a RunningBar drives the window's three widgets and hands over the reporter
 * that runOnArchive calls as it prints; the outcome then goes to reportRun.
 */
#include "print/RunProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/SharedMessages.h"
#include "platform/forms/RunningBar.h"
#include "print/DocumentRun.h"
#include "print/PrintMessages.h"
#include "print/PrintRunHelpers.h"

namespace orva::print {

RunProgress::RunProgress(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RunProgress"));
  setWindowTitle(kTitleRunProgress);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  // A Qt bar whose range is 0 to 0 shows a busy animation; 0 to 1 gives an empty bar until the
  // first report.
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  Command4 = new QPushButton(kCaptionStopRun, this);
  Command4->setObjectName(QStringLiteral("Command4"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Command4);
}

DocumentRunOutcome runInWindow(Context& ctx, QWidget* parent, DocumentRun run) {
  RunProgress window(parent);
  window.setModal(false);
  window.show();
  return RunningBar(window.ProgressBar1, window.Command4, window.Label1).run([&](const RunStepReport& progress) {
    // `run` is this function's own copy, so setting the reporter leaves the caller's run as it
    // was.
    run.progress = progress;
    return runOnArchive(ctx, run);
  });
}

bool runWithProgress(Context& ctx, QWidget* parent, DocumentRun run, DocumentRunOutcome* outcome) {
  const DocumentRunOutcome done = runInWindow(ctx, parent, std::move(run));
  if (outcome) *outcome = done;
  return reportRun(ctx, done);
}

}  // namespace orva::print
