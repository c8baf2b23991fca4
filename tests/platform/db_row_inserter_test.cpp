#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QStringList>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowInserter.h"
#include "support/TempDir.h"

namespace orva::db {
namespace row_inserter_copy {

// The column types a copied field can land in, one pair of tables each.
const QStringList kTargets{QStringLiteral("text"), QStringLiteral("date"),   QStringLiteral("long"),
                           QStringLiteral("integer"), QStringLiteral("double"), QStringLiteral("currency"),
                           QStringLiteral("bool")};

Column targetColumn(const QString& type) {
  const QString v = QStringLiteral("v");
  const QVariant none;
  if (type == u"text") return textCol(v, 10);
  if (type == u"date") return dateCol(v);
  if (type == u"long") return longCol(v, none);
  if (type == u"integer") return integerCol(v, none);
  if (type == u"double") return doubleCol(v, none);
  if (type == u"currency") return currencyCol(v, none);
  return boolCol(v, none);
}

Schema copySchema() {
  Schema s;
  const QVariant none;
  s.add({QStringLiteral("src"),
         {longCol(QStringLiteral("n"), none), textCol(QStringLiteral("t")), dateCol(QStringLiteral("d")),
          longCol(QStringLiteral("i"), none), doubleCol(QStringLiteral("r"), none),
          currencyCol(QStringLiteral("m"), none), boolCol(QStringLiteral("b"), none)},
         {{QStringLiteral("primary"), {QStringLiteral("n")}, true}}});
  // Each target twice: filled from the fields' QVariants, and straight
  // from the source's row.
  for (const QString& type : kTargets)
    for (const char* way : {"byvalue_", "byrow_"})
      s.add({QLatin1String(way) + type,
             {longCol(QStringLiteral("n"), none), longCol(QStringLiteral("f"), none), targetColumn(type)},
             {{QStringLiteral("primary"), {QStringLiteral("n"), QStringLiteral("f")}, true}}});
  return s;
}

class RowInserterCopyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    db = Database::open(dir.file(QStringLiteral("data.db")), copySchema(), &error);
    ASSERT_TRUE(db) << error.toStdString();
    // Stored as other programs may have left them: each column holds values
    // of every kind, including what this program never writes.
    const char* rows =
        "INSERT INTO src (n, t, d, i, r, m, b) VALUES "
        "(1, 'ART 10', '2024-02-29', 42, 1.5, 12.3456, 1),"
        "(2, NULL, NULL, NULL, NULL, NULL, NULL),"
        "(3, 'Perché', '2024-02-30', 2.5, '12abc', 1.23456789, 2),"
        "(4, '', ' ', 'x', 1e300, 0.00005, 0),"
        "(5, CAST(x'C328' AS TEXT), '0000-01-01', -7, -0.0, 0.00015, -1),"
        "(6, '12', '2012-5-31', 9007199254740993, 123456789012345.67, -922337203685477.5808, 1.5),"
        "(7, x'00ff', '1999-12-31', 1e15, 3, 5, 'true'),"
        "(8, 'A' || char(0) || 'B', '2024-02-29 ', 0, 0.1, 1e20, NULL)";
    ASSERT_EQ(sqlite3_exec(db->handle(), rows, nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db->handle());
    sqlite3_stmt* inf = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db->handle(), "INSERT INTO src (n, r, m) VALUES (9, ?1, ?2)", -1, &inf, nullptr),
              SQLITE_OK);
    sqlite3_bind_double(inf, 1, std::numeric_limits<double>::infinity());
    sqlite3_bind_double(inf, 2, -std::numeric_limits<double>::infinity());
    ASSERT_EQ(sqlite3_step(inf), SQLITE_DONE);
    sqlite3_finalize(inf);
  }

  // Every row of `table` as SQLite holds it: storage class, value and its
  // bytes.
  QStringList stored(const QString& table) const {
    QStringList rows;
    const std::string sql = ("SELECT n, f, typeof(v), quote(v), hex(v) FROM " + table + " ORDER BY n, f").toStdString();
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db->handle(), sql.c_str(), -1, &s, nullptr), SQLITE_OK);
    while (sqlite3_step(s) == SQLITE_ROW) {
      QStringList cells;
      for (int c = 0; c < 5; ++c) cells << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, c)));
      rows << cells.join(u'|');
    }
    sqlite3_finalize(s);
    return rows;
  }

  // Copies every field of every row of the recordsets `open` gives into
  // every target both ways; each copy's outcome, with its message, must be
  // the same. A field is copied from the row before it is read as a value:
  // a field already read would be copied from its value.
  template <typename Open>
  void copyBothWays(Open open, int keyBase) {
    const QStringList columns{QStringLiteral("n"), QStringLiteral("f"), QStringLiteral("v")};
    for (const QString& type : kTargets) {
      RowInserter byValue(*db, QStringLiteral("byvalue_") + type, columns);
      RowInserter byRow(*db, QStringLiteral("byrow_") + type, columns);
      int n = keyBase;
      for (Recordset source = open(); !source.eof(); source.moveNext()) {
        ++n;
        for (int f = 0; f < source.fieldCount(); ++f) {
          const bool viaRow = byRow.insert({n, f, QVariant()}, source, {-1, -1, f});
          const bool viaValue = byValue.insert({n, f, source.field(f)});
          ASSERT_EQ(viaRow, viaValue) << "row " << n << " field " << f << " into " << type.toStdString();
          if (viaValue) {
            ++copied;
          } else {
            ++refused;
            EXPECT_EQ(byRow.lastError(), byValue.lastError());
          }
        }
      }
    }
  }

  void expectSameRows() const {
    for (const QString& type : kTargets)
      EXPECT_EQ(stored(QStringLiteral("byrow_") + type), stored(QStringLiteral("byvalue_") + type))
          << type.toStdString();
  }

  test::TempDir dir;
  std::unique_ptr<Database> db;
  int copied = 0, refused = 0;
};

TEST_F(RowInserterCopyTest, FieldsCopiedFromARowLeaveWhatTheirValuesWould) {
  // Typed fields of a table walk and of a query; untyped fields of a
  // query's expressions.
  const auto source = [&](int which) {
    switch (which) {
      case 0: return Recordset::table(*db, QStringLiteral("src"), QStringLiteral("primary"));
      case 1: return Recordset::query(*db, QStringLiteral("SELECT * FROM src ORDER BY n"));
      default:
        return Recordset::query(*db, QStringLiteral("SELECT n, t || '' AS t, d || '' AS d, i + 0 AS i, r + 0 AS r, "
                                                    "m * 1 AS m, b AS b FROM src ORDER BY n"));
    }
  };
  for (int which = 0; which < 3; ++which) {
    Transaction tx(*db);
    copyBothWays([&] { return source(which); }, which * 100);
    ASSERT_TRUE(tx.commit());
  }
  expectSameRows();
  // Both outcomes were met: values each column takes, and values it refuses.
  EXPECT_GT(copied, 200);
  EXPECT_GT(refused, 20);
}

TEST_F(RowInserterCopyTest, AFieldReadOrSetStandsAsTheRecordsetGivesIt) {
  auto rs = Recordset::table(*db, QStringLiteral("src"), QStringLiteral("primary"));
  ASSERT_TRUE(rs.seek(QVariant(1)));
  RowInserter into(*db, QStringLiteral("byrow_text"), {QStringLiteral("n"), QStringLiteral("f"), QStringLiteral("v")});
  rs.edit();
  rs.setField(QStringLiteral("t"), QStringLiteral("SET"));
  ASSERT_TRUE(into.insert({1, 1, QVariant()}, rs, {-1, -1, 1}));
  rs.cancelUpdate();
  ASSERT_TRUE(into.insert({2, 1, QVariant()}, rs, {-1, -1, 1}));
  EXPECT_EQ(stored(QStringLiteral("byrow_text")),
            (QStringList{QStringLiteral("1|1|text|'SET'|534554"), QStringLiteral("2|1|text|'ART 10'|415254203130")}));
}

}  // namespace row_inserter_copy
}  // namespace orva::db
