// Turnover statistics against plain SQLite
// ========================================
//
// A year of a mid-size firm: 20,000 invoices (one in 25 a credit note) and
// 20,000 delivery notes still to invoice, 8 lines each, over 2,000 items:
//   - item_turnover/orva: runItemTurnover over invoices and notes, the
//     statistics rows of `stati01` replaced in one transaction with one
//     row per item and its closing figures;
//   - item_turnover/plain: the same sums with plain sqlite3 in one
//     transaction: one INSERT ... SELECT over both kinds of lines grouped
//     by item, each line rounded to cents in whole units, halves to even,
//     the sums' unit values as exact quotients;
//   - monthly_turnover/orva: runMonthlyTurnover over the year;
//   - monthly_turnover/plain: the year's counted lines read in the
//     invoices' order and summed by month in whole units in C, as the
//     program adds them; both sides leave their twelve months' figures.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=turnover

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"
#include "stats/ItemTurnover.h"
#include "stats/MonthlyTurnover.h"

namespace turnover_bench {

using search_bench::exec;
using search_bench::prepare;

constexpr int kDocuments = 20000;
constexpr int kLines = 8;
constexpr int kItems = 2000;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    exec(h(), "BEGIN");
    exec(h(), "INSERT INTO tipodoc (coddoc, numeratore, stati) VALUES ('DDTVEN', 'BA', 'S')");
    sqlite3_stmt* items = prepare(h(), "INSERT INTO articoli (codart, desart, tipart) VALUES (?1, ?2, ?3)");
    for (int i = 0; i < kItems; ++i) {
      const std::string code = "ART" + std::to_string(i);
      sqlite3_bind_text(items, 1, code.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(items, 2, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(items, 3, i % 3 ? "1" : "2", -1, SQLITE_STATIC);
      sqlite3_step(items);
      sqlite3_reset(items);
    }
    sqlite3_finalize(items);
    sqlite3_stmt* head[2] = {
        prepare(h(), "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, cliente, dataor) "
                     "VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5)"),
        prepare(h(), "INSERT INTO bolte (codutente, anno, numero, codtipdoc, tipodoc, cliente, dataor, flagfa) "
                     "VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5, 'B')"),
    };
    const char* lineSql[2] = {
        "INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, descrizione, unitam, "
        "quantita, prezzo, totrig, costof, desfor, desgru) VALUES (1, 2012, ?1, ?2, ?3, 'AR', ?4, ?5, 'PZ', ?6, "
        "2.5, ?7, ?8, 'FORNITORE', 'GRUPPO')",
        "INSERT INTO bolmo (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, descrizione, unitam, "
        "quantita, prezzo, totrig, costof, desfor, desgru) VALUES (1, 2012, ?1, ?2, ?3, 'AR', ?4, ?5, 'PZ', ?6, "
        "2.5, ?7, ?8, 'FORNITORE', 'GRUPPO')",
    };
    sqlite3_stmt* line[2] = {prepare(h(), lineSql[0]), prepare(h(), lineSql[1])};
    search_bench::Rng rng{48};
    for (int kind = 0; kind < 2; ++kind) {
      for (int n = 1; n <= kDocuments; ++n) {
        const bool credit = kind == 0 && n % 25 == 0;
        const char* series = kind == 1 ? "BA" : credit ? "NC" : "FA";
        const char* type = kind == 1 ? "DDTVEN" : credit ? "NCREDCLI" : "FATTIMM";
        const std::string date =
            QDate(2012, 1, 1).addDays((n - 1) * 365 / kDocuments).toString(Qt::ISODate).toStdString();
        sqlite3_stmt* s = head[kind];
        sqlite3_bind_int(s, 1, n);
        sqlite3_bind_text(s, 2, series, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, type, -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 4, int(rng.next() % 500) + 1);
        sqlite3_bind_text(s, 5, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
        for (int row = 1; row <= kLines; ++row) {
          sqlite3_stmt* l = line[kind];
          const std::string code = "ART" + std::to_string(rng.next() % kItems);
          const double q = (rng.next() % 5000) / 1000.0 + 0.001;
          sqlite3_bind_int(l, 1, n);
          sqlite3_bind_text(l, 2, series, -1, SQLITE_STATIC);
          sqlite3_bind_int(l, 3, row);
          sqlite3_bind_text(l, 4, code.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_text(l, 5, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_double(l, 6, q);
          sqlite3_bind_double(l, 7, std::round(q * 2.537 * 10000) / 10000);
          sqlite3_bind_double(l, 8, 1.75 + double(rng.next() % 100) / 1000);
          sqlite3_step(l);
          sqlite3_reset(l);
        }
      }
    }
    for (sqlite3_stmt* s : {head[0], head[1], line[0], line[1]}) sqlite3_finalize(s);
    search_bench::sealFill(h());
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

orva::stats::TurnoverSelection selection() {
  orva::stats::TurnoverSelection s;
  s.company = 1;
  s.from = orva::dayNumber(QDate(2012, 1, 1));
  s.to = orva::dayNumber(QDate(2012, 12, 31));
  s.documents = orva::stats::TurnoverDocuments::Both;
  return s;
}

// One kind of document's lines for the run by item, in whole units: the
// quantity in ten-thousandths, the sale and the cost in cents (each line
// rounded to the cent, halves to even), a credit note's turned negative,
// the sale counted by the statistics' rule; the item card's group and
// supplier where the line holds none.
std::string plainItemLines(const char* heads, const char* lines, const char* order, const char* where) {
  using search_bench::plainHalfEven;
  using search_bench::plainTimes;
  using search_bench::plainUnits;
  const std::string sign = "(CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END)";
  const std::string sale =
      "(CASE WHEN h.tipodoc = 'NCREDCLI' THEN 1 WHEN COALESCE(trim(l.bflag1), '') = '' OR "
      "substr(trim(l.bflag1), 1, 1) = 'V' THEN 1 WHEN substr(trim(l.bflag1), 1, 1) = 'O' THEN -1 ELSE 0 END)";
  return "SELECT substr(l.articoli, 1, 15) AS codart, " + std::string(order) + " AS o, l.descrizione, l.unitam, "
         "COALESCE(NULLIF(trim(l.desfor), ''), NULLIF(trim(ic.desfor), ''), icf.dscfornitore) AS desfor, "
         "COALESCE(NULLIF(trim(l.desgru), ''), NULLIF(trim(ic.desgru), ''), icg.dscgruppo) AS desgru, ic.tipart, " +
         sign + " * " + plainUnits("l.quantita") + " AS q, " + sign + " * " + sale + " * " +
         plainHalfEven(plainUnits("l.totrig"), "100") + " AS v, " + sign + " * " +
         plainTimes("l.quantita", "l.costof", 2) + " AS c FROM " + heads + " h JOIN " + lines +
         " l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero AND l.codtipdoc = h.codtipdoc "
         "LEFT JOIN articoli ic ON ic.codart = l.articoli LEFT JOIN gruppi icg ON icg.codgru = ic.codgru "
         "LEFT JOIN fornitori icf ON icf.codfornitore = ic.codfor " + where;
}

int plainItemRun(sqlite3* h) {
  using search_bench::plainHalfEven;
  exec(h, "BEGIN IMMEDIATE");
  exec(h, "DELETE FROM stati01 WHERE codcom IS NULL");
  // The unit values as exact quotients of the sums, halves to even.
  static const std::string sql =
      "INSERT INTO stati01 (codutente, codart, desart, umart, desfor, desgru, tipart, qua, valven, valcos, "
      "ricarica, przven, cofart) "
      "SELECT 1, codart, descrizione, unitam, desfor, desgru, tipart, q / 10000.0, v / 100.0, c / 100.0, "
      "CASE WHEN v <> 0 THEN " + plainHalfEven("(v - c) * 10000", "v") + " / 100.0 END, CASE WHEN q <> 0 THEN " +
      plainHalfEven("v * 100000", "q") + " / 1000.0 END, CASE WHEN q <> 0 THEN " + plainHalfEven("c * 100000", "q") +
      " / 1000.0 END FROM (SELECT codart, min(o) AS o, descrizione, unitam, desfor, desgru, tipart, sum(q) AS q, "
      "sum(v) AS v, sum(c) AS c FROM (" +
      plainItemLines("fatte", "fatmo", "l.rowid",
                     "WHERE h.codutente = 1 AND COALESCE(trim(h.trxbloc), '') <> 'A' AND h.dataor >= ?1 "
                     "AND h.dataor <= ?2") +
      " UNION ALL " +
      plainItemLines("bolte", "bolmo", "1e12 + l.rowid",
                     "JOIN tipodoc t ON t.coddoc = h.tipodoc AND t.stati = 'S' WHERE h.codutente = 1 AND "
                     "h.flagfa = 'B' AND h.dataor >= ?1 AND h.dataor <= ?2") +
      ") GROUP BY codart)";
  sqlite3_stmt* st = prepare(h, sql.c_str());
  sqlite3_bind_text(st, 1, "2012-01-01", -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, "2012-12-31", -1, SQLITE_STATIC);
  sqlite3_step(st);
  sqlite3_finalize(st);
  const int rows = sqlite3_changes(h);
  exec(h, "COMMIT");
  return rows;
}

// A year's figures by month as text (cost and turnover to four decimals),
// for the summary to compare the two sides.
std::string monthlyLeft(const std::array<long long, 13>& cost, const std::array<long long, 13>& turnover) {
  std::string text;
  char month[64];
  for (int m = 1; m <= 12; ++m) {
    std::snprintf(month, sizeof month, "%d:%.4f/%.4f ", m, double(cost[size_t(m)]) / 10000,
                  double(turnover[size_t(m)]) / 10000);
    text += month;
  }
  return text;
}

// The same reading in plain SQLite: every counted line in the invoices'
// order, each month's cost and turnover summed in whole ten-thousandths,
// each addition brought back to four decimals (halves to even) as the
// program adds them.
int plainMonthly(sqlite3* h, std::string* left) {
  sqlite3_stmt* st = prepare(
      h,
      "SELECT CAST(strftime('%m', h.dataor) AS INTEGER) AS m, l.quantita, l.costof, l.totrig, "
      "CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END, "
      "CASE WHEN h.tipodoc = 'NCREDCLI' THEN 1 WHEN COALESCE(trim(l.bflag1), '') = '' OR "
      "substr(trim(l.bflag1), 1, 1) = 'V' THEN 1 WHEN substr(trim(l.bflag1), 1, 1) = 'O' THEN -1 ELSE 0 END "
      "FROM fatte h JOIN fatmo l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
      "AND l.codtipdoc = h.codtipdoc WHERE h.codutente = 1 AND h.dataor IS NOT NULL "
      "AND COALESCE(trim(h.trxbloc), '') <> 'A' AND COALESCE(l.tipmov, '') <> 'NO' AND h.dataor >= ?1 "
      "AND h.dataor <= ?2 "
      "ORDER BY h.dataor, h.anno, h.numero, h.codtipdoc, l.bns");
  sqlite3_bind_text(st, 1, "2012-01-01", -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, "2012-12-31", -1, SQLITE_STATIC);
  const auto units = [st](int c) { return std::llround(sqlite3_column_double(st, c) * 10000); };
  std::array<long long, 13> cost{}, turnover{};
  while (sqlite3_step(st) == SQLITE_ROW) {
    const int m = sqlite3_column_int(st, 0);
    if (m < 1 || m > 12) continue;
    const long long sign = sqlite3_column_int(st, 4);
    // The product in hundred-millionths, added, and the sum rounded back.
    const long long sum = cost[size_t(m)] * 10000 + units(1) * units(2) * sign;
    long long whole = sum / 10000, rest = sum % 10000;
    if (rest < 0) rest += 10000, --whole;
    if (rest > 5000 || (rest == 5000 && (whole & 1))) ++whole;
    cost[size_t(m)] = whole;
    turnover[size_t(m)] += units(3) * sqlite3_column_int(st, 5) * sign;
  }
  sqlite3_finalize(st);
  if (left) *left = monthlyLeft(cost, turnover);
  return 12;
}

// What the run by item leaves: the statistics rows.
const char* const kItemLeft = "SELECT * FROM stati01";

void plainItem(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const int rows = plainItemRun(f->h());
    if (rows == 0) state.SkipWithError("not run");
    state.counters["rows"] = rows;
  }
  search_bench::leaveRows("item_turnover/plain", f->h(), {kItemLeft});
}

void orvaItem(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const orva::stats::TurnoverRun run = orva::stats::runItemTurnover(*f->db, selection());
    if (run.outcome != orva::stats::TurnoverOutcome::Done) state.SkipWithError("not run");
    state.counters["rows"] = run.rows;
  }
  search_bench::leaveRows("item_turnover/orva", f->h(), {kItemLeft});
}

void plainMonth(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  std::string left;
  for (auto _ : state)
    if (plainMonthly(f->h(), &left) != 12) state.SkipWithError("not run");
  bench_summary::left("monthly_turnover/plain", left);
}

void orvaMonth(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  std::array<long long, 13> cost{}, turnover{};
  for (auto _ : state) {
    const orva::stats::MonthlyRun run = orva::stats::runMonthlyTurnover(
        *f->db, 1, orva::dayNumber(QDate(2012, 1, 1)), orva::dayNumber(QDate(2012, 12, 31)));
    if (run.outcome != orva::stats::MonthlyOutcome::Done) state.SkipWithError("not run");
    state.PauseTiming();
    for (int m = 1; m <= 12; ++m) {
      cost[size_t(m)] = std::llround(run.figures.cost[size_t(m)].toDouble() * 10000);
      turnover[size_t(m)] = std::llround(run.figures.turnover[size_t(m)].toDouble() * 10000);
    }
    state.ResumeTiming();
  }
  bench_summary::left("monthly_turnover/orva", monthlyLeft(cost, turnover));
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("item_turnover/plain", plainItem);
  add("item_turnover/orva", orvaItem);
  add("monthly_turnover/plain", plainMonth);
  add("monthly_turnover/orva", orvaMonth);
  bench_summary::ratio("item_turnover", "item_turnover/orva", "item_turnover/plain", 1.5,
                       "a year's turnover by item (20,000 invoices and 20,000 notes of 8 lines) into the work table");
  bench_summary::ratio("monthly_turnover", "monthly_turnover/orva", "monthly_turnover/plain", 1.5,
                       "a year's cost and turnover by month (20,000 invoices of 8 lines)");
  return true;
}();

}  // namespace turnover_bench
