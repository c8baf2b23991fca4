#include "stock/RunPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "platform/forms/Form.h"
#include "platform/forms/FormButtons.h"

namespace orva::stock {

RunPanel makeRunPanel(Form& form, const QString& startCaption, const QString& doneText) {
  RunPanel p;
  p.bar = form.make<QProgressBar>(QStringLiteral("ProgressBar1"));
  p.done = form.make<QLabel>(QStringLiteral("Label3"));
  p.done->setText(doneText);
  p.start = pictureButton(form, "Command3", QStyle::SP_DialogApplyButton, startCaption);
  p.quit = pictureButton(form, "Command2", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  p.stop = form.make<QPushButton>(QStringLiteral("stopw"));
  p.stop->setText(QStringLiteral("Interrompi"));
  p.buttons = new QHBoxLayout;
  p.buttons->addWidget(p.start);
  p.buttons->addWidget(p.stop);
  p.buttons->addStretch(1);
  p.buttons->addWidget(p.quit);
  return p;
}

RunningBar::RunningBar(QProgressBar* bar, QPushButton* stop, bool& stopped)
    : bar_(bar), stop_(stop), stopped_(stopped), guard_({stop}) {
  stopped = false;
  bar_->setValue(0);
  bar_->show();
  stop_->show();
}

RunningBar::~RunningBar() {
  stop_->hide();
  bar_->hide();
}

InventoryProgress RunningBar::progress() const {
  return [bar = bar_, &stopped = stopped_](int done, int total, const QString&) {
    bar->setRange(0, std::max(total, 1));
    bar->setValue(done);
    QApplication::processEvents();
    return !stopped;
  };
}

}  // namespace orva::stock
