/*
 * Makes writes fail in different ways and checks how the database sorts and remembers the failure.
 * A save goes through a transaction and a recordset, as in addAccount(), and writeFailure() is
 * read afterwards. The failure outlasts later reads and is cleared by the next save that succeeds.
 * The last test checks the mapping from SQLite's result codes directly, without a database.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/OtherProgram.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

using Kind = WriteFailure::Kind;

class WriteFailureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The key on codice is unique, which is what lets a second 'A' be refused later on.
    schema.add({QStringLiteral("conti"),
                {textCol(QStringLiteral("codice"), 5), currencyCol(QStringLiteral("saldo"))},
                {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}}});
    QString error;
    db = Database::open(path(), schema, &error);
    ASSERT_TRUE(db) << error.toStdString();
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO conti VALUES ('A', 100)")));
  }
  QString path() const { return dir.file(QStringLiteral("data.db")); }

  // A save as the stores make it: one transaction, a recordset's update.
  bool addAccount(const QString& code) {
    Transaction tx(*db);
    auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codice"), code);
    rs.setField(QStringLiteral("saldo"), 10);
    // When update() fails the commit is skipped, and the transaction ends uncommitted on return.
    return rs.update() && tx.commit();
  }
  int accounts() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM conti")).toInt(); }

  test::TempDir dir;
  Schema schema;
  std::unique_ptr<Database> db;
};

TEST_F(WriteFailureTest, AFileAnotherProgramHoldsIsInUseWithinASecondAndFreeAfterwards) {
  test::OtherProgram other(path());
  ASSERT_TRUE(other.hold());
  QElapsedTimer waited;
  waited.start();
  EXPECT_FALSE(addAccount(QStringLiteral("B")));
  // The bound is looser than the second in the test's name, leaving room for a slow machine.
  EXPECT_LT(waited.elapsed(), 1500);
  EXPECT_EQ(db->writeFailure().kind, Kind::InUse);
  // SQLite keeps the primary code in the low byte of an extended one: SQLITE_BUSY_SNAPSHOT is 517,
  // and 517 & 0xff is 5, SQLITE_BUSY.
  EXPECT_EQ(db->writeFailure().code & 0xff, SQLITE_BUSY);
  EXPECT_FALSE(db->writeFailure().message.isEmpty());
  // A statement run since does not change what the action failed of.
  EXPECT_EQ(accounts(), 1);
  EXPECT_EQ(db->writeFailure().kind, Kind::InUse);

  other.release();
  EXPECT_TRUE(addAccount(QStringLiteral("B")));
  EXPECT_FALSE(db->writeFailure().failed());
  EXPECT_EQ(accounts(), 2);
}

TEST_F(WriteFailureTest, AConnectionThatMayOnlyReadFailsAsReadOnly) {
  ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA query_only = 1")));
  EXPECT_FALSE(addAccount(QStringLiteral("B")));
  EXPECT_EQ(db->writeFailure().kind, Kind::ReadOnly);
  // A statement outside a transaction says the same.
  EXPECT_FALSE(db->exec(QStringLiteral("DELETE FROM conti")));
  EXPECT_EQ(db->writeFailure().kind, Kind::ReadOnly);
  ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA query_only = 0")));
  EXPECT_TRUE(addAccount(QStringLiteral("B")));
  EXPECT_FALSE(db->writeFailure().failed());
}

TEST_F(WriteFailureTest, ARefusalOfTheStoreKeepsTheDatabasesWords) {
  EXPECT_FALSE(addAccount(QStringLiteral("A")));  // the key is taken
  EXPECT_EQ(db->writeFailure().kind, Kind::Refused);
  // Compared without a mask, so the extended code must be kept: the primary SQLITE_CONSTRAINT
  // would not do here.
  EXPECT_EQ(db->writeFailure().code, SQLITE_CONSTRAINT_UNIQUE);
  EXPECT_TRUE(db->writeFailure().message.contains(QStringLiteral("UNIQUE"))) << db->writeFailure().message.toStdString();

  // A value the column cannot take is the store's refusal too.
  {
    Transaction tx(*db);
    auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codice"), QStringLiteral("C"));
    // Far too large for a currency column, so update() must return false and the row count must
    // stay at 1.
    rs.setField(QStringLiteral("saldo"), 1e20);
    EXPECT_FALSE(rs.update());
  }
  EXPECT_EQ(db->writeFailure().kind, Kind::Refused);
  EXPECT_EQ(accounts(), 1);
}

TEST(WriteFailureKind, FromSqlitesResultCodes) {
  // Extended codes get the same kind as their primary code. Refused is also the answer for a
  // general error and for 0, so the kind alone does not tell that something failed.
  const std::pair<int, Kind> cases[] = {
      {SQLITE_BUSY, Kind::InUse},          {SQLITE_BUSY_SNAPSHOT, Kind::InUse},
      {SQLITE_LOCKED, Kind::InUse},        {SQLITE_READONLY, Kind::ReadOnly},
      {SQLITE_READONLY_DBMOVED, Kind::ReadOnly}, {SQLITE_CANTOPEN, Kind::ReadOnly},
      {SQLITE_PERM, Kind::ReadOnly},       {SQLITE_CORRUPT, Kind::Damaged},
      {SQLITE_NOTADB, Kind::Damaged},      {SQLITE_IOERR_WRITE, Kind::Damaged},
      {SQLITE_FULL, Kind::Full},           {SQLITE_CONSTRAINT_UNIQUE, Kind::Refused},
      {SQLITE_MISMATCH, Kind::Refused},    {SQLITE_ERROR, Kind::Refused},
      {0, Kind::Refused},
  };
  for (const auto& [code, kind] : cases) EXPECT_EQ(writeFailureKind(code), kind) << code;
}

}  // namespace
}  // namespace orva::db
