#include <QTest>

#include "codes_fixture.h"
#include "data/Schemas.h"
#include "master/codes/ali01.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/InPlaceGrid.h"

// The VAT table keeps a code that other rows use: every place the schema
// declares as naming a VAT code (items, list rows, logistic items, document
// lines, the company's own codes) holds the code back from being typed over
// in the grid and from the Delete key, each refusal saying the code is in
// use; the naming row keeps a code the table still has. The places come
// from the declarations, so a place added later is tried here too.

namespace orva {
namespace {

class VatCodeInUseTest : public test::CodesTest {
 protected:
  void SetUp() override {
    CodesTest::SetUp();
    ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES "
                           "('05', 'IVA 5%', 5), ('22', 'IVA 22%', 22)"));
    view = open<ali01>("ali01");
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->Data1, nullptr);
  }

  // The grid row of the code; -1 when the grid has none.
  int rowOf(const QString& code) {
    InPlaceTableModel* m = view->Data1;
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->text(r, QStringLiteral("codali")).trimmed() == code) return r;
    return -1;
  }
  bool stored(const QString& code) {
    return cell("SELECT COUNT(*) FROM aliquote WHERE codali = ?", {code}).toInt() == 1;
  }

  // The code typed over in the grid, the row then left.
  bool rename(const QString& from, const QString& to) {
    InPlaceTableModel* m = view->Data1;
    const int row = rowOf(from);
    EXPECT_GE(row, 0) << from.toStdString();
    if (row < 0) return false;
    EXPECT_TRUE(m->setData(m->index(row, m->fieldIndex(QStringLiteral("codali"))), to));
    return m->writePendingRow();
  }
  // The Delete key on the code's row.
  void remove(const QString& code) {
    const int row = rowOf(code);
    ASSERT_GE(row, 0) << code.toStdString();
    view->DBGrid1->selectRow(row);
    QTest::keyClick(view->DBGrid1, Qt::Key_Delete);
  }

  // A row of the place naming `code`; the statements that take it away go
  // into `undo`.
  void addNamingRow(const db::Reference& place, const QString& code, QStringList* undo) {
    if (!data->schema().table(place.table)) {
      ASSERT_TRUE(data->exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(place.table, place.columns.join(u','))));
      *undo << QStringLiteral("DROP TABLE %1").arg(place.table);
    }
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(place.table, place.columns.first()),
                           {code}))
        << data->lastError().toStdString();
    const qlonglong rowid = data->scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    undo->prepend(QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(place.table).arg(rowid));
  }

  ali01* view = nullptr;
};

TEST_F(VatCodeInUseTest, ACodeInUseIsNeitherTypedOverNorDeleted) {
  const db::References* refs = data->schema().references(QStringLiteral("aliquote"));
  ASSERT_NE(refs, nullptr);
  ASSERT_GE(refs->places.size(), 10);
  for (const db::Reference& place : refs->places) {
    ASSERT_EQ(place.columns.size(), 1);
    const std::string what = place.table.toStdString() + "." + place.columns.first().toStdString();
    QStringList undo;
    addNamingRow(place, QStringLiteral("05"), &undo);

    fx.msgs().clear();
    EXPECT_FALSE(rename("05", "06")) << what;
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse) << what;
    EXPECT_TRUE(stored("05")) << what;
    EXPECT_FALSE(stored("06")) << what;
    EXPECT_GE(rowOf("05"), 0) << what << ": the grid shows the code stored";

    fx.msgs().clear();
    remove("05");
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridRowInUse) << what;
    EXPECT_TRUE(stored("05")) << what;
    EXPECT_GE(rowOf("05"), 0) << what;

    // What the row names is still a code of the table.
    EXPECT_EQ(data->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '05'")
                               .arg(place.table, place.columns.first()))
                  .toInt(),
              1)
        << what;
    // The other fields of a code in use still change.
    InPlaceTableModel* m = view->Data1;
    ASSERT_TRUE(m->setData(m->index(rowOf("05"), m->fieldIndex(QStringLiteral("dscaliquo"))), "IVA CINQUE"));
    EXPECT_TRUE(m->writePendingRow()) << what << ": " << fx.msgs().lastText().toStdString();
    for (const QString& sql : undo) ASSERT_TRUE(data->exec(sql)) << sql.toStdString();
  }

  // Once nothing names it, the code is typed over and then deleted.
  fx.msgs().clear();
  EXPECT_TRUE(rename("05", "06"));
  EXPECT_TRUE(stored("06"));
  EXPECT_FALSE(stored("05"));
  remove("06");
  EXPECT_FALSE(stored("06"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
}

// Every column of the schema that holds a VAT code (a text of two
// characters named "iva..."), in lines, headers' VAT slots, items, list
// rows or the company's codes, is a place that keeps the code: a code used
// only by counter-sale or inventory lines is in use as much as one on an
// invoice. A work table a run fills anew each time holds no code of its own.
TEST(VatCodePlacesTest, EveryColumnThatHoldsAVatCodeIsAPlaceThatKeepsIt) {
  const db::Schema& schema = data::dataSchema();
  const db::References* refs = schema.references(QStringLiteral("aliquote"));
  ASSERT_NE(refs, nullptr);
  QSet<QString> places;
  for (const db::Reference& place : refs->places) places.insert(place.table + u'.' + place.columns.first());
  const QStringList workTables{QStringLiteral("stati01")};
  int columns = 0;
  for (const db::TableDef& table : schema.tables()) {
    if (workTables.contains(table.name)) continue;
    for (const db::Column& c : table.columns) {
      if (c.type != db::ColumnType::Text || c.width != 2 || !c.name.startsWith(u"iva")) continue;
      ++columns;
      EXPECT_TRUE(places.contains(table.name + u'.' + c.name)) << (table.name + u'.' + c.name).toStdString();
    }
  }
  EXPECT_GE(columns, 40) << "the lines, the headers' slots, items and list rows";
}

// Rows find a code as the program compares codes, letter case aside: the
// same code typed in other letters is no change of code.
TEST_F(VatCodeInUseTest, TheSameCodeInOtherLettersIsNoChangeOfCode) {
  ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('ES', 'ESENTE', 0)"));
  ASSERT_TRUE(data->exec("INSERT INTO articoli (codart, ivart) VALUES ('19', 'ES')"));
  view->Data1->select();
  fx.msgs().clear();
  EXPECT_TRUE(rename("ES", "es"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_FALSE(rename("es", "EX"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse);
  EXPECT_EQ(cell("SELECT codali FROM aliquote WHERE perce = 0").toString(), "es");
}

}  // namespace
}  // namespace orva
