#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include <functional>
#include <ostream>

#include "documents/AmountMessages.h"
#include "documents/kind_lines_fixture.h"
#include "items/pickgrids/OrderListPicks.h"
#include "items/pickgrids/PickGridParts.h"
#include "purchase/counterinvoices/CounterInvoiceFromOrder.h"
#include "purchase/counterinvoices/ReceiptMessages.h"
#include "purchase/orders/DeliveryNoteOnOrder.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/SaleChangeRefusal.h"
#include "sales/deliverynotes/NotesFromOrder.h"
#include "sales/invoices/InvoiceFromCounterSale.h"
#include "sales/invoices/InvoiceFromOrder.h"
#include "sales/orders/OrderPicks.h"
#include "sales/orders_fixture.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/routes/RouteMessages.h"
#include "sales/routes/RouteTable.h"
#include "sales/routes/creaord.h"
#include "sales/sheets/DeliverySheet.h"
#include "sales/sheets/SheetInvoice.h"
#include "stock/InventoryConfirmationForm.h"
#include "support/StandInForm.h"
#include "support/TableRows.h"

namespace orva::test {
namespace {

class RunsAtTheEdgeTest;

// A run that writes document lines or moves stock, driven at the edge of
// what an amount holds: `prepare` puts a counter, a sum or a total of its
// document just past the edge (or, with `past` false, just within it), and
// `run` runs it and gives the sentence the clerk is told, empty when it
// wrote.
struct RunAtTheEdge {
  const char* name;
  void (RunsAtTheEdgeTest::*prepare)(bool past);
  QString (RunsAtTheEdgeTest::*run)();
  // What the run past the edge says: the amount sentence every document
  // says, unless the run has its own.
  const QString* sentence = &documents::kMsgAmountOutOfRange;
};

void PrintTo(const RunAtTheEdge& run, std::ostream* out) { *out << run.name; }

constexpr int64_t kMostUnits = Currency::kMaxUnits;  // 99.999.999.999

// The invoices' company (items A, B and C with barcodes, customer 5,
// list "01", the invoice counter at 41) and a small document for each run.
class RunsAtTheEdgeTest : public KindLinesFixture, public ::testing::WithParamInterface<RunAtTheEdge> {
 public:
  // What every run may touch, row by row.
  QStringList archive() {
    return tableRows(data, {"articoli", "codean", "listi01", "testa", "movimenti", "bolte", "bolmo", "fatte", "fatmo",
                            "numeri", "ultprezzo", "ventet", "venmot", "sgiro", "ddctes", "ddcmov", "invte", "invmo",
                            "reste", "resmo", "testao", "ordini", "testaof", "ordinif"});
  }

  // Item A has sold `sold` already (its barcode 8000000000017 too).
  void itemSold(int64_t sold) {
    ASSERT_TRUE(data.exec("UPDATE articoli SET qven = ? WHERE codart = 'A'", {qlonglong(sold)}));
    ASSERT_TRUE(data.exec("UPDATE codean SET even = ? WHERE eanare = '8000000000017'", {qlonglong(sold)}));
  }
  // The sentence a form says for a refused pick or counter change.
  QString saidByForm(const std::function<void(Form&)>& say) {
    StandInForm form(app.ctx(), QStringLiteral("edge"));
    app.msgs().clear();
    say(form);
    return app.msgs().lastText();
  }

  // Customer order 20 of customer 5: two pieces of item A, by its barcode,
  // from a stock counter already at the edge.
  void orderOfTwoPieces(bool past) {
    addOrder(20, 1);
    addOrderLine(20, 1, "A", "8000000000017", 2);
    itemSold(kMostUnits - (past ? 1 : 2));
  }
  // Customer order 20 of one line whose amount at 4% would total past the edge.
  void orderTotallingPastTheEdge(bool past) {
    addOrder(20, 1);
    orderLine(1, past ? 96153846154.0 : 96000000000.0);
  }
  // A line of item C, amount `amount` at 4%, on customer order 20.
  void orderLine(int lineNo, double amount) {
    addRow("movimenti", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 20}, {"bns", lineNo},
                         {"articoli", QStringLiteral("C").leftJustified(15)}, {"eanrig", QVariant()},
                         {"quantita", 1.0}, {"prezzo", amount}, {"totrig", amount}, {"descrizione", "RIGA"},
                         {"tipmov", "AR"}, {"bflag1", "V"}, {"iva", "04"}});
  }
  // Customer order 20 of two lines, each within the edge, whose sum is not.
  void orderSummingPastTheEdge(bool past) {
    addOrder(20, 1);
    for (int lineNo : {1, 2}) orderLine(lineNo, past ? 50000000000.0 : 40000000000.0);
  }
  QString invoiceFromOrder() {
    return sales::invoiceRunMessage(sales::makeInvoiceFromOrder(data, OrdersFixture::invoiceRequest(42),
                                                               documents::DocumentKey{kCompany, kYear, 20, {}}));
  }
  QString notesFromOrder() {
    return sales::notesFromOrderMessage(sales::makeNotesFromOrder(data, OrdersFixture::notesRequest(20)).outcome);
  }

  // Day sale 7 of customer 5: one piece of item A, whose counter stands at the edge.
  void saleOfOnePiece(bool past) {
    addRow("ventet", {{"codutente", kCompany}, {"anno", kYear}, {"numero", 7}, {"cliente", 5},
                      {"dsccliente", "ROSSI SNC"}, {"flagfa", ""}, {"regis", "R"}});
    addRow("venmot", {{"codute", kCompany}, {"bannoc", kYear}, {"bnumer", 7}, {"bns", 1}, {"articoli", "A"},
                      {"eanrig", "8000000000017"}, {"przsco", 3.5}, {"prezzo", 3.5}, {"quantita", 1.0},
                      {"totrig", 3.5}, {"iva", "04"}, {"bflag1", "V"}, {"tipmov", "AR"}, {"descrizione", "RIGA"}});
    itemSold(kMostUnits - (past ? 0 : 1));
  }
  QString invoiceFromCounterSale() {
    const sales::CounterSale sale{true, kCompany, kYear, 7};
    return sales::invoiceRunMessage(sales::makeInvoiceFromCounterSale(data, OrdersFixture::invoiceRequest(42), sale,
                                                                      {}, Currency::fromDouble(3.5)));
  }

  // Customer 300 on route 1, whose carrier makes invoices (FATTIMM) and
  // notes (DDTVEN), with `quantity` of item A at `price` to deliver.
  void routeStop(const char* kind, double quantity, double price) {
    addRow("agenti", {{"codage", 1}, {"dscagente", "AGENTE 1"}});
    addRow("trasportatori", {{"codtra", 1}, {"dsctraspo", "AGENTE 1"},
                             {"tipdocfa", QStringLiteral("FATTIMM").leftJustified(13)},
                             {"tipdocbo", QStringLiteral("DDTVEN").leftJustified(13)}});
    addRow("clienti", {{"codcliente", 300}, {"dsccliente", "TRECENTO"}, {"agente", 1}, {"sgiro", 10}, {"bofa", kind},
                       {"stato", "A"}, {"codlis", "01"}, {"codpagamento", 3}});
    ASSERT_TRUE(sales::buildRouteStops(data, 1));
    addRow("sgiro", {{"agente", 1}, {"codcliente", 300}, {"codsede", 0}, {"sgiro", 10}, {"stampa", " "}, {"ns", 1},
                     {"articoli", QStringLiteral("A").leftJustified(15)}, {"descrizione", "PASTA"},
                     {"quantita", quantity}, {"prezzo", price}});
  }
  // An invoice whose one line at 4% would total past the edge.
  void routeInvoiceTotallingPastTheEdge(bool past) { routeStop("F", 1, past ? 96153846154.0 : 96000000000.0); }
  // A note of two pieces of item A, whose counter stands at the edge.
  void routeNoteOfTwoPieces(bool past) {
    routeStop("B", 2, 1.10);
    itemSold(kMostUnits - (past ? 1 : 2));
  }
  // The route form's "Crea Documenti" on route 1, answered yes.
  QString routeDocuments() {
    logIn();
    app.ws().ivatrasp = QStringLiteral("22");
    auto* form = dynamic_cast<sales::creaord*>(app.ctx().forms().show(QStringLiteral("creaord")));
    if (!form) return QStringLiteral("no route form");
    for (int row = 0; row < form->DBCombo1->count(); ++row)
      if (form->DBCombo1->itemData(row).toInt() == 1) form->chooseRoute(row);
    form->datafaw->setText(QStringLiteral("14/03/2012"));
    form->dataw->setText(QStringLiteral("15/03/2012"));
    app.msgs().clear();
    app.msgs().answer(MsgAnswer::Yes);
    form->creo_ddc();
    app.ctx().forms().closeAll();
    const QString said = app.msgs().lastText();
    return said == sales::kMsgDocumentsMade ? QString() : said;
  }

  // The March sheet of customer 5, item A in its first column, filled on
  // two days with quantities whose month would pass the edge.
  void sheetOfTwoDays(bool past) {
    ASSERT_TRUE(data.exec("DELETE FROM ddctab"));
    addRow("ddctab", {{"colonna", 10}, {"articolo", "A"}, {"desart", "PASTA"}});
    const sales::SheetSave saved = sales::saveSheet(data, {kCompany, kYear, 0, QStringLiteral("DC")}, marchSheet());
    ASSERT_EQ(saved.outcome, sales::SheetSaveOutcome::Created);
    sheet = saved.number;
    for (int day : {1, 2})
      ASSERT_TRUE(data.exec(QStringLiteral("UPDATE ddcmov SET %1 = ? WHERE bnumer = ? AND bns = ?")
                                .arg(sales::quantityField(0)),
                            {past ? 50000000000.0 : 40000000000.0, sheet, day}));
  }
  QString sheetInvoice() {
    sales::SheetInvoiceRequest r;
    r.company = kCompany;
    r.sheetYear = kYear;
    r.sheetNumber = sheet;
    r.year = kYear;
    r.number = 42;
    r.documentType = QStringLiteral("FATTDIFF");
    r.series = kInvoiceSeries;
    r.stockSwitch = QStringLiteral("SI");
    r.date = QDate(2012, 3, 31);
    r.payment = 3;
    r.transportVat = QStringLiteral("22");
    return sales::sheetInvoiceRefusal(sales::makeSheetInvoice(data, r));
  }

  // Two of item A at 1,10 typed against its row of list "01", picked
  // into order 20 whose one line already stands at the edge: the order's
  // total with its VAT, as for the same line typed.
  void listRowOntoAFullOrder(bool past) {
    addOrder(20, 1);
    orderLine(1, past ? 99999999998.0 : 96000000000.0);
    ASSERT_TRUE(data.exec("UPDATE listi01 SET qgia = 10 WHERE codlis = '01' AND codart = 'A'"));
  }
  // The picks written by the order as its lines typed.
  QString saleListPicks() {
    sales::OrderLineRequest order;
    order.header.key = {kCompany, kYear, 20, QStringLiteral("OC")};
    order.header.heldNumber = 20;
    order.customer = 5;
    order.dateText = QStringLiteral("20/04/2012");
    const sales::OrderItemContext item{kCompany, 5, QStringLiteral("01"), 0};
    const qint64 row =
        data.scalar(QStringLiteral("SELECT rowid FROM listi01 WHERE codlis = '01' AND codart = 'A'")).toLongLong();
    const items::PicksRun run = items::confirmListPicks(
        data, {QStringLiteral("listi01"), QStringLiteral("01"), QString()}, {{row, 2.0}},
        [&](db::Database& d, const QList<items::PickedItem>& picks) { return sales::writeOrderPicks(d, order, item, picks); });
    if (!run.refusal.isEmpty()) return run.refusal;
    return saidByForm([&](Form& form) { items::tellPickFailure(form, &data, run.outcome); });
  }

  // Item A scanned at the counter into a new day sale, its counter at the edge.
  void scanOfAPiece(bool past) {
    ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 3.5 WHERE codlis = '01' AND codart = 'A'"));
    itemSold(kMostUnits - (past ? 0 : 1));
  }
  sales::CounterCustomer counterCustomer() const {
    sales::CounterCustomer c;
    c.code = 5;
    c.name = QStringLiteral("ROSSI SNC");
    c.priceList = QStringLiteral("01");
    return c;
  }
  // Day sale 7 of customer 5 totalling near the edge, item A to be
  // scanned into it at 3,50.
  void scanOntoAFullSale(bool past) {
    saleOfOnePiece(false);
    itemSold(0);
    const double amount = past ? 99999999997.0 : 99999999990.0;
    ASSERT_TRUE(data.exec("UPDATE venmot SET prezzo = ?, przsco = ?, totrig = ? WHERE bnumer = 7 AND bns = 1",
                          {amount, amount, amount}));
    ASSERT_TRUE(data.exec("UPDATE listi01 SET przpub = 3.5 WHERE codlis = '01' AND codart = 'A'"));
    scanned = 7;
  }
  QString scan() {
    const sales::ScanReading reading =
        sales::readScan(data, kCompany, QStringLiteral("8000000000017"), counterCustomer());
    EXPECT_EQ(reading.refusal, sales::ScanRefusal::None);
    const sales::ScanWrite w = sales::writeScan(data, {true, kCompany, kYear, scanned}, counterCustomer(), reading.line,
                                                QDate(kYear, 4, 30), QTime(10, 15));
    if (w.written) return {};
    return saidByForm([&](Form& form) { sales::saleChangeRefused(form, w.refusal(), WriteAction::Save, &data); });
  }
  // A day sale of one scanned piece at 3,50, its quantity typed again: at
  // the most units an amount holds its line passes the edge.
  void saleOfOneScan(bool past) {
    scanOfAPiece(false);
    itemSold(0);
    ASSERT_TRUE(scan().isEmpty());
    counted = past ? Currency::fromInt(kMostUnits) : Currency::fromInt(28000000000);
  }
  QString quantityChange() {
    const sales::CounterSale sale{true, kCompany, kYear,
                                  int32_t(value("SELECT MAX(numero) FROM ventet").toInt())};
    const sales::SaleChange changed = sales::changeSaleLineQuantity(data, sale, 1, counted);
    return saidByForm([&](Form& form) { sales::saleChangeRefused(form, changed, WriteAction::Save, &data); });
  }

  // Inventory 12 counting two of item A, whose stock was reset for the
  // count and whose inventory counter stands at the edge.
  void inventoryOfTwo(bool past) {
    ASSERT_EQ(stock::writeInventoryLine(data, inventoryLine()).outcome, stock::InventoryLineOutcome::Written);
    ASSERT_TRUE(data.exec("UPDATE articoli SET qgia = 0, valgia = 0, qinv = ? WHERE codart = 'A'",
                          {qlonglong(kMostUnits - (past ? 1 : 2))}));
  }
  QString inventoryConfirmation() {
    stock::inv04 confirmation(app.ctx());
    confirmation.openOn({.key = {kCompany, kYear, 12, QStringLiteral("IV")}, .type = QStringLiteral("INVENTARIO")});
    app.msgs().clear();
    confirmation.conferma();
    return app.msgs().lastText();
  }

  // Supplier order 42: two pieces of item A received, whose received
  // counter stands at the edge.
  void supplierOrderOfTwo(bool past) {
    addRow("ordini", {{"codutente", kCompany}, {"bannoc", kYear}, {"bnumer", 42}, {"bns", 1},
                      {"articoli", QStringLiteral("A").leftJustified(15)}, {"eanrig", ""}, {"quantita", 2.0},
                      {"quanci", 2.0}, {"costob", 1.5}, {"costof", 1.5}, {"totrig", 3.0}, {"tipmov", "AR"},
                      {"iva", "04"}});
    ASSERT_TRUE(data.exec("UPDATE articoli SET qacq = ? WHERE codart = 'A'", {qlonglong(kMostUnits - (past ? 1 : 2))}));
  }
  QString supplierNote() {
    purchase::DeliveryNoteOnOrder note;
    note.number = QStringLiteral("B-77");
    note.date = QDate(2012, 4, 20);
    return purchase::deliveryNoteRecordingMessage(
        purchase::recordDeliveryNote(data, {kCompany, kYear, 42, QStringLiteral("OF")}, note, QDate(2012, 4, 30)));
  }
  QString counterInvoiceFromOrder() {
    purchase::CounterInvoiceFromOrder r;
    r.order = {kCompany, kYear, 42, QStringLiteral("OF")};
    r.number = 9;
    r.year = kYear;
    r.date = QDate(2012, 4, 25);
    return purchase::counterInvoiceMessage(purchase::makeCounterInvoice(data, r, QDate(2012, 4, 30)));
  }

  int32_t sheet = 0;
  int32_t scanned = 0;  // the day sale a scan goes into, 0 for a new one
  Currency counted;
};

TEST_P(RunsAtTheEdgeTest, PastTheEdgeTheRunIsRefusedWithTheAmountSentenceAndWritesNothing) {
  const RunAtTheEdge& c = GetParam();
  (this->*c.prepare)(true);
  const QStringList before = archive();
  EXPECT_EQ((this->*c.run)().toStdString(), c.sentence->toStdString());
  EXPECT_EQ(archive().join(u'\n').toStdString(), before.join(u'\n').toStdString());
}

// The same document one step back from the edge is written: the refusal is
// the edge's, not the fixture's.
TEST_P(RunsAtTheEdgeTest, WithinTheEdgeTheSameRunWrites) {
  const RunAtTheEdge& c = GetParam();
  (this->*c.prepare)(false);
  const QStringList before = archive();
  EXPECT_EQ((this->*c.run)().toStdString(), "");
  EXPECT_TRUE(archive() != before) << "the run wrote nothing";
}

INSTANTIATE_TEST_SUITE_P(
    EveryRun, RunsAtTheEdgeTest,
    ::testing::Values(
        RunAtTheEdge{"InvoiceFromAnOrderStock", &RunsAtTheEdgeTest::orderOfTwoPieces,
                     &RunsAtTheEdgeTest::invoiceFromOrder},
        RunAtTheEdge{"InvoiceFromAnOrderTotal", &RunsAtTheEdgeTest::orderTotallingPastTheEdge,
                     &RunsAtTheEdgeTest::invoiceFromOrder},
        RunAtTheEdge{"NotesFromAnOrderSum", &RunsAtTheEdgeTest::orderSummingPastTheEdge,
                     &RunsAtTheEdgeTest::notesFromOrder},
        RunAtTheEdge{"NotesFromAnOrderStock", &RunsAtTheEdgeTest::orderOfTwoPieces, &RunsAtTheEdgeTest::notesFromOrder},
        RunAtTheEdge{"InvoiceFromACounterSaleStock", &RunsAtTheEdgeTest::saleOfOnePiece,
                     &RunsAtTheEdgeTest::invoiceFromCounterSale},
        RunAtTheEdge{"RouteInvoiceTotal", &RunsAtTheEdgeTest::routeInvoiceTotallingPastTheEdge,
                     &RunsAtTheEdgeTest::routeDocuments},
        RunAtTheEdge{"RouteNoteStock", &RunsAtTheEdgeTest::routeNoteOfTwoPieces, &RunsAtTheEdgeTest::routeDocuments},
        RunAtTheEdge{"SheetInvoiceSum", &RunsAtTheEdgeTest::sheetOfTwoDays, &RunsAtTheEdgeTest::sheetInvoice},
        RunAtTheEdge{"SaleListPicksSum", &RunsAtTheEdgeTest::listRowOntoAFullOrder,
                     &RunsAtTheEdgeTest::saleListPicks},
        RunAtTheEdge{"CounterScanStock", &RunsAtTheEdgeTest::scanOfAPiece, &RunsAtTheEdgeTest::scan},
        RunAtTheEdge{"CounterScanTotal", &RunsAtTheEdgeTest::scanOntoAFullSale, &RunsAtTheEdgeTest::scan},
        RunAtTheEdge{"CounterQuantityLine", &RunsAtTheEdgeTest::saleOfOneScan, &RunsAtTheEdgeTest::quantityChange},
        RunAtTheEdge{"SupplierNoteOnAnOrderStock", &RunsAtTheEdgeTest::supplierOrderOfTwo,
                     &RunsAtTheEdgeTest::supplierNote},
        RunAtTheEdge{"CounterInvoiceFromAnOrderStock", &RunsAtTheEdgeTest::supplierOrderOfTwo,
                     &RunsAtTheEdgeTest::counterInvoiceFromOrder, &purchase::kMsgCounterInvoiceOutOfRange},
        RunAtTheEdge{"InventoryConfirmationStock", &RunsAtTheEdgeTest::inventoryOfTwo,
                     &RunsAtTheEdgeTest::inventoryConfirmation}),
    [](const ::testing::TestParamInfo<RunAtTheEdge>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orva::test
