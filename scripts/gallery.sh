#!/usr/bin/env bash
# Builds the screenshot gallery and renders every page into a folder, by
# default build/gallery: each screen at 1920x1080 and 1024x768, in German and
# English. Further arguments go to the gallery (--page NAME, --size WxH,
# --language CODE, --list).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$top/build/gallery}
shift $(( $# > 0 ? 1 : 0 ))
bash "$top/scripts/setup.sh"

build="$top/build/release"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAVRIK_BUILD_GALLERY=ON
cmake --build "$build" --target pavrik_gallery

mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$build/bin/pavrik_gallery" --out "$out" "$@"
