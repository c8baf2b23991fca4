#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include "app/company/YearCounters.h"
#include "platform/print/PrintRecorder.h"
#include "print/layouts/PurchaseLayouts.h"
#include "purchase/counter_invoice_fixture.h"
#include "purchase/counterinvoices/CounterInvoicePrint.h"
#include "purchase/counterinvoices/ord11.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "support/StandInForm.h"

namespace orva::purchase {
namespace {

class CounterInvoiceFormsTest : public test::CounterInvoiceFixture {
 protected:
  void SetUp() override {
    CounterInvoiceFixture::SetUp();
    app.ws().annolav = kYear;
    app.ws().codsoc = kCompany;
    purchase::registerSupplierListForms(app.ctx());
    purchase::registerCounterInvoiceForms(app.ctx());
  }
  template <class F>
  F* open(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  void standIn(const QString& name) {
    app.ctx().forms().registerForm(name, [this, name] { return new test::StandInForm(app.ctx(), name); });
  }
};

TEST_F(CounterInvoiceFormsTest, NuovoProposesTheNumberAfterTheLastOrOneWithoutCounter) {
  struct Case {
    const char* what;
    std::optional<int32_t> counter;
    const char* proposed;
  } cases[] = {{"after 57", 57, "58"}, {"no counter row", std::nullopt, "1"}};
  for (const Case& c : cases) {
    if (c.counter) setInvoiceCounter(*c.counter);
    else ASSERT_TRUE(data.exec("DELETE FROM numeri WHERE tipo = ?", {kInvoiceSeries}));
    auto* front = open<ord09>("ord09");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->ultimow->text(), c.counter ? QString::number(*c.counter) : QString()) << c.what;
    front->Command2->click();
    auto* entry = find<ord11>("ord11");
    ASSERT_NE(entry, nullptr) << c.what;
    EXPECT_EQ(entry->numerw->text(), QString::fromLatin1(c.proposed)) << c.what;
    EXPECT_FALSE(entry->Command5->isEnabled()) << "no header yet";
    entry->close();
    if (auto* again = find<ord09>("ord09")) again->close();
  }
}

TEST_F(CounterInvoiceFormsTest, TheReturnFrontNumbersFromTheCounterOfTheYearTheReturnTakes) {
  standIn(QStringLiteral("fat07"));
  ASSERT_TRUE(app::createYearCounters(data, kCompany, 2013));
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = CASE anno WHEN 2012 THEN 30 ELSE 4 END WHERE tipo = 'BR'"));
  auto* front = open<fat05>("fat05");
  ASSERT_NE(front, nullptr);
  EXPECT_EQ(front->ultimow->text(), "30");
  front->Annow->setText(QStringLiteral("2013"));
  front->Command2->click();
  EXPECT_EQ(app.ws().annolav, 2013);
  EXPECT_EQ(app.ws().nrdoc, 5);
}

TEST_F(CounterInvoiceFormsTest, TheSupplierWritesTheHeaderAndADeferredCounterInvoiceRefusesLineEdits) {
  setInvoiceCounter(7);
  app.ws().annodocf = kYear;
  app.ws().nrdocf = 8;
  app.ws().numsel = kInvoiceSeries;
  app.ws().docsel = QStringLiteral("FATTACQIMM");
  auto* entry = open<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  entry->codforw->setText(QStringLiteral("7"));
  entry->codforw->setFocus();
  QTest::keyClick(entry->codforw, Qt::Key_Return);
  EXPECT_EQ(invoiceField(8, "codfor").toInt(), 7);
  EXPECT_EQ(invoiceCounter(), 8);
  EXPECT_TRUE(entry->Command5->isEnabled());
  entry->close();

  addRow("tipodoc", {{"coddoc", "FATTACQDIFF"}, {"dscdoc", "Fattura differita fornitore"}, {"numeratore", "AF"},
                     {"posi", "A"}, {"maga", "NO"}});
  ASSERT_TRUE(data.exec("UPDATE testaof SET tipodoc = 'FATTACQDIFF' WHERE numero = 8"));
  entry = open<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  entry->lineClicked(-1);
  ASSERT_FALSE(app.msgs().shown().isEmpty());
  EXPECT_EQ(app.msgs().shown().last().text,
            QStringLiteral("ATTENZIONE !!!! Controfattura Differita non modificabile. Cancellarla e modificare le "
                           "Bolle  ..."));
}

TEST_F(CounterInvoiceFormsTest, BlockingMakesTheMarkerBlinkAndUnblockingStopsIt) {
  addInvoice(9);
  app.ws().annodocf = kYear;
  app.ws().nrdocf = 9;
  auto* entry = open<ord11>("ord11");
  ASSERT_NE(entry, nullptr);
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  EXPECT_TRUE(entry->blocked());
  const bool shown = entry->cmd7->isVisibleTo(entry);
  entry->tick();
  EXPECT_NE(entry->cmd7->isVisibleTo(entry), shown) << "the marker blinks";
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  EXPECT_FALSE(entry->blocked());
  EXPECT_FALSE(entry->cmd7->isVisibleTo(entry));
  // A locked counter-invoice asks twice before it goes; No to the second keeps it.
  app.msgs().answer(MsgAnswer::Yes);
  entry->bloccaSblocca();
  app.msgs().answer(MsgAnswer::Yes);
  app.msgs().answer(MsgAnswer::No);
  entry->cancellaFattura();
  EXPECT_EQ(count("SELECT COUNT(*) FROM testaof WHERE numero = 9"), 1);
}

TEST_F(CounterInvoiceFormsTest, APrintedPageHolds42RowsAndTheTotalsNeverStandOverRows) {
  struct Case {
    int lines;
    int pages;
    int totalsPage;
  } cases[] = {{42, 2, 2}, {43, 2, 2}, {36, 1, 1}, {38, 2, 2}};
  for (const Case& c : cases) {
    ASSERT_TRUE(data.exec("DELETE FROM ordinif"));
    addInvoice(100 + c.lines);
    for (int k = 1; k <= c.lines; ++k)
      addInvoiceLine(100 + c.lines, k, QStringLiteral("R%1").arg(k), 1, 1, 2, 2, "20");
    PrintRecorder recorder;
    const print::PrintedDocument doc = counterInvoicePrintDocument(data, invoiceKey(100 + c.lines), {});
    ASSERT_TRUE(print::printDocument(recorder, print::counterInvoiceLayout(), doc, {}));
    EXPECT_EQ(recorder.pageCount(), c.pages) << c.lines;
    const PrintItem* row42 = c.lines >= 42 ? recorder.find(QStringLiteral("R42"), true) : nullptr;
    if (row42) {
      EXPECT_EQ(row42->page, 1) << c.lines;
    }
    const PrintItem* totals = recorder.find(QStringLiteral("Consegnato"), true);
    ASSERT_NE(totals, nullptr);
    EXPECT_EQ(totals->page, c.totalsPage) << c.lines;
    // The totals are the stored lines': 2,00 a line at 20 %.
    EXPECT_NE(recorder.find(QString::fromLatin1(c.lines == 42 ? "84,00" : c.lines == 43 ? "86,00"
                                                : c.lines == 36 ? "72,00" : "76,00"), true),
              nullptr)
        << c.lines;
  }
}

}  // namespace
}  // namespace orva::purchase
