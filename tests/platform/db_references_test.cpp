/*
 * Asks recordUse whether anything still names a record and checks its answers: Used, Unused, or
 * Unknown when a lookup cannot run. Each fixture test opens a new file on referenceSchema, writes
 * rows as plain SQL and asks by key, giving the values in the order of the key columns passed to
 * addReferences. The last test needs no file and checks how Schema merges declarations.
 */
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "platform/db/RecordReferences.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Parties named by due dates of a kind, sites named by documents on two
// columns, and items named blank-padded by document lines; the invoices are
// a place of a part of the program not declared here.
Schema referenceSchema() {
  Schema s;
  s.add({QStringLiteral("parti"), {longCol(QStringLiteral("codice"))}, {}});
  s.add({QStringLiteral("scadenze"), {longCol(QStringLiteral("codclifor")), textCol(QStringLiteral("tipmov"), 1)}, {}});
  // The key columns come first, then the places, each with its columns in key order and, if
  // wanted, an SQL condition that its rows must also meet. Opening the database does not create
  // fatte, since no add declares it.
  s.addReferences(QStringLiteral("parti"), {{QStringLiteral("codice")}, {
      {"scadenze", {"codclifor"}, "tipmov = 'C'"},
      {"fatte", {"cliente"}},
  }});
  s.add({QStringLiteral("sedi"), {longCol(QStringLiteral("cliente")), integerCol(QStringLiteral("sede"))}, {}});
  s.add({QStringLiteral("bolle"), {longCol(QStringLiteral("cliente")), integerCol(QStringLiteral("codsede"))}, {}});
  s.add({QStringLiteral("conti"), {integerCol(QStringLiteral("ditta")), longCol(QStringLiteral("conto"))}, {}});
  // Columns pair by position, not by name: sede is compared with codsede.
  s.addReferences(QStringLiteral("sedi"), {{QStringLiteral("cliente"), QStringLiteral("sede")},
                                           {{"bolle", {"cliente", "codsede"}}}});
  // A place that does not hold the first part of the key.
  s.addReferences(QStringLiteral("conti"), {{QStringLiteral("ditta"), QStringLiteral("conto")},
                                            {{"parti", {"", "codice"}}}});
  s.add({QStringLiteral("articoli"), {textCol(QStringLiteral("codart"), 15)}, {}});
  s.add({QStringLiteral("righe"), {textCol(QStringLiteral("articoli"), 15)}, {}});
  s.addReferences(QStringLiteral("articoli"), {{QStringLiteral("codart")}, {{"righe", {"articoli"}}}});
  return s;
}

class RecordReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    db = Database::open(dir.file(QStringLiteral("data.db")), referenceSchema(), &error);
    ASSERT_TRUE(db) << error.toStdString();
  }
  // A failed assertion here leaves only this helper; the test goes on after it.
  void run(const char* sql) { ASSERT_TRUE(db->exec(QString::fromLatin1(sql))) << db->lastError().toStdString(); }

  // Declared before db, so it is destroyed after it: the file is closed before its folder goes.
  test::TempDir dir;
  std::unique_ptr<Database> db;
};

TEST_F(RecordReferencesTest, AConditionNarrowsThePlace) {
  run("INSERT INTO scadenze (codclifor, tipmov) VALUES (4, 'F')");  // a supplier's due date
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {4}), RecordUse::Unused);
  run("INSERT INTO scadenze (codclifor, tipmov) VALUES (4, 'C')");
  // Receives the place that names the record. It is scadenze here, as fatte does not exist in this
  // file.
  const Reference* by = nullptr;
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {4}, &by), RecordUse::Used);
  ASSERT_TRUE(by);
  EXPECT_EQ(by->table, QStringLiteral("scadenze"));
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {5}), RecordUse::Unused);
}

TEST_F(RecordReferencesTest, APlaceTheFileLacksNamesNothingUntilItIsThere) {
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {7}), RecordUse::Unused);
  // The table without the column: still nothing.
  run("CREATE TABLE fatte (numero INTEGER)");
  // The 7 stands in numero, so a lookup that took the wrong column would answer Used.
  run("INSERT INTO fatte VALUES (7)");
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {7}), RecordUse::Unused);
  run("DROP TABLE fatte");
  // Made on the connection already open: that the place was missing a moment ago must not be
  // remembered.
  run("CREATE TABLE fatte (numero INTEGER, cliente INTEGER)");
  run("INSERT INTO fatte VALUES (1, 7)");
  EXPECT_EQ(recordUse(*db, QStringLiteral("parti"), {7}), RecordUse::Used);
  // A table nobody names.
  EXPECT_EQ(recordUse(*db, QStringLiteral("righe"), {QStringLiteral("X")}), RecordUse::Unused);
}

TEST_F(RecordReferencesTest, EveryPartOfAKeyMustMatch) {
  // One row against three keys: {10, 1} shares only the customer, {11, 2} only the site, and {10,
  // 2} both.
  run("INSERT INTO bolle (cliente, codsede) VALUES (10, 2)");
  EXPECT_EQ(recordUse(*db, QStringLiteral("sedi"), {10, 1}), RecordUse::Unused);
  EXPECT_EQ(recordUse(*db, QStringLiteral("sedi"), {11, 2}), RecordUse::Unused);
  EXPECT_EQ(recordUse(*db, QStringLiteral("sedi"), {10, 2}), RecordUse::Used);
  // A part the place does not hold matches whatever it is.
  run("INSERT INTO parti (codice) VALUES (30)");
  // The empty column name in the schema drops ditta from the comparison, so companies 1 and 2 both
  // find codice 30.
  EXPECT_EQ(recordUse(*db, QStringLiteral("conti"), {1, 30}), RecordUse::Used);
  EXPECT_EQ(recordUse(*db, QStringLiteral("conti"), {2, 30}), RecordUse::Used);
  EXPECT_EQ(recordUse(*db, QStringLiteral("conti"), {1, 31}), RecordUse::Unused);
}

TEST_F(RecordReferencesTest, ABlankPaddedCodeNamesTheRecord) {
  run("INSERT INTO righe (articoli) VALUES ('ab12           ')");
  EXPECT_EQ(recordUse(*db, QStringLiteral("articoli"), {QStringLiteral("AB12")}), RecordUse::Used);
  EXPECT_EQ(recordUse(*db, QStringLiteral("articoli"), {QStringLiteral("AB1")}), RecordUse::Unused);
  // A value with quotes is bound, never pasted.
  EXPECT_EQ(recordUse(*db, QStringLiteral("articoli"), {QStringLiteral("x' OR 1=1 --")}), RecordUse::Unused);
  // The same in a table the program did not declare, without the collation.
  run("DROP TABLE righe");
  // A plain TEXT column compares byte by byte in SQLite, so here the match despite case and blanks
  // has to come from the lookup itself.
  run("CREATE TABLE righe (articoli TEXT)");
  run("INSERT INTO righe (articoli) VALUES ('AB12           ')");
  EXPECT_EQ(recordUse(*db, QStringLiteral("articoli"), {QStringLiteral("ab12")}), RecordUse::Used);
}

TEST_F(RecordReferencesTest, AFileThatCannotBeAskedKeepsTheRecord) {
  // A place whose condition the file cannot run.
  Schema s = referenceSchema();
  // This adds to the place already declared on righe, which can still be asked and finds no row.
  s.addReferences(QStringLiteral("articoli"), {{QStringLiteral("codart")}, {{"righe", {"articoli"}, "nocolumn = 1"}}});
  db.reset();
  QString error;
  db = Database::open(dir.file(QStringLiteral("data.db")), s, &error);
  ASSERT_TRUE(db) << error.toStdString();
  // Unused would claim that nothing names the record, which a failed lookup cannot know.
  EXPECT_EQ(recordUse(*db, QStringLiteral("articoli"), {QStringLiteral("AB12")}), RecordUse::Unknown);
}

TEST(SchemaReferences, ASecondDeclarationAddsItsPlaces) {
  Schema s;
  s.addReferences(QStringLiteral("aliquote"), {{QStringLiteral("codali")}, {{"articoli", {"ivart"}}}});
  s.addReferences(QStringLiteral("ALIQUOTE"), {{QStringLiteral("codali")}, {{"bolmo", {"iva"}}}});
  // Three spellings reach one entry: table names match whatever their case.
  const References* refs = s.references(QStringLiteral("Aliquote"));
  ASSERT_TRUE(refs);
  ASSERT_EQ(refs->places.size(), 2);
  EXPECT_EQ(refs->places.at(1).table, QStringLiteral("bolmo"));
  // The table articoli is only a place here; nothing was declared as naming it.
  EXPECT_EQ(s.references(QStringLiteral("articoli")), nullptr);
}

}  // namespace
}  // namespace orva::db
