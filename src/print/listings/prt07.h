#pragma once

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace orva {
class Context;
}

namespace orva::print {

// The customers' address labels ("Clienti"): the customers whose names lie
// in the typed range, three across and six down on A4 label sheets. After
// a run the form shows its end notice and only its exit button.
class prt07 : public Form {
 public:
  explicit prt07(Context& ctx);

  QLabel* Label1;
  QLabel* Label5;
  QLabel* Label2;
  QLineEdit* clidaw;  // first name; empty: from the first
  QLabel* Label3;
  QLineEdit* cliaaw;  // last name; empty: to the last
  QLabel* Label6;
  QLabel* Label4;  // the end notice
  QPushButton* Command2;  // print
  QPushButton* Command6;  // close

  // Prints the labels of the range; true when a job was sent.
  bool stampa();

 protected:
  void onLoad() override;

 private:
  Context& ctx_;
};

}  // namespace orva::print
