#!/usr/bin/env bash
# Configures and builds the program, the tools and the tests.
#   ORVA_BUILD_DIR   the build folder (default: build)
#   ORVA_BUILD_TYPE  the CMake build type (default: RelWithDebInfo; the test
#                    run uses Check: unoptimised, without debug information,
#                    failing on any compiler warning)
# Further arguments go to CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 2)
dir="${ORVA_BUILD_DIR:-build}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${ORVA_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
