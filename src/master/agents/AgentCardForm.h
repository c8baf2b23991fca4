#pragma once

#include <QList>

#include "master/agents/AgentBoxes.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QGridLayout;
class QHBoxLayout;

namespace orva {

class ClickHighlight;
class Context;

// The frame of every agents form: a head row for the agent's name (and
// code), the registry and bank boxes, and a button row that ends in save
// and exit. A click on one of the watched boxes gives every box back the
// rest colour and paints the one clicked; moving with Tab changes no colour.
class AgentCardForm : public Form, public master::AgentBoxes {
 public:
  QPushButton* Command4;  // save
  QPushButton* Command6;  // exit

  // Empties the boxes.
  virtual void azzera();
  void chiaro() override;

 protected:
  AgentCardForm(Context& ctx, const QString& name, const QString& caption, const QString& provinceLabel,
                const QString& saveTip);
  // Called once the form's name box is built: `nameBox` takes the rest
  // colour with the others; a click paints the boxes `clicked` (the name
  // box among them when listed).
  void watchClicks(QWidget* nameBox, const QList<QWidget*>& clicked);
  // Tab goes through the form as it is laid out.
  void onLoad() override;
  // chiaro, then `box` painted: what a click does.
  void highlight(QWidget* box);

  QGridLayout* head() const { return head_; }
  // The button row, free in front of the stretch for the form's own buttons.
  QHBoxLayout* buttons() const { return buttons_; }

  Context& ctx_;

 private:
  QGridLayout* head_;
  QHBoxLayout* buttons_;
  ClickHighlight* highlight_ = nullptr;
};

}  // namespace orva
