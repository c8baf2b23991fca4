#include <gtest/gtest.h>

#include <QDate>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "print/PrintValues.h"
#include "print/blocks/LineRows.h"
#include "support/TempDir.h"

namespace orva::print {
namespace {

TEST(PrintValuesTest, StoredValuesAsThePrintsShowThem) {
  StoredRow doc;
  doc.set("numero", qlonglong(45));
  doc.set("dataor", QDate(2012, 3, 15));
  doc.set("peso", 12.5);
  doc.set("colli", 3.0);
  doc.set("note", QVariant());
  doc.set("testos", "FATTURA");
  doc.set("totale", 1234.5);
  PrintScopes scopes;
  scopes.set("doc", &doc);
  EXPECT_EQ(scopes.fill("{doc.numero}"), "45");
  EXPECT_EQ(scopes.fill("{doc.numero:n}"), " 45 ");
  EXPECT_EQ(scopes.fill("{doc.dataor}"), "15/03/2012");
  EXPECT_EQ(scopes.fill("{doc.peso} kg, {doc.colli} colli"), "12,5 kg, 3 colli");
  EXPECT_EQ(scopes.fill("[{doc.note}]"), "[]");
  EXPECT_EQ(scopes.fill("{doc.testos:10}|"), "FATTURA   |");
  EXPECT_EQ(scopes.fill("{doc.totale:a}"), "1.234,50");
  EXPECT_EQ(scopes.fill("{doc.totale:p}"), "1.234,500");
  EXPECT_EQ(scopes.fill("{party.dsccliente}"), "");  // a scope that is not there
  EXPECT_EQ(plainNumberText(qlonglong(-3)), "-3 ");
}

TEST(PrintValuesTest, Conditions) {
  StoredRow line;
  line.set("descrizione", "Rif. DDT N. 5");
  line.set("bflag1", "OM");
  line.set("quantita", 0.0);
  line.set("sconto2", 5.0);
  line.set("lotto", "   ");
  StoredRow site;
  PrintScopes scopes;
  scopes.set("line", &line);
  EXPECT_TRUE(scopes.holds(""));
  EXPECT_TRUE(scopes.holds("reference"));
  EXPECT_TRUE(scopes.holds("discount"));
  EXPECT_FALSE(scopes.holds("line.bflag1=O"));
  EXPECT_TRUE(scopes.holds("line.bflag1=OM !line.bflag1=O"));
  EXPECT_FALSE(scopes.holds("line.quantita#"));
  EXPECT_TRUE(scopes.holds("line.quantita"));  // 0 is a value
  EXPECT_FALSE(scopes.holds("line.lotto"));    // blanks are none
  EXPECT_FALSE(scopes.holds("site"));
  scopes.set("site", &site);
  EXPECT_TRUE(scopes.holds("site"));
  line.set("descrizione", "rif. minuscolo");
  EXPECT_FALSE(scopes.holds("reference"));
}

TEST(PrintValuesTest, NumberColumnsLineUpTheirFigures) {
  struct Case {
    double value;
    int width;
    int blanks;
  };
  // The worked examples: quantity 5 and 1234,5 in 7, amounts 12,3 and 1234,5 in 10.
  for (const Case c : {Case{5, 7, 6}, {1234.5, 7, 2}, {12.3, 10, 8}, {1234.5, 10, 5}, {12.5, 7, 5}, {0, 7, 6},
                       {-0.5, 7, 5}, {12345678, 7, 0}})
    EXPECT_EQ(padBlanks(c.value, c.width), c.blanks) << c.value;
  // The eleven-character field of the continuous invoice: 1234,5 moves 4 left.
  EXPECT_EQ(integerPartLength(1234.5), 4);
  EXPECT_EQ(field11Offset(4), -4);
  EXPECT_EQ(field11Offset(0), 2);
  EXPECT_EQ(field11Offset(6), -4);
  EXPECT_EQ(field11Offset(9), 0);
  EXPECT_EQ(field11Offset(15), 0);
}

// Rows of different queries hold the same names at different places: each
// row reads its own fields, whatever rows were read before it, also rows
// that make their names for themselves (a query naming a field twice, the
// later one kept) after rows like them are gone.
TEST(PrintValuesTest, EachStoredRowReadsItsOwnFieldsWhateverWasReadBefore) {
  test::TempDir dir;
  db::Schema schema;
  schema.add({QStringLiteral("t"),
              {db::textCol(QStringLiteral("a"), 10), db::textCol(QStringLiteral("b"), 10), db::longCol(QStringLiteral("c"))},
              {{QStringLiteral("primary"), {QStringLiteral("a")}, true}}});
  QString error;
  const auto data = db::Database::open(dir.file(QStringLiteral("d.db")), schema, &error);
  ASSERT_TRUE(data) << error.toStdString();
  ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO t (a, b, c) VALUES ('A1', 'B1', 7)")));
  const auto rowOf = [&data](const char* sql) {
    const auto rs = db::Recordset::query(*data, QString::fromLatin1(sql));
    return rs.eof() ? StoredRow() : StoredRow::fromRecordset(rs);
  };
  for (int round = 0; round < 3; ++round) {
    const StoredRow abc = rowOf("SELECT a, b, c FROM t"), cba = rowOf("SELECT c, b, a FROM t");
    for (const StoredRow* row : {&abc, &cba, &abc}) {
      EXPECT_EQ(row->str(QStringLiteral("a")), QStringLiteral("A1")) << round;
      EXPECT_EQ(row->str(QStringLiteral("b")), QStringLiteral("B1")) << round;
      EXPECT_EQ(row->number(QStringLiteral("c")), 7) << round;
      EXPECT_EQ(row->str(QStringLiteral("A")), QStringLiteral("A1")) << round;
      EXPECT_TRUE(row->isNull(QStringLiteral("d"))) << round;
    }
    EXPECT_EQ(rowOf("SELECT a, b AS a, c FROM t").str(QStringLiteral("a")), QStringLiteral("B1")) << round;
    EXPECT_EQ(rowOf("SELECT b AS a, c, c AS a FROM t").str(QStringLiteral("a")), QStringLiteral("7")) << round;
    EXPECT_EQ(rowOf("SELECT c AS a, a, b FROM t").str(QStringLiteral("a")), QStringLiteral("A1")) << round;
    // A field set on a row stands in for the stored one.
    StoredRow set = abc;
    set.set(QStringLiteral("a"), QStringLiteral("SET"));
    EXPECT_EQ(set.str(QStringLiteral("a")), QStringLiteral("SET"));
    EXPECT_EQ(abc.str(QStringLiteral("a")), QStringLiteral("A1"));
  }
}

}  // namespace
}  // namespace orva::print
