#pragma once

// What the search benches share: a repeatable random sequence for the
// archives they fill, one archive per bench program run, and the plain
// SQLite side's way of reading the rows a grid takes in.

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>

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

}  // namespace search_bench
