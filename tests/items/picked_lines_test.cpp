#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "documentforms/DocumentOpening.h"
#include "documents/DocumentTypes.h"
#include "documents/SupplierOrders.h"
#include "items/pickgrids/art07.h"
#include "items/pickgrids/art07i.h"
#include "items/pickgrids/art08.h"
#include "items/pickgrids/art11.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/InPlaceGrid.h"
#include "purchase/orders/Ord01d.h"
#include "purchase/orders/SupplierOrderOpening.h"
#include "purchase/orders/ord02.h"
#include "purchase/returns/fat07.h"
#include "sales/orders/ven02.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// The demo's documents are of its working year.
constexpr int kDemoYear = 2012;

// Every column of one stored line but its number, as text: what "the same
// line" means.
QMap<QString, QString> storedLine(db::Database& data, const QString& table, int32_t number, int bns) {
  QMap<QString, QString> line;
  auto rs = db::Recordset::query(
      data, QStringLiteral("SELECT * FROM %1 WHERE bannoc = ? AND bnumer = ? AND bns = ?").arg(table),
      {kDemoYear, number, bns});
  if (rs.eof()) return {{QStringLiteral("<no line>"), QString::number(bns)}};
  for (int i = 0; i < rs.fieldCount(); ++i) {
    const QString name = rs.fieldName(i);
    if (name == u"bns") continue;
    const QVariant v = rs.field(name);
    line.insert(name, v.isNull() ? QStringLiteral("<null>") : v.toString());
  }
  return line;
}

// The columns where two stored lines differ, each with both values.
std::string differences(const QMap<QString, QString>& picked, const QMap<QString, QString>& typed) {
  QStringList differ;
  QStringList names = picked.keys() + typed.keys();
  names.removeDuplicates();
  for (const QString& name : names)
    if (picked.value(name, "<none>") != typed.value(name, "<none>"))
      differ << QStringLiteral("%1: picked '%2', typed '%3'")
                    .arg(name, picked.value(name, "<none>"), typed.value(name, "<none>"));
  return differ.join(QStringLiteral("; ")).toStdString();
}

// Types `quantity` into the quantity column `field` of the grid's row whose
// `key` reads `value`, and leaves the row, as the clerk does.
void typeQuantity(InPlaceGridView& grid, InPlaceTableModel& rows, const char* key, const QString& value,
                  const char* field, const QString& quantity) {
  for (int r = 0; r < rows.storedRows(); ++r) {
    if (rows.index(r, rows.fieldIndex(key)).data().toString().trimmed() != value) continue;
    const QModelIndex at = rows.index(r, rows.fieldIndex(field));
    grid.setCurrentIndex(at);
    ASSERT_TRUE(rows.setData(at, quantity));
    ASSERT_TRUE(grid.finishEditing());
    return;
  }
  FAIL() << "no row " << value.toStdString();
}

QVariant stored(db::Database& data, const QString& sql) {
  auto rs = db::Recordset::query(data, sql);
  return rs.eof() ? QVariant() : rs.field(rs.fieldName(0));
}

class PickedLinesTest;

// One grid: the document it writes into, the same item typed into that
// document's entry and then picked in the grid, and what the case adds to
// "the two lines are one": the price both carry, and the counters that must
// read the same after the pick as after the typed line.
struct PickedGrid {
  const char* name;
  const char* table;  // the document's lines
  int32_t number;     // the demo document
  const char* caption;  // the grid's, naming the document it was opened from
  std::function<void(PickedLinesTest&)> type;
  std::function<void(PickedLinesTest&)> pick;
  double price;             // `prezzo` (`costof` for a supplier order) both lines store
  const char* priceColumn;
  // Counters an order line leaves as they were; for a return, the piece's
  // barcode goes out once more with the pick.
  QStringList unmoved;
  const char* movedByOne = nullptr;
};
void PrintTo(const PickedGrid& g, std::ostream* os) { *os << g.name; }

class PickedLinesTest : public ::testing::TestWithParam<PickedGrid> {
 public:
  void SetUp() override {
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    data = fx.ctx().dataDb();
    ASSERT_NE(data, nullptr);
  }
  void TearDown() override { fx.ctx().forms().closeAll(); }
  void exec(const QString& sql) { ASSERT_TRUE(data->exec(sql)) << data->lastError().toStdString(); }
  template <class F>
  F* find(const char* name) {
    return fx.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  std::string said() { return fx.msgs().texts().join(u'|').toStdString(); }
  // The grid opened from the document's entry names that document.
  void captionShown(const QWidget* grid) { EXPECT_EQ(grid->windowTitle().toStdString(), GetParam().caption); }

  // Demo order 1 in its entry, RISME (item 8) typed: 3 pieces, by the item
  // alone or with one of its barcodes.
  sales::ven02* customerOrder() {
    return fx.ctx().forms().show<sales::ven02>(
        QStringLiteral("ven02"),
        DocumentOpening{{1, kDemoYear, 1, QStringLiteral("OC")}, documents::doccode::kOrdCli});
  }
  void typeIntoOrder(const QString& ean) {
    sales::ven02* f = customerOrder();
    ASSERT_NE(f, nullptr);
    f->codarw->setText(QStringLiteral("8"));
    f->Eanw->setText(ean);
    ASSERT_TRUE(f->dear()) << said();
    f->quanw->setText(QStringLiteral("3"));
    ASSERT_TRUE(f->carica()) << said();
  }

  // Demo supplier order 1 of supplier 1, whose own list is 02 "LISTINO
  // ACQUISTI ALIMENTARI"; PASTA (item 1) typed in the line editor, 2 ordered.
  purchase::ord02* supplierOrder() {
    return fx.ctx().forms().show<purchase::ord02>(
        QStringLiteral("ord02"),
        purchase::SupplierOrderOpening{documents::supplierOrderKey(1, kDemoYear, 1, documents::supplierOrderSeries(*data)),
                                       purchase::SupplierOrderBack::Nothing});
  }

  // Demo return 3 to supplier 3, whose own list is 01 "LISTINO ACQUISTI
  // BEVANDE"; VINO ROSSO (item 6) by its second barcode, one piece.
  purchase::fat07* supplierReturn() {
    return fx.ctx().forms().show<purchase::fat07>(
        QStringLiteral("fat07"),
        DocumentOpening{{1, kDemoYear, 3, documents::typeSeries(*data, documents::doccode::kDdtResFor, "BR")},
                        documents::doccode::kDdtResFor});
  }

  AppFixture fx;
  db::Database* data = nullptr;
};

const PickedGrid kGrids[] = {
    {"TheCustomerOrdersListPick", "movimenti", 1, "Immissione Vendita  Ordine Cliente 1/2012",
     [](PickedLinesTest& t) { t.typeIntoOrder(QString()); },
     [](PickedLinesTest& t) {
       test::click(t.customerOrder()->Command15);
       auto* grid = t.find<items::art07>("art07");
       ASSERT_NE(grid, nullptr);
       t.captionShown(grid);
       typeQuantity(*grid->DBGrid1, *grid->rows(), "codart", QStringLiteral("8"), "Colli", QStringLiteral("3"));
       test::click(grid->Command1);
     },
     3.64, "prezzo",
     {"SELECT IFNULL(qven, '-') || '/' || IFNULL(qgia, '-') FROM listi01 WHERE codlis = '01' AND codart = '8'",
      "SELECT qven || '/' || qgia || '/' || valgia FROM articoli WHERE codart = '8'"}},
    {"TheCustomerOrdersBarcodePick", "movimenti", 1, "Immissione Vendita  Ordine Cliente 1/2012",
     [](PickedLinesTest& t) { t.typeIntoOrder(QStringLiteral("9000000000087")); },
     [](PickedLinesTest& t) {
       test::click(t.customerOrder()->Command16);
       auto* grid = t.find<items::art08>("art08");
       ASSERT_NE(grid, nullptr);
       t.captionShown(grid);
       typeQuantity(*grid->DBGrid1, *grid->codes(), "eanare", QStringLiteral("9000000000087"), "qtaord",
                    QStringLiteral("3"));
       grid->conferma();
     },
     3.64, "prezzo",
     {"SELECT qven || '/' || qgia || '/' || valgia FROM articoli WHERE codart = '8'",
      "SELECT even || '/' || egia || '/' || qtaord FROM codean WHERE eanare = '9000000000087'"}},
    {"TheSupplierOrdersListPick", "ordini", 1, "Immissione Articoli  Ordine Fornitore 1/2012",
     [](PickedLinesTest& t) {
       purchase::ord02* order = t.supplierOrder();
       ASSERT_NE(order, nullptr);
       order->insArticoli();
       auto* editor = t.find<purchase::Ord01d>("Ord01d");
       ASSERT_NE(editor, nullptr);
       enterText(editor->codarw, QStringLiteral("1"));
       // What the editor proposes from the supplier's list: 0,620 less 5 and 2.
       EXPECT_EQ(editor->costobw->text(), "0,620");
       EXPECT_EQ(editor->sco1w->text(), "5");
       EXPECT_EQ(editor->sco2w->text(), "2");
       editor->colliw->setText(QStringLiteral("2"));
       editor->conferma();
       EXPECT_EQ(t.said(), "");
       t.fx.ctx().forms().close(QStringLiteral("Ord01d"));
     },
     [](PickedLinesTest& t) {
       // What another grid of the old program left stored in a row of
       // list 02 is no one's pick.
       t.exec("UPDATE listi02 SET Colli = 5 WHERE codlis = '02' AND codart = '4'");
       t.supplierOrder()->daListino();
       auto* grid = t.find<items::art07i>("art07i");
       ASSERT_NE(grid, nullptr);
       t.captionShown(grid);
       EXPECT_EQ(grid->rows()->storedRows(), 3) << "the supplier's own items of its list";
       typeQuantity(*grid->DBGrid1, *grid->rows(), "codart", QStringLiteral("1"), "Colli", QStringLiteral("2"));
       test::click(grid->Command1);
       EXPECT_EQ(stored(*t.data, "SELECT Colli FROM listi02 WHERE codlis = '02' AND codart = '4'").toDouble(), 5);
     },
     0.577, "costof", {}},
    {"TheReturnsBarcodePick", "resmo", 3, "Immissione Articoli  Reso 3/2012",
     [](PickedLinesTest& t) {
       purchase::fat07* entry = t.supplierReturn();
       ASSERT_NE(entry, nullptr);
       // The barcode typed first, then the item: the barcode stays.
       entry->Eanw->setText(QStringLiteral("8001234500061"));
       entry->codarw->setText(QStringLiteral("6"));
       ASSERT_TRUE(entry->dear()) << t.said();
       EXPECT_EQ(entry->Eanw->text(), "8001234500061");
       // One piece at what it costs by the supplier's list: 3,90 less 5%,
       // one free in eleven ("10+1"); not the sale list's price.
       EXPECT_EQ(entry->prezzow->text(), "3,368");
       entry->quanw->setText(QStringLiteral("1"));
       ASSERT_TRUE(entry->carica()) << t.said();
     },
     [](PickedLinesTest& t) {
       test::click(t.supplierReturn()->Command12);
       auto* grid = t.find<items::art11>("art11");
       ASSERT_NE(grid, nullptr);
       t.captionShown(grid);
       const InPlaceTableModel* codes = grid->codes();
       int row = -1;
       for (int r = 0; r < codes->storedRows(); ++r)
         if (codes->index(r, codes->fieldIndex("eanare")).data().toString().trimmed() == u"8001234500061") row = r;
       ASSERT_GE(row, 0) << "the supplier's code of an item of its list";
       grid->choose(row);
     },
     3.368, "Prezzo", {}, "SELECT egia FROM codean WHERE eanare = '8001234500061'"},
};

// On the fresh demo, each grid's line stores what the same item typed into
// its document stores, column by column, and moves what the typed line
// moves.
TEST_P(PickedLinesTest, ThePickedLineIsTheLineTyped) {
  const PickedGrid& g = GetParam();
  const auto last = [&] {
    return stored(*data, QStringLiteral("SELECT MAX(bns) FROM %1 WHERE bannoc = %2 AND bnumer = %3")
                             .arg(g.table).arg(kDemoYear).arg(g.number))
        .toInt();
  };
  g.type(*this);
  ASSERT_FALSE(HasFatalFailure());
  const int typed = last();
  QStringList counters;
  for (const QString& sql : g.unmoved) counters << stored(*data, sql).toString();
  const double barcodeBefore = g.movedByOne ? stored(*data, g.movedByOne).toDouble() : 0;
  fx.msgs().clear();

  g.pick(*this);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(said(), "");
  ASSERT_EQ(last(), typed + 1) << "one line picked, after the typed one";
  const QMap<QString, QString> picked = storedLine(*data, g.table, g.number, typed + 1);
  EXPECT_EQ(differences(picked, storedLine(*data, g.table, g.number, typed)), "");
  EXPECT_NEAR(picked.value(g.priceColumn).toDouble(), g.price, 1e-9);
  for (int i = 0; i < g.unmoved.size(); ++i)
    EXPECT_EQ(stored(*data, g.unmoved[i]).toString(), counters[i]) << g.unmoved[i].toStdString();
  if (g.movedByOne) EXPECT_EQ(stored(*data, g.movedByOne).toDouble(), barcodeBefore - 1);
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, PickedLinesTest, ::testing::ValuesIn(kGrids),
                         [](const ::testing::TestParamInfo<PickedGrid>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva::test
