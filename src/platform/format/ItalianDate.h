#pragma once

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>

namespace orva {

// Dates as Italian users type and read them, whatever the machine's locale.

// "dd/mm/yyyy"; an invalid (or null) date gives an empty text.
QString formatDate(const QDate& date);

// Reads "dd/mm/yyyy" or "dd/mm/yy" (day and month may have one digit;
// blanks around the text are ignored). A two-digit year 00-29 is 2000-2029,
// 30-99 is 1930-1999. A day that the month does not have (31/02, 29/02 of
// a common year) gives no date.
std::optional<QDate> parseDate(const QString& text);

// A date as typed in a date box, the one completion of every date box: with
// its slashes or without ("20/12/2026", "20/12/26", "20122026", "201226"), or
// a day and month alone ("2012", "20/12", "20/12/") in the working year.
// A text of other digits, letters or a day the month lacks gives no date.
std::optional<QDate> parseTypedDate(const QString& text, int workingYear);

// Dates as whole day numbers, the numbering the old database gave dates
// (day 0 is 30 December 1899), in which the selection forms hand their date
// ranges on. A null date is day 0; day 0 is no date.
int32_t dayNumber(const QDate& date);
QDate dateOfDayNumber(int32_t day);

}  // namespace orva
