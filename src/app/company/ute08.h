#pragma once

#include "app/RecordSearchBoxes.h"
#include "app/company/CompanyList.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormWidgets.h"

namespace orva {

class Context;

// The company list: choosing a company sets `codsoc` (the company every
// other form then works on); "Visualizza/Modifica" and "Nuovo" open the
// company settings on it; "Elimina" deletes the highlighted company. The
// search boxes are the record lists'.
class ute08 : public Form, public RecordSearchBoxes {
 public:
  explicit ute08(Context& ctx);

  QLabel* Label1;
  QLineEdit* deslisw;
  QTableView* flex1;
  QPushButton* command2;  // "Nuovo"
  QPushButton* Command6;  // "Elimina"
  QPushButton* Command4;  // "Visualizza/Modifica"
  QPushButton* Cmdesc;    // close

  // Grid columns.
  enum Column { ColCode, ColName, ColAddress, ColVat, ColStockYear, ColAccountYear };

  // The company code of a grid row; 0 when the row holds none.
  int rowCode(int row) const;
  // The highlighted row, -1 when none.
  int currentRow() const;

  // The handlers, public so tests drive the same paths as the user.
  void search(QLineEdit* box);
  void rowClicked(int row);
  void rowDoubleClicked(int row);
  void gridEnter();
  void visualizza();       // a click on "Visualizza/Modifica"
  void visualizzaEnter();  // Enter on "Visualizza/Modifica"
  // Opens the settings of a new company under the next free code.
  void nuovo();
  // Deletes the highlighted company after asking (not one with invoices).
  void elimina();

  void chiaro() override;

 protected:
  bool enterPressed(QWidget* field) override;
  bool buttonEnterPressed(QPushButton* button) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool queryClose() override;

 private:
  // Lists the companies the search finds and stands on the first.
  void vedo();
  void openSettings();

  Context& ctx_;
  QStandardItemModel* model_;
  CompanySearch search_ = CompanySearch::All;
  QString searchText_;
};

}  // namespace orva
