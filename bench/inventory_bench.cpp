// A whole inventory built and confirmed, against plain SQLite
// ===========================================================
//
// Times the whole inventory of an archive of 100,000 stocked items, each
// with a barcode: the inventory made from the item master (a line per item
// in description order, with its first barcode, costs and stock), then,
// once counted, confirmed in mode "Z" (each item's and barcode's stock set
// to the count, what moved kept on the line, line and header marked
// registered). A line number is a 16-bit field, so one inventory holds at
// most 32,767 lines: the archive's items are in four goods groups of
// 25,000 and the firm counts them as four inventories, one a group; each
// run makes (or confirms) all four, 100,000 lines. Beside each, the same
// writes in plain SQLite: prepared statements in one transaction. Target:
// the program within 1.5 times the plain twin.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=inventory
// ORVA_BENCH_ITEMS=<n> sets the items (default 100000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"
#include "stock/InventoryStock.h"
#include "stock/WholeInventory.h"

namespace inventory_bench {

constexpr int kGroups = 4;
constexpr int kCompany = 1;
constexpr int kYear = 2012;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int items = 100000;

  sqlite3* h() const { return ctx->dataDb()->handle(); }
  orva::db::Database& data() const { return *ctx->dataDb(); }

  bool setUp() {
    if (const QByteArray n = qgetenv("ORVA_BENCH_ITEMS"); !n.isEmpty()) items = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    fill();
    return true;
  }

  void fill() {
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_exec(h(),
                 "INSERT INTO tipodoc (coddoc, dscdoc, numeratore) VALUES ('INVENTARIO', 'INVENTARIO', 'IV'); "
                 "INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'IV', 2012, 0)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* ean = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO articoli (codart, desart, umart, imbart, ivart, cofart, cosmp, qgia, qven, qacq, "
                       "qinv, valgia, tipges, codgru) VALUES (?1, ?2, 'PZ', 1, '22', 1.5, 1.4, 500, 20, 30, 490, 700, "
                       "'M', ?3)",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(h(), "INSERT INTO codean (eanare, codare, egia, einv, even, eacq) VALUES (?1, ?2, 500, 490, 20, 30)",
                       -1, &ean, nullptr);
    for (int n = 1; n <= items; ++n) {
      const std::string code = "ART" + std::to_string(n);
      // Descriptions in another order than the codes.
      const std::string name = "ARTICOLO " + std::to_string((n * 7919LL) % items);
      const std::string barcode = std::to_string(8000000000000LL + n * 10LL);
      sqlite3_bind_text(item, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(item, 3, 1 + (n - 1) % kGroups);
      sqlite3_step(item);
      sqlite3_reset(item);
      sqlite3_bind_text(ean, 1, barcode.data(), int(barcode.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ean, 2, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_step(ean);
      sqlite3_reset(ean);
    }
    for (sqlite3_stmt* s : {item, ean}) sqlite3_finalize(s);
    search_bench::sealFill(h());
  }

  // Leaves the archive without inventories, the counter at 0, the stock
  // as filled (a confirmed run sets it to the count), so that every run
  // starts from the same archive.
  void clear() {
    sqlite3_exec(h(), "BEGIN; DELETE FROM invmo; DELETE FROM invte; UPDATE numeri SET ultnum = 0 WHERE tipo = 'IV'; "
                      "UPDATE articoli SET qgia = 500, qinv = 490, valgia = 700, datainv = NULL; "
                      "UPDATE codean SET egia = 500, einv = 490; COMMIT",
                 nullptr, nullptr, nullptr);
  }
  // Every line counted: the stock on hand it was made with, plus one.
  void count() {
    sqlite3_exec(h(), "UPDATE invmo SET quantita = giacenza + 1, colli = giacenza + 1", nullptr, nullptr, nullptr);
  }

  orva::stock::InventoryHeaderWrite header(int number) const {
    orva::stock::InventoryHeaderWrite w;
    w.key = {kCompany, kYear, number, QStringLiteral("IV")};
    w.kind = &orva::stock::kWholeInventory;
    w.date = QDate(2012, 12, 31);
    w.documentType = QStringLiteral("INVENTARIO");
    return w;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// ---- building -----------------------------------------------------------------

bool buildCore(Fixture& f) {
  for (int group = 1; group <= kGroups; ++group) {
    const orva::stock::NewWholeInventory made = orva::stock::createWholeInventory(f.data(), f.header(group), group);
    if (made.lines.outcome != orva::stock::StockedItemsOutcome::Added) return false;
  }
  return true;
}

// The same writes in plain SQLite: the header and its counter, then a line
// per stocked item of the group the inventory lacks, read in description
// order with its first barcode.
bool buildPlain(Fixture& f) {
  sqlite3* h = f.h();
  sqlite3_stmt* header = nullptr;
  sqlite3_stmt* counter = nullptr;
  sqlite3_stmt* items = nullptr;
  sqlite3_stmt* line = nullptr;
  sqlite3_prepare_v2(h,
                     "INSERT INTO invte (codutente, anno, numero, dataor, dsccliente, cliente, codsede, dscsede, "
                     "commesso, tipodoc, agente, causa, bolli, codtra, regis) VALUES (1, 2012, ?1, '2012-12-31', "
                     "'Inventario', 2, 0, '', 0, 'INVENTARIO   ', 0, 'INVENT', 0, 0, '')",
                     -1, &header, nullptr);
  sqlite3_prepare_v2(h, "UPDATE numeri SET ultnum = ?1 WHERE codutente = 1 AND tipo = 'IV' AND anno = 2012 AND ultnum < ?1",
                     -1, &counter, nullptr);
  sqlite3_prepare_v2(h,
                     "SELECT a.codart, a.desart, a.umart, a.imbart, a.ivart, a.cofart, a.cosmp, a.qgia, "
                     "(SELECT e.eanare FROM codean e WHERE e.codare = a.codart ORDER BY e.rowid LIMIT 1) "
                     "FROM articoli a WHERE a.tipges = 'M' AND a.codgru = ?1 AND NOT EXISTS (SELECT 1 FROM invmo m "
                     "WHERE m.codute = 1 AND m.bannoc = 2012 AND m.bnumer = ?2 AND m.articoli = a.codart) "
                     "ORDER BY a.desart, a.codart",
                     -1, &items, nullptr);
  sqlite3_prepare_v2(h,
                     "INSERT INTO invmo (codute, bannoc, bnumer, bns, articoli, descrizione, unitam, imballo, iva, "
                     "prezzo, costof, cosmp, giacenza, eanrig, tipmov, bflag1, totrig, commesso, numbo, dsccolore, "
                     "taglia) VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?8, ?9, ?10, ?11, 'AR', 'V', 0, 0, 0, "
                     "' ', ' ')",
                     -1, &line, nullptr);
  bool ok = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int group = 1; ok && group <= kGroups; ++group) {
    sqlite3_bind_int(header, 1, group);
    ok = sqlite3_step(header) == SQLITE_DONE;
    sqlite3_reset(header);
    sqlite3_bind_int(counter, 1, group);
    ok = ok && sqlite3_step(counter) == SQLITE_DONE;
    sqlite3_reset(counter);
    sqlite3_bind_int(items, 1, group);
    sqlite3_bind_int(items, 2, group);
    int bns = 0;
    while (ok && sqlite3_step(items) == SQLITE_ROW) {
      sqlite3_bind_int(line, 1, group);
      sqlite3_bind_int(line, 2, ++bns);
      // ?3 to ?11: code, description, unit, packaging, VAT, finished and
      // average cost, stock, barcode.
      for (int c = 0; c < 9; ++c) sqlite3_bind_value(line, 3 + c, sqlite3_column_value(items, c));
      ok = sqlite3_step(line) == SQLITE_DONE;
      sqlite3_reset(line);
    }
    sqlite3_reset(items);
  }
  ok = ok && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* s : {header, counter, items, line}) sqlite3_finalize(s);
  return ok;
}

// ---- confirming ---------------------------------------------------------------

bool confirmCore(Fixture& f) {
  for (int group = 1; group <= kGroups; ++group) {
    if (orva::stock::confirmInventory(f.data(), f.header(group).key, orva::documents::InventoryCountRule::SetStock,
                                      QDate(2012, 12, 31)) != orva::stock::Confirmation::Registered)
      return false;
  }
  return true;
}

// The same reads and writes in plain SQLite: the header marked, then each
// line's item and barcode read, set to the count, and the line marked with
// what moved.
bool confirmPlain(Fixture& f) {
  sqlite3* h = f.h();
  sqlite3_stmt* header = nullptr;
  sqlite3_stmt* lines = nullptr;
  sqlite3_stmt* item = nullptr;
  sqlite3_stmt* setItem = nullptr;
  sqlite3_stmt* code = nullptr;
  sqlite3_stmt* setCode = nullptr;
  sqlite3_stmt* mark = nullptr;
  sqlite3_prepare_v2(h, "UPDATE invte SET regis = 'R' WHERE codutente = 1 AND anno = 2012 AND numero = ?1", -1, &header,
                     nullptr);
  sqlite3_prepare_v2(h,
                     "SELECT rowid, articoli, eanrig, quantita, prezzo FROM invmo WHERE codute = 1 AND bannoc = 2012 "
                     "AND bnumer = ?1 AND bflag1 <> 'E' ORDER BY bns",
                     -1, &lines, nullptr);
  sqlite3_prepare_v2(h, "SELECT qinv, qgia, valgia, qven, qacq FROM articoli WHERE codart = ?1", -1, &item, nullptr);
  sqlite3_prepare_v2(h, "UPDATE articoli SET datainv = '2012-12-31', qinv = ?2, qgia = ?3, valgia = ?4 WHERE codart = ?1",
                     -1, &setItem, nullptr);
  sqlite3_prepare_v2(h, "SELECT einv, egia, even, eacq FROM codean WHERE eanare = ?1", -1, &code, nullptr);
  sqlite3_prepare_v2(h, "UPDATE codean SET einv = ?2, egia = ?3 WHERE eanare = ?1", -1, &setCode, nullptr);
  sqlite3_prepare_v2(h,
                     "UPDATE invmo SET bflag1 = 'E', regqinv = ?2, regqgia = ?3, regvalgia = ?4, regeinv = ?5, "
                     "regegia = ?6 WHERE rowid = ?1",
                     -1, &mark, nullptr);
  bool ok = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  for (int group = 1; ok && group <= kGroups; ++group) {
    sqlite3_bind_int(header, 1, group);
    ok = sqlite3_step(header) == SQLITE_DONE;
    sqlite3_reset(header);
    sqlite3_bind_int(lines, 1, group);
    while (ok && sqlite3_step(lines) == SQLITE_ROW) {
      const sqlite3_int64 row = sqlite3_column_int64(lines, 0);
      const double q = sqlite3_column_double(lines, 3);
      const double cost = sqlite3_column_double(lines, 4);
      double moved[5] = {0, 0, 0, 0, 0};
      sqlite3_bind_value(item, 1, sqlite3_column_value(lines, 1));
      if (sqlite3_step(item) == SQLITE_ROW) {
        const double qinv = sqlite3_column_double(item, 0), qgia = sqlite3_column_double(item, 1);
        const double valgia = sqlite3_column_double(item, 2);
        const double inv = q + sqlite3_column_double(item, 3) - sqlite3_column_double(item, 4);
        const double value = std::round(q * cost * 100) / 100;
        moved[0] = inv - qinv, moved[1] = q - qgia, moved[2] = value - valgia;
        sqlite3_bind_value(setItem, 1, sqlite3_column_value(lines, 1));
        sqlite3_bind_double(setItem, 2, inv);
        sqlite3_bind_double(setItem, 3, q);
        sqlite3_bind_double(setItem, 4, value);
        ok = sqlite3_step(setItem) == SQLITE_DONE;
        sqlite3_reset(setItem);
      }
      sqlite3_reset(item);
      sqlite3_bind_value(code, 1, sqlite3_column_value(lines, 2));
      if (ok && sqlite3_step(code) == SQLITE_ROW) {
        const double einv = sqlite3_column_double(code, 0), egia = sqlite3_column_double(code, 1);
        const double inv = q + sqlite3_column_double(code, 2) - sqlite3_column_double(code, 3);
        moved[3] = inv - einv, moved[4] = q - egia;
        sqlite3_bind_value(setCode, 1, sqlite3_column_value(lines, 2));
        sqlite3_bind_double(setCode, 2, inv);
        sqlite3_bind_double(setCode, 3, q);
        ok = sqlite3_step(setCode) == SQLITE_DONE;
        sqlite3_reset(setCode);
      }
      sqlite3_reset(code);
      sqlite3_bind_int64(mark, 1, row);
      for (int m = 0; m < 5; ++m) sqlite3_bind_double(mark, 2 + m, moved[m]);
      ok = ok && sqlite3_step(mark) == SQLITE_DONE;
      sqlite3_reset(mark);
    }
    sqlite3_reset(lines);
  }
  ok = ok && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* s : {header, lines, item, setItem, code, setCode, mark}) sqlite3_finalize(s);
  return ok;
}

// ---- the benchmarks -------------------------------------------------------------

void run(benchmark::State& state, const char* name, bool (*prepare)(Fixture&), bool (*timed)(Fixture&)) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    f->clear();
    if (prepare && !prepare(*f)) return state.SkipWithError("the inventories were not made");
    if (prepare) f->count();
    state.ResumeTiming();
    if (!timed(*f)) return state.SkipWithError("the work was refused");
  }
  // After the timed loop: what the last run made, then the archive cleared.
  state.counters["lines"] = f->data().scalar(QStringLiteral("SELECT COUNT(*) FROM invmo")).toInt();
  search_bench::leaveRows(name, f->h(),
                          {"SELECT * FROM invte", "SELECT * FROM invmo", "SELECT * FROM articoli", "SELECT * FROM codean",
                           "SELECT * FROM numeri"});
  f->clear();
}

void buildCoreBench(benchmark::State& state) { run(state, "inventory_build/core", nullptr, buildCore); }
void buildPlainBench(benchmark::State& state) { run(state, "inventory_build/plain", nullptr, buildPlain); }
void confirmCoreBench(benchmark::State& state) { run(state, "inventory_confirm/core", buildPlain, confirmCore); }
void confirmPlainBench(benchmark::State& state) { run(state, "inventory_confirm/plain", buildPlain, confirmPlain); }

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("inventory_build/plain", buildPlainBench);
  add("inventory_build/core", buildCoreBench);
  add("inventory_confirm/plain", confirmPlainBench);
  add("inventory_confirm/core", confirmCoreBench);
  bench_summary::ratio("inventory_build", "inventory_build/core", "inventory_build/plain", 1.5,
                       "the whole inventory of 100,000 stocked items with barcodes made from the item master");
  bench_summary::ratio("inventory_confirm", "inventory_confirm/core", "inventory_confirm/plain", 1.5,
                       "the whole inventory of 100,000 counted lines confirmed in mode Z");
  return true;
}();

}  // namespace inventory_bench
