#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/EanSalePicks.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/art08.h"
#include "pickgrids_fixture.h"

namespace orva::items {
namespace {

using test::addItem;
using test::addSaleList;

// Customer order 5 of company 1, year 2012, for customer 3, whose card
// gives a discount of 10. A shirt in two sizes and a pair of shoes, each
// size a barcode; quantities typed on two of them.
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
  }
  EanSaleRun confirm(int lastLine = 0) { return appendEanSalePicks(*data, {1, 2012, 5}, lastLine); }
  QVariant lineField(int bns, const QString& name) {
    return field("movimenti", name, "codute = 1 AND bannoc = 2012 AND bnumer = 5 AND bns = ?", {bns});
  }
  QVariant itemField(const QString& code, const QString& name) { return test::itemField(*data, code, name); }
};

TEST_F(EanSalePickTest, EachCodeWithAQuantityBecomesALineAndMovesStock) {
  const EanSaleRun run = confirm();
  ASSERT_EQ(run.outcome, PickOutcome::Written);
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{1, 2}));
  EXPECT_EQ(run.lastLine, 2);
  EXPECT_TRUE(run.missing.isEmpty());

  // In description, item, model and size order: size L, then M.
  EXPECT_EQ(lineField(1, "eanrig").toString(), "2000000000022");
  EXPECT_EQ(lineField(1, "quantita").toDouble(), 3);
  const QList<std::pair<const char*, QVariant>> written{
      {"codute", 1}, {"bannoc", 2012}, {"bnumer", 5}, {"articoli", "CAM1"}, {"descrizione", "CAMICIA OXFORD"},
      {"eanrig", "2000000000015"}, {"dsccolore", "BIANCO"}, {"taglia", "M"}, {"quantita", 2.0}, {"colli", 2.0},
      {"unitam", "PZ"}, {"przpro", 0.0}, {"totrig", 0.0}, {"sconto", 10.0}, {"iva", "22"}, {"costof", 12.5},
      {"cosmp", 11.0}, {"codafo", "OX-1"}, {"desfor", "TESSILE SRL"}, {"desgru", "ABBIGLIAMENTO"},
      // A sale line, whatever the item's price-list flag.
      {"bflag1", "V"}};
  for (const auto& [name, expected] : written) EXPECT_EQ(lineField(2, name).toString(), expected.toString()) << name;
  // No sale price.
  EXPECT_TRUE(lineField(2, "prezzo").isNull());

  // Two sizes of one item: the item sells 5, each code its own quantity;
  // the stock value falls by the quantity at the average cost.
  EXPECT_EQ(itemField("CAM1", "qven").toDouble(), 9);
  EXPECT_EQ(itemField("CAM1", "qgia").toDouble(), 15);
  EXPECT_EQ(itemField("CAM1", "valgia").toDouble(), 165);
  EXPECT_EQ(itemField("CAM1", "cosmp").toDouble(), 11);
  EXPECT_EQ(codeField("2000000000015", "even").toDouble(), 3);
  EXPECT_EQ(codeField("2000000000015", "egia").toDouble(), 6);
  EXPECT_EQ(codeField("2000000000022", "even").toDouble(), 3);
  EXPECT_EQ(codeField("2000000000022", "egia").toDouble(), 9);
  for (const char* ean : {"2000000000015", "2000000000022"}) EXPECT_EQ(codeField(ean, "qtaord").toDouble(), 0) << ean;
  // The code without a quantity and its item are not touched.
  EXPECT_EQ(codeField("2000000000039", "egia").toDouble(), 5);
  EXPECT_EQ(itemField("SCA1", "qgia").toDouble(), 5);
}

TEST_F(EanSalePickTest, AnyListCountsAndNegativeQuantitiesGiveStockBack) {
  line("movimenti", "codute", 1, 2012, 5, 7);
  exec("UPDATE codean SET qtaord = 0");
  exec("UPDATE codean SET qtaord = -2 WHERE eanare = '2000000000039'");
  const EanSaleRun run = confirm(7);
  ASSERT_EQ(run.outcome, PickOutcome::Written);
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{7, 8}));
  EXPECT_EQ(lineField(8, "quantita").toDouble(), -2);
  EXPECT_EQ(itemField("SCA1", "qven").toDouble(), -2);
  EXPECT_EQ(itemField("SCA1", "qgia").toDouble(), 7);
  EXPECT_EQ(itemField("SCA1", "valgia").toDouble(), 196);
  EXPECT_EQ(codeField("2000000000039", "even").toDouble(), -2);
  EXPECT_EQ(codeField("2000000000039", "egia").toDouble(), 7);
}

TEST_F(EanSalePickTest, ACodeWhoseItemIsGoneIsToldAndSkipped) {
  exec("DELETE FROM articoli WHERE codart = 'CAM1'");
  exec("UPDATE codean SET qtaord = 1 WHERE eanare = '2000000000039'");
  const EanSaleRun run = confirm();
  ASSERT_EQ(run.outcome, PickOutcome::Written);
  EXPECT_EQ(run.missing, (QStringList{"2000000000022", "2000000000015"}));
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{1}));
  EXPECT_EQ(lineField(1, "articoli").toString(), "SCA1");
  EXPECT_EQ(codeField("2000000000015", "qtaord").toDouble(), 0);
  EXPECT_EQ(codeField("2000000000015", "even").toDouble(), 1);
}

TEST_F(EanSalePickTest, NothingPickedOrAFailureLeavesEverythingAsItWas) {
  const QStringList tables{"movimenti", "articoli", "codean"};
  // A failure on the second line: the first line, its stock and the
  // quantities cleared are all taken back.
  failOnInsert("movimenti", 2);
  auto before = snapshots(tables);
  EanSaleRun run = confirm(3);
  EXPECT_EQ(run.outcome, PickOutcome::Failed);
  EXPECT_EQ(run.lastLine, 3);
  EXPECT_EQ(snapshots(tables), before);
  EXPECT_EQ(codeField("2000000000015", "qtaord").toDouble(), 2);
  exec("DROP TRIGGER forced_failure");

  failOnUpdate("articoli");
  EXPECT_EQ(confirm().outcome, PickOutcome::Failed);
  EXPECT_EQ(snapshots(tables), before);
  exec("DROP TRIGGER forced_update_failure");

  exec("UPDATE codean SET qtaord = 0");
  before = snapshots(tables);
  EXPECT_EQ(confirm().outcome, PickOutcome::NothingPicked);
  EXPECT_EQ(snapshots(tables), before);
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
                                        PickGridOpening{{ws().codsoc, ws().annolav, 5}, "01", "SCARPA"});
  }
  static QStringList eans(art08* f) { return gridColumn(*f->codes(), "eanare"); }
};

TEST_F(Art08Test, OpensOnEveryCodeWithTheSearchTextHandedOver) {
  line("movimenti", "codute", 1, 2012, 5, 3);
  art08* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Immissione Vendita");
  EXPECT_EQ(f->ricw->text(), "SCARPA");
  EXPECT_EQ(f->deslisw->text(), "LISTINO 01");
  EXPECT_EQ(f->lastLine(), 3);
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
  art08* f = form();
  // A quantity typed against a code is the code's own.
  const int row = int(eans(f).indexOf("2000000000039"));
  const QModelIndex at = f->codes()->index(row, f->codes()->fieldIndex("qtaord"));
  f->DBGrid1->setCurrentIndex(at);
  ASSERT_TRUE(f->codes()->setData(at, "1"));
  f->Cmdesc->click();
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5), (QList<int>{1, 2, 3}));
  // The order's customer's discount, whatever customer another window loaded.
  EXPECT_EQ(field("movimenti", "sconto", "bnumer = 5 AND bns = 3").toDouble(), 10);
  EXPECT_EQ(ws().eansel.trimmed(), "2000000000039");
  EXPECT_FALSE(isOpen("art08"));
  // On the order the grid was opened on, whatever the working state names.
  const auto orderOn = [this] {
    auto* order = fx.ctx().forms().findAs<test::StandInOpenedOn<PickedDocument>>(QStringLiteral("ven02"));
    return order ? order->handed : PickedDocument{};
  };
  EXPECT_EQ(orderOn(), (PickedDocument{1, 2012, 5}));

  // Closed without confirming: the order entry comes back all the same.
  fx.ctx().forms().close("ven02");
  f = form();
  ws().nrdoc = 9;
  f->close();
  EXPECT_EQ(orderOn(), (PickedDocument{1, 2012, 5}));
}

TEST_F(Art08Test, AFailureSaysSoAndWritesNothing) {
  failOnUpdate("codean");
  const auto before = snapshots({"movimenti", "articoli", "codean"});
  art08* f = form();
  f->Cmdesc->click();
  EXPECT_EQ(msgs().lastText(), kMsgPicksNotWritten);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(snapshots({"movimenti", "articoli", "codean"}), before);
  EXPECT_FALSE(isOpen("art08"));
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
