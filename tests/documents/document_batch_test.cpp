/*
 * Checks that rows written through a DocumentBatch, whose header and line columns are fixed when
 * it is built, read back as expected through a DocumentStore or by plain SQL counts. A test builds
 * the batch, asks valid(), then adds headers from named values and lines from values placed by
 * position. Batch and reader share the fixture's one Database, so rows can be read as soon as they
 * are added. A refused add returns false and leaves its reason in lastError().
 */
#include <gtest/gtest.h>

#include "documents/DocumentBatch.h"
#include "documents/DocumentStore.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/AppFixture.h"
#include "support/Money.h"

namespace orva::documents {
namespace {

class DocumentBatchTest : public ::testing::Test {
 protected:
  // app must stay declared before data: members are initialised in declaration order, and data is
  // a reference obtained from app.
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  const DocumentKey key{1, 2012, 41, QStringLiteral("FA")};
  const QStringList headerFields{QStringLiteral("cliente"), QStringLiteral("dataor"), QStringLiteral("totale"),
                                 QStringLiteral("tipodoc")};
  // The order matters: a line's values are matched to these names by position, so descrizione is
  // value 0 and bdator value 3.
  const QStringList lineFields{QStringLiteral("descrizione"), QStringLiteral("quantita"), QStringLiteral("totrig"),
                               QStringLiteral("bdator")};

  int count(const QString& sql) { return data.scalar(sql).toInt(); }
};

TEST_F(DocumentBatchTest, RowsReadBackAsTheRowStoreWritesThem) {
  DocumentBatch batch(data, kInvoices, headerFields, lineFields);
  ASSERT_TRUE(batch.valid()) << batch.lastError().toStdString();
  // The transaction must be committed before it goes out of scope, or the rows added under it are
  // taken back.
  db::Transaction tx(data);
  ASSERT_TRUE(batch.addHeader(key, FieldValues().set("totale", Currency::fromRaw(123456789)).set("cliente", 5)));
  // Field names are found whatever their letter case: the batch was given "descrizione" and still
  // answers position 0, the first of lineFields.
  const int description = batch.lineField(QStringLiteral("DESCRIZIONE"));
  ASSERT_EQ(description, 0);
  // Sized to the batch's line fields, since a shorter list is refused. Positions left unfilled
  // hold an invalid QVariant and are stored as Null, as totrig shows below.
  QVariantList line(batch.lineFieldCount());
  line[description] = QStringLiteral("PASTA");
  line[batch.lineField(QStringLiteral("quantita"))] = 2.123456;  // Currency column: four decimals
  line[batch.lineField(QStringLiteral("bdator"))] = QDate(2012, 3, 1);
  ASSERT_TRUE(batch.addLine(key, 1, line));
  ASSERT_TRUE(tx.commit());

  DocumentStore invoices(data, kInvoices);
  auto h = invoices.header(key);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->number("cliente"), 5);
  // Raw Currency counts ten-thousandths, so 123456789 must come back as 12345.6789 with no digit
  // lost on the way through the column.
  EXPECT_EQ(test::money(h->money("totale")), "12345.6789");
  EXPECT_TRUE(h->isNull("dataor"));  // named but not given: the column's default
  auto l = invoices.line(key, 1);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->text("descrizione"), "PASTA");
  // 2.123456 is rounded to four decimals, not cut: the digits 56 after 2.1234 carry it to 2.1235.
  EXPECT_EQ(test::money(l->money("quantita")), "2.1235");
  EXPECT_EQ(l->date("bdator"), QDate(2012, 3, 1));
  EXPECT_TRUE(l->isNull("totrig"));
  // codtipdoc is not among lineFields; the batch fills the key columns from the DocumentKey
  // itself.
  EXPECT_EQ(l->text("codtipdoc"), "FA");
}

// A batch writes the lines of a 2005 "F1" invoice where every reader of
// its lines looks for them: under "FA", its header under "F1".
TEST_F(DocumentBatchTest, TheLinesOfA2005F1InvoiceGoUnderFA) {
  const DocumentKey f1{1, 2005, 7, QStringLiteral("F1")};
  DocumentBatch batch(data, kInvoices, headerFields, lineFields);
  ASSERT_TRUE(batch.valid()) << batch.lastError().toStdString();
  ASSERT_TRUE(batch.addHeader(f1, FieldValues().set("cliente", 5)));
  QVariantList line(batch.lineFieldCount());
  line[batch.lineField(QStringLiteral("descrizione"))] = QStringLiteral("PASTA");
  ASSERT_TRUE(batch.addLine(f1, 1, line));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE anno = 2005 AND codtipdoc = 'F1'"), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2005 AND codtipdoc = 'FA'"), 1);
  // Asked with the "F1" key, the store still finds the line, so reader and writer must turn the
  // key's series to "FA" alike. Changing one side alone would hide these lines.
  EXPECT_TRUE(DocumentStore(data, kInvoices).line(f1, 1).has_value());
}

// A run gives whole numbers as int and dates as QDate: they are stored as
// the same numbers and ISO dates a recordset writes, an invalid date as Null.
TEST_F(DocumentBatchTest, WholeNumbersAndDatesAreStoredAsTheRecordsetStoresThem) {
  const QStringList fields{QStringLiteral("annobo"), QStringLiteral("numbo"), QStringLiteral("bdator"),
                           QStringLiteral("databo")};
  // With no header fields this batch writes lines alone, and addLine takes them although no header
  // row exists for the key.
  DocumentBatch batch(data, kInvoices, {}, fields);
  ASSERT_TRUE(batch.valid()) << batch.lastError().toStdString();
  db::Transaction tx(data);
  ASSERT_TRUE(batch.addLine(key, 1, QVariantList{2011, -7, QDate(2012, 12, 31), QDate()}));
  // The same four values in other types: a 64-bit integer, a number as text, an ISO date as text
  // and a plain Null. Both lines must read back alike.
  ASSERT_TRUE(batch.addLine(key, 2, QVariantList{qlonglong(2011), QStringLiteral("-7"), QStringLiteral("2012-12-31"),
                                                 QVariant()}));
  ASSERT_TRUE(tx.commit());
  DocumentStore invoices(data, kInvoices);
  for (int lineNo : {1, 2}) {
    auto l = invoices.line(key, lineNo);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->number("annobo"), 2011) << lineNo;
    EXPECT_EQ(l->number("numbo"), -7) << lineNo;
    EXPECT_EQ(l->date("bdator"), QDate(2012, 12, 31)) << lineNo;
    EXPECT_TRUE(l->isNull("databo")) << lineNo;
  }
  // Looks at the stored form, which the typed getters above could mask by converting: the date
  // must equal the ISO text and annobo must be held as an integer, in both rows.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bdator = '2012-12-31' AND typeof(annobo) = 'integer'"), 2);
}

TEST_F(DocumentBatchTest, RefusalsNameTheirReasonAndTheTransactionTakesAllBack) {
  DocumentBatch batch(data, kInvoices, headerFields, lineFields);
  {
    // The inner block ends this transaction without a commit. The batch is declared outside it, so
    // it outlives the rollback.
    db::Transaction tx(data);
    ASSERT_TRUE(batch.addHeader(key, FieldValues().set("cliente", 5)));
    // The same key again is refused by the store.
    EXPECT_FALSE(batch.addHeader(key, FieldValues().set("cliente", 6)));
    EXPECT_FALSE(batch.lastError().isEmpty());
    // A field not named for the batch.
    EXPECT_FALSE(batch.addHeader({1, 2012, 42, QStringLiteral("FA")}, FieldValues().set("spese", 1)));
    EXPECT_TRUE(batch.lastError().contains(QStringLiteral("spese")));
    // A value that does not fit its column.
    QVariantList line(batch.lineFieldCount());
    line[batch.lineField(QStringLiteral("quantita"))] = QStringLiteral("molti");
    EXPECT_FALSE(batch.addLine(key, 1, line));
    // Too few values.
    EXPECT_FALSE(batch.addLine(key, 1, QVariantList{QStringLiteral("PASTA")}));
  }
  // The first addHeader succeeded, so a count of 0 here shows the rollback removed it, not merely
  // that the later adds were refused.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
}

TEST_F(DocumentBatchTest, AFieldTheTableLacksMakesTheBatchInvalid) {
  // The columns are checked when the batch is built, so a wrong name shows in valid() before a row
  // is added.
  DocumentBatch batch(data, kInvoices, headerFields, {QStringLiteral("nonesiste")});
  EXPECT_FALSE(batch.valid());
  EXPECT_TRUE(batch.lastError().contains(QStringLiteral("nonesiste")));
}

TEST_F(DocumentBatchTest, KindsWithoutSeriesKeyTheirRowsWithoutIt) {
  DocumentBatch batch(data, kCustomerOrders, {QStringLiteral("cliente")}, {QStringLiteral("descrizione")});
  ASSERT_TRUE(batch.valid()) << batch.lastError().toStdString();
  // Customer orders are keyed without a series, so it is left empty; the header and the line must
  // both be found again under this key.
  const DocumentKey order{1, 2012, 3, QString()};
  ASSERT_TRUE(batch.addHeader(order, FieldValues().set("cliente", 9)));
  ASSERT_TRUE(batch.addLine(order, 1, {QStringLiteral("RIGA")}));
  DocumentStore orders(data, kCustomerOrders);
  ASSERT_TRUE(orders.header(order));
  EXPECT_EQ(orders.lastLineNumber(order), 1);
}

}  // namespace
}  // namespace orva::documents
