/*
 * Checks that annulling a sales document takes it back out of the figures computed from the sales
 * data. One helper runs the statistics, exports and list totals on the demo database and keeps the
 * results as text, each under a name. The test takes that snapshot three times for a document:
 * before it is written, while it stands and after it is annulled. The first and the last must
 * agree, and the middle one must differ, or the agreement would prove nothing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/company/DocumentTypes.h"
#include "demo/DemoInstallation.h"
#include "exchange/accountant/AccountantFile.h"
#include "exchange/chains/ChainCheck.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/format/ItalianDate.h"
#include "sales/creditnotes/CreditNoteItem.h"
#include "sales/creditnotes/CreditNoteLineWrite.h"
#include "sales/invoices/InvoiceCommands.h"
#include "sales/invoices/InvoiceItem.h"
#include "sales/invoices/InvoiceLineWrite.h"
#include "sales/invoices/InvoiceParties.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/ResultLists.h"
#include "sales/lists/WorkTableRuns.h"
#include "stats/AgentStats.h"
#include "stats/AgentTurnover.h"
#include "stats/ItemTurnover.h"
#include "stats/MonthlyTurnover.h"
#include "stats/VanStock.h"
#include "stock/QuantityRecount.h"
#include "support/AppFixture.h"
#include "support/FileBytes.h"

namespace orva {
namespace {

// The demo installation of 2012, as a newcomer finds it, with its customer
// 2 in the chain file 1.
class AnnulledDocumentsTest : public ::testing::Test {
 protected:
  static constexpr int kCompany = 1;
  static constexpr int kYear = 2012;
  static constexpr int32_t kCustomer = 2;

  void SetUp() override {
    const admin::Outcome o =
        admin::createDemo(fx.root(), QStringLiteral("demo"), QDate(2012, 3, 14), PasswordCost::minimal());
    ASSERT_TRUE(o.ok) << qPrintable(o.message);
    fx.ws().pathdati = "C:\\DATI\\dati.mdb";
    fx.ws().codsoc = kCompany;
    fx.ws().annolav = kYear;
    // The database is asked for only after the working state has its path, company and year. A
    // null here ends the set-up, and gtest then skips the test body, so the helpers can
    // dereference data unchecked.
    ASSERT_NE(fx.ctx().dataDb(), nullptr);
    data = fx.ctx().dataDb();
    ASSERT_TRUE(data->exec(QStringLiteral("UPDATE clienti SET disk = '1' WHERE codcliente = ?"), {kCustomer}));
  }

  // The selections take their limits as day numbers, not as dates; day(1, 1) and day(12, 31) span
  // the whole of 2012.
  static int32_t day(int month, int d) { return dayNumber(QDate(kYear, month, d)); }
  QString fileAt(const char* name) const { return fx.root() + u'/' + QLatin1String(name); }

  // Flattens a query to one string per row, with the fields joined by a bar, so that two runs can
  // be compared as plain lists. The order of the rows counts in that comparison, and a query
  // without rows gives an empty list.
  QStringList rowsOf(const char* sql) {
    QStringList rows;
    for (auto rs = db::Recordset::query(*data, QString::fromLatin1(sql)); !rs.eof(); rs.moveNext()) {
      QStringList fields;
      for (int i = 0; i < rs.fieldCount(); ++i) fields << rs.field(i).toString();
      rows << fields.join(u'|');
    }
    return rows;
  }

  // Every figure a statistic, an export or a list total gives of the year,
  // by its name.
  QMap<QString, QStringList> figures() {
    // Several runs leave their result in a work table, and stati03 serves both the agent
    // statistics and the van stock. Each result is therefore read out right after its own run,
    // before another one can replace it.
    QMap<QString, QStringList> f;
    db::Database& d = *data;
    const int32_t from = day(1, 1), to = day(12, 31);
    // The customer code becomes part of the key, which keeps the two runs apart in the map. The
    // test looks up the run of customer 2 by this exact text.
    for (int32_t customer : {kCustomer, 0}) {
      stats::TurnoverSelection s{kCompany, from, to, customer, {}, {}, stats::TurnoverDocuments::Invoices};
      const stats::TurnoverRun run = stats::runItemTurnover(d, s);
      // The outcome comes first in the list, so a run that ends in another way shows as a
      // difference even when the rows read back are the same.
      f[QStringLiteral("turnover by item, customer %1").arg(customer)] =
          QStringList{QString::number(int(run.outcome))} + rowsOf("SELECT * FROM stati01 WHERE codcom IS NULL");
    }
    {
      const stats::MonthlyRun run = stats::runMonthlyTurnover(d, kCompany, from, to);
      QStringList months;
      // The figures are indexed by month from 1 to 12, while the list starts at 0: January's cost
      // and turnover stand at position 0.
      for (int m = 1; m <= 12; ++m)
        months << run.figures.cost[m].toString() + u'/' + run.figures.turnover[m].toString();
      f[QStringLiteral("monthly turnover")] = months;
    }
    for (bool byItem : {false, true}) {
      stats::AgentSelection s;
      s.company = kCompany;
      s.year = kYear;
      // The form by item goes with kAllAgents, the other one with agent 0. Both leave their rows
      // in stati03.
      s.agent = byItem ? stats::kAllAgents : 0;
      s.byItem = byItem;
      stats::runAgentStats(d, s);
      f[QStringLiteral("agent statistics %1").arg(byItem)] = rowsOf("SELECT * FROM stati03");
    }
    for (int32_t agent = 0; agent <= 3; ++agent) {
      stats::AgentTurnoverSelection s;
      s.company = kCompany;
      s.year = kYear;
      s.agent = agent;
      // These totals come back in a struct, so no work table has to be read.
      const stats::AgentTurnoverTotals t = stats::agentTurnoverTotals(d, s);
      f[QStringLiteral("agent turnover %1").arg(agent)] = {QString::number(t.documents), t.taxable.toString(),
                                                           t.vat.toString(), t.total.toString(), t.cost.toString()};
    }
    {
      stats::VanSelection s;
      s.company = kCompany;
      s.year = kYear;
      s.from = from;
      s.to = to;
      stats::runVanStock(d, s);
      f[QStringLiteral("van stock")] = rowsOf("SELECT * FROM stati03");
    }
    {
      exchange::AccountantRequest r;
      r.company = kCompany;
      r.from = from;
      r.to = to;
      // A fixed day, the one the demo was created on, keeps the real clock out of the bytes
      // compared later.
      r.today = QDate(2012, 3, 14);
      const exchange::AccountantResult out = exchange::writeAccountantFile(d, r, fileAt("ft.da"));
      // Latin-1 turns each byte into one character, so the file is compared byte for byte,
      // whatever its encoding.
      f[QStringLiteral("accountant file")] = {QString::number(int(out.outcome)), out.total.toString(),
                                              QString::fromLatin1(test::fileBytes(fileAt("ft.da")))};
    }
    for (exchange::ChainFileKind kind : {exchange::ChainFileKind::Filconad, exchange::ChainFileKind::Todis}) {
      exchange::ChainRequest r{kind, kCompany, QStringLiteral("ORVA DEMO"), from, to, 1};
      // Both kinds write to the same path, so the bytes are taken in the same round, before the
      // next kind writes.
      const exchange::ChainResult out = exchange::writeChainInvoiceFile(d, r, fileAt("filconad1.txt"));
      f[QStringLiteral("chain file %1").arg(int(kind))] = {QString::number(int(out.outcome)),
                                                          QString::fromLatin1(test::fileBytes(fileAt("filconad1.txt")))};
    }
    // A fill that yields no value is recorded as -1, which cannot be taken for a list of 0 rows.
    f[QStringLiteral("chain check list")] = {
        QString::number(exchange::fillChainCheck(d, exchange::CodedChain::Capitale, kCompany, from, to).value_or(-1)),
        QString::number(exchange::fillChainCheck(d, exchange::CodedChain::Cipac, kCompany, from, to).value_or(-1))};
    for (const char* series : {"FA", "NC"}) {
      sales::InvoiceListFilter l;
      l.company = kCompany;
      l.year = kYear;
      l.series = QString::fromLatin1(series);
      // The type has to fit the series: kFattImm is what writeInvoice() puts on FA, kNcredCli what
      // writeCreditNote() puts on NC.
      l.type = QString::fromLatin1(series) == u"FA" ? app::doccode::kFattImm : app::doccode::kNcredCli;
      const sales::ListTotals t = sales::invoiceListTotals(d, l);
      f[QStringLiteral("invoice list %1").arg(QLatin1String(series))] = {
          QString::number(t.documents), t.taxable.toString(), t.vat.toString(), t.total.toString()};
    }
    for (bool lines : {false, true}) {
      sales::SalesSearchFilter s;
      s.company = kCompany;
      s.clerk = 1;
      // With a first item code the search is one for lines, and its total is then read from the
      // lines list instead of the documents list. The 1 passed for the total is the clerk the
      // search ran for.
      if (lines) s.itemFrom = QStringLiteral("0");
      EXPECT_TRUE(sales::runSalesSearch(d, s).ok);
      f[QStringLiteral("sales search %1").arg(lines)] = {
          sales::resultListTotal(d, lines ? sales::ResultList::SalesLines : sales::ResultList::SalesDocuments, 1)
              .toString()};
    }
    {
      sales::DocumentCheckFilter c;
      c.company = kCompany;
      EXPECT_TRUE(sales::runDocumentCheck(d, c).ok);
      // The totals are given nothing but the database: they read what the check has just stored,
      // so the check has to run first.
      const sales::CheckTotals t = sales::checkListTotals(d);
      f[QStringLiteral("document check")] = {QString::number(t.documents), t.taxable.toString(), t.vat.toString(),
                                             t.total.toString()};
    }
    {
      stock::RecountRequest r{kCompany, kYear, QDate(kYear, 1, 1), QDate(kYear, 12, 31), {}, true};
      const stock::RecountResult out = stock::recountQuantities(d, r);
      // Only the two counts of sales lines are kept from the recount; after the annulment both
      // must be back where they began.
      f[QStringLiteral("recount's sales lines")] = {QString::number(out.saleLines),
                                                    QString::number(out.stockMovingSales)};
    }
    return f;
  }

  // Writes invoice FA/7 of customer 2: the demo's item 4, twice.
  documents::DocumentKey writeInvoice() {
    // The key is returned to the test, which annuls the document by it.
    const documents::DocumentKey key{kCompany, kYear, 7, QStringLiteral("FA")};
    const std::optional<sales::InvoiceParty> customer = sales::readInvoiceCustomer(*data, kCustomer);
    // The ASSERT macros of gtest return without a value, so a function that returns a key has to
    // use EXPECT.
    EXPECT_TRUE(customer.has_value());
    const sales::InvoiceItemResult item =
        sales::readInvoiceItem(*data, kCompany, kCustomer, customer->priceList, QStringLiteral("4"), {}, {});
    EXPECT_EQ(item.outcome, sales::InvoiceItemOutcome::Read);
    sales::InvoiceLineRequest r;
    r.header.key = key;
    r.header.customer = kCustomer;
    r.header.date = QDate(kYear, 3, 12);
    r.header.earlierDateConfirmed = true;
    // The document type is padded with blanks to 13 characters, and the customer's agent goes into
    // two fields, agente and codtra.
    r.header.fields.set(QStringLiteral("dsccliente"), customer->name)
        .set(QStringLiteral("tipodoc"), app::doccode::kFattImm.leftJustified(13, u' '))
        .set(QStringLiteral("codlis"), customer->priceList)
        .set(QStringLiteral("agente"), customer->agent)
        .set(QStringLiteral("codtra"), customer->agent)
        .set(QStringLiteral("codsede"), 0);
    // The date stands in the request twice, as a date in the header and as text here; a change to
    // one needs the same change to the other.
    r.dateText = QStringLiteral("12/03/2012");
    // The fields go by position: a quantity of 2 as text, with the description, unit, price,
    // discount and VAT as read from the item, so the test repeats none of the demo's values.
    r.entry = {QStringLiteral("4"), item.fields.ean, item.fields.description, {}, {}, QStringLiteral("2"),
               item.fields.unit, item.fields.price, item.fields.discount, {}, item.fields.vat, QStringLiteral("V")};
    r.stockSwitch = QStringLiteral("SI");
    const sales::InvoiceLineResult written = sales::writeInvoiceLine(*data, r);
    EXPECT_TRUE(written.written()) << sales::invoiceLineRefusal(written).message.toStdString();
    return key;
  }

  // Writes credit note NC/2 of customer 2: the demo's item 5, three.
  documents::DocumentKey writeCreditNote() {
    const documents::DocumentKey key{kCompany, kYear, 2, QStringLiteral("NC")};
    const std::optional<sales::InvoiceParty> customer = sales::readInvoiceCustomer(*data, kCustomer);
    EXPECT_TRUE(customer.has_value());
    const std::optional<sales::CreditNoteItemFields> shown =
        sales::readCreditNoteItem(*data, QStringLiteral("01"), QStringLiteral("5"), QString());
    EXPECT_TRUE(shown.has_value());
    // Unlike the invoice's request, this header takes the date only as text, and the document type
    // without padding.
    sales::CreditNoteLineRequest r;
    r.header.key = key;
    r.header.dateText = QStringLiteral("12/03/2012");
    r.header.customer = kCustomer;
    r.header.customerName = customer->name;
    r.header.priceList = customer->priceList;
    r.header.documentType = app::doccode::kNcredCli;
    r.entry = {QStringLiteral("5"), shown->ean, shown->description, QStringLiteral("3"), shown->unit, shown->price,
               shown->vat};
    EXPECT_TRUE(sales::writeCreditNoteLine(*data, r).written());
    return key;
  }

  test::AppFixture fx;
  // Borrowed from the fixture's context and not deleted here; null until SetUp() has run.
  db::Database* data = nullptr;
};

// An annulled invoice or credit note keeps its lines and totals, and every
// statistic, export and list total reads the year as it was before the
// document was made.
TEST_F(AnnulledDocumentsTest, AnAnnulledDocumentLeavesEveryFigureAsItWasBeforeIt) {
  // The writing is held as a function because the document must come into being between two
  // snapshots, not when the list of cases is built.
  struct Case {
    const char* document;
    std::function<documents::DocumentKey()> write;
  };
  const QList<Case> cases{{"invoice FA/7", [this] { return writeInvoice(); }},
                          {"credit note NC/2", [this] { return writeCreditNote(); }}};
  for (const Case& c : cases) {
    // In the second round the annulled invoice is already in the database, so the credit note is
    // measured against that state and not against the untouched demo.
    const QMap<QString, QStringList> before = figures();
    const documents::DocumentKey key = c.write();
    const QMap<QString, QStringList> made = figures();
    // The document counts while it stands.
    EXPECT_NE(made[QStringLiteral("turnover by item, customer 2")], before[QStringLiteral("turnover by item, customer 2")])
        << c.document;
    // One statistic and one export are enough here: were the document ignored from the start, the
    // comparison after the annulment would hold without proving anything.
    EXPECT_NE(made[QStringLiteral("accountant file")], before[QStringLiteral("accountant file")]) << c.document;
    ASSERT_EQ(sales::annulInvoice(*data, key, QStringLiteral("SI")), sales::InvoiceChange::Done) << c.document;
    const QMap<QString, QStringList> after = figures();
    // Each figure is compared on its own, so a failure names both the document and the figure that
    // still feels it.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
      EXPECT_EQ(after.value(it.key()), it.value()) << c.document << ": " << it.key().toStdString();
  }
}

}  // namespace
}  // namespace orva
