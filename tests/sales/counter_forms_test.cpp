#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QTest>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "platform/PlatformMessages.h"
#include "app/FailedWrites.h"
#include "app/FormCatalog.h"
#include "app/MainMenuEntries.h"
#include "documents/DocumentChange.h"
#include "master/lookup/cli04.h"
#include "platform/format/ItalianNumber.h"
#include "platform/print/PrintDestinations.h"
#include "platform/print/PrintRecorder.h"
#include "print/ListingDocument.h"
#include "print/prt10.h"
#include "sales/counter/CounterListForms.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QueryGrid.h"
#include "sales/counter/CounterSaleMessages.h"
#include "sales/counter/CounterSelectionForm.h"
#include "sales/counter/ven07.h"
#include "sales/counter/ven07e.h"
#include "sales/counter/ven10.h"
#include "sales/invoices/InvoicePrintForm.h"
#include "sales/counter_fixture.h"
#include "support/StandInPrintForm.h"
#include "support/TableRows.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/orders/ven02.h"
#include "support/UserKeys.h"

namespace orva::sales {
namespace {

class CounterFormsTest : public test::CounterFixture {
 protected:
  // Closed sale 1, written, then opened from the list of the previous days'
  // sales that ven08 opens; null when the list lists no single sale.
  ven07* closedSaleFromItsList() {
    sale.day = false;
    if (!scan("8000000000017").written) return nullptr;
    auto* selection = show<ven08>("ven08");
    test::click(selection->delpre);
    test::click(selection->clie);
    selection->gestione();
    auto* list = find<ven01>("ven01");
    if (!list || list->flex1->model()->rowCount() != 1) return nullptr;
    list->openRow(0);
    return find<ven07>("ven07");
  }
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
  // The invoice dialog of a one-item sale, the sale invoice numbered after 40
  // and its print form `print` registered.
  bol02d* saleInvoiceDialog(const FormRegistry::Factory& print) {
    if (!data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear})) return nullptr;
    app.ctx().forms().registerForm("prt10", print);
    ven07* f = newSale();
    scanInto(f, QStringLiteral("8000000000048"));
    test::click(f->Command5);
    return find<bol02d>("bol02d");
  }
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
  // The sale form on the day's sale `number`, as a list opens it.
  ven07* openSale(int32_t number) {
    return app.ctx().forms().show<ven07>(QStringLiteral("ven07"), CounterSaleOpening{kYear, number, QDate(kYear, 4, 30)});
  }
  // The day's list by sale, as the menu's selection opens it.
  ven01* dayListBySale() {
    auto* selection = show<ven08>("ven08");
    test::click(selection->clie);
    selection->gestione();
    return find<ven01>("ven01");
  }
  // What another form's write of the sale shown tells the open forms.
  void announceChangeOf(const ven07* f) {
    app.ctx().forms().announce(documents::documentChange(f->sale().tables(), f->sale().key()));
  }
  // The Y of the sale printout's column headings on `page`.
  static double headingsTop(const PrintRecorder& r, int page) {
    for (const PrintItem& item : r.itemsOnPage(page))
      if (item.text == u"Codice") return item.y() - 2;
    return -1;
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

// The clerk registers a sale, then opens it again and types another
// customer to invoice it to: the sale stays registered.
TEST_F(CounterFormsTest, ChangingTheCustomerOfARegisteredSaleKeepsItRegistered) {
  addRow("clienti", {{"codcliente", 7}, {"dsccliente", "ROSSI MARIO"}, {"codlis", "01"}, {"stato", "A"}, {"bofa", "F"}});
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  test::enterText(f->Eanw, QString());
  ASSERT_EQ(value("SELECT regis FROM ventet WHERE numero = 1").toString(), "R");
  app.ctx().forms().closeAll();
  ven07* again = openSale(1);
  ASSERT_NE(again, nullptr);
  again->codcliw->setFocus();
  again->codcliw->selectAll();
  QTest::keyClicks(again->codcliw, QStringLiteral("7"));
  ASSERT_EQ(again->codcliw->text(), "7");
  test::pressInForm(again->codcliw, Qt::Key_Return);
  EXPECT_EQ(value("SELECT cliente FROM ventet WHERE numero = 1").toInt(), 7);
  EXPECT_EQ(value("SELECT trim(dsccliente) FROM ventet WHERE numero = 1").toString(), "ROSSI MARIO");
  EXPECT_EQ(value("SELECT regis FROM ventet WHERE numero = 1").toString(), "R");
  // Its receipt is not printed a second time.
  test::click(again->Command8);
  EXPECT_EQ(app.msgs().texts().last(), kMsgSaleAlreadyRegistered);
  EXPECT_EQ(count("SELECT COUNT(*) FROM pnota"), 1);
}

// A scan into the sale shown adds its row to the grid without reading the
// others again (the grid is not reset, so its rows are not all painted
// again at every scan), and the grid shows what a full reading shows.
TEST_F(CounterFormsTest, AScanAddsItsRowToTheGridWithoutReadingTheOthersAgain) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  QAbstractItemModel* grid = f->DBGrid1->model();
  int resets = 0;
  QObject::connect(grid, &QAbstractItemModel::modelReset, [&] { ++resets; });
  scanInto(f, QStringLiteral("8000000000031"));
  scanInto(f, QStringLiteral("8000000000017"));
  EXPECT_EQ(resets, 0);
  const auto shown = [grid] {
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < grid->columnCount(); ++c) cells << grid->data(grid->index(r, c)).toString();
      rows << cells.join(u'|');
    }
    return rows;
  };
  const QStringList appended = shown();
  ASSERT_EQ(appended.size(), 3);
  EXPECT_TRUE(appended[2].startsWith(QStringLiteral("3|"))) << appended[2].toStdString();
  EXPECT_EQ(f->Txttot->text(), "31,90");
  announceChangeOf(f);  // read whole
  EXPECT_EQ(shown(), appended);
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
  test::click(f->Command8);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray receipt = file.readAll();
  EXPECT_TRUE(receipt.contains(" Vendita Nr.   1  Del  30/04/2012"));
  EXPECT_TRUE(receipt.contains("Totale Importo...: 3,50"));
  // A registered sale opened again refuses a second receipt.
  app.ctx().forms().closeAll();
  ven07* again = openSale(1);
  test::click(again->Command8);
  EXPECT_EQ(app.msgs().texts().last(), kMsgSaleAlreadyRegistered);
}

// The price, discount and stock note are typed into the grid; Enter
// recomputes the line through the sale's logic and moves no stock.
TEST_F(CounterFormsTest, EnterInTheGridRecomputesTheLineFromItsTypedCells) {
  const struct {
    const char* quantity;  // stored
    const char* price;     // typed
    const char* discount;  // typed
    const char* discounted;
    const char* total;
    const char* net;       // "Importo Netto"
  } cases[] = {{"3", "1,99", "15", "1.6900", "5.0700", "5,07"},
               {"1", "9,99", "10", "8.9900", "8.9900", "8,99"},
               {"2", "2.000,00", "", "2000.0000", "4000.0000", "4.000,00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    ven07* f = newSale();
    scanInto(f, QStringLiteral("8000000000017"));
    sale.number = f->sale().number;
    const std::string stock = stockOf("A");
    ASSERT_TRUE(data.exec("UPDATE venmot SET quantita = ? WHERE bns = 1", {QString::fromLatin1(c.quantity)}));
    announceChangeOf(f);
    QAbstractItemModel* grid = f->DBGrid1->model();
    ASSERT_TRUE(grid->setData(grid->index(0, 4), QString::fromLatin1(c.price)));
    ASSERT_TRUE(grid->setData(grid->index(0, 5), QString::fromLatin1(c.discount)));
    ASSERT_TRUE(grid->setData(grid->index(0, 7), QStringLiteral("7")));
    f->DBGrid1->setFocus();
    f->DBGrid1->setCurrentIndex(grid->index(0, 5));
    test::pressInForm(f->DBGrid1, Qt::Key_Return);
    EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join(" | ").toStdString();
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "przsco"))), c.discounted);
    EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "totrig"))), c.total);
    EXPECT_EQ(lineField(1, "vgia").toInt(), 7);
    EXPECT_EQ(f->Txttot->text(), c.net);
    EXPECT_EQ(test::money(Currency::fromVariant(headerField("totale"))), c.total);
    EXPECT_EQ(stockOf("A"), stock) << "the grid moves no stock";
    EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));
    app.ctx().forms().closeAll();
    ASSERT_TRUE(data.exec("DELETE FROM venmot"));
    ASSERT_TRUE(data.exec("DELETE FROM ventet"));
  }
}

TEST_F(CounterFormsTest, OnlyThePriceToTotalColumnsAreTypedAndANonNumberIsRefused) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  sale.number = f->sale().number;
  QAbstractItemModel* grid = f->DBGrid1->model();
  for (int column = 0; column < 10; ++column)
    EXPECT_EQ(bool(grid->flags(grid->index(0, column)) & Qt::ItemIsEditable), column >= 4 && column <= 8) << column;
  // The cell offers its stored price as the grid shows it.
  EXPECT_EQ(grid->data(grid->index(0, 4), Qt::EditRole).toString(), "3,50");
  ASSERT_TRUE(grid->setData(grid->index(0, 4), QStringLiteral("tre")));
  f->DBGrid1->setCurrentIndex(grid->index(0, 4));
  f->calcola();
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "prezzo"))), "3.5000");
}

// Typing into a cell and Enter: the editor hands its text to the line.
TEST_F(CounterFormsTest, ACellTypedAndConfirmedWithEnterRecomputesTheLine) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  sale.number = f->sale().number;
  QApplication::setActiveWindow(f);
  f->DBGrid1->setFocus();
  const QModelIndex discount = f->DBGrid1->model()->index(0, 5);
  f->DBGrid1->setCurrentIndex(discount);
  // The first key opens the cell's editor with it; the rest go on there.
  QTest::keyClick(f->DBGrid1, Qt::Key_2);
  QWidget* editor = f->DBGrid1->indexWidget(discount);
  ASSERT_TRUE(editor);
  QTest::keyClick(editor, Qt::Key_0);
  QTest::keyClick(editor, Qt::Key_Return);
  // The editor is closed, then the line recomputed, each in its turn.
  for (int turn = 0; turn < 3; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "sconto"))), "20.0000");
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "przsco"))), "2.8000");
  EXPECT_EQ(f->Txttot->text(), "2,80");
}

TEST_F(CounterFormsTest, TheLoadListsThePrintersAfreshAndFindsTheReceiptPrinter) {
  db::Database& client = app.withClientDb();
  ASSERT_TRUE(client.exec("INSERT INTO stampanti (codice, descrizione) VALUES (7, 'TOLTA')"));
  const struct {
    const char* receipt;
    int position;  // nstpscon after the load, from 9
  } cases[] = {{"Epson-Magazzino", 1}, {"HP-Ufficio", 0}, {"NON INSTALLATA", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.receipt);
    app.ws().stpscon = QString::fromLatin1(c.receipt);
    app.ws().nstpscon = 9;
    newSale();
    EXPECT_EQ(app.ws().nstpscon, c.position);
    EXPECT_EQ(client.scalar("SELECT group_concat(codice || ':' || descrizione, ',') FROM stampanti").toString(),
              "0:HP-Ufficio,1:Epson-Magazzino");
    app.ctx().forms().closeAll();
  }
}

TEST_F(CounterFormsTest, LeavingShowsTheListTheSaleCameFromElseTheListBySale) {
  const struct {
    const char* daven01;
    const char* daven01a;
    const char* shown;
  } cases[] = {{"S", "S", "ven01"}, {"", "S", "ven01a"}, {"", "", "ven01"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // Closing a list shows its selection: start each case without one.
    app.ctx().forms().closeAll();
    if (auto* selection = find<ven08>("ven08")) selection->close();
    ASSERT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven08")));
    ven07* f = openSale(0);
    app.ws().daven01 = QString::fromLatin1(c.daven01);
    app.ws().daven01a = QString::fromLatin1(c.daven01a);
    test::click(f->Command2);
    EXPECT_TRUE(app.ctx().forms().isOpen(QString::fromLatin1(c.shown)));
    EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven08")));
  }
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
  test::click(line->Command2);
  EXPECT_EQ(app.msgs().texts().last(), kMsgCounterZeroQuantity);
  line->quanciw->setText(QStringLiteral("3"));
  line->scow->setText(QStringLiteral("10"));
  test::click(line->Command2);
  test::afterTheAction();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));
  EXPECT_EQ(f->Txttot->text(), "9,45");
  EXPECT_EQ(stockOf("A"), "97.0000");
}

// A code the clerk typed and has not entered is the clerk's: a line
// deleted in the line form, which the sale shows afresh, leaves it as
// typed, and closing the sale asks about it; No keeps it, and its Enter
// then scans it.
TEST_F(CounterFormsTest, ACodeTypedStaysWhenALineIsDeletedInTheLineForm) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  scanInto(f, QStringLiteral("8000000000048"));
  test::typeKeys(f->Eanw, QStringLiteral("8000000000017"));
  f->lineChosen(0);
  auto* line = find<ven07e>("ven07e");
  ASSERT_NE(line, nullptr);
  test::click(line->Command3);
  test::afterTheAction();
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));
  EXPECT_EQ(f->DBGrid1->model()->rowCount(), 1);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 1);
  EXPECT_EQ(f->Eanw->text(), "8000000000017");
  EXPECT_TRUE(f->holdsUnsavedEdit());

  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(f->close());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgConfirmExit});
  EXPECT_EQ(f->Eanw->text(), "8000000000017");
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 1);

  test::pressInForm(f->Eanw, Qt::Key_Return);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 2);
  EXPECT_EQ(f->Eanw->text(), "");
  EXPECT_FALSE(f->holdsUnsavedEdit());
}

// Leaving the program with a code typed in the sale names the sale held by
// its number and year; a sale not numbered yet by its window's caption.
TEST_F(CounterFormsTest, LeavingTheProgramNamesTheSaleHeldByItsNumberAndYear) {
  ven07* f = newSale();
  test::typeKeys(f->Eanw, QStringLiteral("8000000000017"));
  EXPECT_EQ(f->heldName(), f->windowTitle().simplified());
  test::pressInForm(f->Eanw, Qt::Key_Return);
  ASSERT_EQ(f->sale().number, 1);
  test::typeKeys(f->Eanw, QStringLiteral("8000000000048"));
  const QString held = QStringLiteral("Gestione Vendita  Vendita al banco 1/%1").arg(kYear);
  EXPECT_EQ(f->heldName(), held);
  app.msgs().clear();
  app.msgs().answer(MsgAnswer::No);
  EXPECT_FALSE(app.ctx().forms().closeAll());
  EXPECT_EQ(app.msgs().texts(), QStringList{kMsgUnsavedWindows.arg(held) + QStringLiteral("\n\n") + kMsgConfirmExit});
  EXPECT_EQ(f->Eanw->text(), "8000000000048");
}

// A change of a line or of the sale that the archive refuses (here one that
// may only be read) says the archive's state and is logged, as every form
// does: never that the numbers typed are not numbers, which stays the answer
// to a discount that is no number.
TEST_F(CounterFormsTest, AChangeTheArchiveRefusesIsSaidAsSuchAndLogged) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  const QString said = failedWriteMessage({db::WriteFailure::Kind::ReadOnly, 0, {}}, data.path(), QString());
  const auto logged = [this] {
    QFile log(app.ctx().log().path());
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringList();
    return QString::fromUtf8(log.readAll()).split(u'\n', Qt::SkipEmptyParts);
  };
  const auto readOnly = [this](bool on) { ASSERT_TRUE(data.exec(on ? "PRAGMA query_only = 1" : "PRAGMA query_only = 0")); };

  f->lineChosen(0);
  auto* line = find<ven07e>("ven07e");
  ASSERT_NE(line, nullptr);
  line->scow->setText(QStringLiteral("dieci"));
  test::click(line->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgNotNumeric);
  EXPECT_TRUE(logged().isEmpty());

  line->quanciw->setText(QStringLiteral("3"));
  line->scow->setText(QStringLiteral("10"));
  readOnly(true);
  test::click(line->Command2);
  readOnly(false);
  EXPECT_EQ(app.msgs().lastText(), said);
  ASSERT_EQ(logged().size(), 1);
  EXPECT_TRUE(logged().last().contains(QStringLiteral("\tven07e\tregistrazione\t"))) << logged().last().toStdString();
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));  // the typed change is still there to confirm
  EXPECT_EQ(value("SELECT quantita FROM venmot WHERE bns = 1").toDouble(), 1.0);
  EXPECT_EQ(stockOf("A"), "99.0000");

  readOnly(true);
  // The line deleted, refused: the window then goes back to the sale, and
  // the change typed, not written, is asked about; the clerk lets it go.
  app.msgs().answer(MsgAnswer::Yes);
  test::click(line->Command3);
  readOnly(false);
  EXPECT_EQ(app.msgs().texts().mid(app.msgs().texts().size() - 2), (QStringList{said, kMsgConfirmExit}));
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven07e")));
  ASSERT_EQ(logged().size(), 2);
  EXPECT_TRUE(logged().last().contains(QStringLiteral("\tven07e\tcancellazione\t")));
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 1);

  readOnly(true);
  test::enterText(f->perscow, QStringLiteral("10"));  // the overall discount
  readOnly(false);
  EXPECT_EQ(app.msgs().lastText(), said);
  ASSERT_EQ(logged().size(), 3);
  EXPECT_TRUE(logged().last().contains(QStringLiteral("\tven07\tregistrazione\t")));
  EXPECT_EQ(f->Txttot->text(), "3,50");
}

TEST_F(CounterFormsTest, TheSaleBecomesAnInvoiceThroughItsDialog) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  addRow("acura", {{"codcur", 1}, {"dsccura", "MITTENTE"}});
  addRow("acura", {{"codcur", 2}, {"dsccura", "DESTINATARIO"}});
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000048"));  // 12.20 with VAT 22
  test::click(f->Command5);
  auto* dialog = find<bol02d>("bol02d");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->numbow->text(), "41");
  // Its own proposals: the sender carries, and the time reads as hours:minutes.
  EXPECT_EQ(dialog->DBCombo3->currentText(), "MITTENTE");
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(dialog->oraw->text()).hasMatch())
      << dialog->oraw->text().toStdString();
  EXPECT_EQ(dialog->totalew->text(), "12,2");
  // Another sale and customer named by the working state meanwhile:
  // the invoice is the sale's the dialog was handed.
  app.ws().vengio = "N";
  app.ws().clisel = 0;
  app.ws().docsel = "XX";
  test::click(dialog->Command2);
  EXPECT_EQ(value("SELECT prezzo FROM fatmo WHERE bnumer = 41").toDouble(), 10.0);
  // The invoice charges the total the sale showed.
  EXPECT_EQ(value("SELECT totale FROM fatte WHERE numero = 41").toDouble(), 12.2);
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 1").toString(), "F");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol02d")));
}

// The invoice is the fiscal document: once made, the sale it charged takes
// no new line and no change, each refusal said and nothing written, and
// the sale's total stays the invoice's.
TEST_F(CounterFormsTest, AnInvoicedSaleTakesNoNewLineAndNoChange) {
  addRow("clienti", {{"codcliente", 7}, {"dsccliente", "ROSSI MARIO"}, {"codlis", "01"}, {"stato", "A"}, {"bofa", "F"}});
  auto* dialog = saleInvoiceDialog([this] { return new test::StandInPrintForm(app.ctx(), "prt10"); });
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 1").toString(), "L");
  test::click(dialog->Command2);
  ASSERT_EQ(value("SELECT flagfa FROM ventet WHERE numero = 1").toString(), "F");
  ven07* f = find<ven07>("ven07");
  ASSERT_NE(f, nullptr);
  ASSERT_EQ(f->sale().number, 1);
  app.msgs().clear();
  const QStringList before = test::tableRows(data, {"ventet", "venmot", "articoli", "codean", "fatte", "fatmo"});
  const auto lineForm = [this, f] {
    f->lineChosen(0);
    return find<ven07e>("ven07e");
  };
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"a code scanned",
       [f] {
         // Back in the sale's window, the scanner types the code and Enter.
         f->Eanw->clear();
         f->activateWindow();
         QCoreApplication::processEvents();
         f->Eanw->setFocus();
         QTest::keyClicks(f->Eanw, QStringLiteral("8000000000017"));
         test::keyAsUser(f->Eanw, Qt::Key_Return);
       }},
      {"the line's quantity and price",
       [&] {
         ven07e* line = lineForm();
         ASSERT_NE(line, nullptr);
         line->quanciw->setText(QStringLiteral("3"));
         test::click(line->Command2);
       }},
      {"the line deleted",
       [&] {
         ven07e* line = lineForm();
         ASSERT_NE(line, nullptr);
         test::click(line->Command3);
       }},
      {"the line repriced in the grid",
       [f] {
         QAbstractItemModel* grid = f->DBGrid1->model();
         ASSERT_TRUE(grid->setData(grid->index(0, 4), QStringLiteral("10")));
         f->DBGrid1->setCurrentIndex(grid->index(0, 4));
         f->calcola();
       }},
      {"the overall discount", [f] { test::enterText(f->perscow, QStringLiteral("10")); }},
      {"another customer", [f] { test::enterText(f->codcliw, QStringLiteral("7")); }},
      {"the sale deleted",
       [this, f] {
         app.msgs().answer(MsgAnswer::Yes);
         test::click(f->Command6);
         EXPECT_EQ(app.msgs().texts(), QStringList{kMsgCounterSaleInvoiced});  // nothing asked first
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    c.make();
    EXPECT_EQ(app.msgs().lastText(), kMsgCounterSaleInvoiced);
    EXPECT_EQ(test::tableRows(data, {"ventet", "venmot", "articoli", "codean", "fatte", "fatmo"}), before);
    app.ctx().forms().close(QStringLiteral("ven07e"));
    ASSERT_EQ(find<ven07>("ven07"), f);
    app.msgs().clear();
  }
  EXPECT_EQ(f->codcliw->text(), "1");
  EXPECT_EQ(f->Txttot->text(), "12,20");
  EXPECT_EQ(value("SELECT totale FROM ventet WHERE numero = 1").toDouble(),
            value("SELECT totale FROM fatte WHERE numero = 41").toDouble());
  // Collecting its cash is no change of what it sold.
  test::enterText(f->Eanw, QString());
  EXPECT_EQ(value("SELECT regis FROM ventet WHERE numero = 1").toString(), "R");
}

// The sale form keeps the customer it confirmed: a new sale whose customer
// was typed is made out to it, with its discount, whatever another form
// loads before the first code is scanned.
TEST_F(CounterFormsTest, ANewSaleIsMadeOutToTheCustomerTypedWhateverOpensBeforeItsFirstLine) {
  addRow("clienti", {{"codcliente", 7}, {"dsccliente", "ROSSI MARIO"}, {"codlis", "01"}, {"stato", "A"}, {"bofa", "F"},
                     {"sconto", 10}});
  ven07* f = newSale();
  test::enterText(f->codcliw, QStringLiteral("7"));
  // An order entry opened meanwhile clears the customer chosen last.
  ASSERT_NE(app.ctx().forms().show<DocumentEntryForm>(QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 0, {}}, {}}),
            nullptr);
  ASSERT_EQ(app.ws().clisel, 0);
  scanInto(f, QStringLiteral("8000000000017"));  // 3,50
  sale.number = f->sale().number;
  ASSERT_NE(sale.number, 0);
  EXPECT_EQ(headerField("cliente").toInt(), 7);
  EXPECT_EQ(headerField("dsccliente").toString().trimmed(), "ROSSI MARIO");
  EXPECT_EQ(lineField(1, "sconto").toDouble(), 10);
  EXPECT_EQ(test::money(Currency::fromVariant(lineField(1, "totrig"))), "3.1500");
}

TEST_F(CounterFormsTest, TheInvoiceDialogTaxesTheTypedExpensesOnceToTheCent) {
  // 0,068 at 22 % is 0,01496: to the cent 0,01, never 0,0150 first and then
  // 0,02. A code not in the rates taxes nothing.
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000048"));
  test::click(f->Command5);
  auto* dialog = find<bol02d>("bol02d");
  ASSERT_NE(dialog, nullptr);
  struct Case {
    const char* code;
    const char* typed;
    const char* vat;
  } cases[] = {{"22", "10", "2.2000"}, {"22", "0,068", "0.0100"}, {"22", "1,25", "0.2800"}, {"99", "10", "0.0000"}};
  for (const Case& c : cases) {
    app.ws().ivatrasp = c.code;
    dialog->spesew->setFocus();
    test::enterText(dialog->spesew, QString::fromLatin1(c.typed));
    EXPECT_EQ(dialog->expensesVat().toString(), c.vat) << c.typed;
  }
}

TEST_F(CounterFormsTest, TheInvoiceOfASaleOpensThePrintFormOfALayoutNumberedZeroAsTheBaseOne) {
  app.ws().prgfat = "A";
  auto* dialog = saleInvoiceDialog([this] { return new test::StandInPrintForm(app.ctx(), "prt10"); });
  ASSERT_NE(dialog, nullptr);
  test::click(dialog->Command2);
  EXPECT_TRUE(app.ctx().forms().isOpen(QStringLiteral("prt10")));
  EXPECT_EQ(app.ws().prgfat.trimmed(), "1");
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join('|').toStdString();
}

// The print form proposes the invoice the dialog made, not a range another
// form left in the working state meanwhile.
TEST_F(CounterFormsTest, TheInvoiceOfASaleHandsItsPrintFormTheInvoiceMade) {
  app.ws().prgfat = "1";
  auto* dialog = saleInvoiceDialog([this] { return new print::prt10(app.ctx()); });
  ASSERT_NE(dialog, nullptr);
  app.ws().nrdal = 3;
  app.ws().nral = 9;
  test::click(dialog->Command2);
  EXPECT_TRUE(app.msgs().texts().isEmpty()) << app.msgs().texts().join('|').toStdString();
  auto* print = app.ctx().forms().findAs<print::prt10>(QStringLiteral("prt10"));
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->ninizw->text(), "41");
  EXPECT_EQ(print->Nfiniw->text(), "41");
  EXPECT_EQ(print->series(), "FA");
  // The menu's print entries propose that invoice next.
  EXPECT_EQ(app.ws().nrdal, 41);
  EXPECT_EQ(app.ws().nral, 41);
}

TEST(CounterSaleInvoiceLayoutTest, ALayoutNumberedZeroPrintsAsTheBaseOneAndSomePrintNothing) {
  struct Case {
    const char* layout;
    const char* printsAs;
    const char* form;
  } cases[] = {{"", "1", "prt10"},   {"0", "1", "prt10"},   {"A", "1", "prt10"},     {"1", "1", "prt10"},
               {"2", "2", "ddc05"},  {"3", "3", "prt10b"},  {"4", "4", "vindo01"},   {"6", "6", "brix01"},
               {"7", "7", "tosk01"}, {"5", "5", ""},        {"8", "8", ""},          {"9", "9", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(counterSaleInvoiceLayout(QString::fromLatin1(c.layout)), QString::fromLatin1(c.printsAs)) << c.layout;
    EXPECT_EQ(counterSaleInvoicePrintForm(QString::fromLatin1(c.layout)), QString::fromLatin1(c.form)) << c.layout;
  }
}

TEST_F(CounterFormsTest, TheOrderFormsInvoiceButtonHandsTheOrderToItsDialog) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F' WHERE codcliente = 5"));
  addOrder(20, QVariant());
  addOrderLine(20, 1, "A", "8000000000017", 3);
  auto* order = app.ctx().forms().show<ven02>(QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 20, {}}, {}});
  ASSERT_TRUE(order->Command2->isEnabled());
  test::click(order->Command2);
  auto* dialog = find<bol02>("bol02");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->codcliw->text(), "5");
  EXPECT_EQ(dialog->numbow->text(), "41");
  // Another order and customer named by the working state meanwhile: the
  // invoice is the order's the dialog was handed.
  app.ws().clisel = 0;
  app.ws().docsel = "XX";
  dialog->numbow->setText(QStringLiteral("55"));
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().texts().last(), invoiceRunMessage({InvoiceRunOutcome::NumberAboveCounter}));
  dialog->numbow->setText(QStringLiteral("41"));
  test::click(dialog->Command2);
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatte WHERE numero = 41").toInt(), 1);
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 20").toString(), "F");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven02")));
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol02")));
}

// The number and the year are the clerk's to type. A number another
// clerk's invoice took since the dialog proposed it is refused with its
// sentence, nothing written and the next free number proposed; the clerk
// types a number and presses "Crea Fattura" again.
TEST_F(CounterFormsTest, TheInvoiceDialogsTakeATypedNumberAndYearAndATakenNumberIsRetyped) {
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 40 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  ASSERT_TRUE(data.exec("UPDATE clienti SET bofa = 'F' WHERE codcliente = 5"));
  addOrder(20, QVariant());
  addOrderLine(20, 1, "A", "8000000000017", 3);
  auto* order = app.ctx().forms().show<ven02>(QStringLiteral("ven02"), DocumentOpening{{kCompany, kYear, 20, {}}, {}});
  test::click(order->Command2);
  auto* dialog = find<bol02>("bol02");
  ASSERT_NE(dialog, nullptr);
  for (QLineEdit* typed : {dialog->annobow, dialog->numbow}) {
    EXPECT_FALSE(typed->isReadOnly()) << typed->objectName().toStdString();
    EXPECT_NE(typed->focusPolicy(), Qt::NoFocus) << typed->objectName().toStdString();
  }
  EXPECT_EQ(dialog->numbow->text(), "41");
  // Another clerk's invoices 41 and 42 meanwhile.
  for (int32_t n : {41, 42})
    addRow("fatte", {{"codutente", kCompany}, {"anno", kYear}, {"numero", n}, {"codtipdoc", "FA"}, {"cliente", 6},
                     {"tipodoc", "FATTIMM"}});
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 42 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  // Enter from the year on to the number, then the button.
  test::enterText(dialog->annobow, QString::number(kYear));
  EXPECT_EQ(dialog->focusWidget(), dialog->numbow);
  test::enterText(dialog->numbow, QStringLiteral("41"));
  test::click(dialog->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgInvoiceNumberTaken);
  EXPECT_EQ(app.msgs().shown().last().icon, MsgIcon::Critical);
  EXPECT_EQ(value("SELECT cliente FROM fatte WHERE numero = 41").toInt(), 6);
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatmo").toInt(), 0);
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 20").toString().trimmed(), "L");
  ASSERT_TRUE(app.ctx().forms().isOpen(QStringLiteral("bol02")));
  EXPECT_EQ(dialog->numbow->text(), "43");
  // A gap the clerk knows of is typed instead.
  ASSERT_TRUE(data.exec("DELETE FROM fatte WHERE numero = 42"));
  test::enterText(dialog->numbow, QStringLiteral("42"));
  test::click(dialog->Command2);
  EXPECT_EQ(value("SELECT cliente FROM fatte WHERE numero = 42").toInt(), 5);
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatmo WHERE bnumer = 42").toInt(), 1);
  EXPECT_EQ(value("SELECT cliente FROM fatte WHERE numero = 41").toInt(), 6);
  EXPECT_EQ(value("SELECT flagfa FROM testa WHERE numero = 20").toString(), "F");
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("bol02")));

  // The counter sale's dialog types them too, and its run takes the typed number.
  bol02d* sale = saleInvoiceDialog([this] { return new test::StandInPrintForm(app.ctx(), "prt10"); });
  ASSERT_NE(sale, nullptr);
  ASSERT_TRUE(data.exec("UPDATE numeri SET ultnum = 42 WHERE tipo = 'FA' AND anno = ?", {kYear}));
  EXPECT_FALSE(sale->numbow->isReadOnly());
  EXPECT_FALSE(sale->annobow->isReadOnly());
  EXPECT_EQ(sale->numbow->text(), "41");
  test::click(sale->Command2);
  EXPECT_EQ(app.msgs().lastText(), kMsgInvoiceNumberTaken);
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatte").toInt(), 2);
  EXPECT_EQ(sale->numbow->text(), "43");
  test::click(sale->Command2);
  EXPECT_EQ(value("SELECT COUNT(*) FROM fatmo WHERE bnumer = 43").toInt(), 1);
  EXPECT_EQ(value("SELECT cliente FROM fatte WHERE numero = 41").toInt(), 6);
}

TEST_F(CounterFormsTest, TheDailyClosingAsksThenMovesTheDay) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  app.ctx().forms().closeAll();
  auto* closing = show<ven10>("ven10");
  test::click(closing->Command5);
  EXPECT_EQ(closing->contaw->text(), "3,50");
  EXPECT_EQ(closing->copiew->text(), "1");
  app.msgs().answer(MsgAnswer::No);
  test::click(closing->Command4);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 1);
  app.msgs().answer(MsgAnswer::Yes);
  test::click(closing->Command4);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 1);
  EXPECT_EQ(app.msgs().lastText(), kMsgDailyClosingDone.arg(1));
  EXPECT_EQ(app.msgs().shown().last().title, kTitleDailyClosing);
  EXPECT_FALSE(app.ctx().forms().isOpen(QStringLiteral("ven10")));

  // A day with nothing left to close says so.
  closing = show<ven10>("ven10");
  app.msgs().answer(MsgAnswer::Yes);
  test::click(closing->Command4);
  EXPECT_EQ(app.msgs().lastText(), kMsgDailyClosingEmpty);
  EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 1);
}

TEST_F(CounterFormsTest, TheSalePrintsItsLinesAndTheFiguresTheFormShows) {
  ven07* f = newSale();
  scanInto(f, QStringLiteral("8000000000017"));
  scanInto(f, QStringLiteral("8000000000017"));
  scanInto(f, QStringLiteral("8000000000031"));
  ASSERT_TRUE(f->Command4->isEnabled());
  test::click(f->Command4);
  ASSERT_EQ(app.prints().requests().size(), 1);
  const auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->pageCount(), 1);
  const PrintItem* title = r->find(" VENDITA Nr.   1  Del  30/04/2012");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->at, QPointF(115, 30));
  EXPECT_EQ(title->font, (PrintFont{"times new roman", 14, true}));
  EXPECT_EQ(r->find("BOTTEGA ROSSI", true), nullptr);  // the company's own row names it
  const PrintItem* customer = r->findContaining("Cliente : CLIENTE BANCO");
  ASSERT_NE(customer, nullptr);
  EXPECT_EQ(customer->x(), 15);
  const double top = headingsTop(*r, 1);
  // Each heading 2 into its box; one set smaller to stay inside it stands
  // on the headings' baseline.
  auto baseline = [&r](const PrintFont& font, double y) {
    r->setFont(font);
    return y + r->textAscent();
  };
  const double headingsBaseline = baseline(PrintFont{"times new roman", 8, true}, top + 2);
  for (auto [x, heading] : {std::pair{12.0, "Codice"}, {52.0, " Descrizione"}, {252.0, "Prezzo Cop."},
                            {292.0, "Sconto"}, {312.0, "Prezzo Sc."}, {352.0, "Qtà"}, {372.0, "Importo"},
                            {412.0, "Iva"}}) {
    const PrintItem* item = r->find(QString::fromUtf8(heading));
    ASSERT_NE(item, nullptr) << heading;
    EXPECT_EQ(item->x(), x) << heading;
    EXPECT_NEAR(baseline(item->font, item->y()), headingsBaseline, 0.01) << heading;
    if (item->font.size == 8) EXPECT_EQ(item->y(), top + 2) << heading;
  }
  // One row per line, the first 20 below the headings, 10 apart.
  const QList<PrintItem> pasta = r->findAll("PASTA", true);
  ASSERT_EQ(pasta.size(), 2);
  EXPECT_EQ(pasta[0].y(), top + 22);
  EXPECT_EQ(pasta[1].y(), top + 32);
  EXPECT_EQ(pasta[0].font, (PrintFont{"times new roman", 8, false}));
  EXPECT_EQ(r->findAll("3,50", true).size(), 6);  // price, discounted price and amount of each
  EXPECT_NE(r->find("24,90", true), nullptr);
  // The totals right under the last row: the quantity and the sale's amounts.
  ASSERT_FALSE(r->findAll("3").isEmpty());
  EXPECT_EQ(r->findAll("3").last().at, QPointF(120, top + 52));
  EXPECT_EQ(r->find("31,90", true)->x(), 190);
  EXPECT_EQ(r->find("0,00", true)->x(), 290);
  EXPECT_EQ(r->findAll("31,90", true).last().x(), 390);
  // Printed any number of times, registering nothing.
  test::click(f->Command4);
  EXPECT_EQ(app.prints().requests().size(), 2);
  EXPECT_EQ(value("SELECT regis FROM ventet WHERE numero = 1").toString(), "");
}

TEST_F(CounterFormsTest, ALongSalePrintsFiftyLinesToAPageAndItsTotalsAfterTheLast) {
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(scan("8000000000017").written);
  ven07* f = openSale(sale.number);
  f->stampa();
  auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(r->findAll("PASTA", true).size(), 50);
  const PrintItem* totals = r->find(" Totali ");
  EXPECT_EQ(totals->page, 2);
  EXPECT_EQ(totals->y(), headingsTop(*r, 2) + 17);  // alone under the 15-high headings, not over them
  EXPECT_EQ(r->findAll(" VENDITA Nr.   1  Del  30/04/2012").size(), 2);

  ASSERT_TRUE(scan("8000000000031").written);
  f->stampa();
  r = app.prints().lastRecorder();
  ASSERT_EQ(r->pageCount(), 2);
  EXPECT_EQ(r->find("LATTE", true)->page, 2);
  EXPECT_EQ(r->find("LATTE", true)->y(), headingsTop(*r, 2) + 22);
  EXPECT_EQ(r->find(" Totali ")->y(), headingsTop(*r, 2) + 32);
  EXPECT_EQ(r->findAll("51").last().x(), 120);
}

TEST_F(CounterFormsTest, ASaleWithoutLinesPrintsNothingAndSaysSo) {
  ven07* f = newSale();
  test::click(f->Command4);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().texts().last(), kMsgCounterNothingToPrint);
}

TEST_F(CounterFormsTest, TheListsPrintTheirRowsWithGrossDiscountAndNetAmounts) {
  ASSERT_TRUE(scan("8000000000017").written);
  ASSERT_TRUE(scan("8000000000031").written);
  ASSERT_EQ(applyOverallDiscount(data, sale, QStringLiteral("10")), SaleChange::Changed);
  storeCounterSaleTotals(data, sale);
  auto* selection = show<ven08>("ven08");
  test::click(selection->clie);
  selection->gestione();
  auto* bySale = find<ven01>("ven01");
  ASSERT_NE(bySale, nullptr);
  test::click(bySale->Command2);
  auto r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find("ELENCO VENDITE", true), nullptr);
  EXPECT_NE(r->findContaining("Dal          30/04/2012          Al          30/04/2012"), nullptr);
  EXPECT_NE(r->find("CLIENTE BANCO", true), nullptr);
  // The sale's net amount and discount as stored, its gross 28,40: in the
  // row and again in the totals.
  const Currency net = Currency::fromVariant(value("SELECT totale FROM ventet WHERE numero = 1"));
  const Currency discount = Currency::fromVariant(value("SELECT totsconto FROM ventet WHERE numero = 1"));
  ASSERT_FALSE(discount.isZero());
  EXPECT_EQ(test::money(net + discount), "28.4000");
  EXPECT_EQ(r->findAll("28,40", true).size(), 2);
  EXPECT_EQ(r->findAll(formatNumber(discount, kAmountPattern), true).size(), 2);
  EXPECT_EQ(r->findAll(formatNumber(net, kAmountPattern), true).size(), 2);
  bySale->close();

  selection = find<ven08>("ven08");
  ASSERT_NE(selection, nullptr);
  selection->gestione();
  auto* byLine = find<ven01a>("ven01a");
  ASSERT_NE(byLine, nullptr);
  test::click(byLine->Command2);
  r = app.prints().lastRecorder();
  ASSERT_TRUE(r);
  EXPECT_NE(r->find(" Articolo ", false), nullptr);
  EXPECT_NE(r->find("PASTA", true), nullptr);
  EXPECT_NE(r->find("LATTE", true), nullptr);
  const Currency pastaNet = Currency::fromVariant(value("SELECT przsco FROM venmot WHERE bns = 1"));
  EXPECT_NE(r->find(formatNumber(Currency::fromDouble(3.5) - pastaNet, kAmountPattern), true), nullptr);
  EXPECT_EQ(r->findAll(formatNumber(net, kAmountPattern), true).size(), 1);  // the net total
  byLine->close();

  // A day without sales: nothing to print.
  find<ven08>("ven08")->data1w->setText("29/04/2012");
  find<ven08>("ven08")->data2w->setText("29/04/2012");
  find<ven08>("ven08")->gestione();
  app.prints().clear();
  test::click(find<ven01a>("ven01a")->Command2);
  EXPECT_TRUE(app.prints().requests().isEmpty());
  EXPECT_EQ(app.msgs().texts().last(), print::kMsgEmptyListing);
}

TEST_F(CounterFormsTest, TheCustomerLookUpHandsItsChoiceToEitherSelectionAndTheListFollows) {
  ASSERT_TRUE(data.exec("UPDATE clienti SET indirizzo = 'VIA PO 1', cap = '10100', citta = 'TORINO' "
                        "WHERE codcliente = 5"));
  ASSERT_TRUE(scan("8000000000017").written);  // sale 1, the counter customer
  sale.number = 0;
  customer.code = 5;
  customer.name = QStringLiteral("ROSSI SNC");
  ASSERT_TRUE(scan("8000000000031").written);  // sale 2, ROSSI SNC
  for (const char* name : {"ven08", "ven03"}) {
    SCOPED_TRACE(name);
    app.ws().vengio = "S";
    auto* selection = show<CounterSelectionForm>(name);
    ASSERT_NE(selection, nullptr);
    test::click(selection->clie);
    selection->descliw->setText(QStringLiteral("ROS"));
    selection->pressKey(selection->descliw, Qt::Key_F3);
    auto* lookup = find<cli04>("cli04");
    ASSERT_NE(lookup, nullptr);
    lookup->chooseCustomer(0);
    EXPECT_EQ(selection->codcliw->text(), "5");
    EXPECT_EQ(selection->descliw->text(), "ROSSI SNC");
    EXPECT_EQ(selection->indirw->text(), "VIA PO 1");
    EXPECT_EQ(selection->capw->text(), "10100");
    EXPECT_EQ(selection->localiw->text(), "TORINO");
    EXPECT_EQ(app.ws().clisel, 5);
    selection->gestione();
    auto* list = find<ven01>("ven01");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->flex1->model()->rowCount(), 1);
    EXPECT_EQ(list->flex1->model()->index(0, 2).data().toString(), "2");
    list->close();
    app.ctx().forms().closeAll();
  }
}

// Each selection hands its list and a new sale the day's or the closed
// sales it chose (`ven03`, without a choice, as they stood when it opened),
// whatever another window leaves in the working state meanwhile.
TEST_F(CounterFormsTest, TheSelectionsHandOnTheirOwnChoiceOfDayOrClosedSales) {
  const struct {
    const char* form;
    const char* atOpen;  // the choice in the working state as the form opens
    bool closedClicked;  // "GG precedenti" chosen
    bool day;            // what the list and the sale work on
  } cases[] = {{"ven08", "N", false, true}, {"ven08", "S", true, false}, {"ven03", "N", false, false},
               {"ven03", "S", false, true}};
  for (const auto& c : cases) {
    for (const bool create : {false, true}) {
      SCOPED_TRACE(std::string(c.form) + " " + c.atOpen + (c.closedClicked ? " delpre" : "") +
                   (create ? " Nuovo" : " Gestione"));
      app.ws().vengio = QString::fromLatin1(c.atOpen);
      auto* selection = show<CounterSelectionForm>(c.form);
      ASSERT_NE(selection, nullptr);
      if (c.closedClicked) test::click(selection->delpre);
      app.ws().vengio = c.day ? "N" : "S";  // another window's choice
      if (create) {
        selection->nuovo();
        ven07* f = find<ven07>("ven07");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->sale().day, c.day);
      } else {
        test::click(selection->clie);
        selection->gestione();
        auto* list = find<ven01>("ven01");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->filter().day, c.day);
      }
      app.ctx().forms().closeAll();
    }
  }
}

// The sale form left shows the list it goes back to: one still open as it
// stands, one closed meanwhile listing the sales of the sale's own tables
// and year, whatever choice another window left in the working state.
TEST_F(CounterFormsTest, LeavingTheSaleShowsAClosedListOnTheSalesOwnTables) {
  ven07* f = closedSaleFromItsList();
  ASSERT_NE(f, nullptr);
  auto* list = find<ven01>("ven01");
  ASSERT_NE(list, nullptr);
  list->close();
  app.ctx().forms().close(QStringLiteral("ven08"));
  app.ws().vengio = "S";
  app.ws().annolav = kYear - 1;
  test::click(f->Command2);
  list = find<ven01>("ven01");
  ASSERT_NE(list, nullptr);
  EXPECT_FALSE(list->filter().day);
  EXPECT_EQ(list->filter().year, kYear);
  EXPECT_EQ(list->flex1->model()->rowCount(), 1);
  app.ws().annolav = kYear;
}

// The list hands the sale form the sale of the chosen row; the sale form
// and its line form work on that sale, whatever the working state holds.
TEST_F(CounterFormsTest, TheListOpensTheSaleOfTheChosenRowAndItsLineFormChangesThatSale) {
  ASSERT_TRUE(scan("8000000000017").written);  // sale 1
  sale.number = 0;
  ASSERT_TRUE(scan("8000000000031").written);  // sale 2
  ven01* list = dayListBySale();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 2);
  for (int row : {1, 0}) {
    SCOPED_TRACE(row);
    const int32_t number = gridValue(list->rows(), row, QStringLiteral("Numero")).toInt();
    list->openRow(row);
    ven07* f = find<ven07>("ven07");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->sale().number, number);
    EXPECT_EQ(f->numerw->text(), QString::number(number));
    EXPECT_EQ(f->dataw->text(), "30/04/2012");
    f->lineChosen(0);
    auto* line = find<ven07e>("ven07e");
    ASSERT_NE(line, nullptr);
    app.ws().annolav = kYear - 1;
    line->quanciw->setText(QStringLiteral("4"));
    ASSERT_TRUE(line->carica());
    line->close();
    EXPECT_EQ(value("SELECT quantita FROM venmot WHERE bnumer = ?", {number}).toInt(), 4);
    EXPECT_EQ(value("SELECT quantita FROM venmot WHERE bnumer = ?", {3 - number}).toInt(), row == 1 ? 1 : 4);
    f->close();
    app.ws().annolav = kYear;
  }
}

// A closed sale opened from the list of the previous days' sales is that
// sale, in the closed tables, whatever a selection chooses meanwhile.
TEST_F(CounterFormsTest, AClosedSaleOpenedFromItsListTakesItsLinesInTheClosedSales) {
  ven07* f = closedSaleFromItsList();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->sale().day);
  app.ws().vengio = "S";  // the day's sales chosen in a selection meanwhile
  scanInto(f, QStringLiteral("8000000000031"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmo WHERE bnumer = 1"), 2);
  EXPECT_EQ(count("SELECT COUNT(*) FROM venmot"), 0);
  EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 0);
}

// An open list shows at once what the sale form writes: a sale's new line
// in its total, a sale deleted gone.
TEST_F(CounterFormsTest, TheOpenListFollowsWhatTheSaleFormWrites) {
  ASSERT_TRUE(scan("8000000000017").written);  // sale 1, 3,50
  ven01* list = dayListBySale();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->flex1->model()->rowCount(), 1);
  list->openRow(0);
  ven07* f = find<ven07>("ven07");
  ASSERT_NE(f, nullptr);
  scanInto(f, QStringLiteral("8000000000031"));  // 24,90
  ASSERT_EQ(find<ven01>("ven01"), list);
  EXPECT_DOUBLE_EQ(gridValue(list->rows(), 0, QStringLiteral("Totale")).toDouble(), 28.4);
  app.msgs().answer(MsgAnswer::Yes);
  f->elimina();
  test::afterTheAction();
  EXPECT_EQ(list->flex1->model()->rowCount(), 0);
}

TEST_F(CounterFormsTest, TheToolbarKeySellsIntoTheDaysSales) {
  // After the log-in, and after a selection chose the closed sales.
  for (const char* before : {"", "N"}) {
    SCOPED_TRACE(before);
    app.ws().vengio = before;
    ASSERT_TRUE(toolbarKeyAvailable(app.ctx(), QStringLiteral("cont")));
    runToolbarKey(app.ctx(), QStringLiteral("cont"));
    ven07* f = find<ven07>("ven07");
    ASSERT_NE(f, nullptr);
    scanInto(f, QStringLiteral("8000000000017"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ventet"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM vente"), 0);
    // The lists and dialogs that follow the sale find the day's sales chosen.
    EXPECT_EQ(app.ws().vengio.str(), "S");
    f->close();
    ASSERT_TRUE(data.exec("DELETE FROM ventet"));
    ASSERT_TRUE(data.exec("DELETE FROM venmot"));
  }
}

}  // namespace
}  // namespace orva::sales
