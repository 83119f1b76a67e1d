#!/usr/bin/env bash
# Fails when a folder of src/ includes from a folder above it, or when a folder other than the
# markup readers (Qt Core's XML and JSON), the window layer, the report engine and the two programs
# includes Qt; "graph" prints the includes between folders instead ("from -> to (number of #include
# lines)").
set -euo pipefail
cd "$(dirname "$0")/../src"

# The folders from the bottom up. A folder may include only from folders before it; a subfolder
# not named here belongs to its nearest named parent.
layers=(
  platform/files platform/text platform/filing platform/profile platform/dialogs platform/records platform/markup platform/ui
  platform/reporting isbn store state exchange catalogue/core custom/fields reports custom catalogue cli app
)
qt_folders=" platform/markup platform/ui platform/reporting cli app "

layer_of() {  # prints the named folder a folder belongs to, or nothing
  local dir=$1
  while [ -n "$dir" ] && [ "$dir" != "." ]; do
    for l in "${layers[@]}"; do [ "$l" = "$dir" ] && { echo "$l"; return; }; done
    dir=$(dirname "$dir")
  done
}
rank_of() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
}

edges=$(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort | while read -r file; do
  from=$(dirname "$file")
  grep -oE '^#include ["<][^">]+[">]' "$file" | sed -E 's/^#include (.)(.*).$/\1 \2/' |
    while read -r mark inc; do
      if [ "$mark" = "<" ]; then
        [[ $inc == Q* ]] && echo "$file qt $inc"
        continue
      fi
      [ -e "$inc" ] || continue
      to=$(dirname "$inc")
      [ "$to" = "$from" ] || echo "$file $from $to"
    done
done)

if [ "${1:-}" = "graph" ]; then
  echo "$edges" | awk '$2 != "qt" {print $2 " -> " $3}' | sort | uniq -c | awk '{print $2, $3, $4, "(" $1 ")"}'
  exit 0
fi

status=0
while read -r file from to; do
  [ -n "$file" ] || continue
  layer=$(layer_of "$from")
  if [ -z "$layer" ]; then
    echo "layer-check: $file: folder $from has no place in the layers of scripts/layer-check.sh"
    status=1
    continue
  fi
  target=$(layer_of "$to")
  if [ -z "$target" ]; then
    echo "layer-check: $file includes from $to, which has no place in the layers of scripts/layer-check.sh"
    status=1
  elif [ "$layer" != "$target" ] && [ "$(rank_of "$target")" -gt "$(rank_of "$layer")" ]; then
    echo "layer-check: $file includes from $to, which is above $layer"
    status=1
  fi
done < <(echo "$edges" | awk '$2 != "qt"')
while read -r file _ header; do
  [ -n "$file" ] || continue
  layer=$(layer_of "$(dirname "$file")")
  if [[ $qt_folders != *" $layer "* ]]; then
    echo "layer-check: $file includes <$header>; only${qt_folders% } include Qt"
    status=1
  fi
done < <(echo "$edges" | awk '$2 == "qt"')
exit $status
