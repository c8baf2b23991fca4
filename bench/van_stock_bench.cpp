// Van stock run against plain SQLite
// ==================================
//
// A year of documents of four vans (every working day each van sells on
// 20 invoices of 8 lines and 10 delivery notes of 6 lines, and loads once
// with a note of 30 lines; a 500-line inventory each in January):
//   - van_stock/orva: runVanStock for one van over the year, the work
//     tables emptied and the van's inventory, invoices, sale notes and loads
//     written into `stati03` in one transaction;
//   - van_stock/plain: the same rows with plain sqlite3 statements in one
//     transaction: the inventory found, then one INSERT ... SELECT for its
//     lines and one for each kind of document, rounding with a C function
//     of its own (two decimals, halves to even).
//
// Run: build-bench/bench/orva_bench --benchmark_filter=van_stock
// ORVA_BENCH_VAN_DAYS=<n> sets the working days (default 250).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "stats/VanStock.h"

namespace van_stock_bench {

using search_bench::exec;
using search_bench::prepare;

// The van's number also serves as the carrier code in `codtra` and as the number of its inventory.
// Each of the four vans gets its own full share of documents, so a run for one van must pick out a
// quarter of the archive.
constexpr int kVans = 4;

// Holds the archive both sides read, filled once by setUp with a fixed random seed, so that they
// work on the same rows.
struct Fixture {
  // Members are destroyed in reverse order: `db`, declared after `dir`, closes the database before
  // the directory holding its file is removed.
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  int days = 250;
  sqlite3* h() const { return db->handle(); }

  // Spreads working days over the calendar at five to a week with integer division: from Monday 2
  // January, days 0 to 5 fall 0, 1, 2, 4, 5 and 7 days later. Day 249 gives 348, that is 15
  // December. Day 260 gives 364, 31 December, so more than 261 days would run into 2013, past the
  // selected period, while the documents still carry the year 2012.
  static std::string isoDay(int day) {
    return orva::dateOfDayNumber(orva::dayNumber(QDate(2012, 1, 2)) + day * 7 / 5).toString(Qt::ISODate).toStdString();
  }

  bool setUp() {
    // Text that is not a number converts to 0 and so gives the minimum of 5 days; an unset or
    // empty variable leaves the default.
    if (const QByteArray n = qgetenv("ORVA_BENCH_VAN_DAYS"); !n.isEmpty()) days = std::max(5, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    // One transaction spans the whole fill; without it SQLite would commit each inserted row on
    // its own.
    exec(h(), "BEGIN");
    sqlite3_stmt* items = prepare(h(), "INSERT INTO articoli (codart, desart, cofart) VALUES (?1, ?2, ?3)");
    for (int i = 0; i < 2000; ++i) {
      const std::string code = "ART" + std::to_string(i);
      // SQLITE_TRANSIENT makes SQLite take its own copy. The description bound next is a temporary
      // string, gone before the step that reads it.
      sqlite3_bind_text(items, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(items, 2, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(items, 3, 1.25 + i % 7);
      sqlite3_step(items);
      sqlite3_reset(items);
    }
    sqlite3_finalize(items);
    sqlite3_stmt* invHead = prepare(h(), "INSERT INTO invte (codutente, anno, numero, codtra, dataor) "
                                         "VALUES (1, 2012, ?1, ?2, '2012-01-02')");
    sqlite3_stmt* invLine = prepare(h(), "INSERT INTO invmo (codute, bannoc, bnumer, bns, tipmov, articoli, "
                                         "descrizione, unitam, quantita, totrig) "
                                         "VALUES (1, 2012, ?1, ?2, 'AR', ?3, ?4, 'PZ', ?5, ?6)");
    sqlite3_stmt* head[2] = {
        prepare(h(), "INSERT INTO fatte (codutente, anno, numero, codtipdoc, codtra, cliente, dataor) "
                     "VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5)"),
        prepare(h(), "INSERT INTO bolte (codutente, anno, numero, codtipdoc, codtra, cliente, dataor, flagfa) "
                     "VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5, 'B')"),
    };
    // A table name cannot be a bound parameter, so it is printed into the text. Invoice and note
    // lines share the same columns and parameter numbers, which lets lineRow fill either
    // statement.
    const char* lineSql = "INSERT INTO %s (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, descrizione, "
                          "unitam, quantita, prezzo, totrig, costof, cosmp) "
                          "VALUES (1, 2012, ?1, ?2, ?3, 'AR', ?4, ?5, 'PZ', ?6, 2.5, ?7, 1.75, 1.6)";
    char sql[512];
    std::snprintf(sql, sizeof sql, lineSql, "fatmo");
    sqlite3_stmt* fatLine = prepare(h(), sql);
    std::snprintf(sql, sizeof sql, lineSql, "bolmo");
    sqlite3_stmt* bolLine = prepare(h(), sql);
    // The order of the draws is part of the data: one for the customer in each header, then item
    // and quantity for each line. An added or moved draw changes every row after it.
    search_bench::Rng rng{47};
    const auto lineRow = [&](sqlite3_stmt* s, int number, const char* series, int row) {
      const std::string code = "ART" + std::to_string(rng.next() % 2000);
      // Quantities run from 0.001 to 5.000, so no line is empty. The line total below keeps four
      // decimals: 0.001 at 2.5 gives 0.0025, which leaves the run something to round.
      const double q = (rng.next() % 5000) / 1000.0 + 0.001;
      sqlite3_bind_int(s, 1, number);
      sqlite3_bind_text(s, 2, series, -1, SQLITE_STATIC);
      sqlite3_bind_int(s, 3, row);
      sqlite3_bind_text(s, 4, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(s, 5, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(s, 6, q);
      sqlite3_bind_double(s, 7, std::round(q * 2.5 * 10000) / 10000);
      sqlite3_step(s);
      sqlite3_reset(s);
    };
    // `kind` picks the table, 0 for invoices and 1 for delivery notes; the two statements number
    // their parameters alike.
    const auto header = [&](int kind, int number, const char* series, int van, int day) {
      sqlite3_stmt* s = head[kind];
      sqlite3_bind_int(s, 1, number);
      sqlite3_bind_text(s, 2, series, -1, SQLITE_STATIC);
      sqlite3_bind_int(s, 3, van);
      sqlite3_bind_int(s, 4, int(rng.next() % 500) + 1);
      const std::string date = isoDay(day);
      sqlite3_bind_text(s, 5, date.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(s);
      sqlite3_reset(s);
    };
    // Numbers run on across the vans: with 250 days van 2 starts at invoice 5001. Sale notes and
    // loads share a table but count separately, so number 1 exists in both series, and only
    // `codtipdoc` tells them apart in the joins.
    int invoice = 0, saleNote = 0, load = 0;
    for (int van = 1; van <= kVans; ++van) {
      sqlite3_bind_int(invHead, 1, van);
      sqlite3_bind_int(invHead, 2, van);
      sqlite3_step(invHead);
      sqlite3_reset(invHead);
      for (int row = 1; row <= 500; ++row) {
        // Every third item from ART3 to ART1500 is in the inventory, the same ones for each van.
        // These lines carry no cost, so the run has to take it from the item card.
        const std::string code = "ART" + std::to_string(row * 3);
        sqlite3_bind_int(invLine, 1, van);
        sqlite3_bind_int(invLine, 2, row);
        sqlite3_bind_text(invLine, 3, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(invLine, 4, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(invLine, 5, 20 + row % 9);
        sqlite3_bind_double(invLine, 6, 50 + row % 9);
        sqlite3_step(invLine);
        sqlite3_reset(invLine);
      }
      for (int day = 0; day < days; ++day) {
        for (int n = 0; n < 20; ++n) {
          header(0, ++invoice, "FA", van, day);
          for (int row = 1; row <= 8; ++row) lineRow(fatLine, invoice, "FA", row);
        }
        for (int n = 0; n < 10; ++n) {
          header(1, ++saleNote, "B1", van, day);
          for (int row = 1; row <= 6; ++row) lineRow(bolLine, saleNote, "B1", row);
        }
        header(1, ++load, "B4", van, day);
        for (int row = 1; row <= 30; ++row) lineRow(bolLine, load, "B4", row);
      }
    }
    for (sqlite3_stmt* s : {invHead, invLine, head[0], head[1], fatLine, bolLine}) sqlite3_finalize(s);
    search_bench::sealFill(h());
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// The plain side takes the carrier and the dates from here, but its SQL spells out company 1 and
// year 2012. A change of either must be made in both places.
orva::stats::VanSelection selection() {
  orva::stats::VanSelection s;
  s.company = 1;
  s.year = 2012;
  s.carrier = 2;
  s.from = orva::dayNumber(QDate(2012, 1, 1));
  s.to = orva::dayNumber(QDate(2012, 12, 31));
  s.stockControl = true;
  return s;
}

// The plain side rounds with its own SQL function, halves to even on the
// four stored decimals.
void plainRound2(sqlite3_context* ctx, int, sqlite3_value** args) {
  const double stored = sqlite3_value_type(args[0]) == SQLITE_NULL ? 0 : sqlite3_value_double(args[0]);
  const long long raw = std::llround(stored * 10000);
  long long whole = raw / 100, rest = raw % 100;
  // C++ division truncates towards zero, so a negative rest is moved up: -250 gives -2 and -50,
  // turned into -3 and 50; -3 is odd, and the result is -0.02.
  if (rest < 0) {
    rest += 100;
    --whole;
  }
  if (rest > 50 || (rest == 50 && (whole & 1))) ++whole;
  sqlite3_result_double(ctx, double(whole) / 100);
}

// Fills two consecutive parameters. ISO dates compare as text in calendar order, so the SQL can
// use plain >= and <=.
void bindPeriod(sqlite3_stmt* s, int first, const std::string& from, const std::string& to) {
  sqlite3_bind_text(s, first, from.c_str(), -1, SQLITE_TRANSIENT);
  sqlite3_bind_text(s, first + 1, to.c_str(), -1, SQLITE_TRANSIENT);
}

// Returns 0 when the function cannot be registered or the van has no inventory in the period. A
// positive result only says that the run took place; it is not the total of rows written.
int plainVanRun(sqlite3* h) {
  // Registered by the first call only and on that call's connection, so every call must pass the
  // same handle, as the shared fixture does.
  static const bool registered = sqlite3_create_function_v2(h, "plain_round2", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                            nullptr, plainRound2, nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!registered) return 0;
  const orva::stats::VanSelection s = selection();
  const std::string from = orva::dateOfDayNumber(s.from).toString(Qt::ISODate).toStdString();
  const std::string to = orva::dateOfDayNumber(s.to).toString(Qt::ISODate).toStdString();
  exec(h, "BEGIN IMMEDIATE");
  // Emptying both tables first keeps repetitions from piling up rows; the rollback below restores
  // them if no inventory is found.
  exec(h, "DELETE FROM stati03");
  exec(h, "DELETE FROM stati03a");
  // With several inventories in the period the highest number wins, and its date becomes the start
  // for the documents.
  sqlite3_stmt* find = prepare(h, "SELECT numero, dataor FROM invte WHERE codutente = 1 AND anno = 2012 AND codtra = ?1 "
                                  "AND dataor >= ?2 AND dataor <= ?3 ORDER BY numero DESC LIMIT 1");
  sqlite3_bind_int(find, 1, s.carrier);
  bindPeriod(find, 2, from, to);
  if (sqlite3_step(find) != SQLITE_ROW) {
    sqlite3_finalize(find);
    exec(h, "ROLLBACK");
    return 0;
  }
  const int inventory = sqlite3_column_int(find, 0);
  // Copied into a string because the column's text is no longer valid once the statement is
  // finalized.
  const std::string start = reinterpret_cast<const char*>(sqlite3_column_text(find, 1));
  sqlite3_finalize(find);
  // `qtagia` holds signed movements: inventory and loads add, sales subtract, so 20 counted, 3
  // sold and 5 loaded sum to 22 for an item. The LEFT JOIN keeps lines whose item has no card.
  sqlite3_stmt* inv = prepare(h, "INSERT INTO stati03 (codart, desart, umart, qtainv, qtagia, valven, cofart, cosmp, "
                                 "codtra) SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), "
                                 "substr(m.unitam, 1, 2), plain_round2(m.quantita), plain_round2(m.quantita), "
                                 "plain_round2(m.totrig), COALESCE(m.costof, a.cofart), COALESCE(m.cosmp, a.cosmp), ?1 "
                                 "FROM invmo m LEFT JOIN articoli a ON a.codart = m.articoli "
                                 "WHERE m.bnumer = ?2 AND m.bannoc = 2012 AND m.codute = 1 ORDER BY m.bns");
  sqlite3_bind_int(inv, 1, s.carrier);
  sqlite3_bind_int(inv, 2, inventory);
  sqlite3_step(inv);
  sqlite3_finalize(inv);
  // All three take the carrier as ?1 and the period as ?2 and ?3. Invoices are filtered by line
  // type and by `trxbloc`, notes by `flagfa` instead. The test on 'B4' sends a note either to the
  // sold or to the loaded columns, never to both.
  const char* steps[3] = {
      "INSERT INTO stati03 (codart, desart, umart, qtaven, qtagia, valven, przven, cofart, cosmp, codtra, cliente) "
      "SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), substr(m.unitam, 1, 2), "
      "plain_round2(m.quantita), 0 - plain_round2(m.quantita), plain_round2(m.totrig), m.prezzo, m.costof, m.cosmp, "
      "h.codtra, h.cliente FROM fatte h JOIN fatmo m ON m.codute = h.codutente AND m.bannoc = h.anno "
      "AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc AND m.tipmov = 'AR' WHERE h.codutente = 1 "
      "AND h.anno = 2012 AND h.codtra = ?1 AND h.dataor >= ?2 AND h.dataor <= ?3 "
      "AND COALESCE(trim(h.trxbloc), '') <> 'A' ORDER BY h.numero, h.codtipdoc, m.bns",
      "INSERT INTO stati03 (codart, desart, umart, qtaven, qtagia, valven, przven, cofart, cosmp, codtra, cliente, "
      "Numero, anno, codutente, tipodoc, tipmov) "
      "SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), substr(m.unitam, 1, 2), "
      "plain_round2(m.quantita), 0 - plain_round2(m.quantita), plain_round2(m.totrig), m.prezzo, m.costof, m.cosmp, "
      "h.codtra, h.cliente, m.bnumer, m.bannoc, m.codute, m.codtipdoc, m.tipmov FROM bolte h JOIN bolmo m "
      "ON m.codute = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc "
      "WHERE h.codutente = 1 AND h.anno = 2012 AND h.codtra = ?1 AND h.dataor >= ?2 AND h.dataor <= ?3 "
      "AND h.flagfa = 'B' AND h.codtipdoc <> 'B4' ORDER BY h.numero, h.codtipdoc, m.bns",
      "INSERT INTO stati03 (codart, desart, umart, qtacar, qtagia, valcar, przven, cofart, cosmp, codtra, cliente, "
      "Numero, anno, codutente, tipodoc, tipmov) "
      "SELECT substr(m.articoli, 1, 15), substr(m.descrizione, 1, 50), substr(m.unitam, 1, 2), "
      "plain_round2(m.quantita), plain_round2(m.quantita), plain_round2(m.totrig), m.prezzo, m.costof, m.cosmp, "
      "h.codtra, h.cliente, m.bnumer, m.bannoc, m.codute, m.codtipdoc, m.tipmov FROM bolte h JOIN bolmo m "
      "ON m.codute = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc "
      "WHERE h.codutente = 1 AND h.anno = 2012 AND h.codtra = ?1 AND h.dataor >= ?2 AND h.dataor <= ?3 "
      "AND h.flagfa = 'B' AND h.codtipdoc = 'B4' ORDER BY h.numero, h.codtipdoc, m.bns",
  };
  for (const char* sql : steps) {
    sqlite3_stmt* st = prepare(h, sql);
    sqlite3_bind_int(st, 1, s.carrier);
    // The period starts at the inventory's date, not at the selection's: earlier movements are
    // already in the counted stock. Documents of the same day are included.
    bindPeriod(st, 2, start, to);
    sqlite3_step(st);
    sqlite3_finalize(st);
  }
  exec(h, "COMMIT");
  // Counts the last INSERT only, the load lines: 250 loads of 30 make 7,500, whereas the table
  // holds 63,000 rows with the inventory's 500, 40,000 invoice lines and 15,000 sale note lines.
  return sqlite3_changes(h);
}

void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    if (plainVanRun(f->h()) == 0) state.SkipWithError("not run");
    // The count of rows is kept out of the measured time.
    state.PauseTiming();
    state.counters["rows"] = f->db->scalar(QStringLiteral("SELECT COUNT(*) FROM stati03")).toDouble();
    state.ResumeTiming();
  }
  // Reads the tables after the timed loop, with the same two queries as orvaRun, so that what the
  // two sides leave can be set against each other.
  search_bench::leaveRows("van_stock/plain", f->h(), {"SELECT * FROM stati03", "SELECT * FROM stati03a"});
}

void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const orva::stats::VanRun run = orva::stats::runVanStock(*f->db, selection());
    state.PauseTiming();
    if (run.outcome != orva::stats::VanOutcome::Done) state.SkipWithError("not run");
    state.counters["rows"] = f->db->scalar(QStringLiteral("SELECT COUNT(*) FROM stati03")).toDouble();
    state.ResumeTiming();
  }
  search_bench::leaveRows("van_stock/orva", f->h(), {"SELECT * FROM stati03", "SELECT * FROM stati03a"});
}

// The initialiser runs before main, so the benchmarks are registered by the time it starts. The
// names must match those given to the ratio and to leaveRows.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // Each repetition is a single full run, since one run already rewrites the whole table.
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("van_stock/plain", plainRun);
  add("van_stock/orva", orvaRun);
  // The figures in the text are those of the default 250 days and do not follow
  // ORVA_BENCH_VAN_DAYS.
  bench_summary::ratio("van_stock", "van_stock/orva", "van_stock/plain", 1.5,
                       "one van's year (5,000 invoices, 2,500 sale notes, 250 loads) into the work table");
  return true;
}();

}  // namespace van_stock_bench
