// Supplier delivery notes imported into a counter-invoice against plain SQLite
// ============================================================================
//
// A month of a busy supplier: 500 delivery notes of 20 lines each, recorded
// on the supplier's orders and all marked, taken into one counter-invoice:
//   - note_import/orva: importSupplierNotes, one transaction through the
//     core's batch writer (the notes marked taken, a reference line per note
//     and a copy of each of its lines);
//   - note_import/plain: the same rows with plain prepared sqlite3
//     statements reused across rows, in one transaction: the marked notes
//     read, each marked taken, its lines read and copied after its
//     reference line.
// Both sides write the same rows: the summary compares what each left.
// Between iterations (not timed) the notes are marked again and the
// counter-invoice's lines deleted.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=note_import

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "purchase/counterinvoices/NoteImport.h"

namespace note_import_bench {

// With kLinesPerNote this gives 10,000 copied lines. The import also writes one reference line per
// note, so a full run leaves 10,500 rows in ordinif.
constexpr int kNotes = 500;
constexpr int kLinesPerNote = 20;
// The fixture's SQL writes supplier 7 as a literal, so a change here alone would leave both
// imports with no notes to find.
constexpr int kSupplier = 7;
// The header row in setUp and the statements of plainImport carry invoice number 1 as a literal.
// All of them must change together.
constexpr int kInvoice = 1;

using search_bench::exec;

// The persistent flag tells SQLite that the statement will be kept and reused many times. When the
// SQL does not compile, the message and the text go to stderr and the result is null.
sqlite3_stmt* prepare(sqlite3* h, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(h, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(h), sql.c_str());
  return s;
}

// A prefix followed by a number ("ART10042").
std::string tagged(const char* prefix, long long number) {
  std::string text(prefix);
  text += std::to_string(number);
  return text;
}

// SQLITE_TRANSIENT makes SQLite take its own copy. Callers pass temporaries such as tagged("B",
// i), which are gone before the statement is stepped.
void bindText(sqlite3_stmt* s, int i, const std::string& t) {
  sqlite3_bind_text(s, i, t.data(), int(t.size()), SQLITE_TRANSIENT);
}

// The fields of a note's line its copy takes, as the import copies them.
const char* const kCopied =
    "articoli, unitam, imballo, costob, sc1ord, sc2ord, sc3ord, conai, bflag2, costof, quantita, quanci, "
    "descrizione, iva, codafo, bflag1, bflag3, desgru, totrig, collic, colli, eanrig, dscfornitore, tipmov";

// The folder is declared before the database, so on destruction the database closes first and the
// folder is removed after it.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    // The whole fill runs in one transaction; without it each of the 10,500 inserts would commit
    // on its own.
    exec(h(), "BEGIN");
    exec(h(), "INSERT INTO tipodoc (coddoc, dscdoc, numeratore, posi, maga) VALUES ('FATTACQIMM', 'Fattura fornitore', "
              "'AF', 'A', 'SI')");
    exec(h(), "INSERT INTO fornitori (codfornitore, dscfornitore, stato, aggcosti) VALUES (7, 'FORNITORE', 'A', 'S')");
    exec(h(), "INSERT INTO testaof (codutente, anno, numero, codfor, dscfornitore, tipodoc, dataor) VALUES "
              "(1, 2012, 1, 7, 'FORNITORE', 'FATTACQIMM   ', '2012-05-31')");
    search_bench::Rng rng{2012};
    // ?2 fills both the document date and the note date. The flags 'B', 'N' and 'X' are the state
    // reset restores, and 'B' and 'X' are what the query in plainImport looks for. The type is
    // stored padded with blanks while that query compares with 'DDTACQ' unpadded, so the match
    // needs a column comparison that ignores trailing blanks.
    sqlite3_stmt* n = prepare(
        h(), "INSERT INTO testao (codutente, anno, numero, codfor, dscfornitore, tipodoc, dataor, datbol, numbol, "
             "fl1ts, fl2ts, fl3ts, selezione) VALUES (1, 2012, ?1, 7, 'FORNITORE', 'DDTACQ       ', ?2, ?2, ?3, 'E', "
             "'B', 'N', 'X')");
    // ?6 is used four times: both quantities and both package counts get the same number. The lot
    // 'L1' is not in kCopied, so the copied lines do not carry it.
    sqlite3_stmt* l = prepare(
        h(), "INSERT INTO ordini (codutente, bannoc, bnumer, bns, articoli, unitam, imballo, costob, sc1ord, sc2ord, "
             "sc3ord, conai, bflag2, costof, quantita, quanci, descrizione, iva, codafo, bflag1, bflag3, desgru, "
             "totrig, collic, colli, eanrig, dscfornitore, tipmov, lotto) VALUES (1, 2012, ?1, ?2, ?3, 'PZ', 1, ?4, "
             "10, 0, 0, 0, '', ?5, ?6, ?6, ?7, '22', ?8, 'V', '1', 'GRUPPO', ?9, ?6, ?6, ?10, 'FORNITORE', ?11, 'L1')");
    for (int i = 1; i <= kNotes; ++i) {
      char date[11];
      // Spreads the notes over days 1 to 30 in order: note 17 gives 16 * 30 / 500 = 0 and falls on
      // day 1, note 18 gives 1 and falls on day 2, note 500 gives 29 and falls on day 30. The
      // buffer holds the ten characters and the terminator.
      std::snprintf(date, sizeof date, "2012-05-%02d", 1 + (i - 1) * 30 / kNotes);
      sqlite3_bind_int(n, 1, 1000 + i);
      bindText(n, 2, date);
      bindText(n, 3, tagged("B", i));
      sqlite3_step(n);
      sqlite3_reset(n);
      for (int k = 1; k <= kLinesPerNote; ++k) {
        // The last line of each note is a text line, with a code that starts with a blank and type
        // 'NO'. A note therefore has 19 item lines and one text line, and the import has to copy
        // both kinds.
        const bool text = k == kLinesPerNote;
        const int item = int(rng.next() % 3000);
        const double quantity = 1 + rng.next() % 50;
        const double cost = double(50 + rng.next() % 5000) / 100.0;
        sqlite3_bind_int(l, 1, 1000 + i);
        sqlite3_bind_int(l, 2, k);
        bindText(l, 3, text ? " NOTA DI CONSEGNA" : tagged("ART", 10000 + item));
        sqlite3_bind_double(l, 4, cost);
        sqlite3_bind_double(l, 5, cost * 0.9);
        sqlite3_bind_double(l, 6, quantity);
        bindText(l, 7, tagged("ARTICOLO ", item));
        bindText(l, 8, tagged("F", item));
        // The line total after the 10 percent discount, rounded to cents. Multiplying by 90 is the
        // discount and the change to cents in one step: 3 pieces at 2.50 give 675, stored as 6.75.
        sqlite3_bind_double(l, 9, double(qRound64(quantity * cost * 90.0)) / 100.0);
        // The large offset keeps the code at twelve digits for any item: item 42 becomes
        // 801000000042.
        bindText(l, 10, tagged("80", 1000000000 + item));
        bindText(l, 11, text ? "NO" : "AR");
        sqlite3_step(l);
        sqlite3_reset(l);
      }
    }
    sqlite3_finalize(n);
    sqlite3_finalize(l);
    search_bench::sealFill(h());
    return true;
  }

  // Back to before a run: every note marked and to invoice, no lines imported.
  void reset() {
    exec(h(), "BEGIN");
    exec(h(), "DELETE FROM ordinif");
    // No WHERE is needed, as the notes of the fixture are the only rows of testao. The three
    // columns set to NULL are those the import fills with the invoice's year, date and number.
    exec(h(), "UPDATE testao SET fl2ts = 'B', fl3ts = 'N', selezione = 'X', annofa = NULL, datafa = NULL, "
              "numfa = NULL");
    exec(h(), "COMMIT");
    // Comes after the COMMIT because a checkpoint cannot run inside an open write transaction.
    // With the log emptied here, a timed run does not inherit the pages written by the reset.
    exec(h(), "PRAGMA wal_checkpoint(TRUNCATE)");
  }

  // What a run left: the counter-invoice's lines and the notes' marks.
  std::string left() {
    return search_bench::rowsFingerprint(h(), {"SELECT * FROM ordinif",
                                              "SELECT * FROM testao"});
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// The same import with plain prepared statements.
void plainImport(sqlite3* h) {
  // The order within a day is that of text, so B10 comes before B2. It decides the line numbers on
  // the invoice, and both imports must follow it to leave the same rows.
  sqlite3_stmt* notes = prepare(h, "SELECT anno, numero, numbol, datbol FROM testao WHERE codutente = 1 AND codfor = ?1 "
                                   "AND tipodoc = 'DDTACQ' AND fl2ts = 'B' AND selezione = 'X' ORDER BY datbol, numbol");
  sqlite3_stmt* mark = prepare(h, "UPDATE testao SET annofa = 2012, datafa = '2012-05-31', numfa = 1, fl2ts = 'F', "
                                  "fl3ts = 'F', selezione = ' ' WHERE codutente = 1 AND anno = ?1 AND numero = ?2");
  sqlite3_stmt* lines = prepare(h, std::string("SELECT ") + kCopied +
                                       " FROM ordini WHERE codutente = 1 AND bannoc = ?1 AND bnumer = ?2 ORDER BY bns");
  sqlite3_stmt* reference = prepare(
      h, "INSERT INTO ordinif (codutente, bannoc, bnumer, bns, articoli, tipmov, descrizione, bdator, numbol, annobo) "
         "VALUES (1, 2012, 1, ?1, ' ', 'NO', ?2, '2012-05-31', ?3, ?4)");
  // ?1 is the line number, ?2 to ?25 take the 24 columns of kCopied in their order, and ?26 and
  // ?27 the note's number and year. The numbol written here is the note's numero, such as 1001,
  // not its own numbol, such as B1.
  sqlite3_stmt* copy = prepare(
      h, std::string("INSERT INTO ordinif (codutente, bannoc, bnumer, bns, ") + kCopied +
             ", bdator, commesso, numbol, annobo) VALUES (1, 2012, 1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, "
             "?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, '2012-05-31', 1, ?26, ?27)");
  // Takes the write lock at once instead of at the first UPDATE, when the read would already be
  // under way.
  exec(h, "BEGIN IMMEDIATE");
  int bns = 0;
  sqlite3_bind_int(notes, 1, kSupplier);
  while (sqlite3_step(notes) == SQLITE_ROW) {
    const int year = sqlite3_column_int(notes, 0);
    const int number = sqlite3_column_int(notes, 1);
    const std::string noteNumber = reinterpret_cast<const char*>(sqlite3_column_text(notes, 2));
    const std::string date = reinterpret_cast<const char*>(sqlite3_column_text(notes, 3));
    sqlite3_bind_int(mark, 1, year);
    sqlite3_bind_int(mark, 2, number);
    // This changes the table the outer query is still reading. The marked note no longer meets
    // that query's conditions on fl2ts and selezione, so it cannot come round again.
    sqlite3_step(mark);
    sqlite3_reset(mark);
    sqlite3_bind_int(lines, 1, year);
    sqlite3_bind_int(lines, 2, number);
    bool referenced = false;
    while (sqlite3_step(lines) == SQLITE_ROW) {
      // The reference is written when the first line turns up, not before the loop, so a note
      // without lines would be marked but leave no reference on the invoice.
      if (!referenced) {
        sqlite3_bind_int(reference, 1, ++bns);
        // Turns the ISO date round by position: note B1 of 2012-05-01 gives "Rif.Bolla nr. B1 Del
        // 01/05/2012".
        bindText(reference, 2, "Rif.Bolla nr. " + noteNumber + " Del " + date.substr(8, 2) + "/" + date.substr(5, 2) +
                                   "/" + date.substr(0, 4));
        sqlite3_bind_int(reference, 3, number);
        sqlite3_bind_int(reference, 4, year);
        sqlite3_step(reference);
        sqlite3_reset(reference);
        referenced = true;
      }
      sqlite3_bind_int(copy, 1, ++bns);
      // The 24 is the number of columns in kCopied and must follow any change to that list. Column
      // 0 goes to ?2, since ?1 holds the line number. Passing the values as they are keeps their
      // storage type, NULL included.
      for (int c = 0; c < 24; ++c) sqlite3_bind_value(copy, c + 2, sqlite3_column_value(lines, c));
      sqlite3_bind_int(copy, 26, number);
      sqlite3_bind_int(copy, 27, year);
      sqlite3_step(copy);
      sqlite3_reset(copy);
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the next
    // note's year and number could not be bound without this.
    sqlite3_reset(lines);
  }
  exec(h, "COMMIT");
  for (sqlite3_stmt* s : {notes, mark, lines, reference, copy}) sqlite3_finalize(s);
}

void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    // An import leaves no note marked, so without the reset a second one would find nothing to do.
    f->reset();
    state.ResumeTiming();
    plainImport(f->h());
    state.PauseTiming();
    if (!bench_summary::hasLeft("note_import/plain")) bench_summary::left("note_import/plain", f->left());
    state.ResumeTiming();
  }
  // Counts the copied lines only; the 500 reference lines are left out.
  state.counters["lines"] = kNotes * kLinesPerNote;
}

void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    state.PauseTiming();
    f->reset();
    state.ResumeTiming();
    // Company, year, invoice, supplier and date are the same values that plainImport has in its
    // SQL and bindings.
    const orva::purchase::NoteImportResult r =
        orva::purchase::importSupplierNotes(*f->db, {{1, 2012, kInvoice, QStringLiteral("AF")}, kSupplier,
                                                     QDate(2012, 5, 31)});
    state.PauseTiming();
    if (r.outcome != orva::purchase::NoteImportOutcome::Imported) state.SkipWithError("the import wrote nothing");
    if (!bench_summary::hasLeft("note_import/orva")) bench_summary::left("note_import/orva", f->left());
    state.ResumeTiming();
  }
  state.counters["lines"] = kNotes * kLinesPerNote;
}

// The initialiser runs before main, which is how the benchmarks get registered without a call from
// elsewhere.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // One import per repetition: the five repetitions give five separate timings, each starting
    // from a reset archive.
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
  };
  add("note_import/plain", plainRun);
  add("note_import/orva", orvaRun);
  bench_summary::ratio("note_import", "note_import/orva", "note_import/plain", 1.5,
                       "a month of 500 supplier notes of 20 lines imported into one counter-invoice");
  return true;
}();

}  // namespace note_import_bench
