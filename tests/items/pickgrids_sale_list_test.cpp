#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/art07.h"
#include "pickgrids_fixture.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

using test::addSaleList;

// The customer order 5 of company 1, year 2012, and the sale list "01"
// with three items; the water row holds a quantity another grid of the old
// program left stored in it, and list "02" holds the same item too.
class SaleListPickTest : public test::PickGridsTest {
 protected:
  void SetUp() override {
    PickGridsTest::SetUp();
    addSaleList(*data, "01", "N");
    waterRow();
    listRow("01", "B2", {{"desart", "BISCOTTI"}, {"umart", "CF"}, {"imbart", 12}, {"przpub", 1.80}, {"przart", 1.50},
                         {"ivart", "04"}, {"Colli", 0}});
    listRow("01", "C3", {{"desart", "CAFFE MACINATO"}, {"umart", "PZ"}, {"imbart", 10}, {"przpub", 3.10}, {"przart", 2.60},
                         {"ivart", "22"}});
    listRow("02", "A1", {{"desart", "ACQUA MINERALE"}, {"imbart", 6}, {"przpub", 2.90}, {"qven", 1}, {"Colli", 5}});
  }

  // The order's writer as the grid sees it: it is handed the picks and
  // writes each as a line of order 5 (the order's own builder is
  // tests/items/picked_lines_test.cpp's); a refusal is in its own words.
  PicksWriter writer(QString refusal = QString()) {
    return [this, refusal](db::Database& db, const QList<PickedItem>& picks) {
      handed << picks;
      if (!refusal.isEmpty()) return PicksRun{PickOutcome::Failed, 0, refusal};
      PicksRun run{PickOutcome::Written};
      for (const PickedItem& p : picks) {
        if (!db.exec("INSERT INTO movimenti (codute, bannoc, bnumer, bns, articoli, eanrig, quantita) "
                     "VALUES (1, 2012, 5, ?, ?, ?, ?)",
                     {++lastLine, p.item, p.ean, p.quantity.toDouble()}))
          return PicksRun{PickOutcome::Failed};
        ++run.lines;
      }
      return run;
    };
  }
  // The row of `code` in `list`, as a grid keeps it.
  qint64 listRowid(const QString& list, const QString& code) {
    return field("listi01", "rowid", "codlis = ? AND codart = ?", {list, code}).toLongLong();
  }
  // Quantities typed in a grid of list "01", by item.
  QList<TypedPick> typed(const QList<std::pair<QString, double>>& quantities, const QString& list = "01") {
    QList<TypedPick> picks;
    for (const auto& [code, quantity] : quantities) picks.append({listRowid(list, code), quantity});
    return picks;
  }
  PicksRun confirm(const QList<TypedPick>& picks, const QString& refusal = QString()) {
    return confirmListPicks(*data, {"listi01", "01", QString()}, picks, writer(refusal));
  }
  QVariant lineField(int bns, const QString& name, int number = 5) {
    return field("movimenti", name, "codute = 1 AND bannoc = 2012 AND bnumer = ? AND bns = ?", {number, bns});
  }
  QList<int> orderLines(int number = 5) { return lineNumbers("movimenti", "codute", 1, 2012, number); }

  QList<PickedItem> handed;
  int lastLine = 0;
};

TEST_F(SaleListPickTest, EveryRowTypedIsHandedToTheOrderByDescriptionAndNoListRowIsWritten) {
  const auto rows = snapshots({"listi01"});
  QList<TypedPick> picks = typed({{"C3", -2}, {"B2", 0}, {"A1", 3}});
  // A row of another list is not this list's.
  picks.append(typed({{"A1", 4}}, "02"));
  const PicksRun run = confirm(picks);
  ASSERT_EQ(run.outcome, PickOutcome::Written);
  EXPECT_EQ(run.lines, 2);
  // The item, the row's barcode and the quantity: the order reads the rest
  // as it reads the item typed. A negative quantity is handed as it is.
  EXPECT_EQ(handed, (QList<PickedItem>{{"A1", "8000000000011", Currency::fromInt(3)}, {"C3", "", Currency::fromInt(-2)}}));
  EXPECT_EQ(orderLines(), (QList<int>{1, 2}));
  // The quantities were the grid's: the list's rows, their counters and
  // what another grid left in them stay as they are.
  EXPECT_EQ(snapshots({"listi01"}), rows);
}

// A quantity stored in a list row is no clerk's pick: only what this grid
// was typed is.
TEST_F(SaleListPickTest, NothingTypedIsNothingPickedWhateverTheRowsHold) {
  const auto before = snapshots({"movimenti", "listi01"});
  for (const QList<TypedPick>& picks : {QList<TypedPick>{}, typed({{"B2", 0}, {"C3", 0}})}) {
    EXPECT_EQ(confirm(picks).outcome, PickOutcome::NothingPicked);
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_EQ(snapshots({"movimenti", "listi01"}), before);
  }
  // A row typed and deleted since is passed over.
  const QList<TypedPick> gone = typed({{"C3", 1}});
  exec("DELETE FROM listi01 WHERE codlis = '01' AND codart = 'C3'");
  EXPECT_EQ(confirm(gone).outcome, PickOutcome::NothingPicked);
}

TEST_F(SaleListPickTest, ARefusalOrAFailureLeavesEverythingAsItWas) {
  const QList<TypedPick> picks = typed({{"A1", 1}, {"B2", 1}, {"C3", 1}});
  auto before = snapshots({"movimenti", "listi01"});

  // The order refuses a pick, in its own words.
  PicksRun run = confirm(picks, "RIFIUTATA");
  EXPECT_EQ(run.outcome, PickOutcome::Failed);
  EXPECT_EQ(run.refusal, "RIFIUTATA");
  EXPECT_EQ(snapshots({"movimenti", "listi01"}), before);

  // The second line is refused by the database.
  failOnInsert("movimenti", 2);
  run = confirm(picks);
  EXPECT_EQ(run.outcome, PickOutcome::Failed);
  EXPECT_EQ(snapshots({"movimenti", "listi01"}), before);
}

// --- the form -------------------------------------------------------------

class Art07Test : public SaleListPickTest {
 protected:
  void SetUp() override {
    SaleListPickTest::SetUp();
    line("movimenti", "codute", 1, 2012, 5, 4);
  }
  // As the order entry opens it: on order 5 and the list "01".
  art07* form() {
    return fx.ctx().forms().show<art07>(QStringLiteral("art07"),
                                        PickGridOpening{{ws().codsoc, ws().annolav, 5}, "01", "", writer()});
  }

  // The captions of the columns shown, left to right.
  static QStringList captions(art07* f) {
    QStringList shown;
    QHeaderView* header = f->DBGrid1->horizontalHeader();
    for (int v = 0; v < header->count(); ++v) {
      const int logical = header->logicalIndex(v);
      if (!f->DBGrid1->isColumnHidden(logical))
        shown << f->rows()->headerData(logical, Qt::Horizontal).toString();
    }
    return shown;
  }
  static QString cell(art07* f, int row, const char* name) {
    return f->rows()->index(row, f->rows()->fieldIndex(name)).data().toString();
  }
  static QStringList codes(art07* f) { return gridColumn(*f->rows(), "codart"); }
  static int rowOf(art07* f, const QString& code) { return int(codes(f).indexOf(code)); }
  // Types a quantity against a row and leaves the row, as the user does.
  static void type(art07* f, const QString& code, const QString& quantity) {
    const int row = rowOf(f, code);
    ASSERT_GE(row, 0) << code.toStdString();
    const QModelIndex at = f->rows()->index(row, f->quantityColumn());
    f->DBGrid1->setCurrentIndex(at);
    ASSERT_TRUE(f->rows()->setData(at, quantity));
    f->DBGrid1->finishEditing();
  }
};

TEST_F(Art07Test, OpensOnTheWorkingList) {
  art07* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Immissione Vendita  Ordine Cliente 5/2012");
  EXPECT_EQ(f->deslisw->text(), "LISTINO 01");
  EXPECT_EQ(codes(f), (QStringList{"A1", "B2", "C3"}));
  // Numbers read with the decimal comma.
  EXPECT_EQ(cell(f, 0, "przpub"), "2,5");
  // What another grid left stored in a row is not this grid's quantity.
  EXPECT_EQ(cell(f, 0, "Colli"), "");
  EXPECT_EQ(captions(f), (QStringList{"Quantita", "Codice", "Descrizione", "UnitaM", "Imballo", "Prezzo", "Iva",
                                      "Fornitore", "Codice EAN", "Costo Finito"}));
  // The opening prices at the public price; a search shows the list price.
  EXPECT_EQ(f->rows()->headerData(f->rows()->fieldIndex("przpub"), Qt::Horizontal).toString(), "Prezzo");
  EXPECT_FALSE(f->DBGrid1->isColumnHidden(f->rows()->fieldIndex("przpub")));
  f->ricw->setText("B");
  EXPECT_EQ(captions(f), (QStringList{"Quantita", "Codice", "Descrizione", "UnitaM", "Imballo", "Prezzo", "Iva",
                                      "Fornitore"}));
  EXPECT_TRUE(f->DBGrid1->isColumnHidden(f->rows()->fieldIndex("przpub")));
  EXPECT_FALSE(f->DBGrid1->isColumnHidden(f->rows()->fieldIndex("przart")));
  // Only the quantity (and the opening's barcode and cost) can be typed in.
  EXPECT_TRUE(f->rows()->flags(f->rows()->index(0, f->quantityColumn())) & Qt::ItemIsEditable);
  EXPECT_FALSE(f->rows()->flags(f->rows()->index(0, f->rows()->fieldIndex("desart"))) & Qt::ItemIsEditable);
}

TEST_F(Art07Test, SearchesListTheWorkingListFromTheTypedTextOn) {
  listRow("01", "D4", {{"desart", "L'OLIO EXTRAVERGINE"}});
  listRow("01", "E5", {{"desart", "SCONTO 10% PROMO"}});
  listRow("01", "F6", {{"desart", "SCONTO 100 PEZZI"}});
  art07* f = form();
  struct Case {
    const char* box;
    const char* text;
    bool enter;
    QStringList expected;
  };
  const QList<Case> cases{
      {"ricw", "C", false, {"C3", "D4", "E5", "F6"}},
      {"ricw", "l'olio", false, {"D4", "E5", "F6"}},
      {"codw", "B2", false, {"B2", "C3", "D4", "E5", "F6"}},
      // Enter: the description holds the text anywhere, "%" taken as itself.
      {"ricw", "0%", true, {"E5"}},
      {"ricw", "SCONTO", true, {"E5", "F6"}},
      {"ricw", "", true, {"A1", "B2", "C3", "D4", "E5", "F6"}},
  };
  for (const Case& c : cases) {
    QLineEdit* box = QString(c.box) == "ricw" ? f->ricw : f->codw;
    box->setText(c.text);
    if (c.enter) f->pressKey(box, Qt::Key_Return);
    EXPECT_EQ(codes(f), c.expected) << c.box << " " << c.text;
    EXPECT_EQ(Form::fieldColour(box), Form::yellow()) << c.box;
  }
  // The same item in another list is not shown twice.
  f->codw->setText("A");
  EXPECT_EQ(codes(f), (QStringList{"A1", "B2", "C3", "D4", "E5", "F6"}));
}

TEST_F(Art07Test, QuantitiesTypedOrDoubleClickedStayInTheGridAndNeverReachTheList) {
  const auto rows = snapshots({"listi01"});
  art07* f = form();
  type(f, "B2", "4");
  type(f, "C3", "2");
  EXPECT_EQ(cell(f, rowOf(f, "B2"), "Colli"), "4");
  // A search reads the rows again: the quantities are still the grid's.
  f->ricw->setText("B");
  EXPECT_EQ(codes(f), (QStringList{"B2", "C3"}));
  EXPECT_EQ(cell(f, rowOf(f, "B2"), "Colli"), "4");
  f->ricw->setText("");

  // A double click puts 1 on a row without a quantity, and only there.
  type(f, "B2", "0,4");
  for (const char* code : {"A1", "B2", "C3"}) f->gridDoubleClicked(rowOf(f, code));
  // The blank line at the end makes no row.
  f->gridDoubleClicked(f->rows()->storedRows());
  f->DBGrid1->finishEditing();
  EXPECT_EQ(cell(f, rowOf(f, "A1"), "Colli"), "1");  // what the row holds is not the grid's
  EXPECT_EQ(cell(f, rowOf(f, "B2"), "Colli"), "1");  // 0,4 is 0 pieces
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "2");
  // Nothing of it is in the list, for another order or another clerk to see.
  EXPECT_EQ(snapshots({"listi01"}), rows);
  EXPECT_EQ(fx.otherClerk().scalar("SELECT COUNT(*) FROM listi01 WHERE Colli <> 0 AND codart <> 'A1'").toInt(), 0);
  msgs().answer(MsgAnswer::Yes);
}

TEST_F(Art07Test, AClickInTheGridShowsTheWholeListAgainWithTheQuantitiesTyped) {
  art07* f = form();
  f->codw->setText("C");
  type(f, "C3", "7");
  f->gridClicked();
  EXPECT_EQ(fx.ctx().forms().find("art07"), f);
  EXPECT_TRUE(f->codw->text().isEmpty());
  EXPECT_EQ(codes(f), (QStringList{"A1", "B2", "C3"}));
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "7");
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  msgs().answer(MsgAnswer::Yes);
}

TEST_F(Art07Test, ConfirmingWritesTheLinesAndReloadsTheOrderEntry) {
  fx.ctx().forms().show("ven02");
  ASSERT_EQ(loads["ven02"], 1);
  art07* f = form();
  // Another document named by the working state meanwhile: the lines go to
  // the order the grid was opened on.
  ws().lisatt = "02";
  type(f, "C3", "1");
  type(f, "A1", "3");
  test::click(f->Command1);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(handed, (QList<PickedItem>{{"A1", "8000000000011", Currency::fromInt(3)}, {"C3", "", Currency::fromInt(1)}}));
  EXPECT_FALSE(isOpen("art07"));
  // The order entry was closed and loaded afresh.
  EXPECT_EQ(loads["ven02"], 2);
  EXPECT_TRUE(isOpen("ven02"));
}

TEST_F(Art07Test, ConfirmingWithoutQuantitiesSaysSoAndClosesAFailureKeepsThemForAnotherTry) {
  fx.ctx().forms().show("ven02");
  art07* f = form();
  test::click(f->Command1);
  ASSERT_EQ(msgs().shown().size(), 1);
  EXPECT_EQ(msgs().lastText(), kMsgNoProductPicked);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::None);
  EXPECT_FALSE(isOpen("art07"));
  EXPECT_EQ(loads["ven02"], 1);

  msgs().clear();
  failOnInsert("movimenti", 2);
  const auto before = snapshots({"movimenti", "listi01"});
  f = form();
  type(f, "B2", "1");
  type(f, "C3", "1");
  test::click(f->Command1);
  EXPECT_EQ(msgs().lastText(), kMsgPicksNotWritten);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(snapshots({"movimenti", "listi01"}), before);
  EXPECT_EQ(loads["ven02"], 1);
  // The grid stays with what was typed: once the archive takes the lines,
  // the next confirmation writes them.
  ASSERT_TRUE(isOpen("art07"));
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "1");
  exec("DROP TRIGGER forced_failure");
  msgs().clear();
  lastLine = 0;
  test::click(f->Command1);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(orderLines(), (QList<int>{1, 2, 4}));
  EXPECT_FALSE(isOpen("art07"));
}

// The grid closed before "Confermi " asks, as any window holding what the
// clerk typed: No keeps it with the quantities, Yes drops them, and the
// next grid, of this order or another, starts with none.
TEST_F(Art07Test, ClosedWithQuantitiesTypedItAsksAndTheNextGridHasNone) {
  art07* f = form();
  type(f, "C3", "3");
  msgs().answer(MsgAnswer::No);
  test::click(f->Cmdesc);
  EXPECT_EQ(msgs().lastText(), kMsgConfirmExit);
  EXPECT_EQ(msgs().shown().last().buttons, MsgButtons::YesNo);
  ASSERT_TRUE(isOpen("art07"));
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "3");

  msgs().answer(MsgAnswer::Yes);
  f->close();
  EXPECT_FALSE(isOpen("art07"));
  f = fx.ctx().forms().show<art07>(QStringLiteral("art07"),
                                   PickGridOpening{{ws().codsoc, ws().annolav, 6}, "01", "", writer()});
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "");
  msgs().clear();
  test::click(f->Command1);
  EXPECT_EQ(msgs().lastText(), kMsgNoProductPicked);
  EXPECT_TRUE(handed.isEmpty());

  // Nothing typed: it closes without a word.
  msgs().clear();
  test::click(form()->Cmdesc);
  EXPECT_FALSE(isOpen("art07"));
  EXPECT_TRUE(msgs().shown().isEmpty());
}

// Opened for its order: opened again for it, it is shown as it stands; the
// order entry opened on another order closes it first, asking.
TEST_F(Art07Test, TheGridGoesWithItsOrder) {
  Form* order = fx.ctx().forms().show("ven02");
  ASSERT_NE(order, nullptr);
  const PickGridOpening opening{{ws().codsoc, ws().annolav, 5}, "01", "", writer()};
  auto* f = dynamic_cast<art07*>(fx.ctx().forms().showFor<PickGridOpened>(*order, QStringLiteral("art07"), opening));
  ASSERT_NE(f, nullptr);
  type(f, "C3", "3");
  EXPECT_EQ(fx.ctx().forms().showFor<PickGridOpened>(*order, QStringLiteral("art07"), opening), f);
  EXPECT_EQ(cell(f, rowOf(f, "C3"), "Colli"), "3");
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();

  msgs().answer(MsgAnswer::Yes);
  fx.ctx().forms().open<test::StandInOpenedOn<PickedDocument>>(QStringLiteral("ven02"), PickedDocument{1, 2012, 6});
  EXPECT_EQ(msgs().lastText(), kMsgConfirmExit);
  EXPECT_FALSE(isOpen("art07"));
}

}  // namespace
}  // namespace orva::items
