#!/bin/sh
# Publishing many layouts: one tessera-cli process per file against one run for all of them, and the single run
# as a ratio to a floor measured in the same run (the same files read, hashed with md5sum and copied with cp, one
# process each, then one sync, so that the floor's copies are on the disk as the published packages are).
# Goal: the single run within 2x the floor. Run it on a disk folder (TMPDIR) to measure the flushes.
#
# Usage: bench/bench_batch.sh [COUNT] [TESSERA-CLI]   (default 1000 layouts, build/release/src/tessera-cli)
set -eu

count=${1:-1000}
root=$(cd "$(dirname "$0")/.." && pwd)
cli=${2:-$root/build/release/src/tessera-cli}
repetitions=3

[ -x "$cli" ] || { echo "bench_batch: no tessera-cli at $cli (build the release preset first)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/layouts"

now() { date +%s%N; }
ms() { echo $((($2 - $1) / 1000000)); }

i=1
while [ "$i" -le "$count" ]; do
    "$cli" new --windows $((i % 36 + 1)) --name "site$i" -o "$work/layouts/site$i.split"
    i=$((i + 1))
done

best_each= best_single= best_floor=
r=1
while [ "$r" -le "$repetitions" ]; do
    rm -rf "$work/each" "$work/single" "$work/floor"
    mkdir "$work/each" "$work/single" "$work/floor"

    t0=$(now)
    for f in "$work"/layouts/*.split; do
        name=$(basename "$f" .split)
        "$cli" publish "$f" -o "$work/each/${name}_upgrade.img" >/dev/null
    done
    t1=$(now)
    "$cli" publish "$work"/layouts/*.split --out-dir "$work/single" >/dev/null
    t2=$(now)
    md5sum "$work"/layouts/*.split >/dev/null
    cp "$work"/layouts/*.split "$work/floor/"
    sync
    t3=$(now)

    each=$(ms "$t0" "$t1"); single=$(ms "$t1" "$t2"); floor=$(ms "$t2" "$t3")
    [ -z "$best_each" ] || [ "$each" -lt "$best_each" ] && best_each=$each
    [ -z "$best_single" ] || [ "$single" -lt "$best_single" ] && best_single=$single
    [ -z "$best_floor" ] || [ "$floor" -lt "$best_floor" ] && best_floor=$floor
    r=$((r + 1))
done

# Both runs must have written the same packages.
if ! diff -r "$work/each" "$work/single" >/dev/null; then
    echo "bench_batch: the single run's packages differ from the per-file ones" >&2
    exit 1
fi

[ "$best_floor" -gt 0 ] || best_floor=1
echo "layouts:                 $count (fastest of $repetitions repetitions) in $(df -P "$work" | awk 'NR == 2 { print $1 }')"
echo "one process per file:    ${best_each} ms"
echo "single run:              ${best_single} ms"
echo "floor (md5sum+cp+sync):  ${best_floor} ms"
awk -v s="$best_single" -v f="$best_floor" -v e="$best_each" \
    'BEGIN { printf "single run / floor:      %.2f (goal <= 2)\nper file / single run:   %.1f\n", s / f, e / s }'
