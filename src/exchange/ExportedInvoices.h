#pragma once

#include <QString>
#include <QVariantList>
#include <cstdint>

namespace orva::exchange {

// The invoices and credit notes (`fatte`) every export of documents takes:
// the company's, dated from `from` to `to` (day numbers, both included),
// annulled ones left out: an annulled document gave its stock back and goes
// into no file. `where` (" WHERE ...", over the table's own columns) holds
// only placeholders, their values in `params`.
struct ExportedInvoices {
  QString where;
  QVariantList params;
};
ExportedInvoices exportedInvoices(int company, int32_t from, int32_t to);

}  // namespace orva::exchange
