#!/usr/bin/env bash
# Sets up this machine, builds every test with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them all through CTest.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"

build="$top/build/test"
jobs=$(nproc)
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPAVRIK_SANITIZE=ON -DPAVRIK_BUILD_TESTS=ON -DPAVRIK_BUILD_BENCH=ON
cmake --build "$build" -j "$jobs"

# Widget tests run offscreen (set per test); those that need OpenGL get a
# virtual display.
export QT_QPA_PLATFORM=offscreen
cd "$build"
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "$jobs" "$@"
fi
exec ctest --output-on-failure -j "$jobs" "$@"
