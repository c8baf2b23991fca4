/*
 * Tests the two steps that turn an agent's route into invoices and delivery notes:
 * planRouteDocuments decides the documents, their numbers and the refusals, and
 * writeRouteDocuments stores that plan. A test usually adds customers, calls build to lay out the
 * route's stops, gives those stops goods with addItemRow, then plans and writes. The checks read
 * the tables directly: headers, lines, counters, stock, last prices and the document recorded on
 * the stop. A refusal may concern one stop, leaving the others to go on, or the whole run, in
 * which case nothing may remain written.
 */
#include "sales/routes/RouteDocuments.h"

#include "sales/routes/RouteMessages.h"
#include "sales/routes_fixture.h"
#include "platform/PlatformMessages.h"
#include "sales/SalesMessages.h"
#include "support/SecondUser.h"

namespace orva::sales {
namespace {

class RouteDocumentsTest : public test::RoutesFixture {
 protected:
  // The base SetUp comes first because setCounter updates a row and does not insert one. With the
  // counters at 57 and 41, the first note of a run is 58 and the first invoice 42, the numbers
  // expected throughout.
  void SetUp() override {
    RoutesFixture::SetUp();
    setLastNumber(57);          // delivery notes, series BA
    setCounter(kInvoiceSeries, 41);
  }
  // An UPDATE that matches no row still succeeds, so this has an effect only on a series that
  // already has its counter.
  void setCounter(const QString& series, int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, series, kYear}));
  }
  // A series without a counter reads as -1, which no expected number equals.
  int32_t counter(const QString& series) {
    return documents::Numbering(data).lastNumber({kCompany, series, kYear}).value_or(-1);
  }
  RouteRunRequest request() const {
    RouteRunRequest r;
    r.company = kCompany;
    r.year = kYear;
    r.route = kRoute;
    r.invoiceDate = QStringLiteral("14/03/2012");
    r.deliveryDate = QStringLiteral("15/03/2012");
    // Today lies in a later year than the document dates on purpose: a field showing 2013 was
    // taken from today, one showing 2012 from the request's dates.
    r.today = QDate(2013, 1, 2);
    r.transportVat = QStringLiteral("22");
    return r;
  }
  RoutePlan plan() { return planRouteDocuments(data, request()); }
  // Plans afresh and writes at once; tests that need something to happen between the two steps
  // call them separately. The check is an EXPECT because googletest's ASSERT macros cannot be used
  // in a function that returns a value.
  RouteRunResult run(const RunStepReport& progress = {}) {
    const RoutePlan p = plan();
    EXPECT_TRUE(p.runRefusal.isEmpty()) << p.runRefusal.toStdString();
    return writeRouteDocuments(data, request(), p, progress);
  }
  // The column name is put into the text since a placeholder cannot stand for it; the number is
  // bound.
  QVariant invoiceField(int32_t number, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = ? AND codtipdoc = 'FA'").arg(QString::fromLatin1(field)),
                 {number});
  }
  QVariant noteField(int32_t number, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM bolte WHERE numero = ? AND codtipdoc = 'BA'").arg(QString::fromLatin1(field)),
                 {number});
  }
  // bns is the line's place in the document, counted from 1 in the order the goods were added to
  // the stop.
  QVariant invoiceLine(int32_t number, int bns, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatmo WHERE bnumer = ? AND bns = ?").arg(QString::fromLatin1(field)),
                 {number, bns});
  }
  QVariant noteLine(int32_t number, int bns, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM bolmo WHERE bnumer = ? AND bns = ?").arg(QString::fromLatin1(field)),
                 {number, bns});
  }
  // Adds both kinds together, so 0 shows that neither an invoice nor a note was left behind.
  int documents() { return count("SELECT (SELECT COUNT(*) FROM fatte) + (SELECT COUNT(*) FROM bolte)"); }
  // Turns the refusals into "customer: message" strings, so that one comparison checks which stops
  // were refused, why, and in what order.
  QStringList refusals(const RoutePlan& p) {
    QStringList out;
    for (const RouteStopRefusal& r : p.refusals) out << QStringLiteral("%1: %2").arg(r.stop.customer).arg(r.message);
    return out;
  }
};

// The customers are added out of visit order, so the numbers show that the sequence decides and
// not the order of entry.
TEST_F(RouteDocumentsTest, EachStopGetsTheDocumentOfItsKindInVisitOrder) {
  addCustomer(300, "TRECENTO", kRoute, 10, "F");
  addCustomer(100, "CENTO", kRoute, 20, "B");
  // The lower-case kind gives no document, although the stop has goods.
  addCustomer(200, "MINUSCOLO", kRoute, 15, "f");
  addCustomer(400, "NIENTE", kRoute, 30, "F");
  addCustomer(500, "ALTRO PRIMA", kRoute, 5, "F");
  build();
  addItemRow(kRoute, 500, 0, "A", 1, 1);
  addItemRow(kRoute, 300, 0, "A", 2, 1.5);
  addItemRow(kRoute, 100, 0, "B", 3, 0.8);
  addItemRow(kRoute, 200, 0, "A", 1, 1);
  // A quantity of 0 counts as no goods, so this stop gets nothing even though its kind is valid.
  // Of the five stops three are left: two invoices and one note.
  addItemRow(kRoute, 400, 0, "A", 0, 1);

  const RouteRunResult r = run();
  ASSERT_EQ(r.outcome, RouteRunOutcome::Made);
  EXPECT_EQ(r.invoices, 2);
  EXPECT_EQ(r.notes, 1);
  // Visit order: sequence 5 before 10.
  EXPECT_EQ(invoiceField(42, "cliente").toInt(), 500);
  // Invoices and notes are numbered apart: sequence 5 takes invoice 42, sequence 10 takes 43, and
  // the note at sequence 20 takes 58 from its own series.
  EXPECT_EQ(invoiceField(43, "cliente").toInt(), 300);
  EXPECT_EQ(noteField(58, "cliente").toInt(), 100);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE cliente IN (200, 400)"), 0);
  EXPECT_EQ(counter(kInvoiceSeries), 43);
  EXPECT_EQ(lastNumber(), 58);
  // The route records what it made.
  EXPECT_EQ(value("SELECT tipdoc || ' ' || numdoc FROM sgiro WHERE codcliente = 300 AND stampa = 'S'").toString(), "F 43");
  EXPECT_EQ(value("SELECT tipdoc || ' ' || numdoc FROM sgiro WHERE codcliente = 100 AND stampa = 'S'").toString(), "B 58");
  EXPECT_TRUE(value("SELECT numdoc FROM sgiro WHERE codcliente = 400 AND stampa = 'S'").isNull());
}

TEST_F(RouteDocumentsTest, TheInvoiceCarriesTheRouteTheDatesAndTheFixedTransportData) {
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  build();
  addItemRow(kRoute, 300, 0, "A", 2, 1.5);
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(invoiceField(42, "anno").toInt(), kYear);
  // The invoice date fills both dataor and datafa, while dataus takes the delivery date, one day
  // later.
  EXPECT_EQ(invoiceField(42, "dataor").toDate(), QDate(2012, 3, 14));
  EXPECT_EQ(invoiceField(42, "datafa").toDate(), QDate(2012, 3, 14));
  EXPECT_EQ(invoiceField(42, "dataus").toDate(), QDate(2012, 3, 15));
  // The 2013 comes from the request's today, not from the invoice date in 2012; the line's bdator
  // below follows today as well.
  EXPECT_EQ(invoiceField(42, "annofa").toInt(), 2013);
  EXPECT_EQ(invoiceField(42, "numfa").toInt(), 42);
  EXPECT_EQ(invoiceField(42, "oraus").toString(), "06.00");
  EXPECT_EQ(invoiceField(42, "agente").toInt(), kRoute);
  EXPECT_EQ(invoiceField(42, "codtra").toInt(), kRoute);
  EXPECT_EQ(invoiceField(42, "codpagamento").toInt(), 3);
  // The texts are stored padded with blanks to a fixed width, here 7 letters and 6 blanks, so a
  // comparison with the bare word would fail.
  EXPECT_EQ(invoiceField(42, "tipodoc").toString(), QString("FATTIMM").leftJustified(13));
  EXPECT_EQ(invoiceField(42, "aspetto").toString(), QString("Cartoni").leftJustified(25));
  EXPECT_EQ(invoiceField(42, "porto").toString(), QString("Porto franco").leftJustified(25));
  EXPECT_EQ(invoiceField(42, "causa").toString(), QString("Vendita").leftJustified(25));
  EXPECT_EQ(invoiceField(42, "acura").toString(), QString("Mittente").leftJustified(25));
  EXPECT_EQ(invoiceField(42, "fl1ts").toString(), "F");
  // This is the transportVat of the request, copied to the header.
  EXPECT_EQ(invoiceField(42, "ivaspe").toString(), "22");
  EXPECT_EQ(invoiceField(42, "regis").toString(), "");
  EXPECT_EQ(invoiceLine(42, 1, "bdator").toDate(), QDate(2013, 1, 2));
  EXPECT_EQ(invoiceLine(42, 1, "bflag1").toString(), "V");
  EXPECT_EQ(invoiceLine(42, 1, "tipmov").toString(), "AR");
  EXPECT_EQ(invoiceLine(42, 1, "unitam").toString(), "PZ");
  EXPECT_EQ(invoiceLine(42, 1, "costof").toDouble(), 0.60);
  EXPECT_EQ(invoiceLine(42, 1, "descrizione").toString(), "DESCR A");
}

TEST_F(RouteDocumentsTest, TheInvoiceVatSummaryAndTotalsIncludeStampDuty) {
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  // Stamp duty is set on the customer; the 2 euro reach the total without entering the taxable
  // amount or the VAT.
  ASSERT_TRUE(data.exec("UPDATE clienti SET bolli = 'S', impbol = 2 WHERE codcliente = 300"));
  build();
  addItemRow(kRoute, 300, 0, "C", 1, 10.00);  // 22 %
  addItemRow(kRoute, 300, 0, "A", 1, 3.00);   // 4 %
  addItemRow(kRoute, 300, 0, "C", 1, 5.50);   // 22 %, the same item again
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(invoiceField(42, "iva01").toString(), "22");
  // Lines with the same code are summed before the tax is worked out: 10.00 + 5.50 = 15.50, and 22
  // % of it is 3.41. The slots follow the first appearance of each code, so 22 stands before 04.
  EXPECT_EQ(invoiceField(42, "imp01").toDouble(), 15.50);
  EXPECT_EQ(invoiceField(42, "ims01").toDouble(), 3.41);
  EXPECT_EQ(invoiceField(42, "iva02").toString(), "04");
  EXPECT_EQ(invoiceField(42, "imp02").toDouble(), 3.00);
  EXPECT_EQ(invoiceField(42, "ims02").toDouble(), 0.12);
  // An unused slot holds two blanks and a zero amount, not null.
  EXPECT_EQ(invoiceField(42, "iva03").toString(), "  ");
  EXPECT_EQ(invoiceField(42, "imp03").toDouble(), 0.0);
  EXPECT_EQ(invoiceField(42, "totimp").toDouble(), 18.50);
  EXPECT_EQ(invoiceField(42, "totiva").toDouble(), 3.53);
  EXPECT_EQ(invoiceField(42, "bolli").toDouble(), 2.0);
  // 18.50 taxable + 3.53 VAT (3.41 + 0.12) + 2.00 stamp duty = 24.03.
  EXPECT_EQ(invoiceField(42, "totale").toDouble(), 24.03);
  // The last price: one row per item, the second line's, dated as the invoice.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo WHERE codcli = 300 AND articoli = 'C'"), 1);
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 300 AND articoli = 'C'").toDouble(), 5.50);
  EXPECT_EQ(value("SELECT bdator FROM ultprezzo WHERE codcli = 300 AND articoli = 'C'").toDate(), QDate(2012, 3, 14));
}

TEST_F(RouteDocumentsTest, LineAmountsRoundHalvesToEvenAndParcelsFollowTheUnitAndPack) {
  addItem("K", "FORMAGGIO", "04", 1, 1, "N");
  addItem("P", "UOVA", "04", 1, 1, "N");
  ASSERT_TRUE(data.exec("UPDATE articoli SET umart = 'KG' WHERE codart = 'K'"));
  ASSERT_TRUE(data.exec("UPDATE articoli SET imbart = 6 WHERE codart = 'P'"));
  addCustomer(100, "CENTO", kRoute, 1, "B");
  build();
  // 0.125 and 0.375 are exact in binary, so they are true halves of a cent: 0.125 goes down to
  // 0.12 and 0.375 up to 0.38, the even cent each time. Rounding halves up would give 0.13 for the
  // first.
  addItemRow(kRoute, 100, 0, "A", 1, 0.125);
  addItemRow(kRoute, 100, 0, "B", 1, 0.375);
  addItemRow(kRoute, 100, 0, "K", 3.5, 1);
  addItemRow(kRoute, 100, 0, "P", 30, 1);
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(noteLine(58, 1, "totrig").toDouble(), 0.12);
  EXPECT_EQ(noteLine(58, 2, "totrig").toDouble(), 0.38);
  // Item A gets no parcel count at all, which is null and not 0.
  EXPECT_TRUE(noteLine(58, 1, "colli").isNull());
  // Goods sold by weight count as one parcel whatever they weigh, here 3.5 kg; the eggs are
  // divided by their pack, 30 / 6 = 5.
  EXPECT_EQ(noteLine(58, 3, "colli").toDouble(), 1.0);
  EXPECT_EQ(noteLine(58, 4, "colli").toDouble(), 5.0);
  // The note differs from an invoice in these fields: where the invoice has a year in annofa and F
  // in fl1ts, the note has 0 and a blank.
  EXPECT_EQ(noteField(58, "flagfa").toString(), "B");
  EXPECT_EQ(noteField(58, "annofa").toInt(), 0);
  EXPECT_EQ(noteField(58, "fl1ts").toString(), " ");
}

TEST_F(RouteDocumentsTest, TheLineKeepsTheBarcodeApartFromTheItemAndStockMovesOnIt) {
  addItem("D", "SENZA CODICE", "04", 1, 1, "N");
  addCustomer(100, "CENTO", kRoute, 1, "B");
  build();
  addItemRow(kRoute, 100, 0, "A", 4, 1);
  addItemRow(kRoute, 100, 0, "D", 2, 1);
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(noteLine(58, 1, "eanrig").toString(), "8000000000017");
  EXPECT_EQ(noteLine(58, 1, "articoli").toString(), QString("A").leftJustified(15));
  EXPECT_TRUE(noteLine(58, 2, "eanrig").isNull());
  // Four pieces leave both the item's stock, 100 to 96, and that of the barcode on the line, 50 to
  // 46; the other barcode keeps its 50.
  EXPECT_EQ(stockOf("A"), "96.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "46.0000");
  EXPECT_EQ(barcodeStock("8000000000024"), "50.0000");
  EXPECT_EQ(stockOf("D"), "98.0000");  // an item without barcode moves all the same
  EXPECT_EQ(value("SELECT eanrig FROM ultprezzo WHERE articoli = 'A'").toString(), "8000000000017");
}

TEST_F(RouteDocumentsTest, ATypeThatDoesNotMoveStockLeavesStockAlone) {
  // The stock movement is switched off on the document type, not on the item, so the same sale
  // would otherwise lower the stock to 96.
  ASSERT_TRUE(data.exec("UPDATE tipodoc SET maga = 'NO' WHERE coddoc = 'FATTIMM'"));
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  build();
  addItemRow(kRoute, 300, 0, "A", 4, 1);
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(stockOf("A"), "100.0000");
  // The last price is recorded even when stock does not move.
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 1);
}

TEST_F(RouteDocumentsTest, ASecondRunDoesNotMakeTheDocumentsAgainAndSaysSo) {
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(100, "CENTO", kRoute, 2, "B");
  build();
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  addItemRow(kRoute, 100, 0, "A", 1, 1);
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);

  const RoutePlan second = plan();
  // Both stops are counted as already made and neither is planned, so the stock stays at 98, each
  // of the two pieces taken off once.
  EXPECT_EQ(second.alreadyMade, 2);
  EXPECT_TRUE(second.documents.empty());
  EXPECT_EQ(documents(), 2);
  EXPECT_EQ(stockOf("A"), "98.0000");

  // A document deleted since is made again, under the next number.
  ASSERT_TRUE(data.exec("DELETE FROM bolte WHERE numero = 58"));
  ASSERT_TRUE(data.exec("DELETE FROM bolmo WHERE bnumer = 58"));
  const RoutePlan third = plan();
  EXPECT_EQ(third.alreadyMade, 1);
  ASSERT_EQ(third.documents.size(), 1u);
  EXPECT_EQ(third.documents[0].stop.customer, 100);
  // The counter had reached 58, and a deleted number is not given out again.
  EXPECT_EQ(third.documents[0].number, 59);
}

TEST_F(RouteDocumentsTest, AUsedNumberIsReportedForItsStopAndTheOthersGoOnWithTheNextFreeNumber) {
  // Both numbers right after the counter's 41 are occupied, which shows whether the plan steps
  // over one used number or all that follow.
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 42}, {"codtipdoc", "FA"}, {"cliente", 6}});
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 43}, {"codtipdoc", "FA"}, {"cliente", 6}});
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(310, "TRECENTODIECI", kRoute, 2, "F");
  addCustomer(320, "TRECENTOVENTI", kRoute, 3, "F");
  addCustomer(100, "CENTO", kRoute, 4, "B");
  build();
  for (int32_t c : {300, 310, 320, 100}) addItemRow(kRoute, c, 0, "A", 1, 1);

  const RoutePlan p = plan();
  // Customer 300 meets the used 42 and is refused. The next stop is not refused for 43 as well:
  // numbering moves on to the first free number, so 310 gets 44 and 320 gets 45.
  EXPECT_EQ(refusals(p), QStringList{"300: " + kMsgInvoiceNumberTaken});
  ASSERT_EQ(writeRouteDocuments(data, request(), p).outcome, RouteRunOutcome::Made);
  EXPECT_EQ(invoiceField(44, "cliente").toInt(), 310);
  EXPECT_EQ(invoiceField(45, "cliente").toInt(), 320);
  EXPECT_EQ(noteField(58, "cliente").toInt(), 100);
  EXPECT_EQ(counter(kInvoiceSeries), 45);
  // Tried again, the stop that met the used number is made.
  const RoutePlan again = plan();
  EXPECT_TRUE(again.refusals.empty());
  ASSERT_EQ(again.documents.size(), 1u);
  EXPECT_EQ(again.documents[0].stop.customer, 300);
  // The counter now stands at 45, past the used numbers, so the stop refused before is simply
  // planned with 46.
  EXPECT_EQ(again.documents[0].number, 46);
}

// The plan numbers the stops before its question; a number another clerk
// takes between the answer and the write refuses the whole run, nothing
// written and the other's document left as it was.
TEST_F(RouteDocumentsTest, ANumberTakenByAnotherClerkAfterThePlanRefusesTheRunAndWritesNothing) {
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(100, "CENTO", kRoute, 2, "B");
  build();
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  addItemRow(kRoute, 100, 0, "A", 1, 1);
  // One plan serves both cases below, so each write works from numbers fixed before the other
  // clerk acts.
  const RoutePlan p = plan();
  ASSERT_TRUE(p.refusals.empty());
  ASSERT_EQ(p.documents.size(), 2u);
  const std::string stockBefore = stockOf("A");
  // One case for each kind of document, because the result must also tell which kind's number was
  // used.
  struct Case {
    const char* table;
    int32_t number;
    bool invoice;
  } cases[] = {{"fatte", 42, true}, {"bolte", 58, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    RouteRunResult result;
    {
      // The second user's insert runs just before the next transaction begins, after the plan but
      // before the write. The block ends this object's life before the results are checked.
      test::SecondUserBeforeNextBegin other(data, [&](db::Database& own) {
        ASSERT_TRUE(own.exec(QStringLiteral("INSERT INTO %1 (codutente, anno, numero, codtipdoc, cliente) "
                                            "VALUES (?, ?, ?, ?, 6)").arg(QLatin1String(c.table)),
                             {kCompany, kYear, c.number, c.invoice ? kInvoiceSeries : kSeries}));
      });
      result = writeRouteDocuments(data, request(), p);
      // Proves that the other clerk's insert took place; without it the outcome would say nothing
      // about the clash.
      ASSERT_TRUE(other.acted());
    }
    EXPECT_EQ(result.outcome, RouteRunOutcome::NumberUsed);
    EXPECT_EQ(result.usedByInvoice, c.invoice);
    // The one document is the other clerk's. In the note case this also shows that invoice 42,
    // whose number was still free and whose stop comes first, was not left behind.
    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(value(QStringLiteral("SELECT cliente FROM %1 WHERE numero = ?").arg(QLatin1String(c.table)), {c.number})
                  .toInt(),
              6);
    EXPECT_EQ(stockOf("A"), stockBefore);
    EXPECT_EQ(counter(kInvoiceSeries), 41);
    EXPECT_EQ(counter(kSeries), 57);
    // Removes the other clerk's document so that the next case, and the plan after the loop, find
    // the numbers free again.
    ASSERT_TRUE(data.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table))));
  }
  // The refused run left nothing that stops it being made again.
  const RoutePlan again = plan();
  ASSERT_EQ(writeRouteDocuments(data, request(), again).outcome, RouteRunOutcome::Made);
  EXPECT_EQ(invoiceField(42, "cliente").toInt(), 300);
  EXPECT_EQ(noteField(58, "cliente").toInt(), 100);
}

TEST_F(RouteDocumentsTest, ASeriesWithoutItsCounterStopsTheRunBeforeAnythingIsWritten) {
  // The invoice counter goes while the note counter stays, and the note's stop comes first on the
  // route: the missing series must be noticed before that note is written.
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'FA'"));
  addCustomer(100, "CENTO", kRoute, 1, "B");
  addCustomer(300, "TRECENTO", kRoute, 2, "F");
  build();
  addItemRow(kRoute, 100, 0, "A", 1, 1);
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  const RoutePlan p = plan();
  EXPECT_EQ(p.runRefusal, kMsgRouteNoCounter.arg("FA"));
  // Handed a plan that carries a run refusal, the write fails by itself and does not rely on the
  // caller having looked at it.
  EXPECT_EQ(writeRouteDocuments(data, request(), p).outcome, RouteRunOutcome::Failed);
  EXPECT_EQ(documents(), 0);
}

TEST_F(RouteDocumentsTest, AnEighthVatCodeStopsTheRunBeforeAnythingIsWritten) {
  addCustomer(100, "CENTO", kRoute, 1, "B");
  addCustomer(300, "TRECENTO", kRoute, 2, "F");
  build();
  addItemRow(kRoute, 100, 0, "A", 1, 1);
  // Codes 31 to 38, each with its own rate and item, all land on one invoice: eight codes, one
  // more than an invoice may carry.
  for (int k = 1; k <= 8; ++k) {
    const QString code = QStringLiteral("%1").arg(30 + k);
    addRow("aliquote", {{"codali", code}, {"perce", double(k)}, {"dscaliquo", "IVA " + code}});
    addItem("V" + code, "VARIO " + code, code, 1, 1, "N");
    addItemRow(kRoute, 300, 0, "V" + code, 1, 1);
  }
  const RoutePlan p = plan();
  // Too many codes on one customer's invoice refuse the run as a whole, not just that stop; the
  // message names the customer.
  EXPECT_EQ(p.runRefusal, kMsgRouteTooManyVatCodes.arg("TRECENTO"));
  EXPECT_EQ(documents(), 0);
}

TEST_F(RouteDocumentsTest, ACarrierWithoutInvoicesRefusesEachInvoiceStopAndTheNotesAreMade) {
  // A blank type counts as none. The notes' type is left in place, so the carrier can still
  // deliver with notes.
  ASSERT_TRUE(data.exec("UPDATE trasportatori SET tipdocfa = ' ' WHERE codtra = 1"));
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(310, "TRECENTODIECI", kRoute, 2, "F");
  addCustomer(100, "CENTO", kRoute, 3, "B");
  build();
  for (int32_t c : {300, 310, 100}) addItemRow(kRoute, c, 0, "A", 1, 1);
  const RoutePlan p = plan();
  EXPECT_EQ(refusals(p), (QStringList{"300: " + kMsgNoInvoiceType, "310: " + kMsgNoInvoiceType}));
  ASSERT_EQ(writeRouteDocuments(data, request(), p).outcome, RouteRunOutcome::Made);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
  EXPECT_EQ(noteField(58, "cliente").toInt(), 100);
  // The refused invoice stops use up no numbers.
  EXPECT_EQ(counter(kInvoiceSeries), 41);
}

TEST_F(RouteDocumentsTest, AnUnknownItemOrVatCodeRefusesItsStopOnly) {
  // The item exists but its VAT code 77 has no rate, a different refusal from an item that is
  // missing altogether.
  addItem("Q", "SENZA IVA", "77", 1, 1, "N");
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(310, "TRECENTODIECI", kRoute, 2, "F");
  addCustomer(320, "TRECENTOVENTI", kRoute, 3, "F");
  build();
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  // The same stop also has a good line for item A; one unknown item refuses the stop entirely, so
  // no partial invoice is planned.
  addItemRow(kRoute, 300, 0, "NONCE", 1, 1);
  addItemRow(kRoute, 310, 0, "Q", 1, 1);
  addItemRow(kRoute, 320, 0, "A", 1, 1);
  const RoutePlan p = plan();
  EXPECT_EQ(refusals(p), (QStringList{"300: " + kMsgRouteItemUnknown.arg("NONCE"),
                                      "310: " + kMsgInvoiceItemVatUnknown.arg("77", "Q")}));
  ASSERT_EQ(p.documents.size(), 1u);
  EXPECT_EQ(p.documents[0].stop.customer, 320);
  // Refused stops take no number: the third stop gets 42, the first of the series, leaving no gap.
  EXPECT_EQ(p.documents[0].number, 42);
}

TEST_F(RouteDocumentsTest, TwoSitesOfOneCustomerGetTwoDocumentsAndADoubledStopOnlyOne) {
  addCustomer(300, "TRECENTO", kRoute, 9, "B");
  addSite(300, 1, kRoute, "1", "MAGAZZINO");
  addSite(300, 2, kRoute, "2", "NEGOZIO");
  build();
  addItemRow(kRoute, 300, 1, "A", 1, 1);
  addItemRow(kRoute, 300, 2, "B", 2, 1);
  // Adds a second stop row for site 2 directly, since the fixture's helpers lay out a single one
  // for each site.
  ASSERT_TRUE(data.exec("INSERT INTO sgiro (agente, codcliente, codsede, dscsede, stampa, sgiro, ns, tipodocs) "
                        "VALUES (1, 300, 2, 'NEGOZIO', 'S', 3, 1, 'B')"));
  ASSERT_EQ(run().outcome, RouteRunOutcome::Made);
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolte"), 2);
  EXPECT_EQ(noteField(58, "codsede").toInt(), 1);
  EXPECT_EQ(noteField(58, "dscsede").toString(), "MAGAZZINO");
  EXPECT_EQ(noteField(59, "codsede").toInt(), 2);
  // The doubled stop must not double the goods either: note 59 has its one line.
  EXPECT_EQ(count("SELECT COUNT(*) FROM bolmo WHERE bnumer = 59"), 1);
}

TEST_F(RouteDocumentsTest, AFailureMidRunOrAStopLeavesEverythingAsItWas) {
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  addCustomer(100, "CENTO", kRoute, 2, "B");
  addCustomer(310, "TRECENTODIECI", kRoute, 3, "F");
  build();
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  addItemRow(kRoute, 100, 0, "A", 1, 1);
  addItemRow(kRoute, 310, 0, "C", 1, 1);

  // The progress callback lets the first step through and answers false at the second, so the run
  // is stopped partway.
  int calls = 0;
  EXPECT_EQ(run([&calls](int, int, const QString&) { return ++calls < 2; }).outcome, RouteRunOutcome::Stopped);
  EXPECT_EQ(documents(), 0);

  // The trigger makes SQLite reject a line for item C, which stands on the last stop alone, so the
  // failure comes as late in the run as the route allows.
  ASSERT_TRUE(data.exec("CREATE TRIGGER rompi BEFORE INSERT ON fatmo WHEN NEW.articoli = 'C' "
                        "BEGIN SELECT RAISE(ABORT, 'disco pieno'); END"));
  EXPECT_EQ(run().outcome, RouteRunOutcome::Failed);
  EXPECT_EQ(documents(), 0);
  // Headers, lines, last prices, stock, both counters and the route's own record must go back
  // together; a counter left ahead would leave a gap in the numbers, a record left on a stop would
  // point to no document.
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ultprezzo"), 0);
  EXPECT_EQ(stockOf("A"), "100.0000");
  EXPECT_EQ(counter(kInvoiceSeries), 41);
  EXPECT_EQ(lastNumber(), 57);
  EXPECT_EQ(count("SELECT COUNT(*) FROM sgiro WHERE numdoc IS NOT NULL"), 0);
}

TEST_F(RouteDocumentsTest, ADateThatIsNoneStopsTheRunAndAnEmptyRouteDoesNothing) {
  // Planned before any customer is added: an empty route is not an error, it just has no stop
  // rows.
  EXPECT_EQ(plan().stopRows, 0);
  addCustomer(300, "TRECENTO", kRoute, 1, "F");
  build();
  addItemRow(kRoute, 300, 0, "A", 1, 1);
  RouteRunRequest r = request();
  // The text has the right form but names a day that does not exist, so checking the format alone
  // would let it through.
  r.invoiceDate = QStringLiteral("31/02/2012");
  EXPECT_EQ(planRouteDocuments(data, r).runRefusal, kMsgBadDate);
  r = request();
  r.year = 0;
  // With no year given the plan takes today's, 2013, and not that of the invoice date, 2012.
  EXPECT_EQ(planRouteDocuments(data, r).year, 2013);
}

}  // namespace
}  // namespace orva::sales
