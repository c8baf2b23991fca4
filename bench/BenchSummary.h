#pragma once

// The summary every run of the benchmark program ends with: each measure
// beside its plain-SQLite twin, their ratio and the target, so that a
// reader sees at once what holds. Each benchmark file registers its lines
// (by the names its benchmarks are registered under); the program's main
// keeps the best elapsed time of each benchmark over its repetitions and
// prints the table.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench_summary {

enum class Target {
  Ratio,     // ours / plain at most `limit`
  Seconds,   // ours at most `limit` seconds; plain for information
  Growth,    // ours at most `limit` times `plain` (the same work on a smaller archive)
  Info,      // no target
};

struct Line {
  std::string label;
  std::string ours;
  std::string plain;
  Target target;
  double limit;
  std::string what;
};

inline std::vector<Line>& lines() {
  static std::vector<Line> all;
  return all;
}

inline bool ratio(const char* label, const char* ours, const char* plain, double limit, const char* what) {
  lines().push_back({label, ours, plain, Target::Ratio, limit, what});
  return true;
}
inline bool absolute(const char* label, const char* ours, const char* plain, double seconds, const char* what) {
  lines().push_back({label, ours, plain, Target::Seconds, seconds, what});
  return true;
}
inline bool growth(const char* label, const char* large, const char* small, double limit, const char* what) {
  lines().push_back({label, large, small, Target::Growth, limit, what});
  return true;
}
inline bool info(const char* label, const char* ours, const char* plain, const char* what) {
  lines().push_back({label, ours, plain, Target::Info, 0, what});
  return true;
}

// What a run left behind (its rows, its file's bytes), by benchmark name:
// a fingerprint of the first run's, taken outside the timing. The summary
// compares each measure's two sides: a twin that left anything else did
// other work, and its ratio proves nothing.
inline std::map<std::string, std::string>& leftBehind() {
  static std::map<std::string, std::string> all;
  return all;
}
inline bool hasLeft(const std::string& benchmark) { return leftBehind().count(benchmark) != 0; }
inline void left(const std::string& benchmark, const std::string& fingerprint) {
  leftBehind().try_emplace(benchmark, fingerprint);
}

// A fingerprint of bytes (FNV-1a, 64 bits), to be fed piece by piece.
struct Fingerprint {
  uint64_t hash = 1469598103934665603ULL;
  uint64_t pieces = 0;
  void add(const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) hash = (hash ^ p[i]) * 1099511628211ULL;
    ++pieces;
  }
  std::string text() const;
};

// What the archives of the benchmarks let go before the program ends (their
// windows and connections must go while the application still runs).
inline std::vector<std::function<void()>>& releases() {
  static std::vector<std::function<void()>> all;
  return all;
}
inline void releaseAtEnd(std::function<void()> release) { releases().push_back(std::move(release)); }

// Keeps the best elapsed time per iteration of each benchmark, in seconds.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  std::map<std::string, double> best;
};

// Prints the table; false when a target does not hold.
bool print(const Reporter& reporter);

}  // namespace bench_summary
