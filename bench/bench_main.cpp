// The benchmark program: every benchmark of this folder, then the summary.

#include <QApplication>
#include <algorithm>
#include <cstdio>

#include "BenchSummary.h"

namespace bench_summary {

// Prints the runs as the console reporter does and keeps the best time of each benchmark in
// `best`, which print reads once all have run.
void Reporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    // With repetitions the library also reports aggregates such as mean and deviation, which are
    // no times of a run. Failed runs and runs without iterations are left out too; the latter
    // would divide by zero.
    if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
    // Per iteration, in seconds, whatever unit the benchmark prints in.
    const double seconds = r.real_accumulated_time / double(r.iterations);
    // The bare name, without the iteration and repetition suffixes of the printed one, so that it
    // equals the name the summary lines were given.
    const std::string name = r.run_name.function_name;
    // The first time of a name is stored; later ones replace it only when lower. Repetitions of
    // 0.21, 0.19 and 0.20 seconds leave 0.19.
    auto [it, fresh] = best.try_emplace(name, seconds);
    if (!fresh && seconds < it->second) it->second = seconds;
  }
}

namespace {

// 1.5 reads "1.50 s", 0.008 reads "8.00 ms" and 0.00025 reads "250.0 us".
std::string timeText(double seconds) {
  char buf[32];
  if (seconds >= 1) std::snprintf(buf, sizeof buf, "%.2f s", seconds);
  else if (seconds >= 1e-3) std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1e3);
  else std::snprintf(buf, sizeof buf, "%.1f us", seconds * 1e6);
  return buf;
}

// What the two sides of a measure left: "same", "DIFFERS", or "" when the
// work leaves nothing (a read, a search) or a side did not run.
const char* twinVerdict(const Line& line) {
  const auto& left = leftBehind();
  const auto ours = left.find(line.ours);
  const auto plain = left.find(line.plain);
  if (ours == left.end() && plain == left.end()) return "";
  if (ours == left.end() || plain == left.end()) return "one side";
  return ours->second == plain->second ? "same" : "DIFFERS";
}

// The words of what one side left that the other's lack (the columns a
// difference lies in), at most a line of them.
std::string unmatched(const std::string& mine, const std::string& theirs) {
  std::vector<std::string> words, others;
  for (const auto& [text, into] : {std::pair{&mine, &words}, std::pair{&theirs, &others}}) {
    size_t from = 0;
    while (from < text->size()) {
      // The last word has no space after it: find returns npos and min brings it back to the end
      // of the text. Empty words, from two spaces in a row, are dropped below.
      const size_t to = std::min(text->find(' ', from), text->size());
      if (to > from) into->push_back(text->substr(from, to - from));
      from = to + 1;
    }
  }
  std::string out;
  // Each word brings its own leading space, which is why print writes "ours%s" with none. The
  // length is tested before adding, so the last word may run past 200. "a1/3 b2/5" against "a1/3
  // c9/5" gives " b2/5".
  for (const std::string& w : words)
    if (std::find(others.begin(), others.end(), w) == others.end() && out.size() < 200) out += " " + w;
  return out;
}

}  // namespace

// Sixteen hex digits, a slash and the count: hash 255 with 3 pieces gives "00000000000000ff/3".
// There is no space inside, so unmatched treats a fingerprint as one word.
std::string Fingerprint::text() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%016llx/%llu", static_cast<unsigned long long>(hash),
                static_cast<unsigned long long>(pieces));
  return buf;
}

bool print(const Reporter& reporter) {
  bool allHold = true;
  int compared = 0;
  std::vector<std::string> differing;
  std::printf("\nSummary (best elapsed time per run over the repetitions; \"left\": whether the plain twin left\n"
              "the same rows and file bytes as the program's run):\n");
  std::printf("  %-28s %11s %11s %7s  %-12s %-6s %-8s %s\n", "measure", "ours", "plain", "ratio", "target", "", "left",
              "");
  for (const Line& line : lines()) {
    const auto ours = reporter.best.find(line.ours);
    const auto plain = reporter.best.find(line.plain);
    // A line needs both times, even where only ours has a limit. One left out by the filter is
    // shown as not run and neither misses a target nor counts as compared.
    if (ours == reporter.best.end() || plain == reporter.best.end() || plain->second <= 0) {
      std::printf("  %-28s %11s %11s %7s  %-12s %s\n", line.label.c_str(), "-", "-", "-", "-", "not run");
      continue;
    }
    const double r = ours->second / plain->second;
    char target[32];
    bool holds = true;
    // A ratio equal to its limit still holds, while Seconds and Growth must stay strictly below
    // theirs. Seconds looks at our time alone; Info sets no target and always holds.
    switch (line.target) {
      case Target::Ratio:
        std::snprintf(target, sizeof target, "<= %.1fx", line.limit);
        holds = r <= line.limit;
        break;
      case Target::Seconds:
        std::snprintf(target, sizeof target, "< %s", timeText(line.limit).c_str());
        holds = ours->second < line.limit;
        break;
      case Target::Growth:
        std::snprintf(target, sizeof target, "< %.0fx", line.limit);
        holds = r < line.limit;
        break;
      case Target::Info:
        std::snprintf(target, sizeof target, "-");
        break;
    }
    if (!holds) allHold = false;
    const char* verdict = line.target == Target::Info ? "" : holds ? "ok" : "MISSED";
    const std::string twin = twinVerdict(line);
    if (!twin.empty()) {
      ++compared;
      // "one side" lands here as well as "DIFFERS", so a twin that left nothing is listed below
      // and makes the result false.
      if (twin != "same") differing.push_back(line.label);
    }
    std::printf("  %-28s %11s %11s %6.2fx  %-12s %-6s %-8s %s\n", line.label.c_str(), timeText(ours->second).c_str(),
                timeText(plain->second).c_str(), r, target, verdict, twin.c_str(), line.what.c_str());
  }
  std::printf(allHold ? "Every target holds.\n" : "Some targets are missed.\n");
  if (differing.empty()) {
    std::printf("Every twin left the same rows and bytes as the program's run (%d measures compared; the others "
                "only read).\n",
                compared);
  } else {
    std::printf("Twins that did not leave the same rows and bytes as the program's run (what differs):\n");
    for (const std::string& label : differing) {
      // The labels were taken from these same lines, so the search finds one. Labels should be
      // unique, since the first match is used.
      const auto line = std::find_if(lines().begin(), lines().end(), [&](const Line& l) { return l.label == label; });
      const auto& left = leftBehind();
      const auto ours = left.find(line->ours), plain = left.find(line->plain);
      if (ours == left.end() || plain == left.end()) {
        std::printf("  %s: one side left nothing\n", label.c_str());
        continue;
      }
      std::printf("  %s: ours%s\n", label.c_str(), unmatched(ours->second, plain->second).c_str());
    }
  }
  return allHold && differing.empty();
}

}  // namespace bench_summary

int main(int argc, char** argv) {
  // The rows editor is a window: it opens on the offscreen platform unless
  // the caller chose another.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Widgets need a QApplication, so it is made before any benchmark can open a form. It takes its
  // own options out of argv before the benchmark library reads the rest.
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench_summary::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench_summary::print(reporter);
  // Puts the summary out before the releases start their work.
  std::fflush(stdout);
  // A release may register another: take them by index, never by iterator.
  auto& releases = bench_summary::releases();
  for (size_t i = 0; i < releases.size(); ++i) {
    // The function is copied first: a release that registers another may make the vector move its
    // elements, including the one being run. All of this happens inside main, so the releases run
    // while the QApplication still exists.
    const auto release = releases[i];
    release();
  }
  return 0;
}
