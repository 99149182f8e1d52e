#!/usr/bin/env bash
# The README's tour from the source tree, as written: the PATH line it gives names the folder scripts/run builds
# tessera-cli into, and every command of its script block runs there (exit 0), with the tessera-cli of the build
# under test put where that line puts the release build's.
# Usage: check_readme_tour.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
src="$1"
build="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0

readme="$src/README.md"
path_line=$(grep -m1 '^export PATH=' "$readme")
[ "$path_line" != "" ] || { echo "README: no export PATH= line for tessera-cli"; exit 1; }
folder=$(sed -n 's/^export PATH="\$PWD\/\([^:"]*\):\$PATH".*/\1/p' <<<"$path_line")
[ -n "$folder" ] || { echo "README: the PATH line does not put a folder of the tree first: $path_line"; exit 1; }
# scripts/run builds the release preset and starts the editor from it; tessera-cli lands beside its app folder.
grep -q -- '--preset release' "$src/scripts/run" || { echo "scripts/run does not build the release preset"; fail=1; }
grep -q "\$root/$folder/app/tessera" "$src/scripts/run" ||
  { echo "scripts/run does not start the editor from $folder/app, beside the README's tessera-cli folder"; fail=1; }
[ "$folder" = "build/release/src" ] || { echo "README: tessera-cli is looked for in $folder"; fail=1; }

# The script block: the lines after "The same from a script" up to the end of its code fence.
commands=$(awk '/^The same from a script/ { found = 1; next }
                found && /^```sh/ { inside = 1; next }
                inside && /^```/ { exit }
                inside { print }' "$readme")
[ -n "$commands" ] || { echo "README: no script block found"; exit 1; }

# The build's tessera-cli stands in for the release one, in a tree of the same shape.
mkdir -p "$work/tree/$(dirname "$folder")"
ln -s "$build/src" "$work/tree/$folder"
mkdir "$work/run"
count=0
while IFS= read -r line; do
  [ -n "$line" ] || continue
  count=$((count + 1))
  if ! (cd "$work/run" && PWD="$work/tree" && eval "$path_line" && cd "$work/run" &&
        ASAN_OPTIONS=detect_leaks=0 bash -c "$line" >"$work/out" 2>&1); then
    echo "failed: $line"
    cat "$work/out"
    fail=1
  fi
done <<<"$commands"
echo "$count commands of the tour run"
[ $count -ge 5 ] || { echo "README: the script block has only $count commands"; fail=1; }
for made in hall.split hall_upgrade.img hall.pdf; do
  [ -s "$work/run/$made" ] || { echo "the tour did not make $made"; fail=1; }
done
exit $fail
