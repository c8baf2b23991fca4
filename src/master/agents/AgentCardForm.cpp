/*
 * Lays out the common frame of an agents form and leaves gaps for the derived form to fill: an
 * empty head row and the space before the button stretch. The derived constructor adds its name
 * box and then calls watchClicks, which must come before any chiaro or highlight, since both use
 * highlight_ unchecked.
 */
#include "master/agents/AgentCardForm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Context.h"
#include "master/codes/ClickHighlight.h"
#include "platform/forms/FormButtons.h"
#include "platform/forms/TabOrder.h"

namespace orva {

AgentCardForm::AgentCardForm(Context& ctx, const QString& name, const QString& caption, const QString& provinceLabel,
                             const QString& saveTip)
    : Form(ctx, name), ctx_(ctx) {
  setWindowTitle(caption);
  QWidget* boxes = buildAgentBoxes(*this, provinceLabel);
  Command4 = pictureButton(*this, "Command4", QStyle::SP_DialogSaveButton, saveTip);
  Command6 = pictureButton(*this, "Command6", QStyle::SP_DialogCloseButton, QStringLiteral("Uscita programma"));
  head_ = new QGridLayout;
  buttons_ = new QHBoxLayout;
  // The stretch starts at index 0, so buttons inserted at 0, 1 and 2 by AgentListForm land left of
  // it while save and exit stay at the right.
  buttons_->addStretch(1);
  buttons_->addWidget(Command4);
  buttons_->addWidget(Command6);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head_);
  layout->addWidget(boxes);
  layout->addLayout(buttons_);
  resize(640, 440);
  // The agent's boxes and the name the card adds above them are what its
  // save writes.
  writesItsBoxes();
}

void AgentCardForm::watchClicks(QWidget* nameBox, const QList<QWidget*>& clicked) {
  QList<QWidget*> restored = agentBoxes();
  restored.prepend(nameBox);
  highlight_ = new ClickHighlight(this, restored);
  for (QWidget* box : clicked) highlight_->watch(box);
}

// By load time the derived constructors have added their widgets, so those take part in the tab
// order too.
void AgentCardForm::onLoad() { tabInLayoutOrder(*this); }

void AgentCardForm::azzera() { clearAgentBoxes(); }

void AgentCardForm::chiaro() { highlight_->chiaro(); }

void AgentCardForm::highlight(QWidget* box) { highlight_->highlight(box); }

}  // namespace orva
