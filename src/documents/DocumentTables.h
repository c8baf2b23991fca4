#pragma once

#include <QString>
#include <cstdint>

#include "documents/Numbering.h"

namespace orva::documents {

// One document: company, year, number and numbering series (blank for
// kinds without series).
struct DocumentKey {
  int company = 0;
  int year = 0;
  int32_t number = 0;
  QString series;

  CounterKey counter() const { return {company, series, year}; }
  bool operator==(const DocumentKey&) const = default;
};

// The series under which the lines of an invoice of `series` numbered in
// `year` are kept: its own, except the invoices of "F1" of 2005, whose
// lines an old archive holds under "FA" (their header stays under "F1").
QString invoiceLineSeries(int year, const QString& series);

// Where one kind of document keeps its rows: a header table keyed by
// company, year, number (and series, where the kind has one) and a lines
// table keyed by the same values plus the line number. The names are those
// of declared tables and columns, fixed in the code: they are the only text
// the store writes into SQL, every value is bound.
struct DocumentTables {
  const char* header;
  const char* lines;
  // Header key.
  const char* company = "codutente";
  const char* year = "anno";
  const char* number = "numero";
  const char* series = "codtipdoc";  // nullptr: the number alone, per company and year, is the key
  // Line key.
  const char* lineCompany = "codute";
  const char* lineYear = "bannoc";
  const char* lineNumber = "bnumer";
  const char* lineSeries = "codtipdoc";
  const char* lineNo = "bns";
  // The series a header's lines are kept under, from its year and series;
  // none: the header's own.
  QString (*keptLineSeries)(int year, const QString& series) = nullptr;

  bool hasSeries() const { return series != nullptr; }
  // The series bound to the lines of `key`: every read and write of a
  // document's lines by its header's key goes through it.
  QString lineSeriesOf(const DocumentKey& key) const {
    return keptLineSeries ? keptLineSeries(key.year, key.series) : key.series;
  }
  // The same header table as the numbering rule reads it.
  HeaderTable numbering() const;
};

// Sales delivery notes.
inline constexpr DocumentTables kDeliveryNotes{"bolte", "bolmo"};
// Invoices and credit notes of every sales-invoice type: a credit note
// carries its own series ("NC"), so an invoice and a credit note of the same
// number are two documents.
inline constexpr DocumentTables kInvoices{.header = "fatte", .lines = "fatmo", .keptLineSeries = &invoiceLineSeries};
// Customer orders: one sequence of numbers per company and year.
inline constexpr DocumentTables kCustomerOrders{"testa", "movimenti", "codutente", "anno", "numero", nullptr,
                                                "codute", "bannoc", "bnumer", nullptr, "bns"};
// Monthly delivery sheets: a sheet is one number per company and year,
// whatever the series it was numbered in (`codtipdoc` is a field of its
// header); its lines are its 31 day rows, `bns` the day.
inline constexpr DocumentTables kDeliverySheets{"ddctes", "ddcmov", "codutente", "anno", "numero", nullptr,
                                                "codute", "bannoc", "bnumer", nullptr, "bns"};

// Counter sales: the day's until the daily closing moves them into the
// closed ones; one layout for both pairs of tables. The number alone, per
// year, keys a sale; a company column tells whose it is.
inline constexpr DocumentTables kDayCounterSales{"ventet", "venmot", "codutente", "anno", "numero", nullptr,
                                                 "codute", "bannoc", "bnumer", nullptr, "bns"};
inline constexpr DocumentTables kClosedCounterSales{"vente", "venmo", "codutente", "anno", "numero", nullptr,
                                                    "codute", "bannoc", "bnumer", nullptr, "bns"};
// Supplier orders: one sequence per company and year; their lines name the
// company `codutente`.
inline constexpr DocumentTables kSupplierOrders{"testao", "ordini", "codutente", "anno", "numero", nullptr,
                                                "codutente", "bannoc", "bnumer", nullptr, "bns"};
// Counter-invoices: one sequence of numbers per company and year, whatever
// their type; their lines name the company `codutente`.
inline constexpr DocumentTables kCounterInvoices{"testaof", "ordinif", "codutente", "anno", "numero", nullptr,
                                                 "codutente", "bannoc", "bnumer", nullptr, "bns"};
// Returns to suppliers: one sequence per company and year.
inline constexpr DocumentTables kSupplierReturns{"reste", "resmo", "codutente", "anno", "numero", nullptr,
                                                 "codute", "bannoc", "bnumer", nullptr, "bns"};

// Inventories: one sequence of numbers per company and year, whatever the
// type they were numbered under (`tipodoc` is a field of the header).
inline constexpr DocumentTables kInventories{"invte", "invmo", "codutente", "anno", "numero", nullptr,
                                             "codute", "bannoc", "bnumer", nullptr, "bns"};

// Line numbers are 16-bit in every lines table.
inline constexpr int kLastLineNumber = 32767;

}  // namespace orva::documents
