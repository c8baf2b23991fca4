/*
 * Creates the widgets of a stock run window and puts its buttons in one row; connecting the
 * signals and placing the bar, the closing text and the row are left to the caller.
 */
#include "stock/RunPanel.h"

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
  // The row has no parent yet: the caller must add it to the window's layout, which then owns it.
  p.buttons = new QHBoxLayout;
  p.buttons->addWidget(p.start);
  p.buttons->addWidget(p.stop);
  p.buttons->addStretch(1);
  p.buttons->addWidget(p.quit);
  return p;
}

}  // namespace orva::stock
