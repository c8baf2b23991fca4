#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <thread>

#include <sqlite3.h>

#include <QElapsedTimer>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/ClerksWriteWait.h"
#include "support/OtherProgram.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

using FailureKind = WriteFailure::Kind;

class TransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    schema.add({QStringLiteral("conti"),
                {textCol(QStringLiteral("codice"), 5), currencyCol(QStringLiteral("saldo"))},
                {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}}});
    QString error;
    db = Database::open(path(), schema, &error);
    ASSERT_TRUE(db) << error.toStdString();
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO conti VALUES ('A', 100), ('B', 50)")));
  }

  QString path() const { return dir.file(QStringLiteral("data.db")); }

  // Moves money from one account to the other the way a procedure does: seek,
  // edit, update, each step able to fail.
  bool transfer(Database& store, const QString& from, const QString& to, double amount) {
    auto rs = Recordset::table(store, QStringLiteral("conti"), QStringLiteral("primary"));
    for (const auto& [code, delta] : {std::pair{from, -amount}, std::pair{to, amount}}) {
      if (!rs.seek(code)) return false;
      rs.edit();
      rs.setField(QStringLiteral("saldo"), rs.real(QStringLiteral("saldo")) + delta);
      if (!rs.update()) return false;
    }
    return true;
  }

  // What another connection (another program) sees in the file.
  QString balances() {
    auto other = Database::open(path(), schema);
    QStringList out;
    for (auto rs = Recordset::query(*other, QStringLiteral("SELECT * FROM conti ORDER BY codice")); !rs.eof(); rs.moveNext())
      out << rs.text(QStringLiteral("codice")) + u'=' + rs.money(QStringLiteral("saldo")).toString();
    return out.join(u' ');
  }

  // A save as the stores make it: one transaction, a recordset's update.
  bool addAccount(const QString& code) {
    Transaction tx(*db);
    auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codice"), code);
    rs.setField(QStringLiteral("saldo"), 10);
    return rs.update() && tx.commit();
  }
  int accounts() { return db->scalar(QStringLiteral("SELECT COUNT(*) FROM conti")).toInt(); }

  test::TempDir dir;
  Schema schema;
  std::unique_ptr<Database> db;
};

TEST_F(TransactionTest, CommitPutsTheWorkInTheFile) {
  {
    Transaction tx(*db);
    ASSERT_TRUE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 30));
    EXPECT_EQ(balances(), QStringLiteral("A=100.0000 B=50.0000"));  // not yet visible
    EXPECT_TRUE(tx.commit());
    EXPECT_TRUE(tx.commit());  // asked again: same answer, nothing more happens
  }
  EXPECT_EQ(balances(), QStringLiteral("A=70.0000 B=80.0000"));
  EXPECT_FALSE(db->inTransaction());
}

TEST_F(TransactionTest, FailureHalfWayLeavesTheDatabaseAsItWas) {
  {
    Transaction tx(*db);
    // The first account is debited, the second does not exist: the procedure
    // gives up without committing.
    EXPECT_FALSE(transfer(*db, QStringLiteral("A"), QStringLiteral("Z"), 30));
  }
  EXPECT_EQ(balances(), QStringLiteral("A=100.0000 B=50.0000"));
  auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
  ASSERT_TRUE(rs.seek(QStringLiteral("A")));
  EXPECT_EQ(rs.money(QStringLiteral("saldo")), Currency::fromInt(100));
}

TEST_F(TransactionTest, RefusedUpdateThenRollbackKeepsEarlierWritesOut) {
  {
    Transaction tx(*db);
    auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codice"), QStringLiteral("C"));
    ASSERT_TRUE(rs.update());
    rs.addNew();
    rs.setField(QStringLiteral("codice"), QStringLiteral("a"));
    ASSERT_FALSE(rs.update());  // duplicate: the action is abandoned
  }
  EXPECT_EQ(balances(), QStringLiteral("A=100.0000 B=50.0000"));
}

TEST_F(TransactionTest, NestedTransactionsJoinTheOutermost) {
  {
    Transaction outer(*db);
    {
      Transaction inner(*db);
      ASSERT_TRUE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 10));
      EXPECT_TRUE(inner.commit());
    }
    EXPECT_EQ(balances(), QStringLiteral("A=100.0000 B=50.0000"));  // the inner commit did not end it
    ASSERT_TRUE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 5));
    EXPECT_TRUE(outer.commit());
  }
  EXPECT_EQ(balances(), QStringLiteral("A=85.0000 B=65.0000"));
}

TEST_F(TransactionTest, InnerTransactionLeftUncommittedRollsBackTheWhole) {
  {
    Transaction outer(*db);
    ASSERT_TRUE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 10));
    {
      Transaction inner(*db);
      ASSERT_TRUE(transfer(*db, QStringLiteral("B"), QStringLiteral("A"), 1));
      // leaves without commit: a failure inside
    }
    EXPECT_TRUE(db->transactionFailed());
    EXPECT_FALSE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 1));  // further writes are refused
    EXPECT_FALSE(db->exec(QStringLiteral("UPDATE conti SET saldo = 0")));
    {
      Transaction late(*db);
      EXPECT_FALSE(late.commit());  // already doomed
    }
    EXPECT_FALSE(outer.commit());
    EXPECT_FALSE(db->lastError().isEmpty());
  }
  EXPECT_EQ(balances(), QStringLiteral("A=100.0000 B=50.0000"));
  EXPECT_FALSE(db->transactionFailed());

  // The next action starts clean.
  Transaction next(*db);
  ASSERT_TRUE(transfer(*db, QStringLiteral("A"), QStringLiteral("B"), 1));
  EXPECT_TRUE(next.commit());
  EXPECT_EQ(balances(), QStringLiteral("A=99.0000 B=51.0000"));
}

TEST_F(TransactionTest, OpenRecordsetCarriesOnAfterARollback) {
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO conti VALUES ('C', 0)")));
  auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
  ASSERT_TRUE(rs.seek(QStringLiteral("A")));
  {
    Transaction tx(*db);
    ASSERT_TRUE(db->exec(QStringLiteral("DELETE FROM conti WHERE codice = 'B'")));
  }
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codice")), QStringLiteral("B"));
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("codice")), QStringLiteral("C"));
}

// Why a write failed, as the database keeps it.

TEST_F(TransactionTest, AFileAnotherProgramHoldsIsInUseWithinASecondAndFreeAfterwards) {
  test::OtherProgram other(path());
  ASSERT_TRUE(other.hold());
  QElapsedTimer waited;
  waited.start();
  EXPECT_FALSE(addAccount(QStringLiteral("C")));
  EXPECT_LT(waited.elapsed(), 1500);
  EXPECT_EQ(db->writeFailure().kind, FailureKind::InUse);
  EXPECT_EQ(db->writeFailure().code & 0xff, SQLITE_BUSY);
  EXPECT_FALSE(db->writeFailure().message.isEmpty());
  // A statement run since does not change what the action failed of.
  EXPECT_EQ(accounts(), 2);
  EXPECT_EQ(db->writeFailure().kind, FailureKind::InUse);

  other.release();
  EXPECT_TRUE(addAccount(QStringLiteral("C")));
  EXPECT_FALSE(db->writeFailure().failed());
  EXPECT_EQ(accounts(), 3);
}

// Two programs saving one after another without a pause, as two clerks
// typing documents all day: neither save is ever told the archive is in
// use, and each program gets its turns, not one of them all.
TEST_F(TransactionTest, TwoProgramsSavingWithoutAPauseEachWaitTheirTurn) {
  const test::ClerksWriteWait clerksWait;
  ASSERT_TRUE(db->exec(QStringLiteral("CREATE TABLE saves (program INTEGER, n INTEGER)")));
  std::atomic<int> refused{0};
  std::atomic<bool> stop{false};
  int saved[2] = {0, 0};
  const auto program = [&](int who) {
    std::unique_ptr<Database> own = Database::open(path(), Schema());
    if (!own) return ++refused, void();
    while (!stop) {
      Transaction t(*own);
      // A save of a few statements, holding the archive a moment.
      bool ok = true;
      for (int i = 0; i < 20 && ok; ++i)
        ok = own->exec(QStringLiteral("INSERT INTO saves VALUES (?, ?)"), {who, saved[who]});
      if (ok && t.commit()) ++saved[who];
      else ++refused;
    }
  };
  std::thread a(program, 0), b(program, 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  stop = true;
  a.join();
  b.join();
  EXPECT_EQ(refused, 0);
  EXPECT_GT(saved[0], 20);
  EXPECT_GT(saved[1], 20);
  // Each took its turns, neither all of them.
  EXPECT_GT(saved[0], saved[1] / 4) << saved[0] << " / " << saved[1];
  EXPECT_GT(saved[1], saved[0] / 4) << saved[0] << " / " << saved[1];
}

TEST_F(TransactionTest, AConnectionThatMayOnlyReadFailsAsReadOnly) {
  ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA query_only = 1")));
  EXPECT_FALSE(addAccount(QStringLiteral("C")));
  EXPECT_EQ(db->writeFailure().kind, FailureKind::ReadOnly);
  // A statement outside a transaction says the same.
  EXPECT_FALSE(db->exec(QStringLiteral("DELETE FROM conti")));
  EXPECT_EQ(db->writeFailure().kind, FailureKind::ReadOnly);
  ASSERT_TRUE(db->exec(QStringLiteral("PRAGMA query_only = 0")));
  EXPECT_TRUE(addAccount(QStringLiteral("C")));
  EXPECT_FALSE(db->writeFailure().failed());
}

TEST_F(TransactionTest, ARefusalOfTheStoreKeepsTheDatabasesWords) {
  EXPECT_FALSE(addAccount(QStringLiteral("A")));  // the key is taken
  EXPECT_EQ(db->writeFailure().kind, FailureKind::Refused);
  EXPECT_EQ(db->writeFailure().code, SQLITE_CONSTRAINT_UNIQUE);
  EXPECT_TRUE(db->writeFailure().message.contains(QStringLiteral("UNIQUE"))) << db->writeFailure().message.toStdString();

  // A value the column cannot take is the store's refusal too.
  {
    Transaction tx(*db);
    auto rs = Recordset::table(*db, QStringLiteral("conti"), QStringLiteral("primary"));
    rs.addNew();
    rs.setField(QStringLiteral("codice"), QStringLiteral("D"));
    rs.setField(QStringLiteral("saldo"), 1e20);
    EXPECT_FALSE(rs.update());
  }
  EXPECT_EQ(db->writeFailure().kind, FailureKind::Refused);
  EXPECT_EQ(accounts(), 2);
}

TEST(WriteFailureKind, FromSqlitesResultCodes) {
  const std::pair<int, FailureKind> cases[] = {
      {SQLITE_BUSY, FailureKind::InUse},          {SQLITE_BUSY_SNAPSHOT, FailureKind::InUse},
      {SQLITE_LOCKED, FailureKind::InUse},        {SQLITE_READONLY, FailureKind::ReadOnly},
      {SQLITE_READONLY_DBMOVED, FailureKind::ReadOnly}, {SQLITE_CANTOPEN, FailureKind::ReadOnly},
      {SQLITE_PERM, FailureKind::ReadOnly},       {SQLITE_CORRUPT, FailureKind::Damaged},
      {SQLITE_NOTADB, FailureKind::Damaged},      {SQLITE_IOERR_WRITE, FailureKind::Damaged},
      {SQLITE_FULL, FailureKind::Full},           {SQLITE_CONSTRAINT_UNIQUE, FailureKind::Refused},
      {SQLITE_MISMATCH, FailureKind::Refused},    {SQLITE_ERROR, FailureKind::Refused},
      {0, FailureKind::Refused},
  };
  for (const auto& [code, kind] : cases) EXPECT_EQ(writeFailureKind(code), kind) << code;
  // A disk I/O error of a write that found no room is a full disk; any
  // other stays a damaged file or disk.
  const std::tuple<int, int, FailureKind> io[] = {
      {SQLITE_IOERR_WRITE, ENOSPC, FailureKind::Full},   {SQLITE_IOERR_WRITE, EDQUOT, FailureKind::Full},
      {SQLITE_IOERR_WRITE, EFBIG, FailureKind::Full},    {SQLITE_IOERR_FSYNC, ENOSPC, FailureKind::Full},
      {SQLITE_IOERR_WRITE, EIO, FailureKind::Damaged},   {SQLITE_IOERR_READ, 0, FailureKind::Damaged},
      {SQLITE_CONSTRAINT, ENOSPC, FailureKind::Refused},
  };
  for (const auto& [code, error, kind] : io) EXPECT_EQ(writeFailureKind(code, error), kind) << code << " " << error;
}

}  // namespace
}  // namespace orva::db
