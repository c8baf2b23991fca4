// Customer look-up search against plain SQLite
// =============================================
//
// Times one keystroke in the customer look-up's search boxes on an archive
// of 100,000 customers: the look-up's own grid reload (CustomerSearch: the
// query prepared with the typed text bound, run, and the grid model filled
// with its first batch of rows, as the grid shows them) beside the fastest
// plain-SQLite version of the same work (one prepared statement, the text
// bound, the same rows stepped with all twelve columns read).
//   - customer_search_name: "name >= typed text", ordered by name;
//   - customer_search_code: "code >= typed code", ordered by code.
// Each keystroke is the next prefix of a customer's name as it is typed
// (1 to 6 letters), or the next digit of a code.
// The column "vs_plain" of the lookup rows is the ratio of the look-up's time
// per keystroke to plain SQLite's, measured in the same run; the absolute
// time per keystroke is what the user feels (well under a millisecond or
// two is instant).
//
// Run: ./build/bench/orva_bench --benchmark_filter=customer_search
// ORVA_BENCH_CUSTOMERS=<n> sets the number of customers (default 100000).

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
#include "master/lookup/CustomerSearch.h"
#include "platform/db/Database.h"

namespace customer_search_bench {

using search_bench::now;
using search_bench::Rng;
using search_bench::stepShown;

const char* const kSurnames[] = {"ROSSI",  "RUSSO",   "FERRARI", "ESPOSITO", "BIANCHI", "ROMANO", "COLOMBO",
                                 "RICCI",  "MARINO",  "GRECO",   "BRUNO",    "GALLO",   "CONTI",  "DE LUCA",
                                 "MANCINI", "COSTA",  "GIORDANO", "RIZZO",   "LOMBARDI", "MORETTI", "D'ANGELO"};
const char* const kKinds[] = {"ALIMENTARI", "MARKET", "BAR", "RISTORANTE", "TABACCHI", "PANETTERIA", "SUPERMERCATO",
                              "FRUTTA E VERDURA", "MACELLERIA", "CASEIFICIO"};
const char* const kForms[] = {"S.R.L.", "S.N.C.", "S.A.S.", "S.P.A.", "DI MARIO", "& FIGLI", ""};

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  std::unique_ptr<QObject> owner = std::make_unique<QObject>();
  std::unique_ptr<orva::CustomerSearch> search;
  int customers = 100000;
  std::vector<QString> namePrefixes;
  std::vector<std::string> namePrefixes8;
  std::vector<qint64> codePrefixes;
  int rowsShown = 0;  // rows the grid model takes in at one reload

  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    if (const QByteArray n = qgetenv("ORVA_BENCH_CUSTOMERS"); !n.isEmpty()) customers = std::max(1000, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    std::vector<std::string> names = fill();
    Rng rng{99};
    for (int i = 0; i < 300; ++i) {
      const std::string& name = names[rng.next() % names.size()];
      for (size_t len = 1; len <= std::min<size_t>(6, name.size()); ++len) {
        namePrefixes8.push_back(name.substr(0, len));
        namePrefixes.push_back(QString::fromStdString(namePrefixes8.back()));
      }
      const std::string code = std::to_string(1 + rng.next() % uint32_t(customers));
      for (size_t len = 1; len <= code.size(); ++len) codePrefixes.push_back(std::stoll(code.substr(0, len)));
    }
    search = std::make_unique<orva::CustomerSearch>(db.get(), owner.get());
    search->fromName(QStringLiteral("A"));
    rowsShown = search->rowCount();
    return rowsShown > 0;
  }

  std::vector<std::string> fill() {
    std::vector<std::string> names;
    names.reserve(size_t(customers));
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO clienti (codcliente, dsccliente, indirizzo, cap, citta, provincia, codlis, sconto, "
                       "unica, stato, bofa, telefono1, codpagamento, dtatti) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, NULL, ?9, 'F', ?10, 1, '2012-01-10')",
                       -1, &s, nullptr);
    Rng rng{7};
    for (int i = 1; i <= customers; ++i) {
      std::string name = std::string(kKinds[rng.next() % std::size(kKinds)]) + " " +
                         kSurnames[rng.next() % std::size(kSurnames)] + " " + std::to_string(rng.next() % 1000) +
                         " " + kForms[rng.next() % std::size(kForms)];
      while (!name.empty() && name.back() == ' ') name.pop_back();
      const std::string address = "VIA ROMA " + std::to_string(1 + rng.next() % 200);
      const std::string cap = std::to_string(10000 + rng.next() % 89999);
      const std::string phone = "0" + std::to_string(10000000 + rng.next() % 89999999);
      const std::string list = (rng.next() % 4) ? "01" : "02";
      sqlite3_bind_int(s, 1, i);
      sqlite3_bind_text(s, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 3, address.data(), int(address.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 4, cap.data(), int(cap.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 5, "MILANO", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 6, "MI", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 7, list.data(), int(list.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(s, 8, int(rng.next() % 20));
      sqlite3_bind_text(s, 9, (rng.next() % 50) ? "A" : "S", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 10, phone.data(), int(phone.size()), SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
      names.push_back(std::move(name));
    }
    sqlite3_finalize(s);
    search_bench::sealFill(h());
    return names;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Seconds per keystroke of the plain runs, for the ratio of the look-up runs.
double plainName = 0;
double plainCode = 0;

const char* const kPlainSelect =
    "SELECT codcliente, dsccliente, indirizzo, cap, citta, provincia, codlis, sconto, unica, stato, bofa, telefono1 "
    "FROM clienti ";

void namePlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(f->h(), (std::string(kPlainSelect) + "WHERE dsccliente >= ?1 ORDER BY dsccliente").c_str(), -1,
                     SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  size_t k = 0;
  int64_t bytes = 0;
  const double start = now();
  for (auto _ : state) {
    const std::string& typed = f->namePrefixes8[k++ % f->namePrefixes8.size()];
    sqlite3_bind_text(s, 1, typed.data(), int(typed.size()), SQLITE_STATIC);
    bytes += stepShown(s, f->rowsShown, 12);
  }
  const double perKey = (now() - start) / double(state.iterations());
  plainName = plainName == 0 ? perKey : std::min(plainName, perKey);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = f->rowsShown;
}

void nameLookup(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  size_t k = 0;
  int rows = 0;
  const double start = now();
  for (auto _ : state) {
    f->search->fromName(f->namePrefixes[k++ % f->namePrefixes.size()]);
    rows += f->search->rowCount();
  }
  const double perKey = (now() - start) / double(state.iterations());
  state.counters["rows"] = double(rows) / double(state.iterations());
  if (plainName > 0) state.counters["vs_plain"] = perKey / plainName;
}

void codePlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(f->h(), (std::string(kPlainSelect) + "WHERE codcliente >= ?1 ORDER BY codcliente").c_str(), -1,
                     SQLITE_PREPARE_PERSISTENT, &s, nullptr);
  size_t k = 0;
  int64_t bytes = 0;
  const double start = now();
  for (auto _ : state) {
    sqlite3_bind_int64(s, 1, f->codePrefixes[k++ % f->codePrefixes.size()]);
    bytes += stepShown(s, f->rowsShown, 12);
  }
  const double perKey = (now() - start) / double(state.iterations());
  plainCode = plainCode == 0 ? perKey : std::min(plainCode, perKey);
  sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
}

void codeLookup(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  size_t k = 0;
  const double start = now();
  for (auto _ : state) f->search->fromCode(f->codePrefixes[k++ % f->codePrefixes.size()]);
  const double perKey = (now() - start) / double(state.iterations());
  if (plainCode > 0) state.counters["vs_plain"] = perKey / plainCode;
}

// Registered with the program's other benchmarks; each plain run comes
// before the look-up run it is compared with.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(2000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
  };
  add("customer_search_name/plain", namePlain);
  add("customer_search_name/lookup", nameLookup);
  add("customer_search_code/plain", codePlain);
  add("customer_search_code/lookup", codeLookup);
  bench_summary::ratio("customer_search_name", "customer_search_name/lookup", "customer_search_name/plain", 1.5,
                       "keystroke in the name box, 100,000 customers");
  bench_summary::ratio("customer_search_code", "customer_search_code/lookup", "customer_search_code/plain", 1.5,
                       "keystroke in the code box");
  return true;
}();

}  // namespace customer_search_bench
