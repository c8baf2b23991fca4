// The purchase search against plain SQLite
// ========================================
//
// Times the purchase search (FIL04) over a year of a mid-size firm: 60,000
// supplier-order and delivery-note lines under 6,000 headers and 40,000
// counter-invoice lines under 4,000, of 50 suppliers, searched by a date
// range of one quarter and one supplier. Ours is the run of the form
// (runPurchaseSearch: the clerk's rows emptied, two INSERT ... SELECT
// passes, one transaction); beside it the same statements prepared and
// stepped with plain SQLite. Target: within 1.5x.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=purchase_search

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "purchase/lists/PurchaseSearch.h"

namespace purchase_search_bench {

using search_bench::Rng;

// Times kLinesEach, the two header counts give 60,000 and 40,000 lines, the 100,000 named in the
// summary.
constexpr int kNoteHeaders = 6000;
constexpr int kInvoiceHeaders = 4000;
constexpr int kLinesEach = 10;

// Members are destroyed in reverse order, so the database is closed before its folder is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;

  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema());
    if (!db) return false;
    fill();
    return true;
  }

  void fill() {
    // Both passes are filled inside this one transaction, which is still open when sealFill is
    // called.
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    Rng rng{11};
    // One loop serves both pairs of tables because their statements number the parameters alike:
    // number, supplier, date and document number for a header; number, line, item, cost and total
    // for a line. A new column must keep that numbering in both pairs.
    const auto fillPass = [&](const char* headerSql, const char* lineSql, int headers) {
      sqlite3_stmt* head = nullptr;
      sqlite3_stmt* line = nullptr;
      sqlite3_prepare_v2(h(), headerSql, -1, &head, nullptr);
      sqlite3_prepare_v2(h(), lineSql, -1, &line, nullptr);
      for (int n = 1; n <= headers; ++n) {
        // Dividing by headers + 1 keeps the offset at 364 or less. With 6,000 headers the first
        // falls on 1 January and the last on 30 December, in rising order, so dates do not run
        // into the next year.
        const std::string date =
            QDate(2012, 1, 1).addDays((n * 365) / (headers + 1)).toString(Qt::ISODate).toStdString();
        const int supplier = 1 + int(rng.next() % 50);
        sqlite3_bind_int(head, 1, n);
        sqlite3_bind_int(head, 2, supplier);
        sqlite3_bind_text(head, 3, date.data(), int(date.size()), SQLITE_TRANSIENT);
        // The supplier's document number is simply the header's own number again.
        sqlite3_bind_int(head, 4, n);
        sqlite3_step(head);
        sqlite3_reset(head);
        for (int b = 1; b <= kLinesEach; ++b) {
          const std::string item = "ART" + std::to_string(1 + rng.next() % 3000);
          const double cost = double(10 + rng.next() % 5000) / 100.0;
          sqlite3_bind_int(line, 1, n);
          sqlite3_bind_int(line, 2, b);
          sqlite3_bind_text(line, 3, item.data(), int(item.size()), SQLITE_TRANSIENT);
          sqlite3_bind_double(line, 4, cost);
          sqlite3_bind_double(line, 5, b % 7 ? cost * 3 : 0.0);
          sqlite3_step(line);
          sqlite3_reset(line);
        }
      }
      sqlite3_finalize(head);
      sqlite3_finalize(line);
    };
    // ?3 fills both the document date and the note date here, and the document date and the
    // invoice date in the second call. The search filters on the second date of each pair.
    fillPass(
        "INSERT INTO testao (codutente, anno, numero, codfor, dscfornitore, dataor, tipodoc, datbol, numbol, fl1ts) "
        "VALUES (1, 2012, ?1, ?2, 'FORNITORE', ?3, 'DDTACQ       ', ?3, ?4, 'E')",
        "INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, descrizione, unitam, costof, totrig, quanci, "
        "quantita, iva, desgru) VALUES (1, 2012, ?1, ?2, ?3, 'DESCRIZIONE ARTICOLO', 'PZ', ?4, ?5, 3, 3, '22', 'G')",
        kNoteHeaders);
    fillPass(
        "INSERT INTO testaof (codutente, anno, numero, codfor, dscfornitore, dataor, tipodoc, datafa, numfa, annofa) "
        "VALUES (1, 2012, ?1, ?2, 'FORNITORE', ?3, 'FATTACQIMM   ', ?3, ?4, 2012)",
        "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, descrizione, unitam, costof, totrig, quanci, "
        "quantita, iva, desgru) VALUES (1, 2012, ?1, ?2, ?3, 'DESCRIZIONE ARTICOLO', 'PZ', ?4, ?5, 3, 3, '22', 'G')",
        kInvoiceHeaders);
    search_bench::sealFill(h());
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// searchPlain binds these same values by hand, so a change here must be made there too. If the
// suppliers are drawn evenly, the quarter holds about 2,500 of the 10,000 documents, some 50 of
// them from one supplier, which gives about 450 rows.
orva::purchase::PurchaseSearchFilter searched() {
  orva::purchase::PurchaseSearchFilter f;
  f.company = 1;
  f.clerk = 0;
  f.year = 2012;
  f.from = QDate(2012, 4, 1);
  f.to = QDate(2012, 6, 30);
  f.supplier = 17;
  return f;
}

// What a search leaves: the clerk's rows.
const char* const kSearchLeft = "SELECT * FROM stati01";

void searchOurs(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  int rows = 0;
  for (auto _ : state) {
    const orva::purchase::PurchaseSearchResult r = orva::purchase::runPurchaseSearch(*f->db, searched());
    // A failed search ends the benchmark here, so its time is not reported as that of a search.
    if (r.outcome != orva::purchase::PurchaseSearchOutcome::Done) return state.SkipWithError("the search failed");
    rows = r.rows;
  }
  // Outside the timed loop. The rows are those of the last iteration, to be compared with what
  // searchPlain leaves.
  search_bench::leaveRows("purchase_search/run", f->h(), {kSearchLeft});
  state.counters["rows"] = rows;
}

// The same work with plain SQLite: the clerk's rows emptied and the two
// passes, each one prepared INSERT ... SELECT with its values bound, in one
// transaction.
void searchPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // The first pass puts the note's date and number into datafa and numfa and leaves the last three
  // columns NULL. The second fills datafa and numfa from the invoice and keeps the note's number
  // and date apart. Each pass filters on the date it stores in datafa.
  const char* const passes[] = {
      "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
      "data, codutente, dsccliente, tipodoc, datafa, numfa, annofa, numbol, datbol) SELECT ?1, l.bns, l.articoli, "
      "l.descrizione, l.unitam, l.costof, l.totrig, l.desgru, l.quanci, l.iva, h.anno, h.numero, h.dataor, "
      "h.codutente, h.dscfornitore, h.tipodoc, h.datbol, h.numbol, NULL, NULL, NULL FROM ordini l JOIN testao h ON "
      "h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer WHERE l.codutente = ?2 AND "
      "l.bannoc = ?3 AND l.totrig IS NOT NULL AND l.totrig <> 0 AND h.codfor = ?4 AND h.datbol >= ?5 AND "
      "h.datbol <= ?6",
      "INSERT INTO stati01 (codcom, bns, codart, desart, umart, przven, valven, desgru, qua, ivart, anno, numero, "
      "data, codutente, dsccliente, tipodoc, datafa, numfa, annofa, numbol, datbol) SELECT ?1, l.bns, l.articoli, "
      "l.descrizione, l.unitam, l.costof, l.totrig, l.desgru, l.quanci, l.iva, h.anno, h.numero, h.dataor, "
      "h.codutente, h.dscfornitore, h.tipodoc, h.datafa, h.numfa, h.annofa, h.numbol, h.datbol FROM ordinif l JOIN "
      "testaof h ON h.codutente = l.codutente AND h.anno = l.bannoc AND h.numero = l.bnumer WHERE l.codutente = ?2 "
      "AND l.bannoc = ?3 AND l.totrig IS NOT NULL AND l.totrig <> 0 AND h.codfor = ?4 AND h.datafa >= ?5 AND "
      "h.datafa <= ?6",
  };
  // Prepared once and reused over the iterations, so the timed part holds the running of the
  // statements but not their compilation.
  sqlite3_stmt* del = nullptr;
  sqlite3_prepare_v2(f->h(), "DELETE FROM stati01 WHERE codcom = ?1", -1, &del, nullptr);
  sqlite3_stmt* ins[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) sqlite3_prepare_v2(f->h(), passes[i], -1, &ins[i], nullptr);
  int rows = 0;
  for (auto _ : state) {
    sqlite3_exec(f->h(), "BEGIN", nullptr, nullptr, nullptr);
    // 0 is the clerk, the value of f.clerk in searched(). The inserts below store the same 0 in
    // codcom, so the next iteration's delete finds their rows.
    sqlite3_bind_int(del, 1, 0);
    sqlite3_step(del);
    sqlite3_reset(del);
    // Set back for each iteration, so the counter shows the rows of one search and not the sum of
    // ten.
    rows = 0;
    for (sqlite3_stmt* s : ins) {
      sqlite3_bind_int(s, 1, 0);
      sqlite3_bind_int(s, 2, 1);
      sqlite3_bind_int(s, 3, 2012);
      sqlite3_bind_int(s, 4, 17);
      // SQLITE_STATIC spares the copy, as string literals last for the whole program. Dates are
      // ISO text, so comparing them as text follows the calendar, and both ends of the range are
      // included.
      sqlite3_bind_text(s, 5, "2012-04-01", -1, SQLITE_STATIC);
      sqlite3_bind_text(s, 6, "2012-06-30", -1, SQLITE_STATIC);
      sqlite3_step(s);
      // sqlite3_changes tells the rows of the latest finished INSERT, so it is read after each
      // pass, before the next one replaces the count.
      rows += sqlite3_changes(f->h());
      sqlite3_reset(s);
    }
    // The commit is inside the timed part, because our run has its transaction timed too.
    sqlite3_exec(f->h(), "COMMIT", nullptr, nullptr, nullptr);
  }
  sqlite3_finalize(del);
  for (sqlite3_stmt* s : ins) sqlite3_finalize(s);
  search_bench::leaveRows("purchase_search/plain", f->h(), {kSearchLeft});
  state.counters["rows"] = rows;
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // Ten searches per repetition. No reset is needed between them, as each one empties the
    // clerk's rows first.
    benchmark::RegisterBenchmark(name, fn)->Iterations(10)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("purchase_search/plain", searchPlain);
  add("purchase_search/run", searchOurs);
  // The two names must be spelled as in the add calls above, since they tell the summary which
  // measures to divide.
  bench_summary::ratio("purchase_search", "purchase_search/run", "purchase_search/plain", 1.5,
                       "the purchase search of a quarter and a supplier over 100,000 purchase lines");
  return true;
}();

}  // namespace purchase_search_bench
