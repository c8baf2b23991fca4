#pragma once

#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::exchange {

// What one press of the bulk deletion takes away: the company's supplier
// and customer due dates and first-note rows of a year each, and the
// suppliers and customers of every company.
struct BulkDeletionChoice {
  bool supplierDueDates = false;
  int supplierDueYear = 0;  // 0: none picked
  bool customerDueDates = false;
  int customerDueYear = 0;
  bool firstNote = false;
  int firstNoteYear = 0;
  bool suppliers = false;
  bool customers = false;
};

struct BulkDeletionResult {
  enum class Outcome { Deleted, NoYear, NotSaved };
  Outcome outcome = Outcome::Deleted;
  // Rows deleted per choice, in the order of the choice above.
  int supplierDueDates = 0, customerDueDates = 0, firstNote = 0, suppliers = 0, customers = 0;
  // Suppliers and customers still named by documents, due dates or other
  // records: kept.
  int suppliersKept = 0, customersKept = 0;
  // The date range the press leaves for the forms that follow: the year of
  // the last year-bound choice it reached (2000 for a choice without a year).
  int32_t from = 0, to = 0;
};

// The press: every ticked year-bound choice needs its year, checked first
// (NoYear: nothing deleted); then everything in one transaction.
BulkDeletionResult deleteInBulk(db::Database& data, int company, const BulkDeletionChoice& choice);

}  // namespace orva::exchange
