#!/usr/bin/env bash
# Makes the 3D assets with the generator tool (tools/make3dassets):
#   make-3d-assets.sh TOOL ASSETS_3D_FOLDER            the machine models
#   make-3d-assets.sh TOOL --builtins RESOURCE_FOLDER  the committed skybox and finger
# The tool runs offscreen, with settings and databases in a folder of its own.
set -euo pipefail

tool="$1"
shift
home="$(mktemp -d)"
trap 'rm -rf -- "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"

if [ "${1:-}" = "--builtins" ]; then
  "$tool" --builtins "$2"
else
  "$tool" --machines "$1"
fi
