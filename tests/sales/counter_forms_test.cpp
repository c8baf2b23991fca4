#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "sales/counter/CounterListForms.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/CounterSelectionForm.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven07e.h"
#include "sales/counter/ven10.h"
#include "sales/counter_fixture.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/orders/ven02.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

class CounterFormsTest : public test::CounterFixture {
 protected:
  void SetUp() override {
    CounterFixture::SetUp();
    WorkingState& ws = app.ws();
    ws.codsoc = kCompany;
    ws.dessoc = "BOTTEGA ROSSI";
    ws.annolav = kYear;
    for (int k = 1; k <= 50; ++k) ws.chiama[k] = " ";
    registerForms(app.ctx());
  }
  void TearDown() override { app.ctx().forms().closeAll(); }
  template <class F>
  F* show(const char* name) {
    return dynamic_cast<F*>(app.ctx().forms().show(QString::fromLatin1(name)));
  }
  template <class F>
  F* find(const char* name) {
    return app.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // A new sale as the menu's selection starts it.
  ven07* newSale() {
    show<ven08>("ven08")->nuovo();
    return find<ven07>("ven07");
  }
  // The scanner types the code and Enter.
  static void scanInto(ven07* f, const QString& code) {
    test::enterText(f->Eanw, code);
  }
};

TEST_F(CounterFormsTest, TheMenuEntriesOpenTheCounterForms) {
  for (const char* entry : {"VENDIR", "chiugg"}) EXPECT_TRUE(menuEntryAvailable(app.ctx(), QString::fromLatin1(entry)));
  auto* selection = show<ven08>("ven08");
  ASSERT_NE(selection, nullptr);
  EXPECT_EQ(app.ws().vengio.str(), "S");
  EXPECT_EQ(app.ws().chiama[35].str(), "S");
  EXPECT_EQ(app.ws().chiama[32].str(), " ");
  EXPECT_EQ(selection->data1w->text(), "30/04/2012");
}

TEST_F(CounterFormsTest, ScansWriteLinesAndAnEmptyEnterRegistersAndStartsTheNextSale) {
  ven07* f = newSale();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->codcliw->text(), "1");
  EXPECT_EQ(f->descliw->text(), "CLIENTE BANCO");
  EXPECT_EQ(f->numerw->text(), "0");
  scanInto(f, QStringLiteral("8000000000017"));
  scanInto(f, QStringLiteral("8000000000031"));
  EXPECT_EQ(f->numerw->text(), "1");
  EXPECT_EQ(f->Eanw->text(), "");
  EXPECT_EQ(f->DBGrid1->model()->rowCount(), 2);
  EXPECT_EQ(f->Txttot->text(), "28,40");
  EXPECT_EQ(f->quantiw->text(), "2");
  scanInto(f, QStringLiteral("8000000000055"));
  EXPECT_EQ(app.msgs().texts().last(), kMsgCounterUnknownBarcode);
  EXPECT_EQ(f->Eanw->text(), "8000000000055");  // kept for correction
  test::enterText(f->Eanw, QString());
  EXPECT_EQ(value("SELECT regis FROM ventet WHERE numero = 1").toString(), "R");
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
  ven07* next = find<ven07>("ven07");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->numerw->text(), "0");
  scanInto(next, QStringLiteral("8000000000048"));
  EXPECT_EQ(next->numerw->text(), "2");
}

TEST_F(CounterFormsTest, AZeroPriceLineIsStoredOnlyWhenTheClerkSaysSo) {
  ASSERT_TRUE(data.exec("UPDATE listi01 SET przart = NULL WHERE codart = 'C'"));
  ven07* f = newSale();
  app.msgs().answer(MsgAnswer::No);
  scanInto(f, QStringLiteral("8000000000048"));
  EXPECT_EQ(app.msgs().texts().last(), kAskCounterZeroPrice);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 0);
  app.msgs().answer(MsgAnswer::Yes);
  scanInto(f, QStringLiteral("8000000000048"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 1);
}

TEST_F(CounterFormsTest, TheReceiptButtonRegistersAndPrintsOnTheReceiptPrinter) {
  const QString path = app.root() + QStringLiteral("/scontrini.txt");
  const_cast<Settings&>(app.ctx().settings()).receiptPrinter = path;
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  f->Command8->click();
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray receipt = file.readAll();
  EXPECT_TRUE(receipt.contains(" Vendita Nr.   1  Del  30/04/2012"));
  EXPECT_TRUE(receipt.contains("Totale Importo...: 3,50"));
  // A registered sale opened again refuses a second receipt.
  app.ctx().forms().closeAll();
  app.ws().numdoc = 1;
  app.ws().nuovodoc = "N";
  ven07* again = show<ven07>("ven07");
  again->Command8->click();
  EXPECT_EQ(app.msgs().texts().last(), kMsgSaleAlreadyRegistered);
}

TEST_F(CounterFormsTest, APickedLineChangesItsQuantityAndTheTotalsFollow) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  f->lineChosen(0);
  auto* line = find<ven07e>("ven07e");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->quanciw->text(), "1");
  EXPECT_EQ(line->prezzow->text(), "3,50");
  line->quanciw->setText(QStringLiteral("0"));
  line->Command2->click();
  EXPECT_EQ(app.msgs().texts().last(), kMsgCounterZeroQuantity);
  line->quanciw->setText(QStringLiteral("3"));
  line->scow->setText(QStringLiteral("10"));
  line->Command2->click();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));
  EXPECT_EQ(f->Txttot->text(), "9,45");
  EXPECT_EQ(stockOf("A"), "97.0000");
}

TEST_F(CounterFormsTest, TheSaleBecomesAnInvoiceThroughItsDialog) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000048"));  // 12.20 with VAT 22
  f->Command5->click();
  auto* dialog = find<bol02d>("bol02d");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numbow->text(), "41");
  EXPECT_EQ(dialog->totalew->text(), "12,2");
  dialog->Command2->click();
  EXPECT_EQ(value("SELECT prezzo FROM fatmo WHERE bnumer = 41").toDouble(), 10.0);
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 1").toString(), "F");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol02d")));
}

TEST_F(CounterFormsTest, TheOrderFormsInvoiceButtonHandsTheOrderToItsDialog) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F' WHERE codcliente = 5"));
  addOrder(20, QVariant());
  addOrderLine(20, 1, "A", "8000000000017", 3);
  app.ws().nrord = 20;
  auto* order = show<ven02>("ven02");
  ASSERT_TRUE(order->Command2->isEnabled());
  order->Command2->click();
  auto* dialog = find<bol02>("bol02");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->codcliw->text(), "5");
  dialog->numbow->setText(QStringLiteral("55"));
  dialog->Command2->click();
  EXPECT_EQ(app.msgs().texts().last(), invoiceRunMessage({InvoiceRunOutcome::NumberAboveCounter}));
  dialog->numbow->setText(QStringLiteral("41"));
  dialog->Command2->click();
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatte WHERE numero = 41").toInt(), 1);
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 20").toString(), "F");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven02")));
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol02")));
}

TEST_F(CounterFormsTest, TheDailyClosingAsksThenMovesTheDay) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  app.ctx().forms().closeAll();
  auto* closing = show<ven10>("ven10");
  closing->Command5->click();
  EXPECT_EQ(closing->contaw->text(), "3,50");
  EXPECT_EQ(closing->copiew->text(), "1");
  app.msgs().answer(MsgAnswer::No);
  closing->Command4->click();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 1);
  app.msgs().answer(MsgAnswer::Yes);
  closing->Command4->click();
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 1);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven10")));
}

}  // namespace
}  // namespace orva::sales
