#!/bin/sh
# Writes the help2man include text of tessera-cli's page: a COMMANDS section made from each command's own
# --help (its usage line, its description and its options), then the hand-written sections in STATIC.
# Usage: commands.sh TESSERA-CLI STATIC OUT
set -eu
cli=$1
static=$2
out=$3

# The roff text of one command's help: QCommandLineParser's layout is "Usage: ...", the description, then
# "Options:" and "Arguments:" blocks of two-space indented entries whose descriptions continue on lines indented
# further.
roff_help() {
    awk '
        function esc(s) { gsub(/\\/, "\\e", s); gsub(/^[.'\'']/, "\\\\\\&&", s); return s }
        NR == 1 { sub(/^Usage: /, ""); print ".PP"; print ".B " esc($0); print ".br"; next }
        /^Options:$/ || /^Arguments:$/ { section = $0; print ".PP"; print "\\fI" section "\\fR"; next }
        section == "" { if ($0 == "") print ".PP"; else print esc($0); next }
        /^  [^ ]/ {
            line = $0; sub(/^  /, "", line)
            # The entry and its description are separated by two or more spaces.
            if (match(line, /   */)) {
                name = substr(line, 1, RSTART - 1); text = substr(line, RSTART + RLENGTH)
            } else { name = line; text = "" }
            print ".TP"; print "\\fB" esc(name) "\\fR"; if (text != "") print esc(text); next
        }
        /^   */ { line = $0; sub(/^ */, "", line); print esc(line); next }
    '
}

{
    echo "[COMMANDS]"
    for command in new templates info diff publish verify render check sheet; do
        echo ".SS $command"
        LC_ALL=C.UTF-8 LANG=C.UTF-8 "$cli" --lang en help "$command" | roff_help
    done
    # The device set's commands, each with its own help.
    for sub in new info check publish sheet put extract label; do
        echo ".SS set $sub"
        LC_ALL=C.UTF-8 LANG=C.UTF-8 "$cli" --lang en set "$sub" --help | roff_help
    done
    echo
    cat "$static"
} >"$out"
