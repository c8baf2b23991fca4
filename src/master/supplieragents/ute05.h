#pragma once

#include <cstdint>

#include "master/supplieragents/SupplierAgentBoxes.h"
#include "platform/forms/Form.h"

class QComboBox;
class QPushButton;

namespace orva {

class ClickHighlight;
class Context;

// "Gestione Agenti Fornitori": a supplier agent is chosen from the list
// box, changed, deleted or sent to its commissions. The chosen agent is
// `ageatt`/`dageatt`; save and exit reload the main menu, so the working
// state follows the stored settings again.
class ute05 : public Form {
 public:
  explicit ute05(Context& ctx);

  QComboBox* DBCombo1;  // the agents by name; its text is the name saved
  SupplierAgentBoxes boxes;
  QPushButton* Command1;  // "Inserimento"
  QPushButton* Command2;  // "Provvigioni"
  QPushButton* Command3;  // "Cancella"
  QPushButton* Command4;  // save
  QPushButton* Command6;  // exit

  // The handlers, public so tests drive the same paths as the controls.
  void choose(int row);
  void salva();
  void cancella();
  void provvigioni();
  void inserimento();
  void uscita();
  void azzera();
  void chiaro() override;

  bool agentChosen() const { return chosen_; }

  static const QString kMsgSaved;
  static const QString kMsgNotSaved;
  static const QString kAskDelete;
  static const QString kMsgNamedBySupplier;
  static const QString kMsgNotDeleted;
  static const QString kMsgNoAgent;

 protected:
  void onLoad() override;

 private:
  void loadList();
  void emptyListText();
  Context& ctx_;
  ClickHighlight* highlight_;
  bool chosen_ = false;
  int32_t code_ = 0;
};

}  // namespace orva
