#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QHBoxLayout;
class QVBoxLayout;

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

// The shape the table forms edited in place share (VAT codes, document
// types, counters, series, the sheets' column tables): the company's name, a
// grid that edits one table of the data database in place, and one picture
// button that closes the form. Closing writes the row being edited.
class GridForm : public Form {
 public:
  QLabel* Label2;                 // the current company's name
  InPlaceGridView* DBGrid1;
  QPushButton* Command2;          // "Uscita programma"

 protected:
  GridForm(Context& ctx, const QString& name, const QString& caption);

  // Binds the grid to `table` of the data database and shows the company's
  // name. Null, after telling the user, when the data database cannot be
  // opened: the form then closes itself.
  InPlaceTableModel* bindGrid(const QString& table);
  bool queryClose() override;

  Context& ctx_;
  QVBoxLayout* layout_;
  QHBoxLayout* buttons_;          // right-aligned, the exit button last
};

}  // namespace orva
