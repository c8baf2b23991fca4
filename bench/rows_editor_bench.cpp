// Opening the rows editor of a price list against plain SQLite
// ============================================================
//
// Times opening the rows editor (art12) on a sale list of 100,000 rows, as
// the user waits for it: the list's rows refreshed from their items, counted,
// and the grid shown on the list's last block. Beside it, the fastest
// plain-SQLite form of the same work on the same file: the refresh's
// UPDATE, the count, and the first and last blocks of rows read with every
// column. The target is absolute: under 200 ms.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=rows_editor
// ORVA_BENCH_LIST_ROWS=<n> sets the number of rows (default 100000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTableView>
#include <memory>
#include <string>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "data/Schemas.h"
#include "items/pricelists/rows/art12.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"

namespace rows_editor_bench {

using search_bench::now;
using search_bench::Rng;

// The archive both benchmarks work on. dir is declared before ctx, so on destruction the context
// goes first and its database is closed before the directory is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  // setUp may replace this before fill reads it.
  int rows = 100000;

  // Dereferences ctx, so it may be called only once setUp has opened the context. The handle is
  // borrowed and nothing here closes it.
  sqlite3* h() const { return ctx->dataDb()->handle(); }

  // The order matters: the row count is settled first, the context opened next, and fill runs last
  // because it needs both. False means the context did not open.
  bool setUp() {
    // Unset or empty keeps the default. Text that is not a number reads as 0 and, like any value
    // below 1000, becomes 1000: "500" gives 1000, "250000" stays.
    if (const QByteArray n = qgetenv("ORVA_BENCH_LIST_ROWS"); !n.isEmpty()) rows = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 4, 30));
    if (!ctx) return false;
    orva::registerForms(*ctx);
    fill();
    // The same code and description that fill gives the list, so the form opens on the filled
    // rows.
    ctx->ws().lisatt = "01";
    ctx->ws().dlisatt = "LISTINO BASE";
    return true;
  }

  // Writes each item and its list row with the same nine shared values, and fl3art 'S' lets every
  // item through the refresh's filter. The refresh therefore has every row to compare and no
  // difference to write.
  void fill() {
    // One transaction for all the inserts; otherwise SQLite would commit each of them by itself.
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(h(), "INSERT INTO listini (codlis, dsclistino, agcos) VALUES ('01', 'LISTINO BASE', 'S')", nullptr,
                 nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO articoli (codart, desart, desfor, codafo, umart, ivart, tipges, desgru, imbart, "
                       "cofart, fl3art) VALUES (?1, ?2, 'FORNITORE SPA', ?3, 'PZ', '22', 'N', 'GRUPPO', 1, ?4, 'S')",
                       -1, &item, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO listi01 (codlis, codart, desart, desfor, codafo, umart, ivart, tipges, desgru, "
                       "imbart, cofart, ricart, przart, scopro, przpro, PrzPub, datval) VALUES ('01', ?1, ?2, "
                       "'FORNITORE SPA', ?3, 'PZ', '22', 'N', 'GRUPPO', 1, ?4, 30, ?5, 0, 0, ?6, '2012-01-10')",
                       -1, &row, nullptr);
    // A constant start, so the figures of two runs come from the same data.
    Rng rng{11};
    for (int i = 1; i <= rows; ++i) {
      char code[16];
      // Zero padding makes text order follow number order: 42 becomes A0000042, after A0000009.
      // ORDER BY codart then ends on the rows inserted last.
      std::snprintf(code, sizeof code, "A%07d", i);
      const std::string description = "ARTICOLO " + std::to_string(rng.next() % 100000);
      const std::string supplierCode = std::to_string(rng.next() % 1000000);
      // From 0.01 to 100.00: a draw ending in 1299 gives 1300 / 100 = 13.00.
      const double cost = double(1 + rng.next() % 10000) / 100.0;
      // SQLITE_TRANSIENT makes SQLite copy the text, as these buffers are rebuilt on each pass.
      sqlite3_bind_text(item, 1, code, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 2, description.data(), int(description.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 3, supplierCode.data(), int(supplierCode.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(item, 4, cost);
      sqlite3_step(item);
      // A stepped statement must be reset before new values can be bound to it.
      sqlite3_reset(item);
      sqlite3_bind_text(row, 1, code, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(row, 2, description.data(), int(description.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(row, 3, supplierCode.data(), int(supplierCode.size()), SQLITE_TRANSIENT);
      sqlite3_bind_double(row, 4, cost);
      // The factors agree with the fixed 30 in ricart and '22' in ivart: a cost of 13.00 gives
      // 16.90 here and 20.618 with the next one, left unrounded.
      sqlite3_bind_double(row, 5, cost * 1.3);
      sqlite3_bind_double(row, 6, cost * 1.3 * 1.22);
      sqlite3_step(row);
      sqlite3_reset(row);
    }
    sqlite3_finalize(item);
    sqlite3_finalize(row);
    search_bench::sealFill(h());
  }
};

// Both benchmarks get their archive here and skip themselves when it is null.
Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Reads the rows a statement gives, every column, as a grid takes them in.
int64_t readAll(sqlite3_stmt* s) {
  // The total has no meaning of its own; it makes each column's value be asked for and gives the
  // caller something to keep.
  int64_t bytes = 0;
  const int columns = sqlite3_column_count(s);
  while (sqlite3_step(s) == SQLITE_ROW) {
    for (int c = 0; c < columns; ++c) {
      // Text adds its length; other values are converted to integers, so 16.9 adds 16 and a null
      // adds 0.
      if (sqlite3_column_type(s, c) == SQLITE_TEXT) bytes += sqlite3_column_bytes(s, c);
      else bytes += sqlite3_column_int64(s, c);
    }
  }
  // Lets the next pass run the statement from its first row. Bound values survive a reset.
  sqlite3_reset(s);
  return bytes;
}

// Prepares the four statements before the loop, so only their running is timed, not their
// compilation.
void openPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const char* const select =
      "SELECT [Sel] as Sel,[codart] as Codice,[desart] as Descrizione,[cofart] as Costo,[ricart] as Ric,"
      "[przart] as Prezzo,[scopro] as Sconto,[przpro] as PrezzoS,[umart] as UM, [ivart] as Iva,[PrzPub] as PrzPub,"
      "[datval] as Datav,[codafo] as ArtFor,[desfor] as Fornitore,[desgru],[codlis],[datpri] as DataIn,"
      "[datprf]as DataFi,[imbart],[tipges] FROM listi01 WHERE codlis = '01' ORDER BY codart ";
  sqlite3_stmt* count = nullptr;
  sqlite3_stmt* refresh = nullptr;
  sqlite3_stmt* first = nullptr;
  sqlite3_stmt* last = nullptr;
  sqlite3_prepare_v2(f->h(), "SELECT COUNT(*) FROM listi01 WHERE codlis = '01'", -1, &count, nullptr);
  // IS NOT compares nulls as values: null against 'PZ' is a difference, null against null is not,
  // where <> would give null and miss the first. COLLATE BINARY makes a change of letter case
  // alone count too.
  sqlite3_prepare_v2(f->h(),
                     "UPDATE listi01 SET desart = a.desart, desfor = a.desfor, codafo = a.codafo, umart = a.umart, "
                     "ivart = a.ivart, tipges = a.tipges, desgru = a.desgru, imbart = a.imbart, cofart = a.cofart "
                     "FROM articoli AS a WHERE a.codart = listi01.codart AND a.fl3art IS NOT NULL AND a.fl3art <> '' "
                     "AND a.fl3art <> 'N' AND (listi01.desart IS NOT a.desart COLLATE BINARY OR listi01.desfor IS NOT "
                     "a.desfor COLLATE BINARY OR listi01.codafo IS NOT a.codafo COLLATE BINARY OR listi01.umart IS NOT "
                     "a.umart COLLATE BINARY OR listi01.ivart IS NOT a.ivart COLLATE BINARY OR listi01.tipges IS NOT "
                     "a.tipges COLLATE BINARY OR listi01.desgru IS NOT a.desgru COLLATE BINARY OR listi01.imbart IS NOT "
                     "a.imbart COLLATE BINARY OR listi01.cofart IS NOT a.cofart COLLATE BINARY) AND listi01.codlis = '01'",
                     -1, &refresh, nullptr);
  sqlite3_prepare_v2(f->h(), (std::string(select) + "LIMIT 256").c_str(), -1, &first, nullptr);
  sqlite3_prepare_v2(f->h(), (std::string(select) + "LIMIT 256 OFFSET ?1").c_str(), -1, &last, nullptr);
  int64_t bytes = 0;
  for (auto _ : state) {
    sqlite3_step(count);
    // The value must be taken before the reset, which ends the row it belongs to.
    const int rows = sqlite3_column_int(count, 0);
    sqlite3_reset(count);
    // Takes the write lock at once, so each pass pays for a write transaction even when no row
    // changes.
    sqlite3_exec(f->h(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_step(refresh);
    sqlite3_reset(refresh);
    sqlite3_exec(f->h(), "COMMIT", nullptr, nullptr, nullptr);
    bytes += readAll(first);
    // Skips all but the last 256 rows: 100,000 rows give an offset of 99,744. The max keeps the
    // offset from going negative on a shorter list. readAll reset the statement on the previous
    // pass, so it can be bound again.
    sqlite3_bind_int(last, 1, std::max(0, rows - 256));
    bytes += readAll(last);
  }
  sqlite3_finalize(count);
  sqlite3_finalize(refresh);
  sqlite3_finalize(first);
  sqlite3_finalize(last);
  // Uses the total, so the compiler cannot drop the reads as dead work.
  benchmark::DoNotOptimize(bytes);
}

// The time covers showing the form, the events that follow and finding the top row; closing it is
// kept out.
void openEditor(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  int shownTop = 0;
  for (auto _ : state) {
    // The cast gives null both when no form came back and when it is of another type; either ends
    // the benchmark with an error.
    auto* editor = dynamic_cast<orva::items::pricerows::art12*>(f->ctx->forms().show(QStringLiteral("art12")));
    if (!editor) return state.SkipWithError("the editor did not open");
    // Runs what the opening has queued, such as layout and painting, inside the timing.
    QApplication::processEvents();
    // The row at the top edge of the grid, or -1 if there is none. Reported as top_row, it shows
    // whether the grid stood on the last block: with 100,000 rows it should be near that number.
    shownTop = editor->flex1->rowAt(0);
    state.PauseTiming();
    f->ctx->forms().closeAll();
    // Work queued by the closing is run while the clock is stopped, so it does not fall into the
    // next pass.
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["top_row"] = shownTop;
}

// Initialising this constant registers the benchmarks before main runs them; the value itself only
// gives the lambda something to return.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // Fixed counts, so the library does not choose its own: 5 openings in each of 3 repetitions,
    // 15 per benchmark.
    benchmark::RegisterBenchmark(name, fn)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("rows_editor_open/plain", openPlain);
  add("rows_editor_open/form", openEditor);
  // The limit is in seconds, 0.200 for 200 ms. Both names must match those registered above.
  bench_summary::absolute("rows_editor_open", "rows_editor_open/form", "rows_editor_open/plain", 0.200,
                          "opening the rows editor on 100,000 rows");
  return true;
}();

}  // namespace rows_editor_bench
