#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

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

}  // namespace
}  // namespace orva::db
