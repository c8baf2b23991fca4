/*
 * Runs a batch on the user interface's thread behind a bar and a stop button. A Running object
 * opens the run and its destructor ends it; in between the work calls `progress_`, which lands in
 * `step` and answers false once stop was pressed.
 */
#include "platform/forms/RunningBar.h"

#include <QApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

#include "platform/PlatformMessages.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormButtons.h"

namespace orva {

namespace running_bar {

// Between two repaints of a run: often enough for the bar to move smoothly
// and the stop button to answer at once, seldom enough that a run of many
// small steps spends its time on its work.
constexpr qint64 kRepaintMs = 40;

QList<QWidget*> allowedDuringRun(QPushButton* stop) {
  if (!stop) return {};
  return {stop};
}

}  // namespace running_bar

RunningBar::RunningBar(QProgressBar* bar, QPushButton* stop, QLabel* caption)
    : bar_(bar),
      stopButton_(stop),
      caption_(caption),
      progress_([this](int done, int total, const QString& what) { return step(done, total, what); }) {
  // The connection has no receiver object, so the destructor has to cut it, or a later click would
  // write into a destroyed bar.
  if (stop) stopClicked_ = QObject::connect(stop, &QPushButton::clicked, [this] { stopped_ = true; });
}

RunningBar::~RunningBar() { QObject::disconnect(stopClicked_); }

RunningBar::Running::Running(RunningBar& owner)
    : owner_(owner), guard_(running_bar::allowedDuringRun(owner.stopButton_)) {
  QWidget* shown = owner.bar_ ? static_cast<QWidget*>(owner.bar_.data()) : owner.stopButton_.data();
  if (auto* form = shown ? dynamic_cast<Form*>(shown->window()) : nullptr) door_ = std::make_unique<WriteDoor>(*form);
  owner_.stopped_ = false;
  owner_.lastRepaint_ = -1;
  if (owner_.bar_) {
    owner_.bar_->setValue(owner_.bar_->minimum());
    owner_.bar_->show();
  }
  if (owner_.stopButton_) owner_.stopButton_->show();
}

// The members go after this body, in reverse order: the door closes first, while the guard still
// holds input back.
RunningBar::Running::~Running() {
  if (owner_.stopButton_) owner_.stopButton_->hide();
  if (owner_.bar_) owner_.bar_->hide();
}

bool RunningBar::step(int done, int total, const QString& what) {
  if (caption_ && !what.isEmpty() && (caption_->text() != what || !caption_->isVisible())) {
    caption_->setText(what);
    caption_->show();
  }
  if (bar_) {
    // Qt draws a range of 0 to 0 as a busy bar, hence at least 1: total 0 with done 3 shows 1 of
    // 1.
    bar_->setRange(0, std::max(total, 1));
    bar_->setValue(std::clamp(done, 0, std::max(total, 1)));
  }
  const qint64 now = QDateTime::currentMSecsSinceEpoch();
  // After a repaint at 1000 ms a step at 1030 is skipped and one at 1040 repaints; the first and
  // last steps do so regardless.
  if (lastRepaint_ < 0 || done >= total || now - lastRepaint_ >= running_bar::kRepaintMs) {
    lastRepaint_ = now;
    // A click on stop is delivered here, so the return below already sees it.
    QApplication::processEvents();
  }
  return !stopped_;
}

RunButtons makeRunButtons(Form& form, const RunButtonNames& names, const QString& startToolTip) {
  RunButtons b;
  b.start = pictureButton(form, names.start, QStyle::SP_DialogApplyButton, startToolTip);
  b.stop = commandButton(form, names.stop, kCaptionStopRun);
  b.quit = pictureButton(form, names.quit, QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  b.row = buttonRow({b.start, b.stop}, b.quit);
  return b;
}

}  // namespace orva
