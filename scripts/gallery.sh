#!/usr/bin/env bash
# Builds the screenshot gallery and renders every page into a folder, by
# default build/gallery: each screen at 1920x1080 and 1024x768, in German and
# English, those that draw with OpenGL on a virtual display. Further
# arguments go to the gallery (--page NAME, --size WxH, --language CODE,
# --list).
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
# The pages that draw with OpenGL on the panel (the 2D views, the 3D tiles)
# are pictured on a display of their own.
QT_QPA_PLATFORM=xcb sh "$top/gallery/owndisplay.sh" "$build/bin/pavrik_gallery" --display-pages --out "$out" "$@"
