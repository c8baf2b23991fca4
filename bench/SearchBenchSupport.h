#pragma once

// What the search benches share: a repeatable random sequence for the
// archives they fill, one archive per bench program run, and the plain
// SQLite side's way of reading the rows a grid takes in.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "BenchSummary.h"

namespace search_bench {

struct Rng {
  uint64_t state;
  uint32_t next() {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return uint32_t(state >> 33);
  }
};

inline double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The plain SQLite side's statements: one run, and one prepared to be
// stepped and reset across rows (`persistent` when it is kept for a whole
// run).
inline void exec(sqlite3* h, const char* sql) { sqlite3_exec(h, sql, nullptr, nullptr, nullptr); }
inline sqlite3_stmt* prepare(sqlite3* h, const char* sql, bool persistent = false) {
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v3(h, sql, -1, persistent ? SQLITE_PREPARE_PERSISTENT : 0, &s, nullptr);
  return s;
}

// The program's exact money arithmetic written in plain SQL, for the twins
// to do the same work: a stored amount (a double of at most four decimals,
// empty as 0) as whole ten-thousandths; the quotient of two whole numbers
// rounded halves to even; a product of two amounts rounded once to
// `places` decimals, halves to even, in units of that place.
inline std::string plainUnits(const std::string& x) {
  return "CAST(ROUND(COALESCE(" + x + ", 0) * 10000) AS INTEGER)";
}
inline std::string plainHalfEven(const std::string& n, const std::string& d) {
  const std::string q = "((" + n + ") / (" + d + "))", r = "abs((" + n + ") % (" + d + "))";
  return "(" + q + " + CASE WHEN 2 * " + r + " > abs(" + d + ") OR (2 * " + r + " = abs(" + d + ") AND " + q +
         " % 2 <> 0) THEN CASE WHEN ((" + n + ") < 0) = ((" + d + ") < 0) THEN 1 ELSE -1 END ELSE 0 END)";
}
inline std::string plainTimes(const std::string& a, const std::string& b, int places) {
  std::string divisor = "1";
  for (int i = places; i < 8; ++i) divisor += "0";
  return plainHalfEven(plainUnits(a) + " * " + plainUnits(b), divisor);
}

// Ends a fill run in one transaction: committed, analysed for the planner
// and checkpointed, so the timed runs start from a settled file.
inline void sealFill(sqlite3* h) {
  sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
  sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
}

// The archive, filled at first use and kept for every benchmark of the run;
// null when it could not be made.
template <class Fixture>
Fixture* sharedFixture() {
  static std::unique_ptr<Fixture> f;
  static bool ready = false;
  if (!f) {
    f = std::make_unique<Fixture>();
    ready = f->setUp();
    bench_summary::releaseAtEnd([] {
      f.reset();
      ready = false;
    });
  }
  return ready ? f.get() : nullptr;
}

// Steps the rows the grid takes in, reading every column as the model does.
inline int64_t stepShown(sqlite3_stmt* s, int rows, int columns) {
  int64_t bytes = 0;
  for (int r = 0; r < rows && sqlite3_step(s) == SQLITE_ROW; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (sqlite3_column_type(s, c) == SQLITE_TEXT) bytes += sqlite3_column_bytes(s, c);
      else bytes += sqlite3_column_int64(s, c);
    }
  }
  sqlite3_reset(s);
  return bytes;
}

// A fingerprint of every row a SELECT returns, every column with its type:
// what a run left in its tables, for the summary to compare with its twin's.
// The rows are taken as a set (the order a table gives them in is no part
// of what a run leaves).
// Each column's values are fingerprinted too (as a set, by name), so that a
// difference names the columns it lies in.
// With `shown`, each row is also written out as text, a line per row, as
// the fingerprint sees it (to read where two sides differ).
inline std::string rowsFingerprint(sqlite3* h, const char* sql, std::vector<std::string>* shown = nullptr) {
  sqlite3_stmt* s = prepare(h, sql);
  if (!s) return std::string("no statement: ") + sqlite3_errmsg(h);
  const int n = sqlite3_column_count(s);
  std::vector<uint64_t> rows;
  std::vector<uint64_t> columns(size_t(n), 0);
  const size_t firstShown = shown ? shown->size() : 0;
  while (sqlite3_step(s) == SQLITE_ROW) {
    bench_summary::Fingerprint row;
    std::string line;
    for (int c = 0; c < n; ++c) {
      bench_summary::Fingerprint cell;
      const int type = sqlite3_column_type(s, c);
      // A number as its value to six decimals, whole or not: a sum added up
      // in another order differs in its last bit, not in what it says.
      const unsigned char kind = type == SQLITE_INTEGER ? SQLITE_FLOAT : static_cast<unsigned char>(type);
      cell.add(&kind, 1);
      if (type == SQLITE_INTEGER && std::llabs(sqlite3_column_int64(s, c)) > (1LL << 52)) {
        const sqlite3_int64 v = sqlite3_column_int64(s, c);
        cell.add(&v, sizeof v);
      } else if (type == SQLITE_INTEGER || type == SQLITE_FLOAT) {
        const double v = sqlite3_column_double(s, c);
        char text[64];
        const int length = std::snprintf(text, sizeof text, "%.6f", v == 0 ? 0.0 : v);
        cell.add(text, size_t(length));
        if (shown) line.append(text, size_t(length));
      } else if (type != SQLITE_NULL) {
        cell.add(sqlite3_column_blob(s, c), size_t(sqlite3_column_bytes(s, c)));
        if (shown) line.append("'").append(static_cast<const char*>(sqlite3_column_blob(s, c)),
                                          size_t(sqlite3_column_bytes(s, c))).append("'");
      }
      if (shown) line.append(c + 1 < n ? "|" : "");
      row.add(&cell.hash, sizeof cell.hash);
      columns[size_t(c)] += cell.hash * 0x9e3779b97f4a7c15ULL;
    }
    rows.push_back(row.hash);
    if (shown) shown->push_back(std::move(line));
  }
  std::sort(rows.begin(), rows.end());
  if (shown) std::sort(shown->begin() + std::ptrdiff_t(firstShown), shown->end());
  bench_summary::Fingerprint all;
  for (const uint64_t row : rows) all.add(&row, sizeof row);
  std::string text = all.text();
  for (int c = 0; c < n; ++c) {
    char hash[24];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(columns[size_t(c)]));
    text += std::string(" ") + sqlite3_column_name(s, c) + "=" + hash;
  }
  sqlite3_finalize(s);
  return text;
}

// The same for several SELECTs, one after the other.
inline std::string rowsFingerprint(sqlite3* h, std::initializer_list<const char*> sqls,
                                   std::vector<std::string>* shown = nullptr) {
  std::string all;
  for (const char* sql : sqls) {
    if (shown) shown->push_back(std::string("-- ") + sql);
    all += std::string(all.empty() ? "" : " | ") + rowsFingerprint(h, sql, shown);
  }
  return all;
}

// Registers what `benchmark`'s run left in the rows the SELECTs return (called
// after its timed loop). With ORVA_BENCH_ROWS_DIR set, the rows are also
// written there, each SELECT's sorted, one file per benchmark ("abc_list/orva" becomes
// abc_list_orva.txt), so that a twin's rows can be compared with the
// program's by diff.
inline void leaveRows(const char* benchmark, sqlite3* h, std::initializer_list<const char*> sqls) {
  const char* dir = std::getenv("ORVA_BENCH_ROWS_DIR");
  std::vector<std::string> shown;
  bench_summary::left(benchmark, rowsFingerprint(h, sqls, dir ? &shown : nullptr));
  if (!dir) return;
  std::string name = benchmark;
  std::replace(name.begin(), name.end(), '/', '_');
  std::FILE* file = std::fopen((std::string(dir) + "/" + name + ".txt").c_str(), "w");
  if (!file) return;
  for (const std::string& line : shown) std::fprintf(file, "%s\n", line.c_str());
  std::fclose(file);
}

// A fingerprint of a file's bytes; "no file" when it cannot be read.
inline std::string fileFingerprint(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "no file";
  bench_summary::Fingerprint print;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, file)) > 0;) print.add(buf, n);
  std::fclose(file);
  return print.text();
}

}  // namespace search_bench
