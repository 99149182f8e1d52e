#!/usr/bin/env bash
# scripts/run without a desktop session: says what is missing and exits 1 before installing or building anything.
# Usage: check_run_without_display.sh SOURCE_DIR
set -uo pipefail
src="$1"
err="$(mktemp)"
trap 'rm -f "$err"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 60 "$src/scripts/run" "$src/does-not-matter.split" 2>"$err" >/dev/null
status=$?
cat "$err"
fail=0
[ $status -eq 1 ] || { echo "expected exit status 1, got $status"; fail=1; }
grep -q "desktop session" "$err" || { echo "the message does not say that a desktop session is needed"; fail=1; }
grep -q "DISPLAY" "$err" && grep -q "WAYLAND_DISPLAY" "$err" || { echo "the message does not name DISPLAY and WAYLAND_DISPLAY"; fail=1; }
exit $fail
