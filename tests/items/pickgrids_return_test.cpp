#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/InPlaceGrid.h"
#include "items/pickgrids/PickMessages.h"
#include "items/pickgrids/ReturnPick.h"
#include "items/pickgrids/art08.h"
#include "items/pickgrids/art11.h"
#include "pickgrids_fixture.h"
#include "app/SharedMessages.h"

namespace orva::items {
namespace {

using test::addItem;
using test::addSaleList;

const QString kSupplier = QStringLiteral("L'ORTO DI MARCO");

// Return 4 of company 1, year 2012, to the supplier "L'ORTO DI MARCO".
// Sale list "01" prices the shirt; its two sizes are that supplier's codes,
// a third code is another supplier's and a fourth another list's.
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
    barcode("2000000000046", "CAM1", {{"desart", "CAMICIA OXFORD"}, {"codlis", "02"}, {"desfor", kSupplier}});
    // The return entry stores the return before it opens the grid: its
    // supplier and date are what the piece's line check reads.
    test::addRow(*data, "reste", {{"codutente", 1}, {"anno", 2012}, {"numero", 4}, {"cliente", 7},
                            {"dataor", QDate(2012, 3, 15)}});
    exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES ('22', 'IVA 22%', 22)");
  }
  ReturnPickRun pick(const QString& ean, int lastLine = 0, const QString& list = "01") {
    return appendReturnPick(*data, {{1, 2012, 4}, lastLine, list, ean, "BIANCO", "M"});
  }
  QVariant lineField(int bns, const QString& name) {
    return field("resmo", name, "codute = 1 AND bannoc = 2012 AND bnumer = 4 AND bns = ?", {bns});
  }
};

TEST_F(ReturnPickTest, OnePieceAtTheCostOfTheListRow) {
  line("resmo", "codute", 1, 2012, 4, 4);
  const ReturnPickRun run = pick("2000000000015", 4);
  ASSERT_EQ(run.outcome, ReturnPickOutcome::Written);
  EXPECT_EQ(run.lastLine, 5);
  EXPECT_EQ(run.item.trimmed(), "CAM1");
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), (QList<int>{4, 5}));

  // Priced at the finished cost, so that price and total agree.
  const QList<std::pair<const char*, QVariant>> written{
      {"codute", 1}, {"bannoc", 2012}, {"bnumer", 4}, {"Articoli", "CAM1           "}, {"Descrizione", "CAMICIA OXFORD"},
      {"eanrig", "2000000000015"}, {"dsccolore", "BIANCO"}, {"Taglia", "M"}, {"Quantita", 1.0}, {"colli", 1.0},
      {"unitam", "PZ"}, {"Prezzo", 12.5}, {"totrig", 12.5}, {"przpro", 35.0}, {"przsal", 29.9}, {"iva", "22"},
      {"costof", 12.5}, {"cosmp", 11.0}, {"codafo", "OX-1"}, {"desfor", kSupplier}, {"desgru", "ABBIGLIAMENTO"},
      {"bflag1", "V"}};
  for (const auto& [name, expected] : written) EXPECT_EQ(lineField(5, name).toString(), expected.toString()) << name;
  for (const char* empty : {"Sconto", "scopro", "tipmov", "commesso", "numbo", "annobo"})
    EXPECT_TRUE(lineField(5, empty).isNull()) << empty;

  // The piece leaves the list row's stock and the code's; the item is not
  // touched, nor the other list's row.
  EXPECT_EQ(listField("01", "CAM1", "qres").toDouble(), 3);
  EXPECT_EQ(listField("01", "CAM1", "qgia").toDouble(), 9);
  EXPECT_EQ(listField("01", "CAM1", "valgia").toDouble(), 99);
  EXPECT_EQ(codeField("2000000000015", "eres").toDouble(), 2);
  EXPECT_EQ(codeField("2000000000015", "egia").toDouble(), 7);
  EXPECT_EQ(test::itemField(*data, "CAM1", "qres").toDouble(), 1);
  EXPECT_EQ(test::itemField(*data, "CAM1", "qgia").toDouble(), 20);
  EXPECT_EQ(listField("02", "CAM1", "qres").toDouble(), 0);
}

TEST_F(ReturnPickTest, WithoutACostTheLineCarriesNoTotal) {
  exec("UPDATE listi01 SET cofart = 0 WHERE codlis = '01'");
  ASSERT_EQ(pick("2000000000015").outcome, ReturnPickOutcome::Written);
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), QList<int>{1});
  EXPECT_EQ(lineField(1, "Prezzo").toDouble(), 0);
  EXPECT_TRUE(lineField(1, "totrig").isNull());
}

TEST_F(ReturnPickTest, MissingCodesRowsAndFailuresWriteNothing) {
  const QStringList tables{"resmo", "listi01", "codean", "articoli"};
  auto before = snapshots(tables);
  EXPECT_EQ(pick("2999999999999", 2).outcome, ReturnPickOutcome::CodeMissing);
  EXPECT_EQ(pick("2000000000015", 2, "03").outcome, ReturnPickOutcome::NotInList);
  EXPECT_EQ(snapshots(tables), before);

  failOnUpdate("codean");
  ReturnPickRun run = pick("2000000000015", 2);
  EXPECT_EQ(run.outcome, ReturnPickOutcome::Failed);
  EXPECT_EQ(run.lastLine, 2);
  EXPECT_EQ(snapshots(tables), before);
  exec("DROP TRIGGER forced_update_failure");

  line("resmo", "codute", 1, 2012, 4, 32767);
  before = snapshots(tables);
  EXPECT_EQ(pick("2000000000015").outcome, ReturnPickOutcome::LineLimit);
  EXPECT_EQ(snapshots(tables), before);
}

// The piece passes the check of a typed return line: a list row whose VAT
// code the table lacks (or has none), an eighth VAT code of the return and
// an item no longer on file are refused, and nothing is stored.
TEST_F(ReturnPickTest, ThePieceIsRefusedAsATypedReturnLineWouldBe) {
  using documents::LineFault;
  const auto listVat = [this](const char* code) {
    return [this, code] { exec("UPDATE listi01 SET ivart = ? WHERE codlis = '01'", {QString::fromLatin1(code)}); };
  };
  struct Case {
    const char* name;
    std::function<void()> arrange, restore;
    LineFault fault;
    QString vatCode;
  };
  // Each case puts back what it changed; the item's removal comes last.
  const Case cases[] = {
      {"a VAT code the table lacks", listVat("99"), listVat("22"), LineFault::UnknownVat, "99"},
      {"no VAT code", listVat(""), listVat("22"), LineFault::UnknownVat, ""},
      {"an eighth VAT code",
       [this] {
         int bns = 0;
         for (const char* code : {"04", "05", "10", "ES", "NI", "FC", "EC"}) {
           exec("INSERT INTO aliquote (codali, dscaliquo, perce) VALUES (?, ?, 0)", {code, code});
           test::addRow(*data, "resmo", {{"codute", 1}, {"bannoc", 2012}, {"bnumer", 4}, {"bns", ++bns},
                                         {"iva", code}, {"bflag1", "V"}, {"Quantita", 1}, {"totrig", 1.0}});
         }
       },
       [this] {
         exec("DELETE FROM resmo");
         exec("DELETE FROM aliquote WHERE codali <> '22'");
       },
       LineFault::TooManyVatCodes, "22"},
      {"an item no longer on file", [this] { exec("DELETE FROM articoli WHERE codart = 'CAM1'"); }, [] {},
       LineFault::UnknownBarcode, "22"},
  };
  const QStringList tables{"resmo", "reste", "listi01", "codean", "articoli"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    const auto before = snapshots(tables);
    const ReturnPickRun run = pick("2000000000015", 7);
    EXPECT_EQ(run.outcome, ReturnPickOutcome::Refused);
    ASSERT_TRUE(run.refusal.has_value());
    EXPECT_EQ(run.refusal->fault, c.fault);
    EXPECT_EQ(run.vatCode, c.vatCode);
    EXPECT_EQ(run.lastLine, 7);
    EXPECT_TRUE(snapshots(tables) == before) << "nothing is stored";
    c.restore();
    // Put back, the same piece passes the check: the case's fault alone refused it.
    if (std::string_view(c.name) != "an item no longer on file") {
      EXPECT_EQ(pick("2000000000015").outcome, ReturnPickOutcome::Written);
      exec("DELETE FROM resmo");
    }
  }
}

// --- the form -------------------------------------------------------------

class Art11Test : public ReturnPickTest {
 protected:
  // Opened on return 4 by the return entry; what other forms left in the
  // working state is not what it works on.
  void SetUp() override {
    ReturnPickTest::SetUp();
    ws().lisatt = "02";
    ws().nrdoc = 9;
    ws().dforsel = "ALTRO FORNITORE";
  }
  art11* form() {
    return openReturnPick(fx.ctx().forms(), {{1, 2012, 4}, "01", kSupplier, "", "fat07"});
  }
  static QStringList eans(art11* f) { return gridColumn(*f->codes(), "eanare"); }
};

TEST_F(Art11Test, ListsTheCodesOfTheListAndTheReturnsSupplier) {
  line("resmo", "codute", 1, 2012, 4, 2);
  art11* f = form();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->deslisw->text(), "LISTINO 01");
  EXPECT_EQ(f->lastLine(), 2);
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
  f->Cmdesc->click();
  EXPECT_FALSE(isOpen("art11"));
  EXPECT_EQ(loads["fat07"], 1);
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), QList<int>{1});
}

// The piece is numbered after the return's own last line: the sale grid
// open beside it on an order of nine lines changes nothing, and a line
// another form adds to the return while the grid is open is not numbered
// twice.
TEST_F(Art11Test, ThePieceIsNumberedAfterTheReturnsOwnLastLine) {
  for (int bns = 1; bns <= 9; ++bns) line("movimenti", "codute", 1, 2012, 5, bns);
  for (int bns : {1, 2}) line("resmo", "codute", 1, 2012, 4, bns);
  auto* sale = fx.ctx().forms().show<art08>(QStringLiteral("art08"), PickGridOpening{{1, 2012, 5}, "01", QString()});
  ASSERT_NE(sale, nullptr);
  EXPECT_EQ(sale->lastLine(), 9);
  art11* f = form();
  EXPECT_EQ(f->lastLine(), 2);
  f->choose(int(eans(f).indexOf("2000000000015")));
  EXPECT_TRUE(msgs().shown().isEmpty()) << msgs().lastText().toStdString();
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), (QList<int>{1, 2, 3}));

  f = form();
  line("resmo", "codute", 1, 2012, 4, 4);
  f->choose(int(eans(f).indexOf("2000000000015")));
  EXPECT_EQ(lineNumbers("resmo", "codute", 1, 2012, 4), (QList<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(lineNumbers("movimenti", "codute", 1, 2012, 5).size(), 9);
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
