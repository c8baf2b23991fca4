/*
 * Builds the SQL and bound values of the three supplier lists and adds up the amounts of any of
 * them. Each query starts from the company and year, adds its own conditions, then takes the
 * shared date, number and supplier bounds and is closed with its SELECT and ORDER BY. The column
 * aliases are a contract: SupplierListForm finds dates and amounts by these names, and
 * listedAmounts reads `Imponibile`, `Iva` and `Totale`. The first three columns are date, number
 * and supplier name in all three, as the form's widths expect.
 */
#include "purchase/lists/SupplierDocumentLists.h"

#include "documents/DocumentStates.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::purchase {

namespace supplier_lists {

// The bounds every list puts after its own conditions, the dates on
// `dateField`.
documents::ListConditions& bounded(documents::ListConditions& c, const SupplierListFilter& f, const QString& dateField) {
  // The caller's own object is extended and returned by reference, so the query must be built from
  // it while that local still lives, as the three functions below do in one expression.
  c.dates(f.from, f.to, dateField).numbers(f.numberFrom, f.numberTo);
  if (f.supplier != 0) c.add("codfor = ?", f.supplier);
  return c;
}

documents::ListConditions ofCompanyYear(const SupplierListFilter& f) {
  documents::ListConditions c;
  c.add("anno = ?", f.year).add("codutente = ?", f.company);
  return c;
}

}  // namespace supplier_lists

// The choice becomes tests on two state columns: `fl2ts` for delivery and `fl3ts` for invoicing.
// "F" tests only `fl3ts`, "T" neither, and "O" or "B" both. The letter chosen is itself bound as
// the `fl2ts` value, so kInProgress and kNoteRecorded must stay equal to the codes stored there.
documents::ListQuery supplierOrderListQuery(const SupplierListFilter& filter) {
  namespace s = documents::supplier_order;
  documents::ListConditions c = supplier_lists::ofCompanyYear(filter);
  if (filter.orders == order_choice::kInvoiced) {
    c.add("fl3ts = ?", s::kInvoiced);
  } else if (filter.orders != order_choice::kAll) {
    // "In corso" and "Bollettati": only orders not invoiced yet.
    c.add("fl2ts = ?", filter.orders).add("fl3ts = ?", s::kNotInvoiced);
  }
  return supplier_lists::bounded(c, filter, QStringLiteral("dataor"))
      .query(QStringLiteral("SELECT dataor AS Data, numero AS Numero, dscfornitore AS Fornitore, datbol AS DataBo, "
                            "numbol AS NumBol, datafa AS DataFa, numfa AS NumFa, totimp AS Imponibile, "
                            "totiva AS Iva, totale AS Totale, tipodoc, anno, fl1ts AS stato FROM testao"),
             QStringLiteral(" ORDER BY anno, numero"));
}

// Reads the same headers as the order list but dates them by `datbol`. Unlike the "Bollettati"
// choice there, `fl3ts` is not tested here.
documents::ListQuery supplierNoteListQuery(const SupplierListFilter& filter) {
  documents::ListConditions c = supplier_lists::ofCompanyYear(filter);
  c.add("fl2ts = ?", documents::supplier_order::kNoteRecorded);
  return supplier_lists::bounded(c, filter, QStringLiteral("datbol"))
      .query(QStringLiteral("SELECT datbol AS DataBo, numbol AS Numbol, dscfornitore AS Fornitore, "
                            "datafa AS DataFa, numfa AS NumFa, totimp AS Imponibile, totiva AS Iva, "
                            "totale AS Totale, tipodoc, anno, selezione, dataor AS Data, numero AS Numero "
                            "FROM testao"),
             QStringLiteral(" ORDER BY numero"));
}

documents::ListQuery counterInvoiceListQuery(const SupplierListFilter& filter) {
  documents::ListConditions c = supplier_lists::ofCompanyYear(filter);
  // Added without a check for blank, unlike the supplier bound: the caller has to name a type to
  // get its invoices.
  c.add("tipodoc = ?", filter.type);
  return supplier_lists::bounded(c, filter, QStringLiteral("datafa"))
      .query(QStringLiteral("SELECT datafa AS DataFa, numfa AS NumFa, dscfornitore AS Fornitore, dataor AS Data, "
                            "numero AS Numero, totimp AS Imponibile, totiva AS Iva, totale AS Totale, tipodoc, "
                            "anno FROM testaof"),
             QStringLiteral(" ORDER BY numero"));
}

// Runs the list's query afresh rather than reading a grid, so the figures are those of the moment
// of the call.
documents::ListAmounts listedAmounts(db::Database& data, const documents::ListQuery& list) {
  documents::ListAmounts sums;
  for (auto rs = db::Recordset::query(data, list.sql, list.params); !rs.eof(); rs.moveNext()) {
    // Counted before the NULL test, so a document without a taxable amount is in the count
    // although its VAT and total are skipped as well. Three documents of 100 + 22 = 122, NULL, and
    // 50 + 11 = 61 give 3 documents, 150 taxable, 33 VAT and 183 in total.
    ++sums.documents;
    if (rs.isNull(QStringLiteral("Imponibile"))) continue;
    sums.taxable += rs.money(QStringLiteral("Imponibile"));
    sums.vat += rs.money(QStringLiteral("Iva"));
    sums.total += rs.money(QStringLiteral("Totale"));
  }
  return sums;
}

}  // namespace orva::purchase
