/*
 * Gives readers of supplier orders their numbering series, key, stock switch and totals. The
 * totals are worked out in one pass over the stored lines, which sums the quantities and copies
 * each line into a VatLine. summarizeVat then turns that list into the taxable, tax and total.
 */
#include "documents/SupplierOrders.h"

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/DocumentVariants.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::documents {

QString supplierOrderSeries(db::Database& data) { return typeSeries(data, doccode::kOrdFor, QStringLiteral("OF")); }

DocumentKey supplierOrderKey(int company, int year, int32_t number, const QString& series) {
  return {company, year, number, series};
}

QString supplierOrderStockSwitch(db::Database& data, const QString& fl1ts, const QString& tipodoc) {
  if (!isFulfilledOrder(fl1ts)) return {};
  const std::optional<DocumentType> type = readDocumentType(data, tipodoc.trimmed());
  return type ? type->stock.toString() : QString();
}

SupplierOrderTotals supplierOrderTotals(db::Database& data, const DocumentKey& key) {
  SupplierOrderTotals t;
  std::vector<VatLine> vatLines;
  DocumentStore orders(data, kSupplierOrders);
  for (auto lines = orders.lines(key); !lines.eof(); lines.moveNext()) {
    ++t.lines;
    VatLine v;
    // A line without a VAT code counts untaxed, as the code's value 0.
    v.code = lines.text(QStringLiteral("iva"));
    // vatRateOf gives no rate for a blank code, and summarizeVat would then leave the line's cost
    // out of the taxable as well.
    if (v.code.trimmed().isEmpty()) v.code = QStringLiteral("0");
    v.quantity = lines.money(QStringLiteral("quantita"));
    v.price = lines.money(QStringLiteral("costof"));
    v.total = v.quantity * v.price;
    vatLines.push_back(v);
    t.ordered += v.quantity;
    t.delivered += lines.money(QStringLiteral("quanci"));
  }
  // The rates passed are empty, so the rule has to read the rate from the code itself, 22 from
  // "22"; a rule that looks codes up in the table would file no line.
  t.summary = summarizeVat(vatLines, VatRates(), *kSupplierOrderVariants.vat);
  t.taxable = t.summary.taxable;
  t.tax = t.summary.tax;
  t.total = t.summary.total;
  return t;
}

}  // namespace orva::documents
