#include <gtest/gtest.h>

#include "sales/deferred/DeferredMessages.h"
#include "sales/deferred_fixture.h"
#include "sales/deliverynotes/NoteLineWrite.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

using DeferredOutcome = DeferredRunResult::Outcome;
using test::money;

class DeferredRunTest : public test::DeferredFixture {};

// ---- Grouping ----------------------------------------------------------------

// The deferred run and an order's invoice by two clerks at once, both on
// the series' next number: whichever writes first keeps its invoice whole,
// the other is refused with its own sentence and writes nothing.
TEST_F(DeferredRunTest, AnOrdersInvoiceMadeMeanwhileNeverWritesOverADeferredInvoice) {
  addNote(1, 5, QDate(2012, 3, 1));
  addLine(1, 1, "A", 2, 1.5);
  addOrder(20, QVariant());
  addOrderLine(20, 1, "C", "8000000000048", 3);
  ASSERT_TRUE(data.exec("UPDATE testa SET cliente = 6, dsccliente = 'VERDI SPA' WHERE numero = 20"));
  sales::InvoiceRunRequest order;
  order.company = kCompany;
  order.year = kYear;
  order.documentType = QStringLiteral("FATTIMM");
  order.series = kInvoiceSeries;
  order.stockSwitch = QStringLiteral("SI");
  order.typedNumber = 42;
  order.transport.documentDate = QStringLiteral("31/03/2012");
  order.transport.exitTime = QStringLiteral("0");
  const QString orderState = QStringLiteral("SELECT flagfa FROM testa WHERE numero = 20");
  const documents::DocumentKey order20{kCompany, kYear, 20, {}};

  // The deferred run first, the order's invoice pressed while it writes.
  sales::InvoiceRunResult orderInvoice;
  DeferredRunResult deferred;
  {
    test::SecondUserDuringInsert other(
        data, QStringLiteral("fatte"), [&](db::Database& own) { orderInvoice = sales::makeInvoiceFromOrder(own, order, order20); });
    deferred = run(request());
  }
  ASSERT_TRUE(deferred.written());
  EXPECT_EQ(orderInvoice.outcome, sales::InvoiceRunOutcome::NumberUsed);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
  EXPECT_EQ(lineText(42, 2, "articoli").trimmed(), "A");
  EXPECT_EQ(lines(42), 2);
  EXPECT_EQ(noteState(1), "F");
  EXPECT_EQ(value(orderState).toString(), "L");
  EXPECT_EQ(counter(kInvoiceSeries), 42);

  // The other way round: the order's invoice first, the run started meanwhile.
  ASSERT_TRUE(data.exec("DELETE FROM fatte"));
  ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
  setCounter(kInvoiceSeries, 41);
  {
    test::SecondUserDuringInsert other(data, QStringLiteral("fatte"),
                                       [&](db::Database& own) { deferred = sales::runDeferredInvoicing(own, request()); });
    orderInvoice = sales::makeInvoiceFromOrder(data, order, order20);
  }
  ASSERT_EQ(orderInvoice.outcome, sales::InvoiceRunOutcome::Made);
  EXPECT_EQ(deferred.outcome, DeferredOutcome::NumberUsed);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
  EXPECT_EQ(lines(42), 1);
  EXPECT_EQ(noteState(1), "B");
  EXPECT_EQ(value(orderState).toString(), "F");
  EXPECT_EQ(counter(kInvoiceSeries), 42);
}

TEST_F(DeferredRunTest, ConsecutiveNotesOfACustomerMakeOneInvoiceInTheChosenOrder) {
  // Customers 5, 6, 5 by number.
  addNote(1, 5, QDate(2012, 3, 1));
  addLine(1, 1, "A", 2, 1.5);
  addNote(2, 6, QDate(2012, 3, 2));
  addLine(2, 1, "A", 1, 1.5);
  addNote(3, 5, QDate(2012, 3, 3));
  addLine(3, 1, "C", 1, 4, "22");

  DeferredRunRequest byNumber = request();
  {
    const QStringList before = snapshot();
    DeferredRunRequest r = byNumber;
    r.selection.byCustomer = true;
    const DeferredRunResult byCustomer = run(r);
    ASSERT_TRUE(byCustomer.written());
    EXPECT_EQ(byCustomer.invoices, 2);
    EXPECT_EQ(header(42, "cliente").toInt(), 5);
    EXPECT_EQ(lines(42), 4);  // two notes, each a reference line and its line
    EXPECT_EQ(header(43, "cliente").toInt(), 6);
    // Start again from the same notes.
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
    setCounter(kInvoiceSeries, 41);
    EXPECT_EQ(snapshot(), before);
  }
  const DeferredRunResult result = run(byNumber);
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.invoices, 3);
  EXPECT_EQ(result.notes, 3);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
  EXPECT_EQ(header(43, "cliente").toInt(), 6);
  EXPECT_EQ(header(44, "cliente").toInt(), 5);
  EXPECT_EQ(lineText(44, 2, "articoli").trimmed(), "C");
  EXPECT_EQ(result.firstNumber, 42);
  EXPECT_EQ(result.lastNumber, 44);
  EXPECT_EQ(counter(kInvoiceSeries), 44);
  for (int32_t note : {1, 2, 3}) EXPECT_EQ(noteState(note), "F");
}

// Sites never split an invoice; an invoice is made out to the site its
// notes went to, whatever the form chose (all sites here), and to none when
// they went to several.
TEST_F(DeferredRunTest, AnInvoiceIsMadeOutToTheSiteItsNotesWentTo) {
  struct Case {
    int firstSite, secondSite;
    DeferredKind kind;
    int site;
    const char* name;
  };
  for (const Case& c : {Case{2, 2, DeferredKind::Detailed, 2, "SEDE 2"}, Case{2, 2, DeferredKind::Synthetic, 2, "SEDE 2"},
                        Case{1, 2, DeferredKind::Synthetic, 0, ""}, Case{0, 0, DeferredKind::Detailed, 0, ""}}) {
    const std::string label = std::to_string(c.firstSite) + "/" + std::to_string(c.secondSite);
    ASSERT_TRUE(data.exec("DELETE FROM bolte"));
    ASSERT_TRUE(data.exec("DELETE FROM bolmo"));
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    setCounter(kInvoiceSeries, 41);
    addNote(1, 5, QDate(2012, 3, 1), c.firstSite);
    addLine(1, 1, "A", 1, 2);
    addNote(2, 5, QDate(2012, 3, 2), c.secondSite);
    addLine(2, 1, "A", 1, 2);
    DeferredRunRequest r = request(c.kind);
    r.selection.byCustomer = true;
    ASSERT_TRUE(run(r).written()) << label;
    EXPECT_EQ(invoiceCount(), 1) << label;
    EXPECT_EQ(header(42, "codsede").toInt(), c.site) << label;
    EXPECT_EQ(header(42, "dscsede").toString(), c.name) << label;
  }
}

TEST_F(DeferredRunTest, OneInvoiceForAllSitesDropsTheTypedSite) {
  addNote(1, 5, QDate(2012, 3, 1), 1);
  addLine(1, 1, "A", 1, 2);
  DeferredRunRequest r = request();
  r.selection.customer = 5;
  r.selection.site = 1;
  r.site = 1;
  r.siteName = QStringLiteral("MAGAZZINO CENTRALE DI VIA DEI MILLE NUMERO DODICI");
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(header(42, "codsede").toInt(), 1);
  EXPECT_EQ(header(42, "dscsede").toString(), r.siteName.left(35));

  addNote(2, 5, QDate(2012, 3, 2), 1);
  addLine(2, 1, "A", 1, 2);
  ASSERT_TRUE(data.exec("UPDATE clienti SET unica = 'S' WHERE codcliente = 5"));
  r.firstNumber = 43;
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(header(43, "codsede").toInt(), 0);
  EXPECT_EQ(header(43, "dscsede").toString(), "");
}

// Each invoiced customer's own `unica` decides, in one run over several
// customers: the one taking one invoice for all its sites gets none, the
// others the site their notes went to.
TEST_F(DeferredRunTest, EachCustomerKeepsItsOwnSiteRule) {
  struct Case {
    const char* unica5;
    const char* unica6;
    int site5, site6;
  };
  for (const Case& c : {Case{"S", "", 0, 2}, Case{"", "S", 1, 0}, Case{"", "", 1, 2}, Case{"S", "S", 0, 0}}) {
    const std::string label = std::string("unica ") + c.unica5 + "/" + c.unica6;
    for (const char* table : {"bolte", "bolmo", "fatte", "fatmo"})
      ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))));
    setCounter(kInvoiceSeries, 41);
    ASSERT_TRUE(data.exec("UPDATE clienti SET unica = ? WHERE codcliente = 5", {QString::fromLatin1(c.unica5)}));
    ASSERT_TRUE(data.exec("UPDATE clienti SET unica = ? WHERE codcliente = 6", {QString::fromLatin1(c.unica6)}));
    addNote(1, 5, QDate(2012, 3, 1), 1);
    addLine(1, 1, "A", 1, 2);
    addNote(2, 6, QDate(2012, 3, 2), 2);
    addLine(2, 1, "A", 1, 2);
    ASSERT_TRUE(run(request()).written()) << label;
    EXPECT_EQ(header(42, "cliente").toInt(), 5) << label;
    EXPECT_EQ(header(42, "codsede").toInt(), c.site5) << label;
    EXPECT_EQ(header(43, "cliente").toInt(), 6) << label;
    EXPECT_EQ(header(43, "codsede").toInt(), c.site6) << label;
  }
}

TEST_F(DeferredRunTest, OnlyNotesToInvoiceOfTheSelectionAreTaken) {
  addNote(1, 5, QDate(2012, 2, 29));  // before the range
  addNote(2, 5, QDate(2012, 3, 1));   // on the first day
  addNote(3, 5, QDate(2012, 3, 31));  // on the last day
  addNote(4, 5, QDate(2012, 3, 10), 0, kSeries, "C");  // blocked
  addNote(5, 5, QDate(2012, 3, 10), 0, kSeries, "F");  // invoiced
  addNote(6, 5, QDate(2012, 3, 10), 0, "B2");          // another series
  addNote(7, 6, QDate(2012, 3, 10));                   // another customer
  for (int32_t n = 1; n <= 7; ++n) addLine(n, 1, "A", 1, 1, "04", "V", n == 6 ? "B2" : kSeries);
  DeferredRunRequest r = request();
  r.selection.from = QDate(2012, 3, 1);
  r.selection.to = QDate(2012, 3, 31);
  r.selection.series = kSeries;
  r.selection.customer = 5;
  const DeferredRunResult result = run(r);
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.notes, 2);
  EXPECT_EQ(noteState(1), "B");
  EXPECT_EQ(noteState(2), "F");
  EXPECT_EQ(noteState(3), "F");
  EXPECT_EQ(noteState(4), "C");
  EXPECT_EQ(noteState(6, "B2"), "B");
  EXPECT_EQ(noteState(7), "B");

  r.selection.from = QDate(2012, 4, 1);
  const QStringList before = snapshot();
  EXPECT_EQ(run(r).outcome, DeferredOutcome::NoNotes);
  EXPECT_EQ(deferredRunRefusal(run(r)), kMsgDeferredNoNotes);
  EXPECT_EQ(snapshot(), before);
}

// ---- The detailed run ---------------------------------------------------------

TEST_F(DeferredRunTest, PerishableLinesGoToASecondInvoiceOnlyWhereTheGroupHasThem) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 2, 1.5);
  addLine(1, 2, "B", 1, 0.8);  // perishable
  addLine(1, 3, "C", 3, 2, "22");
  addLine(1, 4, "A", 1, 1.5);
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 4, 1.5);
  const DeferredRunResult result = run(request());
  ASSERT_TRUE(result.written());
  // Customer 6 has no perishable goods: no empty invoice, no number spent.
  EXPECT_EQ(result.invoices, 3);
  EXPECT_EQ(result.firstNumber, 42);
  EXPECT_EQ(result.lastNumber, 44);
  EXPECT_EQ(header(42, "cliente").toInt(), 5);
  EXPECT_EQ(header(43, "cliente").toInt(), 5);
  EXPECT_EQ(header(44, "cliente").toInt(), 6);
  EXPECT_EQ(counter(kInvoiceSeries), 44);

  // The non-perishable invoice: the reference line, then lines 1, 3, 4.
  EXPECT_EQ(lines(42), 4);
  EXPECT_EQ(lineText(42, 1, "descrizione"), "Rif. DDT N° 1/BA  Del  05/03/2012");
  EXPECT_EQ(lineText(42, 2, "articoli").trimmed(), "A");
  EXPECT_EQ(lineText(42, 3, "articoli").trimmed(), "C");
  EXPECT_EQ(lineText(42, 4, "articoli").trimmed(), "A");
  EXPECT_EQ(header(42, "codpagamento").toInt(), 3);
  // The perishable one: its own reference line and line, payment terms 2.
  EXPECT_EQ(lines(43), 2);
  EXPECT_EQ(lineText(43, 1, "descrizione"), "Rif. DDT N° 1/BA  Del  05/03/2012");
  EXPECT_EQ(lineText(43, 2, "articoli").trimmed(), "B");
  EXPECT_EQ(header(43, "codpagamento").toInt(), 2);
  // Each header holds the totals of its own lines.
  EXPECT_EQ(headerMoney(42, "totimp"), "10.5000");   // 3 + 6 + 1.5
  EXPECT_EQ(headerMoney(42, "totiva"), "1.5000");    // 4% of 4.50, 22% of 6
  EXPECT_EQ(headerMoney(43, "totimp"), "0.8000");
  EXPECT_EQ(headerMoney(43, "totiva"), "0.0300");    // 4% of 0.80, to the even cent
  EXPECT_EQ(headerMoney(44, "totale"), "6.2400");
}

// A note stored without payment terms gives its invoice the terms of its
// customer, never an empty payment code; a note's own terms come first.
TEST_F(DeferredRunTest, AnInvoiceTakesItsFirstNotesTermsElseItsCustomers) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET codpagamento = 4 WHERE codcliente = 5"));
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 2, 1.5);
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 1, 1.5);
  addNote(3, 5, QDate(2012, 3, 7));
  addLine(3, 1, "A", 1, 1.5);
  ASSERT_TRUE(data.exec("UPDATE bolte SET codpagamento = NULL WHERE numero = 1"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET codpagamento = 0 WHERE numero = 3"));
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    SCOPED_TRACE(int(kind));
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
    ASSERT_TRUE(run(request(kind)).written());
    EXPECT_EQ(header(42, "codpagamento").toInt(), 4);  // note 1: none, its customer's
    EXPECT_EQ(header(43, "codpagamento").toInt(), 3);  // note 2: its own, the customer has none
    EXPECT_EQ(header(44, "codpagamento").toInt(), 4);  // note 3: 0 is none
  }
}

TEST_F(DeferredRunTest, ReferenceAndCopiedLinesCarryTheNoteAndItsLine) {
  addNote(7, 5, QDate(2012, 3, 5));
  addLine(7, 1, "A", 2, 1.5);
  ASSERT_TRUE(run(request()).written());
  // The reference line.
  EXPECT_EQ(lineText(42, 1, "tipmov"), "NO");
  EXPECT_EQ(lineText(42, 1, "articoli"), " ");
  EXPECT_EQ(lineText(42, 1, "iva"), "0");
  EXPECT_EQ(lineText(42, 1, "unitam"), "  ");
  EXPECT_EQ(lineField(42, 1, "numbo").toInt(), 7);
  EXPECT_EQ(lineField(42, 1, "annobo").toInt(), 2012);
  EXPECT_EQ(lineText(42, 1, "codtipdocbo"), "BA");
  EXPECT_EQ(lineField(42, 1, "databo").toDate(), QDate(2012, 3, 5));
  EXPECT_EQ(lineField(42, 1, "bdator").toDate(), kInvoiceDate);
  // The copied line: as priced on the note, with its discounts, dated as
  // the invoice.
  EXPECT_EQ(lineText(42, 2, "tipmov"), "AR");
  EXPECT_EQ(lineText(42, 2, "descrizione"), "RIGA A");
  EXPECT_EQ(lineMoney(42, 2, "quantita"), "2.0000");
  EXPECT_EQ(lineMoney(42, 2, "prezzo"), "1.5000");
  EXPECT_EQ(lineMoney(42, 2, "totrig"), "3.0000");
  EXPECT_EQ(lineMoney(42, 2, "costof"), "0.5000");
  EXPECT_EQ(lineText(42, 2, "lotto"), "L7");
  EXPECT_EQ(lineText(42, 2, "iva"), "04");
  EXPECT_EQ(lineText(42, 2, "bflag1"), "V");
  EXPECT_EQ(lineField(42, 2, "codafo").toInt(), 123);
  EXPECT_EQ(lineMoney(42, 2, "sconto"), "0.0000");
  EXPECT_EQ(lineMoney(42, 2, "sconto2"), "5.0000");
  EXPECT_EQ(lineField(42, 2, "bdator").toDate(), kInvoiceDate);
  EXPECT_EQ(lineField(42, 2, "numbo").toInt(), 7);
  // The header.
  EXPECT_EQ(header(42, "tipodoc").toString(), "FATTDIFF     ");
  EXPECT_EQ(header(42, "causa").toString(), "Vendita");
  EXPECT_EQ(header(42, "fl1ts").toString(), "F");
  EXPECT_EQ(header(42, "dataor").toDate(), kInvoiceDate);
  EXPECT_EQ(header(42, "dsccliente").toString(), "ROSSI SNC");
  EXPECT_EQ(header(42, "codlis").toString(), "01");
  EXPECT_EQ(header(42, "agente").toInt(), 2);
}

TEST_F(DeferredRunTest, TextAndUnknownItemLinesGoWithTheirNotesGoodsToAnInvoiceTheRunWrote) {
  // Only perishable goods and a text line: no non-perishable invoice, the
  // text goes with the perishable goods.
  addNote(1, 5, QDate(2012, 3, 5));
  addTextLine(1, 1, "CONSEGNA AL MATTINO");
  addLine(1, 2, "B", 1, 0.8);
  // Non-perishable goods, an unknown item and a text line of customer 6.
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 1, 1.5);
  addLine(2, 2, "ZZZ", 1, 2.0);
  addTextLine(2, 3, "GRAZIE");
  // Customer 5 again: a note of text lines alone.
  addNote(3, 5, QDate(2012, 3, 7));
  addTextLine(3, 1, "NOTA SENZA MERCE");
  const DeferredRunResult result = run(request());
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.invoices, 3);
  EXPECT_EQ(header(42, "codpagamento").toInt(), 2);  // perishable
  EXPECT_EQ(lines(42), 3);
  EXPECT_EQ(lineText(42, 2, "descrizione"), "CONSEGNA AL MATTINO");
  EXPECT_EQ(lineText(42, 2, "tipmov"), "NO");
  EXPECT_EQ(lines(43), 4);
  EXPECT_EQ(lineText(43, 3, "articoli").trimmed(), "ZZZ");
  EXPECT_EQ(lineText(43, 4, "descrizione"), "GRAZIE");
  EXPECT_EQ(lines(44), 2);
  EXPECT_EQ(lineText(44, 2, "descrizione"), "NOTA SENZA MERCE");
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bnumer = 0"), 0);
}

TEST_F(DeferredRunTest, ANoteWithoutLinesIsNamedByNoInvoiceAndStaysToInvoice) {
  addNote(1, 5, QDate(2012, 3, 5));
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 1, 1.5);
  addNote(3, 6, QDate(2012, 3, 7));
  const DeferredRunResult result = run(request());
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.invoices, 1);
  EXPECT_EQ(header(42, "cliente").toInt(), 6);
  EXPECT_EQ(noteState(1), "B");
  EXPECT_EQ(noteState(2), "F");
  EXPECT_EQ(noteState(3), "B");
  EXPECT_EQ(lines(42), 2);
}

// ---- The synthetic run -------------------------------------------------------

TEST_F(DeferredRunTest, SyntheticRunSumsEachItemAndPutsTheReferencesAfter) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 3, 10);
  addLine(1, 2, "B", 1, 0.8);
  addNote(2, 5, QDate(2012, 3, 6));
  addLine(2, 1, "A", 2, 12);
  const DeferredRunResult result = run(request(DeferredKind::Synthetic));
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.invoices, 1);  // no perishable split
  EXPECT_EQ(lines(42), 4);
  EXPECT_EQ(lineText(42, 1, "articoli").trimmed(), "A");
  EXPECT_EQ(lineMoney(42, 1, "quantita"), "5.0000");
  EXPECT_EQ(lineMoney(42, 1, "totrig"), "54.0000");
  EXPECT_EQ(lineMoney(42, 1, "prezzo"), "10.0000");  // the first note's line
  EXPECT_EQ(lineText(42, 1, "lotto"), "L1");
  EXPECT_EQ(lineField(42, 1, "numbo").toInt(), 1);
  EXPECT_EQ(lineText(42, 2, "articoli").trimmed(), "B");
  EXPECT_EQ(lineText(42, 1001, "descrizione"), "Rif. DDT N° 1/BA  Del  05/03/2012");
  EXPECT_EQ(lineText(42, 1002, "descrizione"), "Rif. DDT N° 2/BA  Del  06/03/2012");
  EXPECT_EQ(header(42, "codpagamento").toInt(), 3);
  EXPECT_EQ(headerMoney(42, "totimp"), "54.8000");
  EXPECT_EQ(noteState(1), "F");
  EXPECT_EQ(noteState(2), "F");
}

TEST_F(DeferredRunTest, SyntheticSumsReadEmptyValuesAsZeroAndKeepKindsCodesAndTextsApart) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "A", 3, 10);
  ASSERT_TRUE(data.exec("UPDATE bolmo SET quantita = NULL WHERE bnumer = 1 AND bns = 1"));
  addLine(1, 2, "A", 1, 10, "04", "O");   // free goods of the same item
  addTextLine(1, 3, "PRIMA NOTA");
  addNote(2, 5, QDate(2012, 3, 6));
  addLine(2, 1, "A", 2, 10);
  addLine(2, 2, "A", 1, 10, "22");        // the same item under another code
  addLine(2, 3, "A", 1, 10, "04", "OM");  // free goods again
  addTextLine(2, 4, "PRIMA NOTA");
  ASSERT_TRUE(data.exec("UPDATE bolmo SET totrig = NULL WHERE bnumer = 2 AND bns = 1"));
  ASSERT_TRUE(run(request(DeferredKind::Synthetic)).written());
  // Sale line of A at 04: empty quantity + 2, 30 + empty amount.
  EXPECT_EQ(lineMoney(42, 1, "quantita"), "2.0000");
  EXPECT_EQ(lineMoney(42, 1, "totrig"), "30.0000");
  EXPECT_EQ(lineText(42, 2, "bflag1"), "O");
  EXPECT_EQ(lineMoney(42, 2, "quantita"), "2.0000");
  EXPECT_EQ(lineMoney(42, 2, "totrig"), "20.0000");
  EXPECT_EQ(lineText(42, 3, "descrizione"), "PRIMA NOTA");
  EXPECT_EQ(lineText(42, 4, "iva"), "22");
  EXPECT_EQ(lineText(42, 5, "descrizione"), "PRIMA NOTA");
  EXPECT_EQ(lines(42), 7);
  // Free goods come off the sale slot of their code.
  EXPECT_EQ(headerMoney(42, "imp01"), "10.0000");
  EXPECT_EQ(headerMoney(42, "impom1"), "20.0000");
  EXPECT_EQ(headerMoney(42, "imsm1"), "0.8000");
  EXPECT_EQ(headerMoney(42, "imp02"), "10.0000");
}

TEST_F(DeferredRunTest, SyntheticPrintRangeCoversEveryInvoice) {
  for (int32_t n = 1; n <= 3; ++n) {
    addNote(n, n == 2 ? 6 : 5, QDate(2012, 3, n));
    addLine(n, 1, "A", 1, 1);
  }
  setCounter(kInvoiceSeries, 60);
  DeferredRunRequest r = request(DeferredKind::Synthetic);
  r.firstNumber = 50;
  const DeferredRunResult result = run(r);
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.firstNumber, 50);
  EXPECT_EQ(result.lastNumber, 52);
  EXPECT_EQ(counter(kInvoiceSeries), 60);  // never lowered
}

// ---- Totals ------------------------------------------------------------------

TEST_F(DeferredRunTest, EveryInvoiceCarriesItsCustomersStampDutyAndItsOwnSummary) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 2 WHERE codcliente = 5"));
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "C", 1, 100, "22");
  addLine(1, 2, "C", 1, 10, "22", "O");
  addLine(1, 3, "B", 1, 10);
  addNote(2, 6, QDate(2012, 3, 6));
  addLine(2, 1, "A", 1, 10);
  ASSERT_TRUE(run(request()).written());
  // The worked example: 100 sold and 10 free at 22%.
  EXPECT_EQ(headerMoney(42, "imp01"), "90.0000");
  EXPECT_EQ(headerMoney(42, "ims01"), "19.8000");
  EXPECT_EQ(header(42, "iva01").toString(), "22");
  EXPECT_EQ(headerMoney(42, "impom1"), "10.0000");
  EXPECT_EQ(headerMoney(42, "imsm1"), "2.2000");
  EXPECT_EQ(header(42, "ivam1").toString(), "22");
  EXPECT_EQ(headerMoney(42, "totimp"), "90.0000");
  EXPECT_EQ(headerMoney(42, "totiva"), "22.0000");
  EXPECT_EQ(headerMoney(42, "bolli"), "2.0000");
  EXPECT_EQ(header(42, "ivabol").toString(), "15");
  EXPECT_EQ(headerMoney(42, "totale"), "114.0000");
  // The perishable invoice of the same customer, and the next customer's,
  // by the same rule whatever their place in the run.
  EXPECT_EQ(headerMoney(43, "bolli"), "2.0000");
  EXPECT_EQ(headerMoney(43, "totale"), "12.4000");
  EXPECT_EQ(headerMoney(44, "bolli"), "0.0000");
  EXPECT_EQ(headerMoney(44, "totale"), "10.4000");
}

TEST_F(DeferredRunTest, TheStampDutyCarriesNoVatWhateverItsCodeAndTheTaxIsStoredToTheCent) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 1.81 WHERE codcliente = 5"));
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "C", 1, 10.13, "22");
  DeferredRunRequest r = request();
  r.stampDutyCode = QStringLiteral("22");
  ASSERT_TRUE(run(r).written());
  EXPECT_EQ(headerMoney(42, "ims01"), "2.2286");
  EXPECT_EQ(headerMoney(42, "totiva"), "2.2300");
  EXPECT_EQ(header(42, "ivabol").toString(), "22");
  EXPECT_EQ(headerMoney(42, "imsbol"), "0.0000");
  EXPECT_EQ(headerMoney(42, "totale"), "14.1700");  // 10,13 + 2,23 + 1,81
}

TEST_F(DeferredRunTest, TotalsRoundHalvesToTheEvenCentWhileSlotsKeepFourDecimals) {
  addNote(1, 5, QDate(2012, 3, 5));
  addLine(1, 1, "C", 1, 10.125, "22");
  ASSERT_TRUE(run(request()).written());
  EXPECT_EQ(headerMoney(42, "imp01"), "10.1250");
  EXPECT_EQ(headerMoney(42, "ims01"), "2.2275");
  EXPECT_EQ(headerMoney(42, "totimp"), "10.1200");
  EXPECT_EQ(headerMoney(42, "totiva"), "2.2300");
  EXPECT_EQ(headerMoney(42, "totale"), "12.3500");
}

// Notes whose lines were typed with discounts: each line stores the cents
// its note's rule gives, and the invoice sums those stored amounts.
TEST_F(DeferredRunTest, DiscountedNotesInvoiceTheCentsTheirLinesStored) {
  struct Typed {
    int32_t note;
    const char *item, *ean, *quantity, *price, *discount, *vat;
    const char* stored;  // the note line's amount
  } typed[] = {
      // 289,6647 is 289,66, less 22,44865 taken as 22,45.
      {1, "A", "8000000000017", "1,275", "227,188", "7,75", "04", "267.2100"},
      {1, "C", "8000000000048", "3", "10,50", "10", "22", "28.3500"},
      {1, "C", "8000000000048", "1", "10,05", "15", "22", "8.5400"},
      // 7,35 less 0,735 taken as 0,74; 0,25 less 0,125 taken as 0,12.
      {2, "A", "8000000000017", "3,5", "2,10", "10", "04", "6.6100"},
      {3, "A", "8000000000017", "1", "0,25", "50", "04", "0.1300"},
  };
  addNote(1, 5, QDate(2012, 3, 5));
  addNote(2, 5, QDate(2012, 3, 6));
  addNote(3, 6, QDate(2012, 3, 7));
  for (const Typed& t : typed) {
    NoteLineRequest r;
    r.header.key = {kCompany, kYear, t.note, kSeries};
    r.header.heldNumber = t.note;
    r.header.state = QStringLiteral("B");
    r.entry = {t.item, t.ean, QStringLiteral("RIGA"), QStringLiteral("PZ"), {}, QStringLiteral("1"),
               t.quantity, t.price, t.discount, t.vat, QStringLiteral("V")};
    r.customer = t.note == 3 ? 6 : 5;
    r.dateText = QStringLiteral("0%1/03/2012").arg(t.note + 4);
    r.stockSwitch = QStringLiteral("SI");
    const NoteLineResult written = writeNoteLine(data, r);
    ASSERT_TRUE(written.written()) << noteLineRefusal(written).message.toStdString();
    EXPECT_EQ(money(Currency::fromVariant(value("SELECT totrig FROM bolmo WHERE bnumer = ? AND bns = ?",
                                                {t.note, written.lineNo}))),
              t.stored)
        << t.quantity << " x " << t.price;
  }
  ASSERT_TRUE(run(request()).written());

  QStringList copied;
  for (auto rs = db::Recordset::query(
           data, "SELECT totrig FROM fatmo WHERE bnumer = 42 AND tipmov = 'AR' ORDER BY bns");
       !rs.eof(); rs.moveNext())
    copied << QString::fromStdString(money(rs.money(QStringLiteral("totrig"))));
  EXPECT_EQ(copied, QStringList({"267.2100", "28.3500", "8.5400", "6.6100"}));
  // 267,21 + 6,61 at 4% and 28,35 + 8,54 at 22%, each slot taxed to four
  // decimals, the totals to the even cent.
  EXPECT_EQ(header(42, "iva01").toString(), "04");
  EXPECT_EQ(headerMoney(42, "imp01"), "273.8200");
  EXPECT_EQ(headerMoney(42, "ims01"), "10.9528");
  EXPECT_EQ(header(42, "iva02").toString(), "22");
  EXPECT_EQ(headerMoney(42, "imp02"), "36.8900");
  EXPECT_EQ(headerMoney(42, "ims02"), "8.1158");
  EXPECT_EQ(headerMoney(42, "totimp"), "310.7100");
  EXPECT_EQ(headerMoney(42, "totiva"), "19.0700");
  EXPECT_EQ(headerMoney(42, "totale"), "329.7800");
  // The other customer's single line of 0,13: 0,0052 of tax is a cent.
  EXPECT_EQ(headerMoney(43, "imp01"), "0.1300");
  EXPECT_EQ(headerMoney(43, "totimp"), "0.1300");
  EXPECT_EQ(headerMoney(43, "totiva"), "0.0100");
  EXPECT_EQ(headerMoney(43, "totale"), "0.1400");
}

// ---- Refusals before anything is written --------------------------------------

class DeferredRefusalTest : public test::DeferredFixture {
 protected:
  void SetUp() override {
    DeferredFixture::SetUp();
    addNote(1, 5, QDate(2012, 3, 5));
    addLine(1, 1, "A", 1, 1.5);
    addNote(2, 6, QDate(2012, 3, 6));
    addLine(2, 1, "C", 1, 2, "22");
    addNote(3, 5, QDate(2012, 3, 7));
  }
  // Runs and checks that nothing changed.
  DeferredRunResult refused(const DeferredRunRequest& r) {
    const QStringList before = snapshot();
    const DeferredRunResult result = run(r);
    EXPECT_FALSE(result.written());
    EXPECT_EQ(snapshot(), before);
    return result;
  }
};

TEST_F(DeferredRefusalTest, AZeroPriceOrVatCodeOnAnItemLineStopsTheRun) {
  addLine(3, 1, "A", 1, 0);
  EXPECT_EQ(refused(request()).outcome, DeferredOutcome::ZeroPrices);
  ASSERT_TRUE(data.exec("UPDATE bolmo SET prezzo = 1, totrig = 1, iva = '00' WHERE bnumer = 3"));
  const DeferredRunResult result = refused(request(DeferredKind::Synthetic));
  EXPECT_EQ(result.outcome, DeferredOutcome::ZeroPrices);
  EXPECT_EQ(deferredRunRefusal(result), kMsgDeferredZeroPrices);
}

// Three notes of 40.000.000.000 each: one invoice would total past what an
// amount holds. The run is refused naming the customer, as an amount out of
// range, before anything is written (never as an archive refusing it).
TEST_F(DeferredRefusalTest, AnInvoiceTotallingPastTheEdgeStopsTheRunNamingItsCustomer) {
  addLine(3, 1, "A", 1, 40000000000.0);
  addNote(4, 5, QDate(2012, 3, 8));
  addLine(4, 1, "A", 1, 40000000000.0);
  addNote(5, 5, QDate(2012, 3, 9));
  addLine(5, 1, "A", 1, 40000000000.0);
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    const DeferredRunResult result = refused(request(kind));
    EXPECT_EQ(result.outcome, DeferredOutcome::AmountOutOfRange);
    EXPECT_EQ(deferredRunRefusal(result), kMsgDeferredAmountOutOfRange.arg(5));
  }
  // Two of them still fit.
  ASSERT_TRUE(data.exec("DELETE FROM bolmo WHERE bnumer = 5"));
  EXPECT_TRUE(run(request(DeferredKind::Synthetic)).written());
}

TEST_F(DeferredRefusalTest, AVatCodeMissingFromTheTableNamesTheNoteAndTheCode) {
  addLine(3, 1, "A", 1, 2, "99");
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    const DeferredRunResult result = refused(request(kind));
    EXPECT_EQ(result.outcome, DeferredOutcome::UnknownVat);
    EXPECT_EQ(result.note, "3/BA del 07/03/2012");
    EXPECT_EQ(result.code, "99");
    EXPECT_TRUE(deferredRunRefusal(result).contains("3/BA del 07/03/2012"));
    EXPECT_TRUE(deferredRunRefusal(result).contains("\"99\""));
  }
  // A priced text line without a code is refused the same way.
  ASSERT_TRUE(data.exec("DELETE FROM bolmo WHERE bnumer = 3"));
  addTextLine(3, 1, "TRASPORTO");
  ASSERT_TRUE(data.exec("UPDATE bolmo SET quantita = 1, prezzo = 5, totrig = 5 WHERE bnumer = 3"));
  EXPECT_EQ(refused(request()).outcome, DeferredOutcome::UnknownVat);
}

// A note line of a state that is none of the three was delivered: copied
// into the invoice and left out of its totals, it would never be charged.
TEST_F(DeferredRefusalTest, ALineStateTheSummaryCannotFileNamesTheNoteAndTheState) {
  addLine(3, 1, "C", 5, 2.5, "22");
  addLine(3, 2, "A", 4, 10, "04", "X");
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    const DeferredRunResult result = refused(request(kind));
    EXPECT_EQ(result.outcome, DeferredOutcome::UnknownState);
    EXPECT_EQ(result.note, "3/BA del 07/03/2012");
    EXPECT_EQ(result.code, "X");
    EXPECT_EQ(deferredRunRefusal(result),
              "ATTENZIONE !!! La bolla N° 3/BA del 07/03/2012 ha una riga con lo Stato \"X\": immettere solo "
              "V=Vendita, O=Omaggi, S=Sconto merci. Nessuna fattura è stata creata ...");
  }
  // Goods given as a discount are a state of a line, charged nothing; a
  // sale is charged: the invoice of note 3 then counts every line.
  const auto invoicedTaxable = [this] {
    return headerMoney(value("SELECT bnumer FROM fatmo WHERE numbo = 3").toInt(), "totimp");
  };
  for (const auto& [state, taxable] : {std::pair{"S", "12.5000"}, {"V", "52.5000"}}) {
    ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
    ASSERT_TRUE(data.exec("DELETE FROM fatte"));
    ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
    ASSERT_TRUE(data.exec("UPDATE bolmo SET bflag1 = ? WHERE bnumer = 3 AND bns = 2", {QString::fromLatin1(state)}));
    ASSERT_TRUE(run(request()).written()) << state;
    EXPECT_EQ(invoicedTaxable(), taxable) << state;
  }
}

TEST_F(DeferredRefusalTest, AnInvoiceWithoutPaymentTermsStopsTheRunNamingTheCustomer) {
  addLine(3, 1, "A", 1, 2);
  ASSERT_TRUE(data.exec("UPDATE bolte SET codpagamento = NULL"));
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    const DeferredRunResult result = refused(request(kind));
    EXPECT_EQ(result.outcome, DeferredOutcome::NoPaymentTerms);
    EXPECT_EQ(result.customer, 6);  // customer 5 has terms of its own
    EXPECT_EQ(deferredRunRefusal(result), kMsgDeferredNoPaymentTerms.arg(6));
  }
  // Perishable goods alone always go on terms 2.
  ASSERT_TRUE(data.exec("UPDATE bolmo SET articoli = ? WHERE bnumer = 2", {QString("B").leftJustified(15)}));
  EXPECT_TRUE(run(request()).written());
}

TEST_F(DeferredRefusalTest, AnEighthCodeInOneInvoiceNamesTheNoteThatBringsIt) {
  for (int k = 1; k <= 6; ++k) {
    const QString code = QStringLiteral("%1").arg(60 + k);
    addRow("aliquote", {{"codali", code}, {"perce", double(k)}, {"dscaliquo", "CODICE"}});
    addLine(1, 1 + k, "A", 1, 1, code);
  }
  // Note 1 holds seven codes (04 and 61..66); note 3 of the same customer
  // brings 22, but a change of customer lies between: by number, a separate
  // invoice takes it.
  addLine(3, 1, "C", 1, 1, "22");
  DeferredRunRequest byNumber = request();
  EXPECT_TRUE(run(byNumber).written());
  ASSERT_TRUE(data.exec("DELETE FROM fatte"));
  ASSERT_TRUE(data.exec("DELETE FROM fatmo"));
  ASSERT_TRUE(data.exec("UPDATE bolte SET flagfa = 'B'"));
  setCounter(kInvoiceSeries, 41);
  DeferredRunRequest byCustomer = request();
  byCustomer.selection.byCustomer = true;
  const DeferredRunResult result = refused(byCustomer);
  EXPECT_EQ(result.outcome, DeferredOutcome::EighthVat);
  EXPECT_EQ(result.note, "3/BA del 07/03/2012");
  EXPECT_EQ(result.code, "22");
}

TEST_F(DeferredRefusalTest, EveryNumberTheRunTakesMustBeFree) {
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 43}, {"codtipdoc", kInvoiceSeries}});
  const DeferredRunResult result = refused(request());
  EXPECT_EQ(result.outcome, DeferredOutcome::NumberUsed);
  EXPECT_EQ(result.usedNumber, 43);
  EXPECT_TRUE(deferredRunRefusal(result).contains("43"));
  // The same number of another year or series is no hindrance.
  ASSERT_TRUE(data.exec("UPDATE fatte SET codtipdoc = 'NC'"));
  EXPECT_TRUE(run(request()).written());
}

TEST_F(DeferredRefusalTest, NumbersPastSixteenBitsAreTakenAndNoneBeyondTheLargest) {
  DeferredRunRequest r = request();
  r.firstNumber = 40000;
  const DeferredRunResult result = run(r);
  ASSERT_TRUE(result.written());
  EXPECT_EQ(result.lastNumber, 40001);
  EXPECT_EQ(counter(kInvoiceSeries), 40001);
  EXPECT_EQ(headers(40001), 1);

  addNote(4, 5, QDate(2012, 3, 8));
  addLine(4, 1, "A", 1, 1);
  addNote(5, 6, QDate(2012, 3, 9));
  addLine(5, 1, "A", 1, 1);
  r.firstNumber = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(refused(r).outcome, DeferredOutcome::BadFirstNumber);
  r.firstNumber = 0;
  EXPECT_EQ(refused(r).outcome, DeferredOutcome::BadFirstNumber);
}

// ---- Atomicity ------------------------------------------------------------

TEST_F(DeferredRefusalTest, AFailureInTheMiddleLeavesEverythingAsItWas) {
  // The store refuses the lines of the second invoice.
  ASSERT_TRUE(data.exec("CREATE TRIGGER fail_second BEFORE INSERT ON fatmo WHEN NEW.bnumer = 43 "
                        "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  for (DeferredKind kind : {DeferredKind::Detailed, DeferredKind::Synthetic}) {
    const DeferredRunResult result = refused(request(kind));
    EXPECT_EQ(result.outcome, DeferredOutcome::Failed);
    EXPECT_EQ(deferredRunRefusal(result), kMsgDeferredFailed);
    EXPECT_EQ(result.invoices, 0);
  }
  ASSERT_TRUE(data.exec("DROP TRIGGER fail_second"));
  EXPECT_TRUE(run(request()).written());
}

TEST_F(DeferredRefusalTest, AStopInEitherPassLeavesEverythingAsItWas) {
  for (const QString& stopIn : {kStatusDeferredChecking, kStatusDeferredWriting}) {
    int calls = 0;
    const QStringList before = snapshot();
    const DeferredRunResult result = run(request(), [&](int done, int total, const QString& pass) {
      EXPECT_EQ(total, 3);
      ++calls;
      return !(pass == stopIn && done == 2);
    });
    EXPECT_EQ(result.outcome, DeferredOutcome::Cancelled);
    EXPECT_EQ(calls, stopIn == kStatusDeferredChecking ? 2 : 5);
    EXPECT_EQ(snapshot(), before);
  }
}

}  // namespace
}  // namespace orva::sales
