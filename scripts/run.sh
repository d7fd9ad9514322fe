#!/usr/bin/env bash
# Sets up this machine, builds the release program and starts it. Without a
# display the program runs under Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/setup.sh"

build="$top/build/release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPAVRIK_BUILD_TESTS=OFF -DPAVRIK_BUILD_BENCH=ON
cmake --build "$build" --target Pavrik

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/bin/Pavrik" "$@"
else
  exec xvfb-run -a -s "-screen 0 1920x1080x24" "$build/bin/Pavrik" "$@"
fi
