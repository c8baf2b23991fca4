/*
 * Checks the demo archive's bookkeeping against its documents. Each test walks the document
 * tables, builds the number under which the document should be registered, and compares totals
 * with the rows in pnota or scadenze. Counting runs both ways: each document must have exactly one
 * registration, and the number of registrations in the book must equal the number of documents,
 * which rules out strays. The tests only read the data that the log-in provides.
 */
#include <gtest/gtest.h>

#include "app/Context.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva::test {
namespace {

// The demo installation's first note, as the accounting program would have
// registered its documents: each sales invoice, credit note and
// counter-invoice of the archive has its VAT registration, whose amounts are
// the document's own, and no registration names a document the archive
// lacks; the first invoice's collection and the due dates follow them.
class DemoFirstNoteTest : public ::testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so the tests can use data without
  // checking it for null.
  void SetUp() override {
    QString error;
    ASSERT_TRUE(logInToDemo(fx, &error)) << error.toStdString();
    data = fx.ctx().dataDb();
    ASSERT_NE(data, nullptr);
  }

  // The sums of one registration's rows: the party's (with its side), the
  // taxable amounts ("M") and the taxes ("I").
  struct Sums {
    // Stays 0, with the sums at zero, when no row matches; callers therefore compare it with 1
    // before the amounts.
    int registrations = 0;
    Currency party, taxable, tax;
    bool partyDebit = false;
  };
  // Book is "RV" for sales and "RA" for counter-invoices. Number must match numdocumento exactly,
  // including the padding that the caller applies.
  Sums registered(const QString& book, const QString& number) {
    Sums s;
    // One registration spans several rows with the same codpnota, so the count is of distinct
    // codes, not of rows.
    s.registrations = data->scalar(QStringLiteral("SELECT COUNT(DISTINCT codpnota) FROM pnota WHERE codutente = 1 "
                                                  "AND registro = ? AND tipoiva = 'I' AND numdocumento = ?"),
                                   {book, number})
                          .toInt();
    for (auto rs = db::Recordset::query(*data,
                                        QStringLiteral("SELECT fiva, importod, importoa FROM pnota WHERE codutente = 1 "
                                                       "AND registro = ? AND tipoiva = 'I' AND numdocumento = ?"),
                                        {book, number});
         !rs.eof(); rs.moveNext()) {
      // Adding the two columns gives the amount whichever side the row is on, provided the other
      // side is zero.
      const Currency amount = rs.money(QStringLiteral("importod")) + rs.money(QStringLiteral("importoa"));
      const QString role = rs.text(QStringLiteral("fiva")).trimmed();
      // Several rates give several "M" and "I" rows, so these are added up. For example, taxable
      // rows of 100 and 50 yield 150.
      if (role == u"M") s.taxable = s.taxable + amount;
      else if (role == u"I") s.tax = s.tax + amount;
      else {
        // Assigned, not added: a row that is neither "M" nor "I" is taken as the party's, and one
        // is expected for each registration. The side is debit when importod is not zero.
        s.party = amount;
        s.partyDebit = !rs.money(QStringLiteral("importod")).isZero();
      }
    }
    return s;
  }

  AppFixture fx;
  db::Database* data = nullptr;
};

TEST_F(DemoFirstNoteTest, EachSalesDocumentHasItsOwnRegistration) {
  int documents = 0;
  for (auto h = db::Recordset::query(*data, QStringLiteral("SELECT * FROM fatte WHERE codutente = 1"));
       !h.eof(); h.moveNext()) {
    ++documents;
    // The type, a blank and the number padded to five digits: type "FA" with number 7 gives "FA
    // 00007". A number longer than five digits is not cut.
    const QString number = h.text(QStringLiteral("codtipdoc")).trimmed() + u' ' +
                           QString::number(h.number(QStringLiteral("numero"))).rightJustified(5, u'0');
    SCOPED_TRACE(number.toStdString());
    const Sums s = registered(QStringLiteral("RV"), number);
    EXPECT_EQ(s.registrations, 1);
    EXPECT_EQ(s.party, h.money(QStringLiteral("totale")));
    EXPECT_EQ(s.taxable, h.money(QStringLiteral("totimp")));
    EXPECT_EQ(s.tax, h.money(QStringLiteral("totiva")));
    // The customer owes an invoice, is owed a credit note.
    EXPECT_EQ(s.partyDebit, h.text(QStringLiteral("tipodoc")).trimmed() != u"NCREDCLI");
    // The earliest date among the registration's rows must be the document's own date.
    EXPECT_EQ(data->scalar(QStringLiteral("SELECT MIN(datare) FROM pnota WHERE registro = 'RV' AND numdocumento = ?"),
                           {number})
                  .toDate(),
              h.date(QStringLiteral("dataor")));
  }
  // Without documents the loop would check nothing and the test would pass, so an empty archive
  // has to fail here.
  ASSERT_GT(documents, 0);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT COUNT(DISTINCT codpnota) FROM pnota WHERE registro = 'RV'")).toInt(),
            documents);
}

TEST_F(DemoFirstNoteTest, EachConfirmedCounterInvoiceHasItsOwnRegistration) {
  int documents = 0;
  for (auto h = db::Recordset::query(*data, QStringLiteral("SELECT * FROM testaof WHERE codutente = 1 AND fl1ts = 'E'"));
       !h.eof(); h.moveNext()) {
    ++documents;
    // The supplier's number is used as it stands, trimmed, with neither type nor padding, unlike
    // the sales documents.
    const QString number = h.text(QStringLiteral("numfa")).trimmed();
    SCOPED_TRACE(number.toStdString());
    const Sums s = registered(QStringLiteral("RA"), number);
    EXPECT_EQ(s.registrations, 1);
    EXPECT_EQ(s.party, h.money(QStringLiteral("totale")));
    EXPECT_EQ(s.taxable, h.money(QStringLiteral("totimp")));
    // The firm owes the supplier, so the party's amount is on the credit side.
    EXPECT_FALSE(s.partyDebit);
  }
  ASSERT_GT(documents, 0);
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT COUNT(DISTINCT codpnota) FROM pnota WHERE registro = 'RA'")).toInt(),
            documents);
}

TEST_F(DemoFirstNoteTest, TheCollectionAndTheDueDatesAreThoseOfTheDocuments) {
  // The first invoice collected: its total, to the bank; its due date paid.
  auto first = db::Recordset::query(
      *data, QStringLiteral("SELECT numero, totale FROM fatte WHERE codutente = 1 AND tipodoc <> 'NCREDCLI' "
                            "ORDER BY dataor, numero LIMIT 1"));
  // The values below come from this row, so an empty result ends the test here.
  ASSERT_FALSE(first.eof());
  const QString number = QStringLiteral("FA ") + QString::number(first.number(QStringLiteral("numero"))).rightJustified(5, u'0');
  const Currency total = first.money(QStringLiteral("totale"));
  // The collection has rows on both sides; importod <> 0 picks the debit one, as scalar yields a
  // single value.
  EXPECT_EQ(Currency::fromVariant(data->scalar(
                QStringLiteral("SELECT importod FROM pnota WHERE causale = 7 AND numdocumento = ? AND importod <> 0"),
                {number})),
            total);
  // This table keeps the document number as a plain number, so number 7 is looked up as 7 and not
  // as "FA 00007".
  EXPECT_EQ(data->scalar(QStringLiteral("SELECT pagato FROM scadenze WHERE tipmov = 'C' AND numdocumento = ? "
                                        "AND importo > 0"),
                         {qlonglong(first.number(QStringLiteral("numero")))})
                .toString(),
            QStringLiteral("Si"));

  // Every invoice and every counter-invoice owes its total, under its
  // number (the supplier's own on a counter-invoice).
  struct Kind {
    // Pairs a query with the tipmov its due dates carry. Both queries name their columns n, d and
    // totale, which lets one loop serve both kinds.
    const char *sql, *kind;
  } kinds[] = {{"SELECT numero AS n, dataor AS d, totale FROM fatte WHERE codutente = 1 AND tipodoc <> 'NCREDCLI'",
                "C"},
               {"SELECT CAST(trim(numfa) AS INTEGER) AS n, datafa AS d, totale FROM testaof WHERE codutente = 1",
                "F"}};
  for (const Kind& k : kinds) {
    for (auto rs = db::Recordset::query(*data, QString::fromLatin1(k.sql)); !rs.eof(); rs.moveNext()) {
      const qint64 n = rs.number(QStringLiteral("n"));
      SCOPED_TRACE(n);
      // The date is matched as well as the number, since two suppliers may use the same number for
      // different documents.
      EXPECT_EQ(Currency::fromVariant(data->scalar(
                    QStringLiteral("SELECT importo FROM scadenze WHERE tipmov = ? AND numdocumento = ? "
                                   "AND datadocumento = ?"),
                    {QString::fromLatin1(k.kind), n, rs.date(QStringLiteral("d"))})),
                rs.money(QStringLiteral("totale")));
    }
  }
  // Some due dates must still be open, so marking them all as paid would not pass.
  EXPECT_GT(data->scalar(QStringLiteral("SELECT COUNT(*) FROM scadenze WHERE pagato = 'No'")).toInt(), 0);
}

}  // namespace
}  // namespace orva::test
