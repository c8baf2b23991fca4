#pragma once

#include <memory>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QProgressBar;

namespace orva {
class Context;
class InputGuard;
}  // namespace orva

namespace orva::exchange {

// "Controllo  e correzione Archivi": the EAN codes checked and rebuilt,
// and every EAN code put in state "B".
class lis03 : public Form {
 public:
  explicit lis03(Context& ctx);
  ~lis03() override;

  QLabel* Label2;         // the title
  QLabel* Label3;         // the status line
  QProgressBar* ProgressBar1;
  QPushButton* Command1;  // "Barcode"
  QPushButton* Command9;  // every EAN code in state "B"
  QPushButton* Command10; // "Interrompi": stops a run, nothing changed
  QPushButton* Command2;  // closes the form

  void barcode();
  void mettiB();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
  std::unique_ptr<InputGuard> guard_;
  bool stopRequested_ = false;
};

}  // namespace orva::exchange
