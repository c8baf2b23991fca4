// Agent turnover with commissions against plain SQLite
// ====================================================
//
// A year of 20,000 invoices of 8 lines shared among 30 agents on three sale
// lists; every agent has a percentage on each list and on 60 items of the
// first one:
//   - agent_turnover/orva: what opening one agent's turnover and printing
//     its commissions computes: the list read, the sums under it (the cost
//     of each item line rounded to cents) and each document's commission
//     by the one commission rule, summed as printed;
//   - agent_turnover/plain: the same figures with plain sqlite3 statements:
//     the list read, one statement for the sums, one for the cost and one
//     that groups each document's item-rated lines, the commission rounded
//     in C, halves to even.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=agent_turnover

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
#include "platform/db/Recordset.h"
#include "stats/AgentTurnover.h"
#include "stats/AgentTurnoverPrint.h"

namespace agent_turnover_bench {

using search_bench::exec;
using search_bench::prepare;

constexpr int kAgents = 30;
constexpr int kInvoices = 20000;
// Invoice n goes to agent n % 30 + 1, so agent 5 gets numbers 4, 34 and so on up to 19984: 667
// documents to list.
constexpr int kAgent = 5;
const char* const kLists[] = {"01", "02", "03"};

// The directory is declared before the database, so destruction, which runs in reverse order,
// closes the file before its folder is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    // One transaction spans the inserts below, so SQLite does not commit each row by itself.
    exec(h(), "BEGIN");
    sqlite3_stmt* rate = prepare(h(), "INSERT INTO provvigioni (codage, codlis, provvi) VALUES (?1, ?2, ?3)");
    sqlite3_stmt* itemRate =
        prepare(h(), "INSERT INTO provviart (codage, codlis, codart, pro1) VALUES (?1, '01', ?2, ?3)");
    for (int agent = 1; agent <= kAgents; ++agent) {
      for (int l = 0; l < 3; ++l) {
        sqlite3_bind_int(rate, 1, agent);
        sqlite3_bind_text(rate, 2, kLists[l], -1, SQLITE_STATIC);
        sqlite3_bind_double(rate, 3, 2.5 + l);
        sqlite3_step(rate);
        sqlite3_reset(rate);
      }
      for (int i = 0; i < 60; ++i) {
        // For agent 5 the codes run ART5, ART12 and so on to ART418. Every agent's codes stay
        // below ART500, the range the invoice lines draw from, so some lines find an item rate and
        // the others fall back to the list's.
        const std::string code = "ART" + std::to_string(i * 7 + agent);
        sqlite3_bind_int(itemRate, 1, agent);
        // Codes are blank-padded to 15 here and in the lines alike, because plainTurnover joins
        // codart to articoli as stored. A code longer than 15 would wrap the unsigned count of
        // blanks.
        sqlite3_bind_text(itemRate, 2, (code + std::string(15 - code.size(), ' ')).c_str(), -1, SQLITE_TRANSIENT);
        // Item rates run from 4.5 to 7.5 while list 01 pays 2.5, so taking the wrong rate changes
        // the commission.
        sqlite3_bind_double(itemRate, 3, 4.5 + i % 4);
        sqlite3_step(itemRate);
        sqlite3_reset(itemRate);
      }
    }
    sqlite3_stmt* head = prepare(h(), "INSERT INTO fatte (codutente, anno, numero, codtipdoc, agente, cliente, "
                                      "dsccliente, dscsede, dataor, totimp, totiva, totale, tipodoc, codlis) "
                                      "VALUES (1, 2012, ?1, 'FA', ?2, ?3, 'CLIENTE', 'SEDE', ?4, ?5, ?6, ?7, ?8, ?9)");
    sqlite3_stmt* line = prepare(h(), "INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, "
                                      "quantita, prezzo, totrig, costof) "
                                      "VALUES (1, 2012, ?1, 'FA', ?2, 'AR', ?3, ?4, 2.5, ?5, ?6)");
    search_bench::Rng rng{49};
    for (int n = 1; n <= kInvoices; ++n) {
      double taxable = 0;
      // The lines are written before their header because the header's amounts are summed from
      // them.
      for (int row = 1; row <= 8; ++row) {
        const std::string code = "ART" + std::to_string(rng.next() % 500);
        const double q = (rng.next() % 5000) / 1000.0 + 0.001;
        // A quantity of three decimals times 2.5 has at most four, so the rounding only removes
        // binary noise: 1.234 gives 3.085.
        const double total = std::round(q * 2.5 * 10000) / 10000;
        taxable += total;
        sqlite3_bind_int(line, 1, n);
        sqlite3_bind_int(line, 2, row);
        sqlite3_bind_text(line, 3, (code + std::string(15 - code.size(), ' ')).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 4, q);
        sqlite3_bind_double(line, 5, total);
        // Costs have four decimals and quantities three, so a line's cost can run to seven and its
        // rounding to cents matters.
        sqlite3_bind_double(line, 6, 1.3333 + (rng.next() % 100) / 100.0);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      taxable = std::round(taxable * 100) / 100;
      // Integer division spreads the numbers in date order from 2 January (n = 1, offset 0) to 27
      // December (n = 20000, offset 360), all inside 2012.
      const QDate day = QDate(2012, 1, 2).addDays(n * 360 / kInvoices);
      sqlite3_bind_int(head, 1, n);
      sqlite3_bind_int(head, 2, n % kAgents + 1);
      sqlite3_bind_int(head, 3, int(rng.next() % 500) + 1);
      sqlite3_bind_text(head, 4, day.toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(head, 5, taxable);
      sqlite3_bind_double(head, 6, std::round(taxable * 22) / 100);
      sqlite3_bind_double(head, 7, taxable + std::round(taxable * 22) / 100);
      // A credit note keeps the series FA and positive amounts. Only tipodoc marks it, and the
      // statements that sum must turn the sign themselves.
      sqlite3_bind_text(head, 8, n % 50 == 0 ? "NCREDCLI" : "FATTIMM", -1, SQLITE_STATIC);
      sqlite3_bind_text(head, 9, kLists[rng.next() % 3], -1, SQLITE_STATIC);
      sqlite3_step(head);
      sqlite3_reset(head);
    }
    for (sqlite3_stmt* s : {rate, itemRate, head, line}) sqlite3_finalize(s);
    search_bench::sealFill(h());
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Company 1 and year 2012 are also written out in the SQL of plainTurnover; change them in both
// places or the two sides measure different documents.
orva::stats::AgentTurnoverSelection selection() {
  orva::stats::AgentTurnoverSelection s;
  s.company = 1;
  s.year = 2012;
  s.agent = kAgent;
  return s;
}

// Whole units of 1/10,000 rounded to cents, halves to even.
long long cents(long long raw) {
  // Division truncates toward zero, so a negative amount leaves a negative rest. The step below
  // moves it to 0..99 with the whole part rounded down: -150 becomes -2 and 50.
  long long whole = raw / 100, rest = raw % 100;
  if (rest < 0) {
    rest += 100;
    --whole;
  }
  // A tie goes up only from an odd whole: 150 gives 2, 250 stays 2, and -150, held as -2 and 50,
  // stays -2.
  if (rest > 50 || (rest == 50 && (whole & 1))) ++whole;
  return whole;
}
long long raw(double v) { return std::llround(v * 10000); }

void plainRound2(sqlite3_context* ctx, int, sqlite3_value** args) {
  // A NULL product counts as zero. Any other is rounded to four decimals by raw and only then to
  // cents, so 1.01496 becomes 1.0150 and then 1.02.
  const double v = sqlite3_value_type(args[0]) == SQLITE_NULL ? 0 : sqlite3_value_double(args[0]);
  sqlite3_result_double(ctx, double(cents(raw(v))) / 100);
}

// A line's share, pro1 percent of its total, in units of 1/10,000, exact
// and rounded halves to even.
long long shareUnits(long long units, long long rate) {
  // The product is held in 128 bits so that large amounts cannot overflow before the division.
  const __int128 product = __int128(units) * rate;  // 10^-8 units of a percent
  // The divisor is 100 for the percent times 10,000 for the rate's own scale. An amount of 100.00
  // at 2.5 is 1000000 * 25000 / 1000000 = 25000, which is 2.50.
  const __int128 divisor = 1000000;
  __int128 whole = product / divisor, rest = product % divisor;
  if (rest < 0) {
    rest += divisor;
    --whole;
  }
  if (rest * 2 > divisor || (rest * 2 == divisor && (whole & 1))) ++whole;
  return static_cast<long long>(whole);
}
void plainShare(sqlite3_context* ctx, int, sqlite3_value** args) {
  // SQLite reads NULL as 0.0, so a line without an item rate yields a share of zero.
  sqlite3_result_int64(ctx, shareUnits(raw(sqlite3_value_double(args[0])), raw(sqlite3_value_double(args[1]))));
}

struct PlainFigures {
  int rows = 0;
  double taxable = 0, cost = 0;
  long long commission = 0;  // cents
};

PlainFigures plainTurnover(sqlite3* h) {
  // SQL functions belong to one connection and this initializer runs once, so every call must pass
  // the same handle, as plainRun does through the shared fixture.
  static const bool registered =
      sqlite3_create_function_v2(h, "plain_round2", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, plainRound2,
                                 nullptr, nullptr, nullptr) == SQLITE_OK &&
      sqlite3_create_function_v2(h, "plain_share", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, plainShare,
                                 nullptr, nullptr, nullptr) == SQLITE_OK;
  PlainFigures out;
  // Returning zero rows makes plainRun report an error instead of a time.
  if (!registered) return out;
  // The list as the grid reads it.
  sqlite3_stmt* list = prepare(h, "SELECT dataor, numero, dsccliente, dscsede, totimp, totiva, totale, tipodoc, anno, "
                                  "codlis, codtipdoc FROM fatte WHERE anno = 2012 AND codutente = 1 AND agente = ?1 "
                                  "AND COALESCE(trim(trxbloc), '') <> 'A' ORDER BY numero, codtipdoc");
  // Rows are stepped and counted without fetching columns. The COALESCE keeps documents whose
  // trxbloc is NULL, which a bare comparison would drop.
  sqlite3_bind_int(list, 1, kAgent);
  while (sqlite3_step(list) == SQLITE_ROW) ++out.rows;
  sqlite3_finalize(list);
  sqlite3_stmt* sums = prepare(h, "SELECT SUM(s * totimp), SUM(s * totiva), SUM(s * totale) FROM (SELECT totimp, "
                                  "totiva, totale, CASE WHEN tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END AS s FROM fatte "
                                  "WHERE anno = 2012 AND codutente = 1 AND agente = ?1 "
                                  "AND COALESCE(trim(trxbloc), '') <> 'A')");
  sqlite3_bind_int(sums, 1, kAgent);
  // A SUM over no documents still returns one row, holding NULL, which reads as 0.
  if (sqlite3_step(sums) == SQLITE_ROW) out.taxable = sqlite3_column_double(sums, 0);
  sqlite3_finalize(sums);
  // Each line's cost is rounded before the sum; rounding the total instead could differ by cents.
  sqlite3_stmt* cost = prepare(h, "SELECT SUM(CASE WHEN h.tipodoc = 'NCREDCLI' THEN -1 ELSE 1 END * "
                                  "plain_round2(l.costof * l.quantita)) FROM fatte h JOIN fatmo l "
                                  "ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
                                  "AND l.codtipdoc = h.codtipdoc WHERE h.anno = 2012 AND h.codutente = 1 "
                                  "AND h.agente = ?1 AND COALESCE(trim(h.trxbloc), '') <> 'A' AND l.tipmov = 'AR'");
  sqlite3_bind_int(cost, 1, kAgent);
  if (sqlite3_step(cost) == SQLITE_ROW) out.cost = sqlite3_column_double(cost, 0);
  sqlite3_finalize(cost);
  // The inner join leaves out documents whose list has no rate for the agent, while the left joins
  // keep those without lines or item rates. Rates must be unique per agent, list and item, since a
  // duplicate would count lines twice.
  sqlite3_stmt* docs = prepare(
      h, "SELECT h.totimp, r.provvi, h.tipodoc, "
         "SUM(CASE WHEN p.pro1 IS NOT NULL THEN l.totrig END), SUM(plain_share(l.totrig, p.pro1)) "
         "FROM fatte h JOIN provvigioni r ON r.codage = h.agente AND r.codlis = h.codlis "
         "LEFT JOIN fatmo l ON l.codute = h.codutente AND l.bannoc = h.anno AND l.bnumer = h.numero "
         "AND l.codtipdoc = h.codtipdoc "
         "LEFT JOIN provviart p ON p.codage = h.agente AND p.codlis = h.codlis AND p.codart = l.articoli "
         "WHERE h.anno = 2012 AND h.codutente = 1 AND h.agente = ?1 AND COALESCE(trim(h.trxbloc), '') <> 'A' "
         "GROUP BY h.numero, h.codtipdoc");
  sqlite3_bind_int(docs, 1, kAgent);
  while (sqlite3_step(docs) == SQLITE_ROW) {
    const long long taxable = raw(sqlite3_column_double(docs, 0));
    const double listRate = sqlite3_column_double(docs, 1);
    const bool credit = std::string(reinterpret_cast<const char*>(sqlite3_column_text(docs, 2))) == "NCREDCLI";
    // With no item-rated line the sum is NULL and reads as 0, leaving the whole taxable amount to
    // the list rate.
    const long long rated = raw(sqlite3_column_double(docs, 3));
    // Each line's share in units of 1/10,000, as the rule adds it.
    const long long itemPart = sqlite3_column_int64(docs, 4);
    // The list rate applies to what the item rates left. With 100.00 taxable, 20.00 of it at 4.5
    // and a list rate of 2.5, the parts are 9000 and 20000, together 290 cents.
    const long long listPart = shareUnits(taxable - rated, raw(listRate));
    const long long c = cents(itemPart + listPart);
    // Rounding comes once per document, before the sign and the sum, so the total equals the sum
    // of the rounded commissions.
    out.commission += credit ? -c : c;
  }
  sqlite3_finalize(docs);
  return out;
}

void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    // Preparing and finalizing the statements happens inside the call, so it is part of the
    // measured time.
    const PlainFigures p = plainTurnover(f->h());
    state.PauseTiming();
    if (p.rows == 0) state.SkipWithError("nothing listed");
    state.counters["rows"] = p.rows;
    // Cents are turned back into whole currency units, to be comparable with the counter orvaRun
    // sets.
    state.counters["commission"] = double(p.commission) / 100;
    state.ResumeTiming();
  }
}

void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const orva::stats::AgentTurnoverSelection s = selection();
  for (auto _ : state) {
    const orva::stats::AgentTurnoverQuery q = orva::stats::agentTurnoverQuery(s);
    int rows = 0;
    // The list is walked to its end, so reading every row is timed, as on the plain side.
    for (auto rs = orva::db::Recordset::query(*f->db, q.sql, q.params); !rs.eof(); rs.moveNext()) ++rows;
    const orva::stats::AgentTurnoverTotals t = orva::stats::agentTurnoverTotals(*f->db, s);
    const orva::stats::AgentTurnoverCommissions c = orva::stats::agentTurnoverCommissions(*f->db, s);
    state.PauseTiming();
    // The list, the totals and the commissions must cover the same number of documents; otherwise
    // the run is marked as an error.
    if (rows == 0 || t.documents != rows || c.documents != rows) state.SkipWithError("nothing listed");
    state.counters["rows"] = rows;
    state.counters["commission"] = c.total.toDouble();
    state.ResumeTiming();
  }
}

// Initializing this constant registers the benchmarks as a side effect; nothing has to call it.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
  };
  add("agent_turnover/plain", plainRun);
  add("agent_turnover/orva", orvaRun);
  // These names must match the two registered above, letter for letter.
  bench_summary::ratio("agent_turnover", "agent_turnover/orva", "agent_turnover/plain", 1.5,
                       "one agent's year (of 20,000 invoices of 8 lines, 30 agents) listed with sums and commissions");
  return true;
}();

}  // namespace agent_turnover_bench
