// The stock list, the quantity reset and the recount against plain SQLite
// =====================================================================
//
// An archive of 100,000 stocked items, each with a barcode, and a year of
// supplier documents: 40,000 delivery notes recorded on orders and 20,000
// counter-invoices, five received lines each (300,000 lines). Times:
// - the stock list (art09) opened on every item, with its totals (each
//   row's counters summed, its value rounded), then one keystroke in the
//   description search; beside it the same queries stepped in plain SQLite,
//   the totals summed as they are read;
// - the reset of every counter (art19) of every item and barcode; beside it
//   the same writes as plain prepared updates in one transaction;
// - the recount of the year (sta06); beside it the same statements run
//   through plain SQLite.
// Target: the program within 1.5 times its plain twin.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=stock_
// ORVA_BENCH_ITEMS=<n> sets the items (default 100000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "app/FormCatalog.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"
#include "stock/QuantityRecount.h"
#include "stock/QuantityReset.h"
#include "stock/StockControlListForm.h"

namespace stock_checks_bench {

// With five lines each, the notes give 200,000 rows in ordini and the counter-invoices 100,000 in
// ordinif.
constexpr int kNotes = 40000;
constexpr int kCounterInvoices = 20000;
constexpr int kLinesEach = 5;

// The archive shared by the stock benchmarks. The reset and the recount change it, so run puts its
// counters back around them. dir precedes ctx so that on destruction the database closes before
// its directory is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int items = 100000;

  // This and data() dereference ctx, so they may be used only after setUp has opened it. The plain
  // twins work on the raw handle and the program's functions on the Database, both over the same
  // file.
  sqlite3* h() const { return ctx->dataDb()->handle(); }
  orva::db::Database& data() const { return *ctx->dataDb(); }

  // The context must be open before the company is set and the forms registered, and items must be
  // settled before fill, which derives codes, names and line targets from it.
  bool setUp() {
    // Any value below 1000, or text that is not a number, becomes 1000; unset or empty keeps
    // 100,000.
    if (const QByteArray n = qgetenv("ORVA_BENCH_ITEMS"); !n.isEmpty()) items = std::max(1000, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    // The same company as the 1 in codutente on every document that fill writes and in the
    // recount's request.
    ctx->ws().codsoc = 1;
    orva::registerForms(*ctx);
    fill();
    return true;
  }

  // Items and barcodes come first, then document heads with their lines, all in one transaction so
  // that SQLite does not commit each insert by itself. Every value is computed from the counters,
  // none drawn at random, so each run has the same archive.
  void fill() {
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    // The recount takes only lines whose document type has maga 'SI'; without these two rows its
    // joins would find nothing.
    sqlite3_exec(h(),
                 "INSERT INTO tipodoc (coddoc, maga) VALUES ('DDTFOR', 'SI'); "
                 "INSERT INTO tipodoc (coddoc, maga) VALUES ('FATTACQ', 'SI')",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* item = nullptr;
    sqlite3_stmt* ean = nullptr;
    // The counters agree with one another: 491 + 30 - 20 - 1 = 500 is the stock, and 500 at the
    // average cost of 1.4 is the value, 700. refill repeats these constants, so a change here must
    // be made there too.
    sqlite3_prepare_v2(h(),
                       "INSERT INTO articoli (codart, desart, umart, desfor, tipart, cofart, cosmp, qgia, qven, qacq, "
                       "qres, qinv, valgia, tipges) VALUES (?1, ?2, 'PZ', ?3, '1', 1.5, 1.4, 500, 20, 30, 1, 491, "
                       "700, 'M')",
                       -1, &item, nullptr);
    sqlite3_prepare_v2(h(), "INSERT INTO codean (eanare, codare, egia, einv, even, eacq, eres) "
                            "VALUES (?1, ?2, 500, 491, 20, 30, 1)",
                       -1, &ean, nullptr);
    for (int n = 1; n <= items; ++n) {
      const std::string code = "ART" + std::to_string(n);
      // Spreads the descriptions out of code order, so the search by desart does not meet items in
      // the order of their codes: item 1 gets 7919, item 13 gets 2947. With 100,000 items no
      // number repeats, as 7919 shares no factor with it. The long long product cannot overflow
      // for large item counts.
      const std::string name = "ARTICOLO " + std::to_string((n * 7919LL) % items);
      const std::string supplier = "FORNITORE " + std::to_string(n % 300);
      // Thirteen digits, item 1 giving 8000000000010. The lines below build their barcodes by the
      // same formula, and must, or the recount would not match them to codean.
      const std::string barcode = std::to_string(8000000000000LL + n * 10LL);
      sqlite3_bind_text(item, 1, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(item, 3, supplier.data(), int(supplier.size()), SQLITE_TRANSIENT);
      sqlite3_step(item);
      sqlite3_reset(item);
      sqlite3_bind_text(ean, 1, barcode.data(), int(barcode.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(ean, 2, code.data(), int(code.size()), SQLITE_TRANSIENT);
      sqlite3_step(ean);
      sqlite3_reset(ean);
    }
    sqlite3_stmt* note = nullptr;
    sqlite3_stmt* invoice = nullptr;
    sqlite3_stmt* noteLine = nullptr;
    sqlite3_stmt* invoiceLine = nullptr;
    // 'E' and 'B' are values the recount's query asks of these heads; it asks nothing of the kind
    // of testaof.
    sqlite3_prepare_v2(h(), "INSERT INTO testao (codutente, anno, numero, dataor, tipodoc, fl1ts, fl2ts) "
                            "VALUES (1, 2012, ?1, '2012-06-01', 'DDTFOR', 'E', 'B')", -1, &note, nullptr);
    sqlite3_prepare_v2(h(), "INSERT INTO testaof (codutente, anno, numero, dataor, tipodoc) "
                            "VALUES (1, 2012, ?1, '2012-06-01', 'FATTACQ')", -1, &invoice, nullptr);
    // A table name cannot be a bound parameter, so it is printed into the text. Both line tables
    // take the same columns.
    const char* line = "INSERT INTO %s (codutente, bannoc, bnumer, bns, articoli, eanrig, quantita, quanci, tipmov) "
                       "VALUES (1, 2012, ?1, ?2, ?3, ?4, 2, 2, 'AR')";
    char sql[256];
    std::snprintf(sql, sizeof sql, line, "ordini");
    sqlite3_prepare_v2(h(), sql, -1, &noteLine, nullptr);
    // The buffer can be reused, because the first statement is already prepared from it.
    std::snprintf(sql, sizeof sql, line, "ordinif");
    sqlite3_prepare_v2(h(), sql, -1, &invoiceLine, nullptr);
    // Runs on from the notes into the counter-invoices instead of starting again, so the lines go
    // on round the items.
    int next = 0;
    const auto lines = [&](sqlite3_stmt* s, int number) {
      for (int b = 1; b <= kLinesEach; ++b) {
        // Steps seven items at a time: ART1, ART8, ART15 and so on, wrapping at the end. 7 shares
        // no factor with 100,000, so at the default size the 300,000 lines fall on each item
        // exactly three times, 2 pieces each: 6 received per item.
        const int n = 1 + (next++ * 7) % items;
        const std::string code = "ART" + std::to_string(n);
        const std::string barcode = std::to_string(8000000000000LL + n * 10LL);
        sqlite3_bind_int(s, 1, number);
        sqlite3_bind_int(s, 2, b);
        sqlite3_bind_text(s, 3, code.data(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 4, barcode.data(), int(barcode.size()), SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
      }
    };
    for (int n = 1; n <= kNotes; ++n) {
      sqlite3_bind_int(note, 1, n);
      sqlite3_step(note);
      sqlite3_reset(note);
      lines(noteLine, n);
    }
    // The numbers start from 1 again; heads and lines of the two kinds are in separate tables, so
    // they do not clash.
    for (int n = 1; n <= kCounterInvoices; ++n) {
      sqlite3_bind_int(invoice, 1, n);
      sqlite3_step(invoice);
      sqlite3_reset(invoice);
      lines(invoiceLine, n);
    }
    // All six are finalized before the archive is sealed, leaving no statement of the fill on the
    // connection.
    for (sqlite3_stmt* s : {item, ean, note, invoice, noteLine, invoiceLine}) sqlite3_finalize(s);
    search_bench::sealFill(h());
  }
};

// The list, reset and recount benchmarks all share this archive, and skip themselves when it is
// null.
Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// ---- the stock list ---------------------------------------------------------

const char* const kListSql =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imb, desfor AS Fornitore, "
    "qinv AS Q_Inv, qacq AS Q_acq, qres AS Q_res, qven AS Q_ven, qgia AS Q_gia, ivart AS Iva, "
    "valgia AS Valore, cofart FROM articoli WHERE codart >= ? ORDER BY codart";
// The same columns in the same order as the list's query; only the filter and the order move to
// desart. listPlain reads the list's columns by position, so inserting one there would shift its
// sums.
const char* const kSearchSql =
    "SELECT codart AS Codice, desart AS Descrizione, umart AS UM, imbart AS Imb, desfor AS Fornitore, "
    "qinv AS Q_Inv, qacq AS Q_acq, qres AS Q_res, qven AS Q_ven, qgia AS Q_gia, ivart AS Iva, "
    "valgia AS Valore, cofart FROM articoli WHERE desart >= ? ORDER BY desart";

// Steps up to `limit` rows (every row when negative), reading each column.
int64_t stepRows(sqlite3_stmt* s, int limit) {
  int64_t bytes = 0;
  int rows = 0;
  // The limit is tested before the step, so a block of 256 never fetches a 257th row.
  while ((limit < 0 || rows < limit) && sqlite3_step(s) == SQLITE_ROW) {
    ++rows;
    // Asking for the bytes makes SQLite turn numbers into text, roughly as a grid needs them: 500
    // adds 3, a null adds 0.
    for (int c = 0; c < sqlite3_column_count(s); ++c) bytes += sqlite3_column_bytes(s, c);
  }
  // After a limited read the statement stands in the middle of its rows, and a new value could not
  // be bound until this reset.
  sqlite3_reset(s);
  return bytes;
}

// Each pass reads the list's first block, runs the list again to its end for the totals, then
// reads the search's first block. The statements are prepared once, outside the timing.
void listPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  sqlite3_stmt* list = nullptr;
  sqlite3_stmt* search = nullptr;
  sqlite3_prepare_v2(f->h(), kListSql, -1, &list, nullptr);
  sqlite3_prepare_v2(f->h(), kSearchSql, -1, &search, nullptr);
  // Never cleared between passes: the sums are there to make the work happen, not to be reported.
  double sums[6] = {0, 0, 0, 0, 0, 0};
  int64_t bytes = 0;
  for (auto _ : state) {
    // SQLITE_STATIC spares a copy; a literal outlives the statement.
    sqlite3_bind_text(list, 1, "", 0, SQLITE_STATIC);
    bytes += stepRows(list, 256);
    // The totals: every row's counters, its stock at cost to the cent.
    sqlite3_bind_text(list, 1, "", 0, SQLITE_STATIC);
    while (sqlite3_step(list) == SQLITE_ROW) {
      // Columns 5 to 9 are qinv, qacq, qres, qven and qgia.
      for (int c = 0; c < 5; ++c) sums[c] += sqlite3_column_double(list, 5 + c);
      // Stock (column 9) times cofart (column 12), rounded to the cent on each row before it is
      // added, so the total is a sum of rounded values. As filled, 500 * 1.5 gives 750.00; the
      // stored valgia is not used.
      sums[5] += std::round(sqlite3_column_double(list, 9) * sqlite3_column_double(list, 12) * 100) / 100;
    }
    sqlite3_reset(list);
    // Text order decides where this starts: "ARTICOLO 49999" sorts before it, "ARTICOLO 50" after
    // it.
    sqlite3_bind_text(search, 1, "ARTICOLO 5", -1, SQLITE_STATIC);
    bytes += stepRows(search, 256);
  }
  for (sqlite3_stmt* s : {list, search}) sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
  benchmark::DoNotOptimize(sums);
}

// Times opening the list, its queued events, one search and the reading of the totals; closing
// stays outside the clock.
void listForm(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  int rows = 0;
  // Every item, as the selection hands it at load.
  const orva::stock::StockSelection every{.position = QStringLiteral(" "),
                                          .stock = QStringLiteral("4"),
                                          .supplier = 0,
                                          .supplierName = {},
                                          .firstItem = {},
                                          .lastItem = {}};
  for (auto _ : state) {
    auto* list = f->ctx->forms().show<orva::stock::art09>(QStringLiteral("art09"), every);
    if (!list) return state.SkipWithError("the list did not open");
    // The opening's queued work is finished here, before the keystroke, as it would be for a user
    // who sees the list and then types.
    QApplication::processEvents();
    list->ricw->setText(QStringLiteral("ARTICOLO 5"));
    // setText does not emit textEdited, which Qt keeps for the user's own typing, so the signal is
    // sent by hand. Without it a handler on that signal would never run and the search would go
    // untimed.
    emit list->ricw->textEdited(QStringLiteral("ARTICOLO 5"));
    // Read inside the timing, so the totals have to be there before the pass ends.
    rows = list->totals().rows;
    state.PauseTiming();
    list->close();
    // Runs what the closing has queued before the clock starts again.
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}

// ---- the reset and the recount --------------------------------------------------

// Puts the counters back as the archive was filled, outside the timing.
void refill(Fixture& f) {
  // Restores every column that resetPlain and recountPlain write, with the constants fill used.
  // cofart is missing because neither of them changes it.
  sqlite3_exec(f.h(),
               "BEGIN; UPDATE articoli SET qgia = 500, qven = 20, qacq = 30, qres = 1, qinv = 491, valgia = 700, "
               "cosmp = 1.4; UPDATE codean SET egia = 500, einv = 491, even = 20, eacq = 30, eres = 1; COMMIT",
               nullptr, nullptr, nullptr);
}

// Any result but Done comes back as false, which run reports as an error instead of a time.
bool resetCore(Fixture& f) {
  return orva::stock::resetQuantities(f.data(), {true, true}) == orva::stock::ResetResult::Done;
}

// The same writes: every item's counters cleared, its average cost back to
// its finished cost and its value from them; every barcode's counters.
bool resetPlain(Fixture& f) {
  sqlite3* h = f.h();
  // Each later step runs only if all before it succeeded. A failure anywhere leads to the
  // rollback, so the tables are never left half reset.
  bool ok = sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Sets cosmp from cofart, so 1.4 becomes 1.5. The value can be written as a plain 0, since the
  // stock it would be multiplied by is cleared in the same statement.
  ok = ok && sqlite3_exec(h, "UPDATE articoli SET qinv = 0, qacq = 0, qven = 0, qres = 0, qgia = 0, cosmp = cofart, "
                             "valgia = 0", nullptr, nullptr, nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(h, "UPDATE codean SET einv = 0, eacq = 0, eres = 0, even = 0, egia = 0", nullptr, nullptr,
                          nullptr) == SQLITE_OK;
  ok = ok && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

bool recountCore(Fixture& f) {
  // Company, year and first day agree with the documents of fill and with the literals in
  // recountPlain's queries, so both twins recount the same lines.
  orva::stock::RecountRequest r;
  r.company = 1;
  r.year = 2012;
  r.from = QDate(2012, 1, 1);
  return orva::stock::recountQuantities(f.data(), r).outcome == orva::stock::RecountResult::Outcome::Done;
}

// The same work in plain SQLite: the receipts summed by item and by barcode
// into the counters (an item or barcode that received nothing gives back
// what its counter held), the stock and value following each change (the
// value exact to four decimals, as the program values it), then every
// stock from its counters, then the year's sales lines read.
bool recountPlain(Fixture& f) {
  using search_bench::plainTimes;
  using search_bench::plainUnits;
  sqlite3* h = f.h();
  // The received lines of both kinds, used as a subquery in the four receipt updates and again in
  // the count. UNION ALL is essential: a plain UNION would merge lines with the same item, barcode
  // and quantity, and an item received three times would count once. A counter-invoice line counts
  // only when its numbol is null or 0.
  const std::string received =
      "SELECT l.articoli AS articoli, l.eanrig AS eanrig, l.quanci AS q FROM ordini l JOIN testao t "
      "ON t.codutente = l.codutente AND t.anno = l.bannoc AND t.numero = l.bnumer JOIN tipodoc d ON d.coddoc = "
      "t.tipodoc WHERE t.codutente = 1 AND t.anno = 2012 AND t.fl1ts = 'E' AND t.fl2ts IN ('B', 'F') AND "
      "t.tipodoc <> 'FATTACQIMM' AND d.maga = 'SI' AND l.tipmov = 'AR' UNION ALL SELECT l.articoli, l.eanrig, "
      "l.quanci FROM ordinif l JOIN testaof t ON t.codutente = l.codutente AND t.anno = l.bannoc AND t.numero = "
      "l.bnumer JOIN tipodoc d ON d.coddoc = t.tipodoc WHERE t.codutente = 1 AND t.anno = 2012 AND d.maga = 'SI' "
      "AND l.tipmov = 'AR' AND COALESCE(l.numbol, 0) = 0";
  // Adds in ten-thousandths, to keep binary fractions from piling up, and divides back at the end:
  // three lines of 2 give 60000 / 10000.0 = 6. The decimal point in the divisor keeps SQLite from
  // dividing integers and losing the fraction.
  const std::string sum = "SUM(" + plainUnits("q") + ") / 10000.0";
  // Items that received nothing come first, then those that did, then barcodes likewise, and last
  // every stock from its counters, which needs the new receipts in place. The IS NOT NULL inside
  // each NOT IN matters: one null code in the list would make the test null for every code not
  // found, and nothing would be updated. rtrim puts codes differing only in trailing spaces in one
  // group. Items of tipges 'D', and their barcodes, are left out of the receipt updates.
  const std::string sql =
      "BEGIN; "
      "UPDATE articoli SET qgia = ROUND(COALESCE(qgia, 0) - qacq, 4), valgia = COALESCE(valgia, 0) - " +
      plainTimes("qacq", "cofart", 4) + " / 10000.0, qacq = 0 WHERE COALESCE(qacq, 0) <> 0 AND "
      "COALESCE(tipges, '') <> 'D' AND codart NOT IN (SELECT articoli FROM (" + received +
      ") WHERE articoli IS NOT NULL); "
      "UPDATE articoli SET qgia = ROUND(COALESCE(qgia, 0) + s.q - COALESCE(qacq, 0), 4), valgia = "
      "COALESCE(valgia, 0) + " + plainTimes("s.q - COALESCE(qacq, 0)", "cofart", 4) + " / 10000.0, qacq = s.q "
      "FROM (SELECT rtrim(articoli) AS code, " + sum + " AS q FROM (" + received + ") GROUP BY rtrim(articoli)) "
      "AS s WHERE articoli.codart = s.code AND COALESCE(tipges, '') <> 'D' "
      "AND ROUND(s.q - COALESCE(articoli.qacq, 0), 4) <> 0; "
      "UPDATE codean SET egia = ROUND(COALESCE(egia, 0) - eacq, 4), eacq = 0 WHERE COALESCE(eacq, 0) <> 0 AND NOT "
      "EXISTS (SELECT 1 FROM articoli a WHERE a.codart = codean.codare AND a.tipges = 'D') AND eanare NOT IN "
      "(SELECT eanrig FROM (" + received + ") WHERE eanrig IS NOT NULL); "
      "UPDATE codean SET egia = ROUND(COALESCE(egia, 0) + s.q - COALESCE(eacq, 0), 4), eacq = s.q FROM (SELECT "
      "rtrim(eanrig) AS code, " + sum + " AS q FROM (" + received + ") WHERE rtrim(eanrig) <> '' GROUP BY "
      "rtrim(eanrig)) AS s WHERE codean.eanare = s.code AND NOT EXISTS (SELECT 1 FROM articoli a WHERE a.codart = "
      "codean.codare AND a.tipges = 'D') AND ROUND(s.q - COALESCE(codean.eacq, 0), 4) <> 0; "
      "UPDATE articoli SET qgia = ROUND(COALESCE(qinv, 0) + COALESCE(qacq, 0) - COALESCE(qven, 0) - "
      "COALESCE(qres, 0), 4) WHERE qgia IS NOT ROUND(COALESCE(qinv, 0) + COALESCE(qacq, 0) - COALESCE(qven, 0) - "
      "COALESCE(qres, 0), 4); "
      "UPDATE codean SET egia = ROUND(COALESCE(einv, 0) + COALESCE(eacq, 0) - COALESCE(even, 0) - "
      "COALESCE(eres, 0), 4) WHERE egia IS NOT ROUND(COALESCE(einv, 0) + COALESCE(eacq, 0) - COALESCE(even, 0) - "
      "COALESCE(eres, 0), 4)";
  // A filled item at the default size: 6 received against a counter of 30 moves the stock to 500 +
  // 6 - 30 = 476 and the value to 700 - 24 * 1.5 = 664. The SET expressions all read the old row,
  // so qacq is still 30 while they are worked out. The last update finds 491 + 6 - 20 - 1 = 476
  // already there and skips the row. sqlite3_exec stops at the first statement that fails; the
  // transaction stays open for the reads below.
  bool ok = sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // The lines received, counted for the run's report.
  sqlite3_stmt* count = search_bench::prepare(h, ("SELECT COUNT(*) FROM (" + received + ")").c_str());
  ok = ok && sqlite3_step(count) == SQLITE_ROW;
  benchmark::DoNotOptimize(sqlite3_column_int(count, 0));
  sqlite3_finalize(count);
  // The year's sales lines of both kinds, each with its type's stock switch.
  for (const char* sales :
       {"SELECT t.maga FROM bolmo l JOIN bolte h ON h.codutente = l.codute AND h.anno = l.bannoc AND h.numero = "
        "l.bnumer AND h.codtipdoc = l.codtipdoc LEFT JOIN tipodoc t ON t.coddoc = h.tipodoc WHERE l.codute = 1 AND "
        "l.bannoc = 2012 AND h.flagfa = 'B' AND h.dataor >= '2012-01-01'",
        "SELECT t.maga FROM fatmo l JOIN fatte h ON h.codutente = l.codute AND h.anno = l.bannoc AND h.numero = "
        "l.bnumer AND h.codtipdoc = l.codtipdoc LEFT JOIN tipodoc t ON t.coddoc = h.tipodoc WHERE l.codute = 1 AND "
        "l.bannoc = 2012 AND COALESCE(trim(h.trxbloc), '') <> 'A' AND h.dataor >= '2012-01-01'"}) {
    sqlite3_stmt* s = search_bench::prepare(h, sales);
    int moving = 0;
    while (ok && sqlite3_step(s) == SQLITE_ROW) {
      // The LEFT JOIN gives a null here for a document whose type is not in tipodoc, so the
      // pointer is tested before a string_view is made from it. Only the first two characters
      // count: "SI" followed by anything still matches.
      const auto* maga = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
      moving += maga && std::string_view(maga).substr(0, 2) == "SI";
    }
    sqlite3_finalize(s);
    benchmark::DoNotOptimize(moving);
  }
  // Closes the transaction begun in the long statement above, so the reads of the sales lines fall
  // inside it, and a failure in any step undoes all the updates.
  ok = ok && sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
  return ok;
}

// The frame of the four writing benchmarks. Each pass restores the counters with the clock stopped
// and times one call of the given function. This is needed because a second reset or recount would
// find its work already done and have less to write.
void run(benchmark::State& state, const char* name, bool (*timed)(Fixture&)) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    refill(*f);
    state.ResumeTiming();
    // Leaves without the refill at the end; that does no harm to the next run, which refills
    // before it times anything.
    if (!timed(*f)) return state.SkipWithError("the work was refused");
  }
  // A check on the result, read before the counters are put back: 0 after a reset, and 6 after a
  // recount at the default size. Core and plain should show the same number.
  state.counters["qacq_first"] = f->data().scalar(QStringLiteral("SELECT qacq FROM articoli WHERE codart = 'ART1'")).toDouble();
  // Must come before the refill, while both tables still hold what the timed work wrote.
  search_bench::leaveRows(name, f->h(), {"SELECT * FROM articoli", "SELECT * FROM codean"});
  // The archive is shared, so the next benchmark finds the counters as fill left them.
  refill(*f);
}

// These four give run the plain signature that registration takes. The name each passes is the one
// it is registered under below.
void resetCoreBench(benchmark::State& state) { run(state, "stock_reset/core", resetCore); }
void resetPlainBench(benchmark::State& state) { run(state, "stock_reset/plain", resetPlain); }
void recountCoreBench(benchmark::State& state) { run(state, "stock_recount/core", recountCore); }
void recountPlainBench(benchmark::State& state) { run(state, "stock_recount/plain", recountPlain); }

// Initialised before main, which is what puts the benchmarks on the library's list.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&), int iterations) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(iterations)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("stock_list/plain", listPlain, 3);
  // Three passes for the list, which leaves the archive unchanged; the writing benchmarks below
  // make one pass per repetition.
  add("stock_list/form", listForm, 3);
  add("stock_reset/plain", resetPlainBench, 1);
  add("stock_reset/core", resetCoreBench, 1);
  add("stock_recount/plain", recountPlainBench, 1);
  add("stock_recount/core", recountCoreBench, 1);
  // The form may take up to 1.5 times its plain twin: 150 ms against 100 ms is the limit. The
  // names must be spelled as in the add calls, since they tie the two times together.
  bench_summary::ratio("stock_list", "stock_list/form", "stock_list/plain", 1.5,
                       "the stock list of 100,000 items opened with its totals and one search keystroke");
  bench_summary::ratio("stock_reset", "stock_reset/core", "stock_reset/plain", 1.5,
                       "every counter of 100,000 items and their barcodes reset");
  bench_summary::ratio("stock_recount", "stock_recount/core", "stock_recount/plain", 1.5,
                       "a year of 300,000 received lines recounted into 100,000 items and every stock recomputed");
  return true;
}();

}  // namespace stock_checks_bench
