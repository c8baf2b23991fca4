#pragma once

#include <QDate>
#include <QString>
#include <cstdint>

#include "documents/ListConditions.h"

namespace orva {
namespace db {
class Database;
}
}  // namespace orva

namespace orva::purchase {

// The lists of supplier documents: the supplier orders (`ord05`) and the
// supplier delivery notes recorded on them (`ord15`), both in `testao`, and
// the counter-invoices (`ord10`, `testaof`). Each lists the headers of one
// company and year by number, with the bounds its selection chose; every
// value is bound.

// The orders the order list shows, as its selection's options choose them
// (`tiposel`).
namespace order_choice {
inline const QString kInProgress = QStringLiteral("O");   // "In corso": ordered, not invoiced
inline const QString kNoteRecorded = QStringLiteral("B"); // "Bollettati": delivery note recorded, not invoiced
inline const QString kInvoiced = QStringLiteral("F");     // "Fatturati": invoiced, whatever their delivery
inline const QString kAll = QStringLiteral("T");          // "Tutti"
}  // namespace order_choice

// What a list shows: the company and year its documents are of, and the
// bounds its selection chose (a null date or a 0 bounds nothing).
struct SupplierListFilter {
  int company = 0;
  int year = 0;
  QString orders = order_choice::kAll;  // the order list: which orders
  QString type;                         // the counter-invoice list: the document type
  QDate from, to;  // orders and counter-invoices: the document's date; delivery notes: the note's
  int32_t numberFrom = 0, numberTo = 0;
  int32_t supplier = 0;

  bool operator==(const SupplierListFilter&) const = default;
};

// The supplier orders, by year and number, headed Data, Numero, Fornitore,
// DataBo, NumBol, DataFa, NumFa, Imponibile, Iva, Totale, tipodoc, anno,
// stato (`fl1ts`).
documents::ListQuery supplierOrderListQuery(const SupplierListFilter& filter);
// The supplier delivery notes (orders whose note is recorded and not yet in
// a counter-invoice made of notes), by number, headed DataBo, Numbol,
// Fornitore, DataFa, NumFa, Imponibile, Iva, Totale, tipodoc, anno,
// selezione, Data, Numero; the dates bound the note's date.
documents::ListQuery supplierNoteListQuery(const SupplierListFilter& filter);
// The counter-invoices of the filter's type, by number, headed DataFa,
// NumFa, Fornitore, Data, Numero, Imponibile, Iva, Totale, tipodoc, anno;
// the dates bound the supplier's invoice date.
documents::ListQuery counterInvoiceListQuery(const SupplierListFilter& filter);

// The documents `list` gives and the sums of their amounts (Imponibile,
// Iva, Totale): a document without a taxable amount adds nothing, an empty
// VAT or total adds nothing of its own.
documents::ListAmounts listedAmounts(db::Database& data, const documents::ListQuery& list);

}  // namespace orva::purchase
