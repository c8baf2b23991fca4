#pragma once

#include "platform/forms/Form.h"
#include "sales/lists/InvoiceList.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace orva {

class Context;
class GridModel;

namespace sales {

// "Gestione Documenti", the invoice list: the invoices or credit notes of
// the type, series and year the selection `fat03` chose, with its date,
// number and customer bounds, by number. A pick opens the document in its
// entry form; "Ristampa" hands it to the print form of the company's
// layout; "Calcola Totali" sums the list. Closing it shows `fat03` again.
class fat01 : public Form {
 public:
  explicit fat01(Context& ctx);

  QGroupBox* Frame3;  // "Totale"
  QLineEdit* totaw;
  QGroupBox* Frame2;  // "Imponibile"
  QLineEdit* timpw;
  QGroupBox* Frame1;  // "Imposta"
  QLineEdit* tivaw;
  QPushButton* Command5;  // "Calcola Totali"
  QPushButton* Command2;  // "Stampa Elenco"
  QPushButton* Command1;  // "Ristampa"
  QPushButton* Command4;  // "Gestione "
  QPushButton* Command3;  // "Uscita"
  QTableView* flex1;

  // "Calcola Totali".
  void caltot();
  // "Stampa Elenco": the list on the current printer with its sums.
  void stampaElenco();
  void vedo();
  // Opens the document of the grid's row `row` (Enter, double click).
  void openRow(int row);
  // "Gestione ": the current row.
  void gestione();
  // "Ristampa": the current row's document to its print form.
  void ristampa();
  // Reads the list again with the same selection.
  void refresh();

  const InvoiceListFilter& filter() const { return filter_; }
  GridModel& rows() const { return *data1_; }

 protected:
  void onLoad() override;
  bool enterPressed(QWidget* field) override;
  bool escapePressed(QWidget* field) override;
  bool queryClose() override;
  void changeEvent(QEvent* event) override;

 private:
  void rowClicked(int row);
  void setCaption();

  Context& ctx_;
  GridModel* data1_;
  InvoiceListFilter filter_;
};

// The print form a reprint from the invoice list opens for the company's
// invoice layout: the list's own choices first ("1", "2", "A"), then the
// layout's print form; the first of them that is part of the program.
QString invoiceReprintForm(const FormRegistry& forms, const QString& layout);

}  // namespace sales
}  // namespace orva
