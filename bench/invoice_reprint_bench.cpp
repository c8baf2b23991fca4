// The invoice reprint's selection against plain SQLite
// ====================================================
//
// Times the run of the invoice reprint (prt10a) over a year of a mid-size
// firm: 20,000 invoices of 8 lines, chosen by the selection sorted by
// payment code, customer and number, each invoice then read whole as the
// print reads it (header, lines, document type, customer, payment terms,
// VAT figures) without drawing. Beside it, the same rows read by plain
// prepared SQLite statements: the selection stepped, then per invoice its
// header, its lines, its type, its customer, its terms and the short
// description of each VAT code it holds, every column read. Target: 1.5x.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=invoice_reprint
// ORVA_BENCH_REPRINT=<n> sets the invoices of the year (default 20000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "BenchContext.h"
#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "app/Context.h"
#include "app/company/StandardDocumentTypes.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/forms/MessageService.h"
#include "platform/print/PrinterService.h"
#include "platform/types/Clock.h"
#include "print/DocumentVat.h"
#include "print/InvoiceSelection.h"
#include "print/PrintedDocument.h"

namespace invoice_reprint_bench {

using search_bench::Rng;

// The line loop puts every fourth line at the reduced rate, so of 8 lines numbers 4 and 8 carry
// code 10 and the other six code 22. Each invoice therefore has an amount under both VAT codes;
// with fewer than 4 lines the second amount would stay 0.
constexpr int kLines = 8;
// Customers are inserted with codes 1 to 1500 and invoices draw 1 + next % 1500, so no invoice
// names a customer that has no row.
constexpr int kCustomers = 1500;

// The archive both benchmarks read. Member order matters: members are destroyed in reverse, so the
// context goes before the temporary directory that was handed to its opening is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::Context> ctx;
  int invoices = 20000;

  // Goes through ctx, so it can be used only once setUp has opened the context.
  sqlite3* h() const { return ctx->dataDb()->handle(); }
  orva::db::Database& data() const { return *ctx->dataDb(); }

  // The environment is read first because fill takes its row counts and date spacing from
  // invoices. A false return means the context did not open or the document types were not seeded,
  // and nothing has been filled.
  bool setUp() {
    // Text that is not a number converts to 0 and is raised to 100, as is any smaller value; an
    // unset or empty variable keeps the default.
    if (const QByteArray n = qgetenv("ORVA_BENCH_REPRINT"); !n.isEmpty()) invoices = std::max(100, n.toInt());
    ctx = bench_context::open(dir, QDate(2012, 12, 31));
    if (!ctx) return false;
    if (!orva::app::seedStandardDocumentTypes(data())) return false;
    fill();
    return true;
  }

  void exec(const char* sql) { sqlite3_exec(h(), sql, nullptr, nullptr, nullptr); }

  void fill() {
    // One transaction spans the whole fill. Outside one, SQLite would commit each of the 20,000
    // headers and 160,000 lines separately.
    exec("BEGIN");
    exec("INSERT INTO utenti (codutente, dscutente, banca, iban) VALUES (1, 'ORVA BENCH', 'BANCA', 'IT00')");
    // These two codes must stay equal to the literals in the header insert and to those bound on
    // the lines, since plainRead looks the description up by them.
    exec("INSERT INTO aliquote (codali, perce, dscaliquo, dscbreve) VALUES ('22', 22, 'IVA 22%', 'IVA 22%')");
    exec("INSERT INTO aliquote (codali, perce, dscaliquo, dscbreve) VALUES ('10', 10, 'IVA 10%', 'IVA 10%')");
    // Codes 1 to 6 cover whatever customers and invoices are given below; code 3, for example,
    // reads RIMESSA 90 GG.
    for (int t = 1; t <= 6; ++t) {
      const std::string sql = "INSERT INTO tabsca (tcod, tdsc) VALUES (" + std::to_string(t) + ", 'RIMESSA " +
                              std::to_string(30 * t) + " GG')";
      exec(sql.c_str());
    }
    sqlite3_stmt* customer = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO clienti (codcliente, dsccliente, indirizzo, cap, citta, provincia, piva, "
                       "codpagamento, stato) VALUES (?1, ?2, 'VIA ROMA 1', '20100', 'MILANO', 'MI', '01234567897', "
                       "?3, 'A')",
                       -1, &customer, nullptr);
    for (int c = 1; c <= kCustomers; ++c) {
      const std::string name = "CLIENTE " + std::to_string(c) + " S.R.L.";
      sqlite3_bind_int(customer, 1, c);
      sqlite3_bind_text(customer, 2, name.data(), int(name.size()), SQLITE_TRANSIENT);
      // Cycles through the six terms: customer 5 gets 6, customer 6 gets 1.
      sqlite3_bind_int(customer, 3, 1 + c % 6);
      sqlite3_step(customer);
      // A stepped statement must be reset before it takes new values. The reset keeps the old
      // bindings, so each pass has to bind every parameter again.
      sqlite3_reset(customer);
    }
    sqlite3_finalize(customer);
    sqlite3_stmt* header = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, dataor, cliente, dsccliente, "
                       "codsede, codpagamento, causa, fl1ts, imp01, ims01, iva01, imp02, ims02, iva02, totimp, totiva, "
                       "totale, bolli) VALUES (1, 2012, ?1, 'FA', 'FATTIMM', ?2, ?3, ?4, 0, ?5, 'VENDITA', 'F', ?6, ?7, "
                       "'22', ?8, ?9, '10', ?10, ?11, ?12, 0)",
                       -1, &header, nullptr);
    sqlite3_stmt* line = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, articoli, descrizione, unitam, "
                       "quantita, prezzo, sconto, totrig, iva, bflag1, tipmov) VALUES (1, 2012, ?1, 'FA', ?2, ?3, ?4, "
                       "'PZ', ?5, ?6, 0, ?7, ?8, 'V', 'AR')",
                       -1, &line, nullptr);
    // The fixed seed gives the same archive at each run. Adding, removing or reordering a draw
    // changes all the rows that follow it.
    Rng rng{11};
    for (int n = 1; n <= invoices; ++n) {
      const int c = 1 + int(rng.next() % kCustomers);
      // Spreads the numbers evenly over the year, dates never going back as numbers rise. With
      // 20,000 invoices number 1 falls on 1 January (offset 0) and number 20,000 on 30 December
      // (offset 364).
      const std::string date = QDate(2012, 1, 1).addDays(n * 365 / (invoices + 1)).toString(Qt::ISODate).toStdString();
      const std::string name = "CLIENTE " + std::to_string(c) + " S.R.L.";
      // Taxable amounts by rate, index 0 for 22% and index 1 for 10%. The lines are written before
      // their header because the header's totals are summed from them.
      double taxed[2] = {0, 0};
      for (int b = 1; b <= kLines; ++b) {
        const double quantity = 1 + rng.next() % 20;
        const double price = double(100 + rng.next() % 5000) / 100.0;
        const double amount = quantity * price;
        const std::string item = "ART" + std::to_string(rng.next() % 3000);
        const std::string text = "ARTICOLO DI PROVA " + item;
        const bool reduced = b % 4 == 0;
        taxed[reduced ? 1 : 0] += amount;
        sqlite3_bind_int(line, 1, n);
        sqlite3_bind_int(line, 2, b);
        // The string lives for one pass only, so SQLite is told to keep its own copy; the literals
        // bound as static need none.
        sqlite3_bind_text(line, 3, item.data(), int(item.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(line, 4, text.data(), int(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(line, 5, quantity);
        sqlite3_bind_double(line, 6, price);
        sqlite3_bind_double(line, 7, amount);
        sqlite3_bind_text(line, 8, reduced ? "10" : "22", -1, SQLITE_STATIC);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      // Amounts are not rounded to cents. With 100 taxed at 22% and 50 at 10%, the tax is 22 + 5 =
      // 27 and the total 177.
      const double vat = taxed[0] * 0.22 + taxed[1] * 0.10;
      sqlite3_bind_int(header, 1, n);
      sqlite3_bind_text(header, 2, date.data(), int(date.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(header, 3, c);
      sqlite3_bind_text(header, 4, name.data(), int(name.size()), SQLITE_TRANSIENT);
      // The NULL must be bound explicitly, or the previous invoice's code would remain from the
      // last pass. It falls on every fifth number, 4,000 of 20,000, and SQLite sorts those first
      // by payment code.
      if (n % 5 == 0) sqlite3_bind_null(header, 5);  // the customer's terms
      else sqlite3_bind_int(header, 5, 1 + int(rng.next() % 6));
      sqlite3_bind_double(header, 6, taxed[0]);
      sqlite3_bind_double(header, 7, taxed[0] * 0.22);
      sqlite3_bind_double(header, 8, taxed[1]);
      sqlite3_bind_double(header, 9, taxed[1] * 0.10);
      sqlite3_bind_double(header, 10, taxed[0] + taxed[1]);
      sqlite3_bind_double(header, 11, vat);
      sqlite3_bind_double(header, 12, taxed[0] + taxed[1] + vat);
      sqlite3_step(header);
      sqlite3_reset(header);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(line);
    search_bench::sealFill(h());
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// Company, year and order must match the WHERE and ORDER BY of the selection in plainRead, or the
// two runs would no longer cover the same invoices in the same order.
orva::print::InvoiceSelection yearByPayment() {
  orva::print::InvoiceSelection s;
  s.company = 1;
  s.year = 2012;
  s.order = orva::print::InvoiceSelection::Order::ByPayment;
  return s;
}

// The run as the reprint makes it, without drawing: the selection, then
// each invoice read whole with its VAT figures.
void reprintRead(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  int64_t lines = 0;
  int documents = 0;
  for (auto _ : state) {
    // Read once per run, inside the timed part, and passed to every document read; plainRead has
    // no counterpart to it.
    const std::optional<orva::print::StoredRow> company = orva::print::readCompanyRow(f->data(), 1);
    const QList<orva::documents::DocumentKey> keys = orva::print::selectedInvoices(f->data(), yearByPayment());
    documents = int(keys.size());
    for (const orva::documents::DocumentKey& key : keys) {
      orva::print::DocumentRead read =
          orva::print::readPrintedDocument(f->data(), orva::documents::kInvoices, key, *company);
      // One unread invoice ends the benchmark, so no time is reported for a partial run.
      if (!read.document) return state.SkipWithError("an invoice did not read");
      // The VAT figures are worked out from the document just read, so this has to follow the
      // read.
      read.document->vat = orva::print::invoiceVatFigures(f->data(), *read.document);
      lines += read.document->lines.size() + read.document->vat.rows.size();
    }
  }
  benchmark::DoNotOptimize(lines);
  state.counters["invoices"] = documents;
}

// The limit of 1 << 30, about a thousand million rows, is far above what these queries return, so
// it stands for "all".
int64_t stepAll(sqlite3_stmt* s) { return search_bench::stepShown(s, 1 << 30, sqlite3_column_count(s)); }

// The same rows with plain prepared statements, every column read.
void plainRead(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // Statements are prepared once, ahead of the timed loop, so the loop pays only for binding,
  // stepping and reading.
  const auto prepare = [f](const char* sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(f->h(), sql, -1, &s, nullptr);
    return s;
  };
  sqlite3_stmt* selection = prepare(
      "SELECT numero, codtipdoc, codpagamento, cliente FROM fatte WHERE codutente = 1 AND anno = 2012 "
      "ORDER BY codpagamento, cliente, numero, codtipdoc");
  sqlite3_stmt* header = prepare("SELECT * FROM fatte WHERE codutente = 1 AND anno = 2012 AND numero = ?1 AND "
                                 "codtipdoc = ?2");
  sqlite3_stmt* lines = prepare("SELECT * FROM fatmo WHERE codute = 1 AND bannoc = 2012 AND bnumer = ?1 AND "
                                "codtipdoc = ?2 ORDER BY bns");
  sqlite3_stmt* type = prepare("SELECT * FROM tipodoc WHERE coddoc = ?1");
  sqlite3_stmt* customer = prepare("SELECT * FROM clienti WHERE codcliente = ?1");
  sqlite3_stmt* terms = prepare("SELECT tdsc FROM tabsca WHERE tcod = ?1");
  sqlite3_stmt* vat = prepare("SELECT dscbreve FROM aliquote WHERE codali = ?1");
  int64_t bytes = 0;
  for (auto _ : state) {
    // The series is copied into a string because SQLite's text pointer is valid only until the
    // next step.
    struct Key {
      int number;
      std::string series;
    };
    std::vector<Key> keys;
    while (sqlite3_step(selection) == SQLITE_ROW)
      keys.push_back({sqlite3_column_int(selection, 0),
                      reinterpret_cast<const char*>(sqlite3_column_text(selection, 1))});
    // Makes the selection ready to run again should the loop take another pass.
    sqlite3_reset(selection);
    for (const Key& k : keys) {
      sqlite3_bind_int(header, 1, k.number);
      sqlite3_bind_text(header, 2, k.series.data(), int(k.series.size()), SQLITE_STATIC);
      if (sqlite3_step(header) != SQLITE_ROW) return state.SkipWithError("an invoice did not read");
      const int columns = sqlite3_column_count(header);
      std::string typeCode, vat1, vat2;
      int party = 0, term = 0;
      for (int c = 0; c < columns; ++c) {
        // The header is read with SELECT *, so the columns that lead to the other tables are found
        // by name, not by position.
        const std::string name = sqlite3_column_name(header, c);
        // The sum only makes the reads count: text adds its length, numbers their integer part
        // (12.75 adds 12) and NULL adds 0.
        if (sqlite3_column_type(header, c) == SQLITE_TEXT) bytes += sqlite3_column_bytes(header, c);
        else bytes += sqlite3_column_int64(header, c);
        if (name == "tipodoc") typeCode = reinterpret_cast<const char*>(sqlite3_column_text(header, c));
        if (name == "cliente") party = sqlite3_column_int(header, c);
        // A NULL payment code reads as 0, which matches none of the codes 1 to 6, so for every
        // fifth invoice the terms query returns no row.
        if (name == "codpagamento") term = sqlite3_column_int(header, c);
        if (name == "iva01") vat1 = reinterpret_cast<const char*>(sqlite3_column_text(header, c));
        if (name == "iva02") vat2 = reinterpret_cast<const char*>(sqlite3_column_text(header, c));
      }
      // The reset invalidates the column pointers, so it comes after the codes have been copied
      // into strings.
      sqlite3_reset(header);
      sqlite3_bind_int(lines, 1, k.number);
      sqlite3_bind_text(lines, 2, k.series.data(), int(k.series.size()), SQLITE_STATIC);
      bytes += stepAll(lines);
      sqlite3_bind_text(type, 1, typeCode.data(), int(typeCode.size()), SQLITE_STATIC);
      bytes += stepAll(type);
      sqlite3_bind_int(customer, 1, party);
      bytes += stepAll(customer);
      sqlite3_bind_int(terms, 1, term);
      bytes += stepAll(terms);
      for (const std::string* code : {&vat1, &vat2}) {
        sqlite3_bind_text(vat, 1, code->data(), int(code->size()), SQLITE_STATIC);
        bytes += stepAll(vat);
      }
    }
  }
  for (sqlite3_stmt* s : {selection, header, lines, type, customer, terms, vat}) sqlite3_finalize(s);
  benchmark::DoNotOptimize(bytes);
}

// The initializer runs at static initialization, which registers the benchmarks without a call
// from elsewhere. One iteration is a whole pass over the year, repeated three times.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("invoice_reprint/plain", plainRead);
  add("invoice_reprint/run", reprintRead);
  // The two names must match those registered above, run first and plain second; 1.5 is the target
  // for their ratio.
  bench_summary::ratio("invoice_reprint", "invoice_reprint/run", "invoice_reprint/plain", 1.5,
                       "a reprint selection of 20,000 invoices of 8 lines by payment, customer and number, each "
                       "read whole");
  return true;
}();

}  // namespace invoice_reprint_bench
