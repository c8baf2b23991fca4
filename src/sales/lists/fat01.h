#pragma once

#include <optional>

#include "app/forms/RangePrintOpening.h"
#include "documentforms/DocumentListForm.h"
#include "platform/forms/FormWidgets.h"
#include "platform/forms/RecordChange.h"
#include "sales/lists/InvoiceList.h"

namespace orva {

class FormRegistry;

namespace sales {

// "Gestione Documenti", the invoice list: the invoices or credit notes of
// the type, series and year the selection `fat03` chose, with its date,
// number and customer bounds, by number. A pick opens the document in its
// entry form; "Ristampa" hands it to the print form of the company's
// layout; "Stampa Fatture" hands it to the invoice print by range `prt09`;
// "Calcola Totali" sums the list. Closing it shows `fat03` again. It reads
// itself again when a form announces a change of the invoices.
class fat01 : public DocumentGridForm, public ChangeListener {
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
  QPushButton* Command7;  // "Stampa Fatture"
  QPushButton* Command4;  // "Gestione "
  QPushButton* Command3;  // "Uscita"

  // "Calcola Totali".
  void caltot();
  // "Stampa Elenco": the list on the current printer with its sums.
  void stampaElenco();
  // The grid's column widths.
  void vedo();
  // Opens the document of the grid's row `row` (Enter, double click,
  // "Gestione ").
  void openRow(int row) override;
  // "Ristampa": the current row's document to its print form.
  void ristampa();
  // "Stampa Fatture": the current row's document to the invoice print by
  // range.
  void stampaFatture();
  // Reads the list again with the same selection.
  void refresh() override;
  // An invoice or credit note written or deleted elsewhere: the list is
  // read again, on the row it stood on.
  void recordChanged(const RecordChange& change) override;

  // The invoices to list, handed by the selection or by an entry showing the
  // list again; the list reads them at its load (an open list keeps what it
  // lists). A list built without them lists nothing.
  void openOn(const InvoiceListFilter& filter) { opening_ = filter; }

  const InvoiceListFilter& filter() const { return filter_; }

 protected:
  void onLoad() override;

 private:
  void rowClicked(int row);
  void setCaption();
  // The opening of a print form on the current row's document (the range
  // of it alone, its series and type); none, after the message, when no
  // document is chosen.
  std::optional<app::RangePrintOpening> currentDocumentOpening();

  std::optional<InvoiceListFilter> opening_;
  InvoiceListFilter filter_;
};

// The print form a reprint from the invoice list opens for the company's
// invoice layout: the list's own choices first ("1", "2", "A"), then the
// layout's print form; the first of them that is part of the program.
QString invoiceReprintForm(const FormRegistry& forms, const QString& layout);

// The invoices of `type` in the company, year and series of `key`,
// unbounded: the list an entry shows when the invoice list is closed.
InvoiceListFilter invoiceListOf(const documents::DocumentKey& key, const QString& type);
// Shows the invoice list: an open one as it stands, a closed one built on
// `invoices`.
void showInvoiceList(FormRegistry& registry, const InvoiceListFilter& invoices);

}  // namespace sales
}  // namespace orva
