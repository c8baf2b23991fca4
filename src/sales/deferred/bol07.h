#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class GridModel;

namespace sales {

// "Fatturazione Differita - Controllo bolle": the delivery notes of the
// last check of deferred invoicing (`ctrbolle`), each "O.K." or "ERRATA",
// in the order the check chose. Enter or a double click opens the note in
// the delivery-note entry `bol04` to correct it; the list only reads.
class bol07 : public Form {
 public:
  explicit bol07(Context& ctx);

  QLineEdit* data1w;    // "Dalla Data Bolle"
  QLineEdit* data2w;    // "Alla Data Bolle"
  QTableView* flex1;
  QPushButton* Command2;  // exit

  // Opens the note of the grid's row `row` in the entry form.
  void openNote(int row);
  // The column widths.
  void vedo();

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;

 private:
  Context& ctx_;
  GridModel* data1_;
};

}  // namespace sales
}  // namespace orva
