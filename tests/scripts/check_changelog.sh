#!/usr/bin/env bash
# Each release of CHANGELOG.md (a "## " section) has each kind of change ("### Added", "### Fixed", ...) at most
# once, so that a reader finds all of a kind in one place.  Usage: check_changelog.sh CHANGELOG.md
set -euo pipefail
twice=$(awk '/^## / { release = $0 } /^### / { seen[release " / " $0]++ }
             END { for (k in seen) if (seen[k] > 1) print k }' "$1")
if [ -n "$twice" ]; then
  echo "headings given more than once:"
  echo "$twice"
  exit 1
fi
echo "every release names each kind of change once"
