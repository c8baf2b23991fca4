#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

class QVBoxLayout;

namespace orva {

class Context;

class InPlaceGridView;
class InPlaceTableModel;

// The shape the numbering and document-type forms share: the company's name,
// a grid that edits one table of the data database in place, and two picture
// buttons that close the form. Closing writes the row being edited.
class GridForm : public Form {
 public:
  QLabel* Label2;                 // the current company's name
  InPlaceGridView* DBGrid1;
  QPushButton* Command1;          // "Uscita programma" (num02: runs the creation)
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
};

}  // namespace orva
