#pragma once

#include <QString>

#include "platform/forms/Form.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

// The frame of a document list that a selection form fills through the
// working state (delivery notes, customer orders ...): the grid of the
// chosen documents, "Gestione " (Enter, a double click) opening the current
// one in its entry form, the chosen document's print, "Calcola Totali" with
// the documents and packages counted under the grid (hidden until asked, and
// again after the list is read anew), "Stampa Elenco" and "Uscita". However
// the list is closed, its selection form comes back. A list states its
// captions and says how it reads its rows, opens a row and counts them.
class DocumentListForm : public Form {
 public:
  QTableView* flex1;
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

  // "Gestione ": the current row.
  void gestione();
  // Opens the document of the grid's row `row` in the entry form.
  virtual void openRow(int row) = 0;
  // "Calcola Totali".
  virtual void caltot() = 0;
  // Reads the list again.
  virtual void refresh() = 0;

 protected:
  struct Captions {
    QString title;        // the window's
    QString selection;    // the selection form shown again on closing
    QString counted;      // the label of the documents counted: "Totale Bolle", "Totale Ordini"
    QString print;        // the caption of the chosen document's print
    QString listPrintTip; // the tool tip of "Stampa Elenco"
  };
  DocumentListForm(Context& ctx, const QString& name, const Captions& captions);

  // The counted totals, shown or hidden with their labels.
  void showTotals(bool shown);
  // The grid read with `sql`, its columns laid out (`vedo`), the first row current.
  GridModel* data1_;

  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

  Context& ctx_;

 private:
  QString selection_;
};

}  // namespace orva
