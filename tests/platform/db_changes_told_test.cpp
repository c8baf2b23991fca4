/*
 * Opens a database of three tables whose change sink appends each telling to `told`, then runs one
 * scenario after another and compares the whole list. Writes made under a ChangedRecord are
 * expected as that record, and other writes as their table with no key. The scenarios share one
 * database and `told` is cleared before each, so the rows one leaves are there for the next and
 * their order matters.
 */
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"
#include "support/TempDir.h"

// What a write tells the open forms: the rows it wrote, once its outermost
// transaction is in the file, and nothing of a transaction rolled back.

namespace orva::db {
namespace {

// No table is given an index, so the same code can be inserted twice, as the D1 and D8 cases do.
class ChangesToldTest : public ::testing::Test {
 public:
  void SetUp() override {
    schema.add({QStringLiteral("teste"), {textCol(QStringLiteral("codice"), 5), currencyCol(QStringLiteral("totale"))}, {}});
    schema.add({QStringLiteral("righe"), {textCol(QStringLiteral("codice"), 5), currencyCol(QStringLiteral("importo"))}, {}});
    schema.add({QStringLiteral("scorte"), {textCol(QStringLiteral("codice"), 5), currencyCol(QStringLiteral("qta"))}, {}});
    QString error;
    db = Database::open(dir.file(QStringLiteral("data.db")), schema, &error);
    ASSERT_TRUE(db) << error.toStdString();
    // Each call adds one inner list, so comparing `told` checks how changes are grouped and in
    // what order, as well as which they are.
    db->setChangeSink([this](const QList<RecordChange>& changes) { told << changes; });
  }

  // A document's header and line written as the document store writes
  // them: both named as the document's change.
  bool writeDocument(const QString& code) {
    // Lives until the function returns, so it covers both inserts and nothing the caller writes
    // later. The last argument lists the tables whose rows count as this document: a line in righe
    // is told as teste with its code, while scorte, not listed, is told on its own.
    const ChangedRecord changed(*db, RecordChange{QStringLiteral("teste"), {code}}, {"teste", "righe"});
    return db->exec(QStringLiteral("INSERT INTO teste VALUES (?, 10)"), {code}) &&
           db->exec(QStringLiteral("INSERT INTO righe VALUES (?, 10)"), {code});
  }

  static RecordChange record(const char* table, const char* code) {
    return {QString::fromLatin1(table), {QString::fromLatin1(code)}};
  }
  // An empty key list means rows of the table changed without saying which.
  static RecordChange many(const char* table) { return {QString::fromLatin1(table), {}}; }

  // Declared before db and so destroyed after it: the database is closed before the folder object
  // goes.
  test::TempDir dir;
  Schema schema;
  std::unique_ptr<Database> db;
  QList<QList<RecordChange>> told;  // one entry per telling
};

// The ways a transaction ends, and what the forms are told of it.
TEST_F(ChangesToldTest, ACommitTellsWhatItWroteOnceAndARollbackTellsNothing) {
  // `told` here is the expected list. An ASSERT that fails inside `act` leaves only that lambda,
  // so the comparison and the remaining cases still run.
  struct Case {
    const char* name;
    std::function<void(ChangesToldTest&)> act;
    QList<QList<RecordChange>> told;
  } cases[] = {
      {"committed: the named document, and the other table's rows as many",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         ASSERT_TRUE(t.writeDocument("D1"));
         // scorte is still empty here, so the UPDATE changes no row; the INSERT after it is what
         // brings the table into the telling.
         ASSERT_TRUE(t.db->exec("UPDATE scorte SET qta = qta - 1"));
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('A', 5)"));
         ASSERT_TRUE(t.writeDocument("D1"));  // the same document again: told once
         ASSERT_TRUE(tx.commit());
       },
       {{record("teste", "D1"), many("scorte")}}},
      {"rolled back: the transaction left without commit",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         ASSERT_TRUE(t.writeDocument("D2"));
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('A', 5)"));
       },
       {}},
      {"rolled back: an inner part failed, so the commit refuses",
       [](ChangesToldTest& t) {
         // The inner Transaction below is created and destroyed at once without a commit. That
         // dooms the outer one too, so commit() returns false and D3 is not told.
         Transaction tx(*t.db);
         ASSERT_TRUE(t.writeDocument("D3"));
         { Transaction inner(*t.db); }
         EXPECT_FALSE(tx.commit());
       },
       {}},
      {"nested: told when the outermost commits, not the inner",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         {
           Transaction inner(*t.db);
           ASSERT_TRUE(t.writeDocument("D4"));
           ASSERT_TRUE(inner.commit());
         }
         // The inner commit succeeded, yet nothing may be told while the outer transaction could
         // still roll back.
         EXPECT_TRUE(t.told.isEmpty());
         ASSERT_TRUE(tx.commit());
       },
       {{record("teste", "D4")}}},
      {"a document named but nothing written: nothing to tell",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         const ChangedRecord changed(*t.db, RecordChange{QStringLiteral("teste"), {QStringLiteral("D5")}}, {"teste"});
         // No row has this code, so the statement succeeds without changing anything; naming a
         // record is not itself a change.
         ASSERT_TRUE(t.db->exec("DELETE FROM teste WHERE codice = 'none'"));
         ASSERT_TRUE(tx.commit());
       },
       {}},
      {"a record named around its transaction, which rolls back: nothing",
       [](ChangesToldTest& t) {
         // Declared before the transaction and so destroyed after it: the rollback happens while
         // the record is still named.
         const ChangedRecord changed(*t.db, RecordChange{QStringLiteral("teste"), {QStringLiteral("D7")}}, {"teste"});
         Transaction tx(*t.db);
         ASSERT_TRUE(t.db->exec("INSERT INTO teste VALUES ('D7', 1)"));
         // The schema has no such table, so the statement fails after the D7 row has already been
         // written.
         ASSERT_FALSE(t.db->exec("INSERT INTO nessuna VALUES (1)"));
         { Transaction failed(*t.db); }
         EXPECT_FALSE(tx.commit());
       },
       {}},
      {"a record named around two transactions: each commit tells it",
       [](ChangesToldTest& t) {
         // The name outlasts the first commit and is not used up by it, so the same record appears
         // in two separate tellings.
         const ChangedRecord changed(*t.db, RecordChange{QStringLiteral("teste"), {QStringLiteral("D8")}}, {"teste"});
         for (int i = 0; i < 2; ++i) {
           Transaction tx(*t.db);
           ASSERT_TRUE(t.db->exec("INSERT INTO teste VALUES ('D8', 1)"));
           ASSERT_TRUE(tx.commit());
         }
       },
       {{record("teste", "D8")}, {record("teste", "D8")}}},
      {"outside a transaction: each statement is told as it is done",
       [](ChangesToldTest& t) {
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('B', 1)"));
         ASSERT_EQ(t.told.size(), 1);
         // A Recordset edit must be told just as exec() is. No record is named here, so the
         // changed row comes out as its table alone.
         auto rs = Recordset::query(*t.db, QStringLiteral("SELECT * FROM righe"));
         ASSERT_FALSE(rs.eof());
         rs.edit();
         rs.setField(QStringLiteral("importo"), 3);
         ASSERT_TRUE(rs.update());
       },
       {{many("scorte")}, {many("righe")}}},
      {"a run of many documents: their table is told as many",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         // R0 to R39 are forty different records of teste, yet one entry without a key is
         // expected, where the first case kept its single document by name. These cases fix the
         // two ends, not the number at which the change happens.
         for (int i = 0; i < 40; ++i) ASSERT_TRUE(t.writeDocument(QStringLiteral("R%1").arg(i)));
         ASSERT_TRUE(tx.commit());
       },
       {{many("teste")}}},
      {"a whole table emptied, which SQLite does without reporting its rows: told as many",
       [](ChangesToldTest& t) {
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('E', 1)"));
         // The insert ran outside a transaction and was told at once; dropping that leaves only
         // what the delete tells.
         t.told.clear();
         Transaction tx(*t.db);
         ASSERT_TRUE(t.db->exec("DELETE FROM scorte"));
         ASSERT_TRUE(tx.commit());
         ASSERT_EQ(t.db->scalar("SELECT COUNT(*) FROM scorte").toInt(), 0);
       },
       {{many("scorte")}}},
      {"a whole table emptied outside a transaction: told as it is done",
       [](ChangesToldTest& t) {
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('E', 1)"));
         t.told.clear();
         ASSERT_TRUE(t.db->exec("DELETE FROM scorte"));
       },
       {{many("scorte")}}},
      {"a table already empty, emptied: nothing to tell",
       [](ChangesToldTest& t) { ASSERT_TRUE(t.db->exec("DELETE FROM scorte")); },
       {}},
      {"a whole table emptied while a record is written: told as that record",
       [](ChangesToldTest& t) {
         ASSERT_TRUE(t.db->exec("INSERT INTO righe VALUES ('F', 1)"));
         t.told.clear();
         Transaction tx(*t.db);
         // Only righe is listed, but the record belongs to teste: emptying righe must give teste
         // D9 and no separate entry for righe.
         const ChangedRecord changed(*t.db, RecordChange{QStringLiteral("teste"), {QStringLiteral("D9")}}, {"righe"});
         ASSERT_TRUE(t.db->exec("DELETE FROM righe"));
         ASSERT_TRUE(tx.commit());
       },
       {{record("teste", "D9")}}},
      {"a whole table emptied and rolled back: nothing",
       [](ChangesToldTest& t) {
         ASSERT_TRUE(t.db->exec("INSERT INTO scorte VALUES ('G', 1)"));
         t.told.clear();
         Transaction tx(*t.db);
         ASSERT_TRUE(t.db->exec("DELETE FROM scorte"));
       },
       {}},
      {"rows added by the batch inserter",
       [](ChangesToldTest& t) {
         Transaction tx(*t.db);
         // Two rows give a single entry, and they must be told although the commit runs while the
         // inserter still exists.
         RowInserter rows(*t.db, QStringLiteral("righe"), {QStringLiteral("codice"), QStringLiteral("importo")});
         ASSERT_TRUE(rows.insert({QStringLiteral("X"), 1}));
         ASSERT_TRUE(rows.insert({QStringLiteral("Y"), 2}));
         ASSERT_TRUE(tx.commit());
       },
       {{many("righe")}}},
  };
  // Puts a row in righe before any case runs. Its own telling is discarded by the clear() at the
  // top of the loop.
  ASSERT_TRUE(db->exec("INSERT INTO righe VALUES ('Z', 1)"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    told.clear();
    c.act(*this);
    EXPECT_EQ(told, c.told);
  }
}

// A listener that writes as it hears (a list rebuilding what it shows) is
// told of its own write afterwards, in a telling of its own, and what was
// told before is not told again.
TEST_F(ChangesToldTest, AWriteMadeWhileHearingIsToldAfterwardsOnItsOwn) {
  bool wrote = false;
  db->setChangeSink([&](const QList<RecordChange>& changes) {
    told << changes;
    if (wrote) return;
    // Set before the write, because that write calls this sink again. The first call records D6
    // and writes to scorte; the second records scorte and returns. Without the flag each telling
    // would cause another write, without end.
    wrote = true;
    Transaction tx(*db);
    ASSERT_TRUE(db->exec("INSERT INTO scorte VALUES ('C', 1)"));
    ASSERT_TRUE(tx.commit());
  });
  {
    Transaction tx(*db);
    ASSERT_TRUE(writeDocument("D6"));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(told, (QList<QList<RecordChange>>{{record("teste", "D6")}, {many("scorte")}}));
}

}  // namespace
}  // namespace orva::db
