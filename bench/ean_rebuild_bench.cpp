// EAN rebuild against plain SQLite
// ================================
//
// 100,000 barcodes, one in five with a wrong check digit:
//   - ean_rebuild/orva: rebuildEanCodes, the whole table checked, the failed
//     codes renumbered, every row put back and the work table refilled;
//   - ean_rebuild/plain: the same rows written with plain prepared sqlite3
//     statements in one transaction: the barcodes read, each checked by its
//     length's rule, the internal codes made, the work table emptied and
//     filled row by row from the barcodes, the barcodes deleted and put
//     back from it in one statement.
// Between iterations (not timed) the barcodes go back to their first state.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=ean_rebuild
// ORVA_BENCH_BARCODES=<n> sets the number of barcodes (default 100000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "exchange/maintenance/EanRebuild.h"
#include "platform/db/Database.h"

namespace ean_rebuild_bench {

using search_bench::exec;
using search_bench::prepare;

int checkDigit(const std::string& body12) {
  int sum = 0;
  for (size_t i = 0; i < body12.size(); ++i) sum += (body12[i] - '0') * (i % 2 ? 3 : 1);
  return (10 - sum % 10) % 10;
}

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  int barcodes = 100000;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    if (const QByteArray n = qgetenv("ORVA_BENCH_BARCODES"); !n.isEmpty()) barcodes = std::max(100, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    exec(h(), "CREATE TABLE bench_codean AS SELECT * FROM codean WHERE 0");
    exec(h(), "BEGIN");
    sqlite3_stmt* s = prepare(h(), "INSERT INTO bench_codean (eanare, codare, desart, stato, neti, egia) "
                                   "VALUES (?1, ?2, ?3, 'B', 3, 10)");
    search_bench::Rng rng{44};
    for (int i = 0; i < barcodes; ++i) {
      char body[16];
      std::snprintf(body, sizeof body, "80%010d", i);
      std::string code = body;
      const int digit = checkDigit(code);
      code += char('0' + (rng.next() % 5 == 0 ? (digit + 1) % 10 : digit));
      sqlite3_bind_text(s, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      const std::string item = "ART" + std::to_string(i / 3);
      sqlite3_bind_text(s, 2, item.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, "ARTICOLO DI PROVA", -1, SQLITE_STATIC);
      sqlite3_step(s);
      sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    exec(h(), "COMMIT");
    return true;
  }
  // The barcodes as they were before any run.
  void reset() {
    exec(h(), "BEGIN");
    exec(h(), "DELETE FROM codean");
    exec(h(), "DELETE FROM codeana");
    exec(h(), "INSERT INTO codean SELECT * FROM bench_codean");
    exec(h(), "COMMIT");
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

const char* const kFields = "codare, colare, tagliare, codlis, desart, desfor, neti, codafo, einv, eres, even, egia, "
                            "eacq, qtaord, flagean, stato";
const char* const kBackFields = "codare, colare, tagliare, codlis, desart, desfor, 1, codafo, einv, eres, even, "
                                "egia, eacq, qtaord, 'S', stato";

void plainRebuild(sqlite3* h) {
  exec(h, "BEGIN IMMEDIATE");
  struct Row {
    sqlite3_int64 rowid;
    std::string old, code;
  };
  std::vector<Row> rows;
  std::unordered_set<std::string> held;
  sqlite3_stmt* read =
      prepare(h, "SELECT rowid, eanare, codare FROM codean WHERE TRIM(COALESCE(eanare, '')) <> '' ORDER BY rowid");
  while (sqlite3_step(read) == SQLITE_ROW) {
    Row r;
    r.rowid = sqlite3_column_int64(read, 0);
    r.old = reinterpret_cast<const char*>(sqlite3_column_text(read, 1));
    bool digits = r.old.size() == 13 || r.old.size() == 8;
    for (char c : r.old) digits = digits && c >= '0' && c <= '9';
    if (digits) {
      const std::string padded = std::string(13 - r.old.size(), '0') + r.old;
      if (checkDigit(padded.substr(0, 12)) == padded[12] - '0') r.code = r.old;
    }
    if (!r.code.empty()) held.insert(r.code);
    rows.push_back(std::move(r));
  }
  sqlite3_finalize(read);
  int sequence = 0;
  for (Row& r : rows) {
    while (r.code.empty()) {
      char body[16];
      std::snprintf(body, sizeof body, "2%011d", ++sequence);
      std::string code = std::string(body) + char('0' + checkDigit(body));
      if (!held.count(code)) r.code = code;
    }
  }
  // Each row copied to the work table with its new code, in the table's
  // order; then the barcodes back in one statement, the first row of each
  // code, with one label to print and the mark of the rebuild.
  exec(h, "DELETE FROM codeana");
  sqlite3_stmt* work = prepare(h, (std::string("INSERT INTO codeana (eanare, eanvec, ") + kFields + ") SELECT ?1, "
                                   "eanare, " + kFields + " FROM codean WHERE rowid = ?2").c_str());
  for (const Row& r : rows) {
    sqlite3_bind_text(work, 1, r.code.c_str(), int(r.code.size()), SQLITE_STATIC);
    sqlite3_bind_int64(work, 2, r.rowid);
    sqlite3_step(work);
    sqlite3_reset(work);
  }
  sqlite3_finalize(work);
  exec(h, "DELETE FROM codean WHERE TRIM(COALESCE(eanare, '')) <> ''");
  exec(h, (std::string("INSERT INTO codean (eanare, ") + kFields + ") SELECT eanare, " + kBackFields +
           " FROM codeana a WHERE a.rowid = (SELECT MIN(rowid) FROM codeana b WHERE b.eanare = a.eanare) "
           "ORDER BY a.rowid").c_str());
  exec(h, "COMMIT");
}

void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    f->reset();
    state.ResumeTiming();
    plainRebuild(f->h());
  }
  search_bench::leaveRows("ean_rebuild/plain", f->h(), {"SELECT * FROM codean", "SELECT * FROM codeana"});
}

void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    f->reset();
    state.ResumeTiming();
    const auto result = orva::exchange::rebuildEanCodes(*f->db);
    if (result.outcome != orva::exchange::EanRebuildResult::Outcome::Rebuilt) state.SkipWithError("not rebuilt");
    state.counters["renumbered"] = result.renumbered;
  }
  search_bench::leaveRows("ean_rebuild/orva", f->h(), {"SELECT * FROM codean", "SELECT * FROM codeana"});
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("ean_rebuild/plain", plainRun);
  add("ean_rebuild/orva", orvaRun);
  bench_summary::ratio("ean_rebuild", "ean_rebuild/orva", "ean_rebuild/plain", 1.5,
                       "100,000 barcodes checked and rebuilt, one in five renumbered");
  return true;
}();

}  // namespace ean_rebuild_bench
