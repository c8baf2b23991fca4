/*
 * Runs a table of cases, each pairing an open window with a write that should change what it
 * shows. For each case the test reads the grid, performs the write, lets the event loop turn and
 * reads the same grid again, then compares it with a window opened afresh. Some writes go through
 * the forms a clerk uses, others call the run or the store directly, so the window has to learn of
 * both. The cases share one demo database and run in table order, so each finds what the earlier
 * ones wrote.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>

#include "app/Context.h"
#include "app/WorkingState.h"
#include "app/forms/main.h"
#include "exchange/maintenance/BulkDeletion.h"
#include "exchange/maintenance/DocumentRepairs.h"
#include "items/logistic/e128b.h"
#include "documents/DocumentStates.h"
#include "documents/DocumentStore.h"
#include "documents/DocumentTypes.h"
#include "documents/Numbering.h"
#include "master/carriers/tra01.h"
#include "master/sites/sed01.h"
#include "master/sites/sed02.h"
#include "master/suppliers/SupplierStore.h"
#include "master/suppliers/for01.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/forms/MessageService.h"
#include "purchase/counterinvoices/CounterInvoiceEntry.h"
#include "purchase/counterinvoices/NoteImport.h"
#include "purchase/lists/ord03.h"
#include "sales/deferred/DeferredRun.h"
#include "sales/orders/ven02.h"
#include "sales/routes/RouteDocuments.h"
#include "sales/orders/ven09.h"
#include "sales/sheets/SheetBatch.h"
#include "sales/sheets/SheetEntryBase.h"
#include "support/AppFixture.h"
#include "support/DemoSession.h"
#include "support/UserKeys.h"

// Every batch run and card save against an open list of what it wrote: the
// list shows, once the event loop turns after the write committed, what a
// list opened afresh shows.

namespace orva::test {
namespace {

// Every cell a list's grid shows, row by row.
QStringList gridShown(const Form& list) {
  // Takes the first table view among the list's children. Without a grid or a model the result is
  // empty, which the test would notice because it expects the contents to change. Cells of a row
  // are joined with a bar, so one changed cell makes the whole row differ.
  QStringList rows;
  const QTableView* grid = list.findChild<QTableView*>();
  if (!grid || !grid->model()) return rows;
  const QAbstractItemModel& m = *grid->model();
  for (int r = 0; r < m.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < m.columnCount(); ++c) cells << m.index(r, c).data().toString();
    rows << cells.join(u'|');
  }
  return rows;
}

// The demo's customer with delivery sites.
constexpr int32_t kSitesCustomer = 4;

// The members are public because the cases are plain lambdas outside the class that reach the
// session, database and messages through a reference to the test.
class AnnouncedWritesTest : public ::testing::Test {
 public:
  void SetUp() override {
    QString error;
    ASSERT_NE(logInToDemo(fx, &error), nullptr) << error.toStdString();
    data = fx.ctx().dataDb();
    ASSERT_NE(data, nullptr);
    // A supplier nothing names, which the bulk deletion takes away.
    ASSERT_TRUE(data->exec("INSERT INTO fornitori (codfornitore, dscfornitore) VALUES (990, 'DA CANCELLARE')"));
  }
  Context& ctx() { return fx.ctx(); }
  int count(const char* sql) { return data->scalar(QString::fromLatin1(sql)).toInt(); }
  // Shows `list` through its selection's "Gestione" (Command1).
  Form* throughSelection(const char* selection, const char* list) {
    // Gives null when the selection does not open or its button leads to no list; the test then
    // stops on the null check.
    Form* chosen = ctx().forms().show(QString::fromLatin1(selection));
    if (!chosen) return nullptr;
    if (auto* go = chosen->findChild<QPushButton*>(QStringLiteral("Command1"))) test::click(go);
    return ctx().forms().find(QString::fromLatin1(list));
  }
  // The first site of the demo's customer with delivery sites.
  SiteOpening sitesCustomersSite() {
    // The lowest site code is taken, so the list, the card and the list opened afresh all settle
    // on the same site.
    return {kSitesCustomer,
            data->scalar("SELECT dsccliente FROM clienti WHERE codcliente = ?", {kSitesCustomer}).toString(),
            data->scalar("SELECT MIN(codsed) FROM sedi WHERE codcliente = ?", {kSitesCustomer}).toInt()};
  }

  AppFixture fx;
  // Borrowed from the session's context and set in SetUp once the login succeeded; the fixture
  // does not own it.
  db::Database* data = nullptr;
};

// One row of the table. The opener is called twice, before the write and again for the comparison,
// so it has to lead to the same contents both times and set any working state it depends on
// itself.
struct AnnouncedCase {
  const char* name;
  const char* list;
  // Shows the list as the clerk would have it open.
  std::function<Form*(AnnouncedWritesTest&)> openList;
  // The run or save, ended as the clerk ends it.
  std::function<void(AnnouncedWritesTest&)> write;
};

// The order of the rows matters. The first case removes order 1 of 2012 alone and the second the
// rest up to 999, so swapping them would leave the first nothing to show. In the same way the
// supplier is renamed before suppliers are deleted in bulk.
const AnnouncedCase kCases[] = {
    // The entry showing a document reads it again as a write of it commits.
    {"the order range deletion ven09, under the order's own entry", "ven02",
     [](AnnouncedWritesTest& t) {
       // The key is fixed to order 1 of 2012. After the deletion the comparison opens the entry on
       // the same key, so the open window must look like one opened on an order that is gone.
       const WorkingState& ws = t.ctx().ws();
       return t.ctx().forms().show<sales::ven02>(
           QStringLiteral("ven02"), DocumentOpening{{ws.codsoc, 2012, 1, {}}, documents::doccode::kOrdCli});
     },
     [](AnnouncedWritesTest& t) {
       auto* f = dynamic_cast<sales::ven09*>(t.ctx().forms().show(QStringLiteral("ven09")));
       ASSERT_NE(f, nullptr);
       f->annow->setText(QStringLiteral("2012"));
       f->num1w->setText(QStringLiteral("1"));
       f->num2w->setText(QStringLiteral("1"));
       // The answer is queued before conferma, which asks for confirmation while it runs.
       t.fx.msgs().answer(MsgAnswer::Yes);
       f->conferma();
       // Checks the database first, so a deletion that did not happen is not mistaken for a list
       // that failed to follow.
       ASSERT_EQ(t.count("SELECT COUNT(*) FROM testa WHERE anno = 2012 AND numero = 1"), 0);
     }},
    {"the order range deletion ven09", "ven06",
     [](AnnouncedWritesTest& t) { return t.ctx().forms().show(QStringLiteral("ven06")); },
     [](AnnouncedWritesTest& t) {
       // A ven09 window still open is reused; otherwise one is shown.
       auto* f = t.ctx().forms().findAs<sales::ven09>(QStringLiteral("ven09"));
       if (!f) f = dynamic_cast<sales::ven09*>(t.ctx().forms().show(QStringLiteral("ven09")));
       ASSERT_NE(f, nullptr);
       f->annow->setText(QStringLiteral("2012"));
       f->num1w->setText(QStringLiteral("1"));
       f->num2w->setText(QStringLiteral("999"));
       t.fx.msgs().answer(MsgAnswer::Yes);
       f->conferma();
       // With a range of 1 to 999 no order of 2012 may remain.
       ASSERT_EQ(t.count("SELECT COUNT(*) FROM testa WHERE anno = 2012"), 0);
     }},
    {"the supplier card's save", "for03",
     [](AnnouncedWritesTest& t) { return t.ctx().forms().show(QStringLiteral("for03")); },
     [](AnnouncedWritesTest& t) {
       auto* card = t.ctx().forms().show<for01>(QStringLiteral("for01"), SupplierCardOpening{1});
       ASSERT_NE(card, nullptr);
       card->desforw->setText(QStringLiteral("FORNITORE RINOMINATO"));
       test::click(card->Command4);
       // The stored name is compared after trimming, so padding in the column does not count as a
       // difference.
       ASSERT_EQ(t.data->scalar("SELECT dscfornitore FROM fornitori WHERE codfornitore = 1").toString().trimmed(),
                 "FORNITORE RINOMINATO");
     }},
    {"the carrier card's save", "tra03",
     [](AnnouncedWritesTest& t) { return t.ctx().forms().show(QStringLiteral("tra03")); },
     [](AnnouncedWritesTest& t) {
       // The stored row is not read back here; that the save took effect shows in the list, whose
       // grid must differ from before.
       auto* card = t.ctx().forms().show<tra01>(QStringLiteral("tra01"), CarrierCardOpening{1});
       ASSERT_NE(card, nullptr);
       card->destraw->setText(QStringLiteral("VETTORE RINOMINATO"));
       test::click(card->Command4);
     }},
    {"the logistic card's save", "e128a",
     [](AnnouncedWritesTest& t) { return t.ctx().forms().show(QStringLiteral("e128a")); },
     [](AnnouncedWritesTest& t) {
       auto* card =
           t.ctx().forms().show<items::e128b>(QStringLiteral("e128b"), items::LogisticCardOpening{QStringLiteral("2")});
       ASSERT_NE(card, nullptr);
       card->Lottow->setText(QStringLiteral("LOTTO9"));
       // On this card Command2 saves, while the supplier, carrier and site cards use Command4.
       test::click(card->Command2);
       ASSERT_EQ(t.data->scalar("SELECT lotto FROM ean128 WHERE codart = '2'").toString().trimmed(), "LOTTO9");
     }},
    {"the site card's save", "sed02",
     [](AnnouncedWritesTest& t) {
       return t.ctx().forms().show<sed02>(QStringLiteral("sed02"), t.sitesCustomersSite());
     },
     [](AnnouncedWritesTest& t) {
       // The card opens on the same site as the list, so the new name falls on a row the list
       // already shows.
       auto* card = t.ctx().forms().show<sed01>(QStringLiteral("sed01"), t.sitesCustomersSite());
       ASSERT_NE(card, nullptr);
       card->desedew->setText(QStringLiteral("SEDE RINOMINATA"));
       test::click(card->Command4);
       // An empty message list means the save raised no refusal. This relies on the messages being
       // cleared after each case.
       ASSERT_EQ(t.fx.msgs().texts(), QStringList());
     }},
    {"the bulk deletion of the suppliers", "for03",
     [](AnnouncedWritesTest& t) { return t.ctx().forms().show(QStringLiteral("for03")); },
     [](AnnouncedWritesTest& t) {
       exchange::BulkDeletionChoice choice;
       // Suppliers are the one kind this case switches on.
       choice.suppliers = true;
       const exchange::BulkDeletionResult done = exchange::deleteInBulk(*t.data, t.ctx().ws().codsoc, choice);
       ASSERT_EQ(done.outcome, exchange::BulkDeletionResult::Outcome::Deleted);
       ASSERT_GT(done.suppliers, 0);
     }},
    {"deferred invoicing", "fat01",
     [](AnnouncedWritesTest& t) {
       // The document type is set on every opening, before the selection is shown, since the same
       // steps must yield the same list for the later comparison.
       t.ctx().ws().docsel = "FATTDIFF";
       return t.throughSelection("fat03", "fat01");
     },
     [](AnnouncedWritesTest& t) {
       sales::DeferredRunRequest run;
       run.selection.company = t.ctx().ws().codsoc;
       run.selection.from = QDate(2012, 1, 1);
       run.selection.to = QDate(2012, 12, 31);
       run.invoiceDate = QDate(2012, 12, 31);
       run.year = 2012;
       // Numbering continues after the highest invoice of 2012: a maximum of 8 gives 9, and a year
       // without invoices starts at 1 through the COALESCE.
       run.firstNumber = t.data->scalar("SELECT COALESCE(MAX(numero), 0) + 1 FROM fatte WHERE anno = 2012").toInt();
       run.series = QStringLiteral("FA");
       run.documentType = QStringLiteral("FATTDIFF");
       const sales::DeferredRunResult done = sales::runDeferredInvoicing(*t.data, run);
       ASSERT_TRUE(done.written()) << sales::deferredRunRefusal(done).toStdString();
     }},
    {"the sheet batch", "ddc01",
     [](AnnouncedWritesTest& t) { return t.throughSelection("ddc03", "ddc01"); },
     [](AnnouncedWritesTest& t) {
       const sales::SheetBatchResult made =
           sales::createSheets(*t.data, {t.ctx().ws().codsoc, 2012, 11}, sales::selectSheetStops(*t.data, std::nullopt));
       // A batch that ran but created nothing would leave the list as it was, so both the outcome
       // and the created sheets are checked.
       ASSERT_EQ(made.outcome, sales::SheetBatchOutcome::Made) << made.refusal.toStdString();
       ASSERT_FALSE(made.created.empty());
     }},
    {"the route documents of route 1", "bol10",
     [](AnnouncedWritesTest& t) {
       // Clears the type that the deferred invoicing case left behind; closing windows does not
       // reset the working state.
       t.ctx().ws().docsel = "";
       return t.throughSelection("bol05", "bol10");
     },
     [](AnnouncedWritesTest& t) {
       sales::RouteRunRequest r;
       r.company = t.ctx().ws().codsoc;
       r.year = 2012;
       r.route = 1;
       r.invoiceDate = QStringLiteral("14/03/2012");
       r.deliveryDate = QStringLiteral("15/03/2012");
       r.today = QDate(2012, 3, 14);
       // Planning and writing are two steps over the same request. The plan is checked for a
       // refusal of the whole run before it is handed to the write.
       const sales::RoutePlan plan = sales::planRouteDocuments(*t.data, r);
       ASSERT_TRUE(plan.runRefusal.isEmpty()) << plan.runRefusal.toStdString();
       const sales::RouteRunResult done = sales::writeRouteDocuments(*t.data, r, plan);
       ASSERT_EQ(done.outcome, sales::RouteRunOutcome::Made);
       // At least one note must come out, or the list would have nothing new to show.
       ASSERT_GT(done.notes, 0);
     }},
    {"a counter-invoice taking an order's delivery note", "ord05",
     [](AnnouncedWritesTest& t) -> Form* {
       // Every order, "Tutti".
       auto* selection = dynamic_cast<purchase::ord03*>(t.ctx().forms().show(QStringLiteral("ord03")));
       if (!selection) return nullptr;
       // With "Tutti" the order stays listed when its state moves from recorded note to invoiced,
       // so the test sees a changed row and not merely a missing one.
       test::click(selection->tut);
       return t.throughSelection("ord03", "ord05");
     },
     [](AnnouncedWritesTest& t) {
       // An order whose note is recorded and not yet invoiced, taken into a
       // counter-invoice of its supplier as the counter-invoice entry does.
       const int company = t.ctx().ws().codsoc;
       auto order = db::Recordset::query(
           *t.data, QStringLiteral("SELECT o.anno, o.numero, o.codfor, f.dscfornitore FROM testao o JOIN fornitori f "
                                   "ON f.codfornitore = o.codfor WHERE o.codutente = ? AND o.tipodoc = ? AND "
                                   "o.fl2ts = ? ORDER BY o.numero"),
           {company, documents::doccode::kDdtAcq, documents::supplier_order::kNoteRecorded});
       // The demo data must hold an order of this type and state; the case stops here if not,
       // before any field is read. When there are several, the lowest number is used.
       ASSERT_FALSE(order.eof());
       const int year = int(order.number(QStringLiteral("anno")));
       const auto supplier = int32_t(order.number(QStringLiteral("codfor")));
       const std::optional<documents::DocumentType> type =
           documents::readDocumentType(*t.data, documents::doccode::kFattAcqImm);
       ASSERT_TRUE(type);
       const QString series = type->series.toString().trimmed();
       // The number is proposed from the series of the invoice type in the order's own year, so
       // the new key follows on from the invoices already there.
       const std::optional<int32_t> number = documents::Numbering(*t.data).proposeNext({company, series, year});
       ASSERT_TRUE(number);
       const documents::DocumentKey invoice{company, year, *number, series};
       const QDate date(year, 11, 30);
       // The header comes first, then the mark on the note, then the import into that invoice.
       // Each step is asserted, so a failure names the step and the later ones do not run.
       ASSERT_EQ(purchase::saveCounterInvoiceHeader(
                     *t.data, {invoice, 0, supplier, order.text(QStringLiteral("dscfornitore")),
                               documents::doccode::kFattAcqImm, date}),
                 purchase::CounterInvoiceHeaderOutcome::Created);
       ASSERT_TRUE(purchase::toggleNoteMark(*t.data, company, supplier, year,
                                            int32_t(order.number(QStringLiteral("numero")))));
       ASSERT_EQ(purchase::importSupplierNotes(*t.data, {invoice, supplier, date}).outcome,
                 purchase::NoteImportOutcome::Imported);
     }},
    // And the sheet's entry.
    {"a day row of the sheet written elsewhere, under the sheet's own entry", "ddc02",
     [](AnnouncedWritesTest& t) -> Form* {
       const WorkingState& ws = t.ctx().ws();
       // The lowest sheet number is looked up here and again in the write, so both act on the same
       // sheet as long as the write adds or removes none.
       const int32_t sheet = t.data->scalar("SELECT MIN(numero) FROM ddctes WHERE anno = 2012").toInt();
       return t.ctx().forms().show<sales::SheetEntryBase>(QStringLiteral("ddc02"),
                                                          sales::SheetOpening{ws.codsoc, 2012, sheet, {}});
     },
     [](AnnouncedWritesTest& t) {
       const int32_t sheet = t.data->scalar("SELECT MIN(numero) FROM ddctes WHERE anno = 2012").toInt();
       const documents::DocumentKey key{t.ctx().ws().codsoc, 2012, sheet, {}};
       // Saves through the store and not through the open entry, so the entry can learn of the new
       // quantity only from the announcement.
       ASSERT_TRUE(documents::DocumentStore(*t.data, documents::kDeliverySheets)
                       .saveLine(key, 5, documents::FieldValues().set(QStringLiteral("qta01"), 7)));
     }},
};

// Each case must pass two checks: the open window changed, and it equals a fresh one. Either alone
// could pass wrongly, the second even if the write had no visible effect.
TEST_F(AnnouncedWritesTest, TheOpenListShowsWhatTheRunOrSaveWroteAsItCommits) {
  for (const AnnouncedCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Form* list = c.openList(*this);
    ASSERT_NE(list, nullptr) << c.list;
    const QStringList before = gridShown(*list);
    c.write(*this);
    // A failed ASSERT inside a case leaves only that lambda, so the test has to look for it here
    // and stop by itself.
    if (HasFatalFailure()) return;
    afterTheAction();
    // Compares the window's address and not just its name: a list closed and opened again would
    // show the right rows without having heard of the write. It also comes before the pointer is
    // used again.
    ASSERT_EQ(ctx().forms().find(QString::fromLatin1(c.list)), list) << "the same list stays open";
    const QStringList heard = gridShown(*list);
    EXPECT_NE(heard, before) << "the write changed what the list shows";
    // A list opened now reads what the open one shows.
    ctx().forms().close(QString::fromLatin1(c.list));
    Form* fresh = c.openList(*this);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(heard, gridShown(*fresh));
    // Windows and messages are put away for the next case, while database rows and working state
    // carry over.
    ctx().forms().closeAll(ctx().forms().find(QStringLiteral("main")));
    fx.msgs().clear();
  }
}

}  // namespace
}  // namespace orva::test
