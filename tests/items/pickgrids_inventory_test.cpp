#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/InventoryRowCheck.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/art07i.h"
#include "pickgrids_fixture.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

using test::addSaleList;

// The supplier order 9 of company 1, year 2012, of the supplier "FONTI SPA",
// and its purchase list "01": two stocked items of the supplier, one that
// is not stocked, and another supplier's item in the same list.
class InventoryPickTest : public test::PickGridsTest {
 protected:
  void SetUp() override {
    PickGridsTest::SetUp();
    test::addRow(*data, "fistini", {{"codlis", "01"}, {"dsclistino", "ACQUISTI 01"}});
    supplierRow("A1", {{"desart", "ACQUA MINERALE"}, {"umart", "PZ"}, {"imbart", 6}, {"cobart", 2.0}, {"ivart", "10"},
                       {"tipges", "M"}, {"Colli", 3}});
    supplierRow("B2", {{"desart", "BISCOTTI"}, {"umart", "CF"}, {"imbart", 12}, {"cobart", 1.50}, {"ivart", "04"},
                       {"tipges", "M"}});
    supplierRow("S9", {{"desart", "SERVIZIO TRASPORTO"}, {"umart", "NR"}, {"imbart", 1}, {"cobart", 15.0},
                       {"ivart", "22"}, {"tipges", "D"}});
    supplierRow("C3", {{"desart", "CAFFE"}, {"umart", "PZ"}, {"imbart", 1}, {"cobart", 4.0}, {"ivart", "22"},
                       {"tipges", "M"}, {"Colli", 7}, {"desfor", "ALTRO FORNITORE"}});
  }
  void supplierRow(const QString& code, QVariantMap fields) {
    fields.insert("codlis", "01");
    fields.insert("codart", code);
    if (!fields.contains("desfor")) fields.insert("desfor", "FONTI SPA");
    test::addRow(*data, "listi02", fields);
  }
  QVariant rowField(const QString& code, const QString& name) {
    return field("listi02", name, "codlis = '01' AND codart = ?", {code});
  }
};

TEST(InventoryRowCheck, TheFirstEmptyCellRefusesTheRow) {
  const QVariant none;
  const QVariant empty = QString();
  const QVariant filled = QStringLiteral("X");
  struct Case {
    const char* name;
    InventoryGridRow row;
    std::optional<QString> refusal;
  };
  const QList<Case> cases{
      {"complete", {filled, filled, 6, 2.0, filled, 3}, std::nullopt},
      {"no values at all pass", {none, none, none, none, none, 3}, std::nullopt},
      {"description", {QString(""), filled, 6, 2.0, filled, 3}, kMsgPickNoDescription},
      {"unit", {filled, QString(""), 6, 2.0, filled, 3}, kMsgPickNoUnit},
      {"description before unit", {QString(""), QString(""), 6, 2.0, filled, 3}, kMsgPickNoDescription},
      {"packaging", {filled, filled, QString(""), 2.0, filled, 3}, kMsgPickNoPackaging},
      {"price", {filled, filled, 6, QString(""), filled, 3}, kMsgPickNoPrice},
      {"vat", {filled, filled, 6, 2.0, QString(""), 3}, kMsgPickNoVat},
      {"quantity cleared", {filled, filled, 6, 2.0, filled, none}, QString()},
      {"quantity cleared, vat first", {filled, filled, 6, 2.0, QString(""), empty}, kMsgPickNoVat},
  };
  for (const Case& c : cases) EXPECT_EQ(inventoryRowRefusal(c.row), c.refusal) << c.name;
}

// --- the form -------------------------------------------------------------

class Art07iTest : public InventoryPickTest {
 protected:
  void SetUp() override {
    InventoryPickTest::SetUp();
  }
  // On supplier order 9 and the list "01", the order's writer standing in
  // for the order (the supplier order's own is tested with its form): it
  // keeps the rows it is handed and answers `answer`.
  art07i* form() {
    OrderListPickOpening opening{{ws().codsoc, ws().annolav, 9}, "01", "FONTI SPA", "ord02", {}};
    opening.write = [this](db::Database&, const QList<PickedItem>& picks) {
      handed = picks;
      return answer;
    };
    return fx.ctx().forms().show<art07i>(QStringLiteral("art07i"), opening);
  }
  QList<PickedItem> handed;
  PicksRun answer{PickOutcome::Written, 1};
  static QStringList codes(art07i* f) { return gridColumn(*f->rows(), "codart"); }
  // The quantity the grid shows for a row.
  static QString cell(art07i* f, const QString& code) {
    return f->rows()->index(int(codes(f).indexOf(code)), f->quantityColumn()).data().toString();
  }
  // Types a quantity against a row and leaves the row.
  static bool type(art07i* f, const QString& code, const QString& quantity) {
    const int row = int(codes(f).indexOf(code));
    const QModelIndex at = f->rows()->index(row, f->quantityColumn());
    f->DBGrid1->setCurrentIndex(at);
    f->rows()->setData(at, quantity);
    return f->DBGrid1->finishEditing();
  }
};

TEST_F(Art07iTest, ShowsAndSearchesOnlyTheStockedRows) {
  art07i* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Immissione Articoli  Ordine Fornitore 9/2012");
  EXPECT_EQ(f->deslisw->text(), "ACQUISTI 01");
  // The supplier's own stocked items, not another supplier's in the list.
  EXPECT_EQ(codes(f), (QStringList{"A1", "B2"}));
  EXPECT_EQ(f->rows()->headerData(f->quantityColumn(), Qt::Horizontal).toString(), "Colli");
  // The price shown is the base cost the order proposes.
  EXPECT_FALSE(f->DBGrid1->isColumnHidden(f->rows()->fieldIndex("cobart")));
  f->ricw->setText("B");
  EXPECT_EQ(codes(f), (QStringList{"B2"}));
  f->codw->setText("A");
  EXPECT_EQ(codes(f), (QStringList{"A1", "B2"}));
  // Enter in the description box has no search of its own.
  f->ricw->setText("BIS");
  f->pressKey(f->ricw, Qt::Key_Return);
  EXPECT_EQ(codes(f), (QStringList{"B2"}));
}

TEST_F(Art07iTest, ARowWithAnEmptyCellTakesNoQuantity) {
  exec("UPDATE listi02 SET umart = '' WHERE codart = 'B2'");
  exec("UPDATE listi02 SET desart = '', umart = '' WHERE codart = 'A1'");
  art07i* f = form();
  EXPECT_FALSE(type(f, "B2", "5"));
  EXPECT_EQ(msgs().lastText(), kMsgPickNoUnit);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::None);
  EXPECT_EQ(cell(f, "B2"), "");

  // Two empty cells: only the first is told.
  msgs().clear();
  EXPECT_FALSE(type(f, "A1", "5"));
  ASSERT_EQ(msgs().shown().size(), 1);
  EXPECT_EQ(msgs().lastText(), kMsgPickNoDescription);
  EXPECT_EQ(cell(f, "A1"), "");

  // Clearing the quantity of a complete row is refused without a word.
  exec("UPDATE listi02 SET desart = 'ACQUA MINERALE', umart = 'PZ' WHERE codart = 'A1'");
  fx.ctx().forms().close("art07i");
  f = form();
  msgs().clear();
  EXPECT_FALSE(type(f, "A1", ""));
  EXPECT_TRUE(msgs().shown().isEmpty());
  // A complete row takes its quantity, in the grid alone.
  EXPECT_TRUE(type(f, "A1", "8"));
  EXPECT_EQ(cell(f, "A1"), "8");
  EXPECT_EQ(rowField("A1", "Colli").toDouble(), 3);
  msgs().answer(MsgAnswer::Yes);
}

// "Confermi " hands the order every row typed, by description, whatever
// search is on screen, and brings the order back as it stands; the list's
// rows are not written. A row the order refuses is said in its words and
// the grid stays with the quantities.
TEST_F(Art07iTest, ConfirmingHandsTheRowsToTheOrderAndBringsItBack) {
  fx.ctx().forms().show("ord02");
  const auto rows = snapshots({"listi02"});
  art07i* f = form();
  EXPECT_TRUE(type(f, "B2", "2"));
  EXPECT_TRUE(type(f, "A1", "3"));
  f->codw->setText("B");
  test::click(f->Command1);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  // The item and its quantity; the order reads the rest from the list as
  // for the item typed. What the rows hold stored is not this order's.
  EXPECT_EQ(handed, (QList<PickedItem>{{"A1", "", Currency::fromInt(3)}, {"B2", "", Currency::fromInt(2)}}));
  EXPECT_EQ(snapshots({"listi02"}), rows);
  EXPECT_FALSE(isOpen("art07i"));
  EXPECT_EQ(loads["ord02"], 1) << "the order is brought back as it stands";
  EXPECT_EQ(test::count(*data, "ordini"), 0) << "the grid writes no line itself";

  // Nothing typed: the message, and the order hears of nothing.
  handed.clear();
  f = form();
  test::click(f->Command1);
  EXPECT_EQ(msgs().lastText(), kMsgNoProductPicked);
  EXPECT_TRUE(handed.isEmpty());
  EXPECT_FALSE(isOpen("art07i"));

  // A row the order refuses: its sentence, and the quantities stay.
  answer = {PickOutcome::Failed, 0, QStringLiteral("ATTENZIONE !!!! Il Codice Iva inserito non esiste in tabella ...")};
  f = form();
  EXPECT_TRUE(type(f, "B2", "4"));
  test::click(f->Command1);
  EXPECT_EQ(msgs().lastText(), answer.refusal);
  ASSERT_TRUE(isOpen("art07i"));
  EXPECT_EQ(cell(f, "B2"), "4");
  EXPECT_EQ(snapshots({"listi02"}), rows);
  msgs().answer(MsgAnswer::Yes);
}

}  // namespace
}  // namespace orva::items
