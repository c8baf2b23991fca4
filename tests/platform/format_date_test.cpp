/*
 * Checks the conversion between dates and Italian day/month/year text, and the day numbers of the
 * old database. formatDate and the strict parseDate are held to the same text under any default
 * locale, with a table of accepted and refused spellings. parseTypedDate is the lenient reading
 * for typed input, which fills in a missing year from the working year passed to it.
 */
#include "platform/format/ItalianDate.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace orva {
namespace {

TEST(FormatDate, DayMonthYearWithSlashes) {
  EXPECT_EQ(formatDate(QDate(2024, 3, 5)), "05/03/2024");
  EXPECT_EQ(formatDate(QDate(1999, 12, 31)), "31/12/1999");
  EXPECT_EQ(formatDate(QDate()), "");
  // A default-constructed QLocale is a copy of the current default. It is put back at the end
  // because the default is shared by the whole process.
  const QLocale saved;
  // The American order would turn 2 November into 11/02/2024, so a reading or display that
  // followed the locale would show here.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(formatDate(QDate(2024, 11, 2)), "02/11/2024");
  EXPECT_EQ(parseDate("02/11/2024"), QDate(2024, 11, 2));
  QLocale::setDefault(saved);
}

struct DateCase {
  const char* text;
  QDate date;  // null: refused
};

class ParseDateTable : public ::testing::TestWithParam<DateCase> {};

TEST_P(ParseDateTable, ReadsOrRefuses) {
  const DateCase c = GetParam();
  const auto d = parseDate(QString::fromLatin1(c.text));
  if (c.date.isNull()) {
    EXPECT_FALSE(d.has_value()) << c.text;
  } else {
    // Stops before the dereference below when there is no value.
    ASSERT_TRUE(d.has_value()) << c.text;
    EXPECT_EQ(*d, c.date) << c.text;
  }
}

// One-digit days and months and blanks around the date are accepted; three-digit days or years,
// other separators and trailing characters are not. "01/01" is refused here, though parseTypedDate
// takes a day and month without a year.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseDateTable,
    ::testing::Values(DateCase{"05/03/2024", QDate(2024, 3, 5)},
                      DateCase{"5/3/2024", QDate(2024, 3, 5)},
                      DateCase{" 31/12/2023 ", QDate(2023, 12, 31)},
                      DateCase{"29/02/2024", QDate(2024, 2, 29)},
                      // two-digit years: 00-29 this century, 30-99 the last
                      DateCase{"01/01/00", QDate(2000, 1, 1)},
                      DateCase{"31/12/29", QDate(2029, 12, 31)},
                      DateCase{"01/01/30", QDate(1930, 1, 1)},
                      DateCase{"15/06/99", QDate(1999, 6, 15)},
                      DateCase{"31/02/2024", QDate()}, DateCase{"29/02/2023", QDate()},
                      DateCase{"31/04/2024", QDate()}, DateCase{"00/01/2024", QDate()},
                      DateCase{"01/13/2024", QDate()}, DateCase{"01/00/2024", QDate()},
                      DateCase{"01/01/024", QDate()}, DateCase{"01/01/0000", QDate()},
                      DateCase{"001/01/2024", QDate()}, DateCase{"01-01-2024", QDate()},
                      DateCase{"01/01/2024x", QDate()}, DateCase{"01/01", QDate()},
                      DateCase{"", QDate()}, DateCase{"aa/bb/cccc", QDate()}));

TEST(ParseTypedDate, FourDigitsTakeTheWorkingYear) {
  EXPECT_EQ(parseTypedDate("0503", 2024), QDate(2024, 3, 5));
  EXPECT_EQ(parseTypedDate("2902", 2024), QDate(2024, 2, 29));
  // The working year decides whether the day exists: 29 February is there in 2024 but not in 2023.
  EXPECT_FALSE(parseTypedDate("2902", 2023).has_value());
  EXPECT_FALSE(parseTypedDate("3104", 2024).has_value());
  EXPECT_FALSE(parseTypedDate("053", 2024).has_value());
  EXPECT_FALSE(parseTypedDate("ab12", 2024).has_value());
  // a full date keeps its own year
  EXPECT_EQ(parseTypedDate("05/03/23", 2024), QDate(2023, 3, 5));
  EXPECT_EQ(parseTypedDate("05/03/2022", 2024), QDate(2022, 3, 5));
  // typed without the slashes, or a day and month with them
  EXPECT_EQ(parseTypedDate("05032022", 2024), QDate(2022, 3, 5));
  // Six digits carry a two-digit year, so 050322 is read as 05, 03, 22 and gives 2022, not the
  // working year 2024.
  EXPECT_EQ(parseTypedDate("050322", 2024), QDate(2022, 3, 5));
  EXPECT_EQ(parseTypedDate("5/3", 2024), QDate(2024, 3, 5));
  EXPECT_EQ(parseTypedDate("05/03/", 2024), QDate(2024, 3, 5));
  // Seven digits fit neither the six-digit nor the eight-digit form.
  EXPECT_FALSE(parseTypedDate("0503202", 2024).has_value());
  EXPECT_FALSE(parseTypedDate("05/", 2024).has_value());
  // Without a usable working year, a day and month alone make no date.
  EXPECT_FALSE(parseTypedDate("0503", 0).has_value());
}

TEST(ParseDate, ShownDateReadsBack) {
  for (const QDate& d : {QDate(2024, 2, 29), QDate(1930, 1, 1), QDate(2029, 12, 31)})
    EXPECT_EQ(parseDate(formatDate(d)), d);
}

TEST(DayNumber, CountsFromTheLastDaysOf1899AsTheOldDatabaseDid) {
  // Known values of the old numbering: 1 January 1900 is day 2, 1 March 2012 day 40969.
  EXPECT_EQ(dayNumber(QDate(1900, 1, 1)), 2);
  EXPECT_EQ(dayNumber(QDate(2012, 3, 1)), 40969);
  EXPECT_EQ(dateOfDayNumber(40969), QDate(2012, 3, 1));
  // No date is day 0 and day 0 is no date, as the selections use it.
  EXPECT_EQ(dayNumber(QDate()), 0);
  // Counting back from 1 January 1900 as day 2, day 0 would be 30 December 1899. That day is given
  // up so that 0 can stand for no date.
  EXPECT_FALSE(dateOfDayNumber(0).isValid());
}

}  // namespace
}  // namespace orva
