/*
 * Runs SELECTs through Recordset::query on a small customer table and checks how their rows are
 * walked, read by type, edited and refused. The fixture opens a database for each test and puts
 * three customers in it; a test then queries and, where it writes through the recordset, reads the
 * outcome back with db->scalar, so that the check rests on the table and not on what the recordset
 * holds. Errors are looked for in false returns, in recordsets that stand at eof and in lastError.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

class QueryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Schema s;
    // add() names neither fido nor note, yet customer 2 later reads a fido of 1000: the defaults
    // belong to the table itself and apply to plain INSERTs too.
    s.add({QStringLiteral("clienti"),
           {longCol(QStringLiteral("codcliente")), textCol(QStringLiteral("dsccliente"), 40),
            textCol(QStringLiteral("agente"), 3), dateCol(QStringLiteral("datins")),
            currencyCol(QStringLiteral("fido"), 1000), textCol(QStringLiteral("note"), 0, QStringLiteral("-"))},
           {{QStringLiteral("primary"), {QStringLiteral("codcliente")}, true}}});
    s.add({QStringLiteral("sedi"),
           {longCol(QStringLiteral("codcliente")), textCol(QStringLiteral("desede"), 40)},
           {{QStringLiteral("primary"), {QStringLiteral("codcliente"), QStringLiteral("desede")}, false}}});
    QString error;
    db = Database::open(dir.file(QStringLiteral("data.db")), s, &error);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a null db.
    ASSERT_TRUE(db) << error.toStdString();
    // Agent A1 has customers 1 and 3, so a query by agent gives two rows whose codes are not
    // adjacent.
    add(1, QStringLiteral("Rossi"), QStringLiteral("A1"));
    add(2, QStringLiteral("Bianchi"), QStringLiteral("A2"));
    add(3, QStringLiteral("Verdi"), QStringLiteral("A1"));
  }

  // The code is also the day of January 2024 in datins: customer 2 gets 2024-01-02, which a later
  // test expects. Codes must therefore stay within 1 to 31, or the date is invalid.
  void add(int code, const QString& name, const QString& agent) {
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO clienti (codcliente, dsccliente, agente, datins) VALUES (?, ?, ?, ?)"),
                         {code, name, agent, QDate(2024, 1, code)}))
        << db->lastError().toStdString();
  }

  // Takes the recordset by value and uses it up, from its current row to the end; a caller passes
  // a temporary or moves its own in.
  QStringList names(Recordset rs) {
    QStringList out;
    for (; !rs.eof(); rs.moveNext()) out << rs.text(QStringLiteral("dsccliente"));
    return out;
  }

  // Declared before db because members are destroyed in reverse order: the database goes first,
  // then the directory holding its file.
  test::TempDir dir;
  std::unique_ptr<Database> db;
};

// The search for "o'b" also shows that text compares without regard to case: byte by byte,
// "O'Brien" and "Rossi" would sort before a lower-case "o" and drop out of the result.
TEST_F(QueryTest, BoundTextWithQuotesStaysALiteral) {
  const QStringList nasty = {QStringLiteral("O'Brien"), QStringLiteral("\"quoted\""),
                             QStringLiteral("x' OR '1'='1"), QStringLiteral("'); DROP TABLE clienti; --")};
  int code = 10;
  for (const QString& name : nasty) add(code++, name, QStringLiteral("Z"));
  for (const QString& name : nasty) {
    // Exactly one row, the name itself, must come back. Were the text pasted into the SQL, "x' OR
    // '1'='1" would match every customer.
    EXPECT_EQ(names(Recordset::query(*db, QStringLiteral("SELECT * FROM clienti WHERE dsccliente = ?"), {name})),
              QStringList{name});
  }
  // Search-as-you-type with the old ">=" condition: the apostrophe is just a character.
  EXPECT_EQ(names(Recordset::query(*db, QStringLiteral("SELECT * FROM clienti WHERE dsccliente >= ? ORDER BY dsccliente"),
                                   {QStringLiteral("o'b")})),
            (QStringList{QStringLiteral("O'Brien"), QStringLiteral("Rossi"), QStringLiteral("Verdi"),
                         QStringLiteral("x' OR '1'='1")}));
  // Three customers from SetUp and four added here: the table was neither dropped nor changed by
  // the text that looks like SQL.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM clienti")).toInt(), 7);
}

TEST_F(QueryTest, RowsOfASingleTableSelectCanBeEditedAndRemoved) {
  // The bound "a1" finds the customers of agent "A1", again without regard to case: first 1, then
  // 3.
  auto rs = Recordset::query(*db, QStringLiteral("SELECT codcliente, dsccliente AS Nome FROM clienti WHERE agente = ? ORDER BY codcliente"),
                             {QStringLiteral("a1")});
  ASSERT_TRUE(rs.isUpdatable());
  EXPECT_EQ(rs.fieldCount(), 2);
  EXPECT_EQ(rs.fieldName(1), QStringLiteral("Nome"));
  EXPECT_EQ(rs.recordCount(), 2);
  ASSERT_FALSE(rs.eof());
  rs.edit();
  // The field is set by its alias, in another case; the write has to find its way back to the
  // column dsccliente, which the scalar below reads.
  rs.setField(QStringLiteral("nome"), QStringLiteral("Rossi Mario"));
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  EXPECT_EQ(rs.text(QStringLiteral("Nome")), QStringLiteral("Rossi Mario"));
  rs.moveNext();
  EXPECT_EQ(rs.number(QStringLiteral("codcliente")), 3);
  ASSERT_TRUE(rs.remove());
  // A removed row leaves the recordset standing at its place, so one more step is needed to get
  // past customer 3 to the end.
  rs.moveNext();
  EXPECT_TRUE(rs.eof());

  EXPECT_EQ(db->scalar(QStringLiteral("SELECT dsccliente FROM clienti WHERE codcliente = 1")).toString(),
            QStringLiteral("Rossi Mario"));
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM clienti")).toInt(), 2);
  // Fields that are not in the SELECT cannot be set.
  auto again = Recordset::query(*db, QStringLiteral("SELECT codcliente FROM clienti"));
  // setField gives no sign that the field is unknown here; the refusal comes from update().
  again.edit();
  again.setField(QStringLiteral("dsccliente"), QStringLiteral("x"));
  EXPECT_FALSE(again.update());
}

// The SELECT names two columns and finds no row, yet the new row must get the defaults of the
// columns it leaves out.
TEST_F(QueryTest, AddNewInQueryModeFillsTheTableDefaults) {
  auto rs = Recordset::query(*db, QStringLiteral("SELECT codcliente, dsccliente FROM clienti WHERE codcliente = ?"), {99});
  EXPECT_TRUE(rs.eof());
  rs.addNew();
  rs.setField(QStringLiteral("codcliente"), 99);
  rs.setField(QStringLiteral("dsccliente"), QStringLiteral("Nuovo"));
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();
  // One text checks both defaults: fido is stored as a real number, which SQLite writes as
  // "1000.0", and note adds the "-".
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT fido || note FROM clienti WHERE codcliente = 99")).toString(),
            QStringLiteral("1000.0-"));
  // The new row is current; the walk of the (finished) SELECT does not start over.
  EXPECT_EQ(rs.text(QStringLiteral("dsccliente")), QStringLiteral("Nuovo"));
  rs.moveNext();
  EXPECT_TRUE(rs.eof());
}

// A row of these results does not stand for one row of one table, so there is nothing definite to
// write to. Reading works as usual; only the writing calls refuse.
TEST_F(QueryTest, GroupedJoinedOrDistinctRowsAreReadOnly) {
  // Without this row the join would give no rows and fail the eof check below.
  ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO sedi VALUES (1, 'Sede A')")));
  const QStringList readOnly = {
      QStringLiteral("SELECT agente, COUNT(*) AS n FROM clienti GROUP BY agente"),
      QStringLiteral("SELECT DISTINCT agente FROM clienti"),
      QStringLiteral("SELECT c.dsccliente, s.desede FROM clienti c JOIN sedi s ON s.codcliente = c.codcliente"),
      QStringLiteral("SELECT dsccliente FROM clienti UNION SELECT desede FROM sedi"),
      QStringLiteral("SELECT COUNT(*) FROM clienti"),
  };
  for (const QString& sql : readOnly) {
    auto rs = Recordset::query(*db, sql);
    EXPECT_TRUE(rs.lastError().isEmpty()) << sql.toStdString() << ": " << rs.lastError().toStdString();
    EXPECT_FALSE(rs.eof()) << sql.toStdString();
    EXPECT_FALSE(rs.isUpdatable()) << sql.toStdString();
    // edit() itself reports nothing on a read-only recordset, so callers must look at the result
    // of update() or ask isUpdatable() first.
    rs.edit();
    EXPECT_FALSE(rs.update()) << sql.toStdString();
    EXPECT_FALSE(rs.remove()) << sql.toStdString();
  }
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM clienti")).toInt(), 3);
}

// The column type must be found through an alias, a bracketed name and a table prefix. sedi is
// empty here, so the LEFT JOIN leaves desede Null.
TEST_F(QueryTest, FieldsComeTypedFromTheirColumns) {
  auto rs = Recordset::query(*db, QStringLiteral("SELECT [datins] AS Data, c.fido, s.desede FROM clienti c "
                                                 "LEFT JOIN sedi s ON s.codcliente = c.codcliente WHERE c.codcliente = ?"),
                             {2});
  ASSERT_FALSE(rs.eof()) << rs.lastError().toStdString();
  EXPECT_EQ(rs.field(QStringLiteral("data")), QVariant(QDate(2024, 1, 2)));
  EXPECT_EQ(rs.money(QStringLiteral("fido")), Currency::fromInt(1000));
  EXPECT_TRUE(rs.isNull(QStringLiteral("desede")));
}

TEST_F(QueryTest, WalksBackAndToTheEnd) {
  auto rs = Recordset::query(*db, QStringLiteral("SELECT * FROM clienti ORDER BY dsccliente"));
  rs.moveLast();
  EXPECT_EQ(rs.text(QStringLiteral("dsccliente")), QStringLiteral("Verdi"));
  rs.movePrevious();
  EXPECT_EQ(rs.text(QStringLiteral("dsccliente")), QStringLiteral("Rossi"));
  // From Rossi the first step reaches Bianchi and the second goes before the first row. moveNext
  // then returns to Bianchi and does not skip it.
  rs.movePrevious();
  rs.movePrevious();
  EXPECT_TRUE(rs.bof());
  rs.moveNext();
  EXPECT_EQ(rs.text(QStringLiteral("dsccliente")), QStringLiteral("Bianchi"));
  rs.moveFirst();
  EXPECT_EQ(names(std::move(rs)), (QStringList{QStringLiteral("Bianchi"), QStringLiteral("Rossi"), QStringLiteral("Verdi")}));
}

TEST_F(QueryTest, EmptyResultAndBadSql) {
  auto none = Recordset::query(*db, QStringLiteral("SELECT * FROM clienti WHERE codcliente = ?"), {42});
  EXPECT_TRUE(none.eof());
  EXPECT_TRUE(none.bof());
  EXPECT_EQ(none.recordCount(), 0);

  EXPECT_FALSE(db->exec(QStringLiteral("INSERT INTO nosuchtable VALUES (?)"), {1}));
  EXPECT_FALSE(db->lastError().isEmpty());
  // A failing scalar gives an invalid QVariant, the same thing a Null reads as elsewhere;
  // lastError tells more.
  EXPECT_FALSE(db->scalar(QStringLiteral("SELECT x FROM nosuchtable")).isValid());

  // By eof and recordCount a SELECT that failed looks like one that found nothing, so a loop
  // simply does not run; lastError tells that it failed.
  auto bad = Recordset::query(*db, QStringLiteral("SELECT * FROM nosuchtable"));
  EXPECT_TRUE(bad.eof());
  EXPECT_FALSE(bad.lastError().isEmpty());
  EXPECT_EQ(bad.recordCount(), 0);
}

// Equal SQL text must not mean a shared position: if the two used one running statement, moving a
// to customer 2 would carry b along.
TEST_F(QueryTest, TwoRecordsetsOnTheSameSqlWalkOnTheirOwn) {
  const QString sql = QStringLiteral("SELECT * FROM clienti ORDER BY codcliente");
  auto a = Recordset::query(*db, sql);
  auto b = Recordset::query(*db, sql);
  a.moveNext();
  EXPECT_EQ(a.number(QStringLiteral("codcliente")), 2);
  EXPECT_EQ(b.number(QStringLiteral("codcliente")), 1);
}

}  // namespace
}  // namespace orva::db
