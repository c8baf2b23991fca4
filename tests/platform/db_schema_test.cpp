/*
 * Opens SQLite files with small table definitions and checks what Database::open makes of them. A
 * new file gets its tables and indexes, an older one gains what it lacks, and a failed upgrade or
 * an unusable path gives no database but an error text. The tests play an upgrade by closing a
 * file and opening the same path with another schema, then read SQLite's own catalogue through
 * rows or the data through a Recordset. Each test works in its own temporary folder.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlRecord>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/TempDir.h"

namespace orva::db {
namespace {

// Columns come first, then indexes, whose last value says whether they are unique. The name
// "primary" is that of an ordinary index, stored in the file as articoli__primary.
TableDef itemsV1() {
  return {QStringLiteral("articoli"),
          {textCol(QStringLiteral("codart"), 15), textCol(QStringLiteral("desart"), 40),
           doubleCol(QStringLiteral("qgia"))},
          {{QStringLiteral("primary"), {QStringLiteral("codart")}, true}}};
}

// The next build: two more columns with defaults and a new index.
TableDef itemsV2() {
  // Built from the first version, so the two definitions differ only by what is appended here.
  TableDef t = itemsV1();
  t.columns.append(longCol(QStringLiteral("scorta"), 7));
  t.columns.append(textCol(QStringLiteral("tipges"), 1, QStringLiteral("N")));
  t.indexes.append({QStringLiteral("desart"), {QStringLiteral("desart")}, false});
  return t;
}

Schema schemaOf(std::initializer_list<TableDef> tables) {
  Schema s;
  for (const TableDef& t : tables) s.add(t);
  return s;
}

// Gives each row as one string with its cells joined by a bar, as in "numero|INTEGER". A NULL and
// an empty text both come out as an empty cell. The values in params bind to the question marks by
// position.
QStringList rows(Database& db, const QString& sql, const QVariantList& params = {}) {
  QStringList out;
  QSqlQuery& q = db.prepared(sql);
  for (int i = 0; i < params.size(); ++i) q.bindValue(i, params.at(i));
  // An ASSERT would not compile in a function that returns a value. After a failure the loop below
  // finds no rows and the list stays empty.
  EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
  while (q.next()) {
    QStringList cells;
    for (int c = 0; c < q.record().count(); ++c) cells << q.value(c).toString();
    out << cells.join(u'|');
  }
  // The query is a reference and outlives this call; finishing it ends the read, which could
  // otherwise stay open on the file.
  q.finish();
  return out;
}

TEST(DbSchemaTest, CreatesTablesTypedColumnsAndNamedIndexes) {
  test::TempDir dir;
  TableDef docs{QStringLiteral("documenti"),
                {longCol(QStringLiteral("numero")), dateCol(QStringLiteral("datdoc")),
                 currencyCol(QStringLiteral("totale")), boolCol(QStringLiteral("stampato")),
                 integerCol(QStringLiteral("tipo"))},
                {{QStringLiteral("primary"), {QStringLiteral("numero")}, true}}};
  QString error;
  auto db = Database::open(dir.file(QStringLiteral("data.db")), schemaOf({itemsV1(), docs}), &error);
  ASSERT_TRUE(db) << error.toStdString();

  // SQLite has no date, money or boolean type of its own: dates are declared as TEXT, amounts as
  // REAL, and booleans as INTEGER like both sizes of whole number.
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT name, type FROM pragma_table_info('documenti')")),
            (QStringList{QStringLiteral("numero|INTEGER"), QStringLiteral("datdoc|TEXT"),
                         QStringLiteral("totale|REAL"), QStringLiteral("stampato|INTEGER"),
                         QStringLiteral("tipo|INTEGER")}));
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT type FROM pragma_table_info('articoli') WHERE name = 'codart'")),
            QStringList{QStringLiteral("TEXT")});
  // Both tables have an index called "primary", each under its own name.
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('articoli')")),
            QStringList{QStringLiteral("articoli__primary|1")});
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('documenti')")),
            QStringList{QStringLiteral("documenti__primary|1")});
  // With a write-ahead log, readers can go on while another connection writes.
  EXPECT_EQ(db->scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  // Text columns carry the collation in their declaration.
  EXPECT_TRUE(db->scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'articoli'"))
                  .toString()
                  .contains(QStringLiteral("\"codart\" TEXT COLLATE ORVA")));
}

TEST(DbSchemaTest, OlderFileGainsNewColumnsWithDefaultsAndNewIndexes) {
  test::TempDir dir;
  const QString path = dir.file(QStringLiteral("data.db"));
  {
    auto db = Database::open(path, schemaOf({itemsV1()}));
    ASSERT_TRUE(db);
    // Written before scorta and tipges exist, so the values read for them after the upgrade can
    // only be the defaults.
    ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO articoli (codart, desart, qgia) VALUES (?, ?, ?)"),
                         {QStringLiteral("A1"), QStringLiteral("Vite"), 12.5}));
  }
  QString error;
  auto db = Database::open(path, schemaOf({itemsV2()}), &error);
  ASSERT_TRUE(db) << error.toStdString();

  {
    // The block ends the recordset before db.reset() below closes the database it reads from.
    auto rs = Recordset::table(*db, QStringLiteral("articoli"), QStringLiteral("desart"));
    // Walks the index that the upgrade has just made, and finds "Vite" although the case differs.
    ASSERT_TRUE(rs.seek(QStringLiteral("vite")));
    EXPECT_EQ(rs.text(QStringLiteral("codart")), QStringLiteral("A1"));
    EXPECT_DOUBLE_EQ(rs.real(QStringLiteral("qgia")), 12.5);
    EXPECT_EQ(rs.number(QStringLiteral("scorta")), 7);
    EXPECT_EQ(rs.text(QStringLiteral("tipges")), QStringLiteral("N"));
  }
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT name FROM pragma_index_list('articoli') ORDER BY name")),
            (QStringList{QStringLiteral("articoli__desart"), QStringLiteral("articoli__primary")}));
  // The new text column compares as the collation does.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM articoli WHERE tipges = ?"), {QStringLiteral("n ")}).toInt(), 1);

  // Opening again changes nothing.
  db.reset();
  db = Database::open(path, schemaOf({itemsV2()}));
  ASSERT_TRUE(db);
  // Three columns of the first version and two added ones; a second opening must not add them
  // again.
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('articoli')")).toInt(), 5);
}

TEST(DbSchemaTest, IndexWhoseDeclarationChangedIsRebuilt) {
  test::TempDir dir;
  const QString path = dir.file(QStringLiteral("data.db"));
  {
    TableDef t = itemsV1();
    // Same name and same column, only the unique flag differs, so comparing index names alone
    // would miss the change.
    t.indexes[0].unique = false;
    // The database returned is a temporary and is closed by the end of this check, before the file
    // is opened again.
    ASSERT_TRUE(Database::open(path, schemaOf({t})));
  }
  auto db = Database::open(path, schemaOf({itemsV1()}));
  ASSERT_TRUE(db);
  EXPECT_EQ(rows(*db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('articoli')")),
            QStringList{QStringLiteral("articoli__primary|1")});
}

TEST(DbSchemaTest, FailedUpgradeLeavesTheFileAsItWas) {
  test::TempDir dir;
  const QString path = dir.file(QStringLiteral("data.db"));
  TableDef loose = itemsV1();
  // Without the unique index the table accepts the same code twice.
  loose.indexes.clear();
  {
    auto db = Database::open(path, schemaOf({loose}));
    ASSERT_TRUE(db);
    for (int i = 0; i < 2; ++i)
      ASSERT_TRUE(db->exec(QStringLiteral("INSERT INTO articoli (codart) VALUES (?)"), {QStringLiteral("DUP")}));
  }
  // The new build adds a column and a unique index the data cannot take.
  QString error;
  // Two rows hold DUP, so the unique index on codart cannot be built. The columns scorta and
  // tipges are new as well and must not stay behind.
  EXPECT_FALSE(Database::open(path, schemaOf({itemsV2()}), &error));
  EXPECT_FALSE(error.isEmpty());

  // Opened with the definition the file was made from, so this opening adds nothing itself: a
  // count of 3 and not 5 shows that the failed one left no column.
  auto db = Database::open(path, schemaOf({loose}));
  ASSERT_TRUE(db);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('articoli')")).toInt(), 3);
  EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM articoli")).toInt(), 2);
}

TEST(DbSchemaTest, TableAndColumnNamesWithAccentedLettersWork) {
  test::TempDir dir;
  // The accents stand in the table name and in two column names, so they pass through the creation
  // of the table, the seek and the field access by name.
  TableDef company{QStringLiteral("società"),
                   {textCol(QStringLiteral("codice"), 5), textCol(QStringLiteral("località"), 30),
                    textCol(QStringLiteral("attività"), 30)},
                   {{QStringLiteral("primary"), {QStringLiteral("codice")}, true}}};
  QString error;
  auto db = Database::open(dir.file(QStringLiteral("data.db")), schemaOf({company}), &error);
  ASSERT_TRUE(db) << error.toStdString();
  auto rs = Recordset::table(*db, QStringLiteral("società"), QStringLiteral("primary"));
  rs.addNew();
  rs.setField(QStringLiteral("codice"), QStringLiteral("S1"));
  rs.setField(QStringLiteral("località"), QStringLiteral("Forlì"));
  ASSERT_TRUE(rs.update()) << rs.lastError().toStdString();

  // A second recordset has to fetch the row from the table, so it cannot answer from what was set
  // in the first.
  auto again = Recordset::table(*db, QStringLiteral("società"), QStringLiteral("primary"));
  ASSERT_TRUE(again.seek(QStringLiteral("s1")));
  EXPECT_EQ(again.text(QStringLiteral("località")), QStringLiteral("Forlì"));
  // The field was never set and its column declares no default.
  EXPECT_TRUE(again.isNull(QStringLiteral("attività")));
}

TEST(DbSchemaTest, RefusesWhatIsNoDatabase) {
  test::TempDir dir;
  const QString junk = dir.file(QStringLiteral("junk.mdb"));
  QFile f(junk);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  // The content matters: SQLite takes an empty file for a new database, while these bytes lack the
  // header it looks for.
  f.write(QByteArray(4096, 'x'));
  f.close();
  QString error;
  EXPECT_FALSE(Database::open(junk, schemaOf({itemsV1()}), &error));
  EXPECT_FALSE(error.isEmpty());

  // Cleared so that the last check cannot pass on the message of the first refusal.
  error.clear();
  // SQLite creates a missing file but not the folders above it.
  EXPECT_FALSE(Database::open(dir.file(QStringLiteral("missing/folder/data.db")), schemaOf({itemsV1()}), &error));
  EXPECT_FALSE(error.isEmpty());
}

TEST(DbSchemaTest, EachDatabaseHasItsOwnConnectionRemovedWithIt) {
  test::TempDir dir;
  // Connection names are shared by the whole process, so the test compares with the count at its
  // start and does not expect zero.
  const int before = int(QSqlDatabase::connectionNames().size());
  {
    auto a = Database::open(dir.file(QStringLiteral("a.db")), schemaOf({itemsV1()}));
    // The same file on purpose: the name must differ for each Database, not for each path. Qt
    // replaces a connection when another is added under its name.
    auto b = Database::open(dir.file(QStringLiteral("a.db")), schemaOf({itemsV1()}));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->connection().connectionName(), b->connection().connectionName());
    EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), before + 2);
  }
  // Both databases ended with the block, and each had to take its name off Qt's list.
  EXPECT_EQ(int(QSqlDatabase::connectionNames().size()), before);
}

}  // namespace
}  // namespace orva::db
