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
//     by item, each line rounded to cents by a C function of its own;
//   - monthly_turnover/orva: runMonthlyTurnover over the year;
//   - monthly_turnover/plain: one grouped SELECT of the year's cost and
//     turnover by month.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=turnover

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

// Halves to even on the four stored decimals, to `places` (argument 2).
void plainRound(sqlite3_context* ctx, int, sqlite3_value** args) {
  const double stored = sqlite3_value_type(args[0]) == SQLITE_NULL ? 0 : sqlite3_value_double(args[0]);
  const int places = sqlite3_value_int(args[1]);
  const long long unit = places == 2 ? 100 : 1;
  const long long raw = std::llround(stored * 10000);
  const long long step = 10000 / unit;
  long long whole = raw / step, rest = raw % step;
  if (rest < 0) {
    rest += step;
    --whole;
  }
  if (rest * 2 > step || (rest * 2 == step && (whole & 1))) ++whole;
  sqlite3_result_double(ctx, double(whole) / unit);
}

bool registerPlain(sqlite3* h) {
  static const bool registered = sqlite3_create_function_v2(h, "plain_round", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                                            nullptr, plainRound, nullptr, nullptr, nullptr) == SQLITE_OK;
  return registered;
}

int plainItemRun(sqlite3* h) {
  if (!registerPlain(h)) return 0;
  exec(h, "BEGIN IMMEDIATE");
  exec(h, "DELETE FROM stati01 WHERE codcom IS NULL");
  const char* sql =
      "INSERT INTO stati01 (codutente, codart, desart, umart, desfor, desgru, tipart, qua, valven, valcos, "
      "ricarica, przven, cofart) "
      "SELECT 1, codart, descrizione, unitam, desfor, desgru, tipart, q, v, c, "
      "CASE WHEN v <> 0 THEN round((v - c) * 100 / v, 2) END, CASE WHEN q <> 0 THEN round(v / q, 3) END, "
      "CASE WHEN q <> 0 THEN round(c / q, 3) END FROM ("
      "SELECT codart, min(o) AS o, descrizione, unitam, desfor, desgru, tipart, sum(q) AS q, sum(v) AS v, "
      "sum(c) AS c FROM ("
      "SELECT l.articoli AS codart, l.rowid AS o, l.descrizione, l.unitam, l.desfor, l.desgru, a.tipart, "
      "s * l.quantita AS q, s * plain_round(l.totrig, 2) AS v, s * plain_round(l.quantita * l.costof, 2) AS c "
      "FROM (SELECT h.*, CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END AS s FROM fatte h "
      "WHERE h.codutente = 1 AND h.dataor >= ?1 AND h.dataor <= ?2) h "
      "JOIN fatmo l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
      "AND l.codtipdoc = h.codtipdoc LEFT JOIN articoli a ON a.codart = l.articoli "
      "UNION ALL "
      "SELECT l.articoli, 1e12 + l.rowid, l.descrizione, l.unitam, l.desfor, l.desgru, a.tipart, l.quantita, "
      "plain_round(l.totrig, 2), plain_round(l.quantita * l.costof, 2) "
      "FROM bolte h JOIN tipodoc t ON t.coddoc = h.tipodoc AND t.stati = 'S' "
      "JOIN bolmo l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
      "AND l.codtipdoc = h.codtipdoc LEFT JOIN articoli a ON a.codart = l.articoli "
      "WHERE h.codutente = 1 AND h.flagfa = 'B' AND h.dataor >= ?1 AND h.dataor <= ?2"
      ") GROUP BY codart)";
  sqlite3_stmt* st = prepare(h, sql);
  sqlite3_bind_text(st, 1, "2012-01-01", -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, "2012-12-31", -1, SQLITE_STATIC);
  sqlite3_step(st);
  sqlite3_finalize(st);
  const int rows = sqlite3_changes(h);
  exec(h, "COMMIT");
  return rows;
}

int plainMonthly(sqlite3* h) {
  sqlite3_stmt* st = prepare(
      h,
      "SELECT CAST(strftime('%m', h.dataor) AS INTEGER) AS m, "
      "sum(CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END * l.quantita * l.costof), "
      "sum(CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END * l.totrig) "
      "FROM fatte h JOIN fatmo l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
      "AND l.codtipdoc = h.codtipdoc WHERE h.codutente = 1 AND h.dataor >= ?1 AND h.dataor <= ?2 "
      "AND COALESCE(l.tipmov, '') <> 'NO' GROUP BY m ORDER BY m");
  sqlite3_bind_text(st, 1, "2012-01-01", -1, SQLITE_STATIC);
  sqlite3_bind_text(st, 2, "2012-12-31", -1, SQLITE_STATIC);
  int months = 0;
  while (sqlite3_step(st) == SQLITE_ROW) ++months;
  sqlite3_finalize(st);
  return months;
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
  for (auto _ : state)
    if (plainMonthly(f->h()) != 12) state.SkipWithError("not run");
}

void orvaMonth(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const orva::stats::MonthlyRun run = orva::stats::runMonthlyTurnover(
        *f->db, 1, orva::dayNumber(QDate(2012, 1, 1)), orva::dayNumber(QDate(2012, 12, 31)));
    if (run.outcome != orva::stats::MonthlyOutcome::Done) state.SkipWithError("not run");
  }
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
