#pragma once

#include <QDate>
#include <QList>
#include <array>
#include <cstdint>

namespace orva::db {
class Database;
}

namespace orva::exchange {

// The day cells of a due-date agenda: 37 places in reading order under the
// weekday columns Monday .. Sunday, cell k in row (k - 1) / 7 + 1 and column
// (k - 1) % 7 + 1.
inline constexpr int kAgendaCells = 37;

// Whose due dates an agenda marks (`scadenze.tipmov`).
enum class DueDateParty { Supplier, Customer };

// One month of an agenda as `calendario` gives it: the day each cell
// shows (0: an empty cell) and the due date marked in it (null: none).
struct AgendaMonth {
  int month = 0;
  int year = 0;
  std::array<int, kAgendaCells + 1> day{};  // index 1..37
  std::array<QDate, kAgendaCells + 1> marked{};
  QDate first;  // the month's first and last day in the calendar
  QDate last;

  // The cell that shows day `d`, 0 when none does.
  int cellOf(int d) const;
  // The first marked cell in cell order, 0 when none is marked.
  int firstMarkedCell() const;
  // A month without days.
  static AgendaMonth without(int month, int year) {
    AgendaMonth m;
    m.month = month;
    m.year = year;
    return m;
  }
};

// The month's days from the calendar table, in date order: the first day
// goes to the cell of its weekday (`ggsett`, 1 Monday .. 7 Sunday), each
// following day to the next cell. A month the calendar lacks, or whose
// first weekday lies outside 1..7, has no days (every cell empty).
AgendaMonth agendaMonth(db::Database& data, int year, int month);

// Marks the cells of the month's days on which at least one unpaid due date
// of `company` and `party` falls (`pagato` "No"), each with its due date.
// Paid due dates, those of the other party and of other companies are not
// marked.
void markUnpaidDueDates(db::Database& data, int company, DueDateParty party, AgendaMonth& month);

}  // namespace orva::exchange
