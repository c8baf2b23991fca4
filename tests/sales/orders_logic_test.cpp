/*
 * Runs the sales order functions against a test database and checks both what they return and the
 * rows they leave behind. The cases follow an order through its life: header numbering, the
 * reading of an item with its price proposal, line writing, totals, the perishable split, deletion
 * and the list. Rows are put in place through the fixture's helpers or by direct SQL, so a case
 * can set up states that the functions under test would not produce themselves. Refusals are
 * checked twice, by their outcome and by the tables staying as they were. The order counter is
 * read again after several operations, because orders are numbered from the existing headers and
 * must leave it alone.
 */
#include "documents/DocumentStore.h"
#include "sales/orders/OrderDeletion.h"
#include "sales/orders/OrderHeader.h"
#include "sales/orders/OrderItem.h"
#include "sales/orders/OrderList.h"
#include "sales/orders/OrderPicks.h"
#include "sales/orders/OrderSplit.h"
#include "sales/orders/OrderTotals.h"
#include "sales/orders_fixture.h"
#include "support/TableRows.h"

namespace orva::sales {
namespace {

using test::money;

// Wraps the calls the cases repeat, with customer 5 fixed in each helper, so that a case spells
// out only the values it is about.
class OrdersLogicTest : public test::OrdersFixture {
 protected:
  // A typed number of 0 asks for the next free one. The held number is that of the header being
  // rewritten, 0 for a new one. The state field is set only when one is given, so the other calls
  // show which state the save chooses or keeps by itself.
  OrderHeaderResult saveHeader(int32_t typed, int32_t held = 0, const QString& state = {}) {
    OrderHeaderRequest r{order(typed), held, {}};
    r.fields.set(QStringLiteral("cliente"), 5).set(QStringLiteral("dataor"), QDate(2012, 4, 15));
    if (!state.isEmpty()) r.fields.set(QStringLiteral("flagfa"), state);
    return saveOrderHeader(data, r);
  }
  // Starts from reading fields that hold only a price and a discount, so whatever else comes back
  // was filled in by readOrderItem. With proposePrice set, a typed price gives way to the proposed
  // one.
  OrderItemReading read(const QString& item, const QString& ean, const QString& price, const QString& discount,
                        bool proposePrice = false, int customerDiscount = 0) {
    OrderItemFields f;
    f.price = price;
    f.discount = discount;
    return readOrderItem(data, {kCompany, 5, QStringLiteral("01"), customerDiscount}, item, ean, f, proposePrice);
  }
  // The item code is padded to 15 characters, the width in which order lines hold it too; a text
  // line's blank item is 15 spaces.
  void addLastPrice(const QString& item, double price, double discount) {
    addRow("ultprezzo", {{"codute", kCompany}, {"codcli", 5}, {"articoli", item.leftJustified(15)},
                         {"prezzo", price}, {"sconto", discount}});
  }
};

// Numbering.

TEST_F(OrdersLogicTest, ANewOrderIsNumberedAfterTheHighestOrderOfItsCompanyAndYear) {
  // The first order of a year is 1, whatever the counters say.
  ASSERT_EQ(saveHeader(0).number, 1);
  // Removes the order just made, so that the rows added next are the ones that decide the number.
  ASSERT_TRUE(deleteOrder(data, order(1)).written);
  addOrder(3, 1);
  addOrder(9, 1);  // out of sequence: the highest counts, not the last added
  addOrder(5, 1);
  addRow("testa", {{"codutente", 2}, {"anno", kYear}, {"numero", 40}, {"flagfa", "L"}});  // another company's
  addRow("testa", {{"codutente", kCompany}, {"anno", kYear + 1}, {"numero", 50}, {"flagfa", "L"}});  // another year's
  // The highest order of this company and year is 9, so the new one is 10; counting the other rows
  // would have given 41 or 51.
  const OrderHeaderResult r = saveHeader(0);
  ASSERT_TRUE(r.saved());
  EXPECT_EQ(r.number, 10);
  EXPECT_EQ(orderField(10, "flagfa").toString(), "L");
  EXPECT_EQ(orderField(10, "regis").toString(), "");
  EXPECT_EQ(saveHeader(0).number, 11);
  EXPECT_EQ(orderCounter(), 7);  // orders take no counter
}

TEST_F(OrdersLogicTest, ATypedNumberIsTakenWhenFreeAndRefusedWhenUsed) {
  addOrder(5, 1);
  EXPECT_EQ(saveHeader(5).outcome, OrderHeaderOutcome::NumberUsed);
  // Leaves a gap after 5, which is allowed: a typed number only has to be free.
  const OrderHeaderResult r = saveHeader(12);
  ASSERT_TRUE(r.saved());
  EXPECT_EQ(r.number, 12);
  // A free number below the highest is taken as well, and it does not pull the numbering back: the
  // next order is 12 + 1 = 13.
  ASSERT_TRUE(saveHeader(4).saved());
  EXPECT_EQ(saveHeader(0).number, 13);
  EXPECT_EQ(orderCounter(), 7);
}

TEST_F(OrdersLogicTest, RewritingAHeaderKeepsItsNumberAndAHandedOnState) {
  addOrder(7, 1);
  ASSERT_EQ(saveHeader(0).number, 8);
  // Sets the state behind the save's back, as if the order had been invoiced since it was written.
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'F' WHERE numero = 8"));
  // Number 8 is in use, but by the very header being held, so it is not refused as a used number.
  // The request carries no state, and the stored "F" must survive instead of falling back to the
  // "L" of a new order.
  const OrderHeaderResult again = saveHeader(8, 8);
  ASSERT_TRUE(again.saved());
  EXPECT_EQ(again.number, 8);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
  EXPECT_EQ(orderField(8, "flagfa").toString(), "F");
}

TEST_F(OrdersLogicTest, AYearWithoutCountersNumbersItsOrdersAndAZeroYearNothing) {
  // The fields are left empty on purpose: a header that names no customer at all is still saved,
  // unlike one naming a customer who is not on file.
  OrderHeaderRequest r{{kCompany, 2013, 0, kOrderSeries}, 0, {}};
  const OrderHeaderResult first = saveOrderHeader(data, r);
  ASSERT_TRUE(first.saved());
  EXPECT_EQ(first.number, 1);
  // Only the year changes from the request that has just been saved, so the refusal can come from
  // nothing else.
  r.key.year = 0;
  EXPECT_EQ(saveOrderHeader(data, r).outcome, OrderHeaderOutcome::ZeroYear);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 1);
}

// A header naming a customer, site or carrier that is not on file is not
// written, new or rewritten: asked by the save itself, whoever calls it.
TEST_F(OrdersLogicTest, AHeaderNamingNothingOnFileIsNotWritten) {
  // Two sites of different customers: site 3 exists, but under customer 6, so customer 5 may not
  // name it.
  addRow("sedi", {{"codcliente", 5}, {"codsed", 2}, {"desede", "MAGAZZINO NORD"}});
  addRow("sedi", {{"codcliente", 6}, {"codsed", 3}, {"desede", "DEPOSITO VERDI"}});
  addRow("agenti", {{"codage", 4}, {"dscagente", "BIANCHI MARIO"}});
  addOrder(8, 1);
  // A site or carrier of 0 means none is named and passes; any other value has to be found, and
  // for a site found under the same customer.
  const struct {
    int32_t customer;
    int site;
    int32_t carrier;
    OrderHeaderOutcome outcome;
  } cases[] = {
      {5, 2, 1, OrderHeaderOutcome::Saved},           {5, 0, 0, OrderHeaderOutcome::Saved},
      {99, 0, 0, OrderHeaderOutcome::CustomerMissing}, {5, 7, 0, OrderHeaderOutcome::SiteMissing},
      {5, 3, 0, OrderHeaderOutcome::SiteMissing},      // another customer's site
      {5, 0, 4, OrderHeaderOutcome::CarrierMissing},   // an agent, no carrier
      {5, 0, 9, OrderHeaderOutcome::CarrierMissing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("%1/%2/%3").arg(c.customer).arg(c.site).arg(c.carrier).toStdString());
    // Each case runs as a new header, where 0 stands for both the typed and the held number, and
    // as a rewrite of order 8.
    for (const int32_t held : {0, 8}) {
      // Taken afresh in each round, because the rounds that save change the table for those that
      // follow.
      const QStringList before = test::tableRows(data, {"testa"});
      OrderHeaderRequest r{order(held), held, {}};
      r.fields.set(QStringLiteral("cliente"), c.customer)
          .set(QStringLiteral("codsede"), c.site)
          .set(QStringLiteral("codtra"), c.carrier)
          .set(QStringLiteral("dataor"), QDate(2012, 4, 15));
      const OrderHeaderResult result = saveOrderHeader(data, r);
      EXPECT_EQ(result.outcome, c.outcome);
      if (c.outcome != OrderHeaderOutcome::Saved) EXPECT_EQ(test::tableRows(data, {"testa"}), before);
      else EXPECT_EQ(orderField(result.number, "codtra").toInt(), c.carrier);
    }
  }
}

// The arguments are the company, the customer's first payment code and the second one. A second
// code of 0 counts as none, so company 2 then falls back to the first.
TEST_F(OrdersLogicTest, CompanyTwoTakesTheSecondPaymentCodeWhenTheCustomerHasOne) {
  EXPECT_EQ(orderPaymentCode(2, 3, 5), 5);
  EXPECT_EQ(orderPaymentCode(1, 3, 5), 3);
  EXPECT_EQ(orderPaymentCode(2, 3, 0), 3);
}

// The price proposal.

TEST_F(OrdersLogicTest, ThePriceIsTheLastPriceElseTheListPrice) {
  // No last price is on file yet, so the list price of 10 is proposed. Once a row with 9.5 exists
  // it wins, and it comes back as text with a decimal comma.
  EXPECT_EQ(read("C", {}, {}, {}).fields.price, "10");
  addLastPrice("C", 9.5, 0);
  const OrderItemReading r = read("C", {}, {}, {});
  EXPECT_EQ(r.fields.price, "9,5");
  EXPECT_EQ(r.fields.description, "DETERSIVO LIQUIDO");
  EXPECT_EQ(r.fields.vat, "22");
  EXPECT_EQ(r.fields.unit, "LT");
  EXPECT_EQ(r.fields.stock, "100");
  // A typed price stays, unless the item of a line taken back was changed.
  EXPECT_EQ(read("C", {}, "12", {}).fields.price, "12");
  // The same typed 12 as before, now with proposePrice set: the last price replaces it.
  EXPECT_EQ(read("C", {}, "12", {}, true).fields.price, "9,5");
}

// The order of choice is the typed discount, then that of the last sale, then the customer's, then
// the promotion's. Each case leaves the sources above the expected one empty.
TEST_F(OrdersLogicTest, TheDiscountIsTheLastOneElseTheCustomersElseThePromotion) {
  struct Case {
    const char* name;
    double lastDiscount;
    int customerDiscount;
    QString typed;
    QString expected;
  } cases[] = {
      {"customer's", 0, 5, {}, "5"},
      {"promotion", 0, 0, {}, "10"},
      {"typed stays", 0, 5, "3", "3"},
      {"last sale's", 7, 5, {}, "7"},
  };
  for (const Case& c : cases) {
    // Without this, the last price of one case would still be on file for the next and hide the
    // source it tests.
    ASSERT_TRUE(data.exec("DELETE FROM ultprezzo"));
    // A last discount of 0 adds no row at all, so these cases cover an item without a last sale.
    if (c.lastDiscount != 0) addLastPrice("C", 9.0, c.lastDiscount);
    EXPECT_EQ(read("C", {}, {}, c.typed, false, c.customerDiscount).fields.discount, c.expected) << c.name;
  }
}

TEST_F(OrdersLogicTest, AnItemOutsideTheListOrAnUnknownBarcodeIsRefused) {
  EXPECT_EQ(read("Z", {}, {}, {}).refusal, OrderItemRefusal::NotInList);
  EXPECT_EQ(read({}, "8000000000099", {}, {}).refusal, OrderItemRefusal::UnknownBarcode);
}

TEST_F(OrdersLogicTest, ABarcodeKeepsItsVariantAndAnEmptyBoxTakesTheItemsFirst) {
  // The item box is empty and the barcode alone finds item A. The scanned code is kept, although
  // the item's first barcode is 8000000000017, as the next reading shows.
  const OrderItemReading scanned = read({}, "8000000000024", {}, {});
  EXPECT_EQ(scanned.item, "A");
  EXPECT_EQ(scanned.fields.ean, "8000000000024");
  OrderItemFields f;
  EXPECT_EQ(readOrderItem(data, {kCompany, 5, "01", 0}, "A", {}, f, false).fields.ean, "8000000000017");
  // The barcode of the line taken back, when its item is changed.
  f.ean = QStringLiteral("8000000000048");
  // The barcode box is empty here too; the code left in the fields belongs to the earlier item and
  // must not stay on a line that now names A.
  EXPECT_EQ(readOrderItem(data, {kCompany, 5, "01", 0}, "A", {}, f, false).fields.ean, "8000000000017");
}

// Line writing.

TEST_F(OrdersLogicTest, LinesAreNumberedOnAndTotalledByTheOrdersRule) {
  // The gross is rounded to two decimals, halves to the even digit, before the discounts; the
  // result keeps four. With the second discount of 5% used throughout, 3 x 0.125 = 0.375 becomes
  // 0.38 and then 0.3610, while 1 x 0.125 becomes 0.12 and then 0.1140. Later steps are not cut to
  // two decimals: 29.97 less 10% stays 26.973, and 5% off that gives 25.6244.
  struct Case {
    const char* quantity;
    const char* price;
    const char* discount;
    const char* total;
  } cases[] = {{"2", "10", "10", "17.1000"}, {"3", "0,125", "", "0.3610"}, {"1", "0,125", "", "0.1140"},
               {"3", "9,99", "10", "25.6244"}};
  addOrder(7, 1);  // the last order of the company and year
  // With 0 the first line creates its order, which becomes 8, after order 7. The number returned
  // is passed back in, so the other lines join that same order.
  int32_t number = 0;
  int expectedLine = 1;
  for (const Case& c : cases) {
    OrderLineEntry e = itemLine("C", {}, c.quantity, c.price, c.discount, "V", "22");
    e.discount2 = QStringLiteral("5");
    const OrderLineResult r = typeLine(number, e);
    ASSERT_TRUE(r.written()) << orderLineRefusal(r).message.toStdString();
    number = r.number;
    EXPECT_EQ(r.lineNo, expectedLine++);
    EXPECT_EQ(money(Currency::fromVariant(orderLineField(number, r.lineNo, "totrig"))), c.total) << c.price;
    EXPECT_EQ(money(Currency::fromVariant(orderLineField(number, r.lineNo, "sconto2"))), "5.0000");
  }
  EXPECT_EQ(number, 8);
  ASSERT_TRUE(data.exec("DELETE FROM movimenti WHERE bns = 3"));
  EXPECT_EQ(typeLine(number, itemLine("C", {}, "1", "1", {}, "V", "22")).lineNo, 5);
}

TEST_F(OrdersLogicTest, ALineStoresTheVariantOfItsOwnBarcode) {
  addOrder(7, 1);
  const OrderLineResult first = typeLine(0, itemLine("A", "8000000000017", "1", "1"));
  ASSERT_TRUE(first.written());
  EXPECT_EQ(orderLineField(8, 1, "dsccolore").toString().trimmed(), "ROSSO");
  EXPECT_EQ(orderLineField(8, 1, "taglia").toString().trimmed(), "M");
  // Follows a line with a variant in the same order, to show that colour, size and barcode do not
  // carry over from one line to the next.
  ASSERT_TRUE(typeLine(8, itemLine("C", {}, "1", "1", {}, "V", "22")).written());
  EXPECT_EQ(orderLineField(8, 2, "dsccolore").toString().trimmed(), "");
  EXPECT_EQ(orderLineField(8, 2, "taglia").toString().trimmed(), "");
  EXPECT_EQ(orderLineField(8, 2, "eanrig").toString().trimmed(), "");
  // A barcode alone names its item and its variant.
  ASSERT_TRUE(typeLine(8, itemLine({}, "8000000000024", "1", "1")).written());
  EXPECT_EQ(orderLineField(8, 3, "articoli").toString().trimmed(), "A");
  EXPECT_EQ(orderLineField(8, 3, "dsccolore").toString().trimmed(), "BLU");
}

TEST_F(OrdersLogicTest, ATextLineCarriesNoItemQuantityOrPrice) {
  addOrder(7, 1);
  // The entry carries the figures 4 and 3, so the zeros expected below come from writing it as a
  // text line, not from an empty entry.
  OrderLineEntry e{{}, {}, QStringLiteral("CONSEGNA AL MATTINO"), QStringLiteral("KGM"), {}, {}, "4", "3", {}, {},
                   {}, QStringLiteral("V")};
  const OrderLineResult r = typeLine(0, e, true);
  ASSERT_TRUE(r.written()) << orderLineRefusal(r).message.toStdString();
  EXPECT_EQ(orderLineField(8, 1, "tipmov").toString(), "NO");
  // The item is stored as blanks of the full column width, not as an empty string.
  EXPECT_EQ(orderLineField(8, 1, "articoli").toString(), QString(15, u' '));
  EXPECT_EQ(orderLineField(8, 1, "unitam").toString(), "KGM");
  EXPECT_EQ(orderLineField(8, 1, "quantita").toDouble(), 0.0);
  EXPECT_EQ(orderLineField(8, 1, "totrig").toDouble(), 0.0);
  EXPECT_TRUE(orderLineField(8, 1, "bdator").isNull());
}

TEST_F(OrdersLogicTest, ARefusedLineWritesNothingNotEvenTheHeader) {
  // Each entry is valid but for the one thing its name tells. The total out of range is
  // 100,000,000 x 10,000,000, or 10 to the 15th. The "22x" case has a price of 0, which lets an
  // unknown code such as "99" through, yet not one with characters too many. In the last barcode
  // case the code belongs to item A while the line names C.
  struct Case {
    const char* name;
    OrderLineEntry entry;
    OrderLineOutcome outcome;
  } cases[] = {
      {"lower-case state", itemLine("C", {}, "1", "1", {}, "v", "22"), OrderLineOutcome::BadState},
      {"packages 2a", [] { auto e = itemLine("C", {}, "1", "1", {}, "V", "22"); e.parcels = "2a"; return e; }(),
       OrderLineOutcome::BadParcels},
      {"zero quantity", itemLine("C", {}, "", "1", {}, "V", "22"), OrderLineOutcome::ZeroQuantity},
      {"unknown VAT", itemLine("C", {}, "1", "1", {}, "V", "99"), OrderLineOutcome::UnknownVat},
      {"VAT code with extra characters, even unpriced", itemLine("C", {}, "1", "0", {}, "V", "22x"),
       OrderLineOutcome::UnknownVat},
      {"a total out of range", itemLine("C", {}, "100000000", "10000000", {}, "V", "22"), OrderLineOutcome::BadAmount},
      {"a second discount above 100%", [] { auto e = itemLine("C", {}, "1", "1", {}, "V", "22"); e.discount2 = "101"; return e; }(),
       OrderLineOutcome::BadAmount},
      {"no description", [] { auto e = itemLine("C", {}, "1", "1", {}, "V", "22"); e.description = "     X"; return e; }(),
       OrderLineOutcome::NoDescription},
      {"barcode of another item", itemLine("C", "8000000000017", "1", "1", {}, "V", "22"),
       OrderLineOutcome::BarcodeOfOtherItem},
      {"unknown item", itemLine("ZZ", {}, "1", "1", {}, "V", "22"), OrderLineOutcome::UnknownItem},
  };
  for (const Case& c : cases) {
    // Order number 0 means that an accepted line would also create a header, so the counts after
    // the loop would show a header written before its line was refused.
    EXPECT_EQ(typeLine(0, c.entry).outcome, c.outcome) << c.name;
  }
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 0);
  EXPECT_EQ(orderCounter(), 7);
  // A price of 0 takes any VAT code.
  EXPECT_TRUE(typeLine(0, itemLine("C", {}, "1", "0", {}, "V", "99")).written());
}

// Totals and the VAT breakdown.

TEST_F(OrdersLogicTest, TotalsFollowThePromotionPriceDiscountsAndLineStates) {
  addOrder(3, 1);
  addOrderLine(3, 1, "A", QVariant(), 2);  // 2 x 2 = 4, VAT 04
  // The promotion price of 8 takes the place of the price of 10 in the gross: 2 x 8 = 16, equal to
  // the stored line total.
  ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 10, przpro = 8, totrig = 16, colli = 1.6 WHERE bns = 1"));
  addOrderLine(3, 2, "C", QVariant(), 2);
  ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 10, sconto = 10, totrig = 18, iva = '22', colli = 2 "
                        "WHERE bns = 2"));
  addOrderLine(3, 3, "A", QVariant(), 1);
  // State "O" marks free goods. The stored total of 5 differs from quantity times price, 1 x 2, on
  // purpose, so the test can tell which of the two each sum uses.
  ASSERT_TRUE(data.exec("UPDATE movimenti SET bflag1 = 'O', totrig = 5 WHERE bns = 3"));
  const OrderTotals t = orderTotals(data, order(3));
  EXPECT_EQ(t.parcels, 4);                   // 1.6 rounds to 2, then + 2
  EXPECT_EQ(money(t.quantity), "5.0000");
  EXPECT_EQ(money(t.gross), "38.0000");      // 16 + 20 + 2 (the free line at its price)
  EXPECT_EQ(money(t.net), "39.0000");        // 16 + 18 + 5
  // The discount is gross less net, 38 - 39, and not a sum of the lines' own discounts. It can
  // therefore go below zero, as the free line does here by adding 2 to the gross and 5 to the net.
  EXPECT_EQ(money(t.discount), "-1.0000");
  // Worked out, 16 x 4% is 0.64 and 18 x 22% is 3.96. The total then adds this to the whole net,
  // free goods included: 39 + 4.60 = 43.60.
  EXPECT_EQ(money(t.vat), "4.6000");         // 16 x 4% + 18 x 22%; the free goods add none
  EXPECT_EQ(money(t.total), "43.6000");
  // Two sale slots, in the order the codes first appear.
  EXPECT_EQ(t.summary.table.sale[0].code, "04");
  EXPECT_EQ(money(t.summary.table.sale[0].taxable), "16.0000");
  EXPECT_EQ(t.summary.table.sale[1].code, "22");
  // The free line has its own set of slots, so its 5 does not raise the 16 taxable under code 04,
  // although it is the same item.
  EXPECT_EQ(money(t.summary.table.freeGoods[0].taxable), "5.0000");
  // The header stays in place: an order without lines gives zeros, not an error.
  ASSERT_TRUE(data.exec("DELETE FROM movimenti"));
  const OrderTotals none = orderTotals(data, order(3));
  EXPECT_TRUE(none.total.isZero());
  EXPECT_EQ(none.parcels, 0);
}

TEST_F(OrdersLogicTest, TheWholeOrderDiscountReachesEveryLine) {
  addOrder(3, 1);
  for (int bns = 1; bns <= 20; ++bns) addOrderLine(3, bns, "C", QVariant(), 3);
  ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 9.99, sconto2 = 5"));
  addOrderLine(3, 21, "", QVariant(), 0, "NO");
  ASSERT_TRUE(data.exec("UPDATE movimenti SET prezzo = 0, totrig = 0 WHERE bns = 21"));
  ASSERT_TRUE(applyOrderDiscount(data, order(3), Currency::fromInt(10)).written);
  // The text line takes the discount as well, which makes 21, but its total stays at 0.
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE sconto = 10"), 21);
  // 29,97 less 10% is 26,973, less the lines' own 5% 25,62435, kept as 25,6244.
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE ABS(totrig - 25.6244) < 0.00001"), 20);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE sconto2 = 5"), 20);
  EXPECT_EQ(orderLineField(3, 21, "totrig").toDouble(), 0.0);
}

// An order handed on to a note ("B") or invoiced ("F") was billed with the
// lines it had then: no write of its lines takes, whatever window makes
// it, and the archive stays as it was; an order in progress (or of a state
// no run writes) takes each.
TEST_F(OrdersLogicTest, AnOrderHandedOnTakesNoChangeOfItsLines) {
  // One value for each way of changing an order's lines; each goes through a different call or
  // argument in the switch below.
  enum class Change { NewLine, LineRewritten, LineDeleted, WholeDiscount, Picked };
  struct Case {
    const char* name;
    Change change;
  } changes[] = {{"a new line", Change::NewLine},
                 {"a line taken back and rewritten", Change::LineRewritten},
                 {"a line deleted", Change::LineDeleted},
                 {"the whole-order discount", Change::WholeDiscount},
                 {"a line picked in a grid", Change::Picked}};
  // The expected message also decides the expected result: an empty one means the change is made
  // and the rows differ, any other means it is refused and the rows stay the same.
  struct State {
    const char* state;
    QString refusal;  // empty: the change is made
  } states[] = {{"L", {}},
                {"N", {}},
                {"B", kMsgOrderNoteMadeUnchanged},
                {"F", kMsgOrderInvoicedUnchanged}};
  // Each pairing of state and change gets an order of its own, 11 to 30 for the 4 x 5 pairings, so
  // that a change made in one round cannot affect another.
  int32_t number = 10;
  for (const State& st : states) {
    for (const Case& c : changes) {
      SCOPED_TRACE(std::string(st.state) + ": " + c.name);
      ++number;
      addOrder(number, 1);
      addOrderLine(number, 1, "C", QVariant(), 2);
      ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = ? WHERE numero = ?", {QString::fromLatin1(st.state), number}));
      // Taken after the state is set, so that any difference found later comes from the change
      // under test.
      const QStringList before = test::tableRows(data, {"testa", "movimenti"});
      QString said;
      bool made = false;
      switch (c.change) {
        case Change::NewLine:
        case Change::LineRewritten: {
          // The last argument is the line taken back: 1 rewrites the existing line, 0 adds a new
          // one.
          const OrderLineResult r = typeLine(number, itemLine("C", "", "3", "10"), false,
                                             c.change == Change::LineRewritten ? 1 : 0);
          made = r.written();
          // Read only on a refusal, so that the text stays empty for a line that was written, as
          // the comparison at the end expects.
          if (!made) said = orderLineRefusal(r).message;
          break;
        }
        case Change::LineDeleted: {
          const OrderLinesChange r = deleteOrderLine(data, order(number), 1);
          made = r.written;
          // Asked after a successful deletion too: for an order that was not handed on the message
          // has to be empty.
          said = handedOnOrderMessage(r.handedOn);
          break;
        }
        case Change::WholeDiscount: {
          const OrderLinesChange r = applyOrderDiscount(data, order(number), Currency::fromInt(10));
          made = r.written;
          said = handedOnOrderMessage(r.handedOn);
          break;
        }
        case Change::Picked: {
          OrderLineRequest line;
          line.header.key = order(number);
          // Both the key and the held number name the order, so the picks go to the existing order
          // and its header is not taken for a new one with a used number.
          line.header.heldNumber = number;
          line.customer = 5;
          line.dateText = QStringLiteral("15/04/2012");
          const items::PicksRun r = writeOrderPicks(data, line, {kCompany, 5, QStringLiteral("01"), 0},
                                                    {{QStringLiteral("C"), QString(), Currency::fromInt(2)}});
          made = r.outcome == items::PickOutcome::Written;
          said = r.refusal;
          break;
        }
      }
      EXPECT_EQ(made, st.refusal.isEmpty());
      EXPECT_EQ(said, st.refusal);
      if (!st.refusal.isEmpty()) EXPECT_EQ(test::tableRows(data, {"testa", "movimenti"}), before);
      else EXPECT_NE(test::tableRows(data, {"testa", "movimenti"}), before);
    }
  }
}

// The perishable split.

TEST_F(OrdersLogicTest, TheSplitRuleFollowsTermsStateAndGoods) {
  // A split needs an open order, perishable goods (item B, not A) and terms running past 30 days.
  // One instalment at 30 does not pass that limit, but two starting at 30 do, since the second
  // falls later. A term that is not on file asks for no split. When the split is due but the
  // payment kind has no 30-day term to move the goods to, that is reported as an outcome of its
  // own.
  struct Case {
    const char* name;
    QVariant terms;
    const char* state;
    bool perishable;
    OrderSplitCheck expected;
  } cases[] = {
      {"one instalment at 60", 1, "L", true, OrderSplitCheck::Needed},
      {"two instalments from 30", 3, "L", true, OrderSplitCheck::Needed},
      {"one instalment at 30", 2, "L", true, OrderSplitCheck::NotNeeded},
      {"one instalment at 0", 5, "L", true, OrderSplitCheck::NotNeeded},
      {"unknown term", 99, "L", true, OrderSplitCheck::NotNeeded},
      {"nothing perishable", 1, "L", false, OrderSplitCheck::NotNeeded},
      {"already a note", 1, "B", true, OrderSplitCheck::NotOpen},
      {"invoiced", 1, "F", true, OrderSplitCheck::NotOpen},
      {"kind without a 30-day term", 4, "L", true, OrderSplitCheck::NoThirtyDayTerm},
  };
  int32_t number = 20;
  for (const Case& c : cases) {
    ++number;
    addOrder(number, c.terms);
    ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = ? WHERE numero = ?", {QString::fromLatin1(c.state), number}));
    addOrderLine(number, 1, c.perishable ? "B" : "A", QVariant(), 1);
    EXPECT_EQ(checkOrderSplit(data, order(number)), c.expected) << c.name;
  }
  // A term with no instalment count counts as longer than 30 days.
  addRow("tabsca", {{"tcod", 6}, {"tdsc", "RB ?"}, {"tprima", 30}, {"tiporata", "RB"}});
  // The first instalment is at 30 days, which as a single instalment would need no split; it is
  // the missing count that turns the answer to Needed.
  ASSERT_TRUE(data.exec("UPDATE tabsca SET tnrate = NULL WHERE tcod = 6"));
  addOrder(40, 6);
  addOrderLine(40, 1, "B", QVariant(), 1);
  EXPECT_EQ(checkOrderSplit(data, order(40)), OrderSplitCheck::Needed);
}

TEST_F(OrdersLogicTest, TheSplitMovesThePerishableLinesToANewNumberedOrder) {
  // Term 1 is one instalment at 60 days. The split leaves it on this order and gives the new one
  // term 2, a single instalment at 30.
  addOrder(3, 1);
  ASSERT_TRUE(data.exec("UPDATE testa SET dataor = '2012-04-02', dscsede = 'MAGAZZINO' WHERE numero = 3"));
  addOrderLine(3, 1, "A", "8000000000017", 3);
  addOrderLine(3, 2, "B", "8000000000031", 4);
  addOrderLine(3, 4, "B", QVariant(), 1);
  const std::optional<int32_t> made = splitPerishableGoods(data, order(3), QDate(2012, 4, 20));
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, 4);  // after the highest order of the company and year
  EXPECT_EQ(orderCounter(), 7);  // orders take no counter
  EXPECT_EQ(orderField(4, "codpagamento").toInt(), 2);
  // The header and the moved lines take the date passed to the split, not the 2 April of the
  // original order, while the site description is copied from it.
  EXPECT_EQ(orderField(4, "dataor").toString(), "2012-04-20");
  EXPECT_EQ(orderField(4, "flagfa").toString(), "L");
  EXPECT_EQ(orderField(4, "dscsede").toString(), "MAGAZZINO");
  EXPECT_EQ(orderField(3, "codpagamento").toInt(), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 3"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE bnumer = 4 AND bns IN (2, 4)"), 2);
  EXPECT_EQ(orderLineField(4, 2, "unitam").toString(), "PZ");  // the item's unit, not the line's "CF"
  EXPECT_EQ(orderLineField(4, 2, "bdator").toString(), "2012-04-20");
  EXPECT_EQ(orderLineField(4, 2, "eanrig").toString().trimmed(), "8000000000031");
  // A split that does not apply changes nothing.
  EXPECT_FALSE(splitPerishableGoods(data, order(3), QDate(2012, 4, 20)));
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
}

// Deletion.

TEST_F(OrdersLogicTest, DeletingAnOrderTakesLinesAndHeaderAndNoOtherCompanysOrder) {
  // Puts the counter on the very number about to be deleted, so that a deletion giving its number
  // back would show.
  setOrderCounter(3);
  addOrder(3, 1);
  addOrderLine(3, 1, "A", QVariant(), 1);
  addOrderLine(3, 2, "B", QVariant(), 1);
  // The same year and number under company 2, with a line of its own: only the company tells the
  // two orders apart, and both deletes must respect it.
  addRow("testa", {{"codutente", 2}, {"anno", kYear}, {"numero", 3}, {"cliente", 5}, {"flagfa", "F"}});
  addRow("movimenti", {{"codute", 2}, {"bannoc", kYear}, {"bnumer", 3}, {"bns", 1}, {"articoli", "A"}});
  ASSERT_TRUE(deleteOrder(data, order(3)).written);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa WHERE codutente = 1"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE codute = 1"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa WHERE codutente = 2"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti WHERE codute = 2"), 1);
  EXPECT_EQ(orderCounter(), 3);  // orders take no counter
  EXPECT_EQ(stockOf("A"), "100.0000");  // orders move no stock
}

TEST_F(OrdersLogicTest, ARangeDeletionSaysWhatItDeleted) {
  for (int32_t n : {5, 6, 7}) {
    addOrder(n, 1);
    addOrderLine(n, 1, "A", QVariant(), 1);
  }
  addOrderLine(9, 1, "A", QVariant(), 1);  // lines whose header is gone
  addOrder(12, 1);
  // The range covers orders 6 and 7, with a line each, and the line of order 9, which has no
  // header: two orders but three lines. The headers of 5 and 12 and the line of 5 remain.
  OrderRangeDeletion done = deleteOrderRange(data, kCompany, kYear, 6, 10);
  ASSERT_TRUE(done.ok);
  EXPECT_EQ(done.orders, 2);
  EXPECT_EQ(done.lines, 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM movimenti"), 1);
  EXPECT_EQ(orderCounter(), 7);  // orders take no counter
  // A range that holds nothing still succeeds, with both counts at 0.
  done = deleteOrderRange(data, kCompany, kYear, 20, 30);
  EXPECT_TRUE(done.ok);
  EXPECT_EQ(done.orders, 0);
  EXPECT_EQ(done.lines, 0);
  done = deleteOrderRange(data, kCompany, 2011, 1, 100);
  EXPECT_EQ(done.orders, 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM testa"), 2);
}

// The list.

TEST_F(OrdersLogicTest, TheListSelectsByStateDatesNumbersAndCustomerAndSumsThePackages) {
  for (int32_t n : {1, 2, 3, 4}) addOrder(n, 1);
  // Dates the orders 1 to 4 March by joining the number to the text, which gives a valid date only
  // for numbers of one digit.
  ASSERT_TRUE(data.exec("UPDATE testa SET dataor = '2012-03-0' || numero"));
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'B' WHERE numero = 2"));
  ASSERT_TRUE(data.exec("UPDATE testa SET cliente = 6, dsccliente = 'VERDI SPA' WHERE numero = 4"));
  addOrderLine(1, 1, "A", QVariant(), 1);
  addOrderLine(1, 2, "A", QVariant(), 1);
  addOrderLine(3, 1, "A", QVariant(), 1);
  // Gives each line a different figure: 2 and 3 on order 1, and 4 on order 3.
  ASSERT_TRUE(data.exec("UPDATE movimenti SET colli = bns + bnumer"));
  // Keeps the numbers in the order the query returns them, so the list comparisons below check the
  // sorting as well as the selection.
  const auto numbers = [this](const OrderListFilter& f) {
    const OrderListQuery q = orderListQuery(f);
    QList<int> out;
    for (auto rs = db::Recordset::query(data, q.sql, q.params); !rs.eof(); rs.moveNext())
      out << int(rs.number("Numero"));
    return out;
  };
  OrderListFilter f{kCompany, kYear};
  EXPECT_EQ(numbers(f), (QList<int>{1, 2, 3, 4}));
  // The conditions pile up on the same filter: the state drops order 2, the end date drops order 4
  // but keeps order 3 of that very day, and the lowest number drops order 1.
  f.state = "L";
  EXPECT_EQ(numbers(f), (QList<int>{1, 3, 4}));
  f.to = QDate(2012, 3, 3);
  EXPECT_EQ(numbers(f), (QList<int>{1, 3}));
  f.numberFrom = 2;
  EXPECT_EQ(numbers(f), (QList<int>{3}));
  // The empty dates and zeros restrict nothing; only the customer's name selects, and order 4
  // alone was given it above.
  const OrderListFilter byName{kCompany, kYear, {}, {}, {}, 0, 0, 0, QStringLiteral("VERDI SPA")};
  EXPECT_EQ(numbers(byName), (QList<int>{4}));
  // Order 4 has no lines and still counts as an order, so summing the packages must not drop it or
  // count order 1 once for each of its lines.
  const OrderListTotals t = orderListTotals(data, OrderListFilter{kCompany, kYear, "L"});
  EXPECT_EQ(t.orders, 3);
  EXPECT_EQ(money(t.parcels), "9.0000");  // 2 + 3 on order 1, 4 on order 3
}

}  // namespace
}  // namespace orva::sales
