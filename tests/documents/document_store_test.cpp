#include <gtest/gtest.h>

#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/LastPrice.h"
#include "platform/db/Database.h"
#include "support/AppFixture.h"

namespace orva::documents {
namespace {

class DocumentStoreTest : public ::testing::Test {
 protected:
  test::AppFixture app;
  db::Database& data = app.withDataDb();
  DocumentStore notes{data, kDeliveryNotes};
  const DocumentKey key{1, 2012, 7, QStringLiteral("01")};

  int count(const QString& sql, const QVariantList& params = {}) { return data.scalar(sql, params).toInt(); }
};

TEST_F(DocumentStoreTest, HeaderIsAddedWithItsKeyThenEditedInPlace) {
  EXPECT_FALSE(notes.headerExists(key));
  // The edit path makes no header: a missing one (another user deleted the
  // document) is refused, the refusal noted, so the caller's action is undone.
  EXPECT_FALSE(notes.saveHeader(key, FieldValues().set("cliente", 5).set("flagfa", "B")));
  EXPECT_EQ(data.takeWriteFailure().kind, db::WriteFailure::Kind::Refused);
  EXPECT_FALSE(notes.headerExists(key));
  ASSERT_TRUE(notes.createHeader(key, FieldValues().set("cliente", 5).set("flagfa", "B")));
  ASSERT_TRUE(notes.saveHeader(key, FieldValues().set("cliente", 6)));
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 1);
  auto h = notes.header(key);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->number("cliente"), 6);
  EXPECT_EQ(h->text("flagfa"), "B");  // a field the second save did not name keeps its value
  EXPECT_EQ(h->text("codtipdoc"), "01");
  // Another series or year is another note.
  EXPECT_FALSE(notes.headerExists({1, 2012, 7, QStringLiteral("02")}));
  EXPECT_FALSE(notes.headerExists({1, 2011, 7, QStringLiteral("01")}));
  EXPECT_FALSE(notes.headerExists({2, 2012, 7, QStringLiteral("01")}));
}

// A document is never stored without its type: a blank type is refused,
// as a new header and over a stored one, and the refusal is the store's.
TEST_F(DocumentStoreTest, AHeaderWithABlankDocumentTypeIsRefused) {
  DocumentStore invoices{data, kInvoices};
  const struct {
    DocumentStore* store;
    const char* table;
  } kinds[] = {{&notes, "bolte"}, {&invoices, "fatte"}};
  for (const auto& k : kinds) {
    for (const char* blank : {"", "             "}) {
      EXPECT_FALSE(k.store->saveHeader(key, FieldValues().set("cliente", 5).set("tipodoc", blank))) << k.table;
      EXPECT_EQ(data.takeWriteFailure().kind, db::WriteFailure::Kind::Refused) << k.table;
      EXPECT_FALSE(k.store->headerExists(key)) << k.table;
    }
    ASSERT_TRUE(k.store->createHeader(key, FieldValues().set("cliente", 5).set("tipodoc", "DDTVEN       ")));
    EXPECT_FALSE(k.store->saveHeader(key, FieldValues().set("cliente", 6).set("tipodoc", "")));
    auto h = k.store->header(key);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->text("tipodoc").trimmed(), "DDTVEN") << k.table;
    EXPECT_EQ(h->number("cliente"), 5) << k.table;
  }
  // A kind whose headers keep no type is not concerned.
  DocumentStore orders{data, kCustomerOrders};
  EXPECT_TRUE(orders.createHeader({1, 2012, 7, QString()}, FieldValues().set("cliente", 5)));
}

// Creating a document never edits a row it finds: a header or a line
// already under the key (another user's document, under the number this
// one was given) is refused whole, inside the caller's transaction, and
// the row found keeps every value it had.
TEST_F(DocumentStoreTest, CreatingADocumentUnderAKeyInUseIsRefusedAndLeavesTheRowFound) {
  ASSERT_TRUE(notes.createHeader(key, FieldValues().set("cliente", 5).set("flagfa", "B")));
  ASSERT_TRUE(notes.createLine(key, 1, FieldValues().set("descrizione", "PASTA")));
  {
    db::Transaction tx(data);
    ASSERT_TRUE(notes.createLine(key, 2, FieldValues().set("descrizione", "LATTE")));
    EXPECT_FALSE(notes.createHeader(key, FieldValues().set("cliente", 6).set("flagfa", "F")));
    // The caller's action ends there, its transaction undone.
  }
  EXPECT_EQ(data.takeWriteFailure().kind, db::WriteFailure::Kind::Refused);
  {
    db::Transaction tx(data);
    EXPECT_FALSE(notes.createLine(key, 1, FieldValues().set("descrizione", "DETERSIVO")));
  }
  EXPECT_EQ(data.takeWriteFailure().kind, db::WriteFailure::Kind::Refused);
  auto h = notes.header(key);
  ASSERT_TRUE(h);
  EXPECT_EQ(h->number("cliente"), 5);
  EXPECT_EQ(h->text("flagfa"), "B");
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
  EXPECT_EQ(notes.line(key, 1)->text("descrizione").trimmed(), "PASTA");
  // The edit path of the document held still edits it.
  ASSERT_TRUE(notes.saveHeader(key, FieldValues().set("cliente", 6)));
  EXPECT_EQ(notes.header(key)->number("cliente"), 6);
  // A blank type is refused on creation as on a save.
  DocumentStore invoices{data, kInvoices};
  EXPECT_FALSE(invoices.createHeader(key, FieldValues().set("cliente", 5).set("tipodoc", "")));
  EXPECT_FALSE(invoices.headerExists(key));
}

TEST_F(DocumentStoreTest, AZeroIsStoredAsTheNumberZero) {
  // A literal 0 is a number, not a null text the store would refuse.
  ASSERT_TRUE(notes.createHeader(key, FieldValues().set("codtra", 0).set("agente", 0).set("cliente", 5)));
  auto h = notes.header(key);
  ASSERT_TRUE(h);
  EXPECT_FALSE(h->isNull("codtra"));
  EXPECT_EQ(h->number("codtra"), 0);
}

TEST_F(DocumentStoreTest, LinesNumberOnFromTheHighestAndKeepTheirGaps) {
  EXPECT_EQ(notes.nextLineNumber(key), 1);
  for (int n : {1, 2, 3}) ASSERT_TRUE(notes.saveLine(key, n, FieldValues().set("descrizione", QString::number(n))));
  ASSERT_TRUE(notes.deleteLine(key, 2));
  EXPECT_EQ(notes.nextLineNumber(key), 4);
  ASSERT_TRUE(notes.deleteLine(key, 3));
  EXPECT_EQ(notes.nextLineNumber(key), 2);
  // A line of another note does not count.
  ASSERT_TRUE(notes.saveLine({1, 2012, 8, QStringLiteral("01")}, 9, FieldValues()));
  EXPECT_EQ(notes.lastLineNumber(key), 1);
  ASSERT_TRUE(notes.saveLine(key, kLastLineNumber, FieldValues()));
  EXPECT_FALSE(notes.nextLineNumber(key));
}

TEST_F(DocumentStoreTest, ALineIsRewrittenUnderItsNumberAndDeletedWithTheNote) {
  ASSERT_TRUE(notes.saveLine(key, 1, FieldValues().set("quantita", 10).set("lotto", "L1")));
  ASSERT_TRUE(notes.saveLine(key, 1, FieldValues().set("quantita", 12)));
  auto line = notes.line(key, 1);
  ASSERT_TRUE(line);
  EXPECT_EQ(line->money("quantita"), Currency::fromInt(12));
  EXPECT_EQ(line->text("lotto"), "L1");
  ASSERT_TRUE(notes.saveLine({1, 2012, 8, QStringLiteral("01")}, 1, FieldValues()));
  ASSERT_TRUE(notes.deleteLines(key));
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo"), 1);
}

TEST_F(DocumentStoreTest, OrdersAreKeyedWithoutSeries) {
  DocumentStore orders(data, kCustomerOrders);
  const DocumentKey order{1, 2012, 3, QString()};
  ASSERT_TRUE(orders.createHeader(order, FieldValues().set("flagfa", "L")));
  ASSERT_TRUE(orders.saveLine(order, 1, FieldValues().set("quantita", 2)));
  EXPECT_TRUE(orders.headerExists(order));
  EXPECT_EQ(orders.lastLineNumber(order), 1);
}

// An old archive keeps the lines of its 2005 "F1" invoices under "FA",
// their headers under "F1"; nothing else moves.
TEST(InvoiceLineSeriesTest, OnlyTheLinesOfF1InvoicesOf2005AreKeptUnderFA) {
  const struct {
    int year;
    const char* series;
    const char* lines;
  } cases[] = {{2005, "F1", "FA"}, {2005, "FA", "FA"}, {2006, "F1", "F1"}, {2004, "F1", "F1"},
               {2005, "NC", "NC"}, {2005, "I1", "I1"}, {2005, "  ", "  "}, {2012, "FA", "FA"}};
  for (const auto& c : cases) {
    const QString series = QString::fromLatin1(c.series);
    EXPECT_EQ(invoiceLineSeries(c.year, series), QString::fromLatin1(c.lines)) << c.year << " " << c.series;
    EXPECT_EQ(kInvoices.lineSeriesOf({1, c.year, 7, series}), QString::fromLatin1(c.lines)) << c.year << " " << c.series;
  }
  // The rule is the invoices': a delivery note of "F1" of 2005 keeps its own.
  EXPECT_EQ(kDeliveryNotes.lineSeriesOf({1, 2005, 7, QStringLiteral("F1")}), "F1");
}

// Every read and write of an invoice's lines by its header's key finds the
// lines where they are kept: read, numbered on, written, deleted one by one
// and all together, while the header stays under its own series.
TEST_F(DocumentStoreTest, TheLinesOfA2005F1InvoiceAreReadAndWrittenUnderFA) {
  DocumentStore invoices{data, kInvoices};
  const DocumentKey f1{1, 2005, 7, QStringLiteral("F1")};
  ASSERT_TRUE(invoices.createHeader(f1, FieldValues().set("cliente", 5).set("tipodoc", "FATTIMM")));
  for (int n : {1, 2})
    ASSERT_TRUE(data.exec("INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, descrizione) "
                          "VALUES (1, 2005, 7, 'FA', ?, ?)",
                          {n, QStringLiteral("RIGA %1").arg(n)}));
  // A line of the same number in another year stays apart.
  ASSERT_TRUE(data.exec("INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns) VALUES (1, 2006, 7, 'FA', 1)"));

  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'F1' AND anno = 2005"), 1);
  QStringList read;
  for (auto rs = invoices.lines(f1); !rs.eof(); rs.moveNext()) read << rs.text("descrizione");
  EXPECT_EQ(read, (QStringList{"RIGA 1", "RIGA 2"}));
  ASSERT_TRUE(invoices.line(f1, 2));
  EXPECT_EQ(invoices.nextLineNumber(f1), 3);

  ASSERT_TRUE(invoices.saveLine(f1, 3, FieldValues().set("descrizione", "NUOVA")));
  ASSERT_TRUE(invoices.saveLine(f1, 1, FieldValues().set("descrizione", "RIGA UNO")));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2005 AND codtipdoc = 'FA'"), 3);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE codtipdoc = 'F1'"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2005 AND descrizione = 'RIGA UNO'"), 1);

  ASSERT_TRUE(invoices.deleteLine(f1, 2));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2005"), 2);
  ASSERT_TRUE(invoices.deleteLines(f1));
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2005"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bannoc = 2006"), 1);
  EXPECT_TRUE(invoices.headerExists(f1));
}

TEST_F(DocumentStoreTest, LastPriceIsOneRowPerCustomerAndItemAndAnOlderSaleDoesNotOverwriteIt) {
  auto sale = [](const QDate& date, int price) {
    return LastPriceSale{1, 5, QStringLiteral("A              "), date,
                         FieldValues().set("prezzo", Currency::fromInt(price))};
  };
  EXPECT_EQ(recordLastPrice(data, sale(QDate(2012, 3, 10), 4), true), LastPriceWrite::Written);
  EXPECT_EQ(recordLastPrice(data, sale(QDate(2012, 3, 1), 3), true), LastPriceWrite::KeptNewer);
  EXPECT_EQ(lastSalePrice(data, 1, 5, QStringLiteral("A")), Currency::fromInt(4));
  EXPECT_EQ(recordLastPrice(data, sale(QDate(2012, 3, 10), 6), true), LastPriceWrite::Written);  // same day
  EXPECT_EQ(recordLastPrice(data, sale(QDate(2012, 3, 1), 2), false), LastPriceWrite::Written);
  EXPECT_EQ(lastSalePrice(data, 1, 5, QStringLiteral("A")), Currency::fromInt(2));
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 1);
  EXPECT_EQ(lastSalePrice(data, 1, 6, QStringLiteral("A")), Currency());
}

TEST(DocumentStatesTest, BlockSwitchNeverReopensAnInvoicedNote) {
  EXPECT_EQ(toggledBlock("B"), std::optional<QString>("C"));
  EXPECT_EQ(toggledBlock("C"), std::optional<QString>("B"));
  EXPECT_EQ(toggledBlock("F"), std::nullopt);
  EXPECT_EQ(toggledBlock("X"), std::optional<QString>("X"));
  EXPECT_TRUE(isEditableNote("B"));
  EXPECT_FALSE(isEditableNote("C"));
  EXPECT_FALSE(isEditableNote("F"));
}

}  // namespace
}  // namespace orva::documents
