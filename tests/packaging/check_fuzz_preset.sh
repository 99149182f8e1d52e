#!/usr/bin/env bash
# The fuzz presets must instrument the code under test, not only the fuzz drivers: libFuzzer gets its coverage from
# tessera_core and tessera_render, and for the editor's target (fuzz-editor preset) from tessera_app. Configures
# each preset into a scratch folder and reads the compile commands.
set -euo pipefail
source_dir=$1
command -v clang++ >/dev/null || { echo "clang++ not installed"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"
for preset in fuzz fuzz-editor; do
  cmake --preset "$preset" -B "$scratch/$preset" >"$scratch/$preset.log" 2>&1 || { cat "$scratch/$preset.log"; exit 1; }
  python3 - "$scratch/$preset/compile_commands.json" "$PWD" "$preset" <<'PY'
import json, sys
entries = json.load(open(sys.argv[1]))
preset = sys.argv[3]
def command(e):
    return e.get("command", " ".join(e.get("arguments", [])))
def instrumented(part, required):
    # The library's own sources; the drawing helper program is not fuzzed.
    prefix = f"{sys.argv[2]}/src/{part}/"
    files = [e for e in entries if e["file"].startswith(prefix) and "/helper/" not in e["file"]]
    if not files:
        return not required
    return all("-fsanitize=fuzzer-no-link" in command(e) for e in files)
# The painter is part of the fuzz build only where Qt Gui is found; the core always is. The editor's preset
# builds the editor's library and the fuzz target on it.
parts = (("core", True), ("render", False)) if preset == "fuzz" else (("core", True), ("render", True), ("app", True))
bad = [part for part, required in parts if not instrumented(part, required)]
if bad:
    print(f"{preset}: not instrumented for coverage:", ", ".join(bad))
    sys.exit(1)
if preset == "fuzz-editor":
    target = [e for e in entries if e["file"].endswith("/fuzz/fuzz_editor.cpp") and "-fsanitize=fuzzer" in command(e)]
    if not target:
        print("fuzz-editor: no libFuzzer build of fuzz_editor")
        sys.exit(1)
print(f"{preset}: " + ", ".join(part for part, _ in parts) + " are instrumented")
PY
done
