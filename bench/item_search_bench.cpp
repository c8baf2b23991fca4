// Item look-up search against plain SQLite
// =========================================
//
// Times one keystroke in the item look-up's search boxes on an archive of
// 100,000 barcodes: the look-up's own grid reload (ItemSearch, as the
// documents' look-up runs it: codes in use only, the typed text bound, the
// grid model filled with its first batch of rows) beside the fastest
// plain-SQLite version of the same work (one prepared statement, the text
// bound, the same rows stepped with all four columns read).
//   - item_search_description: "in use and description >= typed text";
//   - item_search_supplier: "supplier >= typed text", every state;
//   - item_search_words: the description holding the typed text anywhere
//     (Enter in the description box), through the word index; its plain
//     twin is the LIKE that reads the whole table. Timed again on an
//     archive ten times larger, to show it grows slower than the archive.
// Each keystroke is the next prefix (1 to 6 letters) of a description or
// supplier name as it is typed. "vs_plain" is the ratio of the look-up's
// time per keystroke to plain SQLite's, measured in the same run.
//
// Run: ./build/bench/orva_bench --benchmark_filter=item_search
// ORVA_BENCH_ITEMS=<n> sets the number of barcodes (default 100000);
// ORVA_BENCH_LARGE_ITEMS=<n> that of the larger archive the word search is
// also timed on (default 1000000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "platform/forms/QueryGrid.h"
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "items/lookup/ItemSearch.h"
#include "platform/db/Database.h"

namespace item_search_bench {

using search_bench::now;
using search_bench::Rng;
using search_bench::stepShown;

const char* const kGoods[] = {"PASTA",  "PASSATA", "OLIO",    "ACQUA",  "VINO",     "BIRRA",    "FARINA",
                              "RISO",   "CAFFE'",  "ZUCCHERO", "LATTE", "BISCOTTI", "DETERSIVO", "CARTA"};
const char* const kQualities[] = {"EXTRA", "CLASSICO", "BIO", "INTEGRALE", "FRESCO", "RISERVA", "LIGHT", "DOC"};
const char* const kSuppliers[] = {"MOLINO BERGAMASCO S.P.A.", "CASEIFICIO VALTELLINA", "DISTILLERIA DEL GARDA",
                                  "CARTOTECNICA PADANA",      "OLEIFICIO SABINO",      "CANTINA DEI COLLI",
                                  "PASTIFICIO D'ABRUZZO",     "BIRRIFICIO ALPINO"};

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  std::unique_ptr<QObject> owner = std::make_unique<QObject>();
  std::unique_ptr<orva::items::ItemSearch> search;
  int barcodes = 100000;
  bool large = false;
  std::vector<std::string> descriptionPrefixes, supplierPrefixes;
  int rowsShown = 0;  // rows the grid model takes in at one reload

  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    if (const QByteArray n = qgetenv(large ? "ORVA_BENCH_LARGE_ITEMS" : "ORVA_BENCH_ITEMS"); !n.isEmpty())
      barcodes = std::max(1000, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    const std::vector<std::string> descriptions = fill();
    Rng rng{99};
    for (int i = 0; i < 300; ++i) {
      const std::string& d = descriptions[rng.next() % descriptions.size()];
      for (size_t len = 1; len <= std::min<size_t>(6, d.size()); ++len) descriptionPrefixes.push_back(d.substr(0, len));
      const std::string s = kSuppliers[rng.next() % std::size(kSuppliers)];
      for (size_t len = 1; len <= 6; ++len) supplierPrefixes.push_back(s.substr(0, len));
    }
    search = std::make_unique<orva::items::ItemSearch>(db.get(), orva::items::ItemSearch::Kind::Documents,
                                                       owner.get());
    search->fromDescription(QStringLiteral("A"));
    rowsShown = search->rowCount();
    return rowsShown > 0;
  }

  std::vector<std::string> fill() {
    std::vector<std::string> descriptions;
    descriptions.reserve(size_t(barcodes));
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO codean (eanare, codare, desart, desfor, stato, colare, tagliare) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, '', '')",
                       -1, &s, nullptr);
    Rng rng{7};
    for (int i = 1; i <= barcodes; ++i) {
      const std::string description = std::string(kGoods[rng.next() % std::size(kGoods)]) + " " +
                                      kQualities[rng.next() % std::size(kQualities)] + " " +
                                      std::to_string(1 + rng.next() % 999) + " G";
      char ean[16];
      std::snprintf(ean, sizeof ean, "80%011d", i);
      const std::string code = std::to_string(i);
      sqlite3_bind_text(s, 1, ean, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 2, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, description.data(), int(description.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 4, kSuppliers[rng.next() % std::size(kSuppliers)], -1, SQLITE_STATIC);
      // One code in twenty is blocked.
      sqlite3_bind_text(s, 5, (rng.next() % 20) ? "B" : "A", -1, SQLITE_STATIC);
      sqlite3_step(s);
      sqlite3_reset(s);
      descriptions.push_back(description);
    }
    sqlite3_finalize(s);
    search_bench::sealFill(h());
    return descriptions;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// The archive grown tenfold, for how the word search grows with it.
struct LargeFixture : Fixture {
  LargeFixture() {
    barcodes = 1000000;
    large = true;
  }
};

Fixture* largeFixture() { return search_bench::sharedFixture<LargeFixture>(); }

const char* const kPlainSelect = "SELECT codare, desart, eanare, desfor FROM codean ";

// One search measured both ways: the plain run first, then the look-up's.
struct Search {
  const char* plainWhere;
  std::vector<std::string> Fixture::*prefixes;
  void (orva::items::ItemSearch::*lookup)(const QString&);
  double plainPerKey = 0;
};

Search description{"WHERE stato = 'B' AND desart >= ?1 ORDER BY desart", &Fixture::descriptionPrefixes,
                   &orva::items::ItemSearch::fromDescription};
Search supplier{"WHERE desfor >= ?1 ORDER BY desfor", &Fixture::supplierPrefixes,
                &orva::items::ItemSearch::fromSupplier};

void plain(benchmark::State& state, Search* search) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(f->h(), (std::string(kPlainSelect) + search->plainWhere).c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                     &s, nullptr);
  const std::vector<std::string>& typed = (*f).*(search->prefixes);
  size_t k = 0;
  int64_t bytes = 0;
  const double start = now();
  for (auto _ : state) {
    const std::string& text = typed[k++ % typed.size()];
    sqlite3_bind_text(s, 1, text.data(), int(text.size()), SQLITE_STATIC);
    bytes += stepShown(s, f->rowsShown, 4);
  }
  const double perKey = (now() - start) / double(state.iterations());
  search->plainPerKey = search->plainPerKey == 0 ? perKey : std::min(search->plainPerKey, perKey);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = f->rowsShown;
}

void lookup(benchmark::State& state, Search* search) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const std::vector<std::string>& typed = (*f).*(search->prefixes);
  size_t k = 0;
  int rows = 0;
  const double start = now();
  for (auto _ : state) {
    (f->search.get()->*(search->lookup))(QString::fromStdString(typed[k++ % typed.size()]));
    rows += f->search->rowCount();
  }
  const double perKey = (now() - start) / double(state.iterations());
  state.counters["rows"] = double(rows) / double(state.iterations());
  if (search->plainPerKey > 0) state.counters["vs_plain"] = perKey / search->plainPerKey;
}

// Enter in the description box: the whole table read for a "contains"
// match, compared with the same LIKE run by plain SQLite.
double plainWordsPerRun = 0;

void wordsPlain(benchmark::State& state, Fixture* (*archive)()) {
  Fixture* f = archive();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(f->h(),
                     (std::string(kPlainSelect) + "WHERE stato = 'B' AND desart LIKE ?1 ESCAPE '\\' ORDER BY desart")
                         .c_str(),
                     -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  int64_t bytes = 0;
  const double start = now();
  for (auto _ : state) {
    sqlite3_bind_text(s, 1, "%EXTRA 12%", -1, SQLITE_STATIC);
    bytes += stepShown(s, f->rowsShown, 4);
  }
  const double perRun = (now() - start) / double(state.iterations());
  if (archive == fixture) plainWordsPerRun = plainWordsPerRun == 0 ? perRun : std::min(plainWordsPerRun, perRun);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
}

void wordsLookup(benchmark::State& state, Fixture* (*archive)()) {
  Fixture* f = archive();
  if (!f) return state.SkipWithError("no bench archive");
  const double start = now();
  for (auto _ : state) f->search->words(QStringLiteral("EXTRA 12"));
  const double perRun = (now() - start) / double(state.iterations());
  state.counters["rows"] = f->search->rowCount();
  if (archive == fixture && plainWordsPerRun > 0) state.counters["vs_plain"] = perRun / plainWordsPerRun;
}

// Registered with the program's other benchmarks; each plain run comes
// before the look-up run it is compared with.
const bool registered = [] {
  const auto add = [](const char* name, auto fn, int iterations) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(iterations)->Repetitions(3)->Unit(benchmark::kMicrosecond);
  };
  add("item_search_description/plain", [](benchmark::State& s) { plain(s, &description); }, 2000);
  add("item_search_description/lookup", [](benchmark::State& s) { lookup(s, &description); }, 2000);
  add("item_search_supplier/plain", [](benchmark::State& s) { plain(s, &supplier); }, 2000);
  add("item_search_supplier/lookup", [](benchmark::State& s) { lookup(s, &supplier); }, 2000);
  add("item_search_words/plain", [](benchmark::State& s) { wordsPlain(s, fixture); }, 20);
  add("item_search_words/lookup", [](benchmark::State& s) { wordsLookup(s, fixture); }, 200);
  add("item_search_words_1m/plain", [](benchmark::State& s) { wordsPlain(s, largeFixture); }, 5);
  add("item_search_words_1m/lookup", [](benchmark::State& s) { wordsLookup(s, largeFixture); }, 200);
  bench_summary::ratio("item_search_description", "item_search_description/lookup", "item_search_description/plain",
                       1.5, "keystroke in the description box, 100,000 barcodes");
  bench_summary::ratio("item_search_supplier", "item_search_supplier/lookup", "item_search_supplier/plain", 1.5,
                       "keystroke in the supplier box");
  bench_summary::absolute("item_search_words", "item_search_words/lookup", "item_search_words/plain", 0.002,
                          "word search, 100,000 barcodes (plain: LIKE over the table)");
  bench_summary::info("item_search_words_1m", "item_search_words_1m/lookup", "item_search_words_1m/plain",
                      "word search, 1,000,000 barcodes");
  bench_summary::growth("item_search_words_growth", "item_search_words_1m/lookup", "item_search_words/lookup", 10,
                        "word search: 1,000,000 against 100,000 barcodes");
  return true;
}();

}  // namespace item_search_bench
