#include "platform/format/ItalianNumber.h"
#include "sales/invoices/InvoiceFromCounterSale.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/invoices/InvoiceMessages.h"
#include "sales/orders_fixture.h"
#include "sales/SalesMessages.h"

namespace orva::sales {
namespace {

using test::money;

class InvoiceRunsTest : public test::OrdersFixture {
 protected:
  static inline const QString kInvoiceSeries = QStringLiteral("FA");

  void SetUp() override {
    OrdersFixture::SetUp();
    addRow("aliquote", {{"codali", "10"}, {"perce", 10.0}, {"dscaliquo", "IVA 10%"}});
    setInvoiceCounter(40);
  }
  void setInvoiceCounter(int32_t n) {
    ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = ? WHERE codutente = ? AND tipo = ? AND anno = ?",
                          {n, kCompany, kInvoiceSeries, kYear}));
  }
  int32_t invoiceCounter() { return documents::Numbering(data).lastNumber({kCompany, kInvoiceSeries, kYear}).value_or(-1); }
  InvoiceRunRequest request(int32_t typed, const QString& type = QStringLiteral("FATTIMM")) {
    InvoiceRunRequest r;
    r.company = kCompany;
    r.year = kYear;
    r.documentType = type;
    r.series = kInvoiceSeries;
    r.stockSwitch = QStringLiteral("SI");
    r.typedNumber = typed;
    r.transport.documentDate = QStringLiteral("20/04/2012");
    r.transport.exitDate = QStringLiteral("20/04/2012");
    r.transport.exitTime = QStringLiteral("10.30");
    r.transport.parcels = QStringLiteral("0");
    r.transport.weight = QStringLiteral("0");
    r.transport.charges = QStringLiteral("0");
    r.transport.aspect = QStringLiteral("SCATOLE");
    r.stampDutyCode = QStringLiteral("22");
    return r;
  }
  QVariant invoiceField(int32_t number, const char* field) {
    return value(QStringLiteral("SELECT %1 FROM fatte WHERE numero = ? AND codtipdoc = 'FA'").arg(QLatin1String(field)),
                 {number});
  }
  std::string invoiceMoney(int32_t number, const char* field) {
    return money(Currency::fromVariant(invoiceField(number, field)));
  }
  // An order line with its own amount, VAT code and state.
  void addPricedLine(int32_t order, int bns, const QString& item, double quantity, double price, double total,
                     const QString& vat, const QString& state = QStringLiteral("V")) {
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", order}, {"bns", bns},
                         {"articoli", item.leftJustified(15)}, {"eanrig", QVariant()}, {"quantita", quantity},
                         {"prezzo", price}, {"totrig", total}, {"descrizione", "RIGA"}, {"tipmov", "AR"},
                         {"bflag1", state}, {"iva", vat}});
  }
};

TEST_F(InvoiceRunsTest, AnOrderOfGoodsThatKeepBecomesOneInvoiceWithItsLastPricesStockAndTotals) {
  addOrder(20, 1);
  addOrderLine(20, 1, "A", "8000000000017", 3);
  addOrderLine(20, 2, "C", "8000000000048", 2);
  const InvoiceRunResult r = makeInvoiceFromOrder(data, request(41), order(20));
  ASSERT_EQ(r.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(r).toStdString();
  EXPECT_EQ(r.firstNumber, 41);
  EXPECT_EQ(r.lastNumber, 41);
  EXPECT_EQ(invoiceCounter(), 41);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bnumer = 41"), 2);
  EXPECT_EQ(orderField(20, "flagfa").toString(), "F");
  EXPECT_EQ(invoiceField(41, "tipodoc").toString(), QStringLiteral("FATTIMM").leftJustified(13));
  EXPECT_EQ(invoiceField(41, "fl1ts").toString(), "F");
  EXPECT_EQ(invoiceField(41, "datafa").toDate(), QDate(2012, 4, 20));
  EXPECT_EQ(invoiceField(41, "annofa").toInt(), 2012);
  EXPECT_EQ(invoiceField(41, "cliente").toInt(), 5);
  EXPECT_EQ(stockOf("A"), "97.0000");
  EXPECT_EQ(barcodeStock("8000000000017"), "47.0000");
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5 AND articoli = ?", {QStringLiteral("C").leftJustified(15)})
                .toDouble(),
            2.0);
  EXPECT_EQ(value("SELECT unitam FROM fatmo WHERE bnumer = 41 AND bns = 1").toString(), "PZ");  // the item's unit
  // Lines of 6.00 at 4% and 4.00 at 4%: one slot.
  EXPECT_EQ(invoiceField(41, "iva01").toString(), "04");
  EXPECT_EQ(invoiceMoney(41, "imp01"), "10.0000");
  EXPECT_EQ(invoiceMoney(41, "totimp"), "10.0000");
  EXPECT_EQ(invoiceMoney(41, "totiva"), "0.4000");
  EXPECT_EQ(invoiceMoney(41, "totale"), "10.4000");
}

TEST_F(InvoiceRunsTest, FreeGoodsComeOffTheSoldGoodsOfTheirCodeAndTheirTaxIsCharged) {
  addOrder(21, 1);
  addPricedLine(21, 1, "A", 1, 1000, 1000, "10");
  addPricedLine(21, 2, "A", 1, 100, 100, "10", "O");
  ASSERT_EQ(makeInvoiceFromOrder(data, request(41), order(21)).outcome, InvoiceRunOutcome::Made);
  EXPECT_EQ(invoiceMoney(41, "imp01"), "900.0000");
  EXPECT_EQ(invoiceMoney(41, "ims01"), "90.0000");
  EXPECT_EQ(invoiceMoney(41, "impom1"), "100.0000");
  EXPECT_EQ(invoiceMoney(41, "imsm1"), "10.0000");
  EXPECT_EQ(invoiceMoney(41, "totimp"), "900.0000");
  EXPECT_EQ(invoiceMoney(41, "totiva"), "100.0000");
  EXPECT_EQ(invoiceMoney(41, "totale"), "1000.0000");
}

TEST_F(InvoiceRunsTest, PerishableGoodsOnALongTermGoIntoASecondInvoiceWithTheThirtyDayTerm) {
  addOrder(22, 3);  // two instalments
  addOrderLine(22, 1, "A", "8000000000017", 3);
  addOrderLine(22, 2, "B", "8000000000031", 4);  // milk: perishable
  addOrderLine(22, 3, "", QVariant(), 0, "NO");
  InvoiceRunRequest r = request(41);
  r.transport.charges = QStringLiteral("10");
  r.expensesCode = QStringLiteral("22");
  r.expensesVat = Currency::fromDouble(2.2);
  r.stampDuty = Currency::fromInt(2);
  const InvoiceRunResult made = makeInvoiceFromOrder(data, r, order(22));
  ASSERT_EQ(made.outcome, InvoiceRunOutcome::Made);
  EXPECT_EQ(made.mainNumber, 41);
  EXPECT_EQ(made.perishableNumber, 42);
  EXPECT_EQ(invoiceCounter(), 42);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatmo WHERE bnumer = 41"), 2);  // pasta and the text line
  EXPECT_EQ(value("SELECT bns FROM fatmo WHERE bnumer = 42").toInt(), 2);
  EXPECT_EQ(invoiceField(41, "codpagamento").toInt(), 3);
  EXPECT_EQ(invoiceField(42, "codpagamento").toInt(), 2);
  // The charges once, on the first: expenses into taxable and tax, stamp duty kept.
  EXPECT_EQ(invoiceMoney(41, "spese"), "10.0000");
  EXPECT_EQ(invoiceMoney(41, "bolli"), "2.0000");
  EXPECT_EQ(invoiceMoney(41, "totimp"), "16.0000");
  EXPECT_EQ(invoiceMoney(41, "totale"), money(Currency::fromDouble(16 + 0.24 + 2.2 + 0.44 + 2)));
  EXPECT_EQ(invoiceMoney(42, "spese"), "0.0000");
  EXPECT_EQ(invoiceMoney(42, "bolli"), "0.0000");
}

TEST_F(InvoiceRunsTest, NumbersFillAGapOrContinueTheSeriesAndAnythingElseIsRefusedBeforeWriting) {
  addOrder(23, 1);
  addOrderLine(23, 1, "A", "8000000000017", 1);
  addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 12}, {"codtipdoc", "FA"}});
  const struct {
    int32_t typed;
    InvoiceRunOutcome outcome;
  } refused[] = {{0, InvoiceRunOutcome::NumberNotValid},
                 {-3, InvoiceRunOutcome::NumberNotValid},
                 {55, InvoiceRunOutcome::NumberAboveCounter},
                 {12, InvoiceRunOutcome::NumberUsed}};
  for (const auto& c : refused) {
    const InvoiceRunResult r = makeInvoiceFromOrder(data, request(c.typed), order(23));
    EXPECT_EQ(r.outcome, c.outcome) << c.typed;
    EXPECT_FALSE(invoiceRunMessage(r).isEmpty());
  }
  EXPECT_EQ(invoiceRunMessage({InvoiceRunOutcome::NumberUsed}), kMsgInvoiceNumberTaken);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 1);
  EXPECT_EQ(orderField(23, "flagfa").toString(), "L");
  EXPECT_EQ(stockOf("A"), "100.0000");
  // A free number below the counter fills the gap and leaves the counter.
  ASSERT_EQ(makeInvoiceFromOrder(data, request(13), order(23)).outcome, InvoiceRunOutcome::Made);
  EXPECT_EQ(invoiceCounter(), 40);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE numero = 13"), 1);
}

TEST_F(InvoiceRunsTest, ARunThatCannotMakeItsInvoiceSaysSoAndMarksNothing) {
  addOrder(24, 1);  // no lines
  EXPECT_EQ(makeInvoiceFromOrder(data, request(41), order(24)).outcome, InvoiceRunOutcome::NoDocument);
  EXPECT_EQ(makeInvoiceFromOrder(data, request(41), order(99)).outcome, InvoiceRunOutcome::NoDocument);
  EXPECT_EQ(orderField(24, "flagfa").toString(), "L");
  addOrderLine(24, 1, "A", "8000000000017", 1);
  addOrderLine(24, 2, "GONE", QVariant(), 1);  // an item deleted since
  const InvoiceRunResult unknown = makeInvoiceFromOrder(data, request(41), order(24));
  EXPECT_EQ(unknown.outcome, InvoiceRunOutcome::UnknownItem);
  EXPECT_TRUE(invoiceRunMessage(unknown).contains(QStringLiteral("GONE")));
  EXPECT_EQ(stockOf("A"), "100.0000");
  ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = 'FA'"));
  ASSERT_TRUE(data.exec("DELETE FROM movimenti WHERE bns = 2"));
  EXPECT_EQ(makeInvoiceFromOrder(data, request(41), order(24)).outcome, InvoiceRunOutcome::NoCounter);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
}

TEST_F(InvoiceRunsTest, ALineOfNoQuantityLeavesTheItemsAverageCostAsItIs) {
  // Pasta is out of stock at an average cost of 0.55 against a finished cost of 0.60.
  ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 0, valgia = 0 WHERE codart = 'A'"));
  addOrder(25, 1);
  addOrderLine(25, 1, "A", "8000000000017", 0);
  addOrderLine(25, 2, "C", "8000000000048", 1);
  ASSERT_EQ(makeInvoiceFromOrder(data, request(41), order(25)).outcome, InvoiceRunOutcome::Made);
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT cosmp FROM articoli WHERE codart = 'A'"))), "0.5500");
  EXPECT_EQ(stockOf("C"), "99.0000");
}

class InvoiceFromSaleTest : public InvoiceRunsTest {
 protected:
  CounterSale sale{true, kCompany, kYear, 7};
  void SetUp() override {
    InvoiceRunsTest::SetUp();
    addRow("ventet", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 7}, {"cliente", 5},
                      {"dsccliente", "ROSSI SNC"}, {"codpagamento", 4}, {"flagfa", ""}, {"regis", "R"}});
  }
  // A line as the counter writes it: its total the quantity at the price
  // as sold, not rounded.
  void addSaleLine(int bns, const QString& item, const QVariant& ean, double przsco, double quantity,
                   const QString& vat, const char* table = "venmot", const QString& state = QStringLiteral("V"),
                   int32_t number = 7) {
    addRow(table, {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", number}, {"bns", bns}, {"articoli", item},
                   {"eanrig", ean}, {"przsco", przsco}, {"prezzo", przsco}, {"quantita", quantity},
                   {"totrig", przsco * quantity}, {"iva", vat}, {"bflag1", state}, {"tipmov", "AR"},
                   {"descrizione", "RIGA"}, {"costof", 1.23456}});
  }
  // The total the sale's form shows, to the cent, and hands its invoice.
  Currency shownTotal(const CounterSale& s) {
    return parseTypedAmount(formatNumber(counterSaleTotals(data, s).net, QStringLiteral("#,###,##0.00")))
        .value_or(Currency());
  }
};

TEST_F(InvoiceFromSaleTest, TheSaleBecomesAnInvoiceNetOfVatWithItsReceipt) {
  addSaleLine(1, "C", "8000000000048", 12.20, 3, "22");
  InvoiceRunRequest r = request(41, QStringLiteral("FATTIMMNM"));
  r.stockSwitch = QStringLiteral("NO");
  const InvoiceRunResult made =
      makeInvoiceFromCounterSale(data, r, sale, {QStringLiteral("123456789012345"), QDate(2012, 4, 19)},
                                 shownTotal(sale));
  ASSERT_EQ(made.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(made).toStdString();
  EXPECT_EQ(value("SELECT prezzo FROM fatmo WHERE bnumer = 41").toDouble(), 10.0);
  EXPECT_EQ(value("SELECT totrig FROM fatmo WHERE bnumer = 41").toDouble(), 30.0);
  EXPECT_EQ(value("SELECT costof FROM fatmo WHERE bnumer = 41").toDouble(), 1.23);
  EXPECT_EQ(invoiceMoney(41, "imp01"), "30.0000");
  EXPECT_EQ(invoiceMoney(41, "ims01"), "6.6000");
  EXPECT_EQ(invoiceMoney(41, "totimp"), "30.0000");
  EXPECT_EQ(invoiceMoney(41, "totiva"), "6.6000");
  EXPECT_EQ(invoiceMoney(41, "totale"), "36.6000");
  EXPECT_EQ(invoiceField(41, "scontrino").toString(), "123456789012");
  EXPECT_EQ(invoiceField(41, "datasco").toDate(), QDate(2012, 4, 19));
  EXPECT_EQ(invoiceField(41, "codpagamento").toInt(), 4);
  EXPECT_EQ(invoiceField(41, "regis").toString(), "R");
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 7").toString(), "F");
  EXPECT_EQ(invoiceCounter(), 41);
  // The customer's last price is the net one.
  EXPECT_EQ(value("SELECT prezzo FROM ultprezzo WHERE codcli = 5").toDouble(), 10.0);
  EXPECT_EQ(stockOf("C"), "100.0000");  // the type moves no stock
}

// The invoice charges what the customer paid at the counter: its total is
// the sale's, its taxable the lines' net amounts, its VAT the rest; each
// slot's tax is what its lines were sold at beyond their net amounts, so
// the VAT rows printed and sent to the accountant add to the invoice's VAT
// and, with the taxable, to what the sale charged. Expenses and stamp duty
// typed in the dialog are kept in the header, beside the totals: the
// invoice still charges what the sale did.
TEST_F(InvoiceFromSaleTest, TheInvoiceTotalIsWhatTheSaleChargedAndItsSlotsAddToIt) {
  struct Line {
    double przsco, quantity;
    const char* vat;
  };
  struct Case {
    const char* name;
    std::vector<Line> lines;
    const char* expenses;  // "Spese Trasporto"
    double stampDuty;
    const char* shown;     // the sale's total as its form shows it
    const char* totimp;
    const char* totiva;
    const char* totale;
    const char* rows;      // code:imp:ims of each slot taken
  } cases[] = {
      // Two pastas at 0,77 (4%), water at 0,30 (22%) and eggs at 1,78
      // (10%): 1,48 + 0,25 + 1,62 net, whose tax at the rates (0,0592,
      // 0,055, 0,162) would print rows of 0,28 under a VAT of 0,27.
      {"the shop's four scans", {{0.77, 1, "04"}, {0.77, 1, "04"}, {0.30, 1, "22"}, {1.78, 1, "10"}}, "0", 0,
       "3.6200", "3.3500", "0.2700", "3.6200", "04:1.4800:0.0600 22:0.2500:0.0500 10:1.6200:0.1600"},
      {"a price whose net is whole cents", {{12.20, 3, "22"}}, "0", 0, "36.6000", "30.0000", "6.6000", "36.6000",
       "22:30.0000:6.6000"},
      // 12,21 is 10,01 net: 30,03 taxed 6,6066 would charge 36,64.
      {"a net price rounded up", {{12.21, 3, "22"}}, "0", 0, "36.6300", "30.0300", "6.6000", "36.6300",
       "22:30.0300:6.6000"},
      // 1,235 kg at 1,01 is 1,25 at the counter; 0,83 net a kilo is 1,03.
      {"a weighed line", {{1.01, 1.235, "22"}}, "0", 0, "1.2500", "1.0300", "0.2200", "1.2500", "22:1.0300:0.2200"},
      // 0,125 and 0,135 of a kilo at 1,00 are 0,13 and 0,14 at the counter
      // together (0,26), though each to the cent would make 0,13 + 0,14.
      {"weighed lines of two rates to the cent together", {{1.00, 0.125, "22"}, {1.00, 0.135, "10"}}, "0", 0,
       "0.2600", "0.2200", "0.0400", "0.2600", "22:0.1000:0.0300 10:0.1200:0.0100"},
      {"expenses and stamp duty kept beside the totals", {{12.21, 3, "22"}}, "10", 2, "36.6300", "30.0300",
       "6.6000", "36.6300", "22:30.0300:6.6000"},
  };
  int32_t invoice = 41;
  int32_t number = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CounterSale one{true, kCompany, kYear, ++number};
    addRow("ventet", {{"codutente", kCompany}, {"anno", kYear}, {"numero", number}, {"cliente", 5},
                      {"dsccliente", "ROSSI SNC"}, {"flagfa", ""}});
    int bns = 0;
    for (const Line& l : c.lines)
      addSaleLine(++bns, "C", QVariant(), l.przsco, l.quantity, QString::fromLatin1(l.vat), "venmot",
                  QStringLiteral("V"), number);
    EXPECT_EQ(money(shownTotal(one)), c.shown);
    InvoiceRunRequest r = request(invoice, QStringLiteral("FATTIMMNM"));
    // The dialog's VAT of the expenses at 22%.
    r.transport.charges = QString::fromLatin1(c.expenses);
    r.expensesCode = QStringLiteral("22");
    r.expensesVat = parseTypedAmount(QString::fromLatin1(c.expenses))->percent(Currency::fromInt(22), 2);
    r.stampDuty = Currency::fromDouble(c.stampDuty);
    r.stampDutyCode.clear();
    const InvoiceRunResult made = makeInvoiceFromCounterSale(data, r, one, {}, shownTotal(one));
    ASSERT_EQ(made.outcome, InvoiceRunOutcome::Made) << invoiceRunMessage(made).toStdString();
    EXPECT_EQ(invoiceMoney(invoice, "totimp"), c.totimp);
    EXPECT_EQ(invoiceMoney(invoice, "totiva"), c.totiva);
    EXPECT_EQ(invoiceMoney(invoice, "totale"), c.totale);
    EXPECT_EQ(invoiceMoney(invoice, "spese"), money(*parseTypedAmount(QString::fromLatin1(c.expenses))));
    EXPECT_EQ(invoiceMoney(invoice, "imspes"), money(r.expensesVat));
    EXPECT_EQ(invoiceMoney(invoice, "bolli"), money(Currency::fromDouble(c.stampDuty)));
    QStringList taken;
    Currency taxable, tax;
    for (int k = 1; k <= 7; ++k) {
      const QString n = QStringLiteral("%1").arg(k, 2, 10, QChar(u'0'));
      const QString code = invoiceField(invoice, ("iva" + n).toLatin1().constData()).toString();
      if (code.trimmed().isEmpty()) continue;
      const Currency imp = Currency::fromVariant(invoiceField(invoice, ("imp" + n).toLatin1().constData()));
      const Currency ims = Currency::fromVariant(invoiceField(invoice, ("ims" + n).toLatin1().constData()));
      taken << code + u':' + QString::fromStdString(money(imp)) + u':' + QString::fromStdString(money(ims));
      taxable += imp;
      tax += ims;
    }
    EXPECT_EQ(taken.join(u' ').toStdString(), c.rows);
    // The rows add to the totals, to the cent.
    EXPECT_EQ(money(taxable), c.totimp);
    EXPECT_EQ(money(tax), c.totiva);
    ++invoice;
  }
}

TEST_F(InvoiceFromSaleTest, ALineTotalIsTheNetPriceTimesTheQuantityRoundedOnceToCents) {
  // 1.01 with VAT at 22% is 0.83 net; 1.235 kg of it is 1.02505, which is
  // 1.03 to the cent (not 1.02, as rounding to four decimals first gives).
  addSaleLine(1, "C", "8000000000048", 1.01, 1.235, "22");
  ASSERT_EQ(makeInvoiceFromCounterSale(data, request(41), sale, {}, shownTotal(sale)).outcome,
            InvoiceRunOutcome::Made);
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT prezzo FROM fatmo WHERE bnumer = 41"))), "0.8300");
  EXPECT_EQ(money(Currency::fromVariant(value("SELECT totrig FROM fatmo WHERE bnumer = 41"))), "1.0300");
  EXPECT_EQ(invoiceMoney(41, "imp01"), "1.0300");
}

TEST_F(InvoiceFromSaleTest, ClosedSalesAndStockMovingTypesAndAnEmptyReceipt) {
  addRow("vente", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 7}, {"cliente", 6},
                   {"dsccliente", "VERDI SPA"}});
  addSaleLine(1, "A", "8000000000017", 1.04, 2, "04", "venmo");
  addSaleLine(2, "A", QVariant(), 1.04, 1, "04", "venmo");
  addSaleLine(3, "A", "8000000000017", 5.0, 1, "04", "venmo", QStringLiteral("O"));
  const CounterSale closed{false, kCompany, kYear, 7};
  ASSERT_EQ(makeInvoiceFromCounterSale(data, request(41, QStringLiteral("FATTIMMNM")), closed, {QString(), QDate()},
                                       shownTotal(closed))
                .outcome,
            InvoiceRunOutcome::Made);
  EXPECT_EQ(invoiceField(41, "cliente").toInt(), 6);
  EXPECT_EQ(invoiceField(41, "scontrino").toString(), "0");
  EXPECT_EQ(stockOf("A"), "97.0000");  // the lines with a barcode
  EXPECT_EQ(invoiceMoney(41, "imp01"), "3.0000");   // free goods do not come off
  EXPECT_EQ(invoiceMoney(41, "impom1"), "4.8100");
  EXPECT_EQ(value("SELECT flagfa FROM vente WHERE numero = 7").toString(), "F");
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 7").toString(), "");
}

TEST_F(InvoiceFromSaleTest, NoInvoiceFromASaleWithoutLinesOrNotOnFile) {
  EXPECT_EQ(makeInvoiceFromCounterSale(data, request(41), sale, {}, Currency()).outcome,
            InvoiceRunOutcome::NoDocument);
  EXPECT_EQ(makeInvoiceFromCounterSale(data, request(41), {true, kCompany, kYear, 8}, {}, Currency()).outcome,
            InvoiceRunOutcome::NoDocument);
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 7").toString(), "");
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte"), 0);
  EXPECT_EQ(invoiceCounter(), 40);
}

// An order or a counter sale is invoiced once: asked again (another window,
// a second click), the run makes no second invoice and moves no counter,
// stock or state.
TEST_F(InvoiceRunsTest, AnOrderInvoicedAlreadyGetsNoSecondInvoice) {
  addOrder(20, 1);
  addOrderLine(20, 1, "A", "8000000000017", 3);
  ASSERT_EQ(makeInvoiceFromOrder(data, request(41), order(20)).outcome, InvoiceRunOutcome::Made);
  const std::string stock = stockOf("A");
  const InvoiceRunResult again = makeInvoiceFromOrder(data, request(42), order(20));
  EXPECT_EQ(again.outcome, InvoiceRunOutcome::AlreadyInvoiced);
  EXPECT_EQ(invoiceRunMessage(again), kMsgInvoiceRunAlreadyInvoiced);
  EXPECT_EQ(invoiceCounter(), 41);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'FA' AND numero > 40"), 1);
  EXPECT_EQ(stockOf("A"), stock);
}

TEST_F(InvoiceFromSaleTest, ASaleInvoicedAlreadyGetsNoSecondInvoice) {
  addSaleLine(1, "C", "8000000000048", 12.20, 3, "22");
  ASSERT_EQ(makeInvoiceFromCounterSale(data, request(41), sale, {}, shownTotal(sale)).outcome,
            InvoiceRunOutcome::Made);
  const InvoiceRunResult again = makeInvoiceFromCounterSale(data, request(42), sale, {}, shownTotal(sale));
  EXPECT_EQ(again.outcome, InvoiceRunOutcome::AlreadyInvoiced);
  EXPECT_EQ(invoiceCounter(), 41);
  EXPECT_EQ(count("SELECT COUNT(*) FROM fatte WHERE codtipdoc = 'FA' AND numero > 40"), 1);
}

}  // namespace
}  // namespace orva::sales
