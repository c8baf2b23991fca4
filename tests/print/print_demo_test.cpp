#include <QAction>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "app/MainMenuEntries.h"
#include "app/forms/main.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrintRecorder.h"
#include "print/SupplierOrderPrintForm.h"
#include "purchase/orders/ord02.h"
#include "print/prt08.h"
#include "print/prt09.h"
#include "print/prt10.h"
#include "print/prt10r.h"
#include "print/prt11.h"
#include "print/prt13.h"
#include "purchase/lists/CounterSelectionForms.h"
#include "purchase/returns/fat06.h"
#include "print/InvoiceRangeForm.h"
#include "print/RangePrintForm.h"
#include "print/tosk01.h"
#include "sales/deliverynotes/bol01a.h"
#include "sales/deliverynotes/bol04.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/invoices/fat03.h"
#include "sales/lists/fat01.h"
#include "sales/orders/ven05.h"
#include "sales/orders/ven06.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"

namespace orva::test {
namespace {

// The print forms as the demo installation's user reaches them.
class PrintDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QString error;
    menu = logInToDemo(fx, &error);
    ASSERT_NE(menu, nullptr) << qPrintable(error);
    fx.msgs().clear();
  }
  template <class F>
  F* form(const char* name) { return fx.ctx().forms().findAs<F>(QString::fromLatin1(name)); }
  std::shared_ptr<PrintRecorder> lastPrint() { return fx.prints().lastRecorder(); }

  AppFixture fx;
  main* menu = nullptr;
};

TEST_F(PrintDemoTest, ANoteFinishedInItsDialogPrintsOnTheChosenPrinter) {
  WorkingState& ws = fx.ws();
  ws.nrdoc = 3;
  ws.numsel = "BA";
  ws.docsel = "DDTVEN";
  ws.annodoc = ws.annolav;
  ws.nuovodoc = "N";
  auto* entry = dynamic_cast<sales::bol04*>(fx.ctx().forms().show("bol04"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command4->isEnabled());
  entry->Command4->click();
  auto* dialog = form<sales::bol01a>("bol01a");
  ASSERT_NE(dialog, nullptr);
  dialog->Command2->click();
  auto* print = form<print::prt11>("prt11");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->ninizw->text(), "3");
  EXPECT_EQ(print->Nfiniw->text(), "3");
  print->Check1->click();
  print->printerChosen(print->DBCombo1->findText("Epson-Magazzino"));
  fx.msgs().answer(MsgAnswer::Yes);
  print->Command1->click();
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->deviceName(), "Epson-Magazzino");
  EXPECT_TRUE(lastPrint()->findContaining("ORVA DEMO S.R.L."));
  EXPECT_TRUE(lastPrint()->find("PREZZO V."));
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt11"));
}

TEST_F(PrintDemoTest, AnInvoiceFinishedInItsDialogOpensTheInvoicePrintAndWritesItsPdf) {
  WorkingState& ws = fx.ws();
  ws.nrdoc = 2;
  ws.annosel = ws.annolav;
  ws.numsel = "FA";
  ws.docsel = "FATTIMM";
  auto* entry = dynamic_cast<sales::fat02*>(fx.ctx().forms().show("fat02"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command9->isEnabled());
  entry->Command9->click();
  auto* dialog = form<sales::bol02a>("bol02a");
  ASSERT_NE(dialog, nullptr);
  dialog->Command2->click();
  auto* print = form<print::prt10>("prt10");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->ninizw->text(), "2");
  ws.nrdoc = 2;
  print->Command3->click();
  const QStringList files = QDir(fx.root() + "/DATI/PDF").entryList({"*.pdf"});
  ASSERT_EQ(files.size(), 1) << print->txtStatus->toPlainText().toStdString();
  EXPECT_TRUE(files.first().startsWith("000004_")) << files.first().toStdString();
  EXPECT_TRUE(files.first().contains("_000002_")) << files.first().toStdString();
  EXPECT_TRUE(print->txtStatus->toPlainText().contains("was created!"));

  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  print->Command1->click();
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_TRUE(lastPrint()->find("FA/2"));
  EXPECT_FALSE(lastPrint()->findContaining("C:\\DATI\\PDF"));
}

TEST_F(PrintDemoTest, Layout7FinishedInItsDialogPrintsWithTheDemoLetterhead) {
  WorkingState& ws = fx.ws();
  ws.prgfat = "7";
  ws.nrdoc = 2;
  ws.annosel = ws.annolav;
  ws.numsel = "FA";
  ws.docsel = "FATTIMM";
  auto* entry = dynamic_cast<sales::fat02*>(fx.ctx().forms().show("fat02"));
  ASSERT_NE(entry, nullptr);
  entry->Command9->click();
  auto* dialog = form<sales::bol02a>("bol02a");
  ASSERT_NE(dialog, nullptr);
  dialog->Command2->click();
  auto* print = form<print::tosk01>("tosk01");
  ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(print->ninizw->text(), "2");
  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  print->Command1->click();
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), 1);
  EXPECT_TRUE(lastPrint()->find("UNIPERSONALE"));
}

TEST_F(PrintDemoTest, TheSheetAndLetterheadLayoutsFinishedInTheirDialogPrintWithTheDemoPictures) {
  struct Case {
    const char* layout;
    const char* form;
    int pictures;
    const char* printed;  // a text of the layout
  };
  for (const Case& c : {Case{"4", "vindo01", 2, "BANCA D'APPOGGIO"}, Case{"6", "brix01", 1, "BANCA D'APPOGGIO"},
                        Case{"2", "ddc05", 1, "CONTRIBUTO CONAI ASSOLTO COME DOVUTO"},
                        Case{"A", "ddc05a", 1, "LOTTO"}}) {
    SCOPED_TRACE(c.form);
    fx.prints().clear();
    WorkingState& ws = fx.ws();
    ws.prgfat = c.layout;
    ws.nrdoc = 2;
    ws.annosel = ws.annolav;
    ws.numsel = "FA";
    ws.docsel = "FATTIMM";
    auto* entry = dynamic_cast<sales::fat02*>(fx.ctx().forms().show("fat02"));
    ASSERT_NE(entry, nullptr);
    entry->Command9->click();
    auto* dialog = form<sales::bol02a>("bol02a");
    ASSERT_NE(dialog, nullptr);
    dialog->Command2->click();
    auto* print = form<print::InvoiceRangeForm>(c.form);
    ASSERT_NE(print, nullptr) << fx.msgs().texts().join(" | ").toStdString();
    EXPECT_EQ(print->ninizw->text(), "2");
    print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
    fx.msgs().answer(MsgAnswer::Yes);
    print->Command1->click();
    ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
    EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), c.pictures);
    EXPECT_TRUE(lastPrint()->find(c.printed));
    EXPECT_FALSE(fx.ctx().forms().isOpen(QString::fromLatin1(c.form)));
    fx.ctx().forms().close(QStringLiteral("fat02"));
  }
}

TEST_F(PrintDemoTest, TheInvoiceFormsChequeButtonPrintsTheWithholdingInvoice) {
  WorkingState& ws = fx.ws();
  ws.nrdoc = 2;
  ws.annosel = ws.annolav;
  ws.numsel = "FA";
  ws.docsel = "FATTIMM";
  auto* entry = dynamic_cast<sales::fat02*>(fx.ctx().forms().show("fat02"));
  ASSERT_NE(entry, nullptr);
  ASSERT_TRUE(entry->Command5->isEnabled());
  entry->Command5->click();
  auto* print = form<print::prt10r>("prt10r");
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->ninizw->text(), "2");
  EXPECT_EQ(print->Nfiniw->text(), "2");
  print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
  fx.msgs().answer(MsgAnswer::Yes);
  print->Command1->click();
  ASSERT_NE(lastPrint(), nullptr) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_EQ(lastPrint()->itemsOfKind(PrintItem::Kind::Picture).size(), 1);
  EXPECT_TRUE(lastPrint()->find("RITENUTA D'ACC. 23% SU"));
  EXPECT_TRUE(fx.ctx().forms().isOpen("fat02"));  // the entry stays open behind
}

TEST_F(PrintDemoTest, TheMainMenuPrintEntriesOpenThePrintForms) {
  ASSERT_TRUE(menu->entry("mnustabol")->isEnabled());
  menu->entry("mnustabol")->trigger();
  EXPECT_TRUE(fx.ctx().forms().isOpen("prt11"));
  ASSERT_TRUE(menu->entry("mnustafat")->isEnabled());
  menu->entry("mnustafat")->trigger();
  EXPECT_TRUE(fx.ctx().forms().isOpen("prt10"));
}

// "Stampa fatture" of the main menu prints the demo's invoices in every
// layout the menu opens a form for, whatever series another form left.
TEST_F(PrintDemoTest, TheMenusInvoicePrintPrintsTheDemosInvoicesInEveryLayout) {
  db::Database& data = *fx.ctx().dataDb();
  auto invoices = db::Recordset::query(
      data,
      QStringLiteral("SELECT COUNT(*) AS n, MIN(numero) AS first, MAX(numero) AS last FROM fatte "
                     "WHERE codutente = ? AND anno = ? AND codtipdoc = 'FA'"),
      {fx.ws().codsoc, fx.ws().annolav});
  const int count = int(invoices.number(QStringLiteral("n")));
  ASSERT_GT(count, 1) << "the demo has invoices";
  const int first = int(invoices.number(QStringLiteral("first")));
  const int last = int(invoices.number(QStringLiteral("last")));
  ASSERT_EQ(last - first + 1, count) << "the demo's invoices follow one another";
  for (const char* layout : {"1", "2", "3", "4", "6", "7", "8"}) {
    SCOPED_TRACE(layout);
    fx.prints().clear();
    fx.msgs().clear();
    fx.ws().prgfat = layout;
    fx.ws().numsel = "BA";
    fx.ws().annodoc = fx.ws().annolav;
    menu->entry("mnustafat")->trigger();
    const QString name = menuEntryForm(fx.ctx(), QStringLiteral("mnustafat"));
    auto* print = fx.ctx().forms().findAs<print::RangePrintForm>(name);
    ASSERT_NE(print, nullptr) << name.toStdString();
    print->ninizw->setText(QString::number(first));
    print->Nfiniw->setText(QString::number(last));
    print->printerChosen(print->DBCombo1->findText("HP-Ufficio"));
    fx.msgs().answer(MsgAnswer::Yes);
    print->Command1->click();
    int printed = 0;
    for (const auto& request : fx.prints().requests())
      if (auto recorder = std::dynamic_pointer_cast<PrintRecorder>(request.surface)) printed += recorder->documents();
    EXPECT_EQ(printed, count) << fx.msgs().texts().join(" | ").toStdString();
    for (const QString& said : fx.msgs().texts()) EXPECT_FALSE(said.contains("non esist")) << said.toStdString();
    fx.ctx().forms().close(name);
  }
}

TEST_F(PrintDemoTest, TheSupplierOrderFormsStampaPrintsItsOrderInTheCompanysLayout) {
  db::Database& data = *fx.ctx().dataDb();
  auto orders = db::Recordset::query(
      data, QStringLiteral("SELECT numero, anno, dscfornitore FROM testao WHERE codutente = ? ORDER BY anno, numero"),
      {fx.ws().codsoc});
  ASSERT_FALSE(orders.eof()) << "the demo has supplier orders";
  const auto number = int32_t(orders.number(QStringLiteral("numero")));
  const int year = int(orders.number(QStringLiteral("anno")));
  const QString supplier = orders.text(QStringLiteral("dscfornitore")).trimmed();
  for (const char* layout : {"1", "5"}) {
    fx.ws().prgfat = layout;
    fx.ws().nrdocf = number;
    fx.ws().annodocf = year;
    auto* order = dynamic_cast<purchase::ord02*>(fx.ctx().forms().show(QStringLiteral("ord02")));
    ASSERT_NE(order, nullptr);
    order->Command4->click();
    const QString printForm = QString::fromLatin1(QByteArray(layout) == "5" ? "vindo02b" : "prt15");
    auto* print = fx.ctx().forms().findAs<print::SupplierOrderPrintForm>(printForm);
    ASSERT_NE(print, nullptr) << layout;
    EXPECT_EQ(print->ninizw->text(), QString::number(number));
    EXPECT_EQ(print->annow->text(), QString::number(year));
    fx.prints().clear();
    print->Command2->click();
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().lastText().toStdString();
    const auto printed = lastPrint();
    ASSERT_NE(printed, nullptr) << layout;
    EXPECT_NE(printed->findContaining(QStringLiteral("Nr.   %1").arg(number)), nullptr) << layout;
    EXPECT_NE(printed->findContaining(supplier), nullptr) << layout;
    fx.ctx().forms().closeAll();
  }
}

// A demo return printed from the returns list: on A4 in the two copies the
// form proposes, then on the continuous form, each with the return's
// supplier and lines.
TEST_F(PrintDemoTest, ADemoReturnPrintsFromTheReturnsListInBothLayouts) {
  db::Database& data = *fx.ctx().dataDb();
  auto returns = db::Recordset::query(
      data, QStringLiteral("SELECT numero, dsccliente FROM reste WHERE codutente = ? AND anno = ? ORDER BY numero"),
      {fx.ws().codsoc, fx.ws().annolav});
  ASSERT_FALSE(returns.eof()) << "the demo has returns";
  const auto number = int32_t(returns.number(QStringLiteral("numero")));
  const QString supplier = returns.text(QStringLiteral("dsccliente")).trimmed();
  for (const bool sheet : {true, false}) {
    SCOPED_TRACE(sheet ? "A4" : "continuous");
    ASSERT_TRUE(menu->entry("mresfor")->isEnabled());
    menu->entry("mresfor")->trigger();
    auto* front = form<purchase::fat05>("fat05");
    ASSERT_NE(front, nullptr);
    front->Command1->click();
    auto* list = form<purchase::fat06>("fat06");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->rows().rowCount(), 0);
    list->flex1->selectRow(0);
    ASSERT_TRUE(list->Command1->isEnabled());
    list->Command1->click();
    auto* print = form<print::prt13>("prt13");
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->ninizw->text(), QString::number(number));
    EXPECT_EQ(print->copiew->text(), QStringLiteral("2"));
    fx.prints().clear();
    (sheet ? print->Command1 : print->Command2)->click();
    EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().lastText().toStdString();
    const auto printed = lastPrint();
    ASSERT_NE(printed, nullptr);
    EXPECT_NE(printed->find(supplier, true), nullptr);
    EXPECT_EQ(printed->pageCount(), sheet ? 2 : 1);
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("prt13")));
    fx.ctx().forms().closeAll();
  }
}

// The invoice list's "Stampa Fatture" and the order list's "Stampa Bolla"
// on the demo's documents, as a clerk prints them.
TEST_F(PrintDemoTest, TheInvoiceRangeAndTheOrderAsDeliveryNotePrintFromTheirLists) {
  menu->entry("gesfat")->trigger();
  auto* selection = form<sales::fat03>("fat03");
  ASSERT_NE(selection, nullptr);
  selection->typeChosen(selection->DBCombo1->findData("FATTIMM"));
  selection->Command1->click();
  auto* invoices = form<sales::fat01>("fat01");
  ASSERT_NE(invoices, nullptr);
  invoices->flex1->setCurrentIndex(invoices->flex1->model()->index(0, 0));
  ASSERT_TRUE(invoices->Command7->isEnabled());
  invoices->Command7->click();
  auto* range = form<print::prt09>("prt09");
  ASSERT_NE(range, nullptr);
  range->ninizw->setText("1");
  range->Nfiniw->setText("3");
  range->Command2->click();
  // Invoices 1 to 3 of series "FA", one job each; the credit note 1 of
  // series "NC" is not among them.
  ASSERT_EQ(fx.prints().requests().size(), 3);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(" | ").toStdString();
  EXPECT_FALSE(fx.ctx().forms().isOpen("prt09"));

  fx.prints().clear();
  invoices->close();
  menu->entry("mnuven")->trigger();
  auto* orderSelection = form<sales::ven05>("ven05");
  ASSERT_NE(orderSelection, nullptr);
  orderSelection->gestione();
  auto* orders = form<sales::ven06>("ven06");
  ASSERT_NE(orders, nullptr);
  orders->flex1->setCurrentIndex(orders->flex1->model()->index(0, 0));
  orders->Command7->click();
  auto* note = form<print::prt08>("prt08");
  ASSERT_NE(note, nullptr);
  note->Command2->click();
  const auto r = lastPrint();
  ASSERT_TRUE(r);
  EXPECT_EQ(fx.prints().requests().size(), 1);
  EXPECT_NE(r->find("Netto =", true), nullptr);
  EXPECT_NE(r->findContaining("ACQUA MINERALE"), nullptr);
  EXPECT_TRUE(fx.msgs().texts().isEmpty()) << fx.msgs().texts().join(" | ").toStdString();
}

}  // namespace
}  // namespace orva::test
