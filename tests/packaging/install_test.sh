#!/usr/bin/env bash
# Installs the build into a temporary prefix with DESTDIR, as a package build does, and checks what
# a desktop expects of it: the file list, the desktop entry and the metainfo by their validators,
# the collection file type through the installed MIME database, the manual pages, and the
# installed programs with the example collection. Usage: install_test.sh BUILD-DIR SOURCE-DIR
set -euo pipefail
build=$1 source=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr >/dev/null
root=$tmp/root/usr
id=$(cd "$root/share/applications" && ls *.desktop)
id=${id%.desktop}

# Exactly these files, nothing outside the prefix.
expected=$(cat <<LIST
bin/quillery
bin/quillery-cli
libexec/quillery/quillery-cli-qt
libexec/quillery/quillery-filing.so
share/applications/$id.desktop
share/doc/quillery/changelog.gz
share/doc/quillery/copyright
share/doc/quillery/examples/Example.csv
share/doc/quillery/examples/Example.qly
$(cd "$source/resources/help" && ls | sed 's|^|share/doc/quillery/help/|')
$(for s in 16 24 32 48 64 128 256; do echo "share/icons/hicolor/${s}x$s/apps/quillery.png"; done)
share/icons/hicolor/scalable/apps/quillery.svg
share/man/man1/quillery-cli.1.gz
share/man/man1/quillery.1.gz
share/metainfo/$id.metainfo.xml
share/mime/packages/quillery.xml
$(cd "$source/resources/translations" && ls quillery_*.ts | sed 's|\.ts$|.qm|; s|^|share/quillery/translations/|')
LIST
)
actual=$(cd "$tmp/root" && find . -type f | sed 's|^\./||')
[ "$(cd "$tmp/root" && find . -mindepth 1 -maxdepth 1)" = "./usr" ] || fail "files outside the prefix"
diff <(sort <<<"$expected") <(sed 's|^usr/||' <<<"$actual" | sort) || fail "installed file list differs"

# The desktop entry and the metainfo, by their own validators, and the entry's fields.
desktop=$root/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"
# Every screenshot of docs/ is shown in the software centre.
for shot in "$source"/docs/*.png; do
    grep -qF "/$(basename "$shot")</image>" "$root/share/metainfo/$id.metainfo.xml" ||
        fail "the metainfo lacks the screenshot $(basename "$shot")"
done
for line in "Name=Quillery" "GenericName=Book Catalogue" "Exec=quillery %f" "Icon=quillery" \
            "MimeType=application/x-quillery;" "Categories=Office;Database;"; do
    grep -qxF "$line" "$desktop" || fail "desktop entry lacks $line"
done

# A .qly file, in either letter case, is a collection for the installed MIME database alone.
update-mime-database "$root/share/mime" 2>/dev/null
cp "$root/share/doc/quillery/examples/Example.qly" "$tmp/Books.qly"
cp "$root/share/doc/quillery/examples/Example.qly" "$tmp/OLD BOOKS.QLY"
for f in "$tmp/Books.qly" "$tmp/OLD BOOKS.QLY"; do
    type=$(XDG_DATA_HOME=$tmp/none XDG_DATA_DIRS=$root/share xdg-mime query filetype "$f")
    [ "$type" = application/x-quillery ] || fail "xdg-mime query filetype $f gave '$type'"
done

# The manual pages render without a complaint, and name every command with the usage that
# quillery-cli --help gives; so does the README.
for page in quillery quillery-cli; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z \
               "$root/share/man/man1/$page.1.gz" 2>&1 >/dev/null) || fail "man $page"
    [ -z "$warnings" ] || fail "man $page: $warnings"
done
cli=$root/bin/quillery-cli
manual=$(zcat "$root/share/man/man1/quillery-cli.1.gz" | sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g')
usages=$("$cli" --help | sed -n '/^Commands:/,/^$/p' | grep '^  [a-z]' | sed 's/^  //')
[ "$(wc -l <<<"$usages")" -ge 6 ] || fail "quillery-cli --help lists no commands"
while read -r usage; do
    grep -qF "quillery-cli $usage" <<<"$manual" || fail "the manual page lacks 'quillery-cli $usage'"
    grep -qF "quillery-cli $usage" "$source/README.md" || fail "the README lacks 'quillery-cli $usage'"
done <<<"$usages"

# The installed programs run, and the example is a sound collection of some sixty books.
version=$("$cli" --version)
[ "$version" = "$("$root/bin/quillery" --version | sed 's/^quillery /quillery-cli /')" ] || fail "versions differ"
"$cli" check "$tmp/Books.qly" >/dev/null || fail "the example collection is not sound"
books=$("$cli" list "$tmp/Books.qly" | wc -l)
[ "$books" -ge 50 ] || fail "the example holds $books books"
# quillery-cli starts without ICU and finds its installed filing module when it files.
! ldd "$cli" | grep -q libicu || fail "quillery-cli links ICU"
filed=$("$cli" list "$tmp/Books.qly" --filing library | wc -l) || fail "quillery-cli list --filing library"
[ "$filed" = "$books" ] || fail "library filing lists $filed books of $books"
echo "installed $(wc -l <<<"$actual") files; validators, file type, manual pages and example checked"
