#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/EanSalePicks.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/art08.h"
#include "pickgrids_fixture.h"
#include "sales/SalesMessages.h"
#include "sales/orders/OrderPicks.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

using test::addItem;
using test::addSaleList;

// Customer order 5 of company 1, year 2012, for customer 3, whose card
// gives a discount of 10. A shirt in two sizes and a pair of shoes, each
// size a barcode; two of them hold quantities another grid of the old
// program left stored in them, which are no one's picks.
class EanSalePickTest : public test::PickGridsTest {
 protected:
  void SetUp() override {
    PickGridsTest::SetUp();
    addSaleList(*data, "01", "N");
    test::addRow(*data, QStringLiteral("clienti"), {{"codcliente", 3}, {"dsccliente", "BAR CENTRALE"}, {"sconto", 10}});
    test::addRow(*data, QStringLiteral("testa"), {{"codutente", 1}, {"anno", 2012}, {"numero", 5}, {"cliente", 3}});
    addItem(*data, "CAM1", {{"desart", "CAMICIA OXFORD"}, {"ivart", "22"}, {"cofart", 12.5}, {"cosmp", 11.0},
                            {"codafo", "OX-1"}, {"desfor", "TESSILE SRL"}, {"desgru", "ABBIGLIAMENTO"}, {"tipart", "1"},
                            {"qven", 4}, {"qgia", 20}, {"valgia", 220}});
    addItem(*data, "SCA1", {{"desart", "SCARPA SPORTIVA"}, {"ivart", "22"}, {"cofart", 30}, {"cosmp", 28},
                            {"qgia", 5}, {"valgia", 140}});
    barcode("2000000000015", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"colare", "BIANCO"}, {"tagliare", "M"},
                                      {"codlis", "01"}, {"egia", 8}, {"even", 1}, {"qtaord", 2}});
    barcode("2000000000022", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"colare", "BIANCO"}, {"tagliare", "L"},
                                      {"codlis", "01"}, {"egia", 12}, {"qtaord", 3}});
    barcode("2000000000039", "SCA1", {{"desart", "SCARPA SPORTIVA"}, {"colare", "NERO"}, {"tagliare", "42"},
                                      {"codlis", "02"}, {"egia", 5}});
    exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22%', 22)");
    listRow("01", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"przart", 25.0}, {"ivart", "22"}, {"umart", "PZ"}});
    listRow("01", "SCA1", {{"desart", "SCARPA SPORTIVA"}, {"przart", 60.0}, {"ivart", "22"}, {"umart", "PZ"}});
  }
  // The order's own writer: each code as the order's line typed with it,
  // for customer 3 of list "01".
  PicksWriter writer() {
    sales::OrderLineRequest order;
    order.header.key = {1, 2012, 5, QStringLiteral("OC")};
    order.header.heldNumber = 5;
    order.customer = 3;
    const sales::OrderItemContext item{1, 3, QStringLiteral("01"), 10};
    return [order, item](db::Database& db, const QList<PickedItem>& picks) {
      return sales::writeOrderPicks(db, order, item, picks);
    };
  }
  // Quantities typed in the grid, by barcode.
  QList<TypedPick> typed(const QList<std::pair<QString, double>>& quantities) {
    QList<TypedPick> picks;
    for (const auto& [ean, quantity] : quantities) picks.append({codeField(ean, "rowid").toLongLong(), quantity});
    return picks;
  }
  EanSaleRun confirm(const QList<TypedPick>& picks) { return confirmEanSalePicks(*data, picks, writer()); }
  QList<TypedPick> shirts() { return typed({{"2000000000015", 2}, {"2000000000022", 3}}); }
  QVariant lineField(int bns, const QString& name) {
    return field("movimenti", name, "codute = 1 AND bannoc = 2012 AND bnumer = 5 AND bns = ?", {bns});
  }
  QVariant itemField(const QString& code, const QString& name) { return test::itemField(*data, code, name); }
};

TEST_F(EanSalePickTest, EachCodeWithAQuantityBecomesTheOrdersLineOfThatBarcodeAndMovesNoStock) {
  const auto stock = snapshots({"articoli", "codean"});
  const EanSaleRun run = confirm(shirts());
  ASSERT_EQ(run.outcome, PickOutcome::Written) << run.refusal.toStdString();
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{1, 2}));
  EXPECT_EQ(run.lines, 2);

  // In description, item, model and size order: size L, then M; each the
  // variant its barcode names, priced by the customer's list with the
  // customer's discount, as the barcode typed into the order.
  const QList<std::pair<const char*, QVariant>> written{
      {"articoli", "CAM1"}, {"descrizione", "CAMICIA OXFORD"}, {"eanrig", "2000000000022"}, {"dsccolore", "BIANCO"},
      {"taglia", "L"}, {"quantita", 3.0}, {"prezzo", 25.0}, {"sconto", 10.0}, {"totrig", 67.5}, {"iva", "22"},
      {"unitam", "PZ"}, {"tipmov", "AR"}, {"bflag1", "V"}};
  for (const auto& [name, expected] : written)
    EXPECT_EQ(lineField(1, name).toString().trimmed(), expected.toString()) << name;
  EXPECT_EQ(lineField(2, "eanrig").toString().trimmed(), "2000000000015");
  EXPECT_EQ(lineField(2, "taglia").toString().trimmed(), "M");
  // An order line moves no stock, and the codes are not written: the
  // quantities were the grid's.
  EXPECT_EQ(snapshots({"articoli", "codean"}), stock);
}

TEST_F(EanSalePickTest, AnyListsCodeCountsAndANegativeQuantityIsTheLines) {
  line("movimenti", "codute", 1, 2012, 5, 7);
  const EanSaleRun run = confirm(typed({{"2000000000039", -2}}));
  ASSERT_EQ(run.outcome, PickOutcome::Written) << run.refusal.toStdString();
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{7, 8}));
  EXPECT_EQ(lineField(8, "quantita").toDouble(), -2);
  EXPECT_EQ(itemField("SCA1", "qgia").toDouble(), 5);
  EXPECT_EQ(codeField("2000000000039", "egia").toDouble(), 5);
}

TEST_F(EanSalePickTest, ACodeTheOrderRefusesAsTypedStopsTheRunInTheOrdersWords) {
  exec("DELETE FROM listi01 WHERE codart = 'CAM1'");
  const QStringList tables{"movimenti", "articoli", "codean"};
  const auto before = snapshots(tables);
  const EanSaleRun run = confirm(shirts());
  EXPECT_EQ(run.outcome, PickOutcome::Failed);
  EXPECT_EQ(run.refusal, sales::kMsgNotInList);
  EXPECT_EQ(snapshots(tables), before);
}

TEST_F(EanSalePickTest, NothingPickedOrAFailureLeavesEverythingAsItWas) {
  const QStringList tables{"movimenti", "articoli", "codean"};
  // A failure on the second line: the first line is taken back.
  failOnInsert("movimenti", 2);
  auto before = snapshots(tables);
  EanSaleRun run = confirm(shirts());
  EXPECT_EQ(run.outcome, PickOutcome::Failed);
  EXPECT_EQ(snapshots(tables), before);
  exec("DROP TRIGGER forced_failure");

  // Nothing typed, or only zeros: nothing, whatever the codes hold stored.
  for (const QList<TypedPick>& picks : {QList<TypedPick>{}, typed({{"2000000000039", 0}})}) {
    EXPECT_EQ(confirm(picks).outcome, PickOutcome::NothingPicked);
    EXPECT_EQ(snapshots(tables), before);
  }
}

// --- the form -------------------------------------------------------------

class Art08Test : public EanSalePickTest {
 protected:
  void SetUp() override {
    EanSalePickTest::SetUp();
    // Another window's customer: its discount is not the order's.
  }
  // As the order entry opens it: on order 5, the list "01", searching "SCARPA".
  art08* form() {
    return fx.ctx().forms().show<art08>(QStringLiteral("art08"),
                                        PickGridOpening{{ws().codsoc, ws().annolav, 5}, "01", "SCARPA", writer()});
  }
  static QStringList eans(art08* f) { return gridColumn(*f->codes(), "eanare"); }
  static QModelIndex quantityAt(art08* f, const QString& ean) {
    return f->codes()->index(int(eans(f).indexOf(ean)), f->codes()->fieldIndex("qtaord"));
  }
  static QString quantity(art08* f, const QString& ean) { return quantityAt(f, ean).data().toString(); }
  // Types a quantity against a code and leaves the row, as the clerk does.
  static void type(art08* f, const QString& ean, const QString& text) {
    f->DBGrid1->setCurrentIndex(quantityAt(f, ean));
    ASSERT_TRUE(f->codes()->setData(quantityAt(f, ean), text));
    ASSERT_TRUE(f->DBGrid1->finishEditing());
  }
  // The order the order entry was brought back on; none while it is closed.
  PickedDocument orderShown() {
    auto* order = fx.ctx().forms().findAs<test::StandInOpenedOn<PickedDocument>>(QStringLiteral("ven02"));
    return order ? order->handed : PickedDocument{};
  }
};

TEST_F(Art08Test, OpensOnEveryCodeWithTheSearchTextHandedOver) {
  line("movimenti", "codute", 1, 2012, 5, 3);
  art08* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Immissione Vendita  Ordine Cliente 5/2012");
  EXPECT_EQ(f->ricw->text(), "SCARPA");
  EXPECT_EQ(f->deslisw->text(), "LISTINO 01");
  // Every code of every list, by description, item, model and size.
  EXPECT_EQ(eans(f), (QStringList{"2000000000022", "2000000000015", "2000000000039"}));
  EXPECT_EQ(f->codes()->headerData(f->codes()->fieldIndex("qtaord"), Qt::Horizontal).toString(), "Qta_Ord");
  EXPECT_TRUE(f->codes()->flags(f->codes()->index(0, f->codes()->fieldIndex("qtaord"))) & Qt::ItemIsEditable);
  EXPECT_FALSE(f->codes()->flags(f->codes()->index(0, f->codes()->fieldIndex("egia"))) & Qt::ItemIsEditable);
  EXPECT_TRUE(f->DBGrid1->isColumnHidden(f->codes()->fieldIndex("desfor")));
  EXPECT_FALSE(f->codes()->canAdd());
  EXPECT_FALSE(f->codes()->canDelete());

  // The description search keeps to the working list, the code search not.
  f->ricw->setText("C");
  EXPECT_EQ(eans(f), (QStringList{"2000000000022", "2000000000015"}));
  EXPECT_EQ(Form::fieldColour(f->ricw), Form::yellow());
  EXPECT_EQ(Form::fieldColour(f->codfow), QColor(Qt::white));
  f->codfow->setText("D");
  EXPECT_EQ(eans(f), (QStringList{"2000000000039"}));
  EXPECT_EQ(Form::fieldColour(f->codfow), Form::yellow());
  EXPECT_EQ(Form::fieldColour(f->ricw), QColor(Qt::white));
}

TEST_F(Art08Test, ConfirmingWritesTheLinesAndBringsTheOrderEntryBack) {
  const auto codes = snapshots({"codean"});
  art08* f = form();
  // What the codes hold stored is not shown: the grid's quantities are its own.
  EXPECT_EQ(quantity(f, "2000000000015"), "");
  type(f, "2000000000039", "1");
  EXPECT_EQ(quantity(f, "2000000000039"), "1");
  EXPECT_EQ(snapshots({"codean"}), codes);
  test::click(f->Cmdesc);
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{1}));
  EXPECT_EQ(field("movimenti", "eanrig", "bnumer = 5 AND bns = 1").toString().trimmed(), "2000000000039");
  // The order's customer's discount, whatever customer another window loaded.
  EXPECT_EQ(field("movimenti", "sconto", "bnumer = 5 AND bns = 1").toDouble(), 10);
  EXPECT_EQ(snapshots({"codean"}), codes);
  EXPECT_EQ(ws().eansel.trimmed(), "2000000000039");
  EXPECT_FALSE(isOpen("art08"));
  // On the order the grid was opened on, whatever the working state names.
  EXPECT_EQ(orderShown(), (PickedDocument{1, 2012, 5}));

  // Closed without confirming: the order entry comes back all the same.
  fx.ctx().forms().close("ven02");
  f = form();
  f->close();
  EXPECT_EQ(orderShown(), (PickedDocument{1, 2012, 5}));
}

// A failure is said and writes nothing; the grid stays with what was
// typed, and closed before it is confirmed it asks first.
TEST_F(Art08Test, AFailureSaysSoWritesNothingAndKeepsTheQuantities) {
  failOnInsert("movimenti", 1);
  const auto before = snapshots({"movimenti", "articoli", "codean"});
  art08* f = form();
  type(f, "2000000000022", "2");
  test::click(f->Cmdesc);
  EXPECT_EQ(msgs().lastText(), kMsgPicksNotWritten);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(snapshots({"movimenti", "articoli", "codean"}), before);
  ASSERT_TRUE(isOpen("art08"));
  EXPECT_EQ(quantity(f, "2000000000022"), "2");

  msgs().clear();
  msgs().answer(MsgAnswer::No);
  f->close();
  EXPECT_EQ(msgs().lastText(), kMsgConfirmExit);
  ASSERT_TRUE(isOpen("art08"));
  msgs().answer(MsgAnswer::Yes);
  f->close();
  EXPECT_FALSE(isOpen("art08"));
  EXPECT_EQ(snapshots({"movimenti", "articoli", "codean"}), before);
}

// The grid has no exit button: Escape, from either search box or the grid,
// leaves it at once when nothing is typed, no question, and brings the
// order entry back on its order. A quantity being typed in a cell is given
// back by the first Escape, as in any grid, and the grid stays. With a
// quantity typed, Escape asks as the window's close does: No keeps the grid
// and its quantity, Yes leaves it and writes nothing. All with the keys.
TEST_F(Art08Test, EscapeLeavesTheGridAsItsWindowsCloseDoes) {
  for (const char* name : {"ricw", "codfow", "DBGrid1"}) {
    SCOPED_TRACE(name);
    fx.ctx().forms().close("ven02");
    msgs().clear();
    QPointer<art08> f = form();
    ASSERT_TRUE(f);
    auto* box = f->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_TRUE(box);
    test::keyAsUser(box, Qt::Key_Escape);
    EXPECT_FALSE(isOpen("art08"));
    EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
    EXPECT_EQ(orderShown(), (PickedDocument{1, 2012, 5}));
  }

  const auto stored = snapshots({"movimenti", "articoli", "codean"});
  msgs().clear();
  QPointer<art08> f = form();
  ASSERT_TRUE(f);
  const QString shoes = QStringLiteral("2000000000039");
  const auto typeInCell = [&](Qt::Key digit) -> QWidget* {
    f->DBGrid1->setCurrentIndex(quantityAt(f, shoes));
    test::keyAsUser(f->DBGrid1, digit);
    QWidget* editor = QApplication::focusWidget();
    return editor != f->DBGrid1 && f->DBGrid1->isAncestorOf(editor) ? editor : nullptr;
  };
  QWidget* editor = typeInCell(Qt::Key_4);
  ASSERT_TRUE(editor);
  test::keyAsUser(editor, Qt::Key_Escape);
  ASSERT_TRUE(isOpen("art08"));
  EXPECT_EQ(quantity(f, shoes), "");
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();

  editor = typeInCell(Qt::Key_3);
  ASSERT_TRUE(editor);
  test::keyAsUser(editor, Qt::Key_Return);
  msgs().answer(MsgAnswer::No);
  test::keyAsUser(f->DBGrid1, Qt::Key_Escape);
  EXPECT_EQ(msgs().lastText(), kMsgConfirmExit);
  ASSERT_TRUE(isOpen("art08"));
  EXPECT_EQ(quantity(f, shoes), "3");
  msgs().answer(MsgAnswer::Yes);
  test::keyAsUser(f->ricw, Qt::Key_Escape);
  EXPECT_FALSE(isOpen("art08"));
  EXPECT_EQ(snapshots({"movimenti", "articoli", "codean"}), stored);
  EXPECT_EQ(orderShown(), (PickedDocument{1, 2012, 5}));
}

TEST_F(Art08Test, EnterMovesFromTheDescriptionToTheCodeAndOnToTheGrid) {
  art08* f = form();
  f->ricw->setFocus();
  f->pressKey(f->ricw, Qt::Key_Return);
  EXPECT_EQ(f->focusWidget(), f->codfow);
  f->pressKey(f->codfow, Qt::Key_Return);
  EXPECT_EQ(f->focusWidget(), f->DBGrid1);
}

}  // namespace
}  // namespace orva::items
