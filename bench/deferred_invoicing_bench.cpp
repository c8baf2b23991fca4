// Deferred invoicing against plain SQLite
// =======================================
//
// A year of a mid-size firm: 20,000 delivery notes of 8 lines (perishable
// and non-perishable goods, some free goods, some text lines) for 500
// customers, all invoiced in one run, by customer:
//   - deferred_detailed/orva: runDeferredInvoicing, detailed (a
//     non-perishable and a perishable invoice per customer where it has
//     such goods, every note line copied after the note's reference line);
//   - deferred_synthetic/orva: the synthetic run (lines summed per item);
//   - each beside ".../plain": the same invoice rows written with plain
//     prepared sqlite3 statements reused across rows, in one transaction:
//     the notes and their lines read, each item's kind looked up once, the
//     rows planned, the headers with their VAT summary, the lines, the notes
//     marked invoiced and the counter raised.
// Both sides write the same rows: the summary compares what each left in
// `fatte`, `fatmo`, `bolte` and `numeri`. Between iterations (not timed) the
// notes go back to "to invoice" and the invoices are deleted.
// The summary at the end of the program puts each run's best elapsed time
// beside plain SQLite's, measured in the same run; the target is at most 1.5.
//
// Run: build-bench/bench/orva_bench --benchmark_filter=deferred
// ORVA_BENCH_NOTES=<n> sets the number of notes (default 20000);
// ORVA_BENCH_BY_NUMBER=1 takes the notes by number instead, so that nearly
// every note starts an invoice of its own (some 25,000 invoices).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "platform/db/Database.h"
#include "platform/types/Currency.h"
#include "sales/deferred/DeferredRun.h"

namespace deferred_bench {

using orva::Currency;
using search_bench::Rng;

// The SQL text in Fixture and Plain spells out company 1, year 2012 and series 'FA' as literals,
// while request() takes them from these constants. Changing the year, the company or the invoice
// series here without changing those strings would make the two sides work on different rows.
constexpr int kCustomers = 500;
constexpr int kItems = 2000;
constexpr int kLinesPerNote = 8;
constexpr int kYear = 2012;
constexpr int kCompany = 1;
const char* const kNoteSeries = "BA";
const char* const kInvoiceSeries = "FA";

using search_bench::exec;

// On failure the message goes to stderr and the returned handle is null. The caller owns the
// statement and must finalize it; SQLITE_PREPARE_PERSISTENT tells SQLite that it will be kept and
// reused many times.
sqlite3_stmt* prepare(sqlite3* h, const std::string& sql) {
  sqlite3_stmt* s = nullptr;
  if (sqlite3_prepare_v3(h, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr) != SQLITE_OK)
    std::fprintf(stderr, "prepare failed: %s\n%s\n", sqlite3_errmsg(h), sql.c_str());
  return s;
}

// SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so callers may pass temporaries.
// The explicit length keeps trailing blanks, which some columns here are filled with.
void bindText(sqlite3_stmt* s, int i, const std::string& t) {
  sqlite3_bind_text(s, i, t.data(), int(t.size()), SQLITE_TRANSIENT);
}

// Both sides of every comparison run on this one archive, so each run must begin with reset(). The
// directory is declared before the database, hence destroyed after it: the file is closed before
// its folder is removed.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> db;
  int notes = 20000;
  sqlite3* h() const { return db->handle(); }

  bool setUp() {
    // A value that is not a number reads as 0 and is raised to 100 notes.
    if (const QByteArray n = qgetenv("ORVA_BENCH_NOTES"); !n.isEmpty()) notes = std::max(100, n.toInt());
    QString error;
    db = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema(), &error);
    if (!db) {
      std::fprintf(stderr, "cannot open the bench database: %s\n", qPrintable(error));
      return false;
    }
    // The whole fill goes into one transaction, since a commit for each row would make the set-up
    // far slower.
    exec(h(), "BEGIN");
    // Code '15' has rate 0 and is never given to an item: it is the stamp duty code that request()
    // passes and that Plain writes in ivabol.
    exec(h(),
         "INSERT INTO aliquote (codali, perce, dscaliquo) VALUES ('04', 4, 'IVA 4%'), ('10', 10, 'IVA 10%'), "
         "('22', 22, 'IVA 22%'), ('15', 0, 'ESENTE')");
    // The counter row has to exist beforehand, because Plain raises it with an UPDATE, which would
    // change nothing if the row were missing.
    exec(h(), "INSERT INTO numeri (codutente, tipo, anno, ultnum) VALUES (1, 'FA', 2012, 0)");
    Rng rng{2012};
    sqlite3_stmt* c = prepare(h(), "INSERT INTO clienti (codcliente, dsccliente, stato, bolli, impbol) "
                                   "VALUES (?1, ?2, 'A', ?3, ?4)");
    for (int i = 1; i <= kCustomers; ++i) {
      sqlite3_bind_int(c, 1, i);
      bindText(c, 2, "CLIENTE " + std::to_string(i) + " S.R.L.");
      // About one customer in five pays stamp duty, 2.00 per invoice; the others have 'N' and 0,
      // which Plain::stampOf turns into no duty.
      const bool stamp = rng.next() % 5 == 0;
      bindText(c, 3, stamp ? "S" : "N");
      sqlite3_bind_double(c, 4, stamp ? 2.0 : 0.0);
      sqlite3_step(c);
      sqlite3_reset(c);
    }
    sqlite3_finalize(c);
    const char* const codes[] = {"04", "10", "22"};
    std::vector<std::string> itemCode, itemVat;
    sqlite3_stmt* a = prepare(h(), "INSERT INTO articoli (codart, desart, ivart, umart, dep) VALUES (?1, ?2, ?3, 'PZ', ?4)");
    for (int i = 0; i < kItems; ++i) {
      itemCode.push_back("ART" + std::to_string(10000 + i));
      itemVat.push_back(codes[rng.next() % 3]);
      bindText(a, 1, itemCode.back());
      bindText(a, 2, "ARTICOLO " + std::to_string(i));
      bindText(a, 3, itemVat.back());
      // 'S' in dep marks perishable goods, about three items in ten, so most customers with
      // several notes get both kinds of invoice in the detailed run.
      bindText(a, 4, rng.next() % 10 < 3 ? "S" : "N");
      sqlite3_step(a);
      sqlite3_reset(a);
    }
    sqlite3_finalize(a);
    // The literal 'B' in flagfa marks each note as still to be invoiced; both the query in Plain
    // and reset() rely on that value.
    sqlite3_stmt* n = prepare(
        h(), "INSERT INTO bolte (codutente, anno, numero, codtipdoc, dataor, cliente, dsccliente, codsede, dscsede, "
             "regis, commesso, tipodoc, codlis, flagfa, agente, codpagamento) VALUES (1, 2012, ?1, 'BA', ?2, ?3, ?4, "
             "?5, ?6, '', 0, 'DDTVEN', '01', 'B', ?7, ?8)");
    sqlite3_stmt* l = prepare(
        h(), "INSERT INTO bolmo (codute, bannoc, bnumer, codtipdoc, bns, tipmov, articoli, eanrig, descrizione, "
             "unitam, lotto, quantita, prezzo, totrig, iva, bflag1, sconto, sconto2, colli, costof, cosmp, commesso, "
             "imballo) VALUES (1, 2012, ?1, 'BA', ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, 0, 0, ?14, "
             "?15, ?16, 0, 1)");
    for (int i = 1; i <= notes; ++i) {
      const int customer = 1 + int(rng.next() % kCustomers);
      // Spreads the notes evenly and in number order over the year. With 20,000 notes, note 1 gets
      // day 0 (1 January) and note 20,000 gets 19,999 * 365 / 20,000 = 364, which is 30 December
      // in a leap year.
      const int day = (i - 1) * 365 / notes;
      char date[11];
      // February has 29 days because kYear is 2012. The loop below takes off whole months until d
      // is a day within month m, both counted from 0.
      const int month[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      int m = 0, d = day;
      while (d >= month[m]) d -= month[m++];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d", kYear, m + 1, d + 1);
      sqlite3_bind_int(n, 1, i);
      bindText(n, 2, date);
      sqlite3_bind_int(n, 3, customer);
      bindText(n, 4, "CLIENTE " + std::to_string(customer) + " S.R.L.");
      // Site 0 stands for no separate site and has an empty name; sites 1 and 2 let a customer's
      // notes go to different places, which decides the site fields of the invoice.
      const int site = int(rng.next() % 3);
      sqlite3_bind_int(n, 5, site);
      bindText(n, 6, site ? "SEDE " + std::to_string(site) : "");
      sqlite3_bind_int(n, 7, 1 + customer % 12);
      sqlite3_bind_int(n, 8, 1 + customer % 5);
      sqlite3_step(n);
      sqlite3_reset(n);
      for (int k = 1; k <= kLinesPerNote; ++k) {
        sqlite3_bind_int(l, 1, i);
        sqlite3_bind_int(l, 2, k);
        // Only the last line of a note can be a text line, in about one note out of ten. The
        // random number for it is drawn only when k is 8, so reordering the condition would change
        // all the data that follows.
        const bool text = k == kLinesPerNote && rng.next() % 10 == 0;
        const int item = int(rng.next() % kItems);
        const double quantity = 1 + rng.next() % 20;
        // Prices run from 0.50 to 50.49 and pass through Currency, so that the stored number is
        // one that Currency can hold.
        const double price = Currency::fromDouble(0.5 + (rng.next() % 5000) / 100.0).toDouble();
        bindText(l, 3, text ? "NO" : "AR");
        bindText(l, 4, text ? std::string(15, ' ') : itemCode[size_t(item)]);
        bindText(l, 5, text ? "" : "80" + std::to_string(1000000000 + item));
        bindText(l, 6, text ? "CONSEGNA AL PIANO TERRA" : "ARTICOLO " + std::to_string(item));
        bindText(l, 7, text ? "  " : "PZ");
        bindText(l, 8, "L" + std::to_string(i % 97));
        // A text line has no quantity, price, total, VAT code or state. Its NULL total later reads
        // as zero, which keeps it out of the VAT summary.
        if (text) {
          for (int p : {9, 10, 11, 12, 13}) sqlite3_bind_null(l, p);
        } else {
          sqlite3_bind_double(l, 9, quantity);
          sqlite3_bind_double(l, 10, price);
          sqlite3_bind_double(l, 11, Currency::fromDouble(quantity * price).round2().toDouble());
          bindText(l, 12, itemVat[size_t(item)]);
          // About one goods line in twenty is free goods ('O'); the others are sales ('V').
          bindText(l, 13, rng.next() % 20 == 0 ? "O" : "V");
        }
        sqlite3_bind_double(l, 14, 1);
        sqlite3_bind_double(l, 15, price * 0.6);
        sqlite3_bind_double(l, 16, price * 0.62);
        sqlite3_step(l);
        sqlite3_reset(l);
      }
    }
    sqlite3_finalize(n);
    sqlite3_finalize(l);
    search_bench::sealFill(h());
    return true;
  }

  // Back to before a run: the notes to invoice, no invoices, the counter at 0.
  void reset() {
    exec(h(), "BEGIN");
    exec(h(), "DELETE FROM fatte");
    exec(h(), "DELETE FROM fatmo");
    // No filter is needed, since the fill creates every note with 'B'.
    exec(h(), "UPDATE bolte SET flagfa = 'B'");
    exec(h(), "UPDATE numeri SET ultnum = 0");
    exec(h(), "COMMIT");
    // In WAL mode this moves the deletes and updates into the database file and empties the log,
    // so that the timed run does not start with the log of the previous one.
    exec(h(), "PRAGMA wal_checkpoint(TRUNCATE)");
  }

  // What a run left: the invoices, their lines, the notes' flags, the counters.
  std::string left() {
    // With SELECT * every column counts, including those that Plain leaves to their defaults.
    return search_bench::rowsFingerprint(
        h(), {"SELECT * FROM fatte", "SELECT * FROM fatmo", "SELECT * FROM bolte", "SELECT * FROM numeri"});
  }
};

// May return null when the archive could not be set up; the benchmarks test for it and skip.
Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// ---- The program's run ------------------------------------------------------

bool byNumber() { return qEnvironmentVariableIsSet("ORVA_BENCH_BY_NUMBER"); }

// These settings must agree with the literals in Plain's SQL: the date range, the invoice date 31
// December 2012, 'FATTDIFF', stamp code '15' and a first number of 1, where Plain::next_ starts.
// Any difference would show up in the comparison of the rows left.
orva::sales::DeferredRunRequest request(orva::sales::DeferredKind kind) {
  orva::sales::DeferredRunRequest r;
  r.selection.company = kCompany;
  r.selection.from = QDate(kYear, 1, 1);
  r.selection.to = QDate(kYear, 12, 31);
  r.selection.byCustomer = !byNumber();
  r.kind = kind;
  r.invoiceDate = QDate(kYear, 12, 31);
  r.year = kYear;
  r.firstNumber = 1;
  r.series = QString::fromLatin1(kInvoiceSeries);
  r.documentType = QStringLiteral("FATTDIFF");
  r.stampDutyCode = QStringLiteral("15");
  return r;
}

// ---- Plain SQLite -----------------------------------------------------------

// The copied line fields, then the source's tipmov.
const char* const kCopied =
    "articoli, unitam, imballo, prezzo, costof, cosmp, quantita, bflag1, bflag2, descrizione, iva, totrig, eanrig, "
    "colli, lotto, codafo, scopro, przpro, sconto, sconto2, commesso, dsccolore, taglia, desfor, desgru";
// Must equal the number of columns in kCopied. Plain uses it both to read the lines and to number
// the parameters of the line insert, and the source's tipmov sits at this index, just past the
// copied fields.
constexpr int kCopiedCount = 25;
// Positions within kCopied, counted from 0; reordering that list means changing these too.
// Positions 1 (unitam) and 9 (descrizione) are written as bare numbers in writeInvoice.
enum { cArticoli = 0, cPrezzo = 3, cQuantita = 6, cBflag1 = 7, cIva = 10, cTotrig = 11, cCodafo = 15 };

// The text is fetched before its length, because the first call may convert the value and the byte
// count must refer to the converted text. NULL becomes an empty string.
std::string textOf(sqlite3_value* v) {
  const unsigned char* t = sqlite3_value_text(v);
  return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_value_bytes(v))) : std::string();
}
// Cuts trailing blanks only, so that blank-padded codes compare equal to unpadded ones.
std::string trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
// NULL and text that is not a number read as 0.
Currency moneyOf(sqlite3_value* v) { return Currency::fromDouble(sqlite3_value_double(v)); }

// Owns its sqlite3_value copies and frees them in the destructor. Moving leaves the source vector
// empty, so each value is freed once; declaring the move constructor also rules out copying, which
// would free them twice.
struct PlainLine {
  std::vector<sqlite3_value*> v;  // kCopiedCount, then the source tipmov
  bool text() const { return trimmed(textOf(v[kCopiedCount])) == "NO"; }
  ~PlainLine() {
    for (sqlite3_value* x : v) sqlite3_value_free(x);
  }
  PlainLine() = default;
  PlainLine(PlainLine&& o) noexcept : v(std::move(o.v)) {}
  PlainLine& operator=(PlainLine&&) = delete;
};

// The five raw value pointers are owned by the note but not freed by a destructor, because moving
// a note into the group just copies the pointers. Plain::flush frees them, so every note read has
// to pass through it exactly once.
struct PlainNote {
  int year, number, customer, site;
  std::string series, date, name, siteName;
  sqlite3_value *regis, *commesso, *codlis, *agente, *payment;
  std::vector<PlainLine> lines;
};

// The sums of one VAT code on one invoice. An invoice has one list of slots for sales and another
// for free goods.
struct Slot {
  std::string code;
  Currency taxable, tax;
};

// Performs one complete run: the constructor prepares the statements and loads the VAT rates, and
// run() reads the notes and writes the invoices a group at a time. Numbering and caches belong to
// the object, so a new one is built for each iteration.
class Plain {
 public:
  Plain(sqlite3* h, bool synthetic) : h_(h), synthetic_(synthetic) {
    // run() only compares neighbouring notes, so putting cliente first in the order is what brings
    // all notes of a customer into one group. By number, only consecutive notes of the same
    // customer share one.
    notes_ = prepare(h, std::string("SELECT anno, numero, codtipdoc, dataor, cliente, dsccliente, regis, commesso, "
                                    "codlis, agente, codpagamento, codsede, dscsede FROM bolte WHERE codutente = 1 AND flagfa = 'B' AND "
                                    "dataor >= '2012-01-01' AND dataor <= '2012-12-31' ORDER BY ") +
                            (byNumber() ? "anno, numero" : "cliente, codsede, anno, numero"));
    // tipmov is selected last, which places it at index kCopiedCount, where PlainLine::text()
    // looks for it. The order by bns keeps the note's own line order in the invoice.
    lines_ = prepare(h, std::string("SELECT ") + kCopied +
                            ", tipmov FROM bolmo WHERE codute = 1 AND bannoc = ?1 AND bnumer = ?2 AND codtipdoc = ?3 "
                            "ORDER BY bns");
    dep_ = prepare(h, "SELECT dep FROM articoli WHERE codart = ?1");
    rates_ = prepare(h, "SELECT codali, perce FROM aliquote");
    stamp_ = prepare(h, "SELECT bolli, impbol FROM clienti WHERE codcliente = ?1");
    // Parameters ?1 to ?12 are the single fields, ?13 to ?54 the seven groups of six VAT columns
    // added by the loop, and ?55 and ?56 the site. Since 13 + 7 * 6 = 55, an eighth group would
    // collide with the site parameters.
    std::string header = "INSERT INTO fatte (codutente, anno, numero, codtipdoc, dataor, dsccliente, cliente, codsede, "
                         "dscsede, regis, commesso, codlis, tipodoc, causa, agente, codpagamento, fl1ts, bolli, ivabol, "
                         "imsbol, totimp, totiva, totale";
    std::string params = "1, 2012, ?1, 'FA', '2012-12-31', ?2, ?3, ?55, ?56, ?4, ?5, ?6, 'FATTDIFF     ', 'Vendita', "
                         "?7, ?8, 'F', ?9, '15', 0, ?10, ?11, ?12";
    int p = 13;
    // The sales columns carry a two-digit number (imp01) and the free goods columns a plain one
    // (impom1). The order of the six columns must match the order of the binds at the end of
    // writeInvoice.
    for (int k = 1; k <= 7; ++k) {
      char n[8];
      std::snprintf(n, sizeof n, "%02d", k);
      header += std::string(", imp") + n + ", ims" + n + ", iva" + n + ", impom" + std::to_string(k) + ", imsm" +
                std::to_string(k) + ", ivam" + std::to_string(k);
      for (int i = 0; i < 6; ++i) params += ", ?" + std::to_string(p++);
    }
    insertHeader_ = prepare(h, header + ") VALUES (" + params + ")");
    std::string line = std::string("INSERT INTO fatmo (codute, bannoc, bnumer, codtipdoc, bns, ") + kCopied +
                       ", tipmov, bdator, annobo, numbo, codtipdocbo, databo) VALUES (1, 2012, ?1, 'FA', ?2";
    // After ?1 (number) and ?2 (bns) come 31 parameters: ?3 to ?27 for the copied fields, ?28 for
    // tipmov, and ?29 to ?33 for the invoice date and the source note's year, number, series and
    // date.
    for (int i = 0; i < kCopiedCount + 6; ++i) line += ", ?" + std::to_string(3 + i);
    insertLine_ = prepare(h, line + ")");
    flag_ = prepare(h, "UPDATE bolte SET flagfa = 'F' WHERE codutente = 1 AND anno = ?1 AND numero = ?2 AND "
                       "codtipdoc = ?3");
    // The condition on ultnum means the counter can only go up; a run without invoices binds 0 and
    // leaves it alone.
    counter_ = prepare(h, "UPDATE numeri SET ultnum = ?1 WHERE codutente = 1 AND tipo = 'FA' AND anno = 2012 AND "
                          "ultnum < ?1");
    // Rates are held as whole percentages, rounded to the nearest, under the trimmed code.
    while (sqlite3_step(rates_) == SQLITE_ROW)
      rate_[trimmed(textOf(sqlite3_column_value(rates_, 0)))] = int(sqlite3_column_double(rates_, 1) + 0.5);
  }
  ~Plain() {
    for (sqlite3_stmt* s : {notes_, lines_, dep_, rates_, stamp_, insertHeader_, insertLine_, flag_, counter_})
      sqlite3_finalize(s);
  }

  void run() {
    // Takes the write lock before the notes are read, so no other connection can change them
    // between reading and flagging.
    exec(h_, "BEGIN IMMEDIATE");
    std::vector<PlainNote> group;
    while (sqlite3_step(notes_) == SQLITE_ROW) {
      PlainNote n;
      n.year = sqlite3_column_int(notes_, 0);
      n.number = sqlite3_column_int(notes_, 1);
      n.series = textOf(sqlite3_column_value(notes_, 2));
      n.date = textOf(sqlite3_column_value(notes_, 3));
      n.customer = sqlite3_column_int(notes_, 4);
      n.name = textOf(sqlite3_column_value(notes_, 5));
      // A column value is only valid until the statement steps on, while the note lives until its
      // group is written, so the values are duplicated. They keep their type, NULL included, when
      // bound into the header.
      n.regis = sqlite3_value_dup(sqlite3_column_value(notes_, 6));
      n.commesso = sqlite3_value_dup(sqlite3_column_value(notes_, 7));
      n.codlis = sqlite3_value_dup(sqlite3_column_value(notes_, 8));
      n.agente = sqlite3_value_dup(sqlite3_column_value(notes_, 9));
      n.payment = sqlite3_value_dup(sqlite3_column_value(notes_, 10));
      n.site = sqlite3_column_int(notes_, 11);
      n.siteName = trimmed(textOf(sqlite3_column_value(notes_, 12)));
      readLines(n);
      // A change of customer closes the group, which must be written before the new note joins it.
      // Notes of customers 5, 5, 7 give one group of two and one of one.
      if (!group.empty() && group.front().customer != n.customer) flush(group);
      group.push_back(std::move(n));
    }
    sqlite3_reset(notes_);
    // The last group has no following note to close it. With no notes at all the group is empty
    // and flush returns at once.
    flush(group);
    // next_ is already one past the last number used.
    sqlite3_bind_int(counter_, 1, next_ - 1);
    sqlite3_step(counter_);
    sqlite3_reset(counter_);
    exec(h_, "COMMIT");
  }

 private:
  void readLines(PlainNote& n) {
    sqlite3_bind_int(lines_, 1, n.year);
    sqlite3_bind_int(lines_, 2, n.number);
    bindText(lines_, 3, n.series);
    while (sqlite3_step(lines_) == SQLITE_ROW) {
      PlainLine l;
      // The bound is inclusive, so that tipmov is read as well as the 25 copied fields.
      for (int i = 0; i <= kCopiedCount; ++i) l.v.push_back(sqlite3_value_dup(sqlite3_column_value(lines_, i)));
      n.lines.push_back(std::move(l));
    }
    sqlite3_reset(lines_);
  }

  // 0 either (text, unknown item), 1 non-perishable, 2 perishable.
  int goodsOf(const PlainLine& l) {
    if (l.text()) return 0;
    const std::string item = textOf(l.v[cArticoli]);
    // Items missing from articoli are cached too, as 0, so each code is looked up just once in a
    // run.
    auto it = dep_cache_.find(item);
    if (it != dep_cache_.end()) return it->second;
    bindText(dep_, 1, item);
    int goods = 0;
    if (sqlite3_step(dep_) == SQLITE_ROW) goods = textOf(sqlite3_column_value(dep_, 0)) == "S" ? 2 : 1;
    sqlite3_reset(dep_);
    dep_cache_[item] = goods;
    return goods;
  }

  // Duty applies only to customers with bolli 'S'; for others, or for an unknown customer, it
  // stays at the default amount. The cache saves a second look-up when one customer gets two
  // invoices.
  Currency stampOf(int customer) {
    auto it = stamp_cache_.find(customer);
    if (it != stamp_cache_.end()) return it->second;
    sqlite3_bind_int(stamp_, 1, customer);
    Currency duty;
    if (sqlite3_step(stamp_) == SQLITE_ROW && trimmed(textOf(sqlite3_column_value(stamp_, 0))) == "S")
      duty = Currency::fromDouble(sqlite3_column_double(stamp_, 1));
    sqlite3_reset(stamp_);
    stamp_cache_[customer] = duty;
    return duty;
  }

  // One planned invoice row. It points into the notes of the group, which must therefore stay
  // unchanged until writeInvoice returns. The quantity and total here are used only when summed is
  // set; otherwise the source line's own values are written.
  struct Out {
    const PlainNote* note;
    const PlainLine* line;  // null: the reference line
    int bns;
    bool summed = false;
    Currency quantity, total;
  };

  // Adds to the slot of that code or opens a new one, in order of first appearance. The header has
  // seven places for each list, so no eighth slot is opened.
  static void file(std::vector<Slot>& row, const std::string& code, Currency taxable, Currency tax) {
    for (Slot& s : row)
      if (s.code == code) {
        s.taxable += taxable;
        s.tax += tax;
        return;
      }
    if (row.size() < 7) row.push_back({code, taxable, tax});
  }

  // Writes the lines first, collecting the VAT sums on the way, and then the header that needs
  // those sums. The out list must not be empty, because the site is taken from its first row.
  void writeInvoice(const std::vector<PlainNote>& group, const std::vector<Out>& out, bool perishable) {
    const int number = next_++;
    std::vector<Slot> sale, free;
    for (const Out& o : out) {
      sqlite3_bind_int(insertLine_, 1, number);
      sqlite3_bind_int(insertLine_, 2, o.bns);
      if (!o.line) {
        // Bindings survive sqlite3_reset, so every copied field is cleared first; otherwise the
        // reference line would repeat values of the line written before it.
        for (int i = 0; i < kCopiedCount; ++i) sqlite3_bind_null(insertLine_, 3 + i);
        bindText(insertLine_, 3 + cArticoli, " ");
        bindText(insertLine_, 3 + 1, "  ");
        bindText(insertLine_, 3 + cIva, "0");
        // The date is cut by position and must be in the form yyyy-mm-dd: note 12 of series BA
        // dated 2012-03-05 gives "Rif. DDT N° 12/BA  Del  05/03/2012".
        const std::string d = o.note->date;
        bindText(insertLine_, 3 + 9, "Rif. DDT N° " + std::to_string(o.note->number) + "/" + o.note->series +
                                         "  Del  " + d.substr(8, 2) + "/" + d.substr(5, 2) + "/" + d.substr(0, 4));
        bindText(insertLine_, 3 + kCopiedCount, "NO");
      } else {
        for (int i = 0; i < kCopiedCount; ++i) sqlite3_bind_value(insertLine_, 3 + i, o.line->v[size_t(i)]);
        // Has to follow the loop above, which has just bound the source's value to this field.
        sqlite3_bind_null(insertLine_, 3 + cCodafo);
        if (o.summed) {
          sqlite3_bind_double(insertLine_, 3 + cQuantita, o.quantity.toDouble());
          sqlite3_bind_double(insertLine_, 3 + cTotrig, o.total.toDouble());
        }
        bindText(insertLine_, 3 + kCopiedCount, o.line->text() ? "NO" : "AR");
        const Currency total = o.summed ? o.total : moneyOf(o.line->v[cTotrig]);
        const std::string state = trimmed(textOf(o.line->v[cBflag1]));
        const std::string code = textOf(o.line->v[cIva]);
        // Lines with a zero total or a VAT code not in aliquote are still written but enter no
        // slot, and so do not count in the header. The same goes for states other than empty, V
        // and O.
        if (!total.isZero() && rate_.count(trimmed(code))) {
          const int rate = rate_[trimmed(code)];
          // A sale is filed with zero tax, because its tax is worked out later from the sum per
          // code; tax on free goods is worked out line by line here.
          if (state.empty() || state[0] == 'V') file(sale, code, total, Currency());
          else if (state[0] == 'O') file(free, code, total, total.percent(Currency::fromInt(rate), 4));
        }
      }
      bindText(insertLine_, 3 + kCopiedCount + 1, "2012-12-31");
      sqlite3_bind_int(insertLine_, 3 + kCopiedCount + 2, o.note->year);
      sqlite3_bind_int(insertLine_, 3 + kCopiedCount + 3, o.note->number);
      bindText(insertLine_, 3 + kCopiedCount + 4, o.note->series);
      bindText(insertLine_, 3 + kCopiedCount + 5, o.note->date);
      sqlite3_step(insertLine_);
      sqlite3_reset(insertLine_);
    }
    Currency taxable, tax;
    // Free goods reduce the taxable sales of the same code, yet their tax is still charged. With
    // sales of 100.00 and free goods of 10.00 at 22 percent, taxable is 90.00 and tax is 19.80 +
    // 2.20 = 22.00; with a duty of 2.00 the invoice total is 114.00.
    for (Slot& s : sale) {
      for (const Slot& f : free)
        if (f.code == s.code) s.taxable -= f.taxable;
      s.tax = s.taxable.percent(Currency::fromInt(rate_[trimmed(s.code)]), 4);
      taxable += s.taxable;
      tax += s.tax;
    }
    for (const Slot& f : free) tax += f.tax;
    // Only the totals are rounded to two decimals, after adding up; the amounts of the single
    // slots go into the header as computed.
    taxable = taxable.round2();
    tax = tax.round2();
    // Name, agent, price list and payment come from the first note of the group, even where later
    // notes differ.
    const PlainNote& first = group.front();
    const Currency stamp = stampOf(first.customer);
    sqlite3_stmt* s = insertHeader_;
    sqlite3_bind_int(s, 1, number);
    bindText(s, 2, first.name);
    sqlite3_bind_int(s, 3, first.customer);
    sqlite3_bind_value(s, 4, first.regis);
    sqlite3_bind_value(s, 5, first.commesso);
    sqlite3_bind_value(s, 6, first.codlis);
    sqlite3_bind_value(s, 7, first.agente);
    // A perishable invoice gets payment code 2 in place of the note's own.
    if (perishable) sqlite3_bind_int(s, 8, 2);
    else sqlite3_bind_value(s, 8, first.payment);
    sqlite3_bind_double(s, 9, stamp.toDouble());
    sqlite3_bind_double(s, 10, taxable.toDouble());
    sqlite3_bind_double(s, 11, tax.toDouble());
    sqlite3_bind_double(s, 12, (taxable + tax + stamp).toDouble());
    // The site its notes went to; none when they went to several.
    const PlainNote* delivered = out.front().note;
    // One row with a different site is enough to clear the pointer. In a synthetic run a summed
    // line points only to its first note, but the reference rows cover every note with lines, so
    // no site is missed.
    for (const Out& o : out)
      if (delivered && o.note->site != delivered->site) delivered = nullptr;
    const bool site = delivered && delivered->site != 0;
    sqlite3_bind_int(s, 55, site ? delivered->site : 0);
    bindText(s, 56, site ? delivered->siteName.substr(0, 35) : "");
    // Counts from 13 to 54 in the column order set up in the constructor. Unused slots are bound
    // as zeros and a two-blank code, which also overwrites what the previous invoice left bound.
    int p = 13;
    for (size_t k = 0; k < 7; ++k) {
      const bool held = k < sale.size();
      sqlite3_bind_double(s, p++, held ? sale[k].taxable.toDouble() : 0.0);
      sqlite3_bind_double(s, p++, held ? sale[k].tax.toDouble() : 0.0);
      bindText(s, p++, held ? sale[k].code : "  ");
      const bool given = k < free.size();
      sqlite3_bind_double(s, p++, given ? free[k].taxable.toDouble() : 0.0);
      sqlite3_bind_double(s, p++, given ? free[k].tax.toDouble() : 0.0);
      bindText(s, p++, given ? free[k].code : "  ");
    }
    sqlite3_step(s);
    sqlite3_reset(s);
  }

  // The invoices are written before the values are freed, since the header binds those of the
  // first note. A note without lines is not marked as invoiced, but its values are freed all the
  // same.
  void flush(std::vector<PlainNote>& group) {
    if (group.empty()) return;
    if (synthetic_) writeSynthetic(group);
    else writeDetailed(group);
    for (const PlainNote& n : group) {
      if (!n.lines.empty()) {
        sqlite3_bind_int(flag_, 1, n.year);
        sqlite3_bind_int(flag_, 2, n.number);
        bindText(flag_, 3, n.series);
        sqlite3_step(flag_);
        sqlite3_reset(flag_);
      }
      for (sqlite3_value* v : {n.regis, n.commesso, n.codlis, n.agente, n.payment}) sqlite3_value_free(v);
    }
    group.clear();
  }

  void writeDetailed(const std::vector<PlainNote>& group) {
    std::vector<Out> kinds[2];
    for (const PlainNote& n : group) {
      std::vector<int> goods;
      bool np = false, p = false;
      for (const PlainLine& l : n.lines) {
        goods.push_back(goodsOf(l));
        np = np || goods.back() == 1;
        p = p || goods.back() == 2;
      }
      // Text lines and unknown items follow the goods of their note: to the perishable invoice
      // only if the note has perishable goods and no others. Kinds {2, 2, 0} send the 0 to the
      // perishable invoice; {1, 2, 0} or {0} alone send it to the other.
      const int either = p && !np ? 2 : 1;
      for (int kind : {1, 2}) {
        std::vector<Out>& out = kinds[kind - 1];
        bool referenced = false;
        for (size_t i = 0; i < n.lines.size(); ++i) {
          if ((goods[i] == 0 ? either : goods[i]) != kind) continue;
          // The reference is added when the first line of this kind turns up, so a note is never
          // referred to on an invoice that has none of its lines. Numbering runs on through the
          // list: a note with two lines takes 1 to 3, and the next reference is 4.
          if (!referenced) out.push_back({&n, nullptr, int(out.size()) + 1});
          referenced = true;
          out.push_back({&n, &n.lines[i], int(out.size()) + 1});
        }
      }
    }
    // The non-perishable invoice goes first and so takes the lower number.
    if (!kinds[0].empty()) writeInvoice(group, kinds[0], false);
    if (!kinds[1].empty()) writeInvoice(group, kinds[1], true);
  }

  void writeSynthetic(const std::vector<PlainNote>& group) {
    std::vector<Out> out, refs;
    // Holds positions rather than pointers, because out grows and may move its rows in memory.
    std::unordered_map<std::string, size_t> byKey;
    for (const PlainNote& n : group) {
      if (n.lines.empty()) continue;
      refs.push_back({&n, nullptr, 0});
      for (const PlainLine& l : n.lines) {
        std::string item = trimmed(textOf(l.v[cArticoli]));
        // Text lines and lines without an item code are never summed; each keeps a row of its own.
        if (l.text() || item.empty()) {
          out.push_back({&n, &l, int(out.size()) + 1});
          continue;
        }
        for (char& c : item) c = char(std::toupper(static_cast<unsigned char>(c)));
        std::string state = trimmed(textOf(l.v[cBflag1]));
        // An empty state counts as a sale, so such lines are summed with those marked 'V'. Sales
        // and free goods of the same item stay on separate rows.
        state = state.empty() ? "V" : std::string(1, char(std::toupper(static_cast<unsigned char>(state[0]))));
        std::string code = textOf(l.v[cIva]);
        code.resize(2, ' ');
        // The separator character keeps the three parts apart, so that different combinations
        // cannot run together into the same key.
        const std::string key = item + '\x1f' + state + '\x1f' + code;
        auto it = byKey.find(key);
        if (it == byKey.end()) {
          byKey.emplace(key, out.size());
          // summed stays false here, so an item that occurs once is copied with its original
          // values.
          out.push_back({&n, &l, int(out.size()) + 1, false, moneyOf(l.v[cQuantita]), moneyOf(l.v[cTotrig])});
        } else {
          Out& o = out[it->second];
          // Only quantity and total are added up; price, description and the rest remain those of
          // the first line. Lines of 3 pieces for 30.00 and 2 for 20.00 give one row of 5 for
          // 50.00.
          o.summed = true;
          o.quantity += moneyOf(l.v[cQuantita]);
          o.total += moneyOf(l.v[cTotrig]);
        }
      }
    }
    if (refs.empty()) return;
    // References come after the goods and are numbered from 1001, or beyond the last line when
    // there are more than 1000: after 1200 rows the first is 1201. Thus they never share a bns
    // with a line.
    int reference = std::max(1000, int(out.size()));
    for (Out& r : refs) {
      r.bns = ++reference;
      out.push_back(r);
    }
    // The synthetic run does not split by kind of goods, so the payment is always the first
    // note's.
    writeInvoice(group, out, false);
  }

  sqlite3* h_;
  bool synthetic_;
  sqlite3_stmt *notes_, *lines_, *dep_, *rates_, *stamp_, *insertHeader_, *insertLine_, *flag_, *counter_;
  std::unordered_map<std::string, int> dep_cache_;
  std::unordered_map<int, Currency> stamp_cache_;
  std::map<std::string, int> rate_;
  int next_ = 1;
};

// ---- The benchmarks ------------------------------------------------------------

template <bool Synthetic>
void plainRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const std::string name = Synthetic ? "deferred_synthetic/plain" : "deferred_detailed/plain";
  for (auto _ : state) {
    state.PauseTiming();
    f->reset();
    state.ResumeTiming();
    // The temporary is built, run and destroyed within this statement, so preparing and finalizing
    // the statements is part of the measured time.
    Plain(f->h(), Synthetic).run();
    state.PauseTiming();
    // The rows left are recorded once per name, outside the timing, as later repetitions start
    // from the same state.
    if (!bench_summary::hasLeft(name)) bench_summary::left(name, f->left());
    state.ResumeTiming();
  }
  state.counters["notes"] = f->notes;
}

template <bool Synthetic>
void orvaRun(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const std::string name = Synthetic ? "deferred_synthetic/orva" : "deferred_detailed/orva";
  const auto kind = Synthetic ? orva::sales::DeferredKind::Synthetic : orva::sales::DeferredKind::Detailed;
  int invoices = 0;
  for (auto _ : state) {
    state.PauseTiming();
    f->reset();
    state.ResumeTiming();
    const orva::sales::DeferredRunResult result = orva::sales::runDeferredInvoicing(*f->db, request(kind));
    state.PauseTiming();
    if (!result.written()) state.SkipWithError("the run wrote nothing");
    invoices = result.invoices;
    if (!bench_summary::hasLeft(name)) bench_summary::left(name, f->left());
    state.ResumeTiming();
  }
  state.counters["invoices"] = invoices;
}

// Each plain run comes before the run it is compared with. A run of seconds
// on a shared machine swings by a third from one repetition to the next on
// either side, so each side keeps its best of five.
const bool registered = [] {
  // One iteration per repetition, because each run consumes the notes and needs a reset. The names
  // given here must match those used in plainRun, orvaRun and the ratio calls, which tie times and
  // recorded rows together by name.
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, fn)->Iterations(1)->Repetitions(5)->Unit(benchmark::kMillisecond);
  };
  add("deferred_detailed/plain", plainRun<false>);
  add("deferred_detailed/orva", orvaRun<false>);
  add("deferred_synthetic/plain", plainRun<true>);
  add("deferred_synthetic/orva", orvaRun<true>);
  bench_summary::ratio("deferred_detailed", "deferred_detailed/orva", "deferred_detailed/plain", 1.5,
                       "a year of 20,000 notes invoiced in one run, detailed");
  bench_summary::ratio("deferred_synthetic", "deferred_synthetic/orva", "deferred_synthetic/plain", 1.5,
                       "the same year invoiced in one run, synthetic");
  return true;
}();

}  // namespace deferred_bench
