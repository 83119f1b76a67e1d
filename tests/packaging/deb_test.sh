#!/usr/bin/env bash
# Builds the .deb with CPack into a temporary folder and checks it as Debian would: the files it
# carries (dpkg-deb -c), its control fields, and lintian, which must report no error.
# Usage: deb_test.sh BUILD-DIR PROJECT-VERSION
set -euo pipefail
build=$1 version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >/dev/null || fail "cpack -G DEB"
deb=$(ls "$tmp"/quillery_*.deb)
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/bin/quillery ./usr/bin/quillery-cli ./usr/share/mime/packages/quillery.xml \
         ./usr/share/icons/hicolor/scalable/apps/quillery.svg ./usr/share/icons/hicolor/48x48/apps/quillery.png \
         ./usr/share/man/man1/quillery.1.gz ./usr/share/man/man1/quillery-cli.1.gz \
         ./usr/share/doc/quillery/copyright ./usr/share/doc/quillery/examples/Example.qly \
         ./usr/libexec/quillery/quillery-filing.so; do
    grep -qxF "$f" <<<"$contents" || fail "the package lacks $f"
done
grep -q '^\./usr/share/applications/.*\.desktop$' <<<"$contents" || fail "the package lacks a desktop entry"
grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' <<<"$contents" || fail "the package lacks the metainfo"

# The version is the project's, and the dependencies were worked out from the binaries.
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version), not $version"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libsqlite3-0 libzip4 libzint libicu libc6; do
    grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

# The copyright file in Debian's machine-readable form, naming the licence and its text on the system.
copyright=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quillery/copyright)
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' <<<"$copyright" ||
    fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' <<<"$copyright" || fail "the copyright file does not name GPL-3+"
grep -qF '/usr/share/common-licenses/GPL-3' <<<"$copyright" || fail "the copyright file does not point to the licence text"

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" || true)
[ -z "$report" ] || echo "$report"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
echo "$(basename "$deb"): $(wc -l <<<"$contents") entries, lintian without errors"
