/*
 * Builds one month of a due-date agenda from the database. Call agendaMonth first:
 * markUnpaidDueDates takes its date range from the first and last day set there, and finds its
 * cells by the day numbers already placed.
 */
#include "exchange/agenda/AgendaMonth.h"

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace orva::exchange {

int AgendaMonth::cellOf(int d) const {
  // 0 stands for an empty cell in `day`, so looking it up would match a blank place.
  if (d <= 0) return 0;
  for (int k = 1; k <= kAgendaCells; ++k)
    if (day[k] == d) return k;
  return 0;
}

int AgendaMonth::firstMarkedCell() const {
  for (int k = 1; k <= kAgendaCells; ++k)
    if (marked[k].isValid()) return k;
  return 0;
}

AgendaMonth agendaMonth(db::Database& data, int year, int month) {
  AgendaMonth m = AgendaMonth::without(month, year);
  auto rows = db::Recordset::query(
      data, QStringLiteral("SELECT gdata, ggsett, giorno FROM calendario WHERE anno = ? AND mese = ? ORDER BY gdata"),
      {year, month});
  int cell = 0;
  for (; !rows.eof(); rows.moveNext()) {
    if (cell == 0) {
      const int weekday = int(rows.number(QStringLiteral("ggsett")));
      if (weekday < 1 || weekday > 7) return AgendaMonth::without(month, year);
      cell = weekday;
      m.first = rows.date(QStringLiteral("gdata"));
    } else {
      // A 31-day month starting on weekday 3 fills cells 3 to 33; one starting on 7 ends exactly
      // in cell 37.
      ++cell;
    }
    if (cell > kAgendaCells) break;  // a month longer than the grid: its days past the last cell stay out
    m.day[cell] = int(rows.number(QStringLiteral("giorno")));
    m.last = rows.date(QStringLiteral("gdata"));
  }
  return m;
}

void markUnpaidDueDates(db::Database& data, int company, DueDateParty party, AgendaMonth& month) {
  if (!month.first.isValid()) return;
  auto rows = db::Recordset::query(
      data,
      QStringLiteral("SELECT datascadenza FROM scadenze WHERE codutente = ? AND tipmov = ? AND pagato = 'No' "
                     "AND datascadenza >= ? AND datascadenza <= ? ORDER BY datascadenza"),
      {company, party == DueDateParty::Supplier ? QStringLiteral("F") : QStringLiteral("C"), month.first,
       month.last});
  for (; !rows.eof(); rows.moveNext()) {
    const QDate due = rows.date(QStringLiteral("datascadenza"));
    const int cell = month.cellOf(due.day());
    // Several due dates on one day write the same date to the same cell, so duplicates do no harm.
    if (cell != 0) month.marked[cell] = due;
  }
}

}  // namespace orva::exchange
