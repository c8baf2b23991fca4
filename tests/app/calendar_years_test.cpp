#include <gtest/gtest.h>

#include <QDate>
#include <QFileInfo>

#include "app/Passwords.h"
#include "app/admin/Installation.h"
#include "app/company/CalendarYears.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/TempDir.h"

namespace orva::app {
namespace {

int calendarCount(db::Database& data, const QString& sql, const QVariantList& params = {}) {
  return data.scalar(sql, params).toInt();
}

class CalendarYearsTest : public ::testing::Test {
 protected:
  test::AppFixture fx;
  db::Database& data = fx.withDataDb();
};

// Every day of each year once, with its weekday numbered from Monday; the
// months named once whatever the number of fills.
TEST_F(CalendarYearsTest, EachYearHasEveryDayOnceAndTheMonthsTheirNames) {
  ASSERT_TRUE(fillCalendarYears(data, {2012, 2013}));
  ASSERT_TRUE(fillCalendarYears(data, {2013, 2013}));  // again: nothing doubles
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = 2012")), 366);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = 2013")), 365);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = 2012 AND mese = 2")), 29);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = 2013 AND mese = 2")), 28);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM anni")), 2);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT COUNT(*) FROM mesi")), 12);
  EXPECT_EQ(data.scalar(QStringLiteral("SELECT desmese FROM mesi WHERE mese = 3")).toString(), QStringLiteral("Marzo"));
  // 1 July 2012 was a Sunday, 2 July a Monday.
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT ggsett FROM calendario WHERE gdata = ?"), {QDate(2012, 7, 1)}), 7);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT ggsett FROM calendario WHERE gdata = ?"), {QDate(2012, 7, 2)}), 1);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT giorno FROM calendario WHERE gdata = ?"), {QDate(2012, 7, 31)}), 31);
  EXPECT_EQ(calendarCount(data, QStringLiteral("SELECT mese FROM calendario WHERE gdata = ?"), {QDate(2012, 7, 31)}), 7);
}

// The archive set-up gives a company's archive the years offered at log-in
// and the current one; a year added later reaches every archive there is.
TEST(CalendarArchiveSetUp, CompaniesAndNewYearsFillTheCalendar) {
  test::TempDir dir;
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  ASSERT_TRUE(inst.init().ok);
  ASSERT_TRUE(inst.addYear(2011).ok);
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), QStringLiteral("C:\\DATI\\dati.mdb")).ok);
  ASSERT_TRUE(inst.addCompany(2, QStringLiteral("BETA"), QStringLiteral("C:\\BETA\\dati.mdb")).ok);
  ASSERT_TRUE(inst.addYear(2030).ok);
  const int today = QDate::currentDate().year();
  for (const char* path : {"C:\\DATI\\dati.mdb", "C:\\BETA\\dati.mdb"}) {
    auto data = db::Database::open(inst.localPath(QString::fromLatin1(path)), data::dataSchema());
    ASSERT_TRUE(data);
    for (const int year : {2011, 2030, today}) {
      EXPECT_EQ(calendarCount(*data, QStringLiteral("SELECT COUNT(*) FROM anni WHERE anno = ?"), {year}), 1)
          << path << " " << year;
      EXPECT_EQ(calendarCount(*data, QStringLiteral("SELECT COUNT(*) FROM calendario WHERE anno = ? AND mese = 12"),
                              {year}),
                31)
          << path << " " << year;
    }
  }
}

// A company whose archive is gone is no reason to refuse a year, and gets
// no file made for it.
TEST(CalendarArchiveSetUp, AMissingArchiveIsLeftToItsSetUp) {
  test::TempDir dir;
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  ASSERT_TRUE(inst.init().ok);
  ASSERT_TRUE(inst.addCompany(1, QStringLiteral("ALFA"), QStringLiteral("C:\\DATI\\dati.mdb")).ok);
  ASSERT_TRUE(QFile::remove(inst.localPath(QStringLiteral("C:\\DATI\\dati.mdb"))));
  EXPECT_TRUE(inst.addYear(2031).ok);
  EXPECT_FALSE(QFileInfo::exists(inst.localPath(QStringLiteral("C:\\DATI\\dati.mdb"))));
}

// The demo's archive has the calendar of the years it offers at log-in.
TEST(CalendarArchiveSetUp, TheDemoHasTheCalendarOfItsYears) {
  test::TempDir dir;
  ASSERT_TRUE(test::makeDemoAt(dir.path()));
  admin::Installation inst(dir.path(), PasswordCost::minimal());
  auto data = db::Database::open(inst.localPath(QStringLiteral("C:\\DATI\\dati.mdb")), data::dataSchema());
  ASSERT_TRUE(data);
  EXPECT_EQ(calendarCount(*data, QStringLiteral("SELECT COUNT(*) FROM anni")), 4);
  EXPECT_EQ(calendarCount(*data, QStringLiteral("SELECT MIN(anno) FROM anni")), 2010);
  EXPECT_EQ(calendarCount(*data, QStringLiteral("SELECT COUNT(*) FROM calendario")), 365 + 365 + 366 + 365);
}

}  // namespace
}  // namespace orva::app
