#!/usr/bin/env bash
# Sets up, builds, creates the demo installation in ./demo when there is none,
# and starts the program at its log-in.
#   operator: ADMIN   password: $ORVA_DEMO_PASSWORD (default "demo")
set -euo pipefail
cd "$(dirname "$0")/.."

# The program opens windows: without a display it could only fail.
if [ -z "${DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
  echo "The program needs a display (an X11 session): DISPLAY is not set." >&2
  exit 1
fi
bash scripts/build.sh -DORVA_BUILD_TESTS=OFF -DORVA_BUILD_BENCH=OFF
export ORVA_ROOT="${ORVA_ROOT:-$PWD/demo}"
mkdir -p "$ORVA_ROOT"
ORVA_DEMO_PASSWORD="${ORVA_DEMO_PASSWORD:-demo}" ./build/tools/orva-admin --root "$ORVA_ROOT" demo
exec ./build/src/orva --root "$ORVA_ROOT"
