// A barcode scanned at the counter against plain SQLite
// ======================================================
//
// Times one scan on an archive of 100,000 items, each with a barcode and a
// row of the counter's price list: the code found through the barcode
// index, the item and its list row read, the line written with its stock
// movement (item and barcode) and the sale's totals, and, in the form, the
// grid and the totals shown again. Beside it, the same reads and writes in
// plain SQLite (one transaction, prepared statements). Target: the form's
// scan well under a frame (8 ms); the core within 3 times the plain twin.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=counter_scan
// ORVA_BENCH_ITEMS=<n> sets the items (default 100000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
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
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"
#include "sales/counter/CounterSale.h"
#include "sales/counter/ven07.h"

namespace counter_scan_bench {

// One archive serves the three ways of scanning: plain statements, the sale functions and the
// form. Their stock movements stay in it, so later runs find lower quantities, but no item or
// barcode goes away. `ctx` is declared after `dir` and so closes before the directory is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int items = 100000;

  sqlite3* h() const { return ctx->dataDb()->handle(); }

  bool setUp() {
    // At least 1000 items, also when the text is no number, since toInt then returns 0.
    if (const QByteArray n = qgetenv("ORVA_BENCH_ITEMS"); !n.isEmpty()) items = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    orva::registerForms(*ctx);
    fill();
    orva::WorkingState& ws = ctx->ws();
    // Company 1 and year 2012 are also those of the plain twin's lines and of the sale in
    // scanCore.
    ws.codsoc = 1;
    ws.annolav = 2012;
    ws.dessoc = "ORVA BENCH";
    ws.vengio = "S";
    return true;
  }

  void fill() {
    // Opened here so that the three rows of each item do not commit one by one.
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(h(),
                 "INSERT INTO clienti (codcliente, dsccliente, codlis, stato, bofa) VALUES (1, 'CLIENTE BANCO', '01', "
                 "'A', 'F'); INSERT INTO listini (codlis, dsclistino) VALUES ('01', 'BANCO')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* ean = nullptr;
    sqlite3_stmt* list = nullptr;
    // The stock value agrees with quantity and cost, 500 pieces at 1.4 making 700. The movement in
    // scanPlain works the value out again from the same two columns.
    sqlite3_prepare_v2(h(),
                       "INSERT INTO articoli (codart, desart, umart, ivart, cofart, cosmp, qgia, qven, valgia, tipges) "
                       "VALUES (?1, ?2, 'PZ', '22', 1.5, 1.4, 500, 0, 700, 'M')",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(h(), "INSERT INTO codean (eanare, codare, egia, even) VALUES (?1, ?2, 500, 0)", -1, &ean, nullptr);
    // The public price of 3.5 is the one scanPlain writes as a literal in its sale line.
    sqlite3_prepare_v2(h(),
                       "INSERT INTO listi01 (codlis, codart, desart, przart, przpub, ivart) VALUES ('01', ?1, ?2, 2, "
                       "3.5, '22')",
                       -1, &list, nullptr);
    for (int n = 1; n <= items; ++n) {
      const std::string code = "ART" + std::to_string(n);
      const std::string name = "ARTICOLO DI PROVA " + std::to_string(n);
      // The barcode follows from the number, so code can work it out without reading the archive:
      // item 42 has 8000000000420. The start of thirteen digits keeps the length equal for all
      // items.
      const std::string barcode = std::to_string(8000000000000LL + n * 10LL);
      sqlite3_bind_text(item, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_step(item);
      sqlite3_reset(item);
      sqlite3_bind_text(ean, 1, barcode.data(), int(barcode.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ean, 2, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_step(ean);
      sqlite3_reset(ean);
      sqlite3_bind_text(list, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(list, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_step(list);
      sqlite3_reset(list);
    }
    for (sqlite3_stmt* s : {item, ean, list}) sqlite3_finalize(s);
    search_bench::sealFill(h());
  }

  // The barcode of the scan number `k`, spread over the archive.
  std::string code(int k) const { return std::to_string(8000000000000LL + (1 + (k * 7919LL) % items) * 10LL); }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Sales are kept at 30 lines: a new day sale starts when one is full.
constexpr int kLinesPerSale = 30;

// The statements are prepared once, before timing starts, and reused for each scan. A scan finds
// the item by barcode, reads the item and its price, writes the line, moves both stocks and sums
// the sale again.
void scanPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3* h = f->h();
  sqlite3_stmt* barcode = nullptr;
  sqlite3_stmt* item = nullptr;
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* line = nullptr;
  sqlite3_stmt* stock = nullptr;
  sqlite3_stmt* eanStock = nullptr;
  sqlite3_stmt* totals = nullptr;
  sqlite3_prepare_v2(h, "SELECT codare FROM codean WHERE eanare = ?1", -1, &barcode, nullptr);
  sqlite3_prepare_v2(h, "SELECT desart, umart, ivart, cofart, cosmp, desfor, qgia FROM articoli WHERE codart = ?1", -1,
                     &item, nullptr);
  sqlite3_prepare_v2(h, "SELECT przart, przpub FROM listi01 WHERE codlis = '01' AND codart = ?1", -1, &list, nullptr);
  // The plain sale has the fixed number 900000, by which the totals are summed and its lines
  // removed.
  sqlite3_prepare_v2(h,
                     "INSERT INTO venmot (codute, bannoc, bnumer, bns, articoli, eanrig, descrizione, iva, prezzo, "
                     "przsco, quantita, colli, totrig, tipmov) VALUES (1, 2012, 900000, ?1, ?2, ?3, ?4, '22', 3.5, "
                     "3.5, 1, 1, 3.5, 'AR')",
                     -1, &line, nullptr);
  // In an UPDATE SQLite reads the old values on every right-hand side, so the value must use
  // `qgia` - 1 itself. The first scan of an item takes 500 to 499 and the value to 499 x 1.4 =
  // 698.6.
  sqlite3_prepare_v2(h, "UPDATE articoli SET qven = qven + 1, qgia = qgia - 1, valgia = ROUND((qgia - 1) * cosmp, 2) "
                        "WHERE codart = ?1", -1, &stock, nullptr);
  sqlite3_prepare_v2(h, "UPDATE codean SET even = even + 1, egia = egia - 1 WHERE eanare = ?1", -1, &eanStock, nullptr);
  sqlite3_prepare_v2(h, "SELECT SUM(totrig), SUM(quantita) FROM venmot WHERE codute = 1 AND bannoc = 2012 AND bnumer = 900000",
                     -1, &totals, nullptr);
  // Starts again at 0 in each repetition, so all three scan the same items.
  int k = 0;
  for (auto _ : state) {
    // Steps of 7919 items, taken modulo the count, spread the scans: with 100,000 items, k = 0
    // gives item 1, k = 1 item 7920 and k = 13 item 2948. After this line k is already one ahead,
    // which the line number and the test for a full sale below rely on.
    const std::string code = f->code(k++);
    // One transaction for each scan, so every scan pays for its own commit, as it would at a
    // counter.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_bind_text(barcode, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
    sqlite3_step(barcode);
    // The copy is needed because the reset below ends the life of SQLite's text. The barcode must
    // exist, since a string cannot be made from a null pointer; code gives only barcodes that fill
    // wrote.
    const std::string itemCode = reinterpret_cast<const char*>(sqlite3_column_text(barcode, 0));
    sqlite3_reset(barcode);
    sqlite3_bind_text(item, 1, itemCode.data(), int(itemCode.size()), SQLITE_TRANSIENT);
    sqlite3_step(item);
    const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(item, 0));
    sqlite3_reset(item);
    sqlite3_bind_text(list, 1, itemCode.data(), int(itemCode.size()), SQLITE_TRANSIENT);
    // Only the reading is wanted here: the prices found are not used, as the line carries 3.5 as a
    // literal.
    sqlite3_step(list);
    sqlite3_reset(list);
    // The numbers run 2, 3 and so on to 30, then 1, so the 30 lines of a sale all differ.
    sqlite3_bind_int(line, 1, k % kLinesPerSale + 1);
    sqlite3_bind_text(line, 2, itemCode.data(), int(itemCode.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(line, 3, code.data(), int(code.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(line, 4, name.data(), int(name.size()), SQLITE_TRANSIENT);
    sqlite3_step(line);
    sqlite3_reset(line);
    sqlite3_bind_text(stock, 1, itemCode.data(), int(itemCode.size()), SQLITE_TRANSIENT);
    sqlite3_step(stock);
    sqlite3_reset(stock);
    sqlite3_bind_text(eanStock, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
    sqlite3_step(eanStock);
    sqlite3_reset(eanStock);
    sqlite3_step(totals);
    sqlite3_reset(totals);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    // A full sale is emptied with the clock stopped. Otherwise the sum of the totals would read
    // ever more lines, and line numbers would come twice in the same sale.
    if (k % kLinesPerSale == 0) {
      state.PauseTiming();
      sqlite3_exec(h, "DELETE FROM venmot WHERE bnumer = 900000", nullptr, nullptr, nullptr);
      state.ResumeTiming();
    }
  }
  for (sqlite3_stmt* s : {barcode, item, list, line, stock, eanStock, totals}) sqlite3_finalize(s);
}

void scanCore(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  orva::db::Database& data = *f->ctx->dataDb();
  orva::sales::CounterCustomer customer;
  customer.name = QStringLiteral("CLIENTE BANCO");
  customer.priceList = QStringLiteral("01");
  // The number starts at 0; the one that the first write returns is kept for the scans that
  // follow, and 0 is set again after 30 lines.
  orva::sales::CounterSale sale{true, 1, 2012, 0};
  int k = 0;
  for (auto _ : state) {
    const orva::sales::ScanReading r = orva::sales::readScan(data, 1, QString::fromStdString(f->code(k++)), customer);
    const orva::sales::ScanWrite w = orva::sales::writeScan(data, sale, customer, r.line, QDate(2012, 12, 31), QTime(9, 0));
    // Leaving the loop early is allowed by the benchmark library once the run has been marked with
    // an error.
    if (!w.written) return state.SkipWithError("the scan was refused");
    sale.number = w.number;
    if (k % kLinesPerSale == 0) sale.number = 0;
  }
}

// The form's scan: the code in the box and Enter, the grid and totals shown.
void scanForm(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // The cast gives null both when no form comes back and when it is of another type, so a single
  // test covers the two.
  auto* form = dynamic_cast<orva::sales::ven07*>(f->ctx->forms().show(QStringLiteral("ven07")));
  if (!form) return state.SkipWithError("the sale did not open");
  int k = 0;
  for (auto _ : state) {
    form->Eanw->setText(QString::fromStdString(f->code(k++)));
    form->carica();
    // Handles the events the scan has queued, so that repainting the grid and totals falls inside
    // the measured time instead of piling up for later.
    QApplication::processEvents();
    // After 30 lines the form is closed and opened anew off the clock, so opening it is not
    // counted as scanning.
    if (k % kLinesPerSale == 0) {
      state.PauseTiming();
      form->close();
      form = dynamic_cast<orva::sales::ven07*>(f->ctx->forms().show(QStringLiteral("ven07")));
      QApplication::processEvents();
      state.ResumeTiming();
    }
  }
  form->close();
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // 300 scans make exactly ten sales of 30 lines, so each repetition ends on a full sale and the
    // plain one leaves no lines behind for the next.
    benchmark::RegisterBenchmark(name, fn)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("counter_scan/plain", scanPlain);
  add("counter_scan/core", scanCore);
  add("counter_scan/form", scanForm);
  // These benchmarks record nothing for the comparison of results, so their "left" column stays
  // blank and only the times are judged.
  bench_summary::ratio("counter_scan", "counter_scan/core", "counter_scan/plain", 3.0,
                       "a scanned barcode made into a sale line with its stock, 100,000 items");
  // The limit is in seconds and prints as "< 8.00 ms". It applies to the form alone; the plain
  // time is still needed for the row to be shown and gives its ratio.
  bench_summary::absolute("counter_scan_form", "counter_scan/form", "counter_scan/plain", 0.008,
                          "the scan in the counter-sale form, grid and totals shown");
  return true;
}();

}  // namespace counter_scan_bench
