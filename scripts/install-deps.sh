#!/usr/bin/env bash
# Installs every Debian package that building, testing and benchmarking Quillery needs.
# Idempotent: when everything is there it says nothing and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev
  libsqlite3-dev sqlite3 libzip-dev
  libgraphicsmagick++1-dev graphicsmagick
  libzint-dev zxing-cpp-tools
  libgtest-dev libgmock-dev libbenchmark-dev hyperfine
  poppler-utils xvfb xauth x11-utils fonts-liberation fonts-vlgothic python3
  groff time
  cups printer-driver-cups-pdf libcups2-dev
  clang-format clang-tidy
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info xdg-utils
  libfile-mimeinfo-perl man-db
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
