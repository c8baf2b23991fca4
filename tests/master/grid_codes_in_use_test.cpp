#include <QTest>

#include "codes_fixture.h"
#include "data/Schemas.h"
#include "platform/PlatformMessages.h"
#include "platform/forms/Form.h"
#include "platform/forms/InPlaceGrid.h"

// The tables whose codes are typed in a grid keep a code that other rows
// use: every place the schema declares as naming the code (VAT codes in
// items, list rows, lines and the company's own codes; document types in
// every document header that keeps one; series in the types and the
// documents numbered in them; goods groups in items and list rows) holds
// the code back from being typed over and from the Delete key, each
// refusal saying the code is in use; the naming row keeps a code the table
// still has. The places come from the declarations, so a place added later
// is tried here too.

namespace orva {
namespace {

// A code table its form edits in place.
struct GridCodes {
  const char* form;
  const char* table;
  const char* key;
  const char* rows;   // the code, and another, in the table
  const char* code;   // as the grid shows it
  const char* other;  // a code no row has
  const char* field;  // a field beside the code, and a text for it
  const char* text;
};

void PrintTo(const GridCodes& g, std::ostream* os) { *os << g.table; }

const GridCodes kGrids[] = {
    {"ali01", "aliquote", "codali",
     "INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('05', 'IVA 5%', 5), ('22', 'IVA 22%', 22)", "05", "06",
     "dscaliquo", "IVA CINQUE"},
    {"ali04", "tipodoc", "coddoc",
     "INSERT INTO tipodoc (coddoc, dscdoc, numeratore) VALUES ('DDC', 'Distinta di consegna', 'DC'), "
     "('FATVEN', 'Fattura', 'FA')",
     "DDC", "7", "dscdoc", "Distinta consegne"},
    {"num03", "numtipo", "tipo",
     "INSERT INTO numtipo (tipo, descrizione) VALUES ('DC', 'DISTINTE'), ('FA', 'FATTURE')", "DC", "DX",
     "descrizione", "DISTINTE DI CONSEGNA"},
    {"ali03", "gruppi", "codgru",
     "INSERT INTO gruppi (codgru, dscgruppo, ricarica) VALUES (5, 'PASTA', 30), (7, 'BEVANDE', 12)", "5", "6",
     "dscgruppo", "PASTE"},
};

class GridCodesTest : public test::CodesTest {
 protected:
  void openOn(const GridCodes& g) {
    grid_ = g;
    fx.ws().codsoc = 1;
    fx.ws().dessoc = "ORVA SRL";
    ASSERT_TRUE(data->exec(QString::fromLatin1(g.rows))) << data->lastError().toStdString();
    form_ = fx.ctx().forms().show(QString::fromLatin1(g.form));
    ASSERT_NE(form_, nullptr) << g.form;
    view_ = form_->findChild<InPlaceGridView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(view_ && view_->gridModel()) << g.form;
  }
  InPlaceTableModel* model() { return view_->gridModel(); }
  QString key() const { return QString::fromLatin1(grid_.key); }

  // The grid row of the code; -1 when the grid has none.
  int rowOf(const QString& code) {
    InPlaceTableModel* m = model();
    for (int r = 0; r < m->storedRows(); ++r)
      if (m->text(r, key()).trimmed() == code) return r;
    return -1;
  }
  bool stored(const QString& code) {
    return cell(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(QString::fromLatin1(grid_.table), key()),
                {code})
               .toInt() == 1;
  }

  // The code typed over in the grid, the row then left.
  bool rename(const QString& from, const QString& to) {
    InPlaceTableModel* m = model();
    const int row = rowOf(from);
    EXPECT_GE(row, 0) << from.toStdString();
    if (row < 0) return false;
    EXPECT_TRUE(m->setData(m->index(row, m->fieldIndex(key())), to));
    return m->writePendingRow();
  }
  // The Delete key on the code's row.
  void remove(const QString& code) {
    const int row = rowOf(code);
    ASSERT_GE(row, 0) << code.toStdString();
    view_->selectRow(row);
    QTest::keyClick(view_, Qt::Key_Delete);
  }

  // A row of the place naming `code`, blank-padded to the column's width as
  // documents store their codes; the statements that take it away go into
  // `undo`.
  void addNamingRow(const db::Reference& place, const QString& code, QStringList* undo) {
    const db::TableDef* t = data->schema().table(place.table);
    ASSERT_NE(t, nullptr) << place.table.toStdString();
    const db::Column* c = t->column(place.columns.first());
    ASSERT_NE(c, nullptr) << place.columns.first().toStdString();
    const QVariant value = c->type == db::ColumnType::Text ? QVariant(code.leftJustified(c->width)) : QVariant(code.toInt());
    ASSERT_TRUE(data->exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(place.table, place.columns.first()),
                           {value}))
        << data->lastError().toStdString();
    const qlonglong rowid = data->scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
    undo->prepend(QStringLiteral("DELETE FROM %1 WHERE rowid = %2").arg(place.table).arg(rowid));
  }

  GridCodes grid_{};
  Form* form_ = nullptr;
  InPlaceGridView* view_ = nullptr;
};

class GridCodeInUseTest : public GridCodesTest, public ::testing::WithParamInterface<GridCodes> {
 protected:
  void SetUp() override {
    GridCodesTest::SetUp();
    openOn(GetParam());
  }
};

TEST_P(GridCodeInUseTest, ACodeInUseIsNeitherTypedOverNorDeleted) {
  const GridCodes& g = GetParam();
  const QString code = QString::fromLatin1(g.code), other = QString::fromLatin1(g.other);
  const db::References* refs = data->schema().references(QString::fromLatin1(g.table));
  ASSERT_NE(refs, nullptr);
  ASSERT_FALSE(refs->places.isEmpty());
  for (const db::Reference& place : refs->places) {
    ASSERT_EQ(place.columns.size(), 1);
    ASSERT_TRUE(place.condition.isEmpty()) << "a place that needs more than the code";
    const std::string what = place.table.toStdString() + "." + place.columns.first().toStdString();
    QStringList undo;
    addNamingRow(place, code, &undo);

    fx.msgs().clear();
    EXPECT_FALSE(rename(code, other)) << what;
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse) << what;
    EXPECT_TRUE(stored(code)) << what;
    EXPECT_FALSE(stored(other)) << what;
    EXPECT_GE(rowOf(code), 0) << what << ": the grid shows the code stored";

    fx.msgs().clear();
    remove(code);
    EXPECT_EQ(fx.msgs().lastText(), kMsgGridRowInUse) << what;
    EXPECT_TRUE(stored(code)) << what;
    EXPECT_GE(rowOf(code), 0) << what;

    // What the row names is still a code of the table.
    EXPECT_EQ(data->scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(place.table, place.columns.first()),
                           {code})
                  .toInt(),
              1)
        << what;
    // The other fields of a code in use still change.
    InPlaceTableModel* m = model();
    ASSERT_TRUE(m->setData(m->index(rowOf(code), m->fieldIndex(QString::fromLatin1(g.field))), QString::fromLatin1(g.text)));
    EXPECT_TRUE(m->writePendingRow()) << what << ": " << fx.msgs().lastText().toStdString();
    for (const QString& sql : undo) ASSERT_TRUE(data->exec(sql)) << sql.toStdString();
  }

  // Once nothing names it, the code is typed over and then deleted.
  fx.msgs().clear();
  EXPECT_TRUE(rename(code, other));
  EXPECT_TRUE(stored(other));
  EXPECT_FALSE(stored(code));
  remove(other);
  EXPECT_FALSE(stored(other));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Grids, GridCodeInUseTest, ::testing::ValuesIn(kGrids),
                         [](const ::testing::TestParamInfo<GridCodes>& info) { return std::string(info.param.table); });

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
class VatCodeInUseTest : public GridCodesTest {
 protected:
  void SetUp() override {
    GridCodesTest::SetUp();
    openOn(kGrids[0]);
  }
};

TEST_F(VatCodeInUseTest, TheSameCodeInOtherLettersIsNoChangeOfCode) {
  ASSERT_TRUE(data->exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('ES', 'ESENTE', 0)"));
  ASSERT_TRUE(data->exec("INSERT INTO articoli (codart, ivart) VALUES ('19', 'ES')"));
  model()->select();
  fx.msgs().clear();
  EXPECT_TRUE(rename("ES", "es"));
  EXPECT_TRUE(fx.msgs().shown().isEmpty()) << fx.msgs().lastText().toStdString();
  EXPECT_FALSE(rename("es", "EX"));
  EXPECT_EQ(fx.msgs().lastText(), kMsgGridKeyInUse);
  EXPECT_EQ(cell("SELECT codali FROM aliquote WHERE perce = 0").toString(), "es");
}

}  // namespace
}  // namespace orva
