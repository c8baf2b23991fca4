// Accountant and FILCONAD files against plain SQLite
// ==================================================
//
// A year of a mid-size firm: 20,000 invoices of 8 lines (each invoice made
// from two delivery notes of four lines, the notes in `bolte`, the sites in
// `sedi`) for 500 customers, half of them flagged for FILCONAD file 1:
//   - accountant/orva: writeAccountantFile, renumbering, over the year;
//   - filconad/orva: writeChainInvoiceFile for file 1 over the year;
//   - each beside ".../plain": the same file made with plain prepared
//     sqlite3 statements reused across rows and written with one fwrite:
//     the invoices read in the same order, each customer looked up, the
//     lines (and for FILCONAD each note and site) read, the records
//     formatted with snprintf; the accountant side also moves the counter.
// Both sides write the same bytes: the summary compares the files (and the
// counter the accountant file moves) and puts each best time beside plain
// SQLite's.
//
// Run: build-bench/bench/orva_bench --benchmark_filter='accountant|filconad'
// ORVA_BENCH_INVOICES=<n> sets the number of invoices (default 20000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "exchange/accountant/AccountantFile.h"
#include "exchange/chains/ChainInvoiceFile.h"
#include "platform/db/Database.h"
#include "platform/format/ItalianDate.h"

namespace archive_exports_bench {

using search_bench::Rng;

// Customer codes run from 1 to this count without gaps, and the invoices draw theirs from the same
// range. So each invoice finds its customer row and its `sedi` row.
constexpr int kCustomers = 500;
constexpr int kLines = 8;
// The INSERTs of the fixture write the company as a literal 1. Changing this constant alone would
// leave both sides with no invoices to read.
constexpr int kCompany = 1;

using search_bench::exec;
using search_bench::prepare;
// SQLITE_TRANSIENT makes SQLite take its own copy, so callers can pass temporaries such as the
// result of std::to_string. The length goes in bytes.
void bindText(sqlite3_stmt* s, int i, const std::string& t) {
  sqlite3_bind_text(s, i, t.c_str(), int(t.size()), SQLITE_TRANSIENT);
}
// A NULL column reads as an empty string. The text is copied because SQLite's pointer stops being
// valid at the next step or reset, and sqlite3_column_text comes before sqlite3_column_bytes so
// that the count is that of the UTF-8 form.
std::string text(sqlite3_stmt* s, int i) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
  return p ? std::string(p, size_t(sqlite3_column_bytes(s, i))) : std::string();
}

// The archive and the exported files live in one temporary directory. `dir` is declared before
// `db` so that it is destroyed after it: the database closes first, then its directory is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  int invoices = 20000;
  sqlite3* h() const { return db->handle(); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // What a run left: its file and the counter the accountant file moves.
  std::string left(const char* name) const {
    // The two fingerprints are joined with a space because the summary splits on spaces to tell
    // which part differs. The counter row is part of the FILCONAD result too, where plainFilconad
    // leaves it as it found it.
    return search_bench::fileFingerprint(file(name).toStdString()) + " " +
           search_bench::rowsFingerprint(db->handle(), "SELECT * FROM parametri WHERE tipo = '01A'");
  }

  bool setUp() {
    // Unset or empty keeps 20,000. Anything else is raised to at least 100, so "50" gives 100, and
    // so does a text that is no number, since toInt returns 0 for it.
    if (const QByteArray n = qgetenv("ORVA_BENCH_INVOICES"); !n.isEmpty()) invoices = std::max(100, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    // One transaction covers the whole fill. Without it each of the hundreds of thousands of
    // INSERTs would commit on its own.
    exec(h(), "BEGIN");
    // The counter row has to exist beforehand: plainAccountant moves it with an UPDATE, which
    // changes nothing when no row matches.
    exec(h(), "INSERT INTO parametri (tipo, cliente) VALUES ('01A', 0)");
    sqlite3_stmt* c = prepare(h(), "INSERT INTO clienti (codcliente, dsccliente, piva, codfis, indirizzo, citta, "
                                   "cap, provincia, disk) VALUES (?1, ?2, '01234567890', 'RSSMRA80A01H501U', "
                                   "'VIA ROMA 1', 'ROMA', '00100', 'RM', ?3)");
    sqlite3_stmt* site = prepare(h(), "INSERT INTO sedi (codcliente, codsed, codclicli) VALUES (?1, 1, ?2)");
    for (int i = 1; i <= kCustomers; ++i) {
      sqlite3_bind_int(c, 1, i);
      bindText(c, 2, "CLIENTE " + std::to_string(i) + " S.R.L.");
      // Odd customers get "1" and even ones "2". plainFilconad takes only those with "1", which
      // makes the flagged half.
      bindText(c, 3, i % 2 ? "1" : "2");
      sqlite3_step(c);
      // A statement that has been stepped must be reset before it is bound again, or SQLite
      // refuses the new values.
      sqlite3_reset(c);
      sqlite3_bind_int(site, 1, i);
      // The site's own code differs from the customer's, so the file shows which of the two was
      // used: customer 7 has site 1 with code 1007.
      sqlite3_bind_int(site, 2, 1000 + i);
      sqlite3_step(site);
      sqlite3_reset(site);
    }
    sqlite3_finalize(c);
    sqlite3_finalize(site);
    // ?4 and ?5 are each used twice: an invoice has a single VAT rate, so the amounts of its first
    // slot are also the totals of the document.
    sqlite3_stmt* head = prepare(
        h(), "INSERT INTO fatte (codutente, anno, numero, codtipdoc, tipodoc, dataor, cliente, codsede, iva01, "
             "imp01, ims01, totimp, totiva, totale) VALUES (1, 2012, ?1, 'FA', 'FATTDIFF', ?2, ?3, 1, '22', ?4, ?5, "
             "?4, ?5, ?6)");
    sqlite3_stmt* note = prepare(h(), "INSERT INTO bolte (codutente, anno, numero, codtipdoc, cliente, codsede) "
                                      "VALUES (1, 2012, ?1, 'BO', ?2, 1)");
    sqlite3_stmt* line = prepare(
        h(), "INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, descrizione, unitam, "
             "quantita, prezzo, totrig, iva, numbo, databo, annobo, codtipdocbo) VALUES (1, 2012, ?1, 'FA', ?2, 'AR', "
             "?3, ?4, 'PZ', ?5, ?6, ?7, '22', ?8, ?9, 2012, 'BO')");
    Rng rng{2012};
    for (int n = 1; n <= invoices; ++n) {
      const int customer = int(rng.next() % kCustomers) + 1;
      // Integer division spreads the invoices from 1 January to 30 December: the offset goes from
      // 0 to 364 and 2012 has 366 days. With 20,000 invoices about 55 share a date. Dates never go
      // back as n grows, so ordering by date and number is ordering by number.
      const QDate date = QDate(2012, 1, 1).addDays((n - 1) * 365 / invoices);
      const std::string iso = date.toString(Qt::ISODate).toStdString();
      long long cents = 0;
      for (int k = 1; k <= kLines; ++k) {
        const int noteNumber = 2 * n - 1 + (k > kLines / 2 ? 1 : 0);
        // The note row is written once, at the first line of each half: k = 1 and k = 5.
        if (k == 1 || k == kLines / 2 + 1) {
          sqlite3_bind_int(note, 1, noteNumber);
          sqlite3_bind_int(note, 2, customer);
          sqlite3_step(note);
          sqlite3_reset(note);
        }
        const int quantity = int(rng.next() % 20) + 1;
        const int priceCents = int(rng.next() % 5000) + 10;
        // The total is kept in whole cents so that adding lines gathers no binary rounding error.
        // A line of 3 pieces at 1250 cents adds 3750, stored below as 37.5.
        cents += static_cast<long long>(quantity) * priceCents;
        sqlite3_bind_int(line, 1, n);
        sqlite3_bind_int(line, 2, k);
        bindText(line, 3, "ART" + std::to_string(rng.next() % 2000));
        bindText(line, 4, "ARTICOLO DI PROVA " + std::to_string(k));
        sqlite3_bind_double(line, 5, quantity);
        sqlite3_bind_double(line, 6, priceCents / 100.0);
        sqlite3_bind_double(line, 7, quantity * priceCents / 100.0);
        sqlite3_bind_int(line, 8, noteNumber);
        bindText(line, 9, iso);
        sqlite3_step(line);
        sqlite3_reset(line);
      }
      const double taxable = cents / 100.0;
      // VAT is rounded to the cent on the document's total, not line by line: 1234 cents give
      // 271.48, rounded to 271, so 2.71 on 12.34 and a total of 15.05.
      const double vat = std::round(cents * 0.22) / 100.0;
      sqlite3_bind_int(head, 1, n);
      bindText(head, 2, iso);
      sqlite3_bind_int(head, 3, customer);
      sqlite3_bind_double(head, 4, taxable);
      sqlite3_bind_double(head, 5, vat);
      sqlite3_bind_double(head, 6, taxable + vat);
      sqlite3_step(head);
      sqlite3_reset(head);
    }
    sqlite3_finalize(head);
    sqlite3_finalize(note);
    sqlite3_finalize(line);
    exec(h(), "COMMIT");
    return true;
  }
};

Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// ---- Plain SQLite ------------------------------------------------------------

// An amount of the accountant file: cents half away from zero, 10 places.
void amount(std::string& out, double value) {
  // -5.5 becomes -550 cents, then "-5" set to the right of 10 places, then ",50": 13 characters in
  // all. The 10 places are a minimum, so a longer whole part would push the rest of the record to
  // the right.
  const long long cents = std::llround(value * 100.0);
  char buf[32];
  // The sign is printed apart from the digits because integer division would lose it on small
  // amounts: -5 / 100 is 0, yet the cell must read "-0,05".
  const long long magnitude = cents < 0 ? -cents : cents;
  std::snprintf(buf, sizeof buf, "%s%lld", cents < 0 ? "-" : "", magnitude / 100);
  char cell[16];
  std::snprintf(cell, sizeof cell, "%10s,%02lld", buf, magnitude % 100);
  out += cell;
}

// "2012-03-09" becomes "09/03/2012". The text must hold a full ISO date, since substr throws when
// it starts past the end; the date bounds of the query keep empty dates out.
std::string dmy(const std::string& iso) { return iso.substr(8, 2) + "/" + iso.substr(5, 2) + "/" + iso.substr(0, 4); }

// resize also shortens: a record already longer than `at` is cut there. Fields must therefore be
// added from left to right.
void padTo(std::string& record, size_t at) { record.resize(at, ' '); }
// The value is cut to its width or filled with blanks, so the record ends exactly at `at` +
// `width`. "ARTICOLO DI PROVA 1" at 22 with width 30 takes 19 characters and 11 blanks and ends at
// 52. Widths count bytes, not letters.
void put(std::string& record, size_t at, const std::string& value, size_t width) {
  padTo(record, at);
  record += value.substr(0, width);
  padTo(record, at + width);
}

// Each invoice becomes three records gathered in `body`. The header names the last number given,
// known only after the loop, so it is built last but written first.
void plainAccountant(sqlite3* h, const char* path, const std::string& today) {
  // IMMEDIATE takes the write lock before the invoices are read, so no other connection can write
  // between the reading and the move of the counter.
  exec(h, "BEGIN IMMEDIATE");
  // The loops below read by position: VAT codes at 4 to 8, then thirteen amounts at 9 to 21. A
  // column added or moved here shifts them. COALESCE keeps the invoices whose `trxbloc` is NULL,
  // because NULL <> 'A' is not true in SQL.
  sqlite3_stmt* rows = prepare(h, "SELECT numero, dataor, cliente, tipodoc, iva01, iva02, iva03, iva04, iva05, ims01, "
                                  "ims02, ims03, ims04, ims05, imp01, imp02, imp03, imp04, imp05, totimp, totiva, "
                                  "totale FROM fatte WHERE codutente = ?1 AND dataor >= ?2 AND dataor <= ?3 "
                                  "AND COALESCE(trim(trxbloc), '') <> 'A' ORDER BY dataor, numero", true);
  sqlite3_stmt* party = prepare(h, "SELECT dsccliente, piva, codfis, indirizzo, citta, cap, provincia FROM clienti "
                                   "WHERE codcliente = ?1", true);
  sqlite3_bind_int(rows, 1, kCompany);
  bindText(rows, 2, "2012-01-01");
  bindText(rows, 3, "2012-12-31");
  std::string body;
  int protocol = 0;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    sqlite3_bind_int(party, 1, sqlite3_column_int(rows, 2));
    // An invoice without a customer row is passed over before the number is raised, so it leaves
    // no gap in the numbering.
    if (sqlite3_step(party) != SQLITE_ROW) {
      sqlite3_reset(party);
      continue;
    }
    ++protocol;
    const bool credit = text(rows, 3).substr(0, 8) == "NCREDCLI";
    std::string r;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%6d", protocol);
    r += buf;
    r += dmy(text(rows, 1));
    std::snprintf(buf, sizeof buf, "%04d", sqlite3_column_int(rows, 2));
    r += buf;
    r += "   ";
    r += credit ? "C" : "F";
    r += "1 ";
    for (int k = 0; k < 5; ++k) {
      std::string code = text(rows, 4 + k);
      // Only the first code has a fallback; a blank one becomes "04". The others stay blank and
      // are widened to two places, so an invoice of the fixture gives "22" and eight blanks.
      if (k == 0 && code.find_first_not_of(' ') == std::string::npos) code = "04";
      code.resize(2, ' ');
      r += code;
    }
    double values[13];
    // The five `ims` amounts come first, then the five `imp`, then the three totals. Credit notes
    // turn the sign of all thirteen; a zero turned this way still prints as "0,00", since amount
    // works on whole cents.
    for (int k = 0; k < 13; ++k) values[k] = sqlite3_column_double(rows, 9 + k) * (credit ? -1 : 1);
    // Outside credit notes, a document whose total is zero is written with 0,01 as its total.
    if (!credit && values[12] == 0) values[12] = 0.01;
    for (int k = 0; k < 12; ++k) amount(r, values[k]);
    // The fields so far take 26 places, the codes 10 and twelve amounts of 13 places 156: 192 in
    // all, filled with blanks up to 218. The last of the thirteen values, the document's total,
    // waits for its own cell after the five zeros.
    padTo(r, 218);
    for (int k = 0; k < 5; ++k) amount(r, 0);
    amount(r, values[12]);
    amount(r, 0);
    padTo(r, 340);
    amount(r, 0);
    padTo(r, 400);
    std::string p = "AAAAAA";
    const size_t widths[] = {30, 11, 16, 30, 25, 5, 2};
    // Each field starts where the one before ended. The seven widths add up to 119, so with the
    // six letters in front the data ends at 125 and blanks fill the rest.
    for (int k = 0; k < 7; ++k) put(p, p.size(), text(party, k), widths[k]);
    padTo(p, 400);
    sqlite3_reset(party);
    // Each invoice adds 812 bytes: two records of 400 and one of 6, each with its two-byte line
    // end.
    body += r + "\r\n" + p + "\r\nBBBBBB\r\n";
  }
  std::string header = "******" + today;
  padTo(header, 116);
  char numbers[16];
  // The first and last number of the file. With no invoice written they read 1 and 0.
  std::snprintf(numbers, sizeof numbers, "%6d%6d", 1, protocol);
  header += numbers;
  header += "N 1N";
  padTo(header, 400);
  // The counter is set to the last number rather than raised by a quantity, so repeating the run
  // leaves the same value and the two sides can be compared.
  sqlite3_stmt* counter = prepare(h, "UPDATE parametri SET cliente = ?1 WHERE tipo = '01A'", true);
  sqlite3_bind_int(counter, 1, protocol);
  sqlite3_step(counter);
  sqlite3_finalize(counter);
  sqlite3_finalize(rows);
  sqlite3_finalize(party);
  // Binary mode keeps the "\r\n" as written on every platform. In text mode Windows would turn
  // each "\n" into another pair.
  FILE* f = std::fopen(path, "wb");
  header += "\r\n";
  std::fwrite(header.data(), 1, header.size(), f);
  std::fwrite(body.data(), 1, body.size(), f);
  std::fclose(f);
  exec(h, "COMMIT");
}

// "2012-03-09" becomes "120309"; a missing date becomes six zeros, so the field keeps its width.
std::string yymmdd(const std::string& iso) {
  return iso.empty() ? "000000" : iso.substr(2, 2) + iso.substr(5, 2) + iso.substr(8, 2);
}

// Writes a number without its decimal point, filled with zeros on the left: 12 with 5 whole places
// and 2 decimals gives "0001200". The width is a minimum, so a value too large for it would shift
// the fields that follow.
void implied(std::string& out, double value, int whole, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const long long units = std::llround(value * scale);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", whole + decimals, units);
  out += buf;
}

// For each invoice of a flagged customer, a head record "01" opens at each change of note and a
// record "02" follows for each line with a quantity. It only reads the archive, so it opens no
// transaction of its own.
void plainFilconad(sqlite3* h, const char* path) {
  sqlite3_stmt* invoices = prepare(h, "SELECT numero, codtipdoc, dataor, cliente, codsede, anno, tipodoc FROM fatte "
                                      "WHERE codutente = ?1 AND dataor >= ?2 AND dataor <= ?3 "
                                      "AND COALESCE(trim(trxbloc), '') <> 'A' ORDER BY dataor, numero, codtipdoc",
                                   true);
  sqlite3_stmt* customer = prepare(h, "SELECT disk FROM clienti WHERE codcliente = ?1", true);
  sqlite3_stmt* lines = prepare(h, "SELECT numbo, databo, annobo, articoli, descrizione, unitam, quantita, prezzo, iva "
                                   "FROM fatmo WHERE codute = ?1 AND bannoc = ?2 AND bnumer = ?3 AND codtipdoc = ?4 "
                                   "ORDER BY bns", true);
  sqlite3_stmt* note = prepare(h, "SELECT codsede FROM bolte WHERE codutente = ?1 AND numero = ?2 AND anno = ?3 LIMIT 1", true);
  sqlite3_stmt* site = prepare(h, "SELECT codclicli FROM sedi WHERE codcliente = ?1 AND codsed = ?2 LIMIT 1", true);
  sqlite3_bind_int(invoices, 1, kCompany);
  bindText(invoices, 2, "2012-01-01");
  bindText(invoices, 3, "2012-12-31");
  std::string out;
  // The number runs on through the whole file and does not restart at each invoice. Each "02"
  // record repeats the number of the "01" record it stands under.
  int group = 0;
  while (sqlite3_step(invoices) == SQLITE_ROW) {
    const int cust = sqlite3_column_int(invoices, 3);
    sqlite3_bind_int(customer, 1, cust);
    const bool taken = sqlite3_step(customer) == SQLITE_ROW && text(customer, 0) == "1";
    sqlite3_reset(customer);
    if (!taken) continue;
    const int number = sqlite3_column_int(invoices, 0);
    // The starting code is customer and site side by side: customer 7 with site 1 gives "71". It
    // stays when the note or its site is not found; in the fixture both are, and the site's code
    // takes its place.
    std::string ownCode = std::to_string(cust) + std::to_string(sqlite3_column_int(invoices, 4));
    sqlite3_bind_int(lines, 1, kCompany);
    sqlite3_bind_int(lines, 2, sqlite3_column_int(invoices, 5));
    sqlite3_bind_int(lines, 3, number);
    bindText(lines, 4, text(invoices, 1));
    long long last = 99999;
    while (sqlite3_step(lines) == SQLITE_ROW) {
      const long long numbo = sqlite3_column_int64(lines, 0);
      // Only neighbouring lines are compared, so the order by `bns` is what keeps a note's lines
      // together. The eight lines of a fixture invoice open two groups.
      if (numbo != last) {
        ++group;
        last = numbo;
        sqlite3_bind_int(note, 1, kCompany);
        sqlite3_bind_int64(note, 2, numbo);
        sqlite3_bind_int(note, 3, sqlite3_column_int(lines, 2));
        if (sqlite3_step(note) == SQLITE_ROW) {
          sqlite3_bind_int(site, 1, cust);
          sqlite3_bind_int(site, 2, sqlite3_column_int(note, 0));
          if (sqlite3_step(site) == SQLITE_ROW) {
            const std::string code = text(site, 0);
            // A site code that is empty or "0" clears the field, which is then written as 15
            // blanks, instead of falling back on customer and site.
            ownCode = code.empty() || code == "0" ? std::string() : code;
          }
          sqlite3_reset(site);
        }
        sqlite3_reset(note);
        char head[64];
        std::snprintf(head, sizeof head, "01%05d%06d", group, number);
        std::string r = head;
        r += yymmdd(text(invoices, 2));
        std::snprintf(head, sizeof head, "%06lld", numbo);
        r += head;
        r += yymmdd(text(lines, 1));
        // The parts above fill places 0 to 30, so this field starts right behind them. The literal
        // is the first 15 characters of the company name that filconadRequest gives.
        put(r, 31, "ORVA DEMO S.R.L", 15);
        put(r, 47, ownCode, 15);
        put(r, 93, text(invoices, 6), 1);
        padTo(r, 128);
        out += r + "\r\n";
      }
      const double q = sqlite3_column_double(lines, 6);
      // The test comes after the head record, so a note whose lines all have quantity zero still
      // has its head and its group number.
      if (q == 0) continue;
      const double p = sqlite3_column_double(lines, 7);
      char head[16];
      std::snprintf(head, sizeof head, "02%05d", group);
      std::string r = head;
      put(r, 7, text(lines, 3), 15);
      put(r, 22, text(lines, 4), 30);
      put(r, 52, text(lines, 5), 2);
      implied(r, q, 5, 2);
      implied(r, p, 6, 3);
      // The amount is rounded to four decimals here and to cents by implied: 3 pieces at 12.34
      // give 37.02, written "000003702". Quantity, price and amount take 7, 9 and 9 places, from
      // 54 to 79, and the literal below reaches 84, where the VAT code starts.
      implied(r, std::round(q * p * 10000.0) / 10000.0, 7, 2);
      r += "0000 ";
      put(r, 84, text(lines, 8), 2);
      r += " 1000000000000000000000000000000";
      padTo(r, 128);
      out += r + "\r\n";
    }
    sqlite3_reset(lines);
  }
  for (sqlite3_stmt* s : {invoices, customer, lines, note, site}) sqlite3_finalize(s);
  FILE* f = std::fopen(path, "wb");
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

// ---- The benchmarks ------------------------------------------------------------

orva::exchange::AccountantRequest accountantRequest() {
  orva::exchange::AccountantRequest r;
  r.company = kCompany;
  r.from = orva::dayNumber(QDate(2012, 1, 1));
  r.to = orva::dayNumber(QDate(2012, 12, 31));
  r.renumber = true;
  r.firstNumber = 1;
  r.today = QDate(2013, 1, 15);
  return r;
}

// The period and company are those bound in plainFilconad, and file 1 goes with its test for
// `disk` equal to "1".
orva::exchange::ChainRequest filconadRequest() {
  orva::exchange::ChainRequest r;
  r.company = kCompany;
  r.companyName = QStringLiteral("ORVA DEMO S.R.L. ROMA");
  r.from = orva::dayNumber(QDate(2012, 1, 1));
  r.to = orva::dayNumber(QDate(2012, 12, 31));
  r.fileNumber = 1;
  return r;
}

void accountantPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // The temporary byte array of the path lives until the whole call ends, so the pointer is valid
  // for all of plainAccountant.
  for (auto _ : state) plainAccountant(f->h(), f->file("plain.da").toLocal8Bit().constData(), "15/01/2013");
  bench_summary::left("accountant/plain", f->left("plain.da"));
  state.counters["invoices"] = f->invoices;
}

void accountantOrva(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const auto result = orva::exchange::writeAccountantFile(*f->db, accountantRequest(), f->file("orva.da"));
    // A run that ends in any other outcome is marked as failed, and ReportRuns leaves failed runs
    // out of the best times.
    if (result.outcome != orva::exchange::ExportOutcome::Written) state.SkipWithError("the run wrote nothing");
  }
  bench_summary::left("accountant/orva", f->left("orva.da"));
}

void filconadPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) plainFilconad(f->h(), f->file("plain.txt").toLocal8Bit().constData());
  bench_summary::left("filconad/plain", f->left("plain.txt"));
}

void filconadOrva(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  for (auto _ : state) {
    const auto result = orva::exchange::writeChainInvoiceFile(*f->db, filconadRequest(), f->file("orva.txt"));
    if (result.outcome != orva::exchange::ExportOutcome::Written) state.SkipWithError("the run wrote nothing");
  }
  bench_summary::left("filconad/orva", f->left("orva.txt"));
}

// Initialising this constant registers the benchmarks before main runs, so main needs no list of
// them.
const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // One iteration writes the whole file once. The three repetitions give three times, of which
    // the summary keeps the best.
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("accountant/plain", accountantPlain);
  add("accountant/orva", accountantOrva);
  add("filconad/plain", filconadPlain);
  add("filconad/orva", filconadOrva);
  // The summary finds times and results by these names, so they must be spelled as in the add
  // calls above; a name that matches no run is shown as "not run".
  bench_summary::ratio("accountant", "accountant/orva", "accountant/plain", 1.5,
                       "a year of 20,000 invoices to the accountant file, renumbered");
  bench_summary::ratio("filconad", "filconad/orva", "filconad/plain", 1.5,
                       "the same year's invoices of file 1 to filconad1.txt");
  return true;
}();

}  // namespace archive_exports_bench
