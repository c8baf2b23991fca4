/*
 * Follows a line's two discounts from a typed order into the delivery note, the deferred invoice
 * and the direct invoice, expecting the same amounts at each stage. SetUp types the rows of
 * kTypedDiscounts as the lines of one order, and the same table supplies the expected values, so
 * its order is also the line order. The later tests change the discounts afterwards, on the whole
 * order or on one note line, and check that the second discount survives.
 */
#include <QLineEdit>
#include <QTableView>

#include "app/company/DocumentTypes.h"
#include "documents/LineWriter.h"
#include "platform/forms/QueryGrid.h"
#include "sales/deferred/DeferredRun.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/deliverynotes/NotesFromOrder.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/orders/OrderTotals.h"
#include "sales/orders/ven02.h"
#include "sales/orders_fixture.h"

namespace orva::sales {
namespace {

using test::money;

// One order line as the clerk types it, and what every document made from
// it stores: the amount both discounts make, the second off what the first
// left, kept to four decimals.
struct TypedDiscounts {
  const char* name;
  const char* quantity;
  const char* price;
  const char* discount;
  const char* discount2;
  // As stored: "`sconto`|`sconto2`|`totrig`".
  const char* stored;
  const char* shown;  // the order grid's "Totale"
};

// The fourth row shows where rounding happens: 3 x 0,125 is 0,375, taken to 0,38 first, then 0,342
// and 0,3249. Without that first rounding the result would be 0,3206. A new row needs no other
// change to the line checks, but it alters the totals of 20.6200 written out in the tests.
constexpr TypedDiscounts kTypedDiscounts[] = {
    {"7,40 less 10% is 6,66, less 5% of that 6,327", "10", "0,74", "10", "5", "10.0000|5.0000|6.3270", "6,33"},
    {"the first discount alone", "10", "0,74", "10", "", "10.0000|0.0000|6.6600", "6,66"},
    {"the second discount alone", "10", "0,74", "", "5", "0.0000|5.0000|7.0300", "7,03"},
    {"3 x 0,125 is 0,38 before the discounts", "3", "0,125", "10", "5", "10.0000|5.0000|0.3249", "0,32"},
    {"0,297 less 5% is 0,28215, a tie at the fourth decimal", "1", "0,33", "10", "5", "10.0000|5.0000|0.2822",
     "0,28"},
    {"a whole second discount leaves nothing", "2", "10", "10", "100", "10.0000|100.0000|0.0000", "0,00"},
};

class OrderDiscountsTest : public test::OrdersFixture {
 protected:
  static constexpr int32_t kOrder = 8;

  void SetUp() override {
    OrdersFixture::SetUp();
    // The next note is therefore 58, and the invoice counter set to 40 below makes 41 the next
    // invoice; the tests use both numbers literally.
    setLastNumber(57);
    addRow("aliquote", {{"codali", "15"}, {"perce", 0.0}, {"dscaliquo", "ESENTE ART.15"}});
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE codutente = ? AND tipo = 'FA' AND anno = ?",
                          {kCompany, kYear}));
    addOrder(7, 1);  // the last order of the company and year: the one typed is 8
    // Number 0 makes the first line open a new order. The number it returns is passed to the
    // following lines, which is what keeps them all on one order.
    int32_t number = 0;
    for (const TypedDiscounts& c : kTypedDiscounts) {
      OrderLineEntry e = itemLine("A", "8000000000017", c.quantity, c.price, c.discount);
      e.discount2 = QString::fromLatin1(c.discount2);
      const OrderLineResult r = typeLine(number, e);
      ASSERT_TRUE(r.written()) << c.name << ": " << orderLineRefusal(r).message.toStdString();
      number = r.number;
    }
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an order
    // under another number.
    ASSERT_EQ(number, kOrder);
  }

  NotesFromOrderResult makeNote() { return makeNotesFromOrder(data, notesRequest(kOrder)); }

  // Each item line of a document's lines table, in line order, as
  // "first discount|second discount|amount".
  QStringList discountedLines(const QString& table, const QString& where, const QVariantList& params) {
    QStringList out;
    // Table and condition are spliced in, while the values in params stay bound. Restricting
    // tipmov to AR leaves out lines of other kinds, which a document made from an order may also
    // hold and which would upset the comparison.
    auto rs = db::Recordset::query(
        data, QStringLiteral("SELECT sconto, sconto2, totrig FROM %1 WHERE tipmov = 'AR' AND %2 ORDER BY bns")
                  .arg(table, where),
        params);
    for (; !rs.eof(); rs.moveNext())
      out << QString::fromStdString(money(rs.money(QStringLiteral("sconto"))) + "|" +
                                    money(rs.money(QStringLiteral("sconto2"))) + "|" +
                                    money(rs.money(QStringLiteral("totrig"))));
    return out;
  }
  static QStringList expectedLines() {
    QStringList out;
    for (const TypedDiscounts& c : kTypedDiscounts) out << QString::fromLatin1(c.stored);
    return out;
  }
  std::string invoiceTaxable(int32_t number) {
    return money(Currency::fromVariant(
        value("SELECT totimp FROM fatte WHERE numero = ? AND codtipdoc = 'FA'", {number})));
  }
};

TEST_F(OrderDiscountsTest, BothDiscountsMakeTheAmountOfTheOrderAndTravelWithItIntoTheNoteAndTheInvoice) {
  // The order's lines, on file and in the order form's grid.
  EXPECT_EQ(discountedLines("movimenti", "bnumer = ?", {kOrder}), expectedLines());
  // 6,327 + 6,66 + 7,03 + 0,3249 + 0,2822 + 0 = 20,6241
  EXPECT_EQ(money(orderTotals(data, order(kOrder)).net), "20.6200");
  logIn();
  auto* form = app.ctx().forms().show<ven02>(QStringLiteral("ven02"), DocumentOpening{order(kOrder), documents::doccode::kOrdCli});
  ASSERT_NE(form, nullptr);
  auto* grid = static_cast<GridModel*>(form->flex1->model());
  const int total = grid->columnIndex(QStringLiteral("Totale"));
  const int second = grid->columnIndex(QStringLiteral("Sco2"));
  ASSERT_GE(total, 0);
  ASSERT_GE(second, 0);
  for (int row = 0; row < int(std::size(kTypedDiscounts)); ++row)
    EXPECT_EQ(grid->index(row, total).data().toString(), kTypedDiscounts[row].shown) << kTypedDiscounts[row].name;
  EXPECT_EQ(grid->index(0, second).data().toString(), "5");
  EXPECT_EQ(form->impnew->text(), "20,62");
  app.ctx().forms().closeAll();

  // The note made from the order carries each line's discounts and amount.
  ASSERT_EQ(makeNote().outcome, NotesFromOrderOutcome::Made);
  EXPECT_EQ(discountedLines("bolmo", "bnumer = ? AND codtipdoc = ?", {58, kSeries}), expectedLines());

  // The deferred invoice made from the note, detailed and summed alike.
  for (const DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    // Both kinds invoice the same note as number 41. Removing the previous pass's invoice and
    // setting flagfa to B puts the second pass on the same footing as the first.
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
    DeferredRunRequest r;
    r.selection.company = kCompany;
    r.selection.from = QDate(2012, 1, 1);
    r.selection.to = QDate(2012, 12, 31);
    r.kind = kind;
    r.invoiceDate = QDate(2012, 4, 30);
    r.year = kYear;
    r.firstNumber = 41;
    r.series = QStringLiteral("FA");
    r.documentType = app::doccode::kFattDiff;
    r.stampDutyCode = QStringLiteral("15");
    const DeferredRunResult run = runDeferredInvoicing(data, r, {});
    ASSERT_EQ(run.outcome, DeferredRunResult::Outcome::Written) << run.error.toStdString();
    // Line by line comparison is made for the detailed kind; for the synthetic one the taxable
    // total is what has to agree.
    if (kind == DeferredKind::Detailed) EXPECT_EQ(discountedLines("fatmo", "bnumer = 41", {}), expectedLines());
    EXPECT_EQ(invoiceTaxable(41), "20.6200");
  }

  // The order invoiced directly instead.
  ASSERT_TRUE(data.exec("UPDATE testa SET flagfa = 'L' WHERE numero = ?", {kOrder}));
  // Invoice 41 of the last pass is still on file, so this one is 42 and the checks pick their rows
  // by number.
  ASSERT_EQ(makeInvoiceFromOrder(data, invoiceRequest(42), test::OrdersFixture::order(kOrder)).outcome, InvoiceRunOutcome::Made);
  EXPECT_EQ(discountedLines("fatmo", "bnumer = 42", {}), expectedLines());
  EXPECT_EQ(invoiceTaxable(42), "20.6200");
}

TEST_F(OrderDiscountsTest, TheOrdersOwnDiscountKeepsEachLinesSecondDiscountInItsAmount) {
  // The 20% takes the place of the 10% typed on the line and is not added to it: 7,40 less both
  // would come to 5,328 before the second discount.
  ASSERT_TRUE(applyOrderDiscount(data, order(kOrder), Currency::fromInt(20)).written);
  // 7,40 less 20% is 5,92, less 5% 5,624; the line without a second
  // discount 5,92; 0,38 less 20% less 5% 0,2888.
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(kOrder, 1, "totrig"))), "5.6240");
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(kOrder, 2, "totrig"))), "5.9200");
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(kOrder, 4, "totrig"))), "0.2888");
  EXPECT_EQ(money(Currency::fromVariant(orderLineField(kOrder, 1, "sconto2"))), "5.0000");
}

TEST_F(OrderDiscountsTest, ANoteLineMadeFromTheOrderAndCorrectedInTheNoteKeepsItsSecondDiscount) {
  ASSERT_EQ(makeNote().outcome, NotesFromOrderOutcome::Made);
  NoteLineRequest r = noteLineRequest(58, QStringLiteral("A"), QStringLiteral("8000000000017"), QStringLiteral("20"),
                                      QStringLiteral("0,74"), 1);
  r.takenBackState = documents::takenBackLineState(&data, documents::kDeliveryNotes, note(58), 1);
  r.entry.discount = QStringLiteral("10");
  const NoteLineResult written = writeNoteLine(data, r);
  ASSERT_TRUE(written.written()) << noteLineRefusal(written).message.toStdString();
  // The note's own rule: 14,80 less 1,48 is 13,32, less 0,67 (5% to the
  // cent) 12,65.
  EXPECT_EQ(discountedLines("bolmo", "bnumer = 58 AND bns = 1", {}), QStringList{"10.0000|5.0000|12.6500"});
}

}  // namespace
}  // namespace orva::sales
