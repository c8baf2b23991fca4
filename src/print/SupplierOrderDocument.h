#pragma once

#include <QDateTime>
#include <QString>

#include "documents/DocumentTables.h"
#include "print/PrintedDocument.h"

namespace orva::db {
class Database;
}

namespace orva::print {

// How a supplier-order print values its lines: the final cost `costof`
// rounded to `costDecimals` (negative: as stored), and the amount totals in
// `pattern`.
struct SupplierOrderValuing {
  int costDecimals = -1;
  const char* pattern = "###,##0.00";
};

// A supplier order as its prints read it, each order its own: the header of
// `testao` with its lines of `ordini` (none is no problem: the order prints
// its header and its note), the order's own supplier as the party (its
// `fornitori` row), the order's customer (scope "customer") and delivery
// site when they are found, the company. The header gets the figures the
// prints show: the lines (`righe`), whether the customer has any delivery
// site (`sedi`, their count), the ordered and delivered quantities
// (`ordqta`, `conqta`, as bare numbers), amounts (`ordimp`, `conimp`),
// VAT (`ordiva`, `coniva`) and totals (`ordtot`, `contot`) in the
// valuing's pattern, the print's date and time (kPrintTimeFields), and the two note lines typed in the print form
// (`nota1`, `nota2`: 70 characters each). Each line gets its cost as
// valued (`costo`). An amount is cost x quantity and its VAT that x the
// rate the VAT code begins with (kSupplierOrderPrintLine and
// kSupplierOrderPrintVat), summed exactly and rounded only to print.
// A number with no header is Missing, a supplier not in the archive
// NoSupplier.
DocumentRead readPrintedSupplierOrder(db::Database& data, const documents::DocumentKey& key, const StoredRow& company,
                                      const SupplierOrderValuing& valuing, const QDateTime& now,
                                      const QString& note = QString());

inline constexpr const char* kPrintedSupplierOrderFigures[] = {"righe",  "sedi",   "ordqta", "conqta",
                                                               "ordimp", "conimp", "ordiva", "coniva",
                                                               "ordtot", "contot", "nota1",  "nota2"};
inline constexpr const char* kPrintedSupplierOrderLineFields[] = {"costo"};

}  // namespace orva::print
