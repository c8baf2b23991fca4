#include "print/RunProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/SharedMessages.h"
#include "platform/forms/InputGuard.h"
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
  ProgressBar1->setRange(0, 1);
  ProgressBar1->setValue(0);
  Command4 = new QPushButton(kCaptionStopRun, this);
  Command4->setObjectName(QStringLiteral("Command4"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(ProgressBar1);
  layout->addWidget(Command4);
  connect(Command4, &QPushButton::clicked, this, [this] { requestStop(); });
}

bool RunProgress::step(int done, int toDo) {
  ProgressBar1->setRange(0, qMax(toDo, 1));
  ProgressBar1->setValue(qMin(done, qMax(toDo, 1)));
  Label1->setText(QString::number(done) + QStringLiteral(" / ") + QString::number(toDo));
  QApplication::processEvents();
  return !stopRequested_;
}

bool runWithProgress(Context& ctx, QWidget* parent, DocumentRun run, DocumentRunOutcome* outcome) {
  RunProgress progress(parent);
  progress.setModal(false);
  progress.show();
  // While the run repaints between documents, only its stop button answers.
  const InputGuard guard({progress.Command4});
  const std::function<bool(int, int)> also = run.progress;
  run.progress = [&progress, also](int done, int toDo) {
    const bool goOn = progress.step(done, toDo);
    return also ? also(done, toDo) && goOn : goOn;
  };
  return runAndReport(ctx, run, outcome);
}

}  // namespace orva::print
