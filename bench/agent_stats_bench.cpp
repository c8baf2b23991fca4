// Agent statistics against plain SQLite
// =====================================
//
// A year of 30 agents' documents: 20,000 invoices (one in fifty a credit
// note) and 20,000 delivery notes still to invoice, 8 lines each, over 600
// customers, 2,000 items and two price lists:
//   - agent_stats/customers: one agent's invoices and notes by customer
//     (runAgentStats, "Per Clienti", both boxes ticked);
//   - agent_stats/items: the same by item, through the lines' work table;
//   - agent_stats/general: every agent's invoices and notes;
// each beside plain sqlite3 doing the same sums in one transaction: the
// work tables emptied, SUM() over the lines joined to their headers in
// exact ten-thousandths, the credit notes' sign turned, the rows written.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=agent_stats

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
#include "stats/AgentStats.h"

namespace agent_stats_bench {

using search_bench::exec;
using search_bench::prepare;

constexpr int kAgents = 30;
constexpr int kDocuments = 20000;
constexpr int kChosenAgent = 7;

struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) return false;
    exec(h(), "BEGIN");
    sqlite3_stmt* agent = prepare(h(), "INSERT INTO agenti (codage, dscagente) VALUES (?1, ?2)");
    sqlite3_stmt* rate = prepare(h(), "INSERT INTO provvigioni (codage, codlis, provvi) VALUES (?1, ?2, ?3)");
    for (int a = 1; a <= kAgents; ++a) {
      sqlite3_bind_int(agent, 1, a);
      sqlite3_bind_text(agent, 2, ("AGENTE " + std::to_string(a)).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(agent);
      sqlite3_reset(agent);
      for (const char* list : {"01", "02"}) {
        sqlite3_bind_int(rate, 1, a);
        sqlite3_bind_text(rate, 2, list, -1, SQLITE_STATIC);
        sqlite3_bind_double(rate, 3, 2.5 + a % 4);
        sqlite3_step(rate);
        sqlite3_reset(rate);
      }
    }
    sqlite3_finalize(agent);
    sqlite3_finalize(rate);
    sqlite3_stmt* head[2] = {
        prepare(h(), "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, agente, cliente, "
                          "dsccliente, codlis, dataor) VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"),
        prepare(h(), "INSERT INTO bolte (codutente, anno, numero, codtipdoc, tipodoc, agente, cliente, "
                          "dsccliente, codlis, dataor, flagfa) VALUES (1, 2012, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, 'B')"),
    };
    const char* lineSql = "INSERT INTO %s (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, descrizione, "
                          "unitam, quantita, prezzo, totrig, costof, cosmp) "
                          "VALUES (1, 2012, ?1, ?2, ?3, 'AR', ?4, ?5, 'PZ', ?6, 2.5, ?7, ?8, 1.6)";
    char sql[512];
    std::snprintf(sql, sizeof sql, lineSql, "fatmo");
    sqlite3_stmt* lines[2] = {prepare(h(), sql), nullptr};
    std::snprintf(sql, sizeof sql, lineSql, "bolmo");
    lines[1] = prepare(h(), sql);
    search_bench::Rng rng{49};
    for (int kind = 0; kind < 2; ++kind) {
      for (int n = 1; n <= kDocuments; ++n) {
        const bool credit = kind == 0 && n % 50 == 0;
        const char* series = kind == 1 ? "BA" : credit ? "NC" : "FA";
        const int customer = int(rng.next() % 600) + 1;
        sqlite3_stmt* s = head[kind];
        sqlite3_bind_int(s, 1, n);
        sqlite3_bind_text(s, 2, series, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 3, kind == 1 ? "DDTVEN" : credit ? "NCREDCLI" : "FATTIMM", -1, SQLITE_STATIC);
        sqlite3_bind_int(s, 4, customer % kAgents + 1);
        sqlite3_bind_int(s, 5, customer);
        sqlite3_bind_text(s, 6, ("CLIENTE " + std::to_string(customer)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 7, n % 3 ? "01" : "02", -1, SQLITE_STATIC);
        const std::string date = orva::dateOfDayNumber(orva::dayNumber(QDate(2012, 1, 2)) + n % 360)
                                     .toString(Qt::ISODate)
                                     .toStdString();
        sqlite3_bind_text(s, 8, date.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
        for (int row = 1; row <= 8; ++row) {
          sqlite3_stmt* l = lines[kind];
          const std::string code = "ART" + std::to_string(rng.next() % 2000);
          const double q = (rng.next() % 5000) / 1000.0 + 0.001;
          sqlite3_bind_int(l, 1, n);
          sqlite3_bind_text(l, 2, series, -1, SQLITE_STATIC);
          sqlite3_bind_int(l, 3, row);
          sqlite3_bind_text(l, 4, code.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_text(l, 5, ("ARTICOLO " + code).c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_double(l, 6, q);
          sqlite3_bind_double(l, 7, std::round(q * 2.5 * 10000) / 10000);
          sqlite3_bind_double(l, 8, 1.25 + (rng.next() % 700) / 1000.0);
          sqlite3_step(l);
          sqlite3_reset(l);
        }
      }
    }
    for (sqlite3_stmt* s : {head[0], head[1], lines[0], lines[1]}) sqlite3_finalize(s);
    search_bench::sealFill(h());
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

orva::stats::AgentSelection agentBenchSelection(int32_t agent, bool byItem) {
  orva::stats::AgentSelection s;
  s.company = 1;
  s.year = 2012;
  s.agent = agent;
  s.from = orva::dayNumber(QDate(2012, 1, 1));
  s.to = orva::dayNumber(QDate(2012, 12, 31));
  s.invoices = true;
  s.notes = true;
  s.byItem = byItem;
  return s;
}

// The plain side's passes: the same selections and sums in plain SQL, the
// amounts as whole ten-thousandths (exact, as the program adds them), the
// credit notes' sign turned, the figures rounded halves to even.
constexpr const char* kPlainHeads[2] = {
    " WHERE h.codutente = 1 AND h.anno = 2012 %s AND h.dataor >= '2012-01-01' AND h.dataor <= '2012-12-31' "
    "AND COALESCE(trim(h.trxbloc), '') <> 'A'",
    " WHERE h.codutente = 1 AND h.anno = 2012 %s AND h.dataor >= '2012-01-01' AND h.dataor <= '2012-12-31' "
    "AND h.flagfa = 'B' AND h.codtipdoc <> 'B4'",
};

// The chosen agent's documents: its own, and the credit notes without an
// agent of its customers.
constexpr const char* kPlainAgentHeads =
    "AND (h.agente = 7 OR ((h.agente = 0 OR h.agente IS NULL) AND h.tipodoc = 'NCREDCLI' AND h.cliente IN "
    "(SELECT c.codcliente FROM clienti c WHERE c.agente = 7)))";

std::string plainWhere(int kind, const char* agent) {
  char sql[512];
  std::snprintf(sql, sizeof sql, kPlainHeads[kind], agent);
  return sql;
}

std::string plainJoin(int kind, const char* join = " JOIN ") {
  return std::string(kind == 0 ? "fatte h" : "bolte h") + join + (kind == 0 ? "fatmo m" : "bolmo m") +
         " ON m.codute = h.codutente AND m.bannoc = h.anno AND m.bnumer = h.numero AND m.codtipdoc = h.codtipdoc" +
         (kind == 0 ? " AND m.tipmov = 'AR'" : "");
}

constexpr const char* kPlainCredit = "(h.tipodoc = 'NCREDCLI')";

// A line's sale in ten-thousandths: its amount, turned by its state.
std::string plainSale() {
  return search_bench::plainUnits("m.totrig") +
         " * (CASE WHEN h.tipodoc = 'NCREDCLI' THEN 1 WHEN COALESCE(trim(m.bflag1), '') = '' "
         "OR substr(trim(m.bflag1), 1, 1) = 'V' THEN 1 WHEN substr(trim(m.bflag1), 1, 1) = 'O' THEN -1 ELSE 0 END)";
}

// The figures of a group written from its sums in ten-thousandths (`v`
// sold, `c` at cost): the sale, the cost to the cent, the margin.
std::string plainFigures(const std::string& v, const std::string& c) {
  using search_bench::plainHalfEven;
  return "(" + v + ") / 10000.0, " + plainHalfEven(c, "100") + " / 100.0, " +
         "CASE WHEN (" + v + ") = 0 THEN 0 ELSE " + plainHalfEven("((" + v + ") - (" + c + ")) * 10000", v) +
         " / 100.0 END";
}

// Every document of the pass with its sums, the key of its place in the
// order, its customer's name and its price list.
std::string plainDocuments(int kind, const char* agent, const char* group) {
  return std::string("SELECT ") + group + " AS grp, " + kPlainCredit + " AS nota, SUM(" + plainSale() +
         ") AS v, SUM(" + search_bench::plainTimes("m.quantita", "m.costof", 4) +
         ") AS c, printf('%04d%010d%-2s', h.anno, h.numero, h.codtipdoc) || COALESCE(h.dsccliente, '') AS primo, "
         "printf('%04d%010d%-2s', h.anno, h.numero, h.codtipdoc) || COALESCE(h.codlis, '') AS ultimo FROM " +
         plainJoin(kind, " LEFT JOIN ") + plainWhere(kind, agent) +
         " GROUP BY h.codutente, h.anno, h.numero, h.codtipdoc";
}

constexpr const char* kPlainSold = "SUM(CASE WHEN d.nota THEN -d.v ELSE d.v END)";
constexpr const char* kPlainCost = "SUM(CASE WHEN d.nota THEN -d.c ELSE d.c END)";

void plainCustomers(sqlite3* h) {
  for (int kind = 0; kind < 2; ++kind) {
    // Per customer the sums of its documents, the name on its first one
    // (blank-padded to the column) and the commission on its last one's
    // price list, a whole percentage.
    const std::string sql =
        "INSERT INTO stati03 (Clienti, Venduto, Acquistato, Margine, agente, Numero, Provvigione) "
        "SELECT substr(substr(g.primo, 17) || printf('%45s', ''), 1, 45), " + plainFigures("g.v", "g.c") +
        ", 7, g.n, COALESCE((SELECT " + search_bench::plainHalfEven(search_bench::plainUnits("p.provvi"), "10000") +
        " FROM provvigioni p WHERE p.codage = 7 AND p.codlis = substr(substr(g.ultimo, 17) || '  ', 1, 2)), 0) "
        "FROM (SELECT d.grp, " + kPlainSold + " AS v, " + kPlainCost + " AS c, COUNT(*) AS n, MIN(d.primo) AS primo, "
        "MAX(d.ultimo) AS ultimo FROM (" + plainDocuments(kind, kPlainAgentHeads, "h.cliente") +
        ") d GROUP BY d.grp HAVING " + kPlainSold + " <> 0 ORDER BY d.grp) g";
    exec(h, sql.c_str());
  }
}

void plainItems(sqlite3* h) {
  for (int kind = 0; kind < 2; ++kind) {
    const std::string sql =
        "INSERT INTO stati04 (Descrizione, Articoli, Prezzo, Quantita, bnumer, bannoc, codute, codtipdoc, tipmov, "
        "costof, cosmp, totrig) SELECT m.descrizione, m.articoli, m.prezzo, CASE WHEN " + std::string(kPlainCredit) +
        " THEN -m.quantita ELSE m.quantita END, m.bnumer, m.bannoc, m.codute, m.codtipdoc, m.tipmov, m.costof, "
        "m.cosmp, (CASE WHEN " + kPlainCredit + " THEN -1 ELSE 1 END) * " + plainSale() + " / 10000.0 FROM " +
        plainJoin(kind) + plainWhere(kind, kPlainAgentHeads) + " ORDER BY h.anno, h.numero, h.codtipdoc, m.bns";
    exec(h, sql.c_str());
  }
  // Per item (its trimmed code) the sums of its lines and the description
  // of its first line, blank-padded to 15.
  const std::string sql =
      "INSERT INTO stati03 (codart, desart, Clienti, Venduto, Acquistato, Margine, agente, Numero, Provvigione) "
      "SELECT g.code, g.description, g.description, " + plainFigures("g.v", "g.c") + ", 7, 0, 0 FROM ("
      "SELECT COALESCE(trim(Articoli), '') AS code, MIN(rowid), substr(COALESCE(Descrizione, '') || "
      "printf('%15s', ''), 1, 15) AS description, SUM(" + search_bench::plainUnits("totrig") + ") AS v, SUM(" +
      search_bench::plainTimes("Quantita", "costof", 4) + ") AS c FROM stati04 GROUP BY 1 ORDER BY 1) g";
  exec(h, sql.c_str());
}

void plainGeneral(sqlite3* h) {
  for (int kind = 0; kind < 2; ++kind) {
    // Per agent (a credit note without one counts for its customer's).
    const std::string sql =
        "INSERT INTO stati03 (dscagente, Venduto, Acquistato, Margine, agente, Numero, Provvigione) "
        "SELECT COALESCE((SELECT a.dscagente FROM agenti a WHERE a.codage = g.grp), '..'), " +
        plainFigures("g.v", "g.c") + ", g.grp, g.n, 0 FROM (SELECT d.grp, " + kPlainSold + " AS v, " + kPlainCost +
        " AS c, COUNT(*) AS n FROM (" +
        plainDocuments(kind, "",
                       "(CASE WHEN COALESCE(h.agente, 0) = 0 AND h.tipodoc = 'NCREDCLI' THEN COALESCE((SELECT "
                       "c.agente FROM clienti c WHERE c.codcliente = h.cliente), 0) ELSE COALESCE(h.agente, 0) END)") +
        ") d GROUP BY d.grp HAVING " + kPlainSold + " <> 0 ORDER BY d.grp) g";
    exec(h, sql.c_str());
  }
}

template <void (*Pass)(sqlite3*)>
void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    exec(f->h(), "BEGIN IMMEDIATE");
    exec(f->h(), "DELETE FROM stati03");
    exec(f->h(), "DELETE FROM stati04");
    Pass(f->h());
    exec(f->h(), "COMMIT");
    state.PauseTiming();
    state.counters["rows"] = f->db->scalar(QStringLiteral("SELECT COUNT(*) FROM stati03")).toDouble();
    state.ResumeTiming();
  }
}

template <int32_t Agent, bool ByItem>
void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const orva::stats::AgentRun run = orva::stats::runAgentStats(*f->db, agentBenchSelection(Agent, ByItem));
    state.PauseTiming();
    if (run.outcome != orva::stats::AgentOutcome::Done) state.SkipWithError("not run");
    state.counters["rows"] = f->db->scalar(QStringLiteral("SELECT COUNT(*) FROM stati03")).toDouble();
    state.ResumeTiming();
  }
}

const bool registered = [] {
  // After its runs, each leaves its work tables for the summary to compare.
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, [name, fn](benchmark::State& state) {
      fn(state);
      if (Fixture* f = fixture())
        search_bench::leaveRows(name, f->h(), {"SELECT * FROM stati03",
                                               "SELECT * FROM stati04"});
    })->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("agent_stats/customers/plain", plainRun<plainCustomers>);
  add("agent_stats/customers/orva", orvaRun<kChosenAgent, false>);
  add("agent_stats/items/plain", plainRun<plainItems>);
  add("agent_stats/items/orva", orvaRun<kChosenAgent, true>);
  add("agent_stats/general/plain", plainRun<plainGeneral>);
  add("agent_stats/general/orva", orvaRun<orva::stats::kAllAgents, false>);
  bench_summary::ratio("agent_stats/customers", "agent_stats/customers/orva", "agent_stats/customers/plain", 1.5,
                       "one agent's year of invoices and notes by customer (of 40,000 documents of 8 lines)");
  bench_summary::ratio("agent_stats/items", "agent_stats/items/orva", "agent_stats/items/plain", 1.5,
                       "one agent's year of invoices and notes by item, through the lines' work table");
  bench_summary::ratio("agent_stats/general", "agent_stats/general/orva", "agent_stats/general/plain", 1.5,
                       "30 agents' year: 20,000 invoices and 20,000 notes of 8 lines");
  return true;
}();

}  // namespace agent_stats_bench
