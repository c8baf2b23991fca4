#!/usr/bin/env bash
# Sets up, builds and runs every test, then says where the time went.
set -euo pipefail
cd "$(dirname "$0")/.."

started=$(date +%s)
phase_started=$started
timings=()
phase_done() {
  local now
  now=$(date +%s)
  timings+=("$(printf '%-8s %4d s' "$1" $((now - phase_started)))")
  phase_started=$now
}
summary() {
  local rc=$?
  echo
  echo "Timing:"
  printf '  %s\n' "${timings[@]}"
  printf '  %-8s %4d s\n' "total" $(($(date +%s) - started))
  exit $rc
}
trap summary EXIT

bash scripts/setup.sh
phase_done "set-up"

ORVA_BUILD_DIR=build-check ORVA_BUILD_TYPE=Check \
  bash scripts/build.sh -DORVA_BUILD_TESTS=ON -DORVA_BUILD_BENCH=ON
phase_done "build"

# The CUPS daemon and the PDF queue of the print test (skipped where there
# can be none).
bash scripts/cups-queue.sh

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir build-check --output-on-failure -j "$jobs"
phase_done "tests"
