// The invoice list of a year against plain SQLite
// ===============================================
//
// Times the invoice list (fat01) of one type, series and year on an archive
// of 30,000 such invoices (among 40,000, the rest of another year and of
// the credit notes): opening it (the query run and the first block of rows
// shown) and scrolling it to its last row (every block read). Beside each,
// the same query stepped with plain SQLite, reading every column of the
// rows the grid takes in. Targets: ratios, and the opening under 50 ms.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=invoice_list
// ORVA_BENCH_INVOICES=<n> sets the invoices of the listed year (default 30000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/forms/QueryGrid.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"
#include "sales/lists/InvoiceList.h"
#include "sales/lists/fat01.h"

namespace invoice_list_bench {

using search_bench::Rng;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int invoices = 30000;

  sqlite3* h() const { return ctx->dataDb()->handle(); }

  bool setUp() {
    if (const QByteArray n = qgetenv("ORVA_BENCH_INVOICES"); !n.isEmpty()) invoices = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    orva::registerForms(*ctx);
    fill();
    orva::WorkingState& ws = ctx->ws();
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.docsel = "FATTIMM";
    ws.numsel = "FA";
    ws.dessoc = "ORVA BENCH";
    return true;
  }

  void fill() {
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* ins = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, dataor, cliente, dsccliente, "
                       "dscsede, codfat, totimp, totiva, totale, fl1ts, trxbloc) VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                       "?8, 0, ?9, ?10, ?11, 'T', '')",
                       -1, &ins, nullptr);
    Rng rng{7};
    const auto add = [&](int year, int number, const char* series, const char* type) {
      const int day = 1 + (number * 365 / (invoices + 1)) % 365;
      const std::string date = QDate(year, 1, 1).addDays(day - 1).toString(Qt::ISODate).toStdString();
      const int customer = 1 + int(rng.next() % 2000);
      const std::string name = ("CLIENTE " + std::to_string(customer) + " S.R.L.");
      const std::string site = customer % 3 ? "" : "SEDE DI " + std::to_string(customer % 50);
      const double taxable = double(1000 + rng.next() % 500000) / 100.0;
      sqlite3_bind_int(ins, 1, year);
      sqlite3_bind_int(ins, 2, number);
      sqlite3_bind_text(ins, 3, series, -1, SQLITE_STATIC);
      sqlite3_bind_text(ins, 4, type, -1, SQLITE_STATIC);
      sqlite3_bind_text(ins, 5, date.data(), int(date.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(ins, 6, customer);
      sqlite3_bind_text(ins, 7, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ins, 8, site.data(), int(site.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(ins, 9, taxable);
      sqlite3_bind_double(ins, 10, taxable * 0.22);
      sqlite3_bind_double(ins, 11, taxable * 1.22);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    };
    for (int n = 1; n <= invoices; ++n) add(2012, n, "FA", "FATTIMM      ");
    for (int n = 1; n <= invoices / 4; ++n) add(2011, n, "FA", "FATTIMM      ");
    for (int n = 1; n <= invoices / 10; ++n) add(2012, n, "NC", "NCREDCLI     ");
    sqlite3_finalize(ins);
    search_bench::sealFill(h());
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

const char* const kPlainSql =
    "SELECT dataor AS Data, numero AS Numero, dsccliente AS Cliente, dscsede AS Sede, totimp AS Imponibile, "
    "totiva AS Iva, totale AS Totale, tipodoc AS Tipo, anno, fl1ts AS Stato, codtipdoc AS Num, trxbloc AS Ann "
    "FROM fatte WHERE codutente = ?1 AND anno = ?2 AND codtipdoc = ?3 AND tipodoc = ?4 ORDER BY numero";

// The plain twin: the query bound and `rows` rows stepped (all when -1),
// every column read.
int64_t plainRows(sqlite3_stmt* s, int rows) {
  sqlite3_bind_int(s, 1, 1);
  sqlite3_bind_int(s, 2, 2012);
  sqlite3_bind_text(s, 3, "FA", -1, SQLITE_STATIC);
  sqlite3_bind_text(s, 4, "FATTIMM", -1, SQLITE_STATIC);
  return search_bench::stepShown(s, rows < 0 ? 1 << 30 : rows, sqlite3_column_count(s));
}

void openPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(f->h(), kPlainSql, -1, &s, nullptr);
  int64_t bytes = 0;
  for (auto _ : state) bytes += plainRows(s, 256);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
}

void scrollPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(f->h(), kPlainSql, -1, &s, nullptr);
  int64_t bytes = 0;
  for (auto _ : state) bytes += plainRows(s, -1);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
}

// The invoices the selection hands the list: the fixture's company, year,
// type and series, unbounded.
orva::sales::InvoiceListFilter listedInvoices() {
  orva::sales::InvoiceListFilter invoices;
  invoices.company = 1;
  invoices.year = 2012;
  invoices.type = QStringLiteral("FATTIMM");
  invoices.series = QStringLiteral("FA");
  return invoices;
}

// The list form opened as the selection opens it, shown, closed again.
void openList(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  int rows = 0;
  for (auto _ : state) {
    auto* list = f->ctx->forms().show<orva::sales::fat01>(QStringLiteral("fat01"), listedInvoices());
    if (!list) return state.SkipWithError("the list did not open");
    QApplication::processEvents();
    rows = list->flex1->model()->rowCount();
    state.PauseTiming();
    list->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows_shown"] = rows;
}

// The list's grid filled and read to its last row, as scrolling to the end
// does: every block fetched, every cell of every row read.
void scrollList(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const orva::sales::ListQuery q =
      orva::sales::invoiceListQuery(listedInvoices());
  orva::GridModel model;
  int rows = 0;
  int64_t cells = 0;
  for (auto _ : state) {
    orva::reloadGrid(model, f->ctx->dataDb(), q.sql, q.params);
    while (model.canFetchMore()) model.fetchMore();
    rows = model.rowCount();
    const int columns = model.columnCount();
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c) cells += model.value(r, c).isValid();
  }
  benchmark::DoNotOptimize(cells);
  state.counters["rows"] = rows;
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("invoice_list_open/plain", openPlain);
  add("invoice_list_open/form", openList);
  add("invoice_list_scroll/plain", scrollPlain);
  add("invoice_list_scroll/grid", scrollList);
  bench_summary::absolute("invoice_list_open", "invoice_list_open/form", "invoice_list_open/plain", 0.050,
                          "opening the invoice list of a year of 30,000 invoices");
  bench_summary::ratio("invoice_list_scroll", "invoice_list_scroll/grid", "invoice_list_scroll/plain", 1.5,
                       "reading the whole list of 30,000 invoices, every cell");
  return true;
}();

}  // namespace invoice_list_bench
