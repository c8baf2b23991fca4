#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

namespace sales {

// "Cancella Ordini": deletes the customer orders of a year whose numbers
// lie in a range, headers and lines together, and says how many it
// deleted. The year typed is the deletion's own: the working year stays.
class ven09 : public Form {
 public:
  explicit ven09(Context& ctx);

  QLabel* Label1;        // "Canncellazione Ordini"
  QLineEdit* annow;      // "Anno "
  QLineEdit* num1w;      // "Dal Numero Ordine"
  QLineEdit* num2w;      // "Al Numero Ordine"
  QPushButton* Command2; // confirms the deletion
  QPushButton* Command6; // exit
  QLabel* Label4;        // the outcome, hidden until a range is deleted

  // Checks the boxes and deletes the range.
  void conferma();

 protected:
  void onLoad() override;

 private:
  void showDone(const QString& outcome);
  Context& ctx_;
  QList<QWidget*> entry_;  // the boxes, their labels and the confirmation
};

}  // namespace sales
}  // namespace orva
