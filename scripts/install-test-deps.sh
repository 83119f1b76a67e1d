#!/usr/bin/env bash
# Installs what building needs (scripts/install-deps.sh) and the tools of the tests, the
# benchmarks and CI: a virtual X display and keys typed into it, PDF and picture tools, a PDF
# printer, the packaging checkers, clang with its fuzzing runtime, clang-tidy and clang-format;
# and the German locale, whose system error texts the German window tests read. Idempotent.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh \
  xvfb xauth x11-utils xdotool python3 poppler-utils sqlite3 graphicsmagick zxing-cpp-tools \
  cups printer-driver-cups-pdf \
  hyperfine groff time \
  lintian desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl man-db \
  clang libclang-rt-14-dev clang-tidy clang-format \
  locales libc-l10n
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
