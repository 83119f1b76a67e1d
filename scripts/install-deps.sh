#!/usr/bin/env bash
# Installs the Debian packages that building and running Quillery need; the tools of the tests,
# the benchmarks and CI come from scripts/install-test-deps.sh. Packages named as arguments are
# installed too. Idempotent: when everything is there it says nothing and changes nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git file
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libsqlite3-dev libzip-dev libgraphicsmagick++1-dev libcups2-dev libzint-dev libicu-dev libzstd-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-vlgothic
  "$@"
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
