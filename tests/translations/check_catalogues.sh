#!/bin/sh
# Fails when a catalogue is not up to date with the sources or has an entry without a finished translation:
# regenerates both catalogues into a scratch folder with scripts/update-translations (texts added to the sources
# come in unfinished, texts gone from them go), then asks lrelease for untranslated or unfinished entries, and
# compares the result with the committed files.
set -u
root=$1
lrelease=${LRELEASE:-/usr/lib/qt6/bin/lrelease}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0

if ! "$root/scripts/update-translations" "$scratch" >"$scratch/lupdate.log" 2>&1; then
  cat "$scratch/lupdate.log" >&2
  echo "lupdate failed" >&2
  exit 1
fi
for ts in tessera_en.ts tessera_cli_zh_CN.ts; do
  report=$("$lrelease" "$scratch/$ts" -qm "$scratch/${ts%.ts}.qm" 2>&1)
  echo "$ts: $report"
  if echo "$report" | grep -q 'untranslated'; then
    echo "$ts: entries without a translation" >&2
    status=1
  fi
  if ! echo "$report" | grep -q ' and 0 unfinished)'; then
    echo "$ts: unfinished entries" >&2
    status=1
  fi
  if ! cmp -s "$scratch/$ts" "$root/translations/$ts"; then
    echo "$ts: not up to date with the sources; run scripts/update-translations and translate what it adds:" >&2
    diff -u "$root/translations/$ts" "$scratch/$ts" | head -40 >&2
    status=1
  fi
done
exit $status
