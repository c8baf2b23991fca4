/*
 * Exercises documents::Numbering on a database file in a temporary directory. The fixture writes
 * counters to numeri and headers to docte with plain SQL, a test calls Numbering on the same
 * connection, and the stored ultnum is read back with SQL, so a result and its effect on the table
 * are checked apart. The calls follow a document's life: propose a number, check it, save the
 * header, then report it with afterSave or afterDelete. The last test covers the message texts and
 * needs no database.
 */
#include <gtest/gtest.h>

#include "app/WorkingState.h"
#include "data/Schemas.h"
#include "documents/Numbering.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva {
namespace {

using documents::CounterChange;
using documents::CounterKey;
using documents::HeaderTable;
using documents::Numbering;
using documents::NumberCheck;

// The data database with two document tables of the kind the document forms
// own: headers that carry their series, and headers of a one-series table.
db::Schema schemaWithDocuments() {
  // The document tables join the full data schema because numeri, which holds the counters, has to
  // be in the same database. The primary index of docte is what makes the repeated insert in the
  // transaction test fail.
  db::Schema s = data::dataSchema();
  s.add({QStringLiteral("docte"),
         {db::integerCol("codutente"), db::integerCol("anno"), db::longCol("numero"), db::textCol("codtipdoc", 2)},
         {{QStringLiteral("primary"),
           {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero"), QStringLiteral("codtipdoc")},
           true}}});
  s.add({QStringLiteral("ordte"),
         {db::integerCol("codutente"), db::integerCol("anno"), db::longCol("numero")},
         {{QStringLiteral("primary"), {QStringLiteral("codutente"), QStringLiteral("anno"), QStringLiteral("numero")}, true}}});
  return s;
}

// kDocs names just the table and takes the column names from HeaderTable's defaults. kOrders
// spells them out to reach the last argument, the series column, and leaves that null since ordte
// has none.
const HeaderTable kDocs{QStringLiteral("docte")};
const HeaderTable kOrders{QStringLiteral("ordte"), QStringLiteral("codutente"), QStringLiteral("anno"),
                          QStringLiteral("numero"), QString()};

class NumberingRuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = db::Database::open(dir.file(QStringLiteral("dati.mdb")), schemaWithDocuments());
    ASSERT_TRUE(db);
  }

  // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
  // recorded. The same holds for header.
  void counter(int company, const char* series, int year, int ultnum) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO numeri (codutente, tipo, anno, descrizione, ultnum) VALUES (?, ?, ?, 'x', ?)"),
                         {company, QString::fromLatin1(series), year, ultnum}));
  }
  void header(int company, int year, int number, const char* series) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO docte (codutente, anno, numero, codtipdoc) VALUES (?, ?, ?, ?)"),
                         {company, year, number, QString::fromLatin1(series)}));
  }
  // Reads the row with its own SQL rather than through Numbering, so a wrong write can't be hidden
  // by a matching wrong read. A null value becomes 0 in toInt.
  int ultnum(const CounterKey& k) {
    return db->scalar(QStringLiteral("SELECT ultnum FROM numeri WHERE codutente = ? AND tipo = ? AND anno = ?"),
                      {k.company, k.series, k.year})
        .toInt();
  }

  // Members are destroyed in reverse order, so db goes before the directory that holds its file.
  // Keep dir declared first.
  test::TempDir dir;
  std::unique_ptr<db::Database> db;
  const CounterKey bolle{1, QStringLiteral("BA"), 2012};
};

TEST_F(NumberingRuleTest, ProposesTheNumberAfterTheLast) {
  counter(1, "BA", 2012, 7);
  Numbering n(*db);
  EXPECT_EQ(n.lastNumber(bolle), 7);
  EXPECT_EQ(n.proposeNext(bolle), 8);
  // Proposing writes nothing: two forms opened one after the other see 8.
  EXPECT_EQ(n.proposeNext(bolle), 8);
  EXPECT_EQ(ultnum(bolle), 7);
  // The series is a text key: a copy typed in lower case finds it.
  EXPECT_EQ(n.proposeNext({1, QStringLiteral("ba"), 2012}), 8);
}

// The one counter is for 2011, so the 2012 key finds no row: the optionals come back empty and the
// two after-calls report NoCounter. Number 40 is the last one of 2011, whose counter would drop to
// 39 if the year were ignored.
TEST_F(NumberingRuleTest, AYearWithoutCountersIsNotOpen) {
  counter(1, "BA", 2011, 40);
  Numbering n(*db);
  EXPECT_FALSE(n.lastNumber(bolle).has_value());
  EXPECT_FALSE(n.proposeNext(bolle).has_value());
  EXPECT_FALSE(n.takeNext(bolle).has_value());
  // Saving and deleting leave the counters alone and create none.
  EXPECT_EQ(n.afterSave(bolle, 5), CounterChange::NoCounter);
  EXPECT_EQ(n.afterDelete(bolle, 40), CounterChange::NoCounter);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM numeri")).toInt(), 1);
  EXPECT_EQ(ultnum({1, QStringLiteral("BA"), 2011}), 40);
}

// The life of a series, step by step: saves raise the counter and never lower
// it, deleting the last number gives it back, deleting another leaves a gap.
TEST_F(NumberingRuleTest, SavesAndDeletionsMoveTheCounter) {
  counter(1, "BA", 2012, 7);
  counter(1, "FA", 2012, 30);  // another series of the same company and year
  Numbering n(*db);
  enum Op { Save, Delete };
  struct Step {
    Op op;
    int number;
    CounterChange change;
    int ultnumAfter;
    int proposalAfter;
  };
  // Steps build on one another from ultnum 7, so inserting or reordering one changes the values
  // expected after it. Saving 12 gives 12, deleting 12 gives 11, deleting 11 gives 10; the final
  // save of 13 jumps from 10 to 13 and leaves 11 and 12 unused.
  const Step steps[] = {
      {Save, 12, CounterChange::Raised, 12, 13},     // typed above the proposal: a gap stays
      {Save, 5, CounterChange::Unchanged, 12, 13},   // a free number below the last
      {Save, 12, CounterChange::Unchanged, 12, 13},  // the last number again (an edit of it)
      {Delete, 12, CounterChange::Lowered, 11, 12},
      {Delete, 9, CounterChange::Unchanged, 11, 12}, // one in the middle: its gap stays
      {Delete, 11, CounterChange::Lowered, 10, 11},
      {Delete, 0, CounterChange::Unchanged, 10, 11},
      {Save, 13, CounterChange::Raised, 13, 14},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    const CounterChange got = s.op == Save ? n.afterSave(bolle, s.number) : n.afterDelete(bolle, s.number);
    EXPECT_EQ(got, s.change);
    EXPECT_EQ(ultnum(bolle), s.ultnumAfter);
    EXPECT_EQ(n.proposeNext(bolle), s.proposalAfter);
  }
  EXPECT_EQ(ultnum({1, QStringLiteral("FA"), 2012}), 30);
}

// The first header matches the checked key in full; the other three each differ from it in one
// part: company, year or series. Were one of those parts dropped from the lookup, number 9, 10 or
// 11 would come back as NumberUsed.
TEST_F(NumberingRuleTest, CheckOfANewDocumentsNumber) {
  header(1, 2012, 8, "BA");
  header(2, 2012, 9, "BA");
  header(1, 2011, 10, "BA");
  header(1, 2012, 11, "FA");
  Numbering n(*db);
  struct Case {
    int year;
    int number;
    NumberCheck expected;
    const char* why;
  };
  const Case cases[] = {
      {2012, 12, NumberCheck::Accepted, "a free number"},
      {2012, 8, NumberCheck::NumberUsed, "same company, year and series"},
      {2012, 9, NumberCheck::Accepted, "used only by another company"},
      {2012, 10, NumberCheck::Accepted, "used only in another year"},
      {2012, 11, NumberCheck::Accepted, "used only in another series"},
      {0, 12, NumberCheck::ZeroYear, "zero year"},
      {0, 0, NumberCheck::ZeroYear, "zero year comes first"},
      {2012, 0, NumberCheck::ZeroNumber, "zero number"},
      {2012, -3, NumberCheck::ZeroNumber, "a number below 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(n.checkNew({1, QStringLiteral("BA"), c.year}, c.number, kDocs), c.expected) << c.why;
  }
}

// With no series column the lookup ignores the key's series: number 4 counts as used for OC and
// for XX alike, while another year or number is still free.
TEST_F(NumberingRuleTest, OneSeriesTablesCheckCompanyYearAndNumber) {
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO ordte (codutente, anno, numero) VALUES (1, 2012, 4)")));
  Numbering n(*db);
  EXPECT_EQ(n.checkNew({1, QStringLiteral("OC"), 2012}, 4, kOrders), NumberCheck::NumberUsed);
  EXPECT_EQ(n.checkNew({1, QStringLiteral("XX"), 2012}, 4, kOrders), NumberCheck::NumberUsed);
  EXPECT_EQ(n.checkNew({1, QStringLiteral("OC"), 2013}, 4, kOrders), NumberCheck::Accepted);
  EXPECT_EQ(n.checkNew({1, QStringLiteral("OC"), 2012}, 5, kOrders), NumberCheck::Accepted);
}

TEST_F(NumberingRuleTest, ACheckThatCannotTellRefusesTheNumber) {
  Numbering n(*db);
  // A table or column the database does not declare never reaches the SQL.
  const HeaderTable unknownTable{QStringLiteral("docte; DROP TABLE numeri")};
  HeaderTable unknownColumn{QStringLiteral("docte")};
  unknownColumn.number = QStringLiteral("nr");
  EXPECT_EQ(n.checkNew(bolle, 5, unknownTable), NumberCheck::Failed);
  EXPECT_EQ(n.checkNew(bolle, 5, unknownColumn), NumberCheck::Failed);
  // A default-constructed UsedTest and a test that returns an empty optional both end in Failed,
  // so an unanswered question is not taken as a free number.
  EXPECT_EQ(n.checkNew(bolle, 5, documents::UsedTest()), NumberCheck::Failed);
  EXPECT_EQ(n.checkNew(bolle, 5, [](const CounterKey&, int32_t) { return std::optional<bool>(); }),
            NumberCheck::Failed);
  // A valid count means numeri still exists, so the DROP TABLE text in the table name was not run.
  EXPECT_TRUE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM numeri")).isValid());
  // A caller's own test gets the key and the number.
  CounterKey seen;
  int32_t seenNumber = 0;
  EXPECT_EQ(n.checkNew(bolle, 6,
                       [&](const CounterKey& k, int32_t number) {
                         seen = k;
                         seenNumber = number;
                         return std::optional<bool>(number == 6);
                       }),
            NumberCheck::NumberUsed);
  EXPECT_EQ(seen.series, QStringLiteral("BA"));
  EXPECT_EQ(seenNumber, 6);
}

TEST_F(NumberingRuleTest, TakingTheNextNumberWritesItAtOnce) {
  counter(1, "BA", 2012, 7);
  Numbering n(*db);
  EXPECT_EQ(n.takeNext(bolle), 8);
  EXPECT_EQ(ultnum(bolle), 8);
  EXPECT_EQ(n.takeNext(bolle), 9);
  EXPECT_EQ(n.proposeNext(bolle), 10);
}

TEST_F(NumberingRuleTest, TheCounterFollowsTheCallersTransaction) {
  counter(1, "BA", 2012, 7);
  Numbering n(*db);
  {
    // The header is refused after the counter moved: both go back.
    db::Transaction tx(*db);
    ASSERT_EQ(n.checkNew(bolle, 8, kDocs), NumberCheck::Accepted);
    header(1, 2012, 8, "BA");
    EXPECT_EQ(n.afterSave(bolle, 8), CounterChange::Raised);
    // Same company, year, number and series as the header just inserted, so the primary index
    // refuses it. The block then ends without commit, and the expectations after it find the
    // counter back at 7 and number 8 free.
    EXPECT_FALSE(db->exec(QStringLiteral("INSERT INTO docte (codutente, anno, numero, codtipdoc) VALUES (1, 2012, 8, 'BA')")));
  }
  EXPECT_EQ(ultnum(bolle), 7);
  EXPECT_EQ(n.checkNew(bolle, 8, kDocs), NumberCheck::Accepted);
  {
    db::Transaction tx(*db);
    header(1, 2012, 8, "BA");
    n.afterSave(bolle, 8);
    // Inside the transaction the check already sees the new header.
    EXPECT_EQ(n.checkNew(bolle, 8, kDocs), NumberCheck::NumberUsed);
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(ultnum(bolle), 8);
}

// 2147483647 is the largest signed 32-bit value, so adding 1 would overflow. Both calls return an
// empty optional and takeNext leaves the row as it was.
TEST_F(NumberingRuleTest, TheLargestNumberIsNotExceeded) {
  counter(1, "BA", 2012, 2147483647);
  Numbering n(*db);
  EXPECT_FALSE(n.proposeNext(bolle).has_value());
  EXPECT_FALSE(n.takeNext(bolle).has_value());
  EXPECT_EQ(ultnum(bolle), 2147483647);
}

// Expected strings are compared character by character, including the run of blanks in the invoice
// text. Failed just needs some text, as its wording is not fixed here.
TEST(NumberingTexts, EachFormWordsItsRefusals) {
  const documents::NumberingTexts general;
  EXPECT_EQ(general.text(NumberCheck::Accepted), QString());
  EXPECT_EQ(general.text(NumberCheck::ZeroYear), QStringLiteral("ATTENZIONE !!!! Anno contabile è zero ..."));
  const documents::NumberingTexts bolla = documents::NumberingTexts::deliveryNote();
  EXPECT_EQ(bolla.text(NumberCheck::ZeroNumber), QStringLiteral("ATTENZIONE !!!! Numero ordine è zero ..."));
  EXPECT_EQ(bolla.text(NumberCheck::NumberUsed),
            QStringLiteral("ATTENZIONE !!!! Il numero bolla inserito è già stato creato ..."));
  EXPECT_EQ(documents::NumberingTexts::invoice().text(NumberCheck::ZeroNumber),
            QStringLiteral("ATTENZIONE !!!! Numero Fattura     è zero ..."));
  EXPECT_FALSE(general.text(NumberCheck::Failed).isEmpty());
}

}  // namespace
}  // namespace orva
