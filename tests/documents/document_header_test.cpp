/*
 * Checks the round trip of a DocumentHeader: headerFields turns it into column values, a
 * DocumentStore writes them, and readDocumentHeader builds a header from the stored row. The
 * fields are optional, and the tests pin the difference between one left unset, one set to zero or
 * empty, and one that clears its column. vatChargesOf is then checked on the header read back,
 * where unset amounts become zero.
 */
#include <gtest/gtest.h>

#include "documents/DocumentHeader.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

class DocumentHeaderTest : public ::testing::Test {
 protected:
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  // Both stores are built on data, so they must stay declared after it.
  DocumentStore invoices{data, kInvoices};
  DocumentStore notes{data, kDeliveryNotes};
  const DocumentKey key{1, 2026, 12, QStringLiteral("01")};

  DocumentHeader stored(DocumentStore& store) {
    const std::optional<db::Recordset> row = store.header(key);
    // EXPECT rather than ASSERT, because a gtest ASSERT can't be used in a function that returns a
    // value. A missing row fails the test and yields an empty header instead of dereferencing
    // nothing.
    EXPECT_TRUE(row);
    return row ? readDocumentHeader(*row) : DocumentHeader();
  }
};

TEST_F(DocumentHeaderTest, EveryFieldIsWrittenAndReadBackAsTyped) {
  DocumentHeader h;
  h.date = QDate(2026, 12, 17);
  h.customer = 70001;
  h.customerName = storedCustomerName(QStringLiteral("BAR CENTRALE"));
  h.site = 3;
  h.siteName = QStringLiteral("Via Roma 1");
  h.clerk = 2;
  h.priceList = QStringLiteral("02");
  h.agent = 5;
  h.carrier = 0;
  h.payment = 14;
  h.documentType = storedDocumentType(QStringLiteral("FATTURA"));
  h.registration = QString();
  h.stampDuty = Currency::fromRaw(20000);
  h.stampDutyCode = QStringLiteral("15");
  h.stampDutyVat = Currency::fromRaw(4400);
  h.expenses = Currency::fromRaw(123400);
  h.expensesCode = QStringLiteral("22");
  h.expensesVat = Currency::fromRaw(27100);
  // The amounts agree with each other: 1012.34 taxable and 222.71 tax make 1235.05. The test asks
  // for them back exactly as given.
  h.taxable = Currency::fromRaw(10123400);
  h.tax = Currency::fromRaw(2227100);
  h.total = Currency::fromRaw(12370500);
  ASSERT_TRUE(invoices.createHeader(key, headerFields(h)));

  const DocumentHeader back = stored(invoices);
  EXPECT_EQ(back.date, h.date);
  EXPECT_EQ(back.customer, h.customer);
  // The name is stored padded with blanks to 45 characters, here 12 letters and 33 blanks, and
  // reading does not trim it. Comparing with the bare name would fail.
  EXPECT_EQ(back.customerName, QStringLiteral("BAR CENTRALE").leftJustified(45));
  EXPECT_EQ(back.site, 3);
  EXPECT_EQ(back.siteName, h.siteName);
  EXPECT_EQ(back.clerk, 2);
  EXPECT_EQ(back.priceList, h.priceList);
  EXPECT_EQ(back.agent, 5);
  EXPECT_EQ(back.carrier, 0);  // a zero is a code, not an empty field
  EXPECT_EQ(back.payment, 14);
  EXPECT_EQ(back.documentType, QStringLiteral("FATTURA      "));
  // A text set to empty comes back as set and empty, not as none: an unset optional would not
  // equal QString().
  EXPECT_EQ(back.registration, QString());
  EXPECT_EQ(back.stampDuty, h.stampDuty);
  EXPECT_EQ(back.stampDutyCode, h.stampDutyCode);
  EXPECT_EQ(back.stampDutyVat, h.stampDutyVat);
  EXPECT_EQ(back.expenses, h.expenses);
  EXPECT_EQ(back.expensesCode, h.expensesCode);
  EXPECT_EQ(back.expensesVat, h.expensesVat);
  EXPECT_EQ(back.taxable, h.taxable);
  EXPECT_EQ(back.tax, h.tax);
  EXPECT_EQ(back.total, h.total);

  const VatCharges charges = vatChargesOf(back);
  EXPECT_EQ(charges.stampDuty, h.stampDuty);
  EXPECT_EQ(charges.stampDutyCode, h.stampDutyCode);
  EXPECT_EQ(charges.expenses, h.expenses);
  EXPECT_EQ(charges.expensesVat, h.expensesVat);
}

TEST_F(DocumentHeaderTest, AFieldLeftUnsetKeepsWhatTheRowHolds) {
  DocumentHeader first;
  first.customer = 5;
  first.site = 2;
  first.date = QDate(2026, 1, 2);
  ASSERT_TRUE(notes.createHeader(key, headerFields(first)));

  DocumentHeader second;
  second.site = 4;
  second.date = QDate();  // an invalid date clears the stored one
  // Only the fields set in second reach the row, so the customer stays 5 while the site goes from
  // 2 to 4.
  ASSERT_TRUE(notes.saveHeader(key, headerFields(second)));

  const DocumentHeader back = stored(notes);
  EXPECT_EQ(back.customer, 5);
  EXPECT_EQ(back.site, 4);
  EXPECT_FALSE(back.date);
  // Never written: Null reads as none, and so does a column the note's
  // table does not have.
  EXPECT_FALSE(back.agent);
  EXPECT_FALSE(back.stampDuty);
  EXPECT_FALSE(back.total);
  // Charges hold plain values, so fields that read as none must arrive as zero amounts and an
  // empty code.
  const VatCharges charges = vatChargesOf(back);
  EXPECT_TRUE(charges.stampDuty.isZero());
  EXPECT_TRUE(charges.expenses.isZero());
  EXPECT_TRUE(charges.stampDutyCode.isEmpty());
}

}  // namespace
}  // namespace orva::documents
