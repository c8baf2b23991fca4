/*
 * Checks saveInvoiceHeader on its own, without lines: which outcome a request gets, what is then
 * stored in fatte and whether the counter in numeri moves. A request is built for a number, a
 * customer and the number the entry already holds, then saved, and the fixture's readers compare
 * the stored row and counter. Refusals are checked twice over, by their outcome and by the absence
 * of any change.
 */
#include "sales/invoices/InvoiceHeaderSave.h"
#include "sales/invoices/InvoiceMessages.h"

#include "sales/invoices_fixture.h"

namespace orva::sales {
namespace {

class InvoiceHeaderTest : public test::InvoicesFixture {
 protected:
  // A held number of 0 means a new invoice, the same number a rewrite, and another number a held
  // invoice retyped onto this one. Fields a test needs otherwise are changed on the returned
  // request.
  InvoiceHeaderRequest request(int32_t number, int32_t customer = 5, int32_t held = 0) {
    InvoiceHeaderRequest r;
    r.key = invoice(number);
    r.heldNumber = held;
    r.customer = customer;
    r.date = QDate(2012, 3, 10);
    r.fields.set(QStringLiteral("dsccliente"), QStringLiteral("ROSSI SNC"))
        .set(QStringLiteral("bolli"), Currency());
    return r;
  }
  InvoiceHeaderOutcome save(const InvoiceHeaderRequest& r) { return saveInvoiceHeader(data, r); }
};

TEST_F(InvoiceHeaderTest, ANewInvoiceIsCreatedOnlyOnceACustomerIsChosen) {
  EXPECT_EQ(save(request(42, 0)), InvoiceHeaderOutcome::NoCustomer);
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  EXPECT_EQ(save(request(42)), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(headers(42), 1);
  EXPECT_EQ(counter(kInvoiceSeries), 42);
  // F marks the new invoice as unlocked; a T here makes later saves answer Locked.
  EXPECT_EQ(header(42, "fl1ts").toString(), "F");
  EXPECT_EQ(header(42, "causa").toString(), "Vendita");
  EXPECT_EQ(header(42, "dataor").toString(), "2012-03-10");
}

// Saving 40 under a counter of 41 leaves it at 41, while saving 45 takes it straight to 45
// although 42 to 44 were never used.
TEST_F(InvoiceHeaderTest, TheCounterOnlyMovesUp) {
  EXPECT_EQ(save(request(40)), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  EXPECT_EQ(save(request(45)), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(counter(kInvoiceSeries), 45);
}

TEST_F(InvoiceHeaderTest, ANumberOfAnotherInvoiceIsRefusedAndAddsNothing) {
  // Stored for customer 6, so the cliente check below shows that the refused save for customer 5
  // did not overwrite the row.
  ASSERT_EQ(save(request(40, 6)), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(save(request(40)), InvoiceHeaderOutcome::NumberUsed);
  EXPECT_EQ(headers(40), 1);
  EXPECT_EQ(header(40, "cliente").toInt(), 6);
  // Held under another number and retyped onto a used one: refused too.
  ASSERT_EQ(save(request(39)), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(save(request(40, 5, 39)), InvoiceHeaderOutcome::NumberUsed);
  // The same number in another series is another document.
  InvoiceHeaderRequest other = request(40);
  other.key.series = kCreditSeries;
  EXPECT_EQ(save(other), InvoiceHeaderOutcome::Created);
}

TEST_F(InvoiceHeaderTest, ZeroNumberOrYearWritesNothing) {
  EXPECT_EQ(save(request(0)), InvoiceHeaderOutcome::ZeroNumber);
  InvoiceHeaderRequest r = request(42);
  r.key.year = 0;
  EXPECT_EQ(save(r), InvoiceHeaderOutcome::ZeroYear);
  // Counts the whole table, since a row stored by mistake could sit under number 0 or year 0.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  EXPECT_EQ(invoiceHeaderMessage(InvoiceHeaderOutcome::ZeroNumber), kMsgInvoiceZeroNumber);
}

TEST_F(InvoiceHeaderTest, ADateBeforeTheLastInvoiceAsksFirst) {
  InvoiceHeaderRequest r = request(42);
  // The caller supplies the last date; the save compares it with the request's 10 March and stops
  // one day short.
  r.lastInvoiceDate = QDate(2012, 3, 11);
  EXPECT_EQ(save(r), InvoiceHeaderOutcome::EarlierDate);
  EXPECT_EQ(headers(42), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  r.earlierDateConfirmed = true;
  EXPECT_EQ(save(r), InvoiceHeaderOutcome::Created);
  // The same date as the last invoice's passes without the question.
  InvoiceHeaderRequest same = request(43);
  same.lastInvoiceDate = QDate(2012, 3, 10);
  EXPECT_EQ(save(same), InvoiceHeaderOutcome::Created);
}

TEST_F(InvoiceHeaderTest, RewritingTheHeldInvoiceNeitherAsksNorMovesTheCounter) {
  ASSERT_EQ(save(request(42)), InvoiceHeaderOutcome::Created);
  // Values the rewrite must replace: causa goes back to Vendita and regis is emptied.
  ASSERT_TRUE(data.exec("UPDATE fatte SET causa = 'Reso', regis = 'R'"));
  setCounter(kInvoiceSeries, 50);
  InvoiceHeaderRequest r = request(42, 6, 42);
  // Far later than the invoice's 10 March, which would bring EarlierDate for a new invoice. Held
  // number 42 equals the key's number, so no question comes.
  r.lastInvoiceDate = QDate(2012, 12, 31);
  EXPECT_EQ(save(r), InvoiceHeaderOutcome::Rewritten);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
  EXPECT_EQ(header(42, "causa").toString(), "Vendita");
  EXPECT_EQ(header(42, "regis").toString(), "");
  EXPECT_EQ(counter(kInvoiceSeries), 50);
}

TEST_F(InvoiceHeaderTest, ALockedOrAnnulledInvoiceIsNotRewritten) {
  ASSERT_EQ(save(request(42)), InvoiceHeaderOutcome::Created);
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'T'"));
  EXPECT_EQ(save(request(42, 6, 42)), InvoiceHeaderOutcome::Locked);
  // fl1ts goes back to F first, so that the second refusal can only come from trxbloc.
  ASSERT_TRUE(data.exec("UPDATE fatte SET fl1ts = 'F', trxbloc = 'A'"));
  EXPECT_EQ(save(request(42, 6, 42)), InvoiceHeaderOutcome::Annulled);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
}

// The missing counter row neither stops the save nor gets created by it.
TEST_F(InvoiceHeaderTest, AYearWithoutCountersStillTakesTheInvoice) {
  InvoiceHeaderRequest r = request(1);
  r.key.year = 2030;
  EXPECT_EQ(save(r), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(count("SELECT COUNT(*) FROM numeri WHERE anno = 2030"), 0);
}

TEST_F(InvoiceHeaderTest, TheLastInvoiceDateIsTheLatestOfTheSeriesAndYear) {
  EXPECT_FALSE(lastInvoiceDate(data, invoice(1)).has_value());
  InvoiceHeaderRequest a = request(40);
  a.date = QDate(2012, 5, 2);
  ASSERT_EQ(save(a), InvoiceHeaderOutcome::Created);
  // The earlier date is stored second, under the higher number: 2 May must win over 1 February, so
  // neither the last row nor the highest number decides.
  InvoiceHeaderRequest b = request(41);
  b.date = QDate(2012, 2, 1);
  b.earlierDateConfirmed = true;
  ASSERT_EQ(save(b), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(lastInvoiceDate(data, invoice(1)), QDate(2012, 5, 2));
  InvoiceHeaderRequest other = request(40);
  other.key.series = kCreditSeries;
  // Later than both invoices but in the other series, so the answer stays at 2 May.
  other.date = QDate(2012, 9, 9);
  ASSERT_EQ(save(other), InvoiceHeaderOutcome::Created);
  EXPECT_EQ(lastInvoiceDate(data, invoice(1)), QDate(2012, 5, 2));
}

}  // namespace
}  // namespace orva::sales
