/*
 * Checks app::createYearCounters, which turns the series listed in numtipo into numeri rows for
 * one company and year, and returns how many rows it added. The fixture defines the series FA and
 * BA, so a first run returns 2. Later tests run it again over changed data and read numeri back,
 * to show that existing counters keep their values.
 */
#include <gtest/gtest.h>

#include "app/company/YearCounters.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "support/TempDir.h"

namespace orva {
namespace {

class YearCountersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = db::Database::open(dir.file(QStringLiteral("dati.mdb")), data::dataSchema());
    ASSERT_TRUE(db);
    series("FA", "Fatture");
    series("BA", "Bolle");
  }
  void series(const char* code, const char* description) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES (?, ?)"),
                         {QString::fromLatin1(code), QString::fromLatin1(description)}));
  }
  int rows(int company, int year) {
    return db->scalar(QStringLiteral("SELECT COUNT(*) FROM numeri WHERE codutente = ? AND anno = ?"), {company, year}).toInt();
  }
  // Column names can't be bound as parameters, so the name is put into the SQL text; pass fixed
  // column names only.
  QVariant field(const char* name, int company, const char* series, int year) {
    return db->scalar(QStringLiteral("SELECT %1 FROM numeri WHERE codutente = ? AND tipo = ? AND anno = ?").arg(QLatin1String(name)),
                      {company, QString::fromLatin1(series), year});
  }

  test::TempDir dir;
  std::unique_ptr<db::Database> db;
};

TEST_F(YearCountersTest, OneCounterPerSeriesAtZero) {
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 2);
  EXPECT_EQ(rows(1, 2012), 2);
  EXPECT_EQ(field("ultnum", 1, "FA", 2012).toInt(), 0);
  EXPECT_EQ(field("descrizione", 1, "BA", 2012).toString(), QStringLiteral("Bolle"));
  // Other companies and years are not opened.
  EXPECT_EQ(rows(2, 2012), 0);
  EXPECT_EQ(rows(1, 2013), 0);
}

// The counter at 41 stands for a year in use: a second run returns 0 and must not reset it, or
// numbers already given out would be proposed again.
TEST_F(YearCountersTest, RunningAgainAddsOnlyWhatIsMissing) {
  ASSERT_EQ(app::createYearCounters(*db, 1, 2012), 2);
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE numeri SET ultnum = 41 WHERE tipo = 'FA'")));
  // A description changed afterwards does not reach existing counters.
  ASSERT_TRUE(db->exec(QStringLiteral("UPDATE numtipo SET descrizione = 'Fatture vendita' WHERE tipo = 'FA'")));
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 0);
  EXPECT_EQ(rows(1, 2012), 2);
  EXPECT_EQ(field("ultnum", 1, "FA", 2012).toInt(), 41);
  EXPECT_EQ(field("descrizione", 1, "FA", 2012).toString(), QStringLiteral("Fatture"));

  // A series added during the year gets its counter on the next run.
  series("NC", "Note di credito");
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 1);
  EXPECT_EQ(field("ultnum", 1, "NC", 2012).toInt(), 0);
  EXPECT_EQ(field("ultnum", 1, "FA", 2012).toInt(), 41);
}

// One code is NULL and the other is two blanks. Both are skipped, so just FA and BA count, and the
// second run returning 0 shows that the skipped ones are not counted as missing.
TEST_F(YearCountersTest, ASeriesWithoutCodeGetsNoCounter) {
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES (NULL, 'senza sigla')")));
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numtipo (tipo, descrizione) VALUES ('  ', 'sigla vuota')")));
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 2);
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 0);
  EXPECT_EQ(rows(1, 2012), 2);
}

// An empty numtipo is not an error: the result is 0, the same as when nothing is missing.
TEST_F(YearCountersTest, NoSeriesNoCounters) {
  ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM numtipo")));
  EXPECT_EQ(app::createYearCounters(*db, 1, 2012), 0);
  EXPECT_EQ(rows(1, 2012), 0);
}

}  // namespace
}  // namespace orva
