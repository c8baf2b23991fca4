// The benchmark program: every benchmark of this folder, then the summary.

#include <QApplication>
#include <cstdio>

#include "BenchSummary.h"

namespace bench_summary {

void Reporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& r : runs) {
    if (r.run_type != Run::RT_Iteration || r.iterations == 0 || r.error_occurred) continue;
    // Per iteration, in seconds, whatever unit the benchmark prints in.
    const double seconds = r.real_accumulated_time / double(r.iterations);
    const std::string name = r.run_name.function_name;
    auto [it, fresh] = best.try_emplace(name, seconds);
    if (!fresh && seconds < it->second) it->second = seconds;
  }
}

namespace {

std::string timeText(double seconds) {
  char buf[32];
  if (seconds >= 1) std::snprintf(buf, sizeof buf, "%.2f s", seconds);
  else if (seconds >= 1e-3) std::snprintf(buf, sizeof buf, "%.2f ms", seconds * 1e3);
  else std::snprintf(buf, sizeof buf, "%.1f us", seconds * 1e6);
  return buf;
}

}  // namespace

bool print(const Reporter& reporter) {
  bool allHold = true;
  std::printf("\nSummary (best elapsed time per run over the repetitions):\n");
  std::printf("  %-26s %11s %11s %7s  %-12s %s\n", "measure", "ours", "plain", "ratio", "target", "");
  for (const Line& line : lines()) {
    const auto ours = reporter.best.find(line.ours);
    const auto plain = reporter.best.find(line.plain);
    if (ours == reporter.best.end() || plain == reporter.best.end() || plain->second <= 0) {
      std::printf("  %-26s %11s %11s %7s  %-12s %s\n", line.label.c_str(), "-", "-", "-", "-", "not run");
      continue;
    }
    const double r = ours->second / plain->second;
    char target[32];
    bool holds = true;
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
    std::printf("  %-26s %11s %11s %6.2fx  %-12s %-6s %s\n", line.label.c_str(), timeText(ours->second).c_str(),
                timeText(plain->second).c_str(), r, target, verdict, line.what.c_str());
  }
  std::printf(allHold ? "Every target holds.\n" : "Some targets are missed.\n");
  return allHold;
}

}  // namespace bench_summary

int main(int argc, char** argv) {
  // The rows editor is a window: it opens on the offscreen platform unless
  // the caller chose another.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  bench_summary::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  bench_summary::print(reporter);
  std::fflush(stdout);
  // A release may register another: take them by index, never by iterator.
  auto& releases = bench_summary::releases();
  for (size_t i = 0; i < releases.size(); ++i) {
    const auto release = releases[i];
    release();
  }
  return 0;
}
