/*
 * Fills the calendar tables of a data database inside a single transaction: months first, then for
 * each year its days and last its row in `anni`. That row marks a year as done, and a later run
 * skips the year on finding it.
 */
#include "app/company/CalendarYears.h"

#include <QDate>

#include "platform/db/Database.h"
#include "platform/db/RowInserter.h"

namespace orva::app {

QString monthName(int month) {
  static const char16_t* const kNames[] = {u"Gennaio", u"Febbraio", u"Marzo",     u"Aprile",   u"Maggio",   u"Giugno",
                                           u"Luglio",  u"Agosto",   u"Settembre", u"Ottobre",  u"Novembre", u"Dicembre"};
  if (month < 1 || month > 12) return {};
  return QString::fromUtf16(kNames[month - 1]);
}

namespace {

bool calendarYearPresent(db::Database& data, int year) {
  return data.scalar(QStringLiteral("SELECT COUNT(*) FROM anni WHERE anno = ?"), {year}).toInt() > 0;
}

}  // namespace

bool fillCalendarYears(db::Database& data, const QList<int>& years) {
  db::Transaction tx(data);
  // The count is a shortcut for a full table; below twelve, each month is looked up so that only
  // the absent ones are added.
  if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM mesi")).toInt() < 12) {
    for (int m = 1; m <= 12; ++m) {
      if (data.scalar(QStringLiteral("SELECT COUNT(*) FROM mesi WHERE mese = ?"), {m}).toInt() > 0) continue;
      if (!data.exec(QStringLiteral("INSERT INTO mesi (mese, desmese) VALUES (?, ?)"), {m, monthName(m)}))
        return false;
    }
  }
  db::RowInserter days(data, QStringLiteral("calendario"),
                       {QStringLiteral("anno"), QStringLiteral("mese"), QStringLiteral("gdata"),
                        QStringLiteral("ggsett"), QStringLiteral("giorno")});
  // An unusable inserter ends the fill here, before the commit, so months just added are not kept
  // either.
  if (!days.valid()) return false;
  for (const int year : years) {
    if (year < 1900 || year > 9999 || calendarYearPresent(data, year)) continue;
    // A year whose row was taken away but whose days stayed gets its row
    // back without adding them twice.
    const bool daysThere =
        data.scalar(QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = ?"), {year}).toInt() > 0;
    if (!daysThere) {
      // The loop stops when the next day falls in another year, which gives 366 rows for 2024 and
      // 365 for 2023.
      for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        if (!days.insert({year, d.month(), d, d.dayOfWeek(), d.day()})) return false;
      }
    }
    // Written inside the loop, so a year repeated in `years` is found present the second time.
    if (!data.exec(QStringLiteral("INSERT INTO anni (anno) VALUES (?)"), {year})) return false;
  }
  return tx.commit();
}

}  // namespace orva::app
