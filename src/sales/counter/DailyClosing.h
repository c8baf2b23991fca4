#pragma once

#include <cstdint>

#include "platform/types/Currency.h"

namespace orva::db {
class Database;
}

namespace orva::sales {

// The totals of the day's sale lines of a company and year ("Calcola
// Totali" of the daily closing): the gross rounded to cents line by line,
// as the form adds it up.
struct DayTotals {
  Currency gross;
  Currency net;
  Currency discount;  // gross - net
  Currency copies;    // the quantities
  int lines = 0;
};
// Company 0: every company's lines of the year.
DayTotals dayTotals(db::Database& data, int company, int year);

struct ClosingResult {
  bool done = false;
  int sales = 0;  // sales moved
  int lines = 0;  // lines moved
};

// Moves the day's sales of `company` (every company's for 0) into the
// closed sales: each, in order of year and day number, takes the next
// closed number of its own year (one sequence per year for every company)
// and carries every field; its lines, found by its own year and day
// number, are renumbered from 1 and carry every field; allowance lines
// (item code beginning "ABBUONO") are also copied into `abbuoni`. The day
// rows are deleted. One transaction: an interrupted run leaves the day as
// it was, and a later run closes each sale once.
ClosingResult closeDay(db::Database& data, int company);

}  // namespace orva::sales
