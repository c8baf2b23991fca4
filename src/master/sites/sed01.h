#pragma once

#include <cstdint>

#include "master/blocks/PartyBoxes.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"
#include "master/sites/SiteMessages.h"
#include "master/sites/SiteOpening.h"

namespace orva {

class Context;

// The site card "Visualizza/Modifica  Sedi di Consegna": one delivery site of
// the customer it is opened on, the one numbered in its opening or a new one
// (0: the next number is taken when the card opens). Opened only by the site
// list, which it shows again when it is left with its buttons. The address
// boxes are the block's.
class sed01 : public Form, public master::AddressBoxes {
 public:
  explicit sed01(Context& ctx);

  // The customer and the site, handed by the site list before the load.
  void openOn(const SiteOpening& opening) { opening_ = opening; }

  QLineEdit* codcliw;    // the customer, display only
  QLineEdit* desclw;
  QLineEdit* codsedw;    // the site number, never read back
  QLineEdit* desedew;
  QLineEdit* desede2w;
  QPlainTextEdit* notew;
  QLineEdit* codclicliw;
  QLineEdit* sgirosw;
  QComboBox* DBCombo1;   // the agents
  QPushButton* Command4; // save
  QPushButton* Command6; // exit

  // Checks and writes the site; true when written. A refusal shows its
  // message and paints the box to fill in.
  bool creo();
  // The agent picked in the list.
  void agentChosen(int row);
  int32_t agentCode() const { return agentCode_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool buttonEnterPressed(QPushButton* button) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void loadAgents();
  void arrangeBoxes();
  void connectKeys();
  void saveAndLeave();
  void leave();
  Context& ctx_;
  SiteOpening opening_;
  int32_t agentCode_ = 0;
};

}  // namespace orva
