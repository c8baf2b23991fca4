#pragma once

#include <QDate>

#include "documentforms/DocumentListForm.h"
#include "documents/DocumentTables.h"
#include "platform/forms/RecordChange.h"
#include "print/layouts/ListLayouts.h"
#include "purchase/lists/SupplierDocumentLists.h"

namespace orva {

class Context;
class FormRegistry;

namespace purchase {

// The frame of the three lists of supplier documents (`ord05` orders,
// `ord15` delivery notes, `ord10` counter-invoices) on DocumentListForm:
// the documents the selection chose, read once as the list opens, with the
// year of its selection held in the list's own filter; "Calcola Totali"
// sums their taxable amount, VAT and total; "Stampa Elenco" prints the
// documents listed with the sums of the rows it prints; closing the list
// shows its selection again. A list states its captions, its query, whether
// its printout shows the type, and how a row opens its document.
//
// The list works on the filter its selection hands it (openOn); a document
// entry showing a closed list again hands it the documents of its own year
// (showSupplierList). A list shown with none lists nothing. A list that names its documents' kind reads itself again
// whenever a form announces a write of a document of that kind.
class SupplierListForm : public DocumentListForm, public ChangeListener {
 public:
  // The selection's filter, handed before the list loads.
  void openOn(const SupplierListFilter& filter) { filter_ = filter; }

  // "Calcola Totali": the sums of the documents listed (an empty list
  // leaves the boxes as they were), shown with their labels.
  void caltot() override;
  // The column widths.
  void vedo() override;
  // The list read again with its own filter.
  void refresh() override;
  // A document of the list's kind written: the list read again.
  void recordChanged(const RecordChange& change) override;
  // "Stampa Elenco".
  void stampaElenco();

  const SupplierListFilter& filter() const { return filter_; }

 protected:
  struct Kind {
    Captions captions;  // `counted` is the label of the total
    documents::ListQuery (*query)(const SupplierListFilter&);
    print::ListedType printed;
    // The list's own printout; none prints the supplier documents' listing.
    const print::DocumentLayout& (*layout)() = nullptr;
    // The kind of the documents listed, whose writes the list follows;
    // none: it follows none.
    const documents::DocumentTables* documents = nullptr;
  };
  SupplierListForm(Context& ctx, const QString& name, const Kind& kind, GridModel* rows = nullptr);

  // The filter handed, the rows read.
  void onLoad() override;

  // The date in column `column` of row `row`; a null date when it has none.
  QDate rowDate(int row, const QString& column) const;
  // The whole number in column `column` of row `row`; 0 when it has none.
  int32_t rowNumber(int row, const QString& column) const;

  SupplierListFilter filter_;

 private:
  Kind kind_;
};

// Every document of the company and year of `key` (of `type`, for the
// counter-invoices): the list an entry shows when its list is closed.
SupplierListFilter supplierListOf(const documents::DocumentKey& key, const QString& type = {});
// Shows the supplier list `name`: an open one as it stands, a closed one
// built on `documents`.
void showSupplierList(FormRegistry& registry, const QString& name, const SupplierListFilter& documents);

}  // namespace purchase
}  // namespace orva
