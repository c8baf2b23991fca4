#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/forms/RangePrintOpening.h"
#include "app/procedures/Ean.h"
#include "documentforms/DocumentOpening.h"
#include "documents/CustomerOrders.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/print/PrintRecorder.h"
#include "platform/types/Currency.h"
#include "print/RangePrintForm.h"
#include "sales/counter/ven07.h"
#include "sales/deferred/bol03.h"
#include "sales/invoices/InvoiceDialog.h"
#include "sales/invoices/bol02a.h"
#include "sales/invoices/fat02.h"
#include "sales/orders/ven02.h"
#include "sales/routes/creaord.h"
#include "sales/sheets/SheetEntryBase.h"
#include "sales/sheets/bol02c.h"
#include "support/DemoMenuTest.h"
#include "support/UserKeys.h"

namespace orva::test {
namespace {

// Every text stored in the file that holds a NUL byte, as "table.column
// row N", whatever table or column it is in.
QStringList textsWithNul(db::Database& db) {
  QStringList found;
  QStringList tables;
  for (auto rs = db::Recordset::query(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"), {});
       !rs.eof(); rs.moveNext())
    tables << rs.text(QStringLiteral("name"));
  for (const QString& table : tables) {
    QStringList columns;
    for (auto rs = db::Recordset::query(db, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
         !rs.eof(); rs.moveNext())
      columns << rs.text(QStringLiteral("name"));
    for (const QString& column : columns) {
      // The bytes of the text, not its characters: SQLite's text functions
      // stop at a NUL.
      const QString sql = QStringLiteral("SELECT rowid AS r FROM \"%1\" WHERE typeof(\"%2\") = 'text' AND "
                                         "instr(CAST(\"%2\" AS BLOB), x'00') > 0")
                              .arg(table, column);
      for (auto rs = db::Recordset::query(db, sql, {}); !rs.eof(); rs.moveNext())
        found << QStringLiteral("%1.%2 row %3").arg(table, column).arg(rs.number(QStringLiteral("r")));
    }
  }
  return found;
}

// The demo after the log-in, whose company has no stamp-duty VAT code, and
// whose customers all pay stamp duty, so that every invoice carries a
// stamp-duty row.
class DailyPathsNulTest : public DemoMenuTest {
 protected:
  void SetUp() override {
    DemoMenuTest::SetUp();
    if (HasFatalFailure()) return;
    company = fx.ws().codsoc;
    year = fx.ws().annolav;
    ASSERT_TRUE(data().exec(QStringLiteral("UPDATE clienti SET bolli = 'S', impbol = 2")));
  }

  db::Database& data() { return *fx.ctx().dataDb(); }
  int invoices() { return data().scalar(QStringLiteral("SELECT COUNT(*) FROM fatte")).toInt(); }
  std::string said() { return fx.msgs().texts().join(QStringLiteral(" | ")).toStdString(); }
  template <class F>
  F* form(const char* name) {
    return fx.ctx().forms().findAs<F>(QString::fromLatin1(name));
  }
  // "Crea" pressed in an invoice dialog, a question answered Yes.
  void confirm(NoteTransportDialog* dialog) {
    ASSERT_NE(dialog, nullptr) << said();
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(dialog->Command2);
  }

 public:
  // The paths of the day, each through its window.

  // Order 1 invoiced from its window.
  void invoiceTheOrder() {
    auto* order = fx.ctx().forms().show<sales::ven02>(
        QStringLiteral("ven02"), DocumentOpening{{company, year, 1, {}}, documents::doccode::kOrdCli});
    ASSERT_NE(order, nullptr);
    test::click(order->Command2);
    confirm(form<sales::bol02>("bol02"));
  }
  // A sale rung up at the till, its customer then let have invoices, and
  // invoiced from its window.
  void invoiceACounterSale() {
    auto* sale = fx.ctx().forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{});
    ASSERT_NE(sale, nullptr);
    for (const char* item : {"1", "5"}) enterText(sale->Eanw, caleanCode(QString::fromLatin1(item)));
    sale->close();
    ASSERT_TRUE(data().exec(QStringLiteral("UPDATE clienti SET bofa = 'F' WHERE codcliente = "
                                           "(SELECT cliente FROM ventet WHERE anno = ? AND numero = 1)"),
                            {year}));
    sale = fx.ctx().forms().show<sales::ven07>(QStringLiteral("ven07"), sales::CounterSaleOpening{year, 1, {}});
    ASSERT_NE(sale, nullptr);
    test::click(sale->Command5);
    confirm(form<sales::bol02d>("bol02d"));
    sale->close();
  }
  // Delivery sheet 1 invoiced from its window.
  void invoiceTheSheet() {
    sales::SheetOpening opening;
    opening.company = company;
    opening.year = year;
    opening.number = 1;
    opening.series = QStringLiteral("DC");
    auto* sheet = fx.ctx().forms().open<sales::SheetEntryBase>(QStringLiteral("ddc02"), opening);
    ASSERT_NE(sheet, nullptr);
    test::click(sheet->Command2);
    confirm(form<sales::bol02c>("bol02c"));
  }
  // The documents of route 1 made by its run.
  void runTheRoute() {
    auto* route = dynamic_cast<sales::creaord*>(fx.ctx().forms().show(QStringLiteral("creaord")));
    ASSERT_NE(route, nullptr);
    for (int r = 0; r < route->DBCombo1->count(); ++r)
      if (route->DBCombo1->itemData(r).toInt() == 1) route->chooseRoute(r);
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(route->Command1);
    route->close();
  }
  // The delivery notes of the year invoiced by the deferred run, today.
  void runTheDeferredInvoicing() {
    auto* run = dynamic_cast<sales::bol03*>(fx.ctx().forms().show(QStringLiteral("bol03")));
    ASSERT_NE(run, nullptr);
    run->tut->setChecked(true);
    run->data1w->setText(QStringLiteral("01/01/%1").arg(year));
    run->data2w->setText(QStringLiteral("31/12/%1").arg(year));
    run->codcliw->clear();
    run->codsedw->clear();
    run->datafaw->setText(fx.ctx().clock().today().toString(QStringLiteral("dd/MM/yyyy")));
    fx.msgs().answer(MsgAnswer::Yes);
    test::click(run->Command1);
    run->close();
  }
  // Invoice FA `number` opened in its entry.
  sales::fat02* openInvoice(int32_t number) {
    return fx.ctx().forms().show<sales::fat02>(
        QStringLiteral("fat02"),
        DocumentOpening{{company, year, number, QStringLiteral("FA")}, QStringLiteral("FATTIMM")});
  }
  // Invoice FA 2 finished in its dialog.
  void finishAnInvoice() {
    sales::fat02* entry = openInvoice(2);
    ASSERT_NE(entry, nullptr);
    test::click(entry->Command9);
    confirm(form<sales::bol02a>("bol02a"));
    // Written, the dialog hands the invoice to its layout's print form.
    EXPECT_FALSE(fx.ctx().forms().isOpen(QStringLiteral("bol02a"))) << said();
    EXPECT_TRUE(fx.ctx().forms().isOpen(QStringLiteral("prt10")));
    fx.ctx().forms().close(QStringLiteral("prt10"));
    fx.ctx().forms().close(QStringLiteral("fat02"));
  }
  // A stamp duty typed into invoice FA 3's entry, which counts it into the
  // stored totals.
  void typeAStampDuty() {
    sales::fat02* entry = openInvoice(3);
    ASSERT_NE(entry, nullptr);
    enterText(entry->bolliw, QStringLiteral("2"));
    entry->close();
  }

  int company = 0;
  int year = 0;
};

// The clerk's day on a company without a stamp-duty VAT code: an order, a
// counter sale, a delivery sheet and a route invoiced, delivery notes
// invoiced by the deferred run, an invoice finished and another's stamp
// duty typed. No text of either file holds a NUL, no invoice names a
// stamp-duty code, and the invoices print without one.
TEST_F(DailyPathsNulTest, TheDaysInvoicesStoreAndPrintNoNul) {
  // The register holds what it held before the log-in: the company's field is Null.
  ASSERT_TRUE(data().scalar(QStringLiteral("SELECT ivabol FROM utenti WHERE codutente = ?"), {company}).isNull());
  ASSERT_TRUE(fx.ws().ivabolli.neverAssigned());

  const struct {
    const char* path;
    void (DailyPathsNulTest::*run)();
    bool invoices;  // the path makes invoices (the others rewrite one)
  } paths[] = {
      {"order", &DailyPathsNulTest::invoiceTheOrder, true},
      {"counter sale", &DailyPathsNulTest::invoiceACounterSale, true},
      {"delivery sheet", &DailyPathsNulTest::invoiceTheSheet, true},
      {"route", &DailyPathsNulTest::runTheRoute, true},
      {"deferred run", &DailyPathsNulTest::runTheDeferredInvoicing, true},
      {"invoice finished", &DailyPathsNulTest::finishAnInvoice, false},
      {"stamp duty typed", &DailyPathsNulTest::typeAStampDuty, false},
  };
  for (const auto& p : paths) {
    SCOPED_TRACE(p.path);
    const int before = invoices();
    ASSERT_NO_FATAL_FAILURE((this->*p.run)());
    if (p.invoices) EXPECT_GT(invoices(), before) << said();
    fx.msgs().clear();
  }
  // The stamp duty typed is stored (the one finished is taken off).
  EXPECT_EQ(Currency::fromVariant(data().scalar(
                QStringLiteral("SELECT bolli FROM fatte WHERE anno = ? AND numero = 3 AND codtipdoc = 'FA'"), {year})),
            Currency::fromInt(2));

  // No invoice names a stamp-duty code (TRIM leaves a NUL where it is).
  EXPECT_EQ(data().scalar(QStringLiteral("SELECT COUNT(*) FROM fatte WHERE TRIM(COALESCE(ivabol, '')) <> ''")).toInt(),
            0);
  const QStringList stored = textsWithNul(data());
  EXPECT_TRUE(stored.isEmpty()) << stored.join(u'\n').toStdString();
  const QStringList login = textsWithNul(*fx.ctx().clientDb());
  EXPECT_TRUE(login.isEmpty()) << login.join(u'\n').toStdString();

  // The year's invoices from FA 2 on, printed by the layouts that show the
  // stamp duty's code, on continuous forms and on sheets.
  const int last = data()
                       .scalar(QStringLiteral("SELECT MAX(numero) FROM fatte WHERE codutente = ? AND anno = ? AND "
                                              "codtipdoc = 'FA'"),
                               {company, year})
                       .toInt();
  const int withStampDuty = data()
                                .scalar(QStringLiteral("SELECT COUNT(*) FROM fatte WHERE codutente = ? AND anno = ? AND "
                                                       "codtipdoc = 'FA' AND numero >= 2 AND bolli <> 0"),
                                        {company, year})
                                .toInt();
  ASSERT_GT(withStampDuty, 0);
  const struct {
    const char* form;
    bool continuous;
  } prints[] = {{"prt10", true}, {"prt10c", false}, {"prt10e", true}, {"ddc05a", false}};
  for (const auto& p : prints) {
    SCOPED_TRACE(p.form);
    fx.prints().clear();
    auto* print = dynamic_cast<print::RangePrintForm*>(fx.ctx().forms().show<app::RangePrintTarget>(
        QString::fromLatin1(p.form), app::RangePrintOpening::range({company, year, 2, QStringLiteral("FA")}, last)));
    ASSERT_NE(print, nullptr);
    print->printerChosen(print->DBCombo1->findText(QStringLiteral("HP-Ufficio")));
    fx.msgs().answer(MsgAnswer::Yes);
    test::click((p.continuous ? print->Command2 : print->Command1));
    int documents = 0;
    int stampDutyRows = 0;
    const QList<RecordingDestinations::Request>& jobs = fx.prints().requests();
    for (qsizetype job = 0; job < jobs.size(); ++job) {
      auto recorder = std::dynamic_pointer_cast<PrintRecorder>(jobs[job].surface);
      ASSERT_NE(recorder, nullptr);
      documents += recorder->documents();
      stampDutyRows += int(recorder->findAll(QStringLiteral("Bolli"), true).size());
      for (const PrintItem& item : recorder->items())
        EXPECT_FALSE(item.text.contains(QChar(u'\0')))
            << "job " << job + 1 << " page " << item.page << ": " << item.text.toStdString();
    }
    EXPECT_EQ(documents, last - 1) << said();
    EXPECT_EQ(stampDutyRows, withStampDuty);
    fx.ctx().forms().close(QString::fromLatin1(p.form));
  }
}

}  // namespace
}  // namespace orva::test
