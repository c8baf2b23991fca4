#include "platform/forms/RunningBar.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace orva {

RunningBar::RunningBar(QProgressBar* bar, QPushButton* stop, bool& stopped, QLabel* caption)
    : bar_(bar), stop_(stop), caption_(caption), stopped_(stopped), guard_({stop}) {
  stopped = false;
  bar_->setValue(0);
  bar_->show();
  stop_->show();
}

RunningBar::~RunningBar() {
  stop_->hide();
  bar_->hide();
}

RunStepReport RunningBar::progress() const {
  return [bar = bar_, caption = caption_, &stopped = stopped_](int done, int total, const QString& what) {
    if (caption && !what.isEmpty() && (caption->text() != what || !caption->isVisible())) {
      caption->setText(what);
      caption->show();
    }
    bar->setRange(0, std::max(total, 1));
    bar->setValue(done);
    QApplication::processEvents();
    return !stopped;
  };
}

}  // namespace orva
