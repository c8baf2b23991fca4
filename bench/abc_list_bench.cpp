// ABC purchase list run against plain SQLite
//
// A year of a mid-size firm's purchases: 10,000 counter-invoices of 10
// lines over 5,000 items, one line in five received in part.
//   - abc_list/orva: runAbcList over the year, the work table emptied and
//     one row per item written with its sums and unit values, in one
//     transaction.
//   - abc_list/plain: the same rows with plain sqlite3 statements in one
//     transaction: one INSERT ... SELECT summing the lines as whole cents
//     rounded halves to even, then one UPDATE computing the unit values as
//     exact quotients in SQL, as the program rounds them.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=abc_list

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "stats/AbcList.h"

namespace abc_list_bench {

using search_bench::exec;
using search_bench::prepare;

// Each invoice gives ten lines, so the list sums 100,000 of them, about 20 to an item. Supplier,
// code, quantity and cost all come from the one random sequence.
constexpr int kCounterInvoices = 10000;
constexpr int kLines = 10;
constexpr int kItems = 5000;

// The archive both benchmarks work on. The plain twin and the program each empty and refill
// stati03 in this one file, so neither may change the purchase tables, or the other would sum
// different lines.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    // The whole fill is one transaction, left open here and committed by sealFill at the end of
    // setUp; without it each INSERT would commit on its own.
    exec(h(), "BEGIN");
    sqlite3_stmt* head = prepare(h(), "INSERT INTO testaof (codutente, anno, numero, dataor, codfor, dscfornitore, "
                                         "totimp, datafa) VALUES (1, 2012, ?1, ?2, ?3, ?4, 0, ?2)");
    sqlite3_stmt* line = prepare(h(), "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, descrizione, "
                                         "unitam, desgru, quantita, quanci, costof, totrig, iva, annobo, tipmov) "
                                         "VALUES (1, 2012, ?1, ?2, ?3, ?4, 'PZ', 'GRUPPO', ?5, ?8, ?6, ?7, '22', 0, "
                                         "'AR')");
    // The fixed seed gives the same archive in every run. The order of the draws counts as well:
    // an extra next() anywhere in the loops shifts every value after it.
    search_bench::Rng rng{91};
    for (int n = 1; n <= kCounterInvoices; ++n) {
      const int supplier = int(rng.next() % 200) + 1;
      // Spreads the invoices evenly and in order over 360 days. Invoice 1 falls on 2 January, and
      // invoice 10,000 adds 9999 * 360 / 10000 = 359 days, which is 26 December, so all of them
      // lie inside the selected year.
      const std::string date =
          orva::dateOfDayNumber(orva::dayNumber(QDate(2012, 1, 2)) + (n - 1) * 360 / kCounterInvoices)
              .toString(Qt::ISODate)
              .toStdString();
      sqlite3_bind_int(head, 1, n);
      // SQLITE_TRANSIENT makes SQLite take its own copy. The texts built inside the calls below
      // are gone before the statement is stepped, so a plain pointer would dangle.
      sqlite3_bind_text(head, 2, date.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(head, 3, supplier);
      sqlite3_bind_text(head, 4, ("FORNITORE " + std::to_string(supplier)).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(head);
      sqlite3_reset(head);
      for (int row = 1; row <= kLines; ++row) {
        const std::string code = "ART" + std::to_string(rng.next() % kItems);
        // Quantities run from 1.00 to 50.99 and costs from 0.5000 to 10.4999, so neither is zero
        // and each item that is drawn has a quantity to divide by.
        const double q = double(rng.next() % 5000) / 100.0 + 1;
        const double cost = double(rng.next() % 100000) / 10000.0 + 0.5;
        // One line in five came only in part; the counter-invoice charges what came.
        const double received = row % 5 == 0 ? std::round(q * 60) / 100 : q;
        sqlite3_bind_int(line, 1, n);
        sqlite3_bind_int(line, 2, row);
        sqlite3_bind_text(line, 3, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 4, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 5, q);
        sqlite3_bind_double(line, 6, cost);
        // The line total is the received quantity at cost plus 2%, to four decimals. With 10
        // ordered, 6 received and a cost of 2.50 it is 15.30 against a cost value of 15.00. The
        // extra decimals make the rounding to cents matter on each line.
        sqlite3_bind_double(line, 7, std::round(received * cost * 1.02 * 10000) / 10000);
        sqlite3_bind_double(line, 8, received);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
    }
    sqlite3_finalize(head);
    sqlite3_finalize(line);
    search_bench::sealFill(h());
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Company 1 and the whole of 2012, as day numbers. plainAbcRun has the same company and the same
// two dates written into its SQL and bindings, so a change here must be made there too.
orva::stats::AbcSelection abcSelection() {
  orva::stats::AbcSelection s;
  s.company = 1;
  s.from = orva::dayNumber(QDate(2012, 1, 1));
  s.to = orva::dayNumber(QDate(2012, 12, 31));
  return s;
}

// Empties the work table, inserts the sums, then derives the unit values from the rows just
// written. Returns the number of items inserted, which plainRun takes as a failed run when it is
// zero.
int plainAbcRun(sqlite3* h) {
  using search_bench::plainHalfEven;
  using search_bench::plainTimes;
  using search_bench::plainUnits;
  exec(h, "BEGIN IMMEDIATE");
  exec(h, "DELETE FROM stati03");
  // The lone min() picks the line with the lowest invoice number, year and row, and SQLite takes
  // the ungrouped columns (description, unit, group, cost) from that same line. Removing firstline
  // as unused would leave their source open. Amounts are rounded to cents line by line before the
  // sum: 12.3450 is exactly half way between two cents and becomes 12.34, the even one.
  static const std::string insertSql =
      "INSERT INTO stati03 (codart, codutente, desart, umart, desgru, cofart, qua, valven, valcos) "
      "SELECT substr(codart, 1, 15), 1, substr(desart, 1, 50), substr(umart, 1, 2), substr(desgru, 1, 20), cofart, "
      "qua, valven, valcos FROM (SELECT m.articoli AS codart, "
      "min(printf('%012d%06d%06d', h.numero, h.anno, m.bns)) AS firstline, m.descrizione AS desart, "
      "m.unitam AS umart, COALESCE(NULLIF(trim(m.desgru), ''), NULLIF(trim(ic.desgru), ''), icg.dscgruppo) "
      "AS desgru, m.costof AS cofart, SUM(" + plainUnits("m.quanci") +
      ") / 10000.0 AS qua, SUM(" + plainTimes("m.totrig", "1", 2) + ") / 100.0 AS valven, SUM(" +
      plainTimes("m.quanci", "m.costof", 2) + ") / 100.0 AS valcos "
      "FROM testaof h JOIN ordinif m ON m.codutente = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero "
      "LEFT JOIN articoli ic ON ic.codart = m.articoli LEFT JOIN gruppi icg ON icg.codgru = ic.codgru "
      "LEFT JOIN fornitori icf ON icf.codfornitore = ic.codfor "
      "WHERE h.codutente = 1 AND h.dataor >= ?1 AND h.dataor <= ?2 "
      "AND NOT (COALESCE(m.quantita, 0) = 0 AND COALESCE(NULLIF(trim(m.iva), ''), '0') IN ('0', '00')) "
      "AND NOT (COALESCE(m.annobo, 0) <> 0 AND COALESCE(m.costof, 0) = 0) GROUP BY m.articoli)";
  sqlite3_stmt* insert = prepare(h, insertSql.c_str());
  sqlite3_bind_text(insert, 1, "2012-01-01", -1, SQLITE_STATIC);
  sqlite3_bind_text(insert, 2, "2012-12-31", -1, SQLITE_STATIC);
  sqlite3_step(insert);
  sqlite3_finalize(insert);
  // Read before the UPDATE below, which would replace the count with its own.
  const int rows = sqlite3_changes(h);
  // The unit values as exact quotients of the sums, halves to even.
  const std::string qua = plainUnits("qua"), sold = plainUnits("valven"), cost = plainUnits("valcos");
  // Quotients are taken on whole numbers scaled up first. 100.00 sold over a quantity of 3 is
  // 1000000 * 1000 / 30000 = 33333 thousandths, or 33.333. The markup is a percentage of the sold
  // value: 100.00 sold at a cost of 75.00 gives 25.00. A zero divisor leaves the column null,
  // since the CASE has no ELSE.
  static const std::string updateSql =
      "UPDATE stati03 SET przven = CASE WHEN " + qua + " <> 0 THEN " + plainHalfEven(sold + " * 1000", qua) +
      " / 1000.0 END, cosmp = CASE WHEN " + qua + " <> 0 THEN " + plainHalfEven(cost + " * 1000", qua) +
      " / 1000.0 END, ricarica = CASE WHEN " + sold + " <> 0 THEN " +
      plainHalfEven("(" + sold + " - " + cost + ") * 10000", sold) + " / 100.0 END";
  exec(h, updateSql.c_str());
  exec(h, "COMMIT");
  return rows;
}

// What a run leaves: the list's rows.
const char* const kAbcLeft = "SELECT * FROM stati03";

void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const int rows = plainAbcRun(f->h());
    // Checking the result and setting the counter stay out of the measured time.
    state.PauseTiming();
    if (rows == 0) state.SkipWithError("not run");
    state.counters["rows"] = rows;
    state.ResumeTiming();
  }
  // Taken before the other benchmark empties stati03 again, so the fingerprint is of this run's
  // own rows.
  search_bench::leaveRows("abc_list/plain", f->h(), {kAbcLeft});
}

void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const orva::stats::AbcRun run = orva::stats::runAbcList(*f->db, abcSelection());
    state.PauseTiming();
    if (run.outcome != orva::stats::PurchaseOutcome::Done) state.SkipWithError("not run");
    state.counters["rows"] = run.items;
    state.ResumeTiming();
  }
  search_bench::leaveRows("abc_list/orva", f->h(), {kAbcLeft});
}

// Runs during static initialisation, so the benchmarks and their summary line are in place before
// main starts. The names passed to add, to leaveRows and to ratio must stay identical, as the
// summary finds times and fingerprints by them.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // One iteration in each of three repetitions: every timed run is a full rebuild of the list,
    // and the summary keeps the fastest.
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("abc_list/plain", plainRun);
  add("abc_list/orva", orvaRun);
  bench_summary::ratio("abc_list", "abc_list/orva", "abc_list/plain", 1.5,
                       "a year's ABC purchase list (10,000 counter-invoices of 10 lines, 5,000 items)");
  return true;
}();

}  // namespace abc_list_bench
