#include <gtest/gtest.h>

#include "card_fixture.h"
#include "items/card/ItemRecord.h"
#include "items/card/ItemSave.h"

namespace orva::test {
namespace {

using items::ItemEntry;
using items::ItemSaveRequest;
using items::ItemSaveStatus;
using items::saveItem;

ItemEntry entry(const QString& code) {
  ItemEntry e;
  e.codart = code;
  e.desart = QStringLiteral("BISCOTTI FROLLINI AL BURRO CON GOCCE DI CIOCCOLATO FONDENTE 500 G");
  e.umart = "CF";
  e.umvrt = "PZ";
  e.imbart = 12;
  e.ivart = "10";
  e.cobart = Currency::fromDouble(2.5);
  e.sc1art = Currency::fromInt(10);
  e.cofart = Currency::fromDouble(2.25);
  e.tipart = "1";
  e.desfor = QString(45, u'F');
  e.desgru = "DOLCIUMI";
  e.codafo = "BF-500";
  e.tipges = "M";
  e.codfor = 7;
  e.codgru = 3;
  e.tv = true;
  e.barcodeSupplier = QString(50, u'B');
  return e;
}

// The rates hold the items' code "10".
class ItemSaveTest : public ItemFormsTest {
 protected:
  void SetUp() override {
    ItemFormsTest::SetUp();
    addVat(*data, "10", "IVA 10%");
  }
};

TEST_F(ItemSaveTest, ANewItemWithoutBarcodeIsWrittenAloneAndLeavesTheCounter) {
  openItemCounter(*data, 41);
  addPriceRow(*data, "01", "00042", 1.0);
  ItemSaveRequest request{entry("00042"), {}, documents::CounterKey{1, "AR", 2012}};
  const auto saved = saveItem(*data, request);
  EXPECT_EQ(saved.status, ItemSaveStatus::NoBarcode);
  EXPECT_TRUE(saved.added);
  for (const char* counter : {"qinv", "qven", "qacq", "qgia", "qres", "valgia"}) {
    EXPECT_EQ(itemField(*data, "00042", counter).toDouble(), 0.0) << counter;
  }
  // An average cost of 0 takes the finished cost.
  EXPECT_EQ(itemField(*data, "00042", "cosmp").toDouble(), 2.25);
  EXPECT_EQ(itemField(*data, "00042", "desfor").toString(), QString(35, u'F'));
  EXPECT_EQ(itemField(*data, "00042", "fl3art").toString(), "S");
  EXPECT_EQ(itemField(*data, "00042", "dep").toString(), "N");
  EXPECT_EQ(itemField(*data, "00042", "tv").toString(), "S");
  EXPECT_TRUE(itemField(*data, "00042", "datreg").isNull());
  // The price-list rows and the counter wait for the barcodes.
  EXPECT_EQ(value(*data, "SELECT desart FROM listi01").toString(), "VECCHIA DESCRIZIONE");
  EXPECT_EQ(itemCounter(*data).toInt(), 41);
}

TEST_F(ItemSaveTest, ACompleteSaveCopiesTheItemIntoItsBarcodesAndPriceListRows) {
  openItemCounter(*data, 41);
  addBarcode(*data, "9000000000428", "00042");
  addBarcode(*data, "8001234000011", "00042");
  addBarcode(*data, "9000000000435", "00043");
  addSaleList(*data, "01", "S");
  addSaleList(*data, "02", "N");
  addPriceRow(*data, "01", "00042", 1.0);
  addPriceRow(*data, "02", "00042", 1.0);
  addPriceRow(*data, "03", "00042", 1.0);  // a list without its header
  addPriceRow(*data, "01", "00043", 1.0);

  ItemSaveRequest request{entry("00042"), {}, documents::CounterKey{1, "AR", 2012}};
  const auto saved = saveItem(*data, request);
  ASSERT_EQ(saved.status, ItemSaveStatus::Saved) << saved.error.toStdString();
  EXPECT_EQ(saved.counter, documents::CounterChange::Raised);
  EXPECT_EQ(itemCounter(*data).toInt(), 42);
  EXPECT_EQ(saved.lastPriceList, "03");

  // Barcodes: the description cut to their 35, the supplier as the list
  // box showed it, cut to 45.
  auto codes = db::Recordset::query(*data, "SELECT * FROM codean WHERE codare = '00042'");
  for (; !codes.eof(); codes.moveNext()) {
    EXPECT_EQ(codes.text("desart"), entry("").desart.left(35));
    EXPECT_EQ(codes.text("desfor"), QString(45, u'B'));
    EXPECT_EQ(codes.text("codafo"), "BF-500");
  }
  EXPECT_TRUE(value(*data, "SELECT desart FROM codean WHERE codare = '00043'").isNull());

  // Price-list rows: the whole description and supplier name, the sale
  // unit, the cost only where the header asks for it.
  const auto row = [this](const char* list, const char* field) {
    return value(*data, QStringLiteral("SELECT %1 FROM listi01 WHERE codart = '00042' AND codlis = ?").arg(QString::fromLatin1(field)),
                 {list});
  };
  EXPECT_EQ(row("01", "cofart").toDouble(), 2.25);
  EXPECT_EQ(row("02", "cofart").toDouble(), 1.0);
  EXPECT_EQ(row("03", "cofart").toDouble(), 1.0);
  for (const char* list : {"01", "02", "03"}) {
    EXPECT_EQ(row(list, "desart").toString(), entry("").desart) << list;
    EXPECT_EQ(row(list, "desfor").toString(), QString(45, u'F')) << list;
    EXPECT_EQ(row(list, "umart").toString(), "PZ") << list;
    EXPECT_EQ(row(list, "desgru").toString(), "DOLCIUMI") << list;
    EXPECT_EQ(row(list, "imbart").toInt(), 12) << list;
    EXPECT_EQ(row(list, "ivart").toString(), "10") << list;
    EXPECT_EQ(row(list, "tipges").toString(), "M") << list;
    EXPECT_EQ(row(list, "tv").toString(), "S") << list;
  }
  EXPECT_EQ(value(*data, "SELECT desart FROM listi01 WHERE codart = '00043'").toString(), "VECCHIA DESCRIZIONE");
}

// Cuts to a field's width keep a character of two code units whole or
// leave it out: half of one would be stored as "?".
TEST_F(ItemSaveTest, ACutNeverSplitsACharacterOfTwoUnits) {
  addBarcode(*data, "9000000000428", "00042");
  const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
  ASSERT_EQ(face.size(), 2);
  ItemEntry e = entry("00042");
  e.desart = QString(34, u'A') + face + QStringLiteral("BISCOTTI");  // the face at units 35 and 36
  e.desfor = QString(34, u'F') + face;
  e.barcodeSupplier = QString(44, u'B') + face;
  ASSERT_EQ(saveItem(*data, {e, {}, std::nullopt}).status, ItemSaveStatus::Saved);
  EXPECT_EQ(value(*data, "SELECT desart FROM codean WHERE codare = '00042'").toString(), QString(34, u'A'));
  EXPECT_EQ(value(*data, "SELECT desfor FROM codean WHERE codare = '00042'").toString(), QString(44, u'B'));
  EXPECT_EQ(itemField(*data, "00042", "desfor").toString(), QString(34, u'F'));
  // Where it fits it is kept whole.
  EXPECT_EQ(itemField(*data, "00042", "desart").toString(), e.desart);
}

TEST_F(ItemSaveTest, TheCounterOnlyRisesAndOnlyForCodesOfDigits) {
  openItemCounter(*data, 41);
  struct Case {
    const char* code;
    int after;
  };
  const Case cases[] = {{"00125", 125}, {"12AB", 125}, {"ABC", 125}, {"00100", 125}, {"126", 126}};
  for (const Case& c : cases) {
    addBarcode(*data, QStringLiteral("200000%1").arg(count(*data, "codean"), 7, 10, QChar(u'0')), c.code);
    const auto saved = saveItem(*data, {entry(c.code), {}, documents::CounterKey{1, "AR", 2012}});
    ASSERT_EQ(saved.status, ItemSaveStatus::Saved) << c.code;
    EXPECT_EQ(itemCounter(*data).toInt(), c.after) << c.code;
  }
  // Without the year's counter row nothing is written or created.
  addBarcode(*data, "2999999999999", "500");
  const auto saved = saveItem(*data, {entry("500"), {}, documents::CounterKey{1, "AR", 2013}});
  EXPECT_EQ(saved.counter, documents::CounterChange::NoCounter);
  EXPECT_EQ(count(*data, "numeri"), value(*data, "SELECT COUNT(*) FROM numeri WHERE anno = 2012").toInt());
}

TEST_F(ItemSaveTest, ACodeOfAnotherItemIsRefusedAndTheOwnItemIsRewritten) {
  addItem(*data, "A1", {{"desart", "PRIMO"}, {"qgia", 5.0}, {"valgia", 12.5}});
  addItem(*data, "A2", {{"desart", "SECONDO"}});

  // A new item under a code in use: nothing written.
  auto saved = saveItem(*data, {entry("a2 "), {}, {}});
  EXPECT_EQ(saved.status, ItemSaveStatus::CodeTaken);
  EXPECT_EQ(itemField(*data, "A2", "desart").toString(), "SECONDO");
  // The card of A1 whose code was changed to A2: refused too.
  saved = saveItem(*data, {entry("A2"), "A1", {}});
  EXPECT_EQ(saved.status, ItemSaveStatus::CodeTaken);
  // Its own code rewrites it, whatever the case and trailing blanks; the
  // stock value stays while there is stock on hand.
  saved = saveItem(*data, {entry("a1"), "A1   ", {}});
  EXPECT_EQ(saved.status, ItemSaveStatus::NoBarcode);
  EXPECT_FALSE(saved.added);
  EXPECT_EQ(itemField(*data, "A1", "desart").toString(), entry("").desart);
  EXPECT_EQ(itemField(*data, "A1", "valgia").toDouble(), 12.5);
  EXPECT_EQ(itemField(*data, "A1", "qgia").toDouble(), 5.0);
  // A code no item has adds a new item and leaves the old one.
  saved = saveItem(*data, {entry("A3"), "A1", {}});
  EXPECT_TRUE(saved.added);
  EXPECT_EQ(count(*data, "articoli"), 3);
}

// A code the rates lack would leave the item's lines without a rate:
// neither a new item nor a rewritten one is written with it.
TEST_F(ItemSaveTest, AVatCodeTheRatesLackIsRefusedAndNothingIsWritten) {
  openItemCounter(*data, 41);
  addBarcode(*data, "9000000000428", "00042");
  addPriceRow(*data, "01", "00042", 1.0);
  addItem(*data, "A1", {{"desart", "PRIMO"}, {"ivart", "10"}});
  for (const char* code : {"20", "", "1"}) {
    ItemEntry e = entry("00042");
    e.ivart = QString::fromLatin1(code);
    const auto saved = saveItem(*data, {e, {}, documents::CounterKey{1, "AR", 2012}});
    EXPECT_EQ(saved.status, ItemSaveStatus::UnknownVat) << code;
    EXPECT_EQ(itemField(*data, "00042", "desart").toString(), "<no row>") << code;
    EXPECT_EQ(value(*data, "SELECT desart FROM listi01").toString(), "VECCHIA DESCRIZIONE") << code;
    EXPECT_EQ(itemCounter(*data).toInt(), 41) << code;

    e.codart = "A1";
    EXPECT_EQ(saveItem(*data, {e, "A1", {}}).status, ItemSaveStatus::UnknownVat) << code;
    EXPECT_EQ(itemField(*data, "A1", "ivart").toString(), "10") << code;
  }
  // The code as the rates hold it, whatever its letter case or blanks, or
  // a code of digits by its number; stored as the table writes it.
  addVat(*data, "ES", "ESENTE");
  addVat(*data, "04", "IVA 4%");
  for (const auto& [typed, stored] : {std::pair{"es", "ES"}, std::pair{"4", "04"}}) {
    ItemEntry e = entry("00042");
    e.ivart = QString::fromLatin1(typed);
    EXPECT_EQ(saveItem(*data, {e, {}, std::nullopt}).status, ItemSaveStatus::Saved) << typed;
    EXPECT_EQ(itemField(*data, "00042", "ivart").toString(), QString::fromLatin1(stored)) << typed;
    ASSERT_TRUE(data->exec("DELETE FROM articoli WHERE codart = '00042'"));
  }
}

TEST_F(ItemSaveTest, StockValueIsZeroedWhenThereIsNoStockOnHand) {
  addItem(*data, "A1", {{"qgia", -2.0}, {"valgia", 30.0}, {"cosmp", 4.0}});
  ItemEntry e = entry("A1");
  e.cosmp = Currency::fromDouble(3.5);
  ASSERT_NE(saveItem(*data, {e, "A1", {}}).status, ItemSaveStatus::Failed);
  EXPECT_EQ(itemField(*data, "A1", "valgia").toDouble(), 0.0);
  EXPECT_EQ(itemField(*data, "A1", "cosmp").toDouble(), 3.5);
}

TEST_F(ItemSaveTest, ARefusalAfterTheItemRowTakesTheWholeSaveBack) {
  openItemCounter(*data, 41);
  addBarcode(*data, "9000000000428", "00042");
  addPriceRow(*data, "01", "00042", 1.0);
  ASSERT_TRUE(data->exec("CREATE TRIGGER refuse_rows BEFORE UPDATE ON listi01 BEGIN SELECT RAISE(ABORT, 'no'); END"));
  const auto saved = saveItem(*data, {entry("00042"), {}, documents::CounterKey{1, "AR", 2012}});
  EXPECT_EQ(saved.status, ItemSaveStatus::Failed);
  EXPECT_EQ(count(*data, "articoli"), 0);
  EXPECT_TRUE(value(*data, "SELECT desart FROM codean").isNull());
  EXPECT_EQ(itemCounter(*data).toInt(), 41);
}

TEST_F(ItemSaveTest, DeletingAnItemTakesItsBarcodesAndPriceListRowsWithIt) {
  addItem(*data, "A1", {{"qinv", 3.0}, {"qres", 1.0}});
  addItem(*data, "A2");
  for (const char* ean : {"9000000000011", "9000000000028", "9000000000035"}) addBarcode(*data, ean, "A1");
  addBarcode(*data, "9000000000042", "A2");
  addPriceRow(*data, "01", "A1", 1.0);
  addPriceRow(*data, "01", "A2", 1.0);

  EXPECT_EQ(items::deleteItem(*data, "a1"), items::ItemDeleteStatus::Deleted);
  EXPECT_EQ(count(*data, "articoli"), 1);
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM codean WHERE codare = 'A1'").toInt(), 0);
  EXPECT_EQ(value(*data, "SELECT COUNT(*) FROM listi01 WHERE codart = 'A1'").toInt(), 0);
  EXPECT_EQ(count(*data, "codean"), 1);
  EXPECT_EQ(count(*data, "listi01"), 1);
  EXPECT_EQ(items::deleteItem(*data, "A1"), items::ItemDeleteStatus::NotFound);
}

TEST_F(ItemSaveTest, AMovedItemIsNotDeleted) {
  for (const char* counter : {"qgia", "qven", "qacq"}) {
    const QString code = QStringLiteral("M-") + counter;
    addItem(*data, code, {{counter, -1.0}});
    addBarcode(*data, QStringLiteral("9%1").arg(count(*data, "codean") + 1, 12, 10, QChar(u'0')), code);
    EXPECT_EQ(items::deleteItem(*data, code), items::ItemDeleteStatus::Moved) << counter;
  }
  EXPECT_EQ(count(*data, "articoli"), 3);
  EXPECT_EQ(count(*data, "codean"), 3);
}

TEST_F(ItemSaveTest, QuantityOnOrderCountsTheLinesNothingWasReceivedOf) {
  addOrderLine(*data, "A1", 10.0, 0.0);
  addOrderLine(*data, "A1", 5.0, 0.0, 2, 2011);  // another company and year count too
  addOrderLine(*data, "A1", 20.0, 20.0);
  addOrderLine(*data, "A1", 8.0, 3.0);           // received in part: nothing
  addOrderLine(*data, "A1", 4.0, QVariant());    // received Null: nothing
  addOrderLine(*data, "A2", 100.0, 0.0);
  EXPECT_EQ(items::quantityOnOrder(*data, "A1"), Currency::fromInt(15));
  EXPECT_EQ(items::quantityOnOrder(*data, "A3"), Currency());
}

TEST(ItemOrders, NoSupplierOrderLinesMeansNothingOnOrder) {
  AppFixture fx;
  EXPECT_EQ(items::quantityOnOrder(fx.withDataDb(), "A1"), Currency());
}

}  // namespace
}  // namespace orva::test
