/*
 * Drives a supplier list from two things: the Kind its concrete form states and the filter held in
 * filter_. Loading, refreshing, totalling and printing each call the kind's query on that same
 * filter, so they select by the same conditions, though each reads the data anew. The filter must
 * be set through openOn before onLoad runs; left at its defaults it asks for company 0 and year 0.
 * A write of a document of the kind comes in through recordChanged and ends in the same refresh.
 */
#include "purchase/lists/SupplierListForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <limits>

#include "app/Context.h"
#include "documentforms/ListAmountTexts.h"
#include "documents/DocumentChange.h"
#include "platform/format/ItalianNumber.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "print/ListingDocument.h"

namespace orva::purchase {

// The kind is copied, but its documents member is a pointer and is read at each announced change,
// so the tables it points to must outlive the form.
SupplierListForm::SupplierListForm(Context& ctx, const QString& name, const Kind& kind, GridModel* rows)
    : DocumentListForm(ctx, name, kind.captions, rows), kind_(kind) {
  countAmounts(kind.captions.counted);
  // The names cover all the lists; the counter-invoices, for one, have no `DataBo` column.
  data1_->setDateColumns({QStringLiteral("Data"), QStringLiteral("DataBo"), QStringLiteral("DataFa")});
  data1_->setNumberText(plainNumber);
  connect(Command2, &QPushButton::clicked, this, [this] { stampaElenco(); });
}

void SupplierListForm::onLoad() {
  refresh();
  flex1->setFocus();
}

// Orders keeps its default "T" and the bounds stay null or 0, so the result takes in the whole
// year.
SupplierListFilter supplierListOf(const documents::DocumentKey& key, const QString& type) {
  SupplierListFilter documents;
  documents.company = key.company;
  documents.year = key.year;
  documents.type = type.trimmed();
  return documents;
}

// For a list already open the documents passed are not used: it keeps the filter it was opened on.
// A name that is not registered does nothing.
void showSupplierList(FormRegistry& registry, const QString& name, const SupplierListFilter& documents) {
  if (!registry.has(name)) return;
  if (registry.isOpen(name)) registry.show(name);
  else registry.show<SupplierListForm>(name, documents);
}

void SupplierListForm::refresh() { showRows(kind_.query(filter_)); }

void SupplierListForm::recordChanged(const RecordChange& change) {
  if (kind_.documents && documents::changesKind(change, *kind_.documents)) refresh();
}

namespace supplier_list_form {

// The documents' amounts, to the cent.
QString amountText(double value) { return formatNumber(value, QStringLiteral("###,###,##0.00")); }

}  // namespace supplier_list_form

// Starts from fixed widths for the first four columns and then widens by content, finding the
// later dates and amounts by name because their positions differ from list to list.
void SupplierListForm::vedo() {
  setGridWidths(*flex1, 250, {1000, 800, 2500, 1000});
  // Dates and numbers show whole in today's fonts, the supplier's name as
  // far as a reasonable width goes.
  widenToContents(*flex1, 0, 1);
  widenToContents(*flex1, 2, 2, 360);
  // The test `> 2` leaves out both a missing column and those already widened above. In the
  // delivery-note list `DataBo` is column 0 and is passed over, while `DataFa` at 3 and `Data` at
  // 11 are widened.
  for (const char* date : {"Data", "DataBo", "DataFa"})
    if (const int column = data1_->columnIndex(QString::fromLatin1(date)); column > 2)
      widenToContents(*flex1, column, column);
  for (const char* amount : {"Imponibile", "Iva", "Totale"})
    if (const int column = data1_->columnIndex(QString::fromLatin1(amount)); column >= 0) {
      // The format is set before the widening, so that the width is taken from the amounts as they
      // will show.
      data1_->setColumnNumberText(column, &supplier_list_form::amountText);
      widenToContents(*flex1, column, column);
    }
}

// Without countedData no new sums are shown, yet the totals are made visible either way.
void SupplierListForm::caltot() {
  if (db::Database* data = countedData()) showAmounts(listedAmounts(*data, kind_.query(filter_)));
  showTotals(true);
}

void SupplierListForm::stampaElenco() {
  db::Database* data = ctx_.dataDb();
  if (!data) return;
  // The documents as they stand now, totalled as they print: never the
  // boxes' figures, which "Calcola Totali" may have counted before a change
  // or not at all.
  const documents::ListQuery q = kind_.query(filter_);
  // One query object serves both the sums and the printed rows, so the two cannot differ in their
  // conditions.
  const documents::ListAmounts sums = listedAmounts(*data, q);
  print::printListing(ctx_, kind_.layout ? kind_.layout() : print::supplierListLayout(kind_.printed),
                      print::listingDocument(*data, filter_.company, print::listingRows(*data, q.sql, q.params),
                                             filter_.from, filter_.to, listSums(sums.taxable, sums.vat, sums.total),
                                             ctx_.clock().now()));
}

// Keeps the first ten characters, which drops a time part: "2024-03-05T00:00:00" is read as
// 2024-03-05. Empty text gives an invalid date.
QDate SupplierListForm::rowDate(int row, const QString& column) const {
  return QDate::fromString(gridValue(*data1_, row, column).toString().left(10), Qt::ISODate);
}

// The value is read as 64 bits and checked against the 32-bit range before the cast; 4294967297
// would otherwise come out as 1. Text that is no number gives 0 too.
int32_t SupplierListForm::rowNumber(int row, const QString& column) const {
  bool whole = false;
  const qlonglong n = gridValue(*data1_, row, column).toLongLong(&whole);
  return whole && n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max() ? int32_t(n) : 0;
}

}  // namespace orva::purchase
