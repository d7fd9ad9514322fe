#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Pavrik needs.
# Idempotent: when everything is present it touches nothing and asks no registry.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qtbase5-dev qtbase5-dev-tools qttools5-dev qttools5-dev-tools
  libqt5sql5-sqlite libqt5svg5-dev libqt5opengl5-dev
  qt3d5-dev libqt5concurrent5 libqt5xml5 libqt5network5
  # The 3D views' model loaders (.stl, .obj) and Mesa's OpenGL for Xvfb;
  # without the loaders the models stay empty without a word.
  qt3d-defaultgeometryloader-plugin qt3d-assimpsceneimport-plugin libgl1-mesa-dri
  libssl-dev openssl zlib1g-dev sqlite3 python3
  xvfb xauth fonts-liberation zip unzip
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y --no-install-recommends "${missing[@]}"
