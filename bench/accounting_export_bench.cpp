// The first note exported to the accounting packages against plain SQLite
// ========================================================================
//
// A year of first-note registrations (20,000 sales of 4 rows: the customer,
// two taxable rows and one tax row) exported to the TeamSystem file (one
// 6,999-character line a registration) and to the Prassi work and transfer
// files (head, A1, Z1 and U1 records, ctrcli filled). Beside each, plain
// SQLite reading the same rows and customers with prepared statements and
// writing the same bytes with stdio. Target: each export within 1.5 times its
// plain twin. The summary compares the twins' files (and the rows of ctrcli)
// with the exports'.
//
// Run: ./build-bench/bench/orva_bench --benchmark_filter=accounting_export
// ORVA_BENCH_REGISTRATIONS=<n> sets the registrations (default 20000).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "BenchSummary.h"
#include "SearchBenchSupport.h"
#include "data/Schemas.h"
#include "exchange/PrassiExport.h"
#include "exchange/TeamSystemExport.h"
#include "platform/db/Database.h"

namespace accounting_export_bench {

// The archive that all four benchmarks read. The exports leave clienti and pnota as filled; ctrcli
// is the one table the Prassi twin rewrites. Each benchmark writes its files in the same temporary
// folder under names of its own.
struct Fixture {
  QTemporaryDir dir;
  std::unique_ptr<orva::db::Database> data;
  int registrations = 20000;

  sqlite3* h() const { return data->handle(); }
  QString file(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
  // What a Prassi run left: its two files (named with `prefix`) and ctrcli.
  std::string prassiLeft(const std::string& prefix) const {
    return search_bench::fileFingerprint(file((prefix + "appoggio").c_str()).toStdString()) + " " +
           search_bench::fileFingerprint(file((prefix + "trasfer").c_str()).toStdString()) + " " +
           search_bench::rowsFingerprint(h(), "SELECT * FROM ctrcli");
  }

  bool setUp() {
    // A value below 100, or one that is not a number (toInt then gives 0), becomes 100.
    if (const QByteArray n = qgetenv("ORVA_BENCH_REGISTRATIONS"); !n.isEmpty()) registrations = std::max(100, n.toInt());
    data = orva::db::Database::open(dir.filePath(QStringLiteral("dati.mdb")), orva::data::dataSchema());
    if (!data) return false;
    sqlite3_exec(h(), "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* customer = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO clienti (codcliente, dsccliente, indirizzo, cap, citta, provincia, codfis, piva, "
                       "telefono1, fax, codpagamento) VALUES (?1, 'CLIENTE ' || ?1, 'VIA ROMA ' || ?1, '20100', "
                       "'MILANO', 'MI', 'RSSMRA80A01H501U', '01234567890', '02-123456', '02-654321', 3)",
                       -1, &customer, nullptr);
    // Codes 1 to 500 match the range of customerCode below, so every registration finds its
    // customer.
    for (int c = 1; c <= 500; ++c) {
      sqlite3_bind_int(customer, 1, c);
      sqlite3_step(customer);
      sqlite3_reset(customer);
    }
    sqlite3_finalize(customer);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(h(),
                       "INSERT INTO pnota (codutente, codpnota, nriga, registro, tipoiva, datare, datadocumento, "
                       "numdocumento, gruppo, conto, sottoco, importod, importoa, da, iva, fiva, numpa, annopa) "
                       "VALUES (1, ?1, ?2, 'RV', 'I', ?3, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?1, '2012')",
                       -1, &row, nullptr);
    // Each registration is four rows that balance. For r = 1 the taxable amounts are 1.25 and 1.50
    // and the tax is 0.28, so the customer's debit of 3.03 equals the three credits. The customer
    // row has to stay row 1: both plain twins take the customer from the first row.
    for (int r = 1; r <= registrations; ++r) {
      // Spreads the registrations over the leap year in ascending order: with 20,000 of them the
      // first falls on 1 January and the last, 365 days later, on 31 December.
      const std::string date = QDate(2012, 1, 1).addDays(r * 365 / registrations).toString(Qt::ISODate).toStdString();
      char number[16];
      // The digits start at the fourth character, as in "FA 00007". The twins skip three
      // characters to reach them, so the series and its blank must keep that length.
      std::snprintf(number, sizeof number, "FA %05d", r % 100000);
      const int customerCode = 1 + r % 500;
      const double taxable22 = (r % 1000) + 0.25, taxable10 = (r % 97) + 0.5;
      // The tax is rounded to whole cents before it is stored: 1.25 * 22 = 27.5 becomes 28 cents.
      // The 10% amount gets no tax row, so its tax in the Prassi file is zero.
      const double tax22 = double(qRound64(taxable22 * 22)) / 100;
      struct Row {
        int group, account, sub;
        double debit, credit;
        const char* side;
        int vat;
        const char* role;
      } rows[4] = {{10, 10, customerCode, taxable22 + tax22 + taxable10, 0, "D", 0, ""},
                   {40, 90, 4090001, 0, taxable22, "A", 22, "M"},
                   {21, 70, 2170001, 0, tax22, "A", 22, "I"},
                   {40, 90, 4090002, 0, taxable10, "A", 10, "M"}};
      for (int n = 0; n < 4; ++n) {
        sqlite3_bind_int(row, 1, r);
        sqlite3_bind_int(row, 2, n + 1);
        sqlite3_bind_text(row, 3, date.data(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(row, 4, number, -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(row, 5, rows[n].group);
        sqlite3_bind_int(row, 6, rows[n].account);
        sqlite3_bind_int(row, 7, rows[n].sub);
        sqlite3_bind_double(row, 8, rows[n].debit);
        sqlite3_bind_double(row, 9, rows[n].credit);
        sqlite3_bind_text(row, 10, rows[n].side, -1, SQLITE_STATIC);
        // The customer row stores a null code, not 0. The TeamSystem twin tells rows with VAT from
        // the others by that null.
        if (rows[n].vat) sqlite3_bind_int(row, 11, rows[n].vat);
        else sqlite3_bind_null(row, 11);
        sqlite3_bind_text(row, 12, rows[n].role, -1, SQLITE_STATIC);
        sqlite3_step(row);
        sqlite3_reset(row);
      }
    }
    sqlite3_finalize(row);
    search_bench::sealFill(h());
    return true;
  }
};

// Filled by whichever benchmark asks first. A failed setup is not tried again: the later callers
// get null as well and skip.
Fixture* fixture() { return search_bench::sharedFixture<Fixture>(); }

// --- plain twins ------------------------------------------------------------

void put(char* line, int position, const char* text, int width) {
  // Positions count from 1, as columns of the record. The text is cut at width and written without
  // a terminator, and a shorter one leaves the rest of the field as it was, so the caller blanks
  // the record first. Width counts bytes, not characters.
  const int n = int(std::strlen(text));
  std::memcpy(line + position - 1, text, size_t(std::min(n, width)));
}

// "#######0.00" (zeroWhole) or "#######.00" of a value in cents.
void amountText(char* out, long long cents, bool zeroWhole) {
  // The sign is set apart first, so that the division and the remainder work on a positive number.
  // The decimal mark is a comma: 5 cents gives "0,05" with zeroWhole and ",05" without, and -1234
  // gives "-12,34". The buffer must hold 24 bytes.
  const bool negative = cents < 0;
  const long long c = negative ? -cents : cents;
  if (c / 100 == 0 && !zeroWhole) std::snprintf(out, 24, "%s,%02lld", negative ? "-" : "", c % 100);
  else std::snprintf(out, 24, "%s%lld,%02lld", negative ? "-" : "", c / 100, c % 100);
}

// Rounding, not truncation, brings back the exact cents when the stored double lies a hair under
// its decimal value. A null column reads as 0.
long long centsOf(sqlite3_stmt* s, int col) { return llround(sqlite3_column_double(s, col) * 100); }

// A null column becomes an empty text, so callers can measure and copy it unchecked. The pointer
// belongs to the statement and ends with its next step or reset, so the text must be used or
// copied before that.
const char* textOf(sqlite3_stmt* s, int col) {
  const unsigned char* t = sqlite3_column_text(s, col);
  return t ? reinterpret_cast<const char*>(t) : "";
}

void dmy(char* out, const char* iso) {  // "2012-03-05" -> "05032012"
  // Reads fixed offsets 5 and 8, so the text must be at least a full yyyy-mm-dd date. Nine bytes
  // hold the eight digits and the terminator.
  std::snprintf(out, 9, "%.2s%.2s%.4s", iso + 8, iso + 5, iso);
}

// One pass over the sorted rows with a single line buffer. A new registration number writes out
// the finished line and starts a blank one from its first row; every row then adds its VAT and
// account fields. This works because the ORDER BY keeps a registration's rows together and in row
// order.
void teamSystemPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // A file name different from the program's, so that both outputs exist side by side and neither
  // run overwrites the other.
  const QByteArray path = f->file("plain-traf2000.txt").toLocal8Bit();
  for (auto _ : state) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_stmt* customer = nullptr;
    sqlite3_prepare_v2(f->h(),
                       "SELECT codpnota, datare, datadocumento, numdocumento, gruppo, conto, sottoco, importod, "
                       "importoa, da, iva, fiva, numpa, annopa FROM pnota WHERE codutente = ?1 AND tipoiva = 'I' "
                       "ORDER BY registro, datare, codpnota, nriga",
                       -1, &rows, nullptr);
    sqlite3_prepare_v2(f->h(),
                       "SELECT codcliente, dsccliente, indirizzo, cap, citta, provincia, codfis, piva, telefono1, "
                       "fax, codpagamento FROM clienti WHERE codcliente = ?1 LIMIT 1",
                       -1, &customer, nullptr);
    sqlite3_bind_int(rows, 1, 1);
    const std::string temp = path.toStdString() + ".tmp";
    FILE* out = std::fopen(temp.c_str(), "wb");
    // 6,999 characters and the two line-end bytes, with no room for a terminator: the buffer is
    // written by length and must not be treated as a C string.
    char line[7001];
    // A negative number means that no line has been started, so the first flush writes nothing.
    long long registration = -1;
    int rowCount = 0, vatSlots = 0, taxableSlots = 0;
    // Gives each VAT code a slot in the order it first appears within the registration. In the
    // bench data 22 takes slot 0, its tax row finds the same slot again, and 10 takes slot 1.
    std::map<int, int> slotOfCode;
    char a[32], b[32];
    const auto flush = [&] {
      if (registration >= 0) std::fwrite(line, 1, 7001, out);
    };
    while (sqlite3_step(rows) == SQLITE_ROW) {
      const long long code = sqlite3_column_int64(rows, 0);
      // In the bench data one of the two sides is zero, so the sum is the row's amount whichever
      // side it is on.
      const long long amount = centsOf(rows, 7) + centsOf(rows, 8);
      if (code != registration) {
        flush();
        registration = code;
        std::memset(line, ' ', 6999);
        line[6999] = '\r';
        line[7000] = '\n';
        // The slots and row positions belong to one registration. Carried over, they would push
        // the next line's fields into later columns.
        rowCount = vatSlots = taxableSlots = 0;
        slotOfCode.clear();
        put(line, 6, "30", 2);
        put(line, 134, "N", 1);
        put(line, 6289, "S", 1);
        sqlite3_bind_int64(customer, 1, sqlite3_column_int64(rows, 6));
        // The lookup is stepped only when the first row is on group 10, account 10. Otherwise, or
        // when no customer matches, the code field is "00000" and the customer's fields stay
        // blank.
        const bool found = sqlite3_column_int(rows, 4) == 10 && sqlite3_column_int(rows, 5) == 10 &&
                           sqlite3_step(customer) == SQLITE_ROW;
        std::snprintf(a, sizeof a, "%05lld", found ? sqlite3_column_int64(customer, 0) : 0LL);
        put(line, 8, a, 5);
        if (found) {
          put(line, 13, textOf(customer, 1), 32);
          put(line, 45, textOf(customer, 2), 30);
          std::snprintf(a, sizeof a, "%05d", std::atoi(textOf(customer, 3)));
          put(line, 75, a, 5);
          put(line, 80, textOf(customer, 4), 25);
          put(line, 105, textOf(customer, 5), 2);
          put(line, 107, textOf(customer, 6), 16);
          put(line, 123, textOf(customer, 7), 11);
          put(line, 213, textOf(customer, 8), 20);
          put(line, 237, textOf(customer, 9), 9);
          std::snprintf(a, sizeof a, "%04lld", sqlite3_column_int64(customer, 10));
          put(line, 253, a, 4);
          put(line, 268, "001Fattura di vend", 18);
          put(line, 6738, "C", 1);
        }
        // Only now, because the texts copied above point into the statement's current row. The
        // reset is also needed before the next registration can bind its own customer.
        sqlite3_reset(customer);
        put(line, 246, "0000000", 7);
        dmy(a, textOf(rows, 1));
        put(line, 372, a, 8);
        dmy(a, textOf(rows, 2));
        put(line, 380, a, 8);
        // A sales document's number (FA, F1, NC) gives its digits after the
        // series; any other number its first five characters.
        const char* number = textOf(rows, 3);
        const bool sales = std::strncmp(number, "FA", 2) == 0 || std::strncmp(number, "F1", 2) == 0 ||
                           std::strncmp(number, "NC", 2) == 0;
        // "FA 00007" gives "00007". A sales number of three characters or fewer leaves the field
        // blank.
        put(line, 396, !sales ? number : std::strlen(number) > 3 ? number + 3 : "", 5);
        put(line, 403, textOf(rows, 12), 6);
        put(line, 409, textOf(rows, 13), 4);
        // This is the amount of the registration's first row, which in the bench data is the
        // customer's total, "3,03" for registration 1.
        amountText(a, amount, true);
        put(line, 723, a, 12);
      }
      const bool first = rowCount == 0;
      if (sqlite3_column_type(rows, 10) != SQLITE_NULL) {
        const int vat = sqlite3_column_int(rows, 10);
        auto slot = slotOfCode.find(vat);
        if (slot == slotOfCode.end()) slot = slotOfCode.emplace(vat, vatSlots++).first;
        amountText(a, amount, false);
        const bool taxable = std::strcmp(textOf(rows, 11), "M") == 0;
        // A slot is 31 columns wide, with the taxable amount at its start and the tax 20 columns
        // in. Code 22 in slot 0 writes at 475 and 495, and code 10 in slot 1 writes at 506. A
        // second row of the same kind and code would overwrite the first.
        put(line, 475 + 31 * slot->second + (taxable ? 0 : 20), a, taxable ? 12 : 11);
        if (taxable) {
          std::snprintf(b, sizeof b, "%07lld", sqlite3_column_int64(rows, 6));
          // These fields go by taxable row, not by VAT code, so they have a counter of their own.
          // It moves on only in the second call, after both fields have used it: the first row
          // writes at 735 and 742, the second at 754 and 761.
          put(line, 735 + 19 * taxableSlots, b, 7);
          put(line, 742 + 19 * taxableSlots++, a, 12);
        }
      }
      // The first row has nine nines in place of its account, which makes ten characters with the
      // side; the others have seven digits and the side, eight in all. The amount follows
      // directly, so its column depends on that length: 983 for the first row, 1045 for the
      // second.
      if (first) std::snprintf(b, sizeof b, "999999999%s", textOf(rows, 9));
      else std::snprintf(b, sizeof b, "%07lld%s", sqlite3_column_int64(rows, 6), textOf(rows, 9));
      amountText(a, amount, true);
      put(line, 973 + 64 * rowCount, b, 10);
      put(line, 973 + 64 * rowCount + int(std::strlen(b)), a, 12);
      ++rowCount;
    }
    // The loop writes a line only when the next registration begins, so the last one is still in
    // the buffer.
    flush();
    std::fclose(out);
    // The final name is given only after the file is closed, so it stands for a complete export.
    std::rename(temp.c_str(), path.constData());
    sqlite3_finalize(rows);
    sqlite3_finalize(customer);
  }
  // Read after the timed loop, so that hashing the file does not count as export time.
  bench_summary::left("accounting_export/teamsystem_plain", search_bench::fileFingerprint(path.toStdString()));
}

void teamSystemCore(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  // Company 1, the one the plain twin binds in its SELECT.
  const orva::exchange::TeamSystemRequest request{1, {}, f->file("traf2000.txt")};
  for (auto _ : state) {
    // Any other outcome ends the benchmark with an error before a fingerprint is recorded, so a
    // failed export does not pass as a measure.
    if (orva::exchange::exportTeamSystem(*f->data, request).outcome != orva::exchange::ExportOutcome::Written)
      return state.SkipWithError("export not written");
  }
  bench_summary::left("accounting_export/teamsystem", search_bench::fileFingerprint(request.path.toStdString()));
}

// Loads all rows into memory, then goes over them twice: once for an A1 record per customer, once
// for the Z1 records with each registration's U1 records behind them. All records gather in one
// string of 256-byte pieces, from which both files are written at the end.
void prassiPlain(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  const QByteArray work = f->file("plain-appoggio").toLocal8Bit(), transfer = f->file("plain-trasfer").toLocal8Bit();
  for (auto _ : state) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_stmt* customer = nullptr;
    sqlite3_stmt* ctr = nullptr;
    sqlite3_prepare_v2(f->h(),
                       "SELECT codpnota, nriga, datare, datadocumento, numdocumento, sottoco, importod, importoa, da, "
                       "iva, fiva FROM pnota WHERE codutente = ?1 AND tipoiva = 'I' AND registro = 'RV' "
                       "ORDER BY datare, codpnota, nriga",
                       -1, &rows, nullptr);
    sqlite3_prepare_v2(f->h(),
                       "SELECT dsccliente, descli2, piva, codfis, indirizzo, cap, citta, provincia, telefono1 FROM "
                       "clienti WHERE codcliente = ?1 LIMIT 1",
                       -1, &customer, nullptr);
    sqlite3_prepare_v2(f->h(), "INSERT INTO ctrcli (codcliente) VALUES (?1)", -1, &ctr, nullptr);
    sqlite3_bind_int(rows, 1, 1);
    // The first 256 bytes are held for the head, which contains the number of customers and so can
    // be filled in only after the passes.
    std::string records(256, ' ');
    std::map<long long, bool> seen;
    // The texts are kept as strings because SQLite's pointers do not outlive the next step. The
    // order of the members is the order of the initialiser below, which is not that of the
    // SELECT's columns. A null VAT code is read as 0.
    struct Row {
      long long reg;
      int line;
      std::string date, docDate, number, side, role;
      long long sub, debit, credit;
      int vat;
    };
    std::vector<Row> all;
    while (sqlite3_step(rows) == SQLITE_ROW)
      all.push_back({sqlite3_column_int64(rows, 0), sqlite3_column_int(rows, 1), textOf(rows, 2), textOf(rows, 3),
                     textOf(rows, 4), textOf(rows, 8), textOf(rows, 10), sqlite3_column_int64(rows, 5),
                     centsOf(rows, 6), centsOf(rows, 7), sqlite3_column_int(rows, 9)});
    // Started after the SELECT has been read to its end. Emptying ctrcli first makes every
    // iteration leave the same customers in it.
    sqlite3_exec(f->h(), "BEGIN IMMEDIATE; DELETE FROM ctrcli", nullptr, nullptr, nullptr);
    int parties = 0;
    char r[257];
    for (const Row& row : all) {
      // Only first rows name a customer, and each customer is handled once: 20,000 registrations
      // give 500 A1 records. The code is marked as seen before the lookup, so one that is not
      // found is not looked up again.
      if (row.line != 1 || seen[row.sub]) continue;
      seen[row.sub] = true;
      sqlite3_bind_int64(customer, 1, row.sub);
      if (sqlite3_step(customer) == SQLITE_ROW) {
        std::memset(r, ' ', 256);
        // Nine characters, "A11000007" for customer 7, and a terminator in the tenth byte, which
        // the next line turns back into a blank.
        std::snprintf(r, 10, "A11%06lld", row.sub);
        r[9] = ' ';
        put(r, 16, "0", 1);
        put(r, 17, textOf(customer, 0), 30);
        put(r, 47, textOf(customer, 1), 20);
        put(r, 67, textOf(customer, 2), 11);
        put(r, 78, textOf(customer, 3), 16);
        put(r, 94, textOf(customer, 4), 35);
        put(r, 129, textOf(customer, 5), 5);
        put(r, 134, textOf(customer, 6), 20);
        put(r, 154, textOf(customer, 7), 2);
        put(r, 156, textOf(customer, 8), 12);
        put(r, 168, "0", 1);
        put(r, 179, "0000000", 7);
        records.append(r, 256);
        sqlite3_bind_int64(ctr, 1, row.sub);
        sqlite3_step(ctr);
        sqlite3_reset(ctr);
        ++parties;
      }
      sqlite3_reset(customer);
    }
    // Starts at -1 because it is raised when a registration begins, so the first one is numbered
    // 0.
    int protocol = -1, z1 = 0, u1 = 0;
    std::map<int, long long> taxable, vat;
    long long customerCode = 0;
    // Writes one U1 record for each VAT code of the registration just ended, in ascending code
    // order. A zero amount is skipped and uses up no sequence number. A code without a tax row
    // gets zero tax, as vat[code] creates the entry: registration 1 gives 150 cents at code 10
    // with tax 0, then 125 cents at code 22 with tax 28.
    const auto vatRecords = [&] {
      int sequence = 0;
      for (const auto& [code, amount] : taxable) {
        if (amount == 0) continue;
        std::memset(r, ' ', 256);
        std::snprintf(r, 257, "U1%06d%02d     %06lld%011lld%02d%09lld000409000001", protocol, ++sequence, customerCode,
                      amount, code, vat[code]);
        // The text above is 55 characters long, so its terminator stands here and has to become a
        // blank again.
        r[55] = ' ';
        records.append(r, 256);
        ++u1;
      }
    };
    long long previous = 0;
    for (const Row& row : all) {
      if (row.number.compare(0, 2, "FA") != 0) continue;
      if (row.reg != previous) {
        // Must come before the protocol is raised, the maps are cleared and customerCode is
        // replaced, as it still needs the values of the registration before. On the first
        // registration the maps are empty and nothing is written.
        vatRecords();
        ++protocol;
        taxable.clear();
        vat.clear();
        previous = row.reg;
      }
      if (row.line == 1) customerCode = row.sub;
      // Rows of the same code are added up, so several taxable rows at one rate end in a single U1
      // record.
      if (row.role == "M") taxable[row.vat] += row.debit + row.credit;
      if (row.role == "I") vat[row.vat] += row.debit + row.credit;
      std::memset(r, ' ', 256);
      // Dates are written as yymmdd, and the number is cut to seven characters, "FA 00001" to "FA
      // 0000", with its full digits repeated after the description. The text fills 74 columns; its
      // terminator falls in column 75, where the account written below covers it.
      std::snprintf(r, 257, "Z1%06d%02d     %.2s%.2s%.2s0%.2s%.2s%.2s%-7.7s2%05d083FATTURA NR. %-18d", protocol,
                    row.line, row.date.c_str() + 2, row.date.c_str() + 5, row.date.c_str() + 8, row.docDate.c_str() + 2,
                    row.docDate.c_str() + 5, row.docDate.c_str() + 8, row.number.c_str(), protocol,
                    std::atoi(row.number.c_str() + 3));
      char account[11], counter[11];
      std::snprintf(account, sizeof account, "0115%06lld", customerCode);
      // The customer's row has the customer as account and a fixed sales account as counterpart.
      // On the other rows it is the reverse: the account follows from the role and the counterpart
      // is the customer, "0115000002" for customer 2.
      if (row.line == 1) {
        put(r, 75, account, 10);
        put(r, 86, "0409000001", 10);
      } else {
        put(r, 75, row.role == "I" ? "0217000001" : "0409000001", 10);
        std::memcpy(counter, account, 11);
        put(r, 86, counter, 10);
      }
      put(r, 85, row.side.c_str(), 1);
      std::snprintf(account, sizeof account, "%010lld", 0LL);
      char amount[12];
      // Eleven digits of cents from the row's own side, with the terminator left out when put
      // copies them.
      std::snprintf(amount, sizeof amount, "%011lld", row.side == "D" ? row.debit : row.credit);
      put(r, 98, amount, 11);
      put(r, 218, "0", 1);
      records.append(r, 256);
      ++z1;
    }
    // The loop writes a registration's U1 records when the next one begins, so those of the last
    // are written here.
    vatRecords();
    std::memset(r, ' ', 256);
    // The date pieces 12, 04 and 30 are the day that prassiCore passes as today; the two must
    // change together or the files differ. The last two counts are zero at this point. The text is
    // 65 characters long, and the next line blanks its terminator.
    std::snprintf(r, 257, " 1%23s001%.2s  %.2s%.2s  AZU      %06d%06d%06d", "", "12", "04", "30", parties, 0, 0);
    r[65] = ' ';
    put(r, 66, "000000000000000000000000000000000000", 36);
    put(r, 111, "000000000000000000000000000000000000000000000000000000", 54);
    std::memcpy(records.data(), r, 256);
    const std::string workTemp = work.toStdString() + ".tmp", transferTemp = transfer.toStdString() + ".tmp";
    FILE* w = std::fopen(workTemp.c_str(), "wb");
    // The work file has each record on a line of its own, and its head keeps the two zero counts.
    // It therefore has to be written before the head is changed for the transfer file.
    for (size_t at = 0; at < records.size(); at += 256) {
      std::fwrite(records.data() + at, 1, 256, w);
      std::fwrite("\r\n", 1, 2, w);
    }
    std::fclose(w);
    // Puts the Z1 and U1 counts in columns 54 to 65 of the head, right after the number of
    // customers. With 20,000 registrations they are 80,000 and 40,000, giving "080000040000". The
    // transfer file then takes all records in one run, with no line ends.
    std::snprintf(r, 13, "%06d%06d", z1, u1);
    std::memcpy(records.data() + 53, r, 12);
    FILE* t = std::fopen(transferTemp.c_str(), "wb");
    std::fwrite(records.data(), 1, records.size(), t);
    std::fclose(t);
    // The rows of ctrcli are committed once both temporary files are written and closed, and the
    // files get their final names after that.
    sqlite3_exec(f->h(), "COMMIT", nullptr, nullptr, nullptr);
    std::rename(workTemp.c_str(), work.constData());
    std::rename(transferTemp.c_str(), transfer.constData());
    for (sqlite3_stmt* s : {rows, customer, ctr}) sqlite3_finalize(s);
  }
  // ctrcli is shared with the program's export, so it is read here, before another benchmark can
  // refill it.
  bench_summary::left("accounting_export/prassi_plain", f->prassiLeft("plain-"));
}

void prassiCore(benchmark::State& state) {
  Fixture* f = fixture();
  if (!f) return state.SkipWithError("no bench archive");
  orva::exchange::PrassiRequest request;
  request.company = 1;
  // A fixed day in place of the current one, so that the files come out the same whenever the
  // benchmark runs.
  request.today = QDate(2012, 4, 30);
  request.workPath = f->file("appoggio");
  request.transferPath = f->file("trasfer");
  for (auto _ : state) {
    if (orva::exchange::exportPrassi(*f->data, request).outcome != orva::exchange::ExportOutcome::Written)
      return state.SkipWithError("export not written");
  }
  bench_summary::left("accounting_export/prassi", f->prassiLeft(""));
}

const bool registered = [] {
  const auto add = [](const char* name, void (*fn)(benchmark::State&)) {
    // Two exports in each timed run and three runs of each benchmark. The second export goes over
    // the files and the ctrcli rows left by the first, so both sides are also measured replacing
    // an earlier result.
    benchmark::RegisterBenchmark(name, fn)->Iterations(2)->Repetitions(3)->Unit(benchmark::kMillisecond);
  };
  add("accounting_export/teamsystem_plain", teamSystemPlain);
  add("accounting_export/teamsystem", teamSystemCore);
  add("accounting_export/prassi_plain", prassiPlain);
  add("accounting_export/prassi", prassiCore);
  // The names must match those given to add and to left above, since the summary joins times and
  // fingerprints by name. Each export is held against its own twin, so one can miss the target
  // while the other meets it.
  bench_summary::ratio("accounting_export_teamsystem", "accounting_export/teamsystem",
                       "accounting_export/teamsystem_plain", 1.5,
                       "a year of first-note registrations (20,000 of 4 rows) to the TeamSystem file");
  bench_summary::ratio("accounting_export_prassi", "accounting_export/prassi", "accounting_export/prassi_plain", 1.5,
                       "the same year to the Prassi work and transfer files, ctrcli filled");
  return true;
}();

}  // namespace accounting_export_bench
