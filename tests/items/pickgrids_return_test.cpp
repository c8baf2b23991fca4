#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/ReturnPick.h"
#include "items/pickgrids/art11.h"
#include "pickgrids_fixture.h"
#include "app/SharedMessages.h"
#include "support/UserKeys.h"

namespace orva::items {
namespace {

using test::addItem;
using test::addSaleList;

const QString kSupplier = QStringLiteral("L'ORTO DI MARCO");

// Return 4 of company 1, year 2012, to the supplier "L'ORTO DI MARCO",
// whose own list "01" holds the shirt; its two sizes are that supplier's
// codes, a third code is another supplier's and a fourth is of an item the
// supplier's list does not hold (a sale list "01" does).
class ReturnPickTest : public test::PickGridsTest {
 protected:
  void SetUp() override {
    PickGridsTest::SetUp();
    addSaleList(*data, "01", "N");
    addItem(*data, "CAM1", {{"desart", "CAMICIA OXFORD"}, {"qres", 1}, {"qgia", 20}, {"valgia", 220}});
    listRow("01", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"przpub", 39.90}, {"przpro", 35.0}, {"przsal", 29.9},
                           {"ivart", "22"}, {"cofart", 12.5}, {"cosmp", 11.0}, {"codafo", "OX-1"}, {"desfor", kSupplier},
                           {"desgru", "ABBIGLIAMENTO"}, {"tipart", "1"}, {"qres", 2}, {"qgia", 10}, {"valgia", 110}});
    listRow("02", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"cofart", 99.0}});
    barcode("2000000000015", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"colare", "BIANCO"}, {"tagliare", "M"},
                                      {"codlis", "01"}, {"desfor", kSupplier}, {"codafo", "OX-1M"}, {"egia", 8},
                                      {"eres", 1}});
    barcode("2000000000022", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"colare", "BIANCO"}, {"tagliare", "L"},
                                      {"codlis", "01"}, {"desfor", kSupplier + "   "}, {"codafo", "OX-1L"}});
    barcode("2000000000039", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"codlis", "01"}, {"desfor", "ALTRO FORNITORE"}});
    barcode("2000000000046", "POL1", {{"desart", "CAMICIA OXFORD"}, {"codlis", "01"}, {"desfor", kSupplier}});
    listRow("01", "POL1", {{"desart", "POLO"}});
    // The supplier lists' "01" is not the sale lists' "01": it has its own name.
    test::addRow(*data, "fistini", {{"codlis", "01"}, {"dsclistino", "ACQUISTI ABBIGLIAMENTO"}});
    test::addRow(*data, "listi02", {{"codlis", "01"}, {"codart", "CAM1"}, {"desart", "CAMICIA OXFORD"}, {"cobart", 12.5},
                                    {"ivart", "22"}, {"umart", "PZ"}, {"desfor", kSupplier}});
    // The return entry stores the return before it opens the grid: its
    // supplier and date are what the piece's line check reads.
    test::addRow(*data, "reste", {{"codutente", 1}, {"anno", 2012}, {"numero", 4}, {"cliente", 7},
                            {"dataor", QDate(2012, 3, 15)}});
    exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22%', 22)");
  }
  // The return's writer as the grid sees it: it is handed the piece and
  // writes it as a line of return 4 (the return's own builder is
  // tests/items/picked_lines_test.cpp's); a refusal is in its words.
  PicksWriter writer(QString refusal = QString()) {
    return [this, refusal](db::Database& db, const QList<PickedItem>& picks) {
      handed << picks;
      if (!refusal.isEmpty()) return PicksRun{PickOutcome::Failed, 0, refusal, true};
      for (const PickedItem& p : picks)
        if (!db.exec("INSERT INTO resmo (codute, bannoc, bnumer, bns, articoli, eanrig, quantita) "
                     "VALUES (1, 2012, 4, ?, ?, ?, ?)",
                     {++lastLine, p.item, p.ean, p.quantity.toDouble()}))
          return PicksRun{PickOutcome::Failed};
      return PicksRun{PickOutcome::Written, int(picks.size())};
    };
  }
  ReturnPickRun pick(const QString& ean, const QString& refusal = QString()) {
    return confirmReturnPick(*data, ean, writer(refusal));
  }
  QList<PickedItem> handed;
  int lastLine = 0;
};

TEST_F(ReturnPickTest, ABarcodeChosenIsOnePieceOfItsItemHandedToTheReturn) {
  const ReturnPickRun run = pick("2000000000015");
  ASSERT_EQ(run.outcome, ReturnPickOutcome::Written);
  EXPECT_EQ(run.item.trimmed(), "CAM1");
  EXPECT_EQ(handed, (QList<PickedItem>{{"CAM1", "2000000000015", Currency::fromInt(1)}}));
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), QList<int>{1});
}

TEST_F(ReturnPickTest, AMissingCodeARefusalOrAFailureWritesNothing) {
  const QStringList tables{"resmo", "listi01", "codean", "articoli"};
  const auto before = snapshots(tables);
  EXPECT_EQ(pick("2999999999999").outcome, ReturnPickOutcome::CodeMissing);
  EXPECT_TRUE(handed.isEmpty());

  // Refused as the return refuses the line typed, in its words.
  const ReturnPickRun refused = pick("2000000000015", "RIFIUTATO");
  EXPECT_EQ(refused.outcome, ReturnPickOutcome::Refused);
  EXPECT_EQ(refused.refusal, "RIFIUTATO");
  EXPECT_TRUE(refused.notice);

  failOnInsert("resmo", 1);
  EXPECT_EQ(pick("2000000000015").outcome, ReturnPickOutcome::Failed);
  EXPECT_EQ(snapshots(tables), before);
}

// --- the form -------------------------------------------------------------

class Art11Test : public ReturnPickTest {
 protected:
  // Opened on return 4 by the return entry; what other forms left in the
  // working state is not what it works on.
  void SetUp() override {
    ReturnPickTest::SetUp();
    ws().lisatt = "02";
    ws().dforsel = "ALTRO FORNITORE";
  }
  art11* form() {
    return openReturnPick(fx.ctx().forms(), {{1, 2012, 4}, "01", kSupplier, "", "fat07", writer()});
  }
  static QStringList eans(art11* f) { return gridColumn(*f->codes(), "eanare"); }
};

TEST_F(Art11Test, ListsTheCodesOfTheListAndTheReturnsSupplier) {
  line("resmo", "codute", 1, 2012, 4, 2);
  art11* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), "Immissione Articoli  Reso 4/2012");
  // Headed by the supplier's list it offers, never by the sale list of that code.
  EXPECT_EQ(f->deslisw->text(), "ACQUISTI ABBIGLIAMENTO");
  // The supplier's name compares without its trailing blanks, apostrophe
  // and all; by description, item, model and size.
  EXPECT_EQ(eans(f), (QStringList{"2000000000022", "2000000000015"}));
  EXPECT_TRUE(f->DBGrid1->isColumnHidden(f->codes()->fieldIndex("codlis")));
  EXPECT_TRUE(f->codes()->flags(f->codes()->index(0, f->codes()->fieldIndex("desfor"))) & Qt::ItemIsEditable);
  EXPECT_FALSE(f->codes()->flags(f->codes()->index(0, f->codes()->fieldIndex("eanare"))) & Qt::ItemIsEditable);

  // The supplier's own code from the typed one on, in that order.
  f->codfow->setText("OX-1L");
  EXPECT_EQ(eans(f), (QStringList{"2000000000022", "2000000000015"}));
  f->codfow->setText("OX-1M");
  EXPECT_EQ(eans(f), (QStringList{"2000000000015"}));
  f->ricw->setText("D");
  EXPECT_TRUE(eans(f).isEmpty());
}

TEST_F(Art11Test, ChoosingARowWritesOnePieceAndBringsTheReturnEntryBack) {
  fx.ctx().forms().show("fat07");
  art11* f = form();
  f->choose(int(eans(f).indexOf("2000000000015")));
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), QList<int>{1});
  EXPECT_EQ(ws().eansel.trimmed(), "2000000000015");
  EXPECT_EQ(ws().artsel.trimmed(), "CAM1");
  EXPECT_EQ(ws().tagsel.trimmed(), "M");
  EXPECT_FALSE(isOpen("art11"));
  // Brought back as it stands, not loaded again.
  EXPECT_TRUE(isOpen("fat07"));
  EXPECT_EQ(loads["fat07"], 1);

  // The grid's blank last line is no choice.
  f = form();
  f->choose(f->codes()->storedRows());
  EXPECT_TRUE(isOpen("art11"));
  // Leaving without a choice brings the return entry back as it is.
  test::click(f->Cmdesc);
  EXPECT_FALSE(isOpen("art11"));
  EXPECT_EQ(loads["fat07"], 1);
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), QList<int>{1});
}

TEST_F(Art11Test, ACodeGoneMeanwhileIsToldAndNothingWritten) {
  art11* f = form();
  exec("DELETE FROM codean WHERE eanare = '2000000000015'");
  f->choose(int(eans(f).indexOf("2000000000015")));
  EXPECT_EQ(msgs().lastText(), kMsgUnknownItem);
  EXPECT_EQ(msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(test::count(*data, "resmo"), 0);
  EXPECT_FALSE(isOpen("art11"));
}

}  // namespace
}  // namespace orva::items
