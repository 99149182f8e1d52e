#!/bin/sh
# Fails when a file includes a header of a layer above its own. The core sees no shell; the document sees no
# frame, application, view or other listener of its signals (only the shell's shared texts and prompts, and its
# own dialogs).
#
# Inside the core, each folder may include its own headers and those of the folders below it:
#   text, io                          the bottom: number texts, language, files and their messages
#   layout                            the layout block, its codes, names and window rules, files, JSON
#   editor                            rectangles, hit testing, snapping, the editing model
#   arrange, check, preview,          what works on windows and rectangles; none of them includes another
#   properties, publish, recovery
#   sheet                             the installer sheet: the layout's table and its package's facts (publish)
set -u
src=$1
status=0

if grep -rn '#include "\(app\|cli\|render\)/' "$src/core"; then
  echo "src/core includes a header of the shell or the command line" >&2
  status=1
fi

if grep -n '#include "app/' "$src/app/layout/CTesseraDoc.h" "$src/app/layout/CTesseraDoc.cpp" |
     grep -v '"app/AppTexts\.h"\|"app/Prompts\.h"\|"app/layout/'; then
  echo "the document includes a header above it" >&2
  status=1
fi

below() {
  case $1 in
    text | io) echo "" ;;
    layout) echo "text io" ;;
    editor) echo "layout text io" ;;
    arrange | check | preview | properties | publish | recovery) echo "editor layout text io" ;;
    sheet) echo "publish editor layout text io" ;;
    *) return 1 ;;
  esac
}

for dir in "$src"/core/*/; do
  layer=$(basename "$dir")
  if ! allowed=$(below "$layer"); then
    echo "src/core/$layer has no place among the core's layers; give it one in $0" >&2
    status=1
    continue
  fi
  for target in $(grep -rhoE '#include "core/[a-z]+/' "$dir" | sed 's#.*"core/\([a-z]*\)/#\1#' | sort -u); do
    case " $layer $allowed " in
      *" $target "*) ;;
      *)
        grep -rn "#include \"core/$target/" "$dir"
        echo "src/core/$layer includes core/$target, a layer above or beside it" >&2
        status=1
        ;;
    esac
  done
done

exit $status
