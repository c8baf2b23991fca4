#pragma once

#include "app/company/OperatorRightsBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// Adds an operator under the next free code. Leaving it, after a store or
// by its exit button, brings the operators form back.
class com01a : public Form {
 public:
  explicit com01a(Context& ctx);

  QLineEdit* descaw;        // name
  QLineEdit* passw;         // password
  OperatorRightsBox rights; // Check1 .. Check13
  QPushButton* Command4;    // store
  QPushButton* Command6;    // exit

  // The code the new operator gets, fixed when the form opens.
  int newCode() const { return code_; }

  // Stores the new operator and closes; a refusal keeps the form open with
  // the field to correct highlighted. True when stored.
  bool conferma();

 protected:
  void onLoad() override;
  bool queryClose() override;

 private:
  void highlight(QWidget* w);

  Context& ctx_;
  int code_ = 1;
};

}  // namespace orva
