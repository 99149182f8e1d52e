#!/usr/bin/env bash
# The fuzz preset must instrument the code under test, not only the fuzz drivers: libFuzzer gets its coverage from
# tessera_core and tessera_render. Configures the preset into a scratch folder and reads the compile commands.
set -euo pipefail
source_dir=$1
command -v clang++ >/dev/null || { echo "clang++ not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"
cmake --preset fuzz -B "$scratch" >"$scratch/configure.log" 2>&1 || { cat "$scratch/configure.log"; exit 1; }
python3 - "$scratch/compile_commands.json" "$PWD" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
def instrumented(part, required):
    # The library's own sources; the drawing helper program is not fuzzed.
    prefix = f"{sys.argv[2]}/src/{part}/"
    files = [e for e in entries if e["file"].startswith(prefix) and "/helper/" not in e["file"]]
    if not files:
        return not required
    return all("-fsanitize=fuzzer-no-link" in e.get("command", " ".join(e.get("arguments", []))) for e in files)
# The painter is part of the fuzz build only where Qt Gui is found; the core always is.
bad = [part for part, required in (("core", True), ("render", False)) if not instrumented(part, required)]
if bad:
    print("not instrumented for coverage:", ", ".join(bad))
    sys.exit(1)
print("core and render are instrumented")
PY
