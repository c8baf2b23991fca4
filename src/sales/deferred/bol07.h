#pragma once

#include <QDate>

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;
class GridModel;

namespace sales {

// What the deferred invoicing hands its check list: the notes' dates the
// check ran over (none: no bound) and the order it listed them in.
struct NoteCheckOpening {
  QDate from, to;
  bool byCustomer = false;  // by customer and site, else by year and number
  bool operator==(const NoteCheckOpening&) const = default;
};

// "Fatturazione Differita - Controllo bolle": the delivery notes of the
// last check of deferred invoicing (`ctrbolle`), each "O.K." or "ERRATA",
// in the order the check chose. Enter or a double click opens the note in
// the delivery-note entry `bol04` to correct it; the list only reads.
class bol07 : public Form {
 public:
  explicit bol07(Context& ctx);

  // The check to show, handed before the form's load.
  void openOn(const NoteCheckOpening& opening) { opening_ = opening; }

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
  NoteCheckOpening opening_;
};

}  // namespace sales
}  // namespace orva
