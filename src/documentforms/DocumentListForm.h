#pragma once

#include <QString>

#include "platform/forms/Form.h"
#include "platform/types/Currency.h"

class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace db {
class Database;
}
namespace documents {
struct ListAmounts;
struct ListQuery;
}

// A list of documents that a selection or search form chose: the grid
// `flex1` over its rows (`Data1`, the date column "Data" shown as a date),
// Enter in the grid and a double click opening the row's document, Escape
// in the grid closing the list, and however the list is closed its
// selection form coming back. A list whose database the main menu reopened
// is read again when it comes back to the front. The lists build their
// buttons and totals on it (the invoice list `fat01`, the check lists, and
// DocumentListForm's frame).
class DocumentGridForm : public Form {
 public:
  QTableView* flex1;

  // Opens the document of the grid's row `row` (-1: none chosen).
  virtual void openRow(int row) = 0;
  // The current row's document.
  void gestione();
  // Reads the list again; a list that never reads itself again does nothing.
  virtual void refresh() {}
  GridModel& rows() const { return *data1_; }

 protected:
  // `rows`, when given, is the grid's model (a list that paints its rows
  // its own way); the form takes it.
  DocumentGridForm(Context& ctx, const QString& name, const QString& selectionForm, GridModel* rows = nullptr);
  // The window from the top: the grid, the row of totals, the buttons.
  void stackGrid(QLayout* totals, QLayout* buttons);

  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

  Context& ctx_;
  GridModel* data1_;

 private:
  QString selection_;
};

// The frame of a document list that a selection form fills through the
// working state (delivery notes, customer orders, counter sales): the grid
// of the chosen documents, "Gestione " (Enter, a double click) opening the
// current one in its entry form, the chosen document's print, "Calcola
// Totali" with the documents and packages counted under the grid (hidden
// until asked, and again after the list is read anew), "Stampa Elenco" and
// "Uscita". A list states its captions and says how it reads its rows
// (`showRows`), opens a row and counts them (`showCount`). A list of
// amounts (the supplier documents) shows the taxable amount, VAT and total
// of its documents in those boxes instead (`countAmounts`, `showAmounts`).
class DocumentListForm : public DocumentGridForm {
 public:
  QPushButton* Command4;  // "Gestione "
  QPushButton* Command1;  // the chosen document's print
  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command2;  // "Stampa Elenco"
  QPushButton* Command3;  // "Uscita"
  QLineEdit* timpw;       // "Totale Colli"
  QLineEdit* totaw;       // the documents counted
  QLineEdit* tivaw;       // " Iva", never shown
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;

  // "Calcola Totali".
  virtual void caltot() = 0;
  // The column widths.
  virtual void vedo() = 0;

 protected:
  struct Captions {
    QString title;        // the window's
    QString selection;    // the selection form shown again on closing
    QString counted;      // the label of the documents counted: "Totale Bolle", "Totale Ordini"
    QString print;        // the caption of the chosen document's print
    QString listPrintTip; // the tool tip of "Stampa Elenco"
  };
  DocumentListForm(Context& ctx, const QString& name, const Captions& captions, GridModel* rows = nullptr);

  // The list read with `query`: its columns laid out (`vedo`), the first
  // row current, the totals hidden (counted before, they belong to the rows
  // as they were).
  void showRows(const documents::ListQuery& query);
  // The list read again with `query` after a write of one of its
  // documents: only the rows that changed shown anew, the columns as they
  // were laid out (a list an entry writes under on every line does not
  // measure all its rows again each time), the current row kept (the first
  // when there is none), the totals hidden.
  void showRowsAgain(const documents::ListQuery& query);
  // The data a count reads; none when the list is empty or has no database.
  db::Database* countedData() const;
  // The documents and packages counted, in the totals' boxes.
  void showCount(int documents, Currency parcels);
  // The counted totals, shown or hidden with their labels.
  void showTotals(bool shown);

  // The totals are amounts: " Imponibile" in `timpw`, " Iva" in `tivaw`,
  // `totalLabel` in `totaw`, in this order.
  void countAmounts(const QString& totalLabel);
  // The amounts in their boxes, as "Calcola Totali" shows them.
  void showAmounts(const documents::ListAmounts& amounts);

 private:
  QLayout* totalsRow_ = nullptr;
  bool amounts_ = false;
};

}  // namespace orva
